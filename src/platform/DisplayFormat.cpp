#include "platform/DisplayFormat.h"
#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace kf {

namespace {

// Rounds the decimal digits int.frac to `keep` fraction digits, half away
// from zero; returns the new digit strings.
void roundDigits(QString& intDigits, QString& fracDigits, int keep)
{
    if (fracDigits.size() <= keep)
        return;
    const bool up = fracDigits[keep] >= u'5';
    fracDigits.truncate(keep);
    if (!up)
        return;
    QString all = intDigits + fracDigits;
    qsizetype i = all.size() - 1;
    for (; i >= 0; --i) {
        if (all[i] == u'9') {
            all[i] = u'0';
        } else {
            all[i] = QChar(all[i].unicode() + 1);
            break;
        }
    }
    if (i < 0)
        all.prepend(u'1');
    intDigits = all.left(all.size() - keep);
    fracDigits = all.right(keep);
}

QString unquote(const QString& s)
{
    QString out;
    for (QChar c : s)
        if (c != u'"' && c != u'\'')
            out += c;
    return out;
}

} // namespace

QString formatNumberMask(const QString& fullMask, bool negative, const QString& intIn, const QString& fracIn)
{
    // Only the first section of a "pos;neg;zero" mask is honoured.
    const QString mask = fullMask.section(u';', 0, 0);
    const auto isPlace = [](QChar c) { return c == u'0' || c == u'#'; };
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        if (isPlace(mask[i]) || mask[i] == u'.' || mask[i] == u',') {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0)
        return unquote(mask);
    const QString prefix = unquote(mask.left(first));
    const QString suffix = unquote(mask.mid(last + 1));
    const QString body = mask.mid(first, last - first + 1);
    const qsizetype point = body.indexOf(u'.');
    const QString intMask = point < 0 ? body : body.left(point);
    const QString fracMask = point < 0 ? QString() : body.mid(point + 1);

    const bool grouping = intMask.contains(u',');
    int minInt = 0;
    const qsizetype firstZero = intMask.indexOf(u'0');
    if (firstZero >= 0)
        for (qsizetype i = firstZero; i < intMask.size(); ++i)
            if (isPlace(intMask[i]))
                ++minInt;
    int maxFrac = 0, minFrac = 0;
    for (qsizetype i = 0; i < fracMask.size(); ++i) {
        if (isPlace(fracMask[i])) {
            ++maxFrac;
            if (fracMask[i] == u'0')
                minFrac = maxFrac;
        }
    }

    QString intDigits = intIn;
    QString fracDigits = fracIn;
    roundDigits(intDigits, fracDigits, maxFrac);
    while (fracDigits.size() > minFrac && fracDigits.endsWith(u'0'))
        fracDigits.chop(1);
    while (fracDigits.size() < minFrac)
        fracDigits += u'0';
    qsizetype lead = 0;
    while (lead < intDigits.size() && intDigits[lead] == u'0')
        ++lead;
    intDigits = intDigits.mid(lead);
    while (intDigits.size() < minInt)
        intDigits.prepend(u'0');

    const bool allZero = !(intDigits + fracDigits).contains(QRegularExpression(QStringLiteral("[1-9]")));
    const QLocale loc;
    if (grouping && intDigits.size() > 3) {
        const QString sep = loc.groupSeparator();
        QString grouped;
        const qsizetype n = intDigits.size();
        for (qsizetype i = 0; i < n; ++i) {
            if (i > 0 && (n - i) % 3 == 0)
                grouped += sep;
            grouped += intDigits[i];
        }
        intDigits = grouped;
    }
    QString number = intDigits;
    if (!fracDigits.isEmpty())
        number += loc.decimalPoint() + fracDigits;
    if (number.isEmpty())
        return prefix + suffix;
    if (negative && !allZero)
        number.prepend(u'-');
    return prefix + number + suffix;
}

QString formatMoney(Money value, const QString& mask)
{
    const qint64 raw = value.raw();
    const bool negative = raw < 0;
    const quint64 mag = negative ? quint64(0) - quint64(raw) : quint64(raw);
    return formatNumberMask(mask, negative, QString::number(mag / Money::Scale),
                            QString::number(mag % Money::Scale).rightJustified(4, u'0'));
}

QString formatDecimal(long double value, const QString& mask)
{
    if (!std::isfinite(value))
        return {};
    // 17 significant digits hold everything a double carries.
    QString text = QString::number(double(std::fabs(value)), 'f', 12);
    const qsizetype point = text.indexOf(u'.');
    return formatNumberMask(mask, value < 0, text.left(point), text.mid(point + 1));
}

QString formatDateMask(const QDateTime& value, const QString& mask)
{
    if (!value.isValid())
        return {};
    QString qt;
    bool afterHour = false;
    qsizetype i = 0;
    const auto run = [&](QChar c) {
        qsizetype n = 0;
        while (i + n < mask.size() && mask[i + n].toLower() == c)
            ++n;
        return n;
    };
    while (i < mask.size()) {
        const QChar c = mask[i].toLower();
        qsizetype n = 0;
        if (c == u'd') {
            n = run(u'd');
            qt += QString(qMin<qsizetype>(n, 4), u'd');
            afterHour = false;
        } else if (c == u'm') {
            n = run(u'm');
            if (afterHour && n <= 2)
                qt += QString(n, u'm');
            else
                qt += QString(qMin<qsizetype>(n, 4), u'M');
            afterHour = false;
        } else if (c == u'y') {
            n = run(u'y');
            qt += n <= 2 ? QStringLiteral("yy") : QStringLiteral("yyyy");
        } else if (c == u'h') {
            n = run(u'h');
            qt += QString(qMin<qsizetype>(n, 2), u'H');
            afterHour = true;
        } else if (c == u'n') {
            n = run(u'n');
            qt += QString(qMin<qsizetype>(n, 2), u'm');
        } else if (c == u's') {
            n = run(u's');
            qt += QString(qMin<qsizetype>(n, 2), u's');
        } else if (c == u'z') {
            n = run(u'z');
            qt += n >= 3 ? QStringLiteral("zzz") : QStringLiteral("z");
        } else {
            // Anything else is literal text.
            n = 1;
            if (mask[i] == u'\'')
                qt += QStringLiteral("''");
            else if (mask[i].isLetter())
                qt += u'\'' + QString(mask[i]) + u'\'';
            else
                qt += mask[i];
        }
        i += n;
    }
    return QLocale().toString(value, qt);
}

QString defaultMoneyText(Money value)
{
    QString s = value.toString(4);
    if (s.contains(u'.')) {
        while (s.endsWith(u'0'))
            s.chop(1);
        if (s.endsWith(u'.'))
            s.chop(1);
    }
    return s.replace(u'.', QLocale().decimalPoint());
}

QString defaultDecimalText(long double value)
{
    QLocale loc;
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    return loc.toString(double(value), 'g', 15);
}

QString defaultDateTimeText(const QDateTime& value)
{
    if (!value.isValid())
        return {};
    if (value.time() == QTime(0, 0))
        return value.toString(QStringLiteral("dd.MM.yyyy"));
    return value.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

} // namespace kf
