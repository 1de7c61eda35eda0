// What a back end takes and what it refuses: the units a text column's size
// counts, and what a refused statement comes to.
#include "platform/Dialect.h"

#include <QRegularExpression>
#include <QSqlError>

namespace kf {

QString Dialect::fitText(const QString& text, int size) const
{
    if (textUnits(text) <= size)
        return text;
    qsizetype used = 0, end = 0;
    while (end < text.size()) {
        const qsizetype width = text.at(end).isHighSurrogate() && end + 1 < text.size() && text.at(end + 1).isLowSurrogate() ? 2 : 1;
        used += textUnits(QStringView(text).mid(end, width));
        if (used > size)
            break;
        end += width;
    }
    return text.left(end);
}

qsizetype SqliteDialect::textUnits(QStringView text) const
{
    qsizetype pairs = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (text.at(i).isHighSurrogate() && text.at(i + 1).isLowSurrogate()) {
            ++pairs;
            ++i;
        }
    return text.size() - pairs;
}

DbRefusal Dialect::refusal(const QSqlError& error) const
{
    // The server's error numbers, where the driver gives them (its words
    // follow the login's language).
    const QStringList codes = error.nativeErrorCode().split(QRegularExpression(QStringLiteral("[^0-9]+")), Qt::SkipEmptyParts);
    for (const QString& code : codes) {
        switch (code.toInt()) {
        case 515: {
            // "… column 'KOD1', table …": the first name quoted.
            const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("'([^']+)'")).match(error.databaseText());
            return {DbRefusal::Empty, m.hasMatch() ? m.captured(1) : QString()};
        }
        case 2601:
        case 2627:
            return {DbRefusal::Duplicate, {}};
        case 547:
            return {DbRefusal::Reference, {}};
        case 2628:
        case 8152:
            return {DbRefusal::TooLong, {}};
        case 1205:
        case 1222:
            return {DbRefusal::Busy, {}};
        case 3906:
            return {DbRefusal::ReadOnly, {}};
        case 1101:
        case 1105:
        case 9002:
            return {DbRefusal::Full, {}};
        default:
            break;
        }
    }
    return {};
}

DbRefusal SqliteDialect::refusal(const QSqlError& error) const
{
    // SQLite's own words, the same whatever the language: "NOT NULL
    // constraint failed: TABLE.COLUMN", "UNIQUE constraint failed: T.A, T.B" …
    const QString text = error.databaseText();
    const auto column = [&text] {
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral(": *\\w+\\.(\\w+)")).match(text);
        return m.hasMatch() ? m.captured(1) : QString();
    };
    const struct {
        const char* words;
        DbRefusal::Kind kind;
    } kinds[] = {
        {"NOT NULL constraint failed", DbRefusal::Empty},
        {"UNIQUE constraint failed", DbRefusal::Duplicate},
        {"FOREIGN KEY constraint failed", DbRefusal::Reference},
        {"database is locked", DbRefusal::Busy},
        {"database table is locked", DbRefusal::Busy},
        {"readonly database", DbRefusal::ReadOnly},
        {"database or disk is full", DbRefusal::Full},
        {"disk I/O error", DbRefusal::Full},
    };
    for (const auto& k : kinds)
        if (text.contains(QLatin1String(k.words), Qt::CaseInsensitive))
            return {k.kind, k.kind == DbRefusal::Empty || k.kind == DbRefusal::Duplicate ? column() : QString()};
    return {};
}

} // namespace kf
