// What a back end takes and what it refuses: the units a text column's size
// counts, and what a refused statement comes to.
#include "platform/Dialect.h"
#include "platform/CodePage1254.h"
#include "platform/UnicodeText.h"

#include <QRegularExpression>
#include <QSqlError>

namespace kf {

// Gives the longest start of `text` that fits `size` units, adding one whole character at a time
// and never splitting a surrogate pair. For example, with size 3 and "ab😀c", the embedded file
// counts a, b and the pair as one unit each and keeps "ab😀", while the server counts the pair as
// two units and keeps "ab".
QString Dialect::fitText(const QString& text, int size) const
{
    // The whole text fits, so it comes back as it is and the walk below is skipped.
    if (textUnits(text) <= size)
        return text;
    qsizetype used = 0, end = 0;
    while (end < text.size()) {
        // A high surrogate followed by a low one is one character, two units wide; a lone
        // surrogate is one unit wide.
        const qsizetype width = text.at(end).isHighSurrogate() && end + 1 < text.size() && text.at(end + 1).isLowSurrogate() ? 2 : 1;
        // Each character is measured through the virtual textUnits, so the same walk cuts by bytes
        // on the server and by characters in the embedded file.
        used += textUnits(QStringView(text).mid(end, width));
        if (used > size)
            break;
        end += width;
    }
    return text.left(end);
}

// Counts characters: each high/low surrogate pair counts once and every other unit counts once, so
// "a😀" is 2, and an unpaired surrogate still counts as 1.
qsizetype SqliteDialect::textUnits(QStringView text) const
{
    qsizetype pairs = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (text.at(i).isHighSurrogate() && text.at(i + 1).isLowSurrogate()) {
            ++pairs;
            // Skips the pair's low half so that it is not tested again as the start of a pair.
            ++i;
        }
    return text.size() - pairs;
}

QVariant Dialect::unicodeValue(const QString& text) const { return unicodeTextValue(text); }

// Walks `text` one character at a time; it collects each character that cp1254Byte answers with a
// negative value, keeps the first occurrence only, and keeps the order of first appearance.
QStringList Dialect::unstorableLetters(QStringView text) const
{
    QStringList out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype width =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
        const QString letter = text.mid(i, width).toString();
        // A surrogate pair is joined into its code point before the lookup, so a character beyond
        // the first 65 536 is judged whole.
        const char32_t code = width == 2 ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1)) : text.at(i).unicode();
        if (cp1254Byte(code) < 0 && !out.contains(letter))
            out << letter;
        // Together with the loop's ++i, this steps past both halves of a pair.
        i += width - 1;
    }
    return out;
}

// Trims and lower-cases first, so "NVARCHAR(40)" and " ntext" both count as Unicode, while
// "varchar(40)" does not.
bool Dialect::isUnicodeType(const QString& declaredType)
{
    const QString t = declaredType.trimmed().toLower();
    return t.startsWith(u"nvarchar") || t.startsWith(u"nchar") || t.startsWith(u"ntext");
}

// Quotes each letter and joins them with ", "; the wording turns singular for exactly one letter
// ("harfi", "bu harf") and plural otherwise ("harfleri", "bu harfler").
QString unstorableLettersSentence(const QString& where, const QStringList& letters)
{
    QStringList quoted;
    for (const QString& l : letters)
        quoted << u'\'' + l + u'\'';
    const bool one = letters.size() == 1;
    return QStringLiteral("%1 %2 %3 veritabanında saklanamaz: veritabanının metinleri Türkçe kod sayfasında "
                          "(Windows-1254) tutulur ve bu sayfada %4 yok.")
        .arg(where, quoted.join(QStringLiteral(", ")), one ? QStringLiteral("harfi") : QStringLiteral("harfleri"),
             one ? QStringLiteral("bu harf") : QStringLiteral("bu harfler"));
}

QString unstorableLettersText(const QString& field, const QStringList& letters)
{
    // Without a field the letters stand alone: a name the user never sees
    // (a statement's parameter) would only puzzle.
    const QString where = field.isEmpty() ? QStringLiteral("Metindeki") : QStringLiteral("'%1' alanındaki").arg(field);
    return QStringLiteral("HATA: ") + unstorableLettersSentence(where, letters)
        + QStringLiteral(" Kayıt yazılamadı; %1 değiştirip tekrar kaydediniz.")
              .arg(letters.size() == 1 ? QStringLiteral("harfi") : QStringLiteral("harfleri"));
}

// The wording comes from the kind alone; `field` is named only for Empty and Duplicate, and
// DbRefusal::None falls through to an empty text.
QString refusalText(const DbRefusal& r, const QString& field, bool deleting)
{
    const QString outcome = deleting ? QStringLiteral("Kayıt silinemedi.") : QStringLiteral("Kayıt yazılamadı.");
    switch (r.kind) {
    case DbRefusal::Empty:
        return (field.isEmpty() ? QStringLiteral("HATA: Boş bırakılamayan bir alan boş! ")
                                : QStringLiteral("HATA: \"%1\" alanı boş bırakılamaz! ").arg(field))
            + outcome;
    case DbRefusal::Duplicate:
        return (field.isEmpty() ? QStringLiteral("HATA: Aynı değerle başka bir kayıt var! ")
                                : QStringLiteral("HATA: \"%1\" alanındaki değerle başka bir kayıt var! ").arg(field))
            + outcome;
    case DbRefusal::Reference:
        // For a reference refusal the direction decides the words: a delete fails because other
        // rows use this one, and a write fails because the row it points to is missing.
        return (deleting ? QStringLiteral("HATA: Kayıt başka kayıtlarda kullanılıyor! ")
                         : QStringLiteral("HATA: Kaydın bağlı olduğu kayıt bulunamadı! "))
            + outcome;
    case DbRefusal::TooLong:
        return QStringLiteral("HATA: Bir alanın değeri veritabanındaki yerine sığmıyor! ") + outcome;
    case DbRefusal::Busy:
        return QStringLiteral("HATA: Veritabanı başka bir kullanıcının işlemiyle meşgul! ") + outcome
            + QStringLiteral(" Lütfen biraz sonra tekrar deneyin.");
    // kLockTimeoutMs / 1000 is integer division, so 5000 ms is told as 5 seconds.
    case DbRefusal::LockTimedOut:
        // The rows a save must write are held by a workstation that reads
        // under locks (a report where the database has no snapshot), or by
        // a save that has not ended; the save waited its few seconds.
        return QStringLiteral("HATA: Kaydın yazacağı satırları başka bir iş istasyonunda süren bir rapor (ya da bir "
                              "kayıt) tutuyor; %1 saniye beklendi. Hiçbir şey %2: belge ekranda yazıldığı gibi "
                              "duruyor. Rapor bitince tekrar deneyiniz.")
            .arg(kLockTimeoutMs / 1000)
            .arg(deleting ? QStringLiteral("silinmedi") : QStringLiteral("kaydedilmedi"));
    case DbRefusal::ReadOnly:
        return QStringLiteral("HATA: Veritabanına yazılamıyor (salt okunur)! ") + outcome;
    case DbRefusal::Full:
        return QStringLiteral("HATA: Veritabanı diske yazılamıyor (disk dolu ya da erişilemiyor)! ") + outcome
            + QStringLiteral(" Diskte yer açıp tekrar deneyiniz; yazılamayan hiçbir bilgi kaydedilmedi.");
    case DbRefusal::None:
        break;
    }
    return {};
}

// Reads the server's error numbers, never its words. The native code is split on every run of
// non-digits, so "1205;3621" gives 1205 and then 3621, and the first number known here decides the
// kind. A text with no known number comes back as None.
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
            return {DbRefusal::Busy, {}};
        case 1222:
            return {DbRefusal::LockTimedOut, {}};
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

// Matches SQLite's fixed English phrases without regard to case, testing them in the table's
// order, so the first phrase found decides the kind; text that matches none gives None.
DbRefusal SqliteDialect::refusal(const QSqlError& error) const
{
    // SQLite's own words, the same whatever the language: "NOT NULL
    // constraint failed: TABLE.COLUMN", "UNIQUE constraint failed: T.A, T.B" …
    const QString text = error.databaseText();
    const auto column = [&text] {
        // Takes the column of the first "TABLE.COLUMN" after a colon; for "UNIQUE constraint
        // failed: T.A, T.B" that is only "A".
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
    // The column is looked up, and the lambda run, only for Empty and Duplicate, the two messages
    // that name a field.
    for (const auto& k : kinds)
        if (text.contains(QLatin1String(k.words), Qt::CaseInsensitive))
            return {k.kind, k.kind == DbRefusal::Empty || k.kind == DbRefusal::Duplicate ? column() : QString()};
    return {};
}

} // namespace kf
