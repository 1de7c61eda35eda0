#include "CustomsStandinCalistir.h"
#include "SchemaTestDb.h"
#include "core/DM1.h"
#include "core/login/LoginAyarlari.h"
#include "core/schema/SchemaUpgrade.h"
#include "core/schema/TablolariOlustur.h"
#include "core/startup/DataModuleCreate.h"

#include "platform/Connection.h"
#include "platform/ui/Messages.h"
#include "platform/ProgramPaths.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace test_customs_standin {
using namespace kf;

namespace {

using test::standin;
using test::ToolRun;

int count(Connection& db, const QString& sql) { return db.scalar(sql).toInt(); }

}  // namespace

TEST(CustomsStandin, SeedDemoMakesAWorkingOffice)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("kelvo.db"));
    ASSERT_EQ(standin({QStringLiteral("init"), QStringLiteral("--db"), file}).code, 0);
    const ToolRun seeded = standin({QStringLiteral("seed-demo"), QStringLiteral("--db"), file, QStringLiteral("--user"),
                                QStringLiteral("işletme"), QStringLiteral("--password"), QStringLiteral("gizli")});
    ASSERT_EQ(seeded.code, 0) << seeded.out.toStdString();
    EXPECT_FALSE(seeded.out.contains(QStringLiteral("gizli"), Qt::CaseInsensitive));

    auto db = Connection::openSqlite(file, false);

    // The user as the customs application stores it: Turkish upper case, the
    // password enciphered under the login cipher, full rights.
    QSqlQuery u = db->query(QStringLiteral("SELECT LOGONADI, SIFRE, SUPERUSER FROM KULLANICI"));
    ASSERT_TRUE(u.next());
    EXPECT_EQ(u.value(0).toString(), QStringLiteral("İŞLETME"));
    EXPECT_NE(u.value(1).toString(), QStringLiteral("GİZLİ"));
    EXPECT_EQ(KullaniciSifresiCoz(u.value(1).toString()), QStringLiteral("GİZLİ"));
    EXPECT_EQ(u.value(2).toInt(), 1);
    EXPECT_FALSE(u.next());

    EXPECT_EQ(count(*db, QStringLiteral("SELECT COUNT(*) FROM SABITLER")), 1);
    EXPECT_EQ(count(*db, QStringLiteral("SELECT COUNT(DISTINCT ADRESSAHIBICINSI) FROM ADRES "
                                        "WHERE ADRESSAHIBICINSI BETWEEN 0 AND 7")),
              8);
    EXPECT_GE(count(*db, QStringLiteral("SELECT COUNT(*) FROM ULKELER")), 5);

    // One rate row for each of the last 30 days, as the rate look-up reads them.
    EXPECT_EQ(count(*db, QStringLiteral("SELECT COUNT(DISTINCT KURTARIHI) FROM KURLAR")), 30);
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT MAX(KURTARIHI) FROM KURLAR")).toString(),
              QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00"));

    // Import and export files whose items add up to the file.
    EXPECT_GT(count(*db, QStringLiteral("SELECT COUNT(*) FROM DOSYALAR WHERE BEYANTURU = 'IM'")), 0);
    EXPECT_GT(count(*db, QStringLiteral("SELECT COUNT(*) FROM DOSYALAR WHERE BEYANTURU = 'EX'")), 0);
    EXPECT_EQ(count(*db, QStringLiteral("SELECT COUNT(*) FROM DOSYALAR D WHERE D.KALEMSAYISI <> "
                                        "(SELECT COUNT(*) FROM KALEMLER K WHERE K.DOSYAID = D.DOSYAID) OR "
                                        "ABS(D.FATURATUTARI - (SELECT SUM(FATURATUTARI) FROM KALEMLER K "
                                        "WHERE K.DOSYAID = D.DOSYAID)) > 0.001")),
              0);
    EXPECT_EQ(count(*db, QStringLiteral("SELECT COUNT(*) FROM DOSYALAR D LEFT JOIN ADRES A "
                                        "ON A.ADRESID = D.ALICIADRESID WHERE A.ADRESID IS NULL")),
              0);

    // The program's own schema goes on top, and the user may delete invoices.
    schema::TablolariOlustur(*db);
    schema::upgradeSchema(*db);
    EXPECT_EQ(count(*db, QStringLiteral("SELECT FATURASILEBILIR FROM KULLANICI")), 1);
}

TEST(CustomsStandin, SecondSeedAddsNoDuplicatesAndBadInputIsRefused)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("kelvo.db"));
    const QStringList seed{QStringLiteral("seed-demo"), QStringLiteral("--db"), file, QStringLiteral("--user"),
                           QStringLiteral("admin"), QStringLiteral("--password")};
    ASSERT_EQ(standin(seed + QStringList{QStringLiteral("bir")}).code, 0);
    const QString before = [&] {
        auto db = Connection::openSqlite(file, false);
        return QString::number(count(*db, QStringLiteral("SELECT COUNT(*) FROM ADRES"))) + u'/'
            + QString::number(count(*db, QStringLiteral("SELECT COUNT(*) FROM DOSYALAR"))) + u'/'
            + QString::number(count(*db, QStringLiteral("SELECT COUNT(*) FROM KURLAR")));
    }();

    ASSERT_EQ(standin(seed + QStringList{QStringLiteral("iki")}).code, 0);
    auto db = Connection::openSqlite(file, false);
    EXPECT_EQ(QString::number(count(*db, QStringLiteral("SELECT COUNT(*) FROM ADRES"))) + u'/'
                  + QString::number(count(*db, QStringLiteral("SELECT COUNT(*) FROM DOSYALAR"))) + u'/'
                  + QString::number(count(*db, QStringLiteral("SELECT COUNT(*) FROM KURLAR"))),
              before);
    EXPECT_EQ(count(*db, QStringLiteral("SELECT COUNT(*) FROM KULLANICI")), 1);
    EXPECT_EQ(KullaniciSifresiCoz(db->scalar(QStringLiteral("SELECT SIFRE FROM KULLANICI")).toString()),
              QStringLiteral("İKİ"));

    const ToolRun longName = standin({QStringLiteral("seed-demo"), QStringLiteral("--db"), file, QStringLiteral("--user"),
                                  QStringLiteral("COKUZUNKULLANICI"), QStringLiteral("--password"), QStringLiteral("x")});
    EXPECT_EQ(longName.code, 1);
    EXPECT_TRUE(longName.out.contains(QStringLiteral("HATA: ")));
    EXPECT_EQ(standin({QStringLiteral("init")}).code, 1);
    EXPECT_EQ(count(*db, QStringLiteral("SELECT COUNT(*) FROM KULLANICI")), 1);
}

TEST(CustomsStandin, FirstUserForADatabaseTheProgramMadeOnItsOwn)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("kelvofatura.db"));
    {
        auto db = test::openProgramDb(dir, QStringLiteral("kelvofatura.db"));
    }
    const ToolRun bos = standin({QStringLiteral("user-count"), QStringLiteral("--db"), file});
    EXPECT_EQ(bos.code, 0);
    EXPECT_EQ(bos.out.trimmed(), QStringLiteral("0"));

    const ToolRun eklendi = standin({QStringLiteral("add-user"), QStringLiteral("--db"), file, QStringLiteral("--user"),
                                     QStringLiteral("ali"), QStringLiteral("--password"), QStringLiteral("gizli")});
    ASSERT_EQ(eklendi.code, 0) << eklendi.out.toStdString();
    EXPECT_TRUE(eklendi.out.contains(QStringLiteral("ALİ kullanıcısı eklendi"))) << eklendi.out.toStdString();
    EXPECT_EQ(standin({QStringLiteral("user-count"), QStringLiteral("--db"), file}).out.trimmed(), QStringLiteral("1"));

    auto db = Connection::openSqlite(file, false);
    EXPECT_EQ(count(*db, QStringLiteral("SELECT COUNT(*) FROM KULLANICI WHERE SUPERUSER = 1 AND FATURAUSER = 1 "
                                        "AND FATURASILEBILIR = 1")),
              1);
    // Only the user: an office's own database gets no sample data.
    EXPECT_EQ(count(*db, QStringLiteral("SELECT COUNT(*) FROM DOSYALAR")), 0);
    EXPECT_EQ(count(*db, QStringLiteral("SELECT COUNT(*) FROM ADRES")), 0);

    // Counting changes nothing and needs a database.
    EXPECT_NE(standin({QStringLiteral("user-count"), QStringLiteral("--db"), dir.filePath(QStringLiteral("yok.db"))}).code, 0);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("yok.db"))));
}

TEST(CustomsStandin, NewDatabaseFileIsItsOwnersAlone)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("yeni.db"));
    ASSERT_EQ(standin({QStringLiteral("add-user"), QStringLiteral("--db"), file, QStringLiteral("--user"),
                       QStringLiteral("a"), QStringLiteral("--password"), QStringLiteral("b")})
                  .code,
              0);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// The demo is made over the program's own columns, so those are filled, and
// the program's first start on it finds nothing to add.
TEST(CustomsStandin, SeededDemoIsCompleteAndTheFirstStartAddsNothing)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("kelvofatura.db"));
    const ToolRun seeded = standin({QStringLiteral("seed-demo"), QStringLiteral("--db"), file, QStringLiteral("--user"),
                                    QStringLiteral("demo"), QStringLiteral("--password"), QStringLiteral("x")});
    ASSERT_EQ(seeded.code, 0) << seeded.out.toStdString();

    QString dump;
    QStringList rows;
    {
        auto db = Connection::openSqlite(file, false);
        EXPECT_EQ(count(*db, QStringLiteral("SELECT COUNT(*) FROM ULKELER WHERE COALESCE(EFATURAULKEKOD, '') = ''")), 0);
        EXPECT_EQ(count(*db, QStringLiteral("SELECT COUNT(*) FROM ADRES WHERE COALESCE(EFATURAIL, '') = '' "
                                            "OR COALESCE(EFATURAILCE, '') = ''")),
                  0);
        EXPECT_EQ(count(*db, QStringLiteral("SELECT COUNT(*) FROM ADRES WHERE GERCEKKISI = 1 "
                                            "AND GERCEKKISIADI <> '' AND GERCEKKISISOYADI <> ''")),
                  3);
        EXPECT_EQ(count(*db, QStringLiteral("SELECT COUNT(*) FROM ADRES WHERE EFHARCAMABIRIMIVKN <> ''")), 1);
        EXPECT_EQ(count(*db, QStringLiteral("SELECT COUNT(*) FROM FTSABIT")), 1);
        dump = test::schemaDump(*db);
        rows = test::rowCounts(*db);
    }

    QDir().mkpath(QFileInfo(configFilePath()).absolutePath());
    {
        QSettings ayar(configFilePath(), QSettings::IniFormat);
        ayar.setValue(QStringLiteral("Database/Driver"), QStringLiteral("SQLITE"));
        ayar.setValue(QStringLiteral("Database/Database"), file);
    }
    ScriptedMessages mesajlar;
    BaslangicOrtami ortam;
    ortam.programDosyasi = dir.filePath(QStringLiteral("KelvoFatura"));
    ortam.guncelleyiciDosyasi = dir.filePath(QStringLiteral("guncelle"));
    ortam.guncellemeSor = [](const QStringList&, bool) { return false; };
    ortam.programBaslat = [](const QString&, const QStringList&, const QString&) { return false; };
    {
        TDM1 dm;
        DM1 = &dm;
        ASSERT_EQ(DataModuleCreate(dm, ortam), BaslangicSonucu::Devam);
        EXPECT_TRUE(mesajlar.shown().isEmpty()) << mesajlar.shown().join(u'\n').toStdString();
        EXPECT_EQ(test::schemaDump(*dm.ADOConnection1), dump);
        EXPECT_EQ(test::rowCounts(*dm.ADOConnection1), rows);
    }
    DM1 = nullptr;
}

} // namespace test_customs_standin
