#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QStandardPaths>
#include <cerrno>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include "GeciciHesap.h"
#include "ImzaAnahtari.h"
#include "SchemaTestDb.h"
#include "core/DM1.h"
#include "core/schema/KelvoTablolari.h"
#include "core/startup/BaslangicPenceresi.h"
#include "core/startup/DataModuleCreate.h"
#include "core/startup/DerlemeImzasi.h"
#include "core/startup/DerlemeYayinla.h"
#include "core/startup/ProgramDosyasiYaz.h"
#include "core/startup/TfrmGuncellemeSorusu.h"
#include "core/startup/VeritabaniHazirla.h"
#include "platform/Transaction.h"
#include "platform/UserError.h"
#include "platform/ui/Messages.h"
#include "platform/ProgramPaths.h"

namespace test_startup {
using namespace kf;

namespace {

// One start-up in a scratch world: its own configuration, data folder and
// program folder, with the question and the process start recorded.
class Baslangic : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFile::remove(configFilePath());
        QFile::remove(dataFolder() + QStringLiteral("/yerelfaturano.ini"));
        ortam.programDosyasi = dir.filePath(QStringLiteral("KelvoFatura"));
        ortam.guncelleyiciDosyasi = dir.filePath(QStringLiteral("guncelle"));
        QFile program(ortam.programDosyasi);
        program.open(QIODevice::WriteOnly);
        program.write(QByteArray(500, 'p'));
        program.close();
        ortam.calisanSurum = 247;
        ortam.anahtarDosyasi = dir.filePath(QStringLiteral("guncelleme-anahtari.pem"));
        ASSERT_TRUE(anahtar.acigiYaz(ortam.anahtarDosyasi));
        ortam.guncellemeSor = [this](const QStringList& satirlar, bool uygulanabilir) {
            soruSatirlari = satirlar;
            soruUygulanabilir = uygulanabilir;
            return guncellemeCevabi;
        };
        ortam.programBaslat = [this](const QString& p, const QStringList& a, const QString&) {
            baslatilan = p + u' ' + a.join(u' ');
            return true;
        };
        dbYolu = dir.filePath(QStringLiteral("kf.db"));
        ayarYaz(QStringLiteral("SQLITE"), QString(), dbYolu);
    }
    void TearDown() override { EXPECT_TRUE(mesajlar.unexpected().isEmpty()) << mesajlar.unexpected().join('\n').toStdString(); }

    void ayarYaz(const QString& surucu, const QString& sunucu, const QString& veritabani)
    {
        QDir().mkpath(QFileInfo(configFilePath()).absolutePath());
        QSettings s(configFilePath(), QSettings::IniFormat);
        s.setValue(QStringLiteral("Database/Driver"), surucu);
        s.setValue(QStringLiteral("Database/Server"), sunucu);
        s.setValue(QStringLiteral("Database/Database"), veritabani);
    }

    BaslangicSonucu calistir()
    {
        dm = std::make_unique<TDM1>();
        DM1 = dm.get();
        return DataModuleCreate(*dm, ortam);
    }

    // The start-up as an office user runs it. Root writes read-only files:
    // under root, a throw-away account runs it, owning the scratch world and
    // reading its configuration and data folders from there.
    std::optional<BaslangicSonucu> siradanKullaniciOlarak()
    {
        if (!test::rootOlarak())
            return calistir();
        test::GeciciHesap hesap(QStringLiteral("kfro"));
        if (!hesap.hata.isEmpty()) {
            ADD_FAILURE() << hesap.hata.toStdString();
            return std::nullopt;
        }
        const QByteArray eskiAyar = qgetenv("XDG_CONFIG_HOME"), eskiVeri = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("ayar")).toUtf8());
        qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("veri")).toUtf8());
        ayarYaz(QStringLiteral("SQLITE"), QString(), dbYolu);
        std::optional<BaslangicSonucu> sonuc;
        if (!hesap.sahiplen(dir.path())) {
            ADD_FAILURE() << "could not give " << dir.path().toStdString() << " to " << hesap.ad.toStdString();
        } else {
            test::HesapKimligi olarak(hesap);
            if (olarak.gecti)
                sonuc = calistir();
            else
                ADD_FAILURE() << "could not take the rights of " << hesap.ad.toStdString();
        }
        dm.reset(); // its connection was opened with the account's rights
        qputenv("XDG_CONFIG_HOME", eskiAyar);
        qputenv("XDG_DATA_HOME", eskiVeri);
        return sonuc;
    }

    QString hatalar() const { return mesajlar.shown().filter(QStringLiteral("HATA")).join(u'\n'); }

    // A program built for this machine (this test's own head) with its
    // build number and kind (the program's, or the updater's), and one built
    // for Windows.
    static QByteArray buMakineIcin(quint64 no = 248, const QString& tur = programImzaAdi())
    {
        QFile f(QCoreApplication::applicationFilePath());
        f.open(QIODevice::ReadOnly);
        return f.read(256) + "KFDERLEMENO=" + QByteArray::number(no).rightJustified(10, '0') + ':' + tur.toLatin1()
             + '\0';
    }
    static QByteArray windowsIcin() { return QByteArray("MZ\x90\x00\x03", 5) + QByteArray(251, 'w'); }
    // A build as the administrator's tool stores it: signed with the key the
    // program trusts, with its number and time.
    QByteArray imzali(const QByteArray& dosya, const QString& ad, quint64 no = 248) const
    {
        return DerlemeyiImzala(dosya, ad, no, kImzaZamani, anahtar.ozel);
    }
    static inline const QDateTime kImzaZamani{QDate(2030, 1, 1), QTime(9, 0, 7)};

    void yeniDerlemeKaydet(Connection& c, const QByteArray& dosya)
    {
        c.exec(QStringLiteral("INSERT INTO EXEUPGRADE (NAME, EXEFILE, EXESIZE, EXEDATETIME) "
                              "VALUES ('KelvoFatura', :F, 123456, :T)"),
               {{QStringLiteral("F"), dosya},
                {QStringLiteral("T"), c.dialect().bindDateTime(QDateTime(QDate(2030, 1, 1), QTime(9, 0, 7)))}});
    }
    // `boy`: the file's own size (a signature after it is no part of it).
    void guncelleyiciKaydet(Connection& c, const QByteArray& kayit, const QDateTime& zaman, qint64 boy)
    {
        c.exec(QStringLiteral("INSERT INTO GUNCELLEDEPO (GUNCELLEEXE, GUNCELLEEXESIZE, GUNCELLEEXEDATETIME) "
                              "VALUES (:E, :S, :T)"),
               {{QStringLiteral("E"), kayit},
                {QStringLiteral("S"), boy},
                {QStringLiteral("T"), c.dialect().bindDateTime(zaman)}});
    }

    QTemporaryDir dir;
    QString dbYolu;
    test::ImzaAnahtari anahtar = test::ImzaAnahtari::uret();
    BaslangicOrtami ortam;
    bool guncellemeCevabi = false;
    QStringList soruSatirlari;
    bool soruUygulanabilir = false;
    QString baslatilan;
    ScriptedMessages mesajlar;
    std::unique_ptr<TDM1> dm;
};

} // namespace

TEST_F(Baslangic, FirstStartOnEmbeddedDatabaseCreatesEverythingOnce)
{
    ASSERT_EQ(calistir(), BaslangicSonucu::Devam) << hatalar().toStdString();
    EXPECT_TRUE(hatalar().isEmpty()) << hatalar().toStdString();
    Connection& c = *dm->ADOConnection1;
    EXPECT_TRUE(c.dialect().tableExists(c, QStringLiteral("KULLANICI")));
    EXPECT_TRUE(c.dialect().tableExists(c, QStringLiteral("FTFATURA")));
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT COUNT(*) FROM FTSABIT")).toInt(), 1);
    QFile ini(dataFolder() + QStringLiteral("/yerelfaturano.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_EQ(ini.readAll(), QByteArray("A\r\n1\r\n"));
    const QString ilk = test::schemaDump(c);
    const qint64 surum = c.scalar(QStringLiteral("PRAGMA schema_version")).toLongLong();
    dm.reset();

    // The second start reuses the database and adds nothing; the pool file is not touched.
    QFile::remove(dataFolder() + QStringLiteral("/yerelfaturano.ini"));
    QFile yerel(dataFolder() + QStringLiteral("/yerelfaturano.ini"));
    yerel.open(QIODevice::WriteOnly);
    yerel.write("B\n77\n");
    yerel.close();
    ASSERT_EQ(calistir(), BaslangicSonucu::Devam);
    EXPECT_EQ(test::schemaDump(*dm->ADOConnection1), ilk);
    // Nothing was made and dropped again on the way either.
    EXPECT_EQ(dm->ADOConnection1->scalar(QStringLiteral("PRAGMA schema_version")).toLongLong(), surum);
    EXPECT_EQ(dm->ADOConnection1->scalar(QStringLiteral("SELECT COUNT(*) FROM FTSABIT")).toInt(), 1);
    yerel.open(QIODevice::ReadOnly);
    EXPECT_EQ(yerel.readAll(), QByteArray("B\n77\n"));
}

TEST_F(Baslangic, WaitsAreShownInTheStartUpWindowUntilTheStartEnds)
{
    QStringList adimlar;
    ortam.beklemeGoster = [&](const QString& adim) { adimlar << adim; };
    ASSERT_EQ(calistir(), BaslangicSonucu::Devam);
    ASSERT_GE(adimlar.size(), 2);
    EXPECT_EQ(adimlar.first(), QStringLiteral("Veritabanı açılıyor: ") + dbYolu);
    EXPECT_TRUE(adimlar.last().isEmpty());
    EXPECT_EQ(adimlar.count(QString()), 1);

    // The window itself: the step on screen at once, with a busy cursor.
    {
        BaslangicPenceresi pencere;
        pencere.adimGoster(QStringLiteral("Veritabanı açılıyor: ") + dbYolu);
        EXPECT_TRUE(pencere.isVisible());
        EXPECT_EQ(pencere.adim(), QStringLiteral("Veritabanı açılıyor: ") + dbYolu);
        EXPECT_EQ(pencere.cursor().shape(), Qt::WaitCursor);
        QDir().mkpath(QStringLiteral(KF_BINARY_DIR "/ekran"));
        pencere.grab().save(QStringLiteral(KF_BINARY_DIR "/ekran/baslangic.png"));
        EXPECT_EQ(pencere.yuzde(), -1);

        // A long step says how far it is; a step without a measure is busy again.
        const QString uzun = QStringLiteral("Veritabanı yükseltiliyor: FTFATURA tablosunun sıralama anahtarları "
                                            "(370.000 / 1.000.000)");
        pencere.ilerlemeGoster(uzun, 37);
        EXPECT_EQ(pencere.adim(), uzun);
        EXPECT_EQ(pencere.yuzde(), 37);
        pencere.grab().save(QStringLiteral(KF_BINARY_DIR "/ekran/baslangic-ilerleme.png"));
        pencere.ilerlemeGoster(QStringLiteral("Veritabanı yükseltiliyor: adım 3 / 115"), -1);
        EXPECT_EQ(pencere.yuzde(), -1);
    }

    // A start that ends early closes the window as well.
    adimlar.clear();
    ayarYaz(QStringLiteral("SQLITE"), QString(), dir.filePath(QStringLiteral("yok/kf.db")));
    mesajlar.clear();
    EXPECT_EQ(calistir(), BaslangicSonucu::ProgramBitsin);
    ASSERT_FALSE(adimlar.isEmpty());
    EXPECT_TRUE(adimlar.last().isEmpty());
}

// The list runs beside the start-up window: while it waits for another
// desk's save (as it may wait for the disk), the window's events go on, and
// the list goes on once that save is in.
TEST_F(Baslangic, StartUpWindowAnswersWhileTheUpgradeListWaits)
{
    ASSERT_EQ(calistir(), BaslangicSonucu::Devam) << hatalar().toStdString();
    auto masa = Connection::openSqlite(dbYolu, false);
    std::optional<Transaction> kayit;
    bool olayVar = false;
    QTimer saat;
    QObject::connect(&saat, &QTimer::timeout, [&] {
        olayVar = true;
        if (kayit)
            kayit->commit();
        saat.stop();
    });
    const auto tablolardanSonra = [&] {
        kayit.emplace(*masa, true);
        masa->exec(QStringLiteral("CREATE TABLE MASA (A INT)"));
        saat.start(200);
    };
    EXPECT_EQ(VeritabaniniHazirla(*dm, tablolardanSonra), BaslangicSonucu::Devam);
    EXPECT_TRUE(olayVar);
    EXPECT_TRUE(hatalar().isEmpty()) << hatalar().toStdString();
    Connection& c = *dm->ADOConnection1;
    EXPECT_TRUE(c.dialect().tableExists(c, QStringLiteral("MASA")));
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT COUNT(*) FROM FTSABIT")).toInt(), 1);
}

TEST_F(Baslangic, ConfigurationThatCannotBeReadOrWrittenIsNamedWithTheReason)
{
    const QString yol = configFilePath();
    const QString klasor = QFileInfo(yol).absolutePath();
    // A directory where the file should be: unreadable, whoever runs the test.
    QFile::remove(yol);
    ASSERT_TRUE(QDir().mkpath(yol));
    EXPECT_EQ(calistir(), BaslangicSonucu::ProgramBitsin);
    EXPECT_TRUE(hatalar().startsWith(QStringLiteral("HATA: Yapılandırma dosyası okunamadı: ") + yol + QStringLiteral(" (")))
        << hatalar().toStdString();
    EXPECT_FALSE(hatalar().contains(QStringLiteral("sürücü")));
    QDir(yol).removeRecursively();

    // A file where the folder should be: nothing can be written there.
    mesajlar.clear();
    QDir(klasor).removeRecursively();
    {
        QFile f(klasor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(calistir(), BaslangicSonucu::ProgramBitsin);
    EXPECT_TRUE(hatalar().startsWith(QStringLiteral("HATA: Yapılandırma dosyası yazılamadı: ") + yol + QStringLiteral(" (")))
        << hatalar().toStdString();
    EXPECT_FALSE(dm->bagli());
    QFile::remove(klasor);
}

TEST_F(Baslangic, EmptyDatabaseFileIsReportedAsDamagedAndLeftAlone)
{
    QFile(dbYolu).open(QIODevice::WriteOnly);
    ASSERT_EQ(QFileInfo(dbYolu).size(), 0);
    EXPECT_EQ(calistir(), BaslangicSonucu::ProgramBitsin);
    EXPECT_TRUE(hatalar().startsWith(QStringLiteral("HATA: Veritabanı dosyası bozuk: ") + dbYolu))
        << hatalar().toStdString();
    EXPECT_EQ(QFileInfo(dbYolu).size(), 0);
    EXPECT_FALSE(dm->bagli());
}

TEST_F(Baslangic, NewEmbeddedDatabaseIsItsOwnersAlone)
{
    const QString klasor = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                         + QStringLiteral("/KelvoFatura");
    QDir(klasor).removeRecursively();
    QFile::remove(configFilePath()); // the first start writes one naming the data folder's database
    ASSERT_EQ(calistir(), BaslangicSonucu::Devam) << hatalar().toStdString();
    const QString db = klasor + QStringLiteral("/kelvofatura.db");
    auto kip = [](const QString& yol) {
        struct stat st {};
        return ::stat(QFile::encodeName(yol).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
    };
    EXPECT_EQ(kip(klasor), 0700);
    EXPECT_EQ(kip(db), 0600);
    EXPECT_EQ(kip(configFilePath()), 0600);
    {
        // The log of a write in progress, its index and the writers' queue.
        Connection& c = *dm->ADOConnection1;
        Transaction t(c, true);
        c.exec(QStringLiteral("UPDATE FTSABIT SET FTFATURABASLANGICNO = 5"));
        for (const char* ek : {"-wal", "-shm", "-queue"})
            EXPECT_EQ(kip(db + QLatin1String(ek)), 0600) << ek;
    }
    dm.reset();
    // The program closed: the file stands alone, whole.
    for (const char* ek : {"-wal", "-shm", "-queue"})
        EXPECT_FALSE(QFileInfo::exists(db + QLatin1String(ek))) << ek;
    QDir(klasor).removeRecursively();
}

TEST_F(Baslangic, BadConnectionSettingsEndTheProgramWithAMessage)
{
    struct Durum { QString surucu, sunucu, veritabani, beklenen; };
    const QList<Durum> durumlar{
        {QStringLiteral("SQLSERVER"), QString(), QStringLiteral("KELVO"), QStringLiteral("sunucusu ayarlanmamış")},
        {QStringLiteral("ORACLE"), QString(), QString(), QStringLiteral("Bilinmeyen veritabanı sürücüsü")},
        {QStringLiteral("SQLITE"), QString(), dir.filePath(QStringLiteral("yok/kf.db")), QStringLiteral("klasörü bulunamadı")},
    };
    for (const Durum& d : durumlar) {
        mesajlar.clear();
        ayarYaz(d.surucu, d.sunucu, d.veritabani);
        EXPECT_EQ(calistir(), BaslangicSonucu::ProgramBitsin) << d.surucu.toStdString();
        EXPECT_TRUE(hatalar().contains(d.beklenen)) << hatalar().toStdString();
        EXPECT_FALSE(dm->bagli());
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("yok"))));
}

TEST_F(Baslangic, CorruptOrReadOnlyDatabaseIsNotWritten)
{
    const QByteArray cop(4096, 'z');
    {
        QFile f(dbYolu);
        f.open(QIODevice::WriteOnly);
        f.write(cop);
    }
    EXPECT_EQ(calistir(), BaslangicSonucu::ProgramBitsin);
    EXPECT_TRUE(hatalar().contains(QStringLiteral("Veritabanı bağlantısı kurulamadı"))) << hatalar().toStdString();
    QFile f(dbYolu);
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(f.readAll(), cop);
    f.close();

    QFile::remove(dbYolu);
    {
        auto c = test::openTempSqlite(dir, QStringLiteral("kf.db"));
    }
    QFile::setPermissions(dbYolu, QFileDevice::ReadOwner);
    mesajlar.clear();
    EXPECT_EQ(siradanKullaniciOlarak(), BaslangicSonucu::ProgramBitsin);
    EXPECT_TRUE(hatalar().contains(QStringLiteral("salt okunur"))) << hatalar().toStdString();
}

TEST_F(Baslangic, NewerBuildAcceptedStartsTheUpdaterAndEnds)
{
    {
        auto c = test::openProgramDb(dir, QStringLiteral("kf.db"));
        yeniDerlemeKaydet(*c, imzali(buMakineIcin(), programImzaAdi()));
    }
    QFile program(ortam.programDosyasi);
    program.open(QIODevice::ReadWrite);
    program.setFileTime(QDateTime(QDate(2029, 3, 4), QTime(5, 6, 7)), QFileDevice::FileModificationTime);
    program.close();
    guncellemeCevabi = true;
    EXPECT_EQ(calistir(), BaslangicSonucu::ProgramBitsin);
    // The server's lines are the signed ones; the size column says 123456.
    EXPECT_EQ(soruSatirlari,
              (QStringList{ortam.programDosyasi, QString(),
                           QStringLiteral("Diskteki dosya boyu     : 500 bytes"),
                           QStringLiteral("Diskteki dosya tarihi   : 04.03.2029 05:06:07"),
                           QStringLiteral("Çalışan derleme no      : 247"), QString(),
                           QStringLiteral("Sunucudaki dosya boyu   : %1 bytes").arg(buMakineIcin().size()),
                           QStringLiteral("Sunucudaki dosya tarihi : 01.01.2030 09:00:07"),
                           QStringLiteral("Sunucudaki derleme no   : 248")}));
    EXPECT_TRUE(soruUygulanabilir);
    EXPECT_EQ(baslatilan, ortam.guncelleyiciDosyasi + QStringLiteral(" AUTO KELVOFATURA"));

    // "&Hayır": the start goes on, and the question comes again next time.
    guncellemeCevabi = false;
    baslatilan.clear();
    soruSatirlari.clear();
    EXPECT_EQ(calistir(), BaslangicSonucu::Devam);
    EXPECT_EQ(soruSatirlari.size(), 9);
    EXPECT_TRUE(baslatilan.isEmpty());
    EXPECT_EQ(dm->ADOConnection1->scalar(QStringLiteral("SELECT COUNT(*) FROM FTSABIT")).toInt(), 1);
}

// Each store holds an older, the same or a newer signed build than the one
// beside the program (the running program, the updater file: both 247).
// Only a newer one is offered or written; an older one is said; the same one
// is the usual state, whatever its unsigned columns say.
TEST_F(Baslangic, OnlyANewerSignedBuildIsOfferedOrWritten)
{
    const QByteArray disktekiGuncelleyici = buMakineIcin(247, guncelleyiciImzaAdi());
    const struct {
        const char* ne;
        quint64 no;
        bool guncelleyici; // the updater's store, else the program's
        QString mesaj;     // shown; empty: nothing
        bool yeni;         // offered (program) or written (updater)
    } durumlar[] = {
        {"older program", 246, false,
         QStringLiteral("HATA: Veritabanındaki KelvoFatura derlemesi (derleme 246) buradakinden (derleme 247) daha "
                        "eski ya da aynı sürüm; yazılmadı ve çalıştırılmadı."),
         false},
        {"same program", 247, false, QString(), false},
        {"newer program", 248, false, QString(), true},
        {"older updater", 246, true,
         QStringLiteral("HATA: Veritabanındaki güncelleme programı (guncelle) (derleme 246) buradakinden (derleme 247) "
                        "daha eski ya da aynı sürüm; yazılmadı ve çalıştırılmadı."),
         false},
        {"same updater", 247, true, QString(), false},
        {"newer updater", 248, true, QStringLiteral("\"guncelle\" uygulamasının yeni derlemesi indirildi."), true},
    };
    auto c = test::openProgramDb(dir, QStringLiteral("kf.db"));
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ne);
        c->exec(QStringLiteral("DELETE FROM EXEUPGRADE"));
        c->exec(QStringLiteral("DELETE FROM GUNCELLEDEPO"));
        const QByteArray dosya = buMakineIcin(d.no, d.guncelleyici ? guncelleyiciImzaAdi() : programImzaAdi());
        if (d.guncelleyici)
            guncelleyiciKaydet(*c, imzali(dosya, guncelleyiciImzaAdi(), d.no), QDateTime::currentDateTime(), 1);
        else
            yeniDerlemeKaydet(*c, imzali(dosya, programImzaAdi(), d.no));
        QFile g(ortam.guncelleyiciDosyasi);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.write(disktekiGuncelleyici);
        g.close();
        mesajlar.clear();
        soruSatirlari.clear();
        baslatilan.clear();
        calistir();
        dm.reset();
        EXPECT_EQ(mesajlar.shown(), d.mesaj.isEmpty() ? QStringList() : QStringList{d.mesaj});
        EXPECT_EQ(!soruSatirlari.isEmpty(), d.yeni && !d.guncelleyici);
        ASSERT_TRUE(g.open(QIODevice::ReadOnly));
        EXPECT_EQ(g.readAll(), d.yeni && d.guncelleyici ? dosya : disktekiGuncelleyici);
        g.close();
    }

    // The columns beside the image are for people: the running build's own
    // row with another size, time and number asks nothing.
    c->exec(QStringLiteral("DELETE FROM GUNCELLEDEPO"));
    c->exec(QStringLiteral("DELETE FROM EXEUPGRADE"));
    yeniDerlemeKaydet(*c, imzali(buMakineIcin(247), programImzaAdi(), 247));
    c->exec(QStringLiteral("UPDATE EXEUPGRADE SET EXESIZE = 1, EXEDATETIME = :T, VERSION = '999'"),
            {{QStringLiteral("T"), c->dialect().bindDateTime(QDateTime::currentDateTime().addYears(1))}});
    mesajlar.clear();
    EXPECT_EQ(calistir(), BaslangicSonucu::Devam);
    EXPECT_TRUE(soruSatirlari.isEmpty());
    EXPECT_TRUE(mesajlar.shown().isEmpty()) << mesajlar.shown().join('\n').toStdString();
}

TEST_F(Baslangic, NewerUpdaterIsWrittenWithItsSignedTime)
{
    const QByteArray guncelleyici = buMakineIcin(248, guncelleyiciImzaAdi());
    {
        auto c = test::openProgramDb(dir, QStringLiteral("kf.db"));
        guncelleyiciKaydet(*c, imzali(guncelleyici, guncelleyiciImzaAdi()), QDateTime(QDate(2024, 2, 3), QTime(4, 5, 6)),
                           guncelleyici.size());
    }
    // What a killed update left goes at the next start.
    QFile artik(dir.filePath(QStringLiteral(".guncelle.kf-yeni-x1y2z3")));
    ASSERT_TRUE(artik.open(QIODevice::WriteOnly));
    artik.close();
    ASSERT_EQ(calistir(), BaslangicSonucu::Devam);
    QFile f(ortam.guncelleyiciDosyasi);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), guncelleyici);
    EXPECT_TRUE(QFileInfo(f).isExecutable());
    EXPECT_EQ(QFileInfo(f).lastModified(), kImzaZamani);
    EXPECT_FALSE(artik.exists());
    EXPECT_TRUE(mesajlar.shown().contains(QStringLiteral("\"guncelle\" uygulamasının yeni derlemesi indirildi.")));

    // Written whole without its signed head, it carries the stored number: the next start leaves it.
    mesajlar.clear();
    dm.reset();
    ASSERT_EQ(calistir(), BaslangicSonucu::Devam);
    EXPECT_TRUE(mesajlar.shown().isEmpty()) << mesajlar.shown().join('\n').toStdString();

    // The program where the updater should be (an older tool stored it as
    // the updater, and a start wrote it): the stored updater of the same
    // number takes its place.
    ASSERT_TRUE(f.remove());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(buMakineIcin(248, programImzaAdi()));
    f.close();
    mesajlar.clear();
    dm.reset();
    ASSERT_EQ(calistir(), BaslangicSonucu::Devam);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), guncelleyici);
}

TEST_F(Baslangic, BuildsStoredForAnotherPlatformAreLeftAloneSilently)
{
    // A database shared with Windows workstations holds their program and updater.
    const QByteArray eskiGuncelleyici("eski");
    {
        auto c = test::openProgramDb(dir, QStringLiteral("kf.db"));
        yeniDerlemeKaydet(*c, windowsIcin());
        guncelleyiciKaydet(*c, windowsIcin(), QDateTime(QDate(2024, 2, 3), QTime(4, 5, 6)), windowsIcin().size());
    }
    for (bool guncelleyiciVar : {false, true}) {
        if (guncelleyiciVar) {
            QFile f(ortam.guncelleyiciDosyasi);
            f.open(QIODevice::WriteOnly);
            f.write(eskiGuncelleyici);
        }
        ASSERT_EQ(calistir(), BaslangicSonucu::Devam);
        EXPECT_TRUE(soruSatirlari.isEmpty());
        EXPECT_TRUE(mesajlar.shown().isEmpty()) << mesajlar.shown().join('\n').toStdString();
        EXPECT_EQ(QFileInfo::exists(ortam.guncelleyiciDosyasi), guncelleyiciVar);
        dm.reset();
    }
    QFile f(ortam.guncelleyiciDosyasi);
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(f.readAll(), eskiGuncelleyici);
}

// The program and the updater, each stored five ways: only the one signed
// with the program's key, for its own store, as it was signed, is written or
// started. Every other is said once, and the start goes on with the program
// as it is. A file changed after signing keeps a valid head: the question
// comes (a start reads no file), and the file is read and refused once the
// user accepts, before anything ends.
TEST_F(Baslangic, OnlyAProperlySignedBuildIsWrittenOrStarted)
{
    const test::ImzaAnahtari baska = test::ImzaAnahtari::uret();
    // The file of each store's own kind.
    const auto dosyasi = [](const QString& ad) { return buMakineIcin(248, ad); };
    const QDateTime zaman(QDate(2024, 2, 3), QTime(4, 5, 6));
    const auto digerDepo = [](const QString& ad) {
        return ad == programImzaAdi() ? guncelleyiciImzaAdi() : programImzaAdi();
    };
    const struct {
        const char* durum;
        std::function<QByteArray(const QString& ad)> kayit;
        QString hata; // empty: written and started
        bool soruldu = false;
    } durumlar[] = {
        {"unsigned", [&](const QString& ad) { return dosyasi(ad); }, QStringLiteral(" imzasız (imzasız ya da eski bir yönetim aracıyla yazılmış; sistem yöneticisi kelvofatura-yonetim yayinla ile yeniden yayınlamalıdır); yazılmadı ve çalıştırılmadı.")},
        {"another key", [&](const QString& ad) { return DerlemeyiImzala(dosyasi(ad), ad, 248, zaman, baska.ozel); },
         QStringLiteral(" imzası geçersiz")},
        {"altered after signing",
         [&](const QString& ad) {
             QByteArray k = imzali(dosyasi(ad), ad);
             k[200] = char(k[200] ^ 0x01);
             return k;
         },
         QStringLiteral(" imzası geçersiz"), true},
        {"signed for the other store", [&](const QString& ad) { return imzali(dosyasi(ad), digerDepo(ad)); },
         QStringLiteral(" imzası geçersiz")},
        // What an older tool stored when the administrator forgot
        // --guncelleyici, or gave it for the program: validly signed for the
        // store, and the other program. Its file is read only once the user
        // accepts (the updater's as it would be written).
        {"the other program, signed for this store", [&](const QString& ad) { return imzali(dosyasi(digerDepo(ad)), ad); },
         QStringLiteral(" aslında "), true},
        {"properly signed", [&](const QString& ad) { return imzali(dosyasi(ad), ad); }, QString()},
    };
    auto c = test::openProgramDb(dir, QStringLiteral("kf.db"));
    guncellemeCevabi = true;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.durum);
        c->exec(QStringLiteral("DELETE FROM EXEUPGRADE"));
        c->exec(QStringLiteral("DELETE FROM GUNCELLEDEPO"));
        yeniDerlemeKaydet(*c, d.kayit(programImzaAdi()));
        guncelleyiciKaydet(*c, d.kayit(guncelleyiciImzaAdi()), zaman, 300);
        QFile::remove(ortam.guncelleyiciDosyasi);
        mesajlar.clear();
        soruSatirlari.clear();
        baslatilan.clear();

        const BaslangicSonucu sonuc = calistir();
        dm.reset();
        QFile guncelleyici(ortam.guncelleyiciDosyasi);
        if (d.hata.isEmpty()) {
            EXPECT_EQ(sonuc, BaslangicSonucu::ProgramBitsin);
            EXPECT_TRUE(hatalar().isEmpty()) << hatalar().toStdString();
            ASSERT_TRUE(guncelleyici.open(QIODevice::ReadOnly));
            EXPECT_EQ(guncelleyici.readAll(), dosyasi(guncelleyiciImzaAdi()));
            EXPECT_EQ(soruSatirlari.size(), 9);
            EXPECT_EQ(baslatilan, ortam.guncelleyiciDosyasi + QStringLiteral(" AUTO KELVOFATURA"));
            continue;
        }
        EXPECT_EQ(sonuc, BaslangicSonucu::Devam);
        EXPECT_FALSE(guncelleyici.exists());
        EXPECT_EQ(soruSatirlari.isEmpty(), !d.soruldu);
        EXPECT_TRUE(baslatilan.isEmpty());
        const QStringList bas{QStringLiteral("HATA: Veritabanındaki güncelleme programı (guncelle)") + d.hata,
                              QStringLiteral("HATA: Veritabanındaki KelvoFatura derlemesi") + d.hata};
        const QStringList gosterilen = mesajlar.shown();
        ASSERT_EQ(gosterilen.size(), 2) << gosterilen.join(u'\n').toStdString();
        for (int i = 0; i < 2; ++i)
            EXPECT_TRUE(gosterilen[i].startsWith(bas[i])) << gosterilen[i].toStdString();
        EXPECT_TRUE(gosterilen[1].endsWith(QStringLiteral("Program bu derlemeyle devam ediyor...")));
    }

    // The administrator's publishing stores what the workstations take.
    c->exec(QStringLiteral("DELETE FROM EXEUPGRADE"));
    const QByteArray dosya = dosyasi(programImzaAdi());
    YayinIstegi istek;
    istek.dosya = dosya;
    istek.zaman = zaman;
    istek.ozelAnahtarPem = anahtar.ozel;
    istek.acikAnahtarDosyasi = ortam.anahtarDosyasi;
    DerlemeYayinla(*c, istek);
    baslatilan.clear();
    EXPECT_EQ(calistir(), BaslangicSonucu::ProgramBitsin) << hatalar().toStdString();
    EXPECT_EQ(soruSatirlari[6], QStringLiteral("Sunucudaki dosya boyu   : %1 bytes").arg(dosya.size()));
    EXPECT_EQ(soruSatirlari[7], QStringLiteral("Sunucudaki dosya tarihi : 03.02.2024 04:05:06"));
    EXPECT_EQ(soruSatirlari[8], QStringLiteral("Sunucudaki derleme no   : 248"));
    EXPECT_FALSE(baslatilan.isEmpty());

    // Without the public key nothing can be trusted.
    dm.reset();
    mesajlar.clear();
    baslatilan.clear();
    ortam.anahtarDosyasi = dir.filePath(QStringLiteral("yok.pem"));
    EXPECT_EQ(calistir(), BaslangicSonucu::Devam);
    EXPECT_TRUE(baslatilan.isEmpty());
    const QString sonu = QStringLiteral(" doğrulanamadı: imza anahtarı ") + ortam.anahtarDosyasi
                       + QStringLiteral(" okunamadı; yazılmadı ve çalıştırılmadı. Program bu derlemeyle devam ediyor...");
    EXPECT_EQ(mesajlar.shown(),
              (QStringList{QStringLiteral("HATA: Veritabanındaki güncelleme programı (guncelle)") + sonu,
                           QStringLiteral("HATA: Veritabanındaki KelvoFatura derlemesi") + sonu}));
}

// A program installed by the package: this user cannot write its folder, or
// the package's mark is in it (then whoever runs it, root included). A signed
// newer build is only announced (the administrator updates with the package);
// nothing is written there, no updater is started, and the stored updater is
// left alone without a word.
TEST_F(Baslangic, APackagedProgramNeverWritesItsFolder)
{
    const QString klasor = dir.filePath(QStringLiteral("kurulu"));
    ASSERT_TRUE(QDir().mkpath(klasor));
    ortam.programDosyasi = klasor + QStringLiteral("/KelvoFatura");
    ortam.guncelleyiciDosyasi = klasor + QStringLiteral("/guncelle");
    QFile program(ortam.programDosyasi);
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.write(QByteArray(500, 'p'));
    program.close();
    {
        auto c = test::openProgramDb(dir, QStringLiteral("kf.db"));
        yeniDerlemeKaydet(*c, imzali(buMakineIcin(), programImzaAdi()));
        guncelleyiciKaydet(*c, imzali(buMakineIcin(248, guncelleyiciImzaAdi()), guncelleyiciImzaAdi()),
                           QDateTime(QDate(2024, 2, 3), QTime(4, 5, 6)), buMakineIcin().size());
    }
    const auto okunur = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                      | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    const auto bakilacak = [&] {
        EXPECT_EQ(soruSatirlari.size(), 9);
        EXPECT_FALSE(soruUygulanabilir);
        EXPECT_TRUE(baslatilan.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(ortam.guncelleyiciDosyasi));
        EXPECT_TRUE(mesajlar.shown().isEmpty()) << mesajlar.shown().join(u'\n').toStdString();
    };
    guncellemeCevabi = true;
    {
        SCOPED_TRACE("a folder this user cannot write");
        ASSERT_TRUE(QFile::setPermissions(klasor, okunur));
        EXPECT_EQ(siradanKullaniciOlarak(), BaslangicSonucu::Devam);
        QFile::setPermissions(klasor, okunur | QFileDevice::WriteOwner);
        bakilacak();
    }
    {
        SCOPED_TRACE("the package's folder, writable by this user (root, as in the suite's run)");
        QFile isaret(PaketIsaretiDosyasi(klasor));
        ASSERT_TRUE(isaret.open(QIODevice::WriteOnly));
        isaret.close();
        soruSatirlari.clear();
        // Not even a leftover that looks like one of ours is touched there.
        QFile artik(klasor + QStringLiteral("/.KelvoFatura.kf-yeni-a1b2c3"));
        ASSERT_TRUE(artik.open(QIODevice::WriteOnly));
        artik.close();
        EXPECT_EQ(calistir(), BaslangicSonucu::Devam);
        bakilacak();
        EXPECT_TRUE(artik.exists());
        EXPECT_EQ(QDir(klasor).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                  (QStringList{QStringLiteral(".KelvoFatura.kf-yeni-a1b2c3"), QStringLiteral("KelvoFatura"),
                               QStringLiteral("paket-yonetiminde")}));
    }
    {
        // It never takes a build from the database: a stored one that no
        // workstation could take is none of its user's business at every start.
        SCOPED_TRACE("a refused stored build");
        dm.reset();
        {
            auto c = Connection::openSqlite(dir.filePath(QStringLiteral("kf.db")), false);
            c->exec(QStringLiteral("DELETE FROM EXEUPGRADE"));
            yeniDerlemeKaydet(*c, buMakineIcin());
        }
        soruSatirlari.clear();
        mesajlar.clear();
        EXPECT_EQ(calistir(), BaslangicSonucu::Devam);
        EXPECT_TRUE(soruSatirlari.isEmpty());
        EXPECT_TRUE(mesajlar.shown().isEmpty()) << mesajlar.shown().join(u'\n').toStdString();
    }
}

// The status bar and the About box show the running build's number, the one
// the update question, the package and the signed builds say.
TEST_F(Baslangic, TheNumberShownIsTheRunningBuilds)
{
    ortam.calisanSurum = 1103;
    ASSERT_EQ(calistir(), BaslangicSonucu::Devam);
    EXPECT_EQ(dm->Build, QStringLiteral("1103"));
}

TEST_F(Baslangic, UpdaterThatCannotBeWrittenIsReportedAndTheStartGoesOn)
{
    {
        auto c = test::openProgramDb(dir, QStringLiteral("kf.db"));
        guncelleyiciKaydet(*c, imzali(buMakineIcin(248, guncelleyiciImzaAdi()), guncelleyiciImzaAdi()),
                           QDateTime(QDate(2024, 2, 3), QTime(4, 5, 6)), buMakineIcin().size());
        c->exec(QStringLiteral("DELETE FROM FTSABIT"));
    }
    // A folder where the updater should be: no file can take its name.
    ASSERT_TRUE(QDir().mkdir(ortam.guncelleyiciDosyasi));
    ASSERT_EQ(calistir(), BaslangicSonucu::Devam);
    ASSERT_EQ(mesajlar.shown().size(), 1) << mesajlar.shown().join('\n').toStdString();
    EXPECT_TRUE(mesajlar.shown()[0].startsWith(QStringLiteral("HATA: ") + ortam.guncelleyiciDosyasi
                                               + QStringLiteral(" yazılamadı! ") + DiskHatasiMetni(EISDIR)))
        << mesajlar.shown()[0].toStdString();
    EXPECT_TRUE(QFileInfo(ortam.guncelleyiciDosyasi).isDir());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("kf-yeni")), QStringList());
    // Tables, upgrades and settings were made all the same.
    EXPECT_EQ(dm->ADOConnection1->scalar(QStringLiteral("SELECT COUNT(*) FROM FTSABIT")).toInt(), 1);
    EXPECT_TRUE(QFileInfo::exists(dataFolder() + QStringLiteral("/yerelfaturano.ini")));
}

// The question as the user sees it, where the update can be made and where
// only the administrator can make it.
TEST_F(Baslangic, NewBuildQuestionOffersTheUpdateOnlyWhereItCanBeMade)
{
    QDir().mkpath(QStringLiteral(KF_BINARY_DIR "/ekran"));
    for (const bool uygulanabilir : {true, false}) {
        TfrmGuncellemeSorusu soru(nullptr, uygulanabilir);
        soru.Memo1->setPlainText(QStringLiteral("/usr/lib/kelvofatura/KelvoFatura\n\nDiskteki dosya boyu     : 500 bytes"));
        auto* evet = soru.findChild<QPushButton*>(QStringLiteral("btnEvet"));
        auto* kapat = soru.findChild<QPushButton*>(QStringLiteral("btnHayir"));
        auto* metin = soru.findChild<QLabel*>(QStringLiteral("lblSoru"));
        ASSERT_TRUE(evet && kapat && metin);
        soru.show();
        EXPECT_EQ(evet->isVisible(), uygulanabilir);
        EXPECT_EQ(kapat->text(), uygulanabilir ? QStringLiteral("&Hayır") : QStringLiteral("&Tamam"));
        EXPECT_EQ(metin->text().contains(QStringLiteral("sistem yöneticiniz KelvoFatura paketiyle yapar")),
                  !uygulanabilir);
        const QString ad = uygulanabilir ? QStringLiteral("soru") : QStringLiteral("yonetici");
        soru.grab().save(QStringLiteral(KF_BINARY_DIR "/ekran/yeni-derleme-") + ad + QStringLiteral(".png"));
        (uygulanabilir ? evet : kapat)->click();
        EXPECT_EQ(soru.GuncellemeYap, uygulanabilir);
        EXPECT_FALSE(soru.isVisible());
    }
}

TEST_F(Baslangic, ErrorInALaterStepIsShownAndTheProgramGoesOn)
{
    {
        auto c = test::openTempSqlite(dir, QStringLiteral("kf.db"));
        schema::KelvoTablolariniOlustur(*c);
        yeniDerlemeKaydet(*c, imzali(buMakineIcin(), programImzaAdi()));
    }
    ortam.guncellemeSor = [](const QStringList&, bool) -> bool { throw DbError(QStringLiteral("HATA: deneme")); };
    EXPECT_EQ(calistir(), BaslangicSonucu::Devam);
    EXPECT_TRUE(hatalar().contains(QStringLiteral("HATA: deneme"))) << hatalar().toStdString();
    // The remaining steps did not run.
    Connection& c = *dm->ADOConnection1;
    EXPECT_FALSE(c.dialect().tableExists(c, QStringLiteral("FTFATURA")));
}

// A database error of a later step reads as every button shows one: "HATA: "
// and the database's words, once; a message that has its "HATA: " keeps it.
TEST_F(Baslangic, ALaterStepsErrorReadsAsTheCommandBoundaryShowsIt)
{
    {
        auto c = test::openTempSqlite(dir, QStringLiteral("kf.db"));
        schema::KelvoTablolariniOlustur(*c);
        yeniDerlemeKaydet(*c, imzali(buMakineIcin(), programImzaAdi()));
    }
    const QString kilit = QStringLiteral("Lock request time out period exceeded.");
    ortam.guncellemeSor = [kilit](const QStringList&, bool) -> bool { throw DbError(kilit, QStringLiteral("SELECT 1")); };
    EXPECT_EQ(calistir(), BaslangicSonucu::Devam);
    EXPECT_EQ(mesajlar.shown(), QStringList{QStringLiteral("HATA: ") + kilit});

    const struct {
        std::function<void()> adim;
        QString mesaj;
    } durumlar[] = {
        {[kilit] { throw DbError(kilit); }, QStringLiteral("HATA: ") + kilit},
        {[] { throw UserError(QStringLiteral("HATA: deneme")); }, QStringLiteral("HATA: deneme")},
    };
    for (const auto& d : durumlar) {
        mesajlar.clear();
        EXPECT_EQ(VeritabaniniHazirla(*dm, d.adim), BaslangicSonucu::Devam);
        EXPECT_EQ(mesajlar.shown(), QStringList{d.mesaj});
    }
}

TEST_F(Baslangic, FailedTableCreationEndsTheProgram)
{
    {
        // The program starts on its embedded file in either run. An index of
        // that name blocks the creation of the table.
        auto c = Connection::openSqlite(dir.filePath(QStringLiteral("kf.db")));
        c->exec(QStringLiteral("CREATE TABLE T (A INT)"));
        c->exec(QStringLiteral("CREATE INDEX FTFATURA ON T (A)"));
    }
    EXPECT_EQ(calistir(), BaslangicSonucu::ProgramBitsin);
    EXPECT_TRUE(hatalar().contains(QStringLiteral("HATA: KelvoFatura tabloları oluşturulamadı! Program çalıştırılamaz...")))
        << hatalar().toStdString();
}

} // namespace test_startup
