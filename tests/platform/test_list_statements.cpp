// A list read a page at a time gives the rows of its whole statement, in its
// order, page after page and backwards from the end: ties broken by the key,
// empty values, Turkish letters under the collation the order sorts by, a
// day order with several rows a day, and another table's value to sort by.
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

#include "TestBackEnd.h"
#include "platform/Connection.h"
#include "platform/Dialect.h"
#include "platform/ListQuery.h"
#include "platform/ListStatements.h"
#include "platform/Transaction.h"

namespace test_list_statements {
using namespace kf;

namespace {

class ListStatementsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        c = test::openTestConnection(dir.filePath(QStringLiteral("liste.db")));
        const Dialect& d = c->dialect();
        c->exec(QStringLiteral("CREATE TABLE FIRMA (FIRMAID %1, ADI %2)")
                    .arg(d.columnType(ColType::Int), d.columnType(ColType::Varchar, 20)));
        c->exec(QStringLiteral("CREATE TABLE BELGE (%1, ADI %2, TARIH %3, SIRANO %4, FIRMAID %4%5)")
                    .arg(d.identityColumn(QStringLiteral("BELGEID")), d.columnType(ColType::Varchar, 20),
                         d.columnType(ColType::DateTime), d.columnType(ColType::Int),
                         d.identityIsPrimaryKey() ? QString() : QStringLiteral(", CONSTRAINT PK_BELGE PRIMARY KEY (BELGEID)")));
        Transaction t(*c, true);
        // Firms 1 to 5, not in the order of their ids; 6 is named by a
        // document but missing.
        const char* const firmalar[] = {"Demir", "Bora", "Ender", "Akın", "Cem"};
        for (int i = 0; i < 5; ++i)
            c->exec(QStringLiteral("INSERT INTO FIRMA (FIRMAID, ADI) VALUES (:I, :A)"),
                    {{QStringLiteral("I"), i + 1}, {QStringLiteral("A"), QString::fromUtf8(firmalar[i])}});
        // Names that differ in case, Turkish letters or trailing blanks only,
        // an empty one and none; numbers with ties and none; dates several to a day.
        const char* const adlar[] = {"ışık", "IŞIK", "Çelik", "çelik ", "Zafer", "ahmet", "İnci", "inci", "Ömer",
                                     "omer", "", nullptr, "Uğur", "3M"};
        for (int i = 0; i < 40; ++i) {
            const char* ad = adlar[i % std::size(adlar)];
            c->exec(QStringLiteral("INSERT INTO BELGE (ADI, TARIH, SIRANO, FIRMAID) VALUES (:A, :T, :N, :F)"),
                    {{QStringLiteral("A"), ad ? QVariant(QString::fromUtf8(ad)) : QVariant(QMetaType::fromType<QString>())},
                     {QStringLiteral("T"), QDateTime(QDate(2031, 3, 1).addDays(i / 3), QTime(i % 3 * 7, 0))},
                     {QStringLiteral("N"), i % 5 == 4 ? QVariant(QMetaType::fromType<int>()) : QVariant(i % 4)},
                     {QStringLiteral("F"), i % 7}});
        }
        t.commit();
    }

    ListQuery liste(QList<ListQuery::Term> order) const
    {
        ListQuery q;
        q.table = QStringLiteral("BELGE");
        q.order = std::move(order);
        q.key = QStringLiteral("BELGEID");
        return q;
    }

    // The keys of the whole statement, in its order, ties in the order of the
    // key as the last term runs (the list's order ends with its key).
    QList<qint64> butun(const ListQuery& q)
    {
        QList<qint64> keys;
        const bool geri = !q.order.isEmpty() && q.order.last().descending;
        QSqlQuery r = c->query(q.sql(c->dialect()) + QStringLiteral(", BELGE.BELGEID") + (geri ? QStringLiteral(" DESC") : QString()));
        while (r.next())
            keys << r.value(QStringLiteral("BELGEID")).toLongLong();
        return keys;
    }

    // The keys read `sayfa` rows at a time, each reading after the last row
    // of the one before, from the start (`ileri`) or from the end.
    QList<qint64> sayfaSayfa(const ListQuery& q, int sayfa, bool ileri)
    {
        ListStatements s(q);
        EXPECT_TRUE(s.isValid());
        s.prepare(*c);
        const int anahtar = int(s.terms().size()) - 1;
        QList<qint64> keys;
        QVariantList son;
        for (int okuma = 0; okuma < 100; ++okuma) {
            int gelen = 0;
            for (const ListStatements::Statement& st : s.conditions(ileri, son, false)) {
                if (gelen >= sayfa)
                    break;
                QSqlQuery r = c->query(s.rowsSql(sayfa - gelen, true, st, ileri), st.params);
                while (r.next()) {
                    son.clear();
                    for (int i = 0; i <= anahtar; ++i)
                        son << r.value(i);
                    keys << son.value(anahtar).toLongLong();
                    ++gelen;
                }
            }
            if (gelen == 0)
                return keys;
        }
        ADD_FAILURE() << "the readings never came to an end";
        return keys;
    }

    QTemporaryDir dir;
    std::unique_ptr<Connection> c;
};

} // namespace

TEST_F(ListStatementsTest, PagesForwardAndBackwardGiveTheWholeStatementInItsOrder)
{
    const struct {
        const char* ad;
        QList<ListQuery::Term> order;
    } siralamalar[] = {
        {"name", {{.column = QStringLiteral("ADI")}}},
        {"name descending", {{.column = QStringLiteral("ADI"), .descending = true}}},
        {"number, then name", {{.column = QStringLiteral("SIRANO")}, {.column = QStringLiteral("ADI"), .descending = true}}},
        {"day descending, then number",
         {{.column = QStringLiteral("TARIH"), .day = true, .descending = true}, {.column = QStringLiteral("SIRANO")}}},
        {"the firm's name",
         {{.column = QStringLiteral("FIRMAID"), .joinTable = QStringLiteral("FIRMA"), .joinKey = QStringLiteral("FIRMAID"),
           .joinColumn = QStringLiteral("ADI")}}},
    };
    for (const auto& s : siralamalar) {
        SCOPED_TRACE(s.ad);
        const ListQuery q = liste(s.order);
        const QList<qint64> beklenen = butun(q);
        ASSERT_EQ(beklenen.size(), 40);
        for (const int sayfa : {1, 3, 7, 40}) {
            SCOPED_TRACE(sayfa);
            EXPECT_EQ(sayfaSayfa(q, sayfa, true), beklenen);
            QList<qint64> geriden = sayfaSayfa(q, sayfa, false);
            std::reverse(geriden.begin(), geriden.end());
            EXPECT_EQ(geriden, beklenen);
        }
    }
}

// The count is the rows the condition holds, whatever the order and its join.
TEST_F(ListStatementsTest, TheCountIsTheConditionsRows)
{
    ListQuery q = liste({{.column = QStringLiteral("FIRMAID"), .joinTable = QStringLiteral("FIRMA"),
                          .joinKey = QStringLiteral("FIRMAID"), .joinColumn = QStringLiteral("ADI")}});
    q.conditions = {QStringLiteral("SIRANO = 1")};
    ListStatements s(q);
    s.prepare(*c);
    EXPECT_EQ(c->scalar(s.countSql()).toInt(), butun(q).size());
    EXPECT_EQ(c->scalar(s.countSql()).toInt(), 8);
}

} // namespace test_list_statements
