#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QSqlQuery>
#include <QThread>
#include <atomic>
#include <future>
#include <mutex>
#include <sys/stat.h>
#include <utility>
#include <sqlite3.h>
#include <functional>
#include <vector>
#include <gtest/gtest.h>

#include "SqlTranslate.h"
#include "Bekle.h"
#include "TestDb.h"
#include "platform/BackgroundQuery.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/LogCut.h"
#include "platform/ReadingMoment.h"
#include "platform/SteadyCheckpoint.h"
#include "platform/Transaction.h"
#include "platform/WriteQueue.h"

namespace test_connection {
using namespace kf;
using kf::test::Db;

namespace {

class ConnectionTest : public ::testing::TestWithParam<Db> {
protected:
    void SetUp() override
    {
        db = std::make_unique<test::TempDb>(GetParam());
        Dialect& d = c().dialect();
        c().exec(QStringLiteral("CREATE TABLE KAYIT (%1, ADI %2, TARIH %3, TUTAR %4)")
                     .arg(d.identityColumn(QStringLiteral("KAYITID")), d.columnType(ColType::Varchar, 60),
                          d.columnType(ColType::DateTime), d.columnType(ColType::Numeric, 18, 2)));
    }
    Connection& c() { return db->c(); }
    qint64 count() { return c().scalar(QStringLiteral("SELECT COUNT(*) FROM KAYIT")).toLongLong(); }
    std::unique_ptr<test::TempDb> db;
};


} // namespace

TEST_P(ConnectionTest, DbErrorCarriesTheDatabasesMessageAndStatement)
{
    try {
        c().exec(QStringLiteral("SELECT * FROM OLMAYANTABLO"));
        FAIL() << "no error";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.databaseMessage().contains(QStringLiteral("no such table"), Qt::CaseInsensitive))
            << e.databaseMessage().toStdString();
        EXPECT_TRUE(e.statement().contains(QStringLiteral("OLMAYANTABLO")));
        EXPECT_FALSE(QString::fromUtf8(e.what()).isEmpty());
    }
}

TEST_P(ConnectionTest, TypedTextIsBoundNeverSpliced)
{
    const QStringList texts = {QStringLiteral("O'Neil'in \"ithalat\" dosyası"), QStringLiteral("'; DROP TABLE KAYIT; --"),
                               QStringLiteral("x' OR '1'='1"), QStringLiteral(":ADI ? %_ \\")};
    for (const QString& t : texts)
        c().exec(QStringLiteral("INSERT INTO KAYIT (ADI) VALUES (:ADI)"), {{QStringLiteral("ADI"), t}});
    EXPECT_EQ(count(), texts.size());
    for (const QString& t : texts)
        EXPECT_EQ(c().scalar(QStringLiteral("SELECT ADI FROM KAYIT WHERE ADI = :ADI"), {{QStringLiteral("ADI"), t}}).toString(), t);
    // A condition typed into a search box matches nothing by itself.
    EXPECT_FALSE(c().scalar(QStringLiteral("SELECT 1 FROM KAYIT WHERE ADI = :ADI"), {{QStringLiteral("ADI"), QStringLiteral("x")}}).isValid());
}

TEST_P(ConnectionTest, FailedTransactionLeavesNothing)
{
    EXPECT_THROW(
        {
            Transaction t(c(), true);
            const qint64 id = c().insert(QStringLiteral("INSERT INTO KAYIT (ADI) VALUES ('bir')"));
            c().exec(QStringLiteral("INSERT INTO KAYIT (KAYITID, ADI) VALUES (:ID, 'iki')"), {{QStringLiteral("ID"), id}});
            t.commit();
        },
        DbError);
    EXPECT_EQ(count(), 0);

    // An inner guard that gives up dooms the outer one.
    {
        Transaction outer(c());
        c().exec(QStringLiteral("INSERT INTO KAYIT (ADI) VALUES ('bir')"));
        {
            Transaction inner(c());
            c().exec(QStringLiteral("INSERT INTO KAYIT (ADI) VALUES ('iki')"));
        }
        EXPECT_THROW(outer.commit(), DbError);
    }
    EXPECT_EQ(count(), 0);

    {
        Transaction t(c());
        c().exec(QStringLiteral("INSERT INTO KAYIT (ADI) VALUES ('kalır')"));
        t.commit();
    }
    EXPECT_EQ(count(), 1);
}

TEST_P(ConnectionTest, DateRangeFindsBothEndsOfTheDays)
{
    const QList<QDateTime> dates = {
        QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59)), QDateTime(QDate(2024, 3, 1), QTime(0, 0, 0)),
        QDateTime(QDate(2024, 3, 1), QTime(23, 59, 59)),  QDateTime(QDate(2024, 3, 31), QTime(0, 0, 0)),
        QDateTime(QDate(2024, 3, 31), QTime(23, 59, 59)), QDateTime(QDate(2024, 4, 1), QTime(0, 0, 0)),
    };
    for (const QDateTime& d : dates)
        c().exec(QStringLiteral("INSERT INTO KAYIT (TARIH) VALUES (:T)"), {{QStringLiteral("T"), d}});
    // The condition as the connection's dialect writes it.
    const Dialect& d = c().dialect();
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM KAYIT WHERE TARIH BETWEEN %1 AND %2")
                            .arg(d.dateLiteral(QDateTime(QDate(2024, 3, 1), QTime(0, 0, 0))),
                                 d.dateLiteral(QDateTime(QDate(2024, 3, 31), QTime(23, 59, 59))));
    EXPECT_EQ(c().scalar(sql).toInt(), 4);
    // Bound dates work the same way.
    EXPECT_EQ(c().scalar(QStringLiteral("SELECT COUNT(*) FROM KAYIT WHERE TARIH BETWEEN :A AND :B"),
                         {{QStringLiteral("A"), QDateTime(QDate(2024, 3, 1), QTime(0, 0))},
                          {QStringLiteral("B"), QDateTime(QDate(2024, 3, 31), QTime(23, 59, 59))}})
                  .toInt(),
              4);
    EXPECT_EQ(c().dialect().readDateTime(c().scalar(QStringLiteral("SELECT MAX(TARIH) FROM KAYIT"))), dates.last());
}

TEST_P(ConnectionTest, AmountsStayExactAndStillCompareAndSum)
{
    const QStringList amounts = {QStringLiteral("0.10"), QStringLiteral("0.20"), QStringLiteral("-0.01"),
                                 QStringLiteral("99999999999999.99"), QStringLiteral("12345678901.23")};
    for (const QString& a : amounts)
        c().exec(QStringLiteral("INSERT INTO KAYIT (TUTAR) VALUES (:T)"), {{QStringLiteral("T"), QVariant::fromValue(*Money::parse(a))}});
    QSqlQuery q = c().query(QStringLiteral("SELECT TUTAR FROM KAYIT ORDER BY KAYITID"));
    for (const QString& a : amounts) {
        ASSERT_TRUE(q.next());
        EXPECT_EQ(c().dialect().readMoney(q.value(0)), Money::parse(a)) << a.toStdString();
    }
    const auto sumOf = [&](const QString& where) {
        return c().dialect().readMoney(c().scalar(QStringLiteral("SELECT SUM(TUTAR) FROM KAYIT WHERE ") + where));
    };
    EXPECT_EQ(sumOf(QStringLiteral("TUTAR < 1")), Money::parse(QStringLiteral("0.29")));
    EXPECT_EQ(c().scalar(QStringLiteral("SELECT COUNT(*) FROM KAYIT WHERE TUTAR > 0")).toInt(), 4);
    EXPECT_EQ(c().scalar(QStringLiteral("SELECT COUNT(*) FROM KAYIT WHERE TUTAR = :T"),
                         {{QStringLiteral("T"), QVariant::fromValue(*Money::parse(QStringLiteral("0.2")))}}).toInt(), 1);
    EXPECT_EQ(c().scalar(QStringLiteral("SELECT COUNT(*) FROM KAYIT WHERE TUTAR = :T"),
                         {{QStringLiteral("T"), QVariant::fromValue(*Money::parse(QStringLiteral("99999999999999.99")))}}).toInt(), 1);
}

TEST_P(ConnectionTest, InsertHandsBackTheNewKey)
{
    const qint64 a = c().insert(QStringLiteral("INSERT INTO KAYIT (ADI) VALUES ('a')"));
    const qint64 b = c().insert(QStringLiteral("INSERT INTO KAYIT (ADI) VALUES ('b')"));
    EXPECT_GT(a, 0);
    EXPECT_EQ(b, a + 1);
    EXPECT_EQ(c().scalar(QStringLiteral("SELECT ADI FROM KAYIT WHERE KAYITID = :K"), {{QStringLiteral("K"), b}}).toString(), QStringLiteral("b"));
}

TEST_P(ConnectionTest, SchemaProbes)
{
    const Dialect& d = c().dialect();
    EXPECT_TRUE(d.tableExists(c(), QStringLiteral("KAYIT")));
    EXPECT_FALSE(d.tableExists(c(), QStringLiteral("YOK")));
    EXPECT_TRUE(d.columnExists(c(), QStringLiteral("KAYIT"), QStringLiteral("TUTAR")));
    EXPECT_FALSE(d.columnExists(c(), QStringLiteral("KAYIT"), QStringLiteral("YOK")));
    c().exec(QStringLiteral("CREATE INDEX %1 ON KAYIT (ADI)").arg(d.indexName(QStringLiteral("KAYIT"), QStringLiteral("IX_ADI"))));
    EXPECT_TRUE(d.indexExists(c(), QStringLiteral("KAYIT"), QStringLiteral("IX_ADI")));
    EXPECT_FALSE(d.indexExists(c(), QStringLiteral("KAYIT"), QStringLiteral("IX_YOK")));
    // Declared types and sizes as the catalogue tells them, read once.
    const QList<CatalogueColumn>& cols = c().catalogueColumns(QStringLiteral("kayit"));
    ASSERT_EQ(cols.size(), 4);
    EXPECT_EQ(cols[1].name, QStringLiteral("ADI"));
    EXPECT_EQ(cols[1].length, 60);
    EXPECT_EQ(cols[3].precision, 18);
    EXPECT_EQ(cols[3].scale, 2);
    EXPECT_TRUE(d.isMoneyType(cols[3].declaredType));
}

// A dataset with a command time-out reads and writes as any other; the
// time-out holds only while its statements run.
TEST_P(ConnectionTest, CommandTimeoutHoldsOnlyForTheDatasetsStatements)
{
    c().exec(QStringLiteral("INSERT INTO KAYIT (ADI) VALUES ('A')"));
    Dataset ds(&c(), QStringLiteral("KAYIT"));
    ds.setSql(QStringLiteral("SELECT * FROM KAYIT"));
    ds.setUpdateTable(QStringLiteral("KAYIT"), QStringLiteral("KAYITID"));
    ds.setCommandTimeout(60);
    ds.open();
    ds.edit();
    ds.field(QStringLiteral("ADI")).setString(QStringLiteral("B"));
    ds.post();
    ds.remove();
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(c().commandTimeout(), 0);
    {
        CommandTimeout outer(c(), 60);
        {
            CommandTimeout inner(c(), 5);
            EXPECT_EQ(c().commandTimeout(), 5);
        }
        CommandTimeout none(c(), 0);
        EXPECT_EQ(c().commandTimeout(), 60);
    }
    EXPECT_EQ(c().commandTimeout(), 0);
}

INSTANTIATE_TEST_SUITE_P(BackEnds, ConnectionTest, ::testing::Values(Db::Sqlite, Db::OdbcSqlite),
                         [](const ::testing::TestParamInfo<Db>& i) { return test::dbName(i.param); });

// The server's functions on the embedded file, as the server's stand-in
// runs the program's statements for it (SqlTranslate.h).
TEST(SqliteFunctions, ServeTheSqlServerSpelling)
{
    test::TempDb db(Db::Sqlite);
    Connection& c = db.c();
    c.exec(QStringLiteral("CREATE TABLE T (D DATETIME, S VARCHAR(20))"));
    c.exec(QStringLiteral("INSERT INTO T VALUES (:D, 'abc  ')"), {{QStringLiteral("D"), QDateTime(QDate(2024, 3, 5), QTime(23, 59, 59))}});
    const auto server = [&c](const char* sql) {
        QSqlQuery q(c.db());
        EXPECT_TRUE(q.exec(translateToSqlite(QString::fromUtf8(sql)))) << sql;
        return q;
    };
    QSqlQuery q = server("SELECT YEAR(D), MONTH(D), DAY(D), LEN(S), RIGHT(S, 4), LEFT(S, 2), ISNULL(NULL, 7), "
                         "cast(D as date), LEN(GETDATE()) FROM T WITH(NOLOCK) WHERE YEAR(D) = 2024");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 2024);
    EXPECT_EQ(q.value(1).toInt(), 3);
    EXPECT_EQ(q.value(2).toInt(), 5);
    EXPECT_EQ(q.value(3).toInt(), 3);
    EXPECT_EQ(q.value(4).toString(), QStringLiteral("bc  "));
    EXPECT_EQ(q.value(5).toString(), QStringLiteral("ab"));
    EXPECT_EQ(q.value(6).toInt(), 7);
    EXPECT_EQ(q.value(7).toString(), QStringLiteral("2024-03-05"));
    EXPECT_EQ(q.value(8).toInt(), 19);
    QSqlQuery top = server("SELECT TOP 1 S FROM T ORDER BY D DESC");
    ASSERT_TRUE(top.next());
    EXPECT_EQ(top.value(0).toString(), QStringLiteral("abc  "));
}

// Rows another client (an import, an older version) wrote with floating-point
// amounts of 16 or 17 significant digits read as written, alone and summed:
// the text SQLite makes of a float holds only 15.
TEST(SqliteConnection, AmountsStoredAsFloatsReadAsWritten)
{
    test::TempDb db(Db::Sqlite);
    Connection& c = db.c();
    c.exec(QStringLiteral("CREATE TABLE K (ID INTEGER PRIMARY KEY, TUTAR %1)")
               .arg(c.dialect().columnType(ColType::Numeric, 18, 2)));
    c.exec(QStringLiteral("INSERT INTO K (ID, TUTAR) VALUES (1, 22337203685477.58), (2, 461168601842738.75), "
                          "(3, 461168601842738.75), (4, 0.1)"));
    ASSERT_EQ(c.scalar(QStringLiteral("SELECT typeof(TUTAR) FROM K WHERE ID = 1")).toString(), QStringLiteral("real"));
    const struct {
        int id;
        const char* tutar;
    } satirlar[] = {{1, "22337203685477.58"}, {2, "461168601842738.75"}, {4, "0.1"}};
    Dataset ds(&c, QStringLiteral("K"));
    ds.setSql(QStringLiteral("SELECT ID, TUTAR FROM K ORDER BY ID"));
    ds.open();
    for (const auto& s : satirlar) {
        SCOPED_TRACE(s.tutar);
        ASSERT_TRUE(ds.locate(QStringLiteral("ID"), s.id));
        EXPECT_EQ(ds.field(QStringLiteral("TUTAR")).asMoney(), Money::parse(QString::fromLatin1(s.tutar)));
        QSqlQuery q = c.query(QStringLiteral("SELECT TUTAR FROM K WHERE ID = :I"), {{QStringLiteral("I"), s.id}});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(c.dialect().readMoney(q.value(0)), Money::parse(QString::fromLatin1(s.tutar)));
    }
    // Two receipts that together come within a cent of the largest amount there is.
    const QVariant toplam =
        c.scalar(QStringLiteral("SELECT %1 FROM K WHERE ID IN (2, 3)").arg(c.dialect().moneySum(QStringLiteral("TUTAR"))));
    EXPECT_EQ(c.dialect().readMoney(toplam), Money::parse(QStringLiteral("922337203685477.50")));
}

TEST(SqliteConnection, WriteLockWaitsForTheOtherWriter)
{
    test::TempDb db(Db::Sqlite);
    db.c().exec(QStringLiteral("CREATE TABLE T (A INT)"));
    auto other = db.another();
    {
        Transaction t(db.c(), true);
        db.c().exec(QStringLiteral("INSERT INTO T VALUES (1)"));
        // Readers are not blocked by the writer.
        EXPECT_EQ(other->scalar(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), 0);
        t.commit();
    }
    Transaction t2(*other, true);
    other->exec(QStringLiteral("INSERT INTO T VALUES (2)"));
    t2.commit();
    EXPECT_EQ(db.c().scalar(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), 2);
}

// A save too large for the writer's page cache spills into the file before its
// commit; a workstation that reads meanwhile still reads at once, what was
// committed before the save began.
TEST(SqliteConnection, ReaderDoesNotWaitForALargeSaveInProgress)
{
    test::TempDb db(Db::Sqlite);
    db.c().exec(QStringLiteral("CREATE TABLE T (A INT, B VARCHAR(600))"));
    db.c().exec(QStringLiteral("INSERT INTO T VALUES (0, 'x')"));
    auto other = db.another();
    CommandTimeout okurBekler(*other, 1);
    db.c().exec(QStringLiteral("PRAGMA cache_size = 10"));
    Transaction t(db.c(), true);
    for (int i = 1; i <= 500; ++i)
        db.c().exec(QStringLiteral("INSERT INTO T VALUES (:A, :B)"),
                    {{QStringLiteral("A"), i}, {QStringLiteral("B"), QString(500, QChar(u'a' + i % 26))}});
    // Held by the save, the reader would wait out its 1 s and fail; it reads.
    EXPECT_EQ(other->scalar(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), 1);
    t.commit();
    EXPECT_EQ(other->scalar(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), 501);
}

// After a large save the write-ahead log does not stay at the size of the
// save: it is checkpointed and cut back once the save has committed, also
// while another workstation keeps the file open.
TEST(SqliteConnection, LogIsCutBackAfterALargeSave)
{
    test::TempDb db(Db::Sqlite);
    auto other = db.another();
    db.c().exec(QStringLiteral("CREATE TABLE T (A INT, B VARCHAR(1000))"));
    const QString log = db.file() + QStringLiteral("-wal");
    {
        Transaction t(db.c(), true);
        for (int i = 0; i < 40000; ++i)
            db.c().exec(QStringLiteral("INSERT INTO T VALUES (:A, :B)"),
                        {{QStringLiteral("A"), i}, {QStringLiteral("B"), QString(1000, QChar(u'a' + i % 26))}});
        t.commit();
    }
    EXPECT_EQ(other->scalar(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), 40000);
    EXPECT_GT(QFileInfo(db.file()).size(), 30 << 20);
    EXPECT_LE(QFileInfo(log).size(), 16 << 20) << "log of " << QFileInfo(log).size() / 1048576 << " MB";
    // Small saves go on as before.
    db.c().exec(QStringLiteral("INSERT INTO T VALUES (-1, 'son')"));
    EXPECT_EQ(other->scalar(QStringLiteral("SELECT B FROM T WHERE A = -1")).toString(), QStringLiteral("son"));
    EXPECT_LE(QFileInfo(log).size(), 16 << 20);

    // A workstation reading through the large save is not waited for; the
    // first save after it has finished cuts the log.
    {
        QSqlQuery okuyan = other->query(QStringLiteral("SELECT A FROM T"));
        ASSERT_TRUE(okuyan.next());
        Transaction t(db.c(), true);
        db.c().exec(QStringLiteral("UPDATE T SET B = 'yeni' WHERE A >= 0"));
        t.commit();
        EXPECT_GT(QFileInfo(log).size(), 16 << 20); // still read from
    }
    db.c().exec(QStringLiteral("INSERT INTO T VALUES (-2, 'sonra')"));
    EXPECT_LE(QFileInfo(log).size(), 16 << 20) << "log of " << QFileInfo(log).size() / 1048576 << " MB";
    EXPECT_EQ(other->scalar(QStringLiteral("SELECT COUNT(*) FROM T WHERE B = 'yeni'")).toInt(), 40000);
}

namespace {

// The engine's own file layer with a look at the database file's writes: the
// first write into a main database file while `anYazilirken` is set calls it
// (once, not from inside itself).
struct DosyaGozcusu {
    struct Dosya {
        sqlite3_file base;
        sqlite3_file* asil;
        bool ana;
        bool log;
    };
    static inline sqlite3_vfs* asil = nullptr;
    static inline sqlite3_vfs vfs{};
    static inline sqlite3_io_methods yontem{};
    static inline std::function<void()> anYazilirken;
    // Each cut of a log file: its size before and after.
    static inline std::function<void(sqlite3_int64, sqlite3_int64)> logKesilirken;
    // Bytes written into main database files, and each sync of one.
    static inline std::atomic<qint64> anaYazilan{0};
    static inline std::function<void()> anaSyncte;

    static sqlite3_file* a(sqlite3_file* f) { return reinterpret_cast<Dosya*>(f)->asil; }
    static int ac(sqlite3_vfs*, const char* ad, sqlite3_file* f, int bayrak, int* cikan)
    {
        auto* d = reinterpret_cast<Dosya*>(f);
        d->asil = reinterpret_cast<sqlite3_file*>(d + 1);
        d->ana = bayrak & SQLITE_OPEN_MAIN_DB;
        d->log = bayrak & SQLITE_OPEN_WAL;
        const int rc = asil->xOpen(asil, ad, d->asil, bayrak, cikan);
        d->base.pMethods = d->asil->pMethods ? &yontem : nullptr;
        return rc;
    }
    static int yaz(sqlite3_file* f, const void* b, int n, sqlite3_int64 o)
    {
        if (reinterpret_cast<Dosya*>(f)->ana)
            anaYazilan += n;
        if (reinterpret_cast<Dosya*>(f)->ana && anYazilirken) {
            const auto is = std::exchange(anYazilirken, nullptr);
            is();
        }
        return a(f)->pMethods->xWrite(a(f), b, n, o);
    }
    static void kur()
    {
        asil = sqlite3_vfs_find(nullptr);
        vfs = *asil;
        vfs.zName = "gozcu";
        vfs.szOsFile = int(sizeof(Dosya)) + asil->szOsFile;
        vfs.xOpen = ac;
        const sqlite3_io_methods* m = nullptr;
        {
            // The default layer's methods, taken from a file it opened.
            std::vector<char> yer(std::size_t(asil->szOsFile));
            auto* f = reinterpret_cast<sqlite3_file*>(yer.data());
            QTemporaryDir d;
            int cikan = 0;
            asil->xOpen(asil, QFile::encodeName(d.filePath("x")).constData(), f,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MAIN_DB, &cikan);
            m = f->pMethods;
            m->xClose(f);
        }
        yontem = *m;
        yontem.xClose = [](sqlite3_file* f) { return a(f)->pMethods->xClose(a(f)); };
        yontem.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return a(f)->pMethods->xRead(a(f), b, n, o); };
        yontem.xWrite = yaz;
        yontem.xTruncate = [](sqlite3_file* f, sqlite3_int64 n) {
            sqlite3_int64 once = 0;
            if (reinterpret_cast<Dosya*>(f)->log && logKesilirken && a(f)->pMethods->xFileSize(a(f), &once) == SQLITE_OK)
                logKesilirken(once, n);
            return a(f)->pMethods->xTruncate(a(f), n);
        };
        yontem.xSync = [](sqlite3_file* f, int b) {
            if (reinterpret_cast<Dosya*>(f)->ana && anaSyncte)
                anaSyncte();
            return a(f)->pMethods->xSync(a(f), b);
        };
        yontem.xFileSize = [](sqlite3_file* f, sqlite3_int64* n) { return a(f)->pMethods->xFileSize(a(f), n); };
        yontem.xLock = [](sqlite3_file* f, int l) { return a(f)->pMethods->xLock(a(f), l); };
        yontem.xUnlock = [](sqlite3_file* f, int l) { return a(f)->pMethods->xUnlock(a(f), l); };
        yontem.xCheckReservedLock = [](sqlite3_file* f, int* r) { return a(f)->pMethods->xCheckReservedLock(a(f), r); };
        yontem.xFileControl = [](sqlite3_file* f, int o, void* p) { return a(f)->pMethods->xFileControl(a(f), o, p); };
        yontem.xSectorSize = [](sqlite3_file* f) { return a(f)->pMethods->xSectorSize(a(f)); };
        yontem.xDeviceCharacteristics = [](sqlite3_file* f) { return a(f)->pMethods->xDeviceCharacteristics(a(f)); };
        yontem.xShmMap = [](sqlite3_file* f, int i, int n, int w, void volatile** p) {
            return a(f)->pMethods->xShmMap(a(f), i, n, w, p);
        };
        yontem.xShmLock = [](sqlite3_file* f, int o, int n, int b) { return a(f)->pMethods->xShmLock(a(f), o, n, b); };
        yontem.xShmBarrier = [](sqlite3_file* f) { a(f)->pMethods->xShmBarrier(a(f)); };
        yontem.xShmUnmap = [](sqlite3_file* f, int d) { return a(f)->pMethods->xShmUnmap(a(f), d); };
        yontem.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return a(f)->pMethods->xFetch(a(f), o, n, p); };
        yontem.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) { return a(f)->pMethods->xUnfetch(a(f), o, p); };
        sqlite3_vfs_register(&vfs, 1);
    }
    static void birak() { sqlite3_vfs_register(asil, 1); sqlite3_vfs_unregister(&vfs); }
};

// Waits until what the second connection's thread was handed so far has
// run (it runs its work in turn).
void ikincisiBitirsin(Connection& c)
{
    std::promise<void> bitti;
    const auto sonra = c.background()->run(
        QStringLiteral("bitti"),
        [&](Connection&) {
            bitti.set_value();
            return QVariant();
        },
        nullptr, {});
    bitti.get_future().wait();
}

} // namespace

// After a large save the log is copied into the file with other
// workstations saving on: only the cut at its end holds them out.
TEST(SqliteConnection, OthersSaveWhileALargeSaveIsCopiedIntoTheFile)
{
    DosyaGozcusu::kur();
    struct Birak {
        ~Birak() { DosyaGozcusu::birak(); }
    } birak;
    test::TempDb db(Db::Sqlite);
    db.c().exec(QStringLiteral("CREATE TABLE T (A INT, B VARCHAR(1000))"));
    db.c().exec(QStringLiteral("CREATE TABLE MASA (A INT)"));
    sqlite3* masa = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(db.file()).constData(), &masa, SQLITE_OPEN_READWRITE, "unix"), SQLITE_OK);
    sqlite3_busy_timeout(masa, 0);
    sqlite3_wal_autocheckpoint(masa, 0);
    int kopyalanirken = -1;
    {
        Transaction t(db.c(), true);
        for (int i = 0; i < 20000; ++i)
            db.c().exec(QStringLiteral("INSERT INTO T VALUES (:A, :B)"),
                        {{QStringLiteral("A"), i}, {QStringLiteral("B"), QString(1000, QChar(u'a' + i % 26))}});
        DosyaGozcusu::anYazilirken = [&] {
            kopyalanirken = sqlite3_exec(masa, "INSERT INTO MASA VALUES (1)", nullptr, nullptr, nullptr);
        };
        t.commit();
    }
    DosyaGozcusu::anYazilirken = nullptr;
    sqlite3_close(masa);
    EXPECT_EQ(kopyalanirken, SQLITE_OK) << "another workstation's save while the log went into the file";
    EXPECT_LE(QFileInfo(db.file() + QStringLiteral("-wal")).size(), 16 << 20);
    EXPECT_EQ(db.c().scalar(QStringLiteral("SELECT COUNT(*) FROM MASA")).toInt(), 1);
    EXPECT_EQ(db.c().scalar(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), 20000);
}

// A report's moment keeps every save made while it lasts in the log (150-190
// MB after a year's report with three desks saving); freeing a file's blocks
// takes the system about a millisecond a megabyte, with the write lock held.
// Once the moment is let go the log is cut back a step at a time, never in
// one go: not by the first save after it, nor by the cut itself.
TEST(SqliteConnection, TheLogAReadersMomentKeptIsCutBackInSteps)
{
    DosyaGozcusu::kur();
    struct Birak {
        ~Birak()
        {
            DosyaGozcusu::logKesilirken = nullptr;
            DosyaGozcusu::birak();
        }
    } birak;
    std::vector<std::pair<qint64, qint64>> kesimler;
    for (const bool ikinciyle : {false, true}) {
        SCOPED_TRACE(ikinciyle ? "the desk's second connection cuts" : "the desk cuts after its save");
        kesimler.clear();
        test::TempDb db(Db::Sqlite);
        db.c().exec(QStringLiteral("CREATE TABLE T (A INT, B VARCHAR(1000))"));
        auto masa = db.another();
        if (ikinciyle) {
            ASSERT_TRUE(masa->background());
        }
        const QString log = db.file() + QStringLiteral("-wal");
        const auto kaydet = [&](int satir) {
            Transaction t(*masa, true);
            for (int i = 0; i < satir; ++i)
                masa->exec(QStringLiteral("INSERT INTO T VALUES (:A, :B)"),
                           {{QStringLiteral("A"), i}, {QStringLiteral("B"), QString(1000, QChar(u'a' + i % 26))}});
            t.commit();
        };
        {
            ReadingMoment an(db.c());
            EXPECT_EQ(an.connection().scalar(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), 0);
            // The log grows by about a megabyte a save while the moment lasts.
            for (int k = 0; k < 48; ++k)
                kaydet(1000);
            EXPECT_EQ(an.connection().scalar(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), 0);
            ASSERT_GT(QFileInfo(log).size(), 48 << 20);
        }
        DosyaGozcusu::logKesilirken = [&](sqlite3_int64 once, sqlite3_int64 sonra) { kesimler.emplace_back(once, sonra); };
        kaydet(1);
        if (ikinciyle) {
            KF_BEKLE(QFileInfo(log).size() <= 16 << 20);
            // Whatever the cut still does runs before this on the same thread.
            ikincisiBitirsin(*masa);
        }
        DosyaGozcusu::logKesilirken = nullptr;
        EXPECT_LE(QFileInfo(log).size(), 16 << 20) << "log of " << QFileInfo(log).size() / 1048576 << " MB";
        EXPECT_FALSE(kesimler.empty());
        for (const auto& [once, sonra] : kesimler)
            EXPECT_LE(once - sonra, kLogCutStep) << "cut from " << once / 1048576 << " MB to " << sonra / 1048576 << " MB";
        EXPECT_EQ(db.c().scalar(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), 48 * 1000 + 1);
        kaydet(1);
        EXPECT_EQ(db.another()->scalar(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), 48 * 1000 + 2);
    }
}

// Copying a large log into the file (a report's end left 150-190 MB) wrote
// it all into memory and synced it at its end; a desk's commit meanwhile
// waited for the disk to write all of it. The copy asks for each step it
// writes to be written out as it goes, on the database file, so that its sync
// finds less than a step not yet asked for.
TEST(SqliteConnection, ALargeCopyIntoTheFileIsWrittenOutAsItGoes)
{
    DosyaGozcusu::kur();
    static std::atomic<int> istenen{0};
    static std::atomic<bool> baskaDosyada{false};
    static std::atomic<ino_t> anaDosya{0};
    const auto kaydedici = setCheckpointWriteOut([](int fd) {
        struct stat st {};
        if (::fstat(fd, &st) != 0 || st.st_ino != anaDosya)
            baskaDosyada = true;
        DosyaGozcusu::anaYazilan = 0;
        ++istenen;
    });
    struct Birak {
        CheckpointWriteOut eski;
        ~Birak()
        {
            setCheckpointWriteOut(eski);
            DosyaGozcusu::anaSyncte = nullptr;
            DosyaGozcusu::birak();
        }
    } birak{kaydedici};
    for (const bool ikinciyle : {false, true}) {
        SCOPED_TRACE(ikinciyle ? "the desk's second connection copies" : "the desk copies after its save");
        test::TempDb db(Db::Sqlite);
        db.c().exec(QStringLiteral("CREATE TABLE T (A INT, B VARCHAR(1000))"));
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(db.file()).constData(), &st), 0);
        anaDosya = st.st_ino;
        auto masa = db.another();
        if (ikinciyle) {
            ASSERT_TRUE(masa->background());
        }
        std::mutex kilit;
        std::vector<qint64> synctekiler; // bytes not asked for at each sync of the file
        istenen = 0;
        baskaDosyada = false;
        DosyaGozcusu::anaYazilan = 0;
        DosyaGozcusu::anaSyncte = [&] {
            std::lock_guard l(kilit);
            synctekiler.push_back(DosyaGozcusu::anaYazilan);
        };
        {
            Transaction t(*masa, true);
            for (int i = 0; i < 40000; ++i)
                masa->exec(QStringLiteral("INSERT INTO T VALUES (:A, :B)"),
                           {{QStringLiteral("A"), i}, {QStringLiteral("B"), QString(1000, QChar(u'a' + i % 26))}});
            t.commit();
        }
        if (ikinciyle)
            ikincisiBitirsin(*masa);
        DosyaGozcusu::anaSyncte = nullptr;
        EXPECT_FALSE(synctekiler.empty()) << "the log was not copied into the file";
        for (const qint64 n : synctekiler)
            EXPECT_LT(n, kCheckpointWriteOutStep) << n / 1048576 << " MB not asked for at the sync";
        // About 40 MB go into the file.
        EXPECT_GE(istenen, int((32 << 20) / kCheckpointWriteOutStep));
        EXPECT_FALSE(baskaDosyada) << "a write-out asked on another file";
        EXPECT_LE(QFileInfo(db.file() + QStringLiteral("-wal")).size(), 16 << 20);
        EXPECT_EQ(db.c().scalar(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), 40000);
    }
}

// A connection without a second one of its own (the one a report writes its
// work table on is such a second connection) copies the log into the file in
// the hook of its COMMIT: only once it has given the write queue's turn on,
// so that another workstation's save never waits in the queue behind the
// copy. Both copies: SQLite's periodic one (the saves pass 1 000 pages of
// log) and the cut after a large save.
TEST(SqliteConnection, ACopyIntoTheFileWaitsForTheWriteQueuesTurnToEnd)
{
    struct Durum {
        const char* ad;
        int kayit;    // saves
        int satir;    // rows of 1 000 characters each
    };
    const Durum durumlar[] = {{"periodic copy", 5, 1000}, {"large save's cut", 1, 20000}};
    DosyaGozcusu::kur();
    struct Birak {
        ~Birak()
        {
            DosyaGozcusu::anYazilirken = nullptr;
            DosyaGozcusu::birak();
        }
    } birak;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        test::TempDb db(Db::Sqlite);
        db.c().exec(QStringLiteral("CREATE TABLE T (A INT, B VARCHAR(1000))"));
        WriteQueue masa(db.file());
        int kopyalar = 0, siraBostu = 0;
        for (int k = 0; k < d.kayit; ++k) {
            Transaction t(db.c(), true);
            for (int i = 0; i < d.satir; ++i)
                db.c().exec(QStringLiteral("INSERT INTO T VALUES (:A, :B)"),
                            {{QStringLiteral("A"), i}, {QStringLiteral("B"), QString(1000, QChar(u'a' + i % 26))}});
            DosyaGozcusu::anYazilirken = [&] {
                ++kopyalar;
                if (masa.enter(0)) {
                    ++siraBostu;
                    masa.leave();
                }
            };
            t.commit();
        }
        DosyaGozcusu::anYazilirken = nullptr;
        EXPECT_EQ(kopyalar, 1) << "the log went into the file once";
        EXPECT_EQ(siraBostu, kopyalar) << "another workstation's turn in the queue while the log went into the file";
        EXPECT_EQ(db.c().scalar(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), d.kayit * d.satir);
    }
}

namespace {

// The window's connection's second one (its lists'), kept busy until let go
// (and let go however the case ends, so that its thread can be joined).
struct MesgulIkinci {
    std::promise<void> soz;
    bool birakildi = false;
    std::shared_ptr<BackgroundQuery::Request> mesgul;
    explicit MesgulIkinci(Connection& c)
    {
        BackgroundQuery* ikinci = c.background();
        EXPECT_TRUE(ikinci);
        if (ikinci)
            mesgul = ikinci->run(QStringLiteral("bekle"), [bekle = soz.get_future().share()](Connection&) {
            bekle.wait();
            return QVariant();
        }, nullptr, {});
    }
    void birak()
    {
        if (!std::exchange(birakildi, true))
            soz.set_value();
    }
    ~MesgulIkinci() { birak(); }
};

} // namespace

// The window's connection, which has a second one for its lists, hands the
// copy of a large save into the file to that one's thread: the save returns
// without it, and the log is cut back soon after.
TEST(SqliteConnection, LargeSaveIsCopiedIntoTheFileOnTheSecondConnection)
{
    test::TempDb db(Db::Sqlite);
    db.c().exec(QStringLiteral("CREATE TABLE T (A INT, B VARCHAR(1000))"));
    const QString log = db.file() + QStringLiteral("-wal");
    MesgulIkinci birakici(db.c());
    {
        Transaction t(db.c(), true);
        for (int i = 0; i < 40000; ++i)
            db.c().exec(QStringLiteral("INSERT INTO T VALUES (:A, :B)"),
                        {{QStringLiteral("A"), i}, {QStringLiteral("B"), QString(1000, QChar(u'a' + i % 26))}});
        t.commit();
    }
    EXPECT_GT(QFileInfo(log).size(), 16 << 20) << "the save copied itself into the file";
    birakici.birak();
    KF_BEKLE(QFileInfo(log).size() <= 16 << 20);
    EXPECT_GT(QFileInfo(db.file()).size(), 30 << 20);
    EXPECT_EQ(db.c().scalar(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), 40000);
}

// So it does with SQLite's periodic copy of the log into the file: the save
// that passes the mark returns without writing the database file, which the
// second connection's thread brings up to date soon after.
TEST(SqliteConnection, PeriodicCopyIntoTheFileRunsOnTheSecondConnection)
{
    test::TempDb db(Db::Sqlite);
    db.c().exec(QStringLiteral("CREATE TABLE T (A INT, B VARCHAR(1000))"));
    const qint64 once = QFileInfo(db.file()).size();
    MesgulIkinci birakici(db.c());
    // About 250 pages a save: five pass the copy's mark (1 000 pages in
    // the log), not the size at which a large save cuts the log.
    for (int kayit = 0; kayit < 5; ++kayit) {
        Transaction t(db.c(), true);
        for (int i = 0; i < 1000; ++i)
            db.c().exec(QStringLiteral("INSERT INTO T VALUES (:A, :B)"),
                        {{QStringLiteral("A"), i}, {QStringLiteral("B"), QString(1000, QChar(u'a' + i % 26))}});
        t.commit();
    }
    EXPECT_EQ(QFileInfo(db.file()).size(), once) << "a save copied the log into the file";
    birakici.birak();
    KF_BEKLE(QFileInfo(db.file()).size() > 4 << 20);
    EXPECT_EQ(db.c().scalar(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), 5000);
}

// A database file made anew never takes in the log left beside a deleted
// file of the same name (its pages would come back into the new file).
TEST(SqliteConnection, NewFileStartsWithoutAnOldLog)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("kf.db"));
    const QStringList yanlar{QStringLiteral("-wal"), QStringLiteral("-shm")};
    {
        auto c = Connection::openSqlite(file);
        c->exec(QStringLiteral("PRAGMA wal_autocheckpoint = 0"));
        c->exec(QStringLiteral("CREATE TABLE ESKI (A INT)"));
        c->exec(QStringLiteral("INSERT INTO ESKI VALUES (7)"));
        // The log as a crash would leave it (closing the file checkpoints and removes it).
        for (const QString& y : yanlar)
            ASSERT_TRUE(QFile::copy(file + y, dir.filePath(QStringLiteral("kalan") + y)));
    }
    for (bool bosDosya : {false, true}) {
        SCOPED_TRACE(bosDosya ? "an empty file made first" : "no file");
        QFile::remove(file);
        for (const QString& y : yanlar) {
            QFile::remove(file + y);
            ASSERT_TRUE(QFile::copy(dir.filePath(QStringLiteral("kalan") + y), file + y));
        }
        if (bosDosya) {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        auto c = Connection::openSqlite(file);
        EXPECT_FALSE(c->dialect().tableExists(*c, QStringLiteral("ESKI")));
        c->exec(QStringLiteral("CREATE TABLE YENI (A INT)"));
        c->exec(QStringLiteral("INSERT INTO YENI VALUES (1)"));
        EXPECT_FALSE(c->dialect().tableExists(*c, QStringLiteral("ESKI")));
        EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM YENI")).toInt(), 1);
        c.reset();
        auto again = Connection::openSqlite(file, false);
        EXPECT_FALSE(again->dialect().tableExists(*again, QStringLiteral("ESKI")));
        EXPECT_EQ(again->scalar(QStringLiteral("SELECT COUNT(*) FROM YENI")).toInt(), 1);
    }
}

// The time-out is how long a statement waits for another workstation's lock:
// it fails after it (not after the connection's 15 s), and the connection's
// own wait comes back for the statements after it.
TEST(SqliteConnection, CommandTimeoutBoundsTheWaitForALock)
{
    test::TempDb db(Db::Sqlite);
    db.c().exec(QStringLiteral("CREATE TABLE T (ID INTEGER PRIMARY KEY AUTOINCREMENT, A INT)"));
    db.c().exec(QStringLiteral("INSERT INTO T (A) VALUES (1)"));
    Dataset ds(&db.c(), QStringLiteral("T"));
    ds.setSql(QStringLiteral("SELECT * FROM T"));
    ds.setUpdateTable(QStringLiteral("T"), QStringLiteral("ID"));
    ds.setCommandTimeout(1);
    ds.open();
    ds.edit();
    ds.field(QStringLiteral("A")).setInteger(2);

    auto other = db.another();
    Transaction lock(*other, true);
    other->exec(QStringLiteral("UPDATE T SET A = 5"));
    QElapsedTimer waited;
    waited.start();
    EXPECT_THROW(ds.post(), DbError);
    // The wait is the database's own timed one: a loaded machine lengthens it
    // by its scheduling only, never by the 14 s between the two.
    EXPECT_GE(waited.elapsed(), 900);
    EXPECT_LT(waited.elapsed(), 15000);
    EXPECT_TRUE(ds.isModified());
    EXPECT_EQ(db.c().scalar(QStringLiteral("PRAGMA busy_timeout")).toInt(), 15000);
}

TEST(Connection, OpenFailureIsReportedWithoutThePassword)
{
    try {
        Connection::openOdbc(QStringLiteral("DRIVER={FreeTDS};Server=127.0.0.1;Port=1;Database=X;UID=u;PWD=GizliSifre42;"),
                             BackEnd::SqlServer);
        FAIL() << "opened";
    } catch (const DbError& e) {
        EXPECT_FALSE(e.databaseMessage().contains(QStringLiteral("GizliSifre42")));
        EXPECT_FALSE(QString::fromUtf8(e.what()).contains(QStringLiteral("GizliSifre42")));
    }
    EXPECT_THROW(Connection::openSqlite(QStringLiteral("/nonexistent-dir/x.db"), false), DbError);
}

} // namespace test_connection
