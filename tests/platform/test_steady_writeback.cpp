// A long file is handed to the disk a few megabytes at a time as it is
// written, never the page being filled nor what may still wait in the file's
// own buffer; a short one is left to the system.
#include "platform/SteadyWriteback.h"
#include "platform/QueuedWrites.h"
#include "SenkronGozcusu.h"
#include "export/rules/PaketDosyalari.h"
#include "reports/engine/PageExport.h"
#include "reports/engine/PageFile.h"
#include "reports/engine/PagePainting.h"

#include <QImage>
#include <QRandomGenerator>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <mutex>
#include <thread>
#include <vector>

namespace test_steady_writeback {
using namespace kf;

struct Istek {
    ino_t dosya; // the file the request's handle is on
    qint64 bas, son;
    std::thread::id is; // where it was asked
};
std::vector<Istek> g_istekler;
// Held by a test to keep the write-outs asked elsewhere waiting.
std::mutex g_kapi;
const std::thread::id g_testinki = std::this_thread::get_id();

ino_t dosyasi(int fd)
{
    struct stat s {};
    return ::fstat(fd, &s) == 0 ? s.st_ino : 0;
}

// Counts what would be asked of the system while it lives; the requests are
// looked at once settle() has let them through.
class IstekSayaci {
public:
    IstekSayaci()
    {
        SteadyWriteback::settle();
        g_istekler.clear();
        eski_ = SteadyWriteback::setWriteOut([](int fd, qint64 bas, qint64 son) {
            if (std::this_thread::get_id() != g_testinki) {
                const std::lock_guard kapi(g_kapi); // through once the test lets go
            }
            g_istekler.push_back({dosyasi(fd), bas, son, std::this_thread::get_id()});
        });
    }
    ~IstekSayaci()
    {
        SteadyWriteback::settle();
        SteadyWriteback::setWriteOut(eski_);
    }

private:
    SteadyWriteback::WriteOut eski_;
};

TEST(SteadyWriteback, ASavedFileIsHandedToTheDiskAStepAtATimeBehindItsEnd)
{
    struct Durum {
        qint64 boyut;
        int parca; // bytes per write (a PDF writer's small ones, a page's large one)
    };
    for (const Durum d : {Durum{100 << 10, 1000}, Durum{(10 << 20) + 12345, 1000}, Durum{(9 << 20) + 1, 3 << 20}}) {
        SCOPED_TRACE(d.boyut);
        IstekSayaci sayac;
        QTemporaryDir klasor;
        const QString yol = klasor.filePath(QStringLiteral("rapor.pdf"));
        SteadySaveFile dosya(yol);
        ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
        const QByteArray parca(d.parca, 'x');
        qint64 yazilan = 0;
        while (yazilan < d.boyut) {
            const QByteArray b = parca.left(int(std::min<qint64>(d.parca, d.boyut - yazilan)));
            const std::size_t once = g_istekler.size();
            ASSERT_EQ(dosya.write(b), b.size());
            SteadyWriteback::settle();
            yazilan += b.size();
            for (std::size_t i = once; i < g_istekler.size(); ++i) {
                EXPECT_EQ(g_istekler[i].dosya, dosyasi(dosya.handle()));
                // What the file may still hold in its buffer (16 KB) and the page being filled stay out.
                EXPECT_LE(g_istekler[i].son, yazilan - (16 << 10));
            }
        }
        qint64 sonraki = 0;
        for (const Istek& i : g_istekler) {
            EXPECT_EQ(i.bas, sonraki) << "asked for in one run from the start";
            EXPECT_GE(i.son - i.bas, SteadyWriteback::kStep);
            sonraki = i.son;
        }
        if (d.boyut < SteadyWriteback::kStep)
            EXPECT_TRUE(g_istekler.empty());
        else
            EXPECT_GT(sonraki, d.boyut - SteadyWriteback::kStep - (64 << 10)) << "no more than a step left to the system";
        ASSERT_TRUE(dosya.commit());
        EXPECT_EQ(QFile(yol).size(), d.boyut);
    }
}

// A year's preview keeps a gigabyte of pages in its file: handed to the disk
// as they come, and each page still reads back as it was written.
TEST(SteadyWriteback, APreviewsPageFileIsHandedToTheDiskAsItGrows)
{
    IstekSayaci sayac;
    report::PageFile dosya;
    report::Page sayfa;
    for (int i = 0; i < 100; ++i) {
        report::Primitive p;
        p.text = QString(5000, QChar(u'a' + i % 26));
        sayfa.items.push_back(p);
    }
    qint64 boyut = 0;
    for (int n = 1; boyut < (10 << 20); ++n) {
        sayfa.number = n;
        dosya.append(sayfa);
        boyut = QFile(dosya.fileName()).size();
    }
    QueuedWrites::settle();
    boyut = QFile(dosya.fileName()).size();
    SteadyWriteback::settle();
    qint64 sonraki = 0;
    for (const Istek& i : g_istekler) {
        EXPECT_EQ(i.bas, sonraki);
        sonraki = i.son;
    }
    EXPECT_GT(sonraki, boyut - SteadyWriteback::kStep - (64 << 10));
    EXPECT_EQ(dosya.page(2).number, 3);
    EXPECT_EQ(dosya.page(2).items[7].text, QString(5000, u'h'));
}

// A year's report saved as PDF makes hundreds of megabytes: handed to the
// disk as it is written, and still a whole file once saved.
TEST(SteadyWriteback, APdfIsHandedToTheDiskAsItIsWritten)
{
    IstekSayaci sayac;
    // Pictures of noise, which no compression makes small.
    QImage gurultu(1200, 1200, QImage::Format_RGB32);
    QRandomGenerator rastgele(7);
    for (int y = 0; y < gurultu.height(); ++y)
        for (int x = 0; x < gurultu.width(); ++x)
            gurultu.setPixel(x, y, rastgele.generate() | 0xff000000u);
    report::PageModel model;
    model.title = QStringLiteral("Gürültü");
    model.paperMm = QSizeF(210, 297);
    for (int n = 1; n <= 4; ++n) {
        report::Page sayfa;
        sayfa.number = n;
        report::Primitive p;
        p.type = report::Primitive::Type::Image;
        p.rect = QRectF(10, 10, 190, 190);
        p.image = std::make_shared<const QImage>(gurultu.copy());
        sayfa.items.push_back(p);
        model.pages.push_back(sayfa);
    }
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(QStringLiteral("gurultu.pdf"));
    ASSERT_EQ(report::writePdf(model, yol, {}), report::Painted::Whole);
    SteadyWriteback::settle();
    const qint64 boyut = QFile(yol).size();
    ASSERT_GT(boyut, SteadyWriteback::kStep + (1 << 20)) << "the pictures were made small after all";
    qint64 sonraki = 0;
    for (const Istek& i : g_istekler) {
        EXPECT_EQ(i.bas, sonraki);
        sonraki = i.son;
    }
    EXPECT_GT(sonraki, boyut - SteadyWriteback::kStep - (64 << 10));
    QFile pdf(yol);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    pdf.seek(boyut - 6);
    EXPECT_TRUE(pdf.readAll().contains("%%EOF"));
}

// An export package's copy into the backup folder is as large as the
// package: handed to the disk as it is copied, and the same bytes.
TEST(SteadyWriteback, AnExportPackagesBackupCopyIsHandedToTheDiskAsItIsCopied)
{
    QTemporaryDir klasor;
    const QString kaynak = klasor.filePath(QStringLiteral("FT_paket.xml"));
    QByteArray icerik((9 << 20) + 321, Qt::Uninitialized);
    for (qsizetype i = 0; i < icerik.size(); ++i) icerik[i] = char('a' + i % 23);
    {
        QFile f(kaynak);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(icerik), icerik.size());
    }
    IstekSayaci sayac;
    const QString kopya = klasor.filePath(QStringLiteral("yedek.xml"));
    ASSERT_TRUE(DosyaKopyala(kaynak, kopya));
    SteadyWriteback::settle();
    qint64 sonraki = 0;
    for (const Istek& i : g_istekler) {
        EXPECT_EQ(i.bas, sonraki);
        sonraki = i.son;
    }
    EXPECT_GT(sonraki, icerik.size() - SteadyWriteback::kStep - (64 << 10)) << "no more than a step left to the system";
    QFile f(kopya);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll() == icerik);
}

// The kernel holds whoever asks for a write-out while the disk is busy: the
// writer (a preview's pages on the window's thread) never asks itself, and
// the request still reaches the file it was for once the writer has closed
// it and another file has taken its handle's number.
TEST(SteadyWriteback, TheWriteOutIsAskedForOffTheWritersThreadOnTheWritersFile)
{
    IstekSayaci sayac;
    QTemporaryDir klasor;
    ino_t yazilan = 0;
    std::unique_lock kapi(g_kapi);
    {
        QFile dosya(klasor.filePath(QStringLiteral("sayfalar")));
        ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
        yazilan = dosyasi(dosya.handle());
        SteadyWriteback steady;
        const QByteArray parca(1 << 20, 'x');
        for (int i = 0; i < 12; ++i) {
            ASSERT_EQ(dosya.write(parca), parca.size());
            ASSERT_TRUE(dosya.flush());
            steady.written(dosya.handle(), dosya.size());
        }
    }
    QFile baska(klasor.filePath(QStringLiteral("baska")));
    ASSERT_TRUE(baska.open(QIODevice::WriteOnly));
    kapi.unlock();
    SteadyWriteback::settle();
    ASSERT_FALSE(g_istekler.empty());
    for (const Istek& i : g_istekler) {
        EXPECT_NE(i.is, std::this_thread::get_id()) << "asked on the writer's thread";
        EXPECT_EQ(i.dosya, yazilan);
    }
}

// The window's own saves, each writing its file at the path given.
struct Kaydeden {
    const char* ad;
    std::function<bool(const QString& klasor, const QString& yol)> kaydet;
};

report::PageModel birSayfa()
{
    report::PageModel model;
    model.title = QStringLiteral("Ekstre");
    model.paperMm = QSizeF(210, 297);
    report::Page sayfa;
    sayfa.number = 1;
    report::Primitive p;
    p.text = QStringLiteral("ÇAĞDAŞ GÜMRÜK 1.250,00");
    p.rect = QRectF(10, 10, 120, 5);
    sayfa.items.push_back(p);
    model.pages.push_back(sayfa);
    return model;
}

const std::vector<Kaydeden> kKaydedenler = {
    {"PDF", [](const QString&, const QString& yol) { return report::writePdf(birSayfa(), yol, {}) == report::Painted::Whole; }},
    {"preview's text file", [](const QString&, const QString& yol) { return report::writeText(birSayfa(), yol); }},
    {"package's backup copy",
     [](const QString& klasor, const QString& yol) {
         const QString kaynak = klasor + QStringLiteral("/FT_paket.xml");
         {
             QFile f(kaynak);
             if (!f.open(QIODevice::WriteOnly) || f.write(QByteArray(100000, 'p')) != 100000)
                 return false;
         }
         return DosyaKopyala(kaynak, yol);
     }},
};

// The sync that ends a save holds whoever waits for it while another writer
// keeps the disk busy: it runs beside the window's thread, whose events go on
// turning, and the file appears under its name only once synced whole.
TEST(SteadyWriteback, ASavedFileIsSyncedAwayFromTheWindowAndPutInPlaceWhole)
{
    for (const Kaydeden& k : kKaydedenler) {
        SCOPED_TRACE(k.ad);
        QTemporaryDir klasor;
        const QString yol = klasor.filePath(QStringLiteral("kayit"));
        test::SenkronGozcusu senkron;
        ASSERT_TRUE(k.kaydet(klasor.path(), yol));
        EXPECT_TRUE(senkron.yanindaBirKez(yol));
        EXPECT_GT(QFile(yol).size(), 0);
    }
}

// A disk that did not take the file: the save says so, and the file saved
// before under the name stays as it was, with nothing half-written beside it.
TEST(SteadyWriteback, AFailedSyncIsSaidAndLeavesTheEarlierFile)
{
    for (const Kaydeden& k : kKaydedenler) {
        SCOPED_TRACE(k.ad);
        QTemporaryDir klasor;
        const QString yol = klasor.filePath(QStringLiteral("kayit"));
        {
            QFile eski(yol);
            ASSERT_TRUE(eski.open(QIODevice::WriteOnly));
            eski.write("eski");
        }
        const QStringList once = QDir(klasor.path()).entryList(QDir::Files);
        test::SenkronGozcusu senkron(EIO);
        EXPECT_FALSE(k.kaydet(klasor.path(), yol));
        EXPECT_EQ(senkron.kayitlar().size(), 1u);
        QFile eski(yol);
        ASSERT_TRUE(eski.open(QIODevice::ReadOnly));
        EXPECT_EQ(eski.readAll(), QByteArray("eski"));
        QStringList sonra = QDir(klasor.path()).entryList(QDir::Files);
        sonra.removeAll(QStringLiteral("FT_paket.xml"));
        EXPECT_EQ(sonra, once);
    }
    // The cause is the one said.
    QTemporaryDir klasor;
    test::SenkronGozcusu senkron(ENOSPC);
    SteadySaveFile dosya(klasor.filePath(QStringLiteral("dolu")));
    ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
    dosya.write("x");
    EXPECT_FALSE(dosya.finish());
    EXPECT_EQ(dosya.errorString(), QString::fromLocal8Bit(std::strerror(ENOSPC)));
}

} // namespace test_steady_writeback
