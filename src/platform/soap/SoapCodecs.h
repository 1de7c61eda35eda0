#pragma once
#include "platform/soap/SoapDecimal.h"
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <optional>

// Text forms of the XML Schema value types the service uses. Every parse
// function returns nullopt for text that is not exactly its type's lexical
// form (surrounding blanks are allowed, as XML Schema collapses them), so
// that a malformed answer is reported instead of read as a wrong value.
namespace kf::soap::codec {

QString formatInt(qint64 v);
std::optional<qint32> parseInt32(QStringView text);
std::optional<qint64> parseInt64(QStringView text);

QString formatBoolean(bool v); // "true" / "false"
std::optional<bool> parseBoolean(QStringView text); // true, false, 1, 0

// dateTime: "yyyy-MM-ddTHH:mm:ss[.zzz]" followed by the zone: "Z" for UTC, the
// offset for an offset time, and the machine's current offset for a local
// time, so the instant is never ambiguous on the wire. Milliseconds only
// when not zero.
QString formatDateTime(const QDateTime& v);
// A text without zone gives a local time (Qt::LocalTime), "Z" a UTC time, an
// offset an offset time. Fractions beyond milliseconds are cut off.
std::optional<QDateTime> parseDateTime(QStringView text);

QString formatDate(const QDate& v); // yyyy-MM-dd
std::optional<QDate> parseDate(QStringView text); // a zone suffix is accepted and dropped
QString formatTime(const QTime& v); // HH:mm:ss[.zzz]
std::optional<QTime> parseTime(QStringView text); // a zone suffix is accepted and dropped

QString formatBase64(const QByteArray& v);
std::optional<QByteArray> parseBase64(QStringView text); // whitespace inside is allowed

// The text without the characters XML 1.0 cannot carry: control characters
// other than tab, line feed and carriage return, U+FFFE, U+FFFF and unpaired
// surrogates. Depending on its build, QXmlStreamWriter writes them out as
// they are or stops with an error and leaves the rest of the document
// broken; either way the service would refuse a whole request for one stray
// character pasted into a field or half a character left by a cut.
QString xmlSafeText(const QString& text);

} // namespace kf::soap::codec
