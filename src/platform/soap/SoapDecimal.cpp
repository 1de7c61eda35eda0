#include "platform/soap/SoapDecimal.h"
#include <cmath>
#include <limits>

namespace kf::soap {

namespace {

struct Parts
{
    bool negative = false;
    QString intDigits;  // no leading zeros, at least "0"
    QString fracDigits; // as written
};

Parts split(const QString& canonical)
{
    Parts p;
    QStringView s(canonical);
    if (s.startsWith(u'-')) {
        p.negative = true;
        s = s.mid(1);
    }
    const qsizetype dot = s.indexOf(u'.');
    p.intDigits = (dot < 0 ? s : s.left(dot)).toString();
    if (dot >= 0)
        p.fracDigits = s.mid(dot + 1).toString();
    return p;
}

QString trimmedFraction(const QString& frac)
{
    qsizetype n = frac.size();
    while (n > 0 && frac.at(n - 1) == u'0')
        --n;
    return frac.left(n);
}

bool allZero(QStringView digits)
{
    for (QChar c : digits)
        if (c != u'0')
            return false;
    return true;
}

} // namespace

SoapDecimal::SoapDecimal() : m_text(QStringLiteral("0")) {}

std::optional<SoapDecimal> SoapDecimal::parse(QStringView text)
{
    QStringView s = text.trimmed();
    bool negative = false;
    if (!s.isEmpty() && (s.front() == u'-' || s.front() == u'+')) {
        negative = s.front() == u'-';
        s = s.mid(1);
    }
    QString intPart;
    QString fracPart;
    bool seenDot = false;
    int digits = 0;
    for (QChar c : s) {
        if (c == u'.' && !seenDot) {
            seenDot = true;
        } else if (c >= u'0' && c <= u'9') {
            (seenDot ? fracPart : intPart).append(c);
            ++digits;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0)
        return std::nullopt;
    qsizetype lead = 0;
    while (lead < intPart.size() - 1 && intPart.at(lead) == u'0')
        ++lead;
    intPart = intPart.mid(lead);
    if (intPart.isEmpty())
        intPart = QStringLiteral("0");
    QString canonical = intPart;
    if (!fracPart.isEmpty())
        canonical += u'.' + fracPart;
    if (negative && !(allZero(intPart) && allZero(fracPart)))
        canonical.prepend(u'-');
    return SoapDecimal(canonical);
}

SoapDecimal SoapDecimal::fromScaled(qint64 units, int decimals)
{
    if (decimals < 0)
        decimals = 0;
    const bool negative = units < 0;
    const quint64 magnitude = negative ? quint64(0) - quint64(units) : quint64(units);
    QString digits = QString::number(magnitude);
    if (digits.size() <= decimals)
        digits = QString(decimals + 1 - digits.size(), u'0') + digits;
    QString text = digits.left(digits.size() - decimals);
    if (decimals > 0)
        text += u'.' + digits.right(decimals);
    if (negative)
        text.prepend(u'-');
    return *parse(text);
}

SoapDecimal SoapDecimal::fromInt(qint64 value)
{
    return fromScaled(value, 0);
}

SoapDecimal SoapDecimal::fromDouble(double value, int decimals)
{
    if (!std::isfinite(value))
        return SoapDecimal();
    return parse(QString::number(value, 'f', decimals < 0 ? 0 : decimals)).value_or(SoapDecimal());
}

bool SoapDecimal::isZero() const
{
    const Parts p = split(m_text);
    return allZero(p.intDigits) && allZero(p.fracDigits);
}

int SoapDecimal::decimals() const
{
    return int(split(m_text).fracDigits.size());
}

std::optional<qint64> SoapDecimal::toScaled(int decimals) const
{
    if (decimals < 0)
        decimals = 0;
    const Parts p = split(m_text);
    QString kept = p.fracDigits.left(decimals);
    kept += QString(decimals - kept.size(), u'0');
    const QString rest = p.fracDigits.mid(decimals);
    bool ok = false;
    quint64 magnitude = (p.intDigits + kept).toULongLong(&ok);
    if (!ok)
        return std::nullopt;
    bool roundUp = false;
    if (!rest.isEmpty()) {
        const QChar first = rest.front();
        if (first > u'5')
            roundUp = true;
        else if (first == u'5')
            roundUp = !allZero(QStringView(rest).mid(1)) || (magnitude % 2 == 1);
    }
    if (roundUp) {
        if (magnitude == std::numeric_limits<quint64>::max())
            return std::nullopt;
        ++magnitude;
    }
    const quint64 limit = p.negative ? quint64(std::numeric_limits<qint64>::max()) + 1
                                     : quint64(std::numeric_limits<qint64>::max());
    if (magnitude > limit)
        return std::nullopt;
    return p.negative ? qint64(quint64(0) - magnitude) : qint64(magnitude);
}

double SoapDecimal::toDouble() const
{
    return m_text.toDouble();
}

bool operator==(const SoapDecimal& a, const SoapDecimal& b)
{
    const Parts pa = split(a.m_text);
    const Parts pb = split(b.m_text);
    return pa.negative == pb.negative && pa.intDigits == pb.intDigits
        && trimmedFraction(pa.fracDigits) == trimmedFraction(pb.fracDigits);
}

} // namespace kf::soap
