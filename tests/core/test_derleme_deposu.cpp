// A build stored in the database as the administrator's tool stores it: its
// signed head read alone, every kind of bad record refused, and "check the
// signature, then write the file" for both stores and every build number.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <functional>
#include <sys/file.h>
#include <fcntl.h>
#include <unistd.h>

#include "Bekle.h"
#include "ChildProcess.h"
#include "ImzaAnahtari.h"
#include "SchemaTestDb.h"
#include "core/startup/DerlemeDeposu.h"
#include "core/startup/DerlemeImzasi.h"
#include "core/startup/DerlemeNumarasi.h"
#include "core/startup/ProgramDosyasiYaz.h"
#include "platform/BlobParts.h"

namespace test_derleme_deposu {
using namespace kf;

namespace {

// A file that reads as a program of this machine (this test's own head),
// carrying build number `no` and its kind `tur`.
QByteArray program(quint64 no, qsizetype dolgu = 300, const QString& tur = programImzaAdi())
{
    QFile kendi(QCoreApplication::applicationFilePath());
    kendi.open(QIODevice::ReadOnly);
    return kendi.read(64) + QByteArray(dolgu, 'p') + "KFDERLEMENO=" + QByteArray::number(no).rightJustified(10, '0')
         + ':' + tur.toLatin1() + '\0';
}

const QDateTime kZaman(QDate(2031, 5, 6), QTime(7, 8, 9, 250), Qt::UTC);

// Ed25519's group order, little-endian: a signature's S plus this verifies
// under a verifier that forgets to check S's range.
QByteArray sArtiL(QByteArray imza)
{
    static const quint8 l[32] = {0xed, 0xd3, 0xf5, 0x5c, 0x1a, 0x63, 0x12, 0x58, 0xd6, 0x9c, 0xf7,
                                 0xa2, 0xde, 0xf9, 0xde, 0x14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x10};
    unsigned elde = 0;
    for (int i = 0; i < 32; ++i) {
        const unsigned t = quint8(imza[32 + i]) + l[i] + elde;
        imza[32 + i] = char(t & 0xff);
        elde = t >> 8;
    }
    return imza;
}

} // namespace

TEST(DerlemeNumarasi, TheFirstMarkWithDigitsCountsWithItsKind)
{
    const struct { QByteArray bytes; quint64 no; QString tur; } durumlar[] = {
        {"xxKFDERLEMENO=0000000247:KelvoFatura\0yy", 247, QStringLiteral("KelvoFatura")},
        {"KFDERLEMENO=0000001201:guncelle", 1201, QStringLiteral("guncelle")},
        // A build from before the kind was marked.
        {"xxKFDERLEMENO=247\0yy", 247, QString()},
        // The reader's own copy of the mark comes first in its file, with no digits.
        {QByteArray("KFDERLEMENO=\0", 13) + "KFDERLEMENO=12;", 12, QString()},
        {"KFDERLEMENO=", 0, QString()},
        {"no mark at all", 0, QString()},
        {"KFDERLEMENO=99999999999999999999:guncelle", 0, QString()}, // 20 digits: no number of ours
        {"KFDERLEMENO=9999999999999999999", 9999999999999999999ull, QString()},
        {"KFDERLEMENO=5:" + QByteArray(33, 'k'), 5, QString()}, // no kind of ours
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.bytes.constData());
        EXPECT_EQ(DerlemeIsaretiBul(d.bytes).no, d.no);
        EXPECT_EQ(DerlemeIsaretiBul(d.bytes).tur, d.tur);
        // Read in parts, cut anywhere (a stored build comes a megabyte at a
        // time): the same mark.
        for (qsizetype kesik = 0; kesik <= d.bytes.size(); ++kesik) {
            DerlemeIsaretiArayici a;
            a.ekle(QByteArrayView(d.bytes).first(kesik));
            for (qsizetype i = kesik; i < d.bytes.size(); ++i)
                a.ekle(QByteArrayView(d.bytes).sliced(i, 1));
            const DerlemeIsareti i = a.sonuc();
            EXPECT_EQ(i.no, d.no) << kesik;
            EXPECT_EQ(i.tur, d.tur) << kesik;
        }
    }
}

// Every way a stored record can be wrong, on its head alone (the file's own
// bytes are checked against the signed digest when it is read).
TEST(DerlemeImzasi, OnlyTheHeadAsSignedForItsStoreIsValid)
{
    QTemporaryDir dir;
    const test::ImzaAnahtari anahtar = test::ImzaAnahtari::uret(), baska = test::ImzaAnahtari::uret();
    const QString acik = dir.filePath(QStringLiteral("acik.pem"));
    ASSERT_TRUE(anahtar.acigiYaz(acik));
    const QByteArray dosya = program(247);
    const QByteArray kayit = DerlemeyiImzala(dosya, programImzaAdi(), 247, kZaman, anahtar.ozel);
    ASSERT_EQ(kayit.mid(kImzaBasligiBoyu), dosya);
    const QByteArray bas = kayit.left(kImzaBasligiBoyu);
    const qsizetype baslik = 16, imza = 16 + 92;
    const auto degistir = [&](qsizetype konum) {
        QByteArray k = kayit;
        k[konum] = char(k[konum] ^ 0x01);
        return k;
    };
    const struct {
        const char* ne;
        QByteArray kayit;
        ImzaDurumu durum;
        QString ad = programImzaAdi();
        QString anahtar = {};
    } durumlar[] = {
        {"properly signed", kayit, ImzaDurumu::Gecerli},
        {"unsigned", dosya, ImzaDurumu::Imzasiz},
        {"another key", DerlemeyiImzala(dosya, programImzaAdi(), 247, kZaman, baska.ozel), ImzaDurumu::Gecersiz},
        {"build number raised", degistir(baslik + 7), ImzaDurumu::Gecersiz},
        {"time changed", degistir(baslik + 15), ImzaDurumu::Gecersiz},
        {"digest changed", degistir(baslik + 40), ImzaDurumu::Gecersiz},
        {"signature changed", degistir(imza + 3), ImzaDurumu::Gecersiz},
        {"mark changed", degistir(15), ImzaDurumu::Imzasiz},
        {"signed for the other store", kayit, ImzaDurumu::Gecersiz, guncelleyiciImzaAdi()},
        {"a byte before the head", "x" + kayit, ImzaDurumu::Imzasiz},
        {"head twice", bas + kayit, ImzaDurumu::Gecersiz},
        {"file cut short", bas + dosya.left(dosya.size() - 10), ImzaDurumu::Gecersiz},
        {"file grown", bas + dosya + "x", ImzaDurumu::Gecersiz},
        {"head alone", bas, ImzaDurumu::Gecersiz},
        {"malleable signature (S + L)", bas.left(imza) + sArtiL(bas.mid(imza, 64)) + dosya, ImzaDurumu::Gecersiz},
        {"no public key", kayit, ImzaDurumu::AnahtarYok, programImzaAdi(), dir.filePath(QStringLiteral("yok.pem"))},
    };
    for (const auto& d : durumlar) {
        const ImzaliBaslik b = ImzaBasligiAc(QByteArrayView(d.kayit).first(std::min(d.kayit.size(), kImzaBasligiBoyu)),
                                             d.kayit.size(), d.ad, d.anahtar.isEmpty() ? acik : d.anahtar);
        EXPECT_EQ(b.durum, d.durum) << d.ne;
    }

    // What the valid head says, as signed.
    const ImzaliBaslik b = ImzaBasligiAc(bas, kayit.size(), programImzaAdi(), acik);
    EXPECT_EQ(b.baslik.surum, 247u);
    EXPECT_EQ(b.baslik.zaman, kZaman);
    EXPECT_EQ(b.baslik.boy, dosya.size());
    EXPECT_EQ(b.baslik.platform, BuMakineninPlatformu());
    EXPECT_EQ(b.baslik.ozet, QCryptographicHash::hash(dosya, QCryptographicHash::Sha512));
    EXPECT_TRUE(BuMakineninProgramiMi(dosya));
}

namespace {

// A store of the program's database, with a program file to replace.
class Depo : public ::testing::TestWithParam<const DerlemeDeposu*> {
protected:
    void SetUp() override
    {
        c = test::openProgramDb(dir);
        ASSERT_TRUE(anahtar.acigiYaz(acik));
        hedef = dir.filePath(QStringLiteral("hedef"));
        QFile f(hedef);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(eski);
    }
    const DerlemeDeposu& depo() const { return *GetParam(); }

    // As the administrator's tool stores it, or as anyone with write access
    // to the database might.
    void kaydet(const QByteArray& kayit, qint64 boySutunu = -1, bool yalniz = true)
    {
        const QString tablo = QString::fromLatin1(depo().tablo);
        if (yalniz)
            c->exec(QStringLiteral("DELETE FROM ") + tablo);
        QString sutunlar = QStringLiteral("%1, %2, %3").arg(QString::fromLatin1(depo().dosya),
                                                           QString::fromLatin1(depo().boy),
                                                           QString::fromLatin1(depo().zaman));
        QString degerler = QStringLiteral(":F, :B, :Z");
        if (depo().adli) {
            sutunlar += QStringLiteral(", NAME");
            degerler += QStringLiteral(", 'KelvoFatura'");
        }
        c->exec(QStringLiteral("INSERT INTO ") + tablo + QStringLiteral(" (") + sutunlar + QStringLiteral(") VALUES (")
                    + degerler + u')',
                {{QStringLiteral("F"), kayit},
                 {QStringLiteral("B"), boySutunu < 0 ? kayit.size() : boySutunu},
                 {QStringLiteral("Z"), c->dialect().bindDateTime(QDateTime(QDate(2020, 1, 1), QTime(0, 0)))}});
    }
    QByteArray imzali(quint64 no, const QByteArray& dosya) const
    {
        return DerlemeyiImzala(dosya, depo().imzaAdi, no, kZaman, anahtar.ozel);
    }
    QByteArray hedefte() const
    {
        QFile f(hedef);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }

    QTemporaryDir dir;
    std::unique_ptr<Connection> c;
    test::ImzaAnahtari anahtar = test::ImzaAnahtari::uret();
    QString acik = dir.filePath(QStringLiteral("acik.pem"));
    QString hedef;
    const QByteArray eski = program(247);
};

} // namespace

// The running build is 247. Only a validly signed build numbered above it is
// written: whole, executable, with its signed time, nothing left beside it.
TEST_P(Depo, OnlyASignedNewerBuildIsWritten)
{
    // Three parts of the read, the mark cut between the first two.
    const QByteArray yeni = program(248, (1 << 20) - 70, depo().imzaAdi) + QByteArray(2 << 20, 'q');
    const QString oteki = &depo() == &ProgramDeposu() ? guncelleyiciImzaAdi() : programImzaAdi();
    const struct {
        const char* ne;
        QByteArray kayit;
        DerlemeYazimi::Sonuc sonuc;
        QString mesaj;
        qint64 boySutunu = -1;
    } durumlar[] = {
        {"nothing stored", QByteArray(), DerlemeYazimi::Yok, QString()},
        {"older", imzali(246, program(246)), DerlemeYazimi::Guncel, QStringLiteral("(derleme 246) buradakinden (derleme 247) daha eski ya da aynı sürüm")},
        {"the same", imzali(247, eski), DerlemeYazimi::Guncel, QStringLiteral("(derleme 247) buradakinden (derleme 247) daha eski ya da aynı sürüm")},
        {"the same, its size column changed", imzali(247, eski), DerlemeYazimi::Guncel, QStringLiteral("daha eski ya da aynı"), 999999},
        {"unsigned", yeni, DerlemeYazimi::Ret, QStringLiteral(" imzasız (imzasız ya da eski bir yönetim aracıyla yazılmış; sistem yöneticisi kelvofatura-yonetim yayinla ile yeniden yayınlamalıdır); yazılmadı")},
        {"signed with another key", DerlemeyiImzala(yeni, depo().imzaAdi, 248, kZaman, test::ImzaAnahtari::uret().ozel),
         DerlemeYazimi::Ret, QStringLiteral(" imzası geçersiz")},
        {"a byte of the file changed after signing",
         [&] {
             QByteArray k = imzali(248, yeni);
             k[(2 << 20) + 5] = 'X';
             return k;
         }(),
         DerlemeYazimi::Ret, QStringLiteral(" imzası geçersiz")},
        {"a Windows build", QByteArray("MZ\x90\x00", 4) + QByteArray(500, 'w'), DerlemeYazimi::Yok, QString()},
        // Signed for this store by a tool that did not look at what the file
        // is: the updater in the program's place, or the reverse.
        {"the other program's file", imzali(248, program(248, 300, oteki)), DerlemeYazimi::Ret,
         QStringLiteral(" aslında ") + (&depo() == &ProgramDeposu() ? GuncelleyiciDeposu() : ProgramDeposu()).neyin
             + QStringLiteral("; yazılmadı")},
        {"a file that does not say what it is", imzali(248, program(248, 300, QString())), DerlemeYazimi::Ret,
         QStringLiteral(" aslında türü yazmayan eski bir derleme; yazılmadı")},
        {"newer", imzali(248, yeni), DerlemeYazimi::Yazildi, QString()},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ne);
        kaydet(d.kayit, d.boySutunu);
        if (d.kayit.isEmpty())
            c->exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(depo().tablo));
        const DerlemeYazimi y = ImzaliDerlemeyiYaz(*c, depo(), acik, hedef, 247);
        EXPECT_EQ(y.sonuc, d.sonuc) << y.mesaj.toStdString();
        EXPECT_TRUE(d.mesaj.isEmpty() ? y.mesaj.isEmpty() : y.mesaj.startsWith(QStringLiteral("HATA: Veritabanındaki ") + depo().neyin) && y.mesaj.contains(d.mesaj))
            << y.mesaj.toStdString();
        if (d.sonuc != DerlemeYazimi::Yazildi) {
            EXPECT_EQ(hedefte(), eski);
            continue;
        }
        EXPECT_EQ(hedefte(), yeni);
        EXPECT_EQ(QFileInfo(hedef).lastModified(), kZaman);
        EXPECT_EQ(QFile::permissions(hedef) & QFileDevice::ExeOther, QFileDevice::ExeOther);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("kf-yeni")), QStringList());
    }
}

// A start reads what decides and no more: a stored image over the bound is
// refused by its size alone, whatever it holds.
TEST_P(Depo, AnImageOverTheBoundIsRefusedUnread)
{
    kaydet(imzali(248, program(248)));
    const DepodakiDerleme d = DepodakiDerlemeyiOku(*c, depo(), acik, 200);
    EXPECT_EQ(d.durum, DepoDurumu::Ret);
    EXPECT_TRUE(d.ret.startsWith(QStringLiteral("HATA: Veritabanındaki ") + depo().neyin + QStringLiteral(" çok büyük (")))
        << d.ret.toStdString();
    EXPECT_EQ(DepodakiDerlemeyiOku(*c, depo(), acik).durum, DepoDurumu::Gecerli);
}

// Windows workstations keep their builds in the same stores, in rows of
// their own, older or newer than this machine's: this machine's row decides,
// wherever it is, and the others are only counted.
TEST_P(Depo, OtherMachinesRowsArePassedOver)
{
    const QByteArray windows = QByteArray("MZ\x90\x00", 4) + QByteArray(500, 'w');
    const QByteArray yeni = program(248, 300, depo().imzaAdi);
    kaydet(windows);
    kaydet(imzali(248, yeni), -1, false);
    kaydet(windows, -1, false);
    const DepodakiDerleme d = DepodakiDerlemeyiOku(*c, depo(), acik);
    EXPECT_EQ(d.durum, DepoDurumu::Gecerli);
    EXPECT_EQ(d.baslik.surum, 248u);
    EXPECT_EQ(d.yabanciSatir, 2);
    const DerlemeYazimi y = ImzaliDerlemeyiYaz(*c, depo(), acik, hedef, 247);
    EXPECT_EQ(y.sonuc, DerlemeYazimi::Yazildi) << y.mesaj.toStdString();
    EXPECT_EQ(hedefte(), yeni);

    kaydet(windows);
    EXPECT_EQ(DepodakiDerlemeyiOku(*c, depo(), acik).durum, DepoDurumu::Yabanci);
}

INSTANTIATE_TEST_SUITE_P(Depolar, Depo, ::testing::Values(&ProgramDeposu(), &GuncelleyiciDeposu()),
                         [](const auto& i) { return std::string(i.param->tablo); });

// What a killed write left in the program folder goes at the next start or
// update; a write in progress (holding its file locked) is left alone.
TEST(ProgramDosyasiYazici, LeftoversOfAKilledWriteAreRemoved)
{
    QTemporaryDir dir;
    const auto dosyaYaz = [&](const QString& ad) {
        QFile f(dir.filePath(ad));
        f.open(QIODevice::WriteOnly);
        f.write("x");
        return f.fileName();
    };
    dosyaYaz(QStringLiteral(".KelvoFatura.kf-yeni-a1b2c3"));
    dosyaYaz(QStringLiteral(".guncelle.kf-yeni-zzzzzz"));
    dosyaYaz(QStringLiteral("KelvoFatura"));
    dosyaYaz(QStringLiteral(".KelvoFatura.kf-yeni-kisa")); // not a name the writer makes
    const QString yazilan = dosyaYaz(QStringLiteral(".guncelle.kf-yeni-yaziyr"));
    const int fd = ::open(QFile::encodeName(yazilan).constData(), O_RDONLY);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    EXPECT_EQ(ArtikGeciciDosyalariSil(dir.path()), 2);
    ::close(fd);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{QStringLiteral(".KelvoFatura.kf-yeni-kisa"), QStringLiteral(".guncelle.kf-yeni-yaziyr"),
                           QStringLiteral("KelvoFatura")}));
}

// Writes a megabyte over a small file in KF_DOLU_KLASOR, whose disk takes
// 64 KB (a tmpfs of this process's own mount namespace), or else under a
// file size limit of 64 KB.
KF_CHILD_PROCESS(DoluDiskeYaz)
{
    ::signal(SIGXFSZ, SIG_IGN);
    const QString klasor = qEnvironmentVariable("KF_DOLU_KLASOR");
    const QString hedef = klasor + QStringLiteral("/KelvoFatura");
    QFile f(hedef);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("eski");
    f.close();
    ProgramDosyasiYazici y(hedef);
    ASSERT_TRUE(y.acildi()) << y.hata().toStdString();
    const QByteArray megabayt(1 << 20, 'x');
    const bool yazildi = y.ekle(megabayt) && y.bitir(kZaman);
    EXPECT_FALSE(yazildi);
    EXPECT_EQ(y.hata(), qEnvironmentVariable("KF_BEKLENEN_HATA"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("eski"));
    EXPECT_EQ(QDir(klasor).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("KelvoFatura")});
}

// A full disk while a new build is written: the old program stays whole,
// nothing is left beside it, and the cause is named (it read "Unknown error").
TEST(ProgramDosyasiYazici, AFullDiskIsNamedAndLeavesTheOldFileWhole)
{
    QTemporaryDir dir;
    QProcess p;
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert(QStringLiteral("KF_DOLU_KLASOR"), dir.path());
    const QStringList cocuk = QStringList{QCoreApplication::applicationFilePath()}
                            + test::childProcessArguments("DoluDiskeYaz");
    // A disk of 64 KB needs a mount namespace; where this machine gives
    // none, a file size limit refuses the write just the same.
    const QStringList disk{QStringLiteral("-m"), QStringLiteral("--propagation"), QStringLiteral("private"),
                           QStringLiteral("sh"), QStringLiteral("-c"),
                           QStringLiteral("mount -t tmpfs -o size=64k kfdolu \"$KF_DOLU_KLASOR\" && exec \"$@\""),
                           QStringLiteral("sh")};
    const bool isim = QProcess::execute(QStringLiteral("unshare"), {QStringLiteral("-m"), QStringLiteral("true")}) == 0;
    ortam.insert(QStringLiteral("KF_BEKLENEN_HATA"), isim ? QStringLiteral("Diskte yer kalmadı.")
                                                          : DiskHatasiMetni(EFBIG));
    p.setProcessEnvironment(ortam);
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    if (isim)
        p.start(QStringLiteral("unshare"), disk + cocuk);
    else
        p.start(QStringLiteral("prlimit"), QStringList{QStringLiteral("--fsize=65536")} + cocuk);
    ASSERT_TRUE(test::bitti(p));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
}

} // namespace test_derleme_deposu
