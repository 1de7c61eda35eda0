#include "platform/soap/SoapCodecs.h"
#include <QRegularExpression>
#include <QTimeZone>

namespace kf::soap::codec {

namespace {

const QRegularExpression& integerPattern()
{
    static const QRegularExpression re(QStringLiteral("^[+-]?[0-9]+$"));
    return re;
}

// "Z", "+hh:mm" or "-hh:mm" to seconds east of UTC; nullopt when out of range.
std::optional<int> zoneOffset(QStringView zone)
{
    if (zone == u"Z")
        return 0;
    const int hours = zone.mid(1, 2).toInt();
    const int minutes = zone.mid(4, 2).toInt();
    if (minutes > 59 || hours * 60 + minutes > 14 * 60)
        return std::nullopt;
    const int secs = (hours * 60 + minutes) * 60;
    return zone.front() == u'-' ? -secs : secs;
}

int fractionMillis(QStringView fraction) // ".1234567" -> 123
{
    QString ms = fraction.mid(1, 3).toString();
    while (ms.size() < 3)
        ms += u'0';
    return ms.toInt();
}

QString offsetText(int secs)
{
    const QChar sign = secs < 0 ? u'-' : u'+';
    secs = std::abs(secs);
    return QStringLiteral("%1%2:%3")
        .arg(sign)
        .arg(secs / 3600, 2, 10, QLatin1Char('0'))
        .arg((secs % 3600) / 60, 2, 10, QLatin1Char('0'));
}

} // namespace

QString formatInt(qint64 v)
{
    return QString::number(v);
}

std::optional<qint32> parseInt32(QStringView text)
{
    const QString t = text.trimmed().toString();
    if (!integerPattern().match(t).hasMatch())
        return std::nullopt;
    bool ok = false;
    const int v = t.toInt(&ok);
    return ok ? std::optional<qint32>(v) : std::nullopt;
}

std::optional<qint64> parseInt64(QStringView text)
{
    const QString t = text.trimmed().toString();
    if (!integerPattern().match(t).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

QString formatBoolean(bool v)
{
    return v ? QStringLiteral("true") : QStringLiteral("false");
}

std::optional<bool> parseBoolean(QStringView text)
{
    const QStringView t = text.trimmed();
    if (t == u"true" || t == u"1")
        return true;
    if (t == u"false" || t == u"0")
        return false;
    return std::nullopt;
}

QString formatDateTime(const QDateTime& v)
{
    QString s = v.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
    if (v.time().msec() != 0)
        s += v.toString(QStringLiteral(".zzz"));
    if (v.timeSpec() == Qt::UTC || (v.timeSpec() == Qt::TimeZone && v.timeZone() == QTimeZone::utc()))
        s += u'Z';
    else
        s += offsetText(v.offsetFromUtc());
    return s;
}

std::optional<QDateTime> parseDateTime(QStringView text)
{
    static const QRegularExpression re(QStringLiteral(
        "^([0-9]{4})-([0-9]{2})-([0-9]{2})T([0-9]{2}):([0-9]{2}):([0-9]{2})(\\.[0-9]+)?(Z|[+-][0-9]{2}:[0-9]{2})?$"));
    const auto m = re.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!date.isValid())
        return std::nullopt;
    const int hour = m.captured(4).toInt();
    const int minute = m.captured(5).toInt();
    const int second = m.captured(6).toInt();
    const int ms = m.capturedLength(7) > 0 ? fractionMillis(m.capturedView(7)) : 0;
    QTime time;
    if (hour == 24 && minute == 0 && second == 0 && ms == 0) {
        date = date.addDays(1); // end of day is the next day's midnight
        time = QTime(0, 0);
    } else {
        time = QTime(hour, minute, second, ms);
    }
    if (!time.isValid())
        return std::nullopt;
    if (m.capturedLength(8) == 0)
        return QDateTime(date, time);
    const auto offset = zoneOffset(m.capturedView(8));
    if (!offset)
        return std::nullopt;
    if (m.capturedView(8) == u"Z")
        return QDateTime(date, time, Qt::UTC);
    return QDateTime(date, time, Qt::OffsetFromUTC, *offset);
}

QString formatDate(const QDate& v)
{
    return v.toString(QStringLiteral("yyyy-MM-dd"));
}

std::optional<QDate> parseDate(QStringView text)
{
    static const QRegularExpression re(
        QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2})(Z|[+-][0-9]{2}:[0-9]{2})?$"));
    const auto m = re.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    if (m.capturedLength(4) > 0 && !zoneOffset(m.capturedView(4)))
        return std::nullopt;
    const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

QString formatTime(const QTime& v)
{
    return v.toString(v.msec() != 0 ? QStringLiteral("HH:mm:ss.zzz") : QStringLiteral("HH:mm:ss"));
}

std::optional<QTime> parseTime(QStringView text)
{
    static const QRegularExpression re(
        QStringLiteral("^([0-9]{2}):([0-9]{2}):([0-9]{2})(\\.[0-9]+)?(Z|[+-][0-9]{2}:[0-9]{2})?$"));
    const auto m = re.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    if (m.capturedLength(5) > 0 && !zoneOffset(m.capturedView(5)))
        return std::nullopt;
    const int ms = m.capturedLength(4) > 0 ? fractionMillis(m.capturedView(4)) : 0;
    const QTime t(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), ms);
    return t.isValid() ? std::optional<QTime>(t) : std::nullopt;
}

QString formatBase64(const QByteArray& v)
{
    return QString::fromLatin1(v.toBase64());
}

std::optional<QByteArray> parseBase64(QStringView text)
{
    QByteArray compact;
    compact.reserve(text.size());
    for (QChar c : text) {
        if (c.isSpace())
            continue;
        if (c.unicode() > 127)
            return std::nullopt;
        compact.append(char(c.unicode()));
    }
    if (compact.size() % 4 != 0)
        return std::nullopt;
    auto result = QByteArray::fromBase64Encoding(compact, QByteArray::AbortOnBase64DecodingErrors);
    if (result.decodingStatus != QByteArray::Base64DecodingStatus::Ok)
        return std::nullopt;
    return result.decoded;
}

namespace {

// Length of the XML character at i (1 or 2 for a surrogate pair), 0 when
// there is none.
qsizetype xmlCharAt(const QString& text, qsizetype i)
{
    const char16_t c = text.at(i).unicode();
    if (c < 0x20)
        return c == u'\t' || c == u'\n' || c == u'\r' ? 1 : 0;
    if (QChar::isHighSurrogate(c))
        return i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 0;
    if (QChar::isLowSurrogate(c) || c == 0xFFFE || c == 0xFFFF)
        return 0;
    return 1;
}

} // namespace

QString xmlSafeText(const QString& text)
{
    // Copies only once something has to go; most text passes unchanged.
    QString out;
    bool dropped = false;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype n = xmlCharAt(text, i);
        if (n == 0) {
            if (!dropped)
                out = text.left(i);
            dropped = true;
            ++i;
            continue;
        }
        if (dropped)
            out += QStringView(text).mid(i, n);
        i += n;
    }
    return dropped ? out : text;
}

} // namespace kf::soap::codec
