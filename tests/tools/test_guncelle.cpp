// The updater of the build folder, run as the program starts it: from a
// program folder of its own, beside the program and the public key, on the
// database of this user's configuration.
#include "Bekle.h"
#include "ImzaAnahtari.h"
#include "core/schema/KelvoTablolari.h"
#include "core/startup/DerlemeImzasi.h"
#include "platform/Connection.h"
#include "platform/ProgramPaths.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace test_guncelle {
using namespace kf;

namespace {

// A program that says it ran, and which build it was, in a file beside it.
QByteArray programBetigi(const char* derleme)
{
    return QByteArray("#!/bin/sh\necho ") + derleme + " > \"$(dirname \"$0\")/calisan\"\n";
}

class Guncelleyici : public ::testing::Test {
protected:
    void SetUp() override
    {
        klasor = dir.filePath(QStringLiteral("program"));
        ASSERT_TRUE(QDir().mkpath(klasor));
        ASSERT_TRUE(QFile::copy(QStringLiteral(KF_TOOLS_DIR "/guncelle"), klasor + QStringLiteral("/guncelle")));
        ASSERT_TRUE(anahtar.acigiYaz(GuncellemeAnahtariDosyasi(klasor)));
        db = dir.filePath(QStringLiteral("kf.db"));
        auto c = Connection::openSqlite(db);
        schema::KelvoTablolariniOlustur(*c);
        QDir().mkpath(QFileInfo(configFilePath()).absolutePath());
        QSettings s(configFilePath(), QSettings::IniFormat);
        s.setValue(QStringLiteral("Database/Driver"), QStringLiteral("SQLITE"));
        s.setValue(QStringLiteral("Database/Database"), db);
    }

    QString program() const { return klasor + QStringLiteral("/KelvoFatura"); }

    void programYaz(const QByteArray& icerik)
    {
        QFile f(program());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(icerik);
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    void derlemeKaydet(const QByteArray& kayit)
    {
        auto c = Connection::openSqlite(db, false);
        c->exec(QStringLiteral("DELETE FROM EXEUPGRADE"));
        c->exec(QStringLiteral("INSERT INTO EXEUPGRADE (NAME, EXEFILE, EXESIZE, EXEDATETIME) "
                               "VALUES ('KelvoFatura', :F, 999, :T)"),
                {{QStringLiteral("F"), kayit}, {QStringLiteral("T"), c->dialect().bindDateTime(zaman)}});
    }

    // Runs the updater to its end; its exit code and what it said.
    std::pair<int, QString> calistir()
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(klasor + QStringLiteral("/guncelle"), {QStringLiteral("AUTO"), QStringLiteral("KELVOFATURA")});
        EXPECT_TRUE(kf::test::bitti(p));
        return {p.exitCode(), QString::fromUtf8(p.readAll())};
    }

    // The build the started program says it is. The updater has ended
    // having started it; its file comes once it has run.
    QByteArray calisan()
    {
        QFile f(klasor + QStringLiteral("/calisan"));
        for (QDeadlineTimer sure(kf::test::kAskiMs); !sure.hasExpired(); QThread::msleep(20))
            if (f.exists() && f.size() > 0)
                break;
        f.open(QIODevice::ReadOnly);
        return f.readAll().trimmed();
    }

    QTemporaryDir dir;
    QString klasor, db;
    test::ImzaAnahtari anahtar = test::ImzaAnahtari::uret();
    const QDateTime zaman{QDate(2031, 5, 6), QTime(7, 8, 9)};
};

} // namespace

// A build stored unsigned, signed with another key, signed but altered, and
// properly signed: only the last is written, and started. The others are
// refused with their reason and the program comes back as it was.
TEST_F(Guncelleyici, WritesAndStartsOnlyAProperlySignedBuild)
{
    const QByteArray eski = programBetigi("eski");
    const QByteArray yeni = programBetigi("yeni") + QByteArray(300, '#');
    const test::ImzaAnahtari baska = test::ImzaAnahtari::uret();
    const struct {
        const char* durum;
        std::function<QByteArray()> kayit;
        QString hata; // empty: the new build is written and started
    } durumlar[] = {
        {"unsigned", [&] { return yeni; }, QStringLiteral("imzasız")},
        {"another key", [&] { return DerlemeyiImzala(yeni, programImzaAdi(), baska.ozel); },
         QStringLiteral("imzası geçersiz")},
        {"altered after signing",
         [&] {
             QByteArray k = DerlemeyiImzala(yeni, programImzaAdi(), anahtar.ozel);
             k[40] = 'X';
             return k;
         },
         QStringLiteral("imzası geçersiz")},
        {"signed as the updater", [&] { return DerlemeyiImzala(yeni, guncelleyiciImzaAdi(), anahtar.ozel); },
         QStringLiteral("imzası geçersiz")},
        {"properly signed", [&] { return DerlemeyiImzala(yeni, programImzaAdi(), anahtar.ozel); }, QString()},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.durum);
        programYaz(eski);
        QFile::remove(klasor + QStringLiteral("/calisan"));
        derlemeKaydet(d.kayit());
        const auto [kod, cikti] = calistir();
        QFile f(program());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        if (d.hata.isEmpty()) {
            EXPECT_EQ(kod, 0) << cikti.toStdString();
            EXPECT_EQ(f.readAll(), yeni);
            EXPECT_EQ(calisan(), QByteArray("yeni"));
            continue;
        }
        EXPECT_EQ(kod, 2) << cikti.toStdString();
        EXPECT_TRUE(cikti.startsWith(QStringLiteral("HATA: Veritabanındaki KelvoFatura derlemesi ") + d.hata))
            << cikti.toStdString();
        EXPECT_EQ(f.readAll(), eski);
        EXPECT_EQ(calisan(), QByteArray("eski"));
    }
}

// The new program takes the old one's place whole: executable, with the
// stored time, and nothing of the write left beside it.
TEST_F(Guncelleyici, ReplacesTheProgramInOneStep)
{
    programYaz(programBetigi("eski"));
    const QByteArray yeni = programBetigi("yeni");
    derlemeKaydet(DerlemeyiImzala(yeni, programImzaAdi(), anahtar.ozel));
    ASSERT_EQ(calistir().first, 0);
    EXPECT_EQ(calisan(), QByteArray("yeni"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(program()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0755u);
    EXPECT_EQ(QFileInfo(program()).lastModified(), zaman);
    EXPECT_EQ(QDir(klasor).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("KelvoFatura"), QStringLiteral("calisan"), QStringLiteral("guncelle"),
                           QStringLiteral("guncelleme-anahtari.pem")}));
}

} // namespace test_guncelle
