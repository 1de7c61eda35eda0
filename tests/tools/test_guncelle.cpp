// The updater of the build folder, run as the program starts it: from a
// program folder of its own, beside the program and the public key, on the
// database of this user's configuration.
#include "Bekle.h"
#include "ImzaAnahtari.h"
#include "core/schema/KelvoTablolari.h"
#include "core/startup/DerlemeImzasi.h"
#include "core/startup/ProgramDosyasiYaz.h"
#include "platform/Connection.h"
#include "platform/ProgramPaths.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace test_guncelle {
using namespace kf;

namespace {

// A program of this machine, build `no`, that says which build it is in a
// file beside it when it runs (tests/tools/sahte_program.cpp); with `tur`,
// marked as that kind of program (the same length: the kind ends at its NUL).
QByteArray program(quint64 no, const QByteArray& tur = "KelvoFatura")
{
    QFile f(QStringLiteral(KF_SAHTE_PROGRAM));
    f.open(QIODevice::ReadOnly);
    QByteArray b = f.readAll();
    const QByteArray isaret = "KFDERLEMENO=0000000000:KelvoFatura";
    const QByteArray yeni = "KFDERLEMENO=" + QByteArray::number(no).rightJustified(10, '0') + ':' + tur;
    b.replace(b.indexOf(isaret), isaret.size(), yeni + QByteArray(isaret.size() - yeni.size(), '\0'));
    return b;
}

QByteArray no(quint64 n) { return QByteArray::number(n).rightJustified(10, '0'); }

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

    QString programDosyasi() const { return klasor + QStringLiteral("/KelvoFatura"); }

    // A new file in the program's place: the one the last case started may run still.
    void programYaz(const QByteArray& icerik)
    {
        QSaveFile f(programDosyasi());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(icerik);
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        ASSERT_TRUE(f.commit());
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

// The program beside the updater is build 247. A build stored unsigned,
// signed with another key, signed but altered, signed for the updater's
// store, older or the same as the program (a row changed after the program
// asked), and a properly signed newer one: only the last is written, and
// started. The others are refused with their reason and the program comes
// back as it was.
TEST_F(Guncelleyici, WritesAndStartsOnlyASignedNewerBuild)
{
    const QByteArray eski = program(247);
    const QByteArray yeni = program(248);
    const test::ImzaAnahtari baska = test::ImzaAnahtari::uret();
    const auto imzali = [&](const QByteArray& dosya, quint64 no, const QString& ad = programImzaAdi()) {
        return DerlemeyiImzala(dosya, ad, no, zaman, anahtar.ozel);
    };
    const struct {
        const char* durum;
        QByteArray kayit;
        QString hata; // empty: the new build is written and started
    } durumlar[] = {
        {"unsigned", yeni, QStringLiteral("HATA: Veritabanındaki KelvoFatura derlemesi imzasız")},
        {"another key", DerlemeyiImzala(yeni, programImzaAdi(), 248, zaman, baska.ozel),
         QStringLiteral("HATA: Veritabanındaki KelvoFatura derlemesi imzası geçersiz")},
        {"altered after signing",
         [&] {
             QByteArray k = imzali(yeni, 248);
             k[40] = 'X';
             return k;
         }(),
         QStringLiteral("HATA: Veritabanındaki KelvoFatura derlemesi imzası geçersiz")},
        {"signed as the updater", imzali(yeni, 248, guncelleyiciImzaAdi()),
         QStringLiteral("HATA: Veritabanındaki KelvoFatura derlemesi imzası geçersiz")},
        // An older tool stored the updater as the program: written, the
        // folder would hold no program.
        {"the updater, signed as the program", imzali(program(248, "guncelle"), 248),
         QStringLiteral("HATA: Veritabanındaki KelvoFatura derlemesi aslında güncelleme programı (guncelle); "
                        "yazılmadı ve çalıştırılmadı.")},
        {"older, stored after the program asked", imzali(program(246), 246),
         QStringLiteral("HATA: Veritabanındaki KelvoFatura derlemesi (derleme 246) buradakinden (derleme 247) daha eski "
                        "ya da aynı sürüm")},
        {"the same", imzali(eski, 247),
         QStringLiteral("HATA: Veritabanındaki KelvoFatura derlemesi (derleme 247) buradakinden (derleme 247) daha eski "
                        "ya da aynı sürüm")},
        {"properly signed and newer", imzali(yeni, 248), QString()},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.durum);
        programYaz(eski);
        QFile::remove(klasor + QStringLiteral("/calisan"));
        derlemeKaydet(d.kayit);
        const auto [kod, cikti] = calistir();
        QFile f(programDosyasi());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        if (d.hata.isEmpty()) {
            EXPECT_EQ(kod, 0) << cikti.toStdString();
            EXPECT_EQ(f.readAll(), yeni);
            EXPECT_EQ(calisan(), no(248));
            continue;
        }
        EXPECT_EQ(kod, 2) << cikti.toStdString();
        EXPECT_TRUE(cikti.startsWith(d.hata)) << cikti.toStdString();
        EXPECT_EQ(f.readAll(), eski);
        EXPECT_EQ(calisan(), no(247));
    }
}

// An older tool's update left the updater in the program's place: the
// administrator publishes the program at the same build number, and the
// folder is put right (the file there is no program of any number).
TEST_F(Guncelleyici, PutsTheProgramBackWhereTheUpdaterWasLeft)
{
    programYaz(program(248, "guncelle"));
    const QByteArray dogru = program(248);
    derlemeKaydet(DerlemeyiImzala(dogru, programImzaAdi(), 248, zaman, anahtar.ozel));
    const auto [kod, cikti] = calistir();
    EXPECT_EQ(kod, 0) << cikti.toStdString();
    QFile f(programDosyasi());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), dogru);
}

// The new program takes the old one's place whole: executable, with the
// signed time, and nothing of the write left beside it, nor what a killed
// update had left there.
TEST_F(Guncelleyici, ReplacesTheProgramInOneStep)
{
    programYaz(program(247));
    QFile artik(klasor + QStringLiteral("/.KelvoFatura.kf-yeni-a1b2c3"));
    ASSERT_TRUE(artik.open(QIODevice::WriteOnly));
    artik.close();
    const QByteArray yeni = program(248);
    derlemeKaydet(DerlemeyiImzala(yeni, programImzaAdi(), 248, zaman, anahtar.ozel));
    ASSERT_EQ(calistir().first, 0);
    EXPECT_EQ(calisan(), no(248));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(programDosyasi()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0755u);
    EXPECT_EQ(QFileInfo(programDosyasi()).lastModified(), zaman);
    EXPECT_EQ(QDir(klasor).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{QStringLiteral("KelvoFatura"), QStringLiteral("calisan"), QStringLiteral("guncelle"),
                           QStringLiteral("guncelleme-anahtari.pem")}));
}

// A folder the package keeps is not written by the updater either, whoever
// runs it: it says so and leaves the program as it is.
TEST_F(Guncelleyici, RefusesAFolderThePackageKeeps)
{
    const QByteArray eski = program(247);
    programYaz(eski);
    QFile isaret(PaketIsaretiDosyasi(klasor));
    ASSERT_TRUE(isaret.open(QIODevice::WriteOnly));
    isaret.close();
    derlemeKaydet(DerlemeyiImzala(program(248), programImzaAdi(), 248, zaman, anahtar.ozel));
    const auto [kod, cikti] = calistir();
    EXPECT_EQ(kod, 2);
    EXPECT_TRUE(cikti.startsWith(QStringLiteral("HATA: ") + klasor + QStringLiteral(" paketle kurulmuş;")))
        << cikti.toStdString();
    QFile f(programDosyasi());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), eski);
}

} // namespace test_guncelle
