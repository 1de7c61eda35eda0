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

// The two stores, as the tool is told of them.
struct DepoSecimi {
    QString ad;
    QStringList secenek;
    const char* tablo;
};
const DepoSecimi kDepolar[] = {{programImzaAdi(), {}, "EXEUPGRADE"},
                               {guncelleyiciImzaAdi(), {QStringLiteral("--guncelleyici")}, "GUNCELLEDEPO"}};

class Yonetim : public ::testing::Test {
protected:
    // Builds a fresh SQLite database in the temporary folder, gives it the program's tables and
    // runs the startup preparation on it. It then writes the settings file the tool reads to find
    // that database, and lays down the key pair. A fatal ASSERT here stops SetUp, and gtest then
    // does not run the test body.
    void SetUp() override
    {
        db = dir.filePath(QStringLiteral("kf.db"));
        {
            // The inner block ends dm's lifetime before the settings are written and before any
            // test starts the tool on the same file.
            TDM1 dm(Connection::openSqlite(db));
            schema::KelvoTablolariniOlustur(*dm.ADOConnection1);
            ASSERT_EQ(VeritabaniniHazirla(dm), BaslangicSonucu::Devam);
        }
        // The settings file's folder is made first so that QSettings has somewhere to write the
        // file.
        QDir().mkpath(QFileInfo(configFilePath()).absolutePath());
        // The tool learns where the database is only from this INI file at configFilePath(), so
        // the driver and path keys must match what it reads.
        QSettings s(configFilePath(), QSettings::IniFormat);
        s.setValue(QStringLiteral("Database/Driver"), QStringLiteral("SQLITE"));
        s.setValue(QStringLiteral("Database/Database"), db);
        // Writes the settings to disk now, so a child process started by a test already finds
        // them.
        s.sync();
        anahtarDosyasi = dir.filePath(QStringLiteral("ozel.pem"));
        QFile f(anahtarDosyasi);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(anahtar.ozel);
        // As the administrator keeps it: his alone.
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // The public half goes to acik, which yayinla() and geriCek() pass as --acik-anahtar.
        ASSERT_TRUE(anahtar.acigiYaz(acik));
    }

    // Runs the built tool with args, feeds girdi to its standard input and waits for it to finish.
    // The returned text is standard output followed by standard error, so a startsWith check
    // passes only if the expected message comes first in that joined text.
    static Calisma yonetim(const QStringList& args, const QByteArray& girdi = {})
    {
        QProcess p;
        p.start(QStringLiteral(KF_TOOLS_DIR "/kelvofatura-yonetim"), args);
        p.write(girdi);
        // Closing the write channel gives the tool end of input. A tool that reads a password from
        // standard input would otherwise keep waiting for more.
        p.closeWriteChannel();
        // A failed wait is recorded as a test failure, but the exit code and output are still
        // returned.
        EXPECT_TRUE(kf::test::bitti(p));
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError())};
    }

    // A small file that reads as a program of this machine (this test's own
    // head) with its build number (none: 0) and kind (the program's, the
    // updater's, or none as builds before kinds were marked).
    QString programDosyasi(const QString& ad, const QDateTime& zaman, quint64 no = 250,
                           const QString& tur = programImzaAdi())
    {
        // The first 300 bytes of the running test binary give the file the head of a program built
        // for this machine. The shell script in the refusal test lacks that head and is refused.
        QFile kendi(QCoreApplication::applicationFilePath());
        kendi.open(QIODevice::ReadOnly);
        QFile f(dir.filePath(ad));
        f.open(QIODevice::WriteOnly);
        f.write(kendi.read(300));
        // no == 0 writes no marker, which is the "no build number" case. Example: no = 250 with
        // kind K writes "KFDERLEMENO=0000000250:K" and a NUL byte. An empty kind drops ":K", which
        // is the "does not say which it is" case.
        if (no)
            f.write("KFDERLEMENO=" + QByteArray::number(no).rightJustified(10, '0')
                    + (tur.isEmpty() ? QByteArray() : ':' + tur.toLatin1()) + '\0');
        f.flush();
        // The tool reports and stores the file's modification time, so the timestamp checks in the
        // first test rest on this call.
        f.setFileTime(zaman, QFileDevice::FileModificationTime);
        return f.fileName();
    }

    // Argument order: the subcommand, the private key, the public key, any extra options, and the
    // file last.
    QStringList yayinla(const QString& dosya, const QStringList& secenekler = {}) const
    {
        return QStringList{QStringLiteral("yayinla"), QStringLiteral("--anahtar"), anahtarDosyasi,
                           QStringLiteral("--acik-anahtar"), acik}
             + secenekler + QStringList{dosya};
    }
    QStringList geriCek(const QStringList& secenekler = {}) const
    {
        return QStringList{QStringLiteral("geri-cek"), QStringLiteral("--acik-anahtar"), acik} + secenekler;
    }
    // What an older tool, or anyone with write access, put into a store.
    void sakla(const char* tablo, const QByteArray& kayit)
    {
        auto c = Connection::openSqlite(db, false);
        const bool program = QByteArray(tablo) == "EXEUPGRADE";
        c->exec(program ? QStringLiteral("INSERT INTO EXEUPGRADE (NAME, EXEFILE, EXESIZE) VALUES ('KelvoFatura', :F, 1)")
                        : QStringLiteral("INSERT INTO GUNCELLEDEPO (GUNCELLEEXE, GUNCELLEEXESIZE) VALUES (:F, 1)"),
                {{QStringLiteral("F"), kayit}});
    }
    // Rows come back in ID order, so index 0 is the earliest stored. The tests that put another
    // machine's row in first depend on this.
    QList<QByteArray> saklananlar(const char* tablo) const
    {
        auto c = Connection::openSqlite(db, false);
        const bool program = QByteArray(tablo) == "EXEUPGRADE";
        QSqlQuery q = c->query(program ? QStringLiteral("SELECT EXEFILE FROM EXEUPGRADE ORDER BY EXEUPGRADEID")
                                       : QStringLiteral("SELECT GUNCELLEEXE FROM GUNCELLEDEPO ORDER BY GUNCELLEDEPOID"));
        QList<QByteArray> k;
        while (q.next())
            k.append(q.value(0).toByteArray());
        return k;
    }
    // Publishes `dosya` to the store `d`, which must succeed and say
    // `bilgi`; the store's rows after it.
    QList<QByteArray> yayinlanmali(const QString& dosya, const DepoSecimi& d, const QString& bilgi) const
    {
        // The options of store d, such as --guncelleyici for the updater store, go in before the
        // file.
        const Calisma c = yonetim(yayinla(dosya, d.secenek));
        EXPECT_EQ(c.kod, 0) << c.cikti.toStdString();
        EXPECT_TRUE(c.cikti.contains(bilgi)) << c.cikti.toStdString();
        return saklananlar(d.tablo);
    }
    // Gives an empty array if the file cannot be opened.
    QByteArray dosyasi(const QString& yol) const
    {
        QFile f(yol);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }

    ScriptedMessages mesajlar;
    // Everything a test writes lives here and is removed with the fixture.
    QTemporaryDir dir;
    QString db, anahtarDosyasi;
    // This initializer uses dir, so dir must stay declared above acik. Members are initialized in
    // declaration order.
    QString acik = dir.filePath(QStringLiteral("acik.pem"));
    // A fresh key pair for each test. Its private half is written in SetUp and used by
    // DerlemeyiImzala in the tests.
    test::ImzaAnahtari anahtar = test::ImzaAnahtari::uret();
};

} // namespace

TEST_F(Yonetim, PublishesASignedBuildWithItsNumberSizeAndTime)
{
    const QDateTime zaman(QDate(2030, 4, 5), QTime(6, 7, 8));
    struct Hedef { QStringList secenek; const char* sql; QString ad; };
    // The updater store has no version column, so its query selects NULL in fourth place. That
    // column is checked only for the program store.
    const Hedef hedefler[] = {
        {{}, "SELECT EXEFILE, EXESIZE, EXEDATETIME, VERSION FROM EXEUPGRADE WHERE NAME = 'KelvoFatura'",
         programImzaAdi()},
        {{QStringLiteral("--guncelleyici")},
         "SELECT GUNCELLEEXE, GUNCELLEEXESIZE, GUNCELLEEXEDATETIME, NULL FROM GUNCELLEDEPO", guncelleyiciImzaAdi()},
    };
    for (const Hedef& h : hedefler) {
        // Twice: the newer build replaces the first.
        QString dosya;
        // Build 250 is published first and then 251. The second must replace the first rather than
        // be refused or added beside it.
        for (quint64 no : {250, 251}) {
            // Both passes write the same path, named after the kind. After the loop the file holds
            // build 251, which the stored body is compared with.
            dosya = programDosyasi(h.ad, zaman, no, h.ad);
            const Calisma c = yonetim(QStringList{QStringLiteral("yayinla"), QStringLiteral("--anahtar"), anahtarDosyasi,
                                                  QStringLiteral("--acik-anahtar"), acik}
                                      + h.secenek + QStringList{dosya});
            ASSERT_EQ(c.kod, 0) << c.cikti.toStdString();
            // Example: build 251 gives "BİLGİ: <path> (derleme 251, <size> bayt, ...)". The size
            // is the file's: 300 head bytes, 12 marker letters, 10 digits, a colon, the kind's
            // Latin-1 bytes and a NUL. The time is printed day.month.year hour:minute:second.
            EXPECT_TRUE(c.cikti.startsWith(QStringLiteral("BİLGİ: ") + dosya
                                           + QStringLiteral(" (derleme %1, %2 bayt, 05.04.2030 06:07:08)")
                                                 .arg(no)
                                                 .arg(QFileInfo(dosya).size())))
                << c.cikti.toStdString();
        }
        auto c = Connection::openSqlite(db, false);
        QSqlQuery q = c->query(QString::fromLatin1(h.sql));
        ASSERT_TRUE(q.next());
        const QByteArray kayit = q.value(0).toByteArray();
        // A stored record is a signed header of kImzaBasligiBoyu bytes followed by the file's
        // bytes. The header is checked against the whole record's size, the kind expected for this
        // store and the test's public key.
        const ImzaliBaslik b = ImzaBasligiAc(QByteArrayView(kayit).first(kImzaBasligiBoyu), kayit.size(), h.ad, acik);
        EXPECT_EQ(b.durum, ImzaDurumu::Gecerli) << h.ad.toStdString();
        // The header carries the later number, 251, showing that the second publish won.
        EXPECT_EQ(b.baslik.surum, 251u);
        EXPECT_EQ(b.baslik.zaman, zaman);
        QFile f(dosya);
        f.open(QIODevice::ReadOnly);
        EXPECT_EQ(kayit.mid(kImzaBasligiBoyu), f.readAll());
        EXPECT_EQ(q.value(1).toInt(), f.size());
        // The same time is stored as text in year-month-day hour:minute:second form.
        EXPECT_EQ(q.value(2).toString(), QStringLiteral("2030-04-05 06:07:08"));
        if (h.secenek.isEmpty()) {
            EXPECT_EQ(q.value(3).toString(), QStringLiteral("251"));
        }
        // A second row here would mean the 251 publish added a row instead of replacing the 250
        // one.
        EXPECT_FALSE(q.next()) << "one row per store";
    }
}

// Whatever the workstations would refuse, or what would put the key at risk,
// is refused with the reason, and the store keeps what it had.
TEST_F(Yonetim, RefusesWhatWorkstationsWouldNotTakeAndStoresNothing)
{
    // A timestamp is not checked in this test, so the current time is enough.
    const QDateTime simdi = QDateTime::currentDateTime();
    // Default arguments: build 250, program kind. This is a file the tool accepts once every check
    // passes.
    const QString program = programDosyasi(QStringLiteral("KelvoFatura"), simdi);
    QFile betik(dir.filePath(QStringLiteral("betik.sh")));
    betik.open(QIODevice::WriteOnly);
    betik.write("#!/bin/sh\necho\n");
    betik.close();
    const QString acikBaska = dir.filePath(QStringLiteral("baska.pem"));
    ASSERT_TRUE(test::ImzaAnahtari::uret().acigiYaz(acikBaska));
    // A copy of the valid private key whose permissions also grant others read access: 0600 plus
    // 0004 gives the 0604 named in the expected message.
    const QString herkesinki = dir.filePath(QStringLiteral("herkesin.pem"));
    QFile::copy(anahtarDosyasi, herkesinki);
    QFile::setPermissions(herkesinki, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    // Inside this test the local list yayinla hides the fixture's yayinla() function. It holds
    // only the subcommand and --anahtar, so each case adds the key path next.
    const QStringList yayinla{QStringLiteral("yayinla"), QStringLiteral("--anahtar")};
    const QStringList ileAcik{QStringLiteral("--acik-anahtar"), acik};
    const struct {
        const char* ne;
        QStringList args;
        QString hata;
    } durumlar[] = {
        {"not a program", yayinla + QStringList{anahtarDosyasi} + ileAcik + QStringList{betik.fileName()},
         QStringLiteral("HATA: Dosya bu makinenin bir programı değil")},
        {"no build number",
         yayinla + QStringList{anahtarDosyasi} + ileAcik
             + QStringList{programDosyasi(QStringLiteral("numarasiz"), simdi, 0)},
         QStringLiteral("HATA: Dosyada derleme numarası yok")},
        // The public half cannot sign.
        {"public key given to sign", yayinla + QStringList{acik} + ileAcik + QStringList{program},
         QStringLiteral("HATA: İmza anahtarı okunamadı!")},
        {"no key", QStringList{QStringLiteral("yayinla"), program},
         QStringLiteral("HATA: Yayınlanacak dosya ve imza anahtarı")},
        {"missing key file",
         yayinla + QStringList{dir.filePath(QStringLiteral("yok.pem"))} + ileAcik + QStringList{program},
         QStringLiteral("HATA: ") + dir.filePath(QStringLiteral("yok.pem")) + QStringLiteral(" okunamadı!")},
        {"private key others can read", yayinla + QStringList{herkesinki} + ileAcik + QStringList{program},
         QStringLiteral("HATA: Özel anahtar ") + herkesinki
             + QStringLiteral(" başkalarınca okunabilir ya da yazılabilir (izinler 0604); yayınlanmadı.")},
        // The build folder has no key beside the tool.
        {"no installed key to check with", yayinla + QStringList{anahtarDosyasi, program},
         QStringLiteral("HATA: İmzayı denetleyecek açık anahtar okunamadı: ") + QStringLiteral(KF_TOOLS_DIR)
             + QStringLiteral("/guncelleme-anahtari.pem")},
        {"signature the workstations' key rejects",
         yayinla + QStringList{anahtarDosyasi, QStringLiteral("--acik-anahtar"), acikBaska, program},
         QStringLiteral("HATA: Bu imza ") + acikBaska + QStringLiteral(" anahtarıyla doğrulanmıyor")},
    };
    // Every case must exit with 1 and begin its output with the expected reason.
    for (const auto& d : durumlar) {
        const Calisma c = yonetim(d.args);
        EXPECT_EQ(c.kod, 1) << d.ne << ": " << c.cikti.toStdString();
        EXPECT_TRUE(c.cikti.startsWith(d.hata)) << d.ne << ": " << c.cikti.toStdString();
    }
    auto c = Connection::openSqlite(db, false);
    // No refused case left a row behind.
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM EXEUPGRADE")).toInt(), 0);

    // Published once, the same build or an older one is not published again.
    ASSERT_EQ(yonetim(yayinla + QStringList{anahtarDosyasi} + ileAcik + QStringList{program}).kod, 0);
    // The stored record is kept so the refusals below can be shown to leave it byte for byte
    // unchanged.
    const QByteArray kayit = c->scalar(QStringLiteral("SELECT EXEFILE FROM EXEUPGRADE")).toByteArray();
    // 250 equals the stored build and 249 is older. Both are refused with the stored number, 250,
    // named in the message.
    for (quint64 no : {250, 249}) {
        const Calisma e = yonetim(yayinla + QStringList{anahtarDosyasi} + ileAcik
                                  + QStringList{programDosyasi(QStringLiteral("eski"), simdi, no)});
        EXPECT_EQ(e.kod, 1);
        EXPECT_TRUE(e.cikti.startsWith(QStringLiteral("HATA: Bu dosya (derleme %1) veritabanındaki KelvoFatura "
                                                      "derlemesi (derleme 250) ile aynı ya da ondan daha eski sürüm")
                                           .arg(no)))
            << e.cikti.toStdString();
    }
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT EXEFILE FROM EXEUPGRADE")).toByteArray(), kayit);
}

// The README's two commands one under the other: the updater given without
// --guncelleyici would replace the program on every self-updating
// workstation, the program given with it would leave no update finishable.
// The file says which program it is; the wrong one is refused naming both,
// and a store where an older tool put the wrong one is put right at the same
// build number, or withdrawn.
TEST_F(Yonetim, EachStoreTakesOnlyItsOwnProgram)
{
    const QDateTime simdi = QDateTime::currentDateTime();
    // The program and the updater share build number 250. Only the kind after the colon in the
    // marker tells them apart.
    const QString program = programDosyasi(QStringLiteral("KelvoFatura"), simdi, 250, programImzaAdi());
    const QString guncelleyici = programDosyasi(QStringLiteral("guncelle"), simdi, 250, guncelleyiciImzaAdi());
    // An empty kind writes the marker with no colon part.
    const QString turusuz = programDosyasi(QStringLiteral("eski"), simdi, 250, QString());
    const struct {
        const char* ne;
        QStringList args;
        QString hata;
    } durumlar[] = {
        {"the updater as the program", yayinla(guncelleyici),
         QStringLiteral("HATA: Bu dosya güncelleme programı (guncelle), KelvoFatura derlemesi değil; onun yerine "
                        "yayınlanamaz (güncelleme programı (guncelle): kelvofatura-yonetim yayinla --guncelleyici ile). "
                        "Yayınlanmadı.")},
        {"the program as the updater", yayinla(program, {QStringLiteral("--guncelleyici")}),
         QStringLiteral("HATA: Bu dosya KelvoFatura derlemesi, güncelleme programı (guncelle) değil; onun yerine "
                        "yayınlanamaz (KelvoFatura derlemesi: kelvofatura-yonetim yayinla --guncelleyici olmadan). "
                        "Yayınlanmadı.")},
        {"a build that does not say which it is", yayinla(turusuz),
         QStringLiteral("HATA: Dosya hangi program olduğunu yazmıyor")},
    };
    // Here yayinla is the fixture's function again, so the key arguments are filled in by it.
    for (const auto& d : durumlar) {
        const Calisma c = yonetim(d.args);
        EXPECT_EQ(c.kod, 1) << d.ne;
        EXPECT_TRUE(c.cikti.startsWith(d.hata)) << d.ne << ": " << c.cikti.toStdString();
    }
    // None of the three refusals stored anything in either table.
    EXPECT_TRUE(saklananlar("EXEUPGRADE").isEmpty());
    EXPECT_TRUE(saklananlar("GUNCELLEDEPO").isEmpty());

    // Stored by an older tool: each store holds the other program, validly
    // signed for it. The right program takes its place at the same number.
    sakla("EXEUPGRADE", DerlemeyiImzala(dosyasi(guncelleyici), programImzaAdi(), 250, simdi, anahtar.ozel));
    sakla("GUNCELLEDEPO", DerlemeyiImzala(dosyasi(program), guncelleyiciImzaAdi(), 250, simdi, anahtar.ozel));
    // Publishing the right file at 250 is accepted even though the number is not newer. The
    // expected message says the record it replaces was not being taken by workstations.
    for (const DepoSecimi& d : kDepolar) {
        const QString dosya = d.ad == programImzaAdi() ? program : guncelleyici;
        const QList<QByteArray> k = yayinlanmali(
            dosya, d, QStringLiteral("BİLGİ: Yerine yazılan kaydı iş istasyonları almıyordu: HATA: Veritabanındaki "));
        // The wrong record is replaced, not kept beside the new one.
        ASSERT_EQ(k.size(), 1);
        EXPECT_EQ(k[0].mid(kImzaBasligiBoyu), dosyasi(dosya));
    }
}

// Withdrawing: what no workstation can take goes; the build they take stays
// (without it nothing would be left to update to), and an empty store says so.
TEST_F(Yonetim, WithdrawsOnlyABuildNoWorkstationCanTake)
{
    const QDateTime simdi = QDateTime::currentDateTime();
    // Withdrawing from an empty program table fails with exit code 1 and changes nothing.
    const Calisma bos = yonetim(geriCek());
    EXPECT_EQ(bos.kod, 1);
    EXPECT_TRUE(bos.cikti.startsWith(QStringLiteral("HATA: Veritabanında bu makinenin geri çekilecek KelvoFatura "
                                                    "derlemesi yok; hiçbir şey değişmedi.")))
        << bos.cikti.toStdString();

    const QString guncelleyici = programDosyasi(QStringLiteral("guncelle"), simdi, 250, guncelleyiciImzaAdi());
    ASSERT_EQ(yonetim(yayinla(guncelleyici, {QStringLiteral("--guncelleyici")})).kod, 0);
    // A validly signed updater of the right kind is refused for withdrawal and stays stored, as
    // the following count checks.
    const Calisma gecerli = yonetim(geriCek({QStringLiteral("--guncelleyici")}));
    EXPECT_EQ(gecerli.kod, 1);
    EXPECT_TRUE(gecerli.cikti.startsWith(QStringLiteral("HATA: Veritabanındaki güncelleme programı (guncelle) "
                                                        "(derleme 250) geçerli: iş istasyonları onu alır, ve geri "
                                                        "çekilirse güncellenecekleri bir derleme kalmaz.")))
        << gecerli.cikti.toStdString();
    EXPECT_EQ(saklananlar("GUNCELLEDEPO").size(), 1);

    // The updater an older tool stored as the program goes.
    sakla("EXEUPGRADE", DerlemeyiImzala(dosyasi(guncelleyici), programImzaAdi(), 250, simdi, anahtar.ozel));
    const Calisma cekildi = yonetim(geriCek());
    EXPECT_EQ(cekildi.kod, 0) << cekildi.cikti.toStdString();
    // The tool names what the record really is.
    EXPECT_TRUE(cekildi.cikti.contains(QStringLiteral("aslında güncelleme programı (guncelle)"))) << cekildi.cikti.toStdString();
    EXPECT_TRUE(saklananlar("EXEUPGRADE").isEmpty());
    // Withdrawing from the program table leaves the updater table's row alone.
    EXPECT_EQ(saklananlar("GUNCELLEDEPO").size(), 1);
}

// The customs office's Windows workstations keep their builds in the same
// stores. Publishing and withdrawing never touch their rows, and say so.
TEST_F(Yonetim, AnotherMachinesRowsAreLeftAsTheyWere)
{
    // A 256-byte record: five fixed bytes and then 251 'w' bytes. No program file made by
    // programDosyasi() starts this way. Each table gets one, inserted before anything the tool
    // publishes.
    const QByteArray windows = QByteArray("MZ\x90\x00\x03", 5) + QByteArray(251, 'w');
    sakla("EXEUPGRADE", windows);
    sakla("GUNCELLEDEPO", windows);
    const QDateTime simdi = QDateTime::currentDateTime();
    // Build 250 is published and then 251 to each store. The count stays at two after both, so the
    // 251 publish replaces this machine's own row and leaves the other row alone.
    for (quint64 no : {250, 251}) {
        for (const DepoSecimi& d : kDepolar) {
            const QString dosya = programDosyasi(d.ad, simdi, no, d.ad);
            const QList<QByteArray> k = yayinlanmali(dosya, d,
                                                     QStringLiteral("BİLGİ: Tabloda başka makinelerin 1 derlemesi var "
                                                                    "(Windows iş istasyonlarının); onlara dokunulmadı."));
            ASSERT_EQ(k.size(), 2) << d.tablo;
            // The other machine's row stays first and unchanged, by ID order.
            EXPECT_EQ(k[0], windows);
            EXPECT_EQ(k[1].mid(kImzaBasligiBoyu), dosyasi(dosya));
        }
    }
}

// Another public key named for the check does not make the office's valid
// build look like one that anything may replace: an older build is refused
// still, checked with the key installed beside the tool.
TEST_F(Yonetim, AnotherKeyNamedCannotPutAnOlderBuildInPlace)
{
    // A copy of the tool in its own folder, so that a public key can be installed beside it
    // without touching the build folder.
    const QString arac = dir.filePath(QStringLiteral("arac"));
    ASSERT_TRUE(QDir().mkpath(arac));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KF_TOOLS_DIR "/kelvofatura-yonetim"), arac + QStringLiteral("/kelvofatura-yonetim")));
    // The test key's public half is put where the copied tool looks for its installed key.
    ASSERT_TRUE(anahtar.acigiYaz(GuncellemeAnahtariDosyasi(arac)));
    const test::ImzaAnahtari baska = test::ImzaAnahtari::uret();
    const QString baskaOzel = dir.filePath(QStringLiteral("baska-ozel.pem")), baskaAcik = dir.filePath(QStringLiteral("baska.pem"));
    {
        QFile f(baskaOzel);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(baska.ozel);
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    ASSERT_TRUE(baska.acigiYaz(baskaAcik));
    const QDateTime simdi = QDateTime::currentDateTime();
    // Runs the copied tool. Nothing is written to its standard input.
    const auto calistir = [&](const QStringList& args) {
        QProcess p;
        p.start(arac + QStringLiteral("/kelvofatura-yonetim"), args);
        EXPECT_TRUE(kf::test::bitti(p));
        return std::pair{p.exitCode(), QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError())};
    };
    // No --acik-anahtar is given here, so build 251 is checked with the key installed beside the
    // copied tool.
    const auto [kod, cikti] = calistir({QStringLiteral("yayinla"), QStringLiteral("--anahtar"), anahtarDosyasi,
                                        programDosyasi(QStringLiteral("yeni"), simdi, 251)});
    ASSERT_EQ(kod, 0) << cikti.toStdString();
    const QList<QByteArray> once = saklananlar("EXEUPGRADE");
    // Build 250 is signed with the other key and the other public key is named for the check. It
    // is still refused as older, because the stored 251 stays valid under the installed key.
    const auto [eskiKod, eskiCikti] =
        calistir({QStringLiteral("yayinla"), QStringLiteral("--anahtar"), baskaOzel, QStringLiteral("--acik-anahtar"),
                  baskaAcik, programDosyasi(QStringLiteral("eski"), simdi, 250)});
    EXPECT_EQ(eskiKod, 1);
    EXPECT_TRUE(eskiCikti.startsWith(QStringLiteral("HATA: Bu dosya (derleme 250) veritabanındaki KelvoFatura "
                                                    "derlemesi (derleme 251) ile aynı ya da ondan daha eski sürüm")))
        << eskiCikti.toStdString();
    // The table is exactly as it was before the refused attempt.
    EXPECT_EQ(saklananlar("EXEUPGRADE"), once);
}

TEST_F(Yonetim, FirstUserOfAnEmbeddedDatabaseWithThePasswordFromInput)
{
    // The password comes through standard input, line-terminated.
    const Calisma eklendi = yonetim({QStringLiteral("ilk-kullanici"), QStringLiteral("--db"), db,
                                     QStringLiteral("--kullanici"), QStringLiteral("ali")},
                                    "gizli\n");
    ASSERT_EQ(eklendi.kod, 0) << eklendi.cikti.toStdString();
    // The expected text shows the user name reported in upper case, with the capital dotted İ.
    EXPECT_EQ(eklendi.cikti.trimmed(), QStringLiteral("BİLGİ: ALİ kullanıcısı eklendi."));
    {
        auto c = Connection::openSqlite(db, false);
        // Exactly one user with that upper-case logon name, marked as both super user and invoice
        // user.
        EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM KULLANICI WHERE LOGONADI = 'ALİ' AND SUPERUSER = 1 "
                                           "AND FATURAUSER = 1")).toInt(),
                  1);
        // The stored password field does not hold the password in the upper-case form used for the
        // name.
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
    // A database with only a KULLANICI table is not taken as the program's database.
    Connection::openSqlite(bos)->exec(QStringLiteral("CREATE TABLE KULLANICI (LOGONADI varchar(12))"));
    const Calisma baska = yonetim({QStringLiteral("ilk-kullanici"), QStringLiteral("--db"), bos,
                                   QStringLiteral("--kullanici"), QStringLiteral("ali")},
                                  "gizli\n");
    EXPECT_EQ(baska.kod, 1);
    EXPECT_TRUE(baska.cikti.contains(QStringLiteral("KelvoFatura'nın veritabanı değil"))) << baska.cikti.toStdString();
    // No input is given, so the password read is empty and refused. A valid database and a new
    // name are used so that the empty password is the only failing condition.
    const Calisma sifresiz = yonetim({QStringLiteral("ilk-kullanici"), QStringLiteral("--db"), db,
                                      QStringLiteral("--kullanici"), QStringLiteral("veli")});
    EXPECT_EQ(sifresiz.kod, 1);
    EXPECT_TRUE(sifresiz.cikti.startsWith(QStringLiteral("HATA: Şifre boş olamaz."))) << sifresiz.cikti.toStdString();
}

} // namespace test_yonetim
