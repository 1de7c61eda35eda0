// The small files a screen saves (the invoice-number file, the local pool's
// settings, a calculation's log, a document's bytes) are synced beside the
// window: with another program keeping the disk busy the sync waits for
// seconds, and the window goes on turning meanwhile. A sync the disk failed
// is said and leaves the file as it was, so a number is never taken as
// saved when it is not.
#include "SenkronGozcusu.h"
#include "core/helpers/ByteDosya.h"
#include "core/numbering/YerelFaturaNoDosyasi.h"
#include "core/settings/YerelHavuzDosyasi.h"
#include "core/startup/ProgramDosyasiYaz.h"
#include "invoicing/pricing/HesapLogBelgesi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>

namespace test_kucuk_dosya_kayitlari {
using namespace kf;

struct Kaydeden {
    const char* ad;
    // Where it saves: in `klasor`, or the program's own number file.
    std::function<QString(const QString& klasor)> yol;
    std::function<bool(const QString& yol)> kaydet;
};

const QByteArray kEski = "A\r\n5\r\n";

// The save's own way of saying it failed (false, or a thrown message) as false.
bool kaydedildi(const std::function<void()>& kaydet)
{
    try {
        kaydet();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

const std::vector<Kaydeden> kKaydedenler = {
    {"calculation log", [](const QString& k) { return k + QStringLiteral("/HesapLog.doc"); },
     [](const QString& yol) { return HesapLogKaydet({QStringLiteral("KDV %18")}, yol); }},
    {"document bytes", [](const QString& k) { return k + QStringLiteral("/belge.pdf"); },
     [](const QString& yol) { return kaydedildi([&] { ByteDizisiDosyayaYaz("%PDF-1.4", yol); }); }},
    {"local pool's settings", [](const QString&) { return yerelFaturaNoDosyaYolu(); },
     [](const QString&) { return kaydedildi([] { YerelHavuzYaz(QStringLiteral("B"), QStringLiteral("7")); }); }},
    {"invoice number advanced", [](const QString&) { return yerelFaturaNoDosyaYolu(); },
     [](const QString&) {
         bool ilerledi = false;
         return kaydedildi([&] { ilerledi = numara::yerelIlerlet(QStringLiteral("A"), 5, 999).isEmpty(); }) && ilerledi;
     }},
};

QByteArray icerik(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void eskiyiYaz(const QString& yol)
{
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(kEski), kEski.size());
}

// The files beside it, the number file's lock aside.
QStringList yanindakiler(const QString& yol)
{
    QStringList adlar = QDir(QFileInfo(yol).absolutePath()).entryList(QDir::Files | QDir::Hidden);
    adlar.removeIf([](const QString& ad) { return ad.endsWith(QStringLiteral(".lock")); });
    return adlar;
}

TEST(KucukDosyaKayitlari, SyncedBesideTheWindowAndPutInPlaceWhole)
{
    for (const Kaydeden& k : kKaydedenler) {
        SCOPED_TRACE(k.ad);
        QTemporaryDir klasor;
        const QString yol = k.yol(klasor.path());
        eskiyiYaz(yol);
        test::SenkronGozcusu senkron;
        ASSERT_TRUE(k.kaydet(yol));
        EXPECT_TRUE(senkron.yanindaBirKez(yol));
        EXPECT_NE(icerik(yol), kEski);
    }
}

TEST(KucukDosyaKayitlari, AFailedSyncIsSaidAndLeavesTheEarlierFile)
{
    for (const Kaydeden& k : kKaydedenler) {
        SCOPED_TRACE(k.ad);
        QTemporaryDir klasor;
        const QString yol = k.yol(klasor.path());
        eskiyiYaz(yol);
        const QStringList once = yanindakiler(yol);
        test::SenkronGozcusu senkron(EIO);
        EXPECT_FALSE(k.kaydet(yol));
        EXPECT_EQ(senkron.kayitlar().size(), 1u);
        EXPECT_EQ(icerik(yol), kEski);
        EXPECT_EQ(yanindakiler(yol), once);
    }
}

// A new build of the updater is written at the start, while the window of
// the start's steps shows: its syncs and its rename run beside that window,
// whose events go on turning (an event posted before has run once it is
// done, which only a turning event loop does).
TEST(KucukDosyaKayitlari, ANewBuildIsSyncedBesideTheStartsWindow)
{
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(QStringLiteral("guncelle"));
    ProgramDosyasiYazici yazici(yol);
    ASSERT_TRUE(yazici.acildi()) << yazici.hata().toStdString();
    ASSERT_TRUE(yazici.ekle("yeni derleme"));
    bool dondu = false;
    QMetaObject::invokeMethod(QCoreApplication::instance(), [&] { dondu = true; }, Qt::QueuedConnection);
    ASSERT_TRUE(yazici.bitir({})) << yazici.hata().toStdString();
    EXPECT_TRUE(dondu) << "the window's events stood still while it was synced";
    EXPECT_EQ(icerik(yol), QByteArray("yeni derleme"));
    QCoreApplication::processEvents(); // the event, where it has not run
}

} // namespace test_kucuk_dosya_kayitlari
