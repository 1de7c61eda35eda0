// One user action, one transaction: a document's line, its header's total
// and its last updater are stored together; any failure leaves the document
// as stored and the row being typed as typed.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QSqlQuery>
#include <functional>

#include "TestDb.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/DocumentWrite.h"
#include "platform/Transaction.h"

namespace test_document_write {
using namespace kf;
using kf::test::Db;

namespace {

const DocumentKind kBelge{.key = "BELGEID",
                          .total = "TOPLAM",
                          .lineTable = "SATIR",
                          .lineAmount = "TUTAR",
                          .lineAmount2 = "KDV",
                          .lineLeftOut = "ODENDI",
                          .updater = "GUNCELLEYEN",
                          .updatedAt = "ZAMAN"};

const QDateTime kSimdi(QDate(2024, 6, 14), QTime(10, 30));

Money para(const char* metin) { return *Money::parse(QString::fromLatin1(metin)); }

class DocumentWriteTest : public ::testing::TestWithParam<Db> {
public:
    void SetUp() override
    {
        db = std::make_unique<test::TempDb>(GetParam());
        const Dialect& d = c().dialect();
        const QString para = d.columnType(ColType::Numeric, 18, 2);
        c().exec(QStringLiteral("CREATE TABLE BELGE (%1, TOPLAM %2, GUNCELLEYEN %3, ZAMAN %4)")
                     .arg(d.identityColumn(QStringLiteral("BELGEID")), para, d.columnType(ColType::Varchar, 12),
                          d.columnType(ColType::DateTime)));
        c().exec(QStringLiteral("CREATE TABLE SATIR (%1, BELGEID %2, TUTAR %3, KDV %3, ODENDI %4)")
                     .arg(d.identityColumn(QStringLiteral("SATIRID")), d.columnType(ColType::Int), para,
                          d.columnType(ColType::Bit)));
        c().exec(QStringLiteral("CREATE TABLE YAN (%1, BELGEID %2)")
                     .arg(d.identityColumn(QStringLiteral("YANID")), d.columnType(ColType::Int)));
        // 100.00 + 18.00 and 50.00 paid from the firm's own account: 118.00.
        c().exec(QStringLiteral("INSERT INTO BELGE (TOPLAM, GUNCELLEYEN) VALUES (118, 'MEHMET')"));
        c().exec(QStringLiteral("INSERT INTO SATIR (BELGEID, TUTAR, KDV, ODENDI) VALUES (1, 100, 18, 0)"));
        c().exec(QStringLiteral("INSERT INTO SATIR (BELGEID, TUTAR, ODENDI) VALUES (1, 50, 1)"));
        belge = ac(QStringLiteral("SELECT * FROM BELGE"), QStringLiteral("BELGE"), QStringLiteral("BELGEID"));
        satir = ac(QStringLiteral("SELECT * FROM SATIR WHERE BELGEID = 1 ORDER BY SATIRID"), QStringLiteral("SATIR"),
                   QStringLiteral("SATIRID"));
        belge->edit();
    }

    std::unique_ptr<Dataset> ac(const QString& sql, const QString& tablo, const QString& anahtar)
    {
        auto ds = std::make_unique<Dataset>(&c());
        ds->setSql(sql);
        ds->setUpdateTable(tablo, anahtar);
        ds->open();
        return ds;
    }

    Connection& c() { return db->c(); }
    DocumentWrite yazim(LastUpdate::When ne) { return DocumentWrite(c(), kBelge, *belge, {ne, "AYSE", kSimdi}); }

    // The document as the database holds it: total, updater, then each line's amount.
    QString saklanan()
    {
        QStringList s;
        QSqlQuery b = c().query(QStringLiteral("SELECT TOPLAM, GUNCELLEYEN FROM BELGE"));
        while (b.next())
            s << (b.value(0).isNull() ? QStringLiteral("-") : c().dialect().readMoney(b.value(0))->toString(2))
              << b.value(1).toString();
        QSqlQuery l = c().query(QStringLiteral("SELECT TUTAR FROM SATIR ORDER BY SATIRID"));
        while (l.next())
            s << c().dialect().readMoney(l.value(0))->toString(2);
        s << c().scalar(QStringLiteral("SELECT COUNT(*) FROM YAN")).toString();
        return s.join(u' ');
    }

    // A line added as the line window adds it.
    void satirEkle(const char* tutar, const char* kdv = nullptr)
    {
        satir->append();
        satir->field(QStringLiteral("BELGEID")).setInteger(1);
        satir->field(QStringLiteral("TUTAR")).setMoney(para(tutar));
        if (kdv)
            satir->field(QStringLiteral("KDV")).setMoney(para(kdv));
        satir->post();
    }

    std::unique_ptr<test::TempDb> db;
    std::unique_ptr<Dataset> belge;
    std::unique_ptr<Dataset> satir;
};

} // namespace

TEST_P(DocumentWriteTest, TheLineTheTotalAndTheUpdaterAreStoredTogether)
{
    // Header edits typed meanwhile go with the action.
    belge->field(QStringLiteral("GUNCELLEYEN")).setString(QStringLiteral("X"));
    yazim(LastUpdate::Always).run([&] { satirEkle("10.25", "2.05"); });
    EXPECT_EQ(saklanan(), "130.30 AYSE 100.00 50.00 10.25 0");
    EXPECT_TRUE(belge->isEditing());
    EXPECT_EQ(belge->field(QStringLiteral("TOPLAM")).asMoney(), para("130.30"));
    EXPECT_EQ(belge->field(QStringLiteral("ZAMAN")).asDateTime(), kSimdi);

    // A delete, and a total that had gone wrong put right by the next action.
    c().exec(QStringLiteral("UPDATE BELGE SET TOPLAM = 999"));
    belge->refresh();
    satir->first();
    yazim(LastUpdate::Never).run([&] { satir->remove(); });
    EXPECT_EQ(saklanan(), "12.30 AYSE 50.00 10.25 0");

    // An empty total stays empty while the lines add up to nothing.
    c().exec(QStringLiteral("UPDATE BELGE SET TOPLAM = NULL"));
    c().exec(QStringLiteral("UPDATE SATIR SET ODENDI = 1"));
    belge->refresh();
    yazim(LastUpdate::Never).run();
    EXPECT_EQ(saklanan(), "- AYSE 50.00 10.25 0");
}

TEST_P(DocumentWriteTest, AFailureAnywhereLeavesTheDocumentAsStored)
{
    struct Durum {
        const char* ad;
        const char* tetik; // a trigger that refuses a statement, as a lock time-out would
        const char* tutar;
    };
    const Durum durumlar[] = {
        {"the line refused", "BEFORE INSERT ON SATIR", "10.00"},
        {"the header refused after the line", "BEFORE UPDATE ON BELGE", "10.00"},
        {"a side row refused after both", "BEFORE INSERT ON YAN", "10.00"},
        // Money holds up to 922 337 203 685 477.5807: the sum overflows, the line alone does not.
        {"the total too large", nullptr, "922337203685477.00"},
    };
    const QString once = saklanan();
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        if (d.tetik)
            c().exec(QStringLiteral("CREATE TRIGGER KILIT %1 BEGIN SELECT RAISE(ABORT, 'kilitli'); END")
                         .arg(QLatin1String(d.tetik)));
        belge->field(QStringLiteral("GUNCELLEYEN")).setString(QStringLiteral("YAZILAN"));
        satir->append();
        satir->field(QStringLiteral("BELGEID")).setInteger(1);
        satir->field(QStringLiteral("TUTAR")).setMoney(para(d.tutar));
        EXPECT_ANY_THROW(yazim(LastUpdate::Always).run([&] {
            satir->post();
            // A routine opening its own transaction inside joins the action's.
            Transaction t(c(), true);
            c().exec(QStringLiteral("INSERT INTO YAN (BELGEID) VALUES (1)"));
            t.commit();
        }));
        EXPECT_EQ(saklanan(), once);
        EXPECT_FALSE(Transaction::active(c()));
        // The lines shown are those stored; the line being typed keeps its amount.
        EXPECT_EQ(satir->state(), Dataset::State::Insert);
        EXPECT_EQ(satir->field(QStringLiteral("TUTAR")).asMoney(), para(d.tutar));
        satir->cancel();
        EXPECT_EQ(satir->recordCount(), 2);
        // The header keeps what the user typed, not the action's total or updater.
        EXPECT_TRUE(belge->isEditing());
        EXPECT_EQ(belge->field(QStringLiteral("GUNCELLEYEN")).asString(), "YAZILAN");
        EXPECT_EQ(belge->field(QStringLiteral("TOPLAM")).asMoney(), para("118.00"));
        EXPECT_TRUE(belge->field(QStringLiteral("ZAMAN")).isNull());
        if (d.tetik)
            c().exec(QStringLiteral("DROP TRIGGER KILIT"));
    }
}

// A commit the database refuses (a deferred rule broken) rolls the datasets
// back as well: the screen shows the rows stored, not those of the action.
TEST_P(DocumentWriteTest, ACommitRefusedLeavesTheDatasetsAsStored)
{
    const Dialect& d = c().dialect();
    c().exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    c().exec(QStringLiteral("CREATE TABLE BAGLI (%1, BELGEID %2 REFERENCES BELGE (BELGEID) DEFERRABLE INITIALLY DEFERRED)")
                 .arg(d.identityColumn(QStringLiteral("BAGLIID")), d.columnType(ColType::Int)));
    const QString once = saklanan();
    satir->first();
    EXPECT_ANY_THROW(yazim(LastUpdate::Always).run([&] {
        satir->remove();
        c().exec(QStringLiteral("INSERT INTO BAGLI (BELGEID) VALUES (99)"));
    }));
    EXPECT_EQ(saklanan(), once);
    EXPECT_FALSE(Transaction::active(c()));
    EXPECT_EQ(satir->recordCount(), 2);
    EXPECT_EQ(belge->field(QStringLiteral("TOPLAM")).asMoney(), para("118.00"));
    EXPECT_EQ(belge->field(QStringLiteral("GUNCELLEYEN")).asString(), "MEHMET");
}

// Whether the action writes the last updater: always, never, or only when a
// line came or went or the total moved.
TEST_P(DocumentWriteTest, TheUpdaterFollowsTheActionsRule)
{
    struct Durum {
        const char* ad;
        LastUpdate::When ne;
        std::function<void(DocumentWriteTest&)> islem;
        bool yazilir;
    };
    const Durum durumlar[] = {
        {"always, nothing changed", LastUpdate::Always, [](DocumentWriteTest&) {}, true},
        {"never, a line added", LastUpdate::Never, [](DocumentWriteTest& t) { t.satirEkle("5.00"); }, false},
        {"if changed, a line saved as it was", LastUpdate::IfLinesChanged,
         [](DocumentWriteTest& t) {
             t.satir->first();
             t.satir->edit();
             t.satir->field(QStringLiteral("TUTAR")).setMoney(para("100.00"));
             t.satir->post();
         },
         false},
        {"if changed, a paid line's amount changed", LastUpdate::IfLinesChanged,
         [](DocumentWriteTest& t) {
             t.satir->last();
             t.satir->edit();
             t.satir->field(QStringLiteral("TUTAR")).setMoney(para("60.00"));
             t.satir->post();
         },
         false},
        {"if changed, an amount changed", LastUpdate::IfLinesChanged,
         [](DocumentWriteTest& t) {
             t.satir->first();
             t.satir->edit();
             t.satir->field(QStringLiteral("TUTAR")).setMoney(para("90.00"));
             t.satir->post();
         },
         true},
        {"if changed, a paid line deleted", LastUpdate::IfLinesChanged,
         [](DocumentWriteTest& t) {
             t.satir->last();
             t.satir->remove();
         },
         true},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        satir.reset();
        belge.reset();
        SetUp();
        yazim(d.ne).run([&] { d.islem(*this); });
        EXPECT_EQ(c().scalar(QStringLiteral("SELECT GUNCELLEYEN FROM BELGE")).toString(),
                  d.yazilir ? QStringLiteral("AYSE") : QStringLiteral("MEHMET"));
    }
}

INSTANTIATE_TEST_SUITE_P(Surucu, DocumentWriteTest, ::testing::Values(Db::Sqlite, Db::OdbcSqlite),
                         [](const auto& info) { return test::dbName(info.param); });

} // namespace test_document_write
