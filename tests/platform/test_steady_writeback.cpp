// A long file is handed to the disk a few megabytes at a time as it is
// written, never the page being filled nor what may still wait in the file's
// own buffer; a short one is left to the system.
#include "platform/SteadyWriteback.h"
#include "reports/engine/PageFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace test_steady_writeback {
using namespace kf;

struct Istek {
    int fd;
    qint64 bas, son;
};
std::vector<Istek> g_istekler;

// Counts what would be asked of the system while it lives.
class IstekSayaci {
public:
    IstekSayaci()
    {
        g_istekler.clear();
        eski_ = SteadyWriteback::setWriteOut([](int fd, qint64 bas, qint64 son) { g_istekler.push_back({fd, bas, son}); });
    }
    ~IstekSayaci() { SteadyWriteback::setWriteOut(eski_); }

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
            yazilan += b.size();
            for (std::size_t i = once; i < g_istekler.size(); ++i) {
                EXPECT_EQ(g_istekler[i].fd, dosya.handle());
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
    qint64 sonraki = 0;
    for (const Istek& i : g_istekler) {
        EXPECT_EQ(i.bas, sonraki);
        sonraki = i.son;
    }
    EXPECT_GT(sonraki, boyut - SteadyWriteback::kStep - (64 << 10));
    EXPECT_EQ(dosya.page(2).number, 3);
    EXPECT_EQ(dosya.page(2).items[7].text, QString(5000, u'h'));
}

} // namespace test_steady_writeback
