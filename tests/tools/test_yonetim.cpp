// The administrator's tool of the build: publishing a signed build into the
// database of this user's configuration, and the first user of an embedded
// database.
#include "Bekle.h"
#include "ImzaAnahtari.h"
#include "core/DM1.h"
#include "core/schema/KelvoTablolari.h"
#include "core/startup/DerlemeImzasi.h"
#include "core/startup/VeritabaniHazirla.h"
#include "platform/Connection.h"
#include "platform/ProgramPaths.h"
#include "platform/ui/Messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace test_yonetim {
using namespace kf;

namespace {

struct Calisma {
    int kod;
    QString cikti; // standard output, then standard error
};

class Yonetim : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = dir.filePath(QStringLiteral("kf.db"));
        {
            TDM1 dm(Connection::openSqlite(db));
            schema::KelvoTablolariniOlustur(*dm.ADOConnection1);
            ASSERT_EQ(VeritabaniniHazirla(dm), BaslangicSonucu::Devam);
        }
        QDir().mkpath(QFileInfo(configFilePath()).absolutePath());
        QSettings s(configFilePath(), QSettings::IniFormat);
        s.setValue(QStringLiteral("Database/Driver"), QStringLiteral("SQLITE"));
        s.setValue(QStringLiteral("Database/Database"), db);
        s.sync();
        anahtarDosyasi = dir.filePath(QStringLiteral("ozel.pem"));
        QFile f(anahtarDosyasi);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(anahtar.ozel);
    }

    static Calisma yonetim(const QStringList& args, const QByteArray& girdi = {})
    {
        QProcess p;
        p.start(QStringLiteral(KF_TOOLS_DIR "/kelvofatura-yonetim"), args);
        p.write(girdi);
        p.closeWriteChannel();
        EXPECT_TRUE(kf::test::bitti(p));
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError())};
    }

    // A small file that reads as a program of this machine (this test's own head).
    QString programDosyasi(const QString& ad, const QDateTime& zaman)
    {
        QFile kendi(QCoreApplication::applicationFilePath());
        kendi.open(QIODevice::ReadOnly);
        QFile f(dir.filePath(ad));
        f.open(QIODevice::WriteOnly);
        f.write(kendi.read(300));
        f.flush();
        f.setFileTime(zaman, QFileDevice::FileModificationTime);
        return f.fileName();
    }

    ScriptedMessages mesajlar;
    QTemporaryDir dir;
    QString db, anahtarDosyasi;
    test::ImzaAnahtari anahtar = test::ImzaAnahtari::uret();
};

} // namespace

TEST_F(Yonetim, PublishesASignedBuildWithItsSizeAndTime)
{
    const QDateTime zaman(QDate(2030, 4, 5), QTime(6, 7, 8));
    const QString dosya = programDosyasi(QStringLiteral("KelvoFatura"), zaman);
    const QString acik = dir.filePath(QStringLiteral("acik.pem"));
    ASSERT_TRUE(anahtar.acigiYaz(acik));
    struct Hedef { QStringList secenek; const char* sql; QString ad; };
    const Hedef hedefler[] = {
        {{}, "SELECT EXEFILE, EXESIZE, EXEDATETIME FROM EXEUPGRADE WHERE NAME = 'KelvoFatura'", programImzaAdi()},
        {{QStringLiteral("--guncelleyici")}, "SELECT GUNCELLEEXE, GUNCELLEEXESIZE, GUNCELLEEXEDATETIME FROM GUNCELLEDEPO",
         guncelleyiciImzaAdi()},
    };
    for (const Hedef& h : hedefler) {
        // Twice: the second publish replaces the first.
        for (int kez = 0; kez < 2; ++kez) {
            const Calisma c = yonetim(QStringList{QStringLiteral("yayinla"), QStringLiteral("--anahtar"), anahtarDosyasi}
                                      + h.secenek + QStringList{dosya});
            ASSERT_EQ(c.kod, 0) << c.cikti.toStdString();
            EXPECT_TRUE(c.cikti.startsWith(QStringLiteral("BİLGİ: ") + dosya + QStringLiteral(" (300 bayt, 05.04.2030 06:07:08)")))
                << c.cikti.toStdString();
        }
        auto c = Connection::openSqlite(db, false);
        QSqlQuery q = c->query(QString::fromLatin1(h.sql));
        ASSERT_TRUE(q.next());
        const ImzaliDerleme d = ImzaliDerlemeyiAc(q.value(0).toByteArray(), h.ad, acik);
        EXPECT_EQ(d.durum, ImzaDurumu::Gecerli) << h.ad.toStdString();
        QFile f(dosya);
        f.open(QIODevice::ReadOnly);
        EXPECT_EQ(d.dosya, f.readAll());
        EXPECT_EQ(q.value(1).toInt(), 300);
        EXPECT_EQ(q.value(2).toString(), QStringLiteral("2030-04-05 06:07:08"));
        EXPECT_FALSE(q.next()) << "one row per store";
    }
}

TEST_F(Yonetim, RefusesWhatWorkstationsWouldNotTakeAndStoresNothing)
{
    const QString program = programDosyasi(QStringLiteral("KelvoFatura"), QDateTime::currentDateTime());
    QFile betik(dir.filePath(QStringLiteral("betik.sh")));
    betik.open(QIODevice::WriteOnly);
    betik.write("#!/bin/sh\necho\n");
    betik.close();
    const QString acikDosya = dir.filePath(QStringLiteral("acik.pem"));
    ASSERT_TRUE(anahtar.acigiYaz(acikDosya));
    const struct {
        QStringList args;
        QString hata;
    } durumlar[] = {
        {{QStringLiteral("yayinla"), QStringLiteral("--anahtar"), anahtarDosyasi, betik.fileName()},
         QStringLiteral("HATA: Dosya bu makinenin bir programı değil")},
        // The public half cannot sign.
        {{QStringLiteral("yayinla"), QStringLiteral("--anahtar"), acikDosya, program},
         QStringLiteral("HATA: İmza anahtarı okunamadı!")},
        {{QStringLiteral("yayinla"), program}, QStringLiteral("HATA: Yayınlanacak dosya ve imza anahtarı")},
        {{QStringLiteral("yayinla"), QStringLiteral("--anahtar"), dir.filePath(QStringLiteral("yok.pem")), program},
         QStringLiteral("HATA: ") + dir.filePath(QStringLiteral("yok.pem")) + QStringLiteral(" okunamadı!")},
    };
    for (const auto& d : durumlar) {
        const Calisma c = yonetim(d.args);
        EXPECT_EQ(c.kod, 1) << c.cikti.toStdString();
        EXPECT_TRUE(c.cikti.startsWith(d.hata)) << c.cikti.toStdString();
    }
    auto c = Connection::openSqlite(db, false);
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM EXEUPGRADE")).toInt(), 0);
}

// The build folder holds no key: the tool says that this installation would
// not take what it published.
TEST_F(Yonetim, WarnsWhenTheInstalledKeyWouldRefuseTheBuild)
{
    const QString program = programDosyasi(QStringLiteral("KelvoFatura"), QDateTime::currentDateTime());
    const Calisma c = yonetim({QStringLiteral("yayinla"), QStringLiteral("--anahtar"), anahtarDosyasi, program});
    EXPECT_EQ(c.kod, 0);
    EXPECT_TRUE(c.cikti.contains(QStringLiteral("UYARI: Bu imza, bu bilgisayarda kurulu anahtarla")))
        << c.cikti.toStdString();
}

TEST_F(Yonetim, FirstUserOfAnEmbeddedDatabaseWithThePasswordFromInput)
{
    const Calisma eklendi = yonetim({QStringLiteral("ilk-kullanici"), QStringLiteral("--db"), db,
                                     QStringLiteral("--kullanici"), QStringLiteral("ali")},
                                    "gizli\n");
    ASSERT_EQ(eklendi.kod, 0) << eklendi.cikti.toStdString();
    EXPECT_EQ(eklendi.cikti.trimmed(), QStringLiteral("BİLGİ: ALİ kullanıcısı eklendi."));
    {
        auto c = Connection::openSqlite(db, false);
        EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM KULLANICI WHERE LOGONADI = 'ALİ' AND SUPERUSER = 1 "
                                           "AND FATURAUSER = 1")).toInt(),
                  1);
        EXPECT_FALSE(c->scalar(QStringLiteral("SELECT SIFRE FROM KULLANICI")).toString().contains(QStringLiteral("GİZLİ")));
    }

    // A file the program has not made is not taken for its database, and none is made.
    const QString yok = dir.filePath(QStringLiteral("yok.db"));
    const Calisma dosyaYok = yonetim({QStringLiteral("ilk-kullanici"), QStringLiteral("--db"), yok,
                                      QStringLiteral("--kullanici"), QStringLiteral("ali")},
                                     "gizli\n");
    EXPECT_EQ(dosyaYok.kod, 1);
    EXPECT_TRUE(dosyaYok.cikti.startsWith(QStringLiteral("HATA: Veritabanı dosyası bulunamadı: ") + yok))
        << dosyaYok.cikti.toStdString();
    EXPECT_FALSE(QFileInfo::exists(yok));
    const QString bos = dir.filePath(QStringLiteral("baska.db"));
    Connection::openSqlite(bos)->exec(QStringLiteral("CREATE TABLE KULLANICI (LOGONADI varchar(12))"));
    const Calisma baska = yonetim({QStringLiteral("ilk-kullanici"), QStringLiteral("--db"), bos,
                                   QStringLiteral("--kullanici"), QStringLiteral("ali")},
                                  "gizli\n");
    EXPECT_EQ(baska.kod, 1);
    EXPECT_TRUE(baska.cikti.contains(QStringLiteral("KelvoFatura'nın veritabanı değil"))) << baska.cikti.toStdString();
    const Calisma sifresiz = yonetim({QStringLiteral("ilk-kullanici"), QStringLiteral("--db"), db,
                                      QStringLiteral("--kullanici"), QStringLiteral("veli")});
    EXPECT_EQ(sifresiz.kod, 1);
    EXPECT_TRUE(sifresiz.cikti.startsWith(QStringLiteral("HATA: Şifre boş olamaz."))) << sifresiz.cikti.toStdString();
}

} // namespace test_yonetim
