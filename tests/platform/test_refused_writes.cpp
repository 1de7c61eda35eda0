// A write the database refuses is told in the program's words: what was
// refused and which field, never the driver's wrapper text that the embedded
// database's driver puts on every failed statement ("Unable to fetch row",
// "Satır getirilemedi" in Turkish). The post and the delete of a dataset, on
// the embedded file through both its drivers, and what each back end's
// answer comes to.
#include <QSqlError>
#include <optional>
#include <gtest/gtest.h>

#include "DoluDisk.h"
#include "TestDb.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/Transaction.h"
#include "platform/ui/Command.h"

namespace test_refused_writes {
using namespace kf;
using kf::test::Db;

namespace {

class RefusedWrites : public ::testing::TestWithParam<Db> {
protected:
    void SetUp() override
    {
        db = std::make_unique<test::TempDb>(GetParam());
        const Dialect& d = c().dialect();
        c().exec(QStringLiteral("CREATE TABLE TUR (%1, KODU %2 NOT NULL, ADI %3)")
                     .arg(d.identityColumn(QStringLiteral("TURID")), d.columnType(ColType::Varchar, 4),
                          d.columnType(ColType::Varchar, 20)));
        c().exec(QStringLiteral("CREATE UNIQUE INDEX TUR_KODU ON TUR (KODU)"));
        c().exec(QStringLiteral("CREATE TABLE GIDER (%1, TURID int REFERENCES TUR (TURID))")
                     .arg(d.identityColumn(QStringLiteral("GIDERID"))));
        c().exec(QStringLiteral("INSERT INTO TUR (KODU, ADI) VALUES ('YMK', 'YEMEK')"));
        c().exec(QStringLiteral("INSERT INTO TUR (KODU, ADI) VALUES ('KRT', 'KIRTASİYE')"));
        c().exec(QStringLiteral("INSERT INTO GIDER (TURID) VALUES (1)"));
        turler = std::make_unique<Dataset>(&c(), QStringLiteral("AQTur"));
        turler->setSql(QStringLiteral("SELECT * FROM TUR ORDER BY TURID"));
        turler->setUpdateTable(QStringLiteral("TUR"), QStringLiteral("TURID"));
        turler->open();
        turler->field(QStringLiteral("KODU")).setDisplayLabel(QStringLiteral("Kodu"));
    }
    Connection& c() { return db->c(); }
    // The message of the refused action; empty when nothing was refused.
    template <typename F>
    QString refused(F&& action)
    {
        try {
            action();
        } catch (const DbError& e) {
            return e.databaseMessage();
        }
        return {};
    }
    std::unique_ptr<test::TempDb> db;
    std::unique_ptr<Dataset> turler;
};

TEST_P(RefusedWrites, TheMessageSaysWhatWasRefusedAndWhichField)
{
    const struct {
        const char* name;
        std::function<void(Dataset&)> action;
        QString message;
    } cases[] = {
        {"a required code emptied",
         [](Dataset& t) {
             t.edit();
             t.field(QStringLiteral("KODU")).clear();
             t.post();
         },
         QStringLiteral("HATA: \"Kodu\" alanı boş bırakılamaz! Kayıt yazılamadı.")},
        {"another type's code",
         [](Dataset& t) {
             t.edit();
             t.field(QStringLiteral("KODU")).setString(QStringLiteral("KRT"));
             t.post();
         },
         QStringLiteral("HATA: \"Kodu\" alanındaki değerle başka bir kayıt var! Kayıt yazılamadı.")},
        {"a type an expense uses", [](Dataset& t) { t.remove(); },
         QStringLiteral("HATA: Kayıt başka kayıtlarda kullanılıyor! Kayıt silinemedi.")},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        turler->first();
        const QString message = refused([&] { k.action(*turler); });
        EXPECT_EQ(message, k.message);
        turler->cancel();
    }
    EXPECT_EQ(c().scalar(QStringLiteral("SELECT COUNT(*) FROM TUR WHERE KODU = 'YMK'")).toInt(), 1);
}

// The disk that fills up (DoluDisk.h), for one test, emptied however it ends.
struct DoluDiskli {
    DoluDiskli() { test::DoluDisk::kur(); }
    ~DoluDiskli() { test::DoluDisk::bosalt(); }
};

// One expense type in a table of its own, open for editing.
struct TekTur {
    explicit TekTur(Connection& c) : turler(&c, QStringLiteral("AQTur"))
    {
        c.exec(QStringLiteral("CREATE TABLE TUR (TURID INTEGER PRIMARY KEY, ADI varchar(20))"));
        c.exec(QStringLiteral("INSERT INTO TUR (ADI) VALUES ('YEMEK')"));
        turler.setSql(QStringLiteral("SELECT * FROM TUR"));
        turler.setUpdateTable(QStringLiteral("TUR"), QStringLiteral("TURID"));
        turler.open();
    }
    Dataset turler;
};

// Another workstation's save holds the file: said so, not waited for here
// (the ODBC driver keeps a wait of its own, which no statement shortens).
TEST(RefusedWrite, ABusyDatabaseIsSaidToBeBusy)
{
    test::TempDb db(Db::Sqlite);
    Connection& c = db.c();
    TekTur tek(c);
    Dataset& turler = tek.turler;
    auto other = db.another();
    other->exec(QStringLiteral("BEGIN IMMEDIATE"));
    c.exec(QStringLiteral("PRAGMA busy_timeout = 0"));
    QString busy;
    try {
        turler.edit();
        turler.field(QStringLiteral("ADI")).setString(QStringLiteral("YEMEK ÜCRETİ"));
        turler.post();
    } catch (const DbError& e) {
        busy = e.databaseMessage();
    }
    EXPECT_EQ(busy, QStringLiteral("HATA: Veritabanı başka bir kullanıcının işlemiyle meşgul! Kayıt yazılamadı. Lütfen "
                                   "biraz sonra tekrar deneyin."));
    other->exec(QStringLiteral("ROLLBACK"));
}

// A full disk during a save is said in the program's words, whether the
// dataset's own write meets it or the commit of the save's one transaction
// (which said "HATA: database or disk is full"); nothing of the save stays.
TEST(RefusedWrite, AFullDiskIsSaidInTheProgramsWords)
{
    const DoluDiskli disk;
    test::TempDb db(Db::Sqlite);
    Connection& c = db.c();
    TekTur tek(c);
    Dataset& turler = tek.turler;
    const QString dolu = refusalText({DbRefusal::Full, {}}, {}, false);
    ASSERT_TRUE(dolu.startsWith(QStringLiteral("HATA: Veritabanı diske yazılamıyor (disk dolu ya da erişilemiyor)!")));

    test::DoluDisk::doldur(0);
    const auto kaydet = [&](bool tekIslem) {
        turler.edit();
        turler.field(QStringLiteral("ADI")).setString(QStringLiteral("YEMEK ÜCRETİ"));
        try {
            std::optional<Transaction> t;
            if (tekIslem)
                t.emplace(c, true);
            turler.post();
            if (t)
                t->commit();
        } catch (const std::exception& e) {
            return errorText(e);
        }
        return QString();
    };
    EXPECT_EQ(kaydet(false), dolu);
    turler.cancel();
    EXPECT_EQ(kaydet(true), dolu);
    test::DoluDisk::bosalt();
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT ADI FROM TUR")).toString(), QStringLiteral("YEMEK"));
}

// An attachment of a megabyte or more is written into its row in place, after
// the save's statement: a full disk there is said as at any save (it said
// "HATA: EK.DOSYA yazılamadı. database or disk is full"), whatever room the
// disk has left, and nothing of the save stays.
TEST(RefusedWrite, AFullDiskWritingALargeAttachmentIsSaidInTheProgramsWords)
{
    const DoluDiskli disk;
    test::TempDb db(Db::Sqlite);
    Connection& c = db.c();
    c.exec(QStringLiteral("CREATE TABLE EK (EKID INTEGER PRIMARY KEY, ADI varchar(20), DOSYA blob)"));
    Dataset ekler(&c, QStringLiteral("AQEk"));
    ekler.setSql(QStringLiteral("SELECT * FROM EK"));
    ekler.setUpdateTable(QStringLiteral("EK"), QStringLiteral("EKID"), true);
    ekler.open();
    const QString dolu = refusalText({DbRefusal::Full, {}}, {}, false);
    const QByteArray dosya(3 << 20, 'k');
    int dolduMu = 0, yazildi = 0;
    for (qint64 bos = 0; bos <= 10 << 20; bos += 128 << 10) {
        SCOPED_TRACE(bos);
        test::DoluDisk::doldur(bos);
        ekler.append();
        ekler.field(QStringLiteral("ADI")).setString(QStringLiteral("beyanname.pdf"));
        ekler.field(QStringLiteral("DOSYA")).setBytes(dosya);
        try {
            ekler.post();
            ++yazildi;
        } catch (const std::exception& e) {
            EXPECT_EQ(errorText(e).toStdString(), dolu.toStdString());
            ekler.cancel();
            ++dolduMu;
        }
        test::DoluDisk::bosalt();
        EXPECT_EQ(c.scalar(QStringLiteral("SELECT COUNT(*) FROM EK")).toInt(), yazildi);
        c.exec(QStringLiteral("DELETE FROM EK"));
        yazildi = 0;
        ekler.refresh();
    }
    EXPECT_GT(dolduMu, 0);
}

INSTANTIATE_TEST_SUITE_P(BackEnds, RefusedWrites, ::testing::Values(Db::Sqlite, Db::OdbcSqlite),
                         [](const auto& info) { return kf::test::dbName(info.param); });

// What each back end's answer comes to: the server by its error numbers (its
// words follow the login's language), the embedded file by its own words.
TEST(DbRefusals, EachBackEndsAnswerIsRead)
{
    const auto server = Dialect::create(BackEnd::SqlServer);
    const auto embedded = Dialect::create(BackEnd::Sqlite);
    const struct {
        const Dialect& dialect;
        QString text;
        QString code;
        DbRefusal::Kind kind;
        QString column;
    } cases[] = {
        {*server, QStringLiteral("[FreeTDS][SQL Server]'KOD1' sütununa NULL değeri eklenemiyor"), QStringLiteral("515"),
         DbRefusal::Empty, QStringLiteral("KOD1")},
        {*server, QStringLiteral("Violation of UNIQUE KEY constraint"), QStringLiteral("2627;3621"), DbRefusal::Duplicate, {}},
        {*server, QStringLiteral("The DELETE statement conflicted with the REFERENCE constraint"), QStringLiteral("547"),
         DbRefusal::Reference, {}},
        {*server, QStringLiteral("String or binary data would be truncated."), QStringLiteral("8152"), DbRefusal::TooLong, {}},
        {*server, QStringLiteral("Transaction was deadlocked"), QStringLiteral("1205"), DbRefusal::Busy, {}},
        {*server, QStringLiteral("Lock request time out period exceeded."), QStringLiteral("1222"), DbRefusal::LockTimedOut, {}},
        {*server, QStringLiteral("Invalid object name 'X'."), QStringLiteral("208"), DbRefusal::None, {}},
        {*embedded, QStringLiteral("NOT NULL constraint failed: FTMASRAFFIRMA.KOD1"), QStringLiteral("19"), DbRefusal::Empty,
         QStringLiteral("KOD1")},
        {*embedded, QStringLiteral("UNIQUE constraint failed: TUR.KODU, TUR.ADI"), QStringLiteral("19"), DbRefusal::Duplicate,
         QStringLiteral("KODU")},
        {*embedded, QStringLiteral("FOREIGN KEY constraint failed"), QStringLiteral("19"), DbRefusal::Reference, {}},
        {*embedded, QStringLiteral("database is locked"), QStringLiteral("5"), DbRefusal::Busy, {}},
        {*embedded, QStringLiteral("attempt to write a readonly database"), QStringLiteral("8"), DbRefusal::ReadOnly, {}},
        {*embedded, QStringLiteral("database or disk is full"), QStringLiteral("13"), DbRefusal::Full, {}},
        {*embedded, QStringLiteral("no such table: X"), QStringLiteral("1"), DbRefusal::None, {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text.toStdString());
        const DbRefusal r = k.dialect.refusal(QSqlError(QStringLiteral("Unable to fetch row"), k.text,
                                                        QSqlError::StatementError, k.code));
        EXPECT_EQ(r.kind, k.kind);
        EXPECT_EQ(r.column, k.column);
    }
}

} // namespace
} // namespace test_refused_writes
