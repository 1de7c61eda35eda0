#include <gtest/gtest.h>
#include <QSqlQuery>
#include "TestDb.h"
#include "platform/Connection.h"
#include "platform/Dialect.h"
#include "platform/Select.h"
#include "platform/TurkishText.h"

#include <QRandomGenerator>
#include <cstring>

namespace test_turkish_text {
using namespace kf;

TEST(TurkishText, Order)
{
    const struct {
        const char* a;
        const char* b;
        int sign;
    } cases[] = {
        {"CAN", "ÇAĞ", -1},   {"ÇAĞ", "DAL", -1},   {"GÜL", "ĞA", -1},    {"HIZ", "İZ", -1},
        {"ıspanak", "ilaç", -1}, {"OZAN", "ÖZAN", -1}, {"SU", "ŞU", -1},  {"UN", "ÜN", -1},
        {"ZEYTİN", "ÇAM", 1},  // byte order would put Ç after Z
        {"istanbul", "İSTANBUL", 0}, {"ırmak", "IRMAK", 0}, {"şirket", "ŞİRKET", 0},
        {"ISTANBUL", "İSTANBUL", -1},                       // I is ı's capital, not i's
        {"e", "é", -1}, {"éa", "eb", -1},                   // an accent decides last
        {"A 1", "A1", -1}, {"9", "A", -1}, {"10", "9", -1}, // blanks, digits, letters
        {"2024-03-01 10:00:00", "2024-03-01 09:59:59", 1},  // stored dates keep their order
        {"AB", "ABC", -1}, {"", "A", -1},
        {"AB ", "AB", 0}, {"AB ", "AB\t", -1}, // a blank weighs least: padding changes no order
    };
    for (const auto& c : cases) {
        const int r = compareTurkish(QString::fromUtf8(c.a), QString::fromUtf8(c.b));
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " / " << c.b;
        const int back = compareTurkish(QString::fromUtf8(c.b), QString::fromUtf8(c.a));
        EXPECT_EQ((back > 0) - (back < 0), -c.sign) << c.b << " / " << c.a;
    }
    EXPECT_EQ(turkishUpper(QStringLiteral("istanbul ılık ßç")), QStringLiteral("İSTANBUL ILIK ßÇ"));
}

// Every spelling the collation holds equal, and only those.
TEST(TurkishText, CaseSpellings)
{
    const auto sorted = [](QStringList l) {
        l.sort();
        return l;
    };
    const struct {
        const char* text;
        QStringList spellings;
    } cases[] = {
        {"ıi", {"Ii", "Iİ", "ıi", "ıİ"}},
        {"Ab1-", {"AB1-", "Ab1-", "aB1-", "ab1-"}},
        {"çé", {"ÇÉ", "Çé", "çÉ", "çé"}},
        {"2024 ß", {"2024 ß"}},
        {"", {""}},
    };
    for (const auto& c : cases) {
        const QStringList got = turkishCaseSpellings(QString::fromUtf8(c.text), 64);
        EXPECT_EQ(sorted(got), sorted(c.spellings)) << c.text;
        for (const QString& s : got)
            EXPECT_EQ(compareTurkish(s, QString::fromUtf8(c.text)), 0) << s.toStdString();
    }
    EXPECT_EQ(turkishCaseSpellings(QStringLiteral("EFA2024000000001"), 8).size(), 8);
    EXPECT_TRUE(turkishCaseSpellings(QStringLiteral("EFAT2024000000001"), 8).isEmpty());
}

namespace {

// The order SQLite gives two blobs: bytes as unsigned, then the shorter first.
int blobOrder(const QByteArray& a, const QByteArray& b)
{
    const int r = std::memcmp(a.constData(), b.constData(), std::size_t(std::min(a.size(), b.size())));
    if (r != 0)
        return r < 0 ? -1 : 1;
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

int sign(int r) { return (r > 0) - (r < 0); }

} // namespace

// The stored key orders as the collation does, and is equal exactly when the
// collation says equal.
TEST(TurkishText, SortKeyOrdersAsTheCollation)
{
    const char* const texts[] = {
        "", " ", "   ", "I", "ı", "İ", "i", "IŞIK", "ışık", "işik", "Işık ", "ıI", "İi",
        "c", "ç", "Ç", "d", "g", "ğ", "Ğ", "h", "o", "ö", "Ö", "p", "s", "ş", "Ş", "t", "u", "ü", "Ü", "v",
        "e", "é", "É", "ê", "eb", "éa", "ea", "f", "â", "a", "b",
        "0", "9", "10", "1 0", "1-0", "A1", "A 1", "A-1", "A.Ş.", "A Ş", "AŞ", "-", ".", "!", "~",
        "AB", "ABC", "AB ", "AB  C", "AB\tC", "AB\t", "ab", "Zeytin", "zeytin  ", "Ωmega", "ωmega", "ß", "Ä", "ä", "ae",
        "Çelik", "çelik ", "ÇELİK", "CELIK",
    };
    QStringList all;
    for (const char* t : texts)
        all << QString::fromUtf8(t);
    for (const QString& a : all)
        for (const QString& b : all) {
            const QByteArray ka = turkishSortKey(a), kb = turkishSortKey(b);
            EXPECT_EQ(blobOrder(ka, kb), sign(compareTurkish(a, b))) << a.toStdString() << " / " << b.toStdString();
            EXPECT_FALSE(ka.isEmpty());
        }

    // Random texts over the letters that matter, blanks and marks included.
    const QString pool = QStringLiteral("aAbcçÇdeéÉgğĞhıIiİoöÖsşŞuüÜzZ019 -.,'ωßâ");
    QRandomGenerator rnd(42);
    auto randomText = [&] {
        QString t;
        for (int n = int(rnd.bounded(7)); n > 0; --n)
            t += pool.at(int(rnd.bounded(int(pool.size()))));
        return t;
    };
    for (int i = 0; i < 20000; ++i) {
        const QString a = randomText();
        // Often a near relative of a, so that the texts part late.
        QString b = rnd.bounded(2) ? a + randomText() : randomText();
        if (rnd.bounded(3) == 0 && !b.isEmpty())
            b[int(rnd.bounded(int(b.size())))] = pool.at(int(rnd.bounded(int(pool.size()))));
        ASSERT_EQ(blobOrder(turkishSortKey(a), turkishSortKey(b)), sign(compareTurkish(a, b)))
            << a.toStdString() << " / " << b.toStdString();
    }
}

// Lists sort and search boxes find as on the shared database.
TEST(TurkishText, EmbeddedDatabaseSortsAndSearchesTheTurkishWay)
{
    test::TempDb db(test::Db::Sqlite);
    Connection& c = db.c();
    c.exec(QStringLiteral("CREATE TABLE F (ADI VARCHAR(40), NO INTEGER)"));
    int no = 0;
    for (const char* adi : {"DAL", "CAN", "ÇAĞ", "İSTANBUL LOJİSTİK", "ŞİRKET A.Ş.", "istanbul gümrük", "100 ADA", "Zeytin"})
        c.exec(QStringLiteral("INSERT INTO F VALUES (:A, :N)"), {{QStringLiteral("A"), QString::fromUtf8(adi)}, {QStringLiteral("N"), ++no}});

    auto list = [&](const QString& sql, const QVariantMap& p = {}) {
        QStringList out;
        QSqlQuery q = c.query(sql, p);
        while (q.next())
            out << q.value(0).toString();
        return out;
    };
    const Dialect& d = c.dialect();
    const auto sorted = [&](const QString& where, bool descending, int limit = 0) {
        Select s{.columns = QStringLiteral("ADI"), .from = {QStringLiteral("F")},
                 .orderBy = {OrderTerm::byText(QStringLiteral("ADI"), descending), {QStringLiteral("NO")}}, .limit = limit};
        if (!where.isEmpty())
            s.where << where;
        return list(s.sql(d));
    };
    EXPECT_EQ(sorted(QStringLiteral("NO <= 3"), false),
              (QStringList{QStringLiteral("CAN"), QStringLiteral("ÇAĞ"), QStringLiteral("DAL")}));
    EXPECT_EQ(sorted({}, true, 2), (QStringList{QStringLiteral("Zeytin"), QStringLiteral("ŞİRKET A.Ş.")}));
    // The stored key the embedded file sorts text by: the collation's order.
    EXPECT_EQ(list(QStringLiteral("SELECT ADI FROM F ORDER BY TR_SORTKEY(ADI) DESC, NO")), sorted({}, true));
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT TR_SORTKEY(ADI) FROM F WHERE NO = 3")).toByteArray(),
              turkishSortKey(QStringLiteral("ÇAĞ")));
    EXPECT_TRUE(c.scalar(QStringLiteral("SELECT TR_SORTKEY(NULL)")).isNull());
    // Numbers stay numbers.
    EXPECT_EQ(list(QStringLiteral("SELECT NO FROM F ORDER BY NO DESC")).first(), QStringLiteral("8"));

    const auto search = [&](const char* typed) {
        return list(QStringLiteral("SELECT ADI FROM F WHERE ") + d.likeIgnoringCase(QStringLiteral("ADI"), QStringLiteral(":ARA"))
                        + QStringLiteral(" ORDER BY NO"),
                    {{QStringLiteral("ARA"), Dialect::likePattern(QString::fromUtf8(typed), LikeMatch::Contains)}});
    };
    EXPECT_EQ(search("şirket"), QStringList{QStringLiteral("ŞİRKET A.Ş.")});
    EXPECT_EQ(search("istanbul"), (QStringList{QStringLiteral("İSTANBUL LOJİSTİK"), QStringLiteral("istanbul gümrük")}));
    EXPECT_EQ(search("GÜMRÜK"), QStringList{QStringLiteral("istanbul gümrük")});
    EXPECT_TRUE(search("ISTANBUL").isEmpty()); // I is not İ
    EXPECT_TRUE(search("_AN").isEmpty());      // typed wildcards are letters
    EXPECT_EQ(search("a.ş").size(), 1);
}

} // namespace test_turkish_text
