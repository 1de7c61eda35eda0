// Workstations writing to one embedded database take the write lock in turn
// (WriteQueue): one that saves again at once does not keep another waiting,
// and the side file the turns are kept in goes with the last connection.
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <fcntl.h>
#include <optional>
#include <unistd.h>
#include <gtest/gtest.h>

#include "Bekle.h"
#include "TestDb.h"
#include "platform/Connection.h"
#include "platform/Transaction.h"
#include "platform/WriteQueue.h"

namespace test_write_queue {
using namespace kf;
using kf::test::Db;

namespace {

QString yanDosya(const QString& veritabani) { return veritabani + QStringLiteral("-queue"); }

// Whether a writer holds the queue's place (the side file's first byte): it
// waits there for the turn.
bool yerTutuluyor(const QString& veritabani)
{
    const int fd = ::open(QFile::encodeName(yanDosya(veritabani)).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct flock l {};
    l.l_type = F_WRLCK;
    l.l_whence = SEEK_SET;
    l.l_start = 0;
    l.l_len = 1;
    const bool tutuluyor = fcntl(fd, F_OFD_GETLK, &l) == 0 && l.l_type != F_UNLCK;
    ::close(fd);
    return tutuluyor;
}

} // namespace

// A workstation that commits and at once begins its next save, while another
// waits for the write lock, lets the waiting one save first: neither waits
// for all of the other's saves. (SQLite's own wait polls with growing sleeps,
// so without the turns the one that just committed takes the lock back.)
TEST(WriteQueue, WritersTakeTurns)
{
    test::TempDb db(Db::Sqlite);
    db.c().exec(QStringLiteral("CREATE TABLE T (ID INTEGER PRIMARY KEY AUTOINCREMENT, ISTASYON INT)"));
    const auto kaydet = [](Connection& c, int no) {
        c.exec(QStringLiteral("INSERT INTO T (ISTASYON) VALUES (:N)"), {{QStringLiteral("N"), no}});
    };
    auto a = db.another();
    std::optional<Transaction> ilk(std::in_place, *a, true);
    kaydet(*a, 1);

    std::atomic<bool> bitti = false;
    QString hata;
    std::unique_ptr<QThread> b(QThread::create([&] {
        try {
            auto c = db.another();
            Transaction t(*c, true);
            kaydet(*c, 2);
            t.commit();
        } catch (const std::exception& e) {
            hata = QString::fromUtf8(e.what());
        }
        bitti = true;
    }));
    b->start();
    // The second workstation waits for the lock once it holds the queue's place.
    KF_BEKLE(yerTutuluyor(db.file()) || bitti);
    ASSERT_FALSE(bitti) << "the second workstation never queued for the lock: " << hata.toStdString();

    ilk->commit();
    ilk.reset();
    {
        Transaction yine(*a, true);
        kaydet(*a, 1);
        yine.commit();
    }
    b->wait();
    EXPECT_TRUE(hata.isEmpty()) << hata.toStdString();
    QStringList sira;
    QSqlQuery q = db.c().query(QStringLiteral("SELECT ISTASYON FROM T ORDER BY ID"));
    while (q.next())
        sira << q.value(0).toString();
    EXPECT_EQ(sira, (QStringList{"1", "2", "1"}));
}

// The turns are kept beside the database while a connection has it open;
// the last to close takes the side file away, as SQLite does its log. A
// database that is no file yet has no queue: its writer goes straight on to
// SQLite's own wait.
TEST(WriteQueue, TheSideFileGoesWithTheLastConnection)
{
    QTemporaryDir dir;
    const QString dosya = dir.filePath(QStringLiteral("kf.db"));
    QFile(dosya).open(QIODevice::WriteOnly);
    {
        WriteQueue a(dosya);
        {
            WriteQueue b(dosya);
            EXPECT_TRUE(QFileInfo::exists(yanDosya(dosya)));
            EXPECT_TRUE(b.enter(1000));
            EXPECT_TRUE(b.enter(1000)) << "a turn held is held";
        }
        EXPECT_TRUE(QFileInfo::exists(yanDosya(dosya))) << "still open by the other";
        EXPECT_TRUE(a.enter(1000)) << "the turn of a queue closed holding it is free";
    }
    EXPECT_FALSE(QFileInfo::exists(yanDosya(dosya)));

    WriteQueue yok(dir.filePath(QStringLiteral("yok.db")));
    EXPECT_FALSE(yok.enter(1000));
    EXPECT_FALSE(QFileInfo::exists(yanDosya(dir.filePath(QStringLiteral("yok.db")))));
}

} // namespace test_write_queue
