// A preview's pages are written to their file on a thread of their own: the
// window that prepares them never waits on a write the disk holds, a page
// still waiting to be written reads back from the queue, and a write the disk
// refused is said at the next page added or read.
#include "platform/QueuedWrites.h"
#include "reports/engine/PageFile.h"

#include <QFile>
#include <cerrno>
#include <gtest/gtest.h>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <unistd.h>
#include <vector>

namespace test_page_file_writes {
using namespace kf;
using report::Page;
using report::PageFile;
using report::Primitive;

std::mutex g_kayit;
std::vector<std::thread::id> g_yazanlar; // the thread of every write, in turn
int g_hata = 0; // with it every write fails
// Held by a test to keep the writes waiting.
std::mutex g_kapi;

long yaz(int fd, const char* veri, long boy, qint64 yer)
{
    {
        const std::lock_guard kapi(g_kapi);
    }
    {
        const std::lock_guard kayit(g_kayit);
        g_yazanlar.push_back(std::this_thread::get_id());
        if (g_hata != 0) {
            errno = g_hata;
            return -1;
        }
    }
    return long(::pwrite(fd, veri, std::size_t(boy), off_t(yer)));
}

// Watches the page files' writes while it lives.
class YazimGozcusu {
public:
    explicit YazimGozcusu(int hata = 0)
    {
        QueuedWrites::settle();
        g_yazanlar.clear();
        g_hata = hata;
        eski_ = QueuedWrites::setWrite(&yaz);
    }
    ~YazimGozcusu()
    {
        QueuedWrites::settle();
        QueuedWrites::setWrite(eski_);
        g_hata = 0;
    }
    std::vector<std::thread::id> yazanlar() const
    {
        const std::lock_guard kayit(g_kayit);
        return g_yazanlar;
    }

private:
    QueuedWrites::Write eski_;
};

Page sayfa(int no)
{
    Page p;
    p.number = no;
    for (int i = 0; i < 3; ++i) {
        Primitive x;
        x.text = QStringLiteral("ÇAĞDAŞ GÜMRÜK sayfa %1 satır %2").arg(no).arg(i);
        x.rect = QRectF(10, 10 + 5 * i, 120, 5);
        p.items.push_back(x);
    }
    return p;
}

TEST(PageFileWrites, PagesAreWrittenOffTheWindowsThreadAndReadBackWhetherWrittenOrNot)
{
    YazimGozcusu gozcu;
    PageFile dosya;
    {
        // The disk holds every write: the pages are added all the same.
        std::unique_lock kapi(g_kapi);
        for (int no = 1; no <= 20; ++no)
            dosya.append(sayfa(no));
        EXPECT_EQ(QFile(dosya.fileName()).size(), 0) << "written by the thread that added them";
        for (const int i : {7, 0, 19}) {
            SCOPED_TRACE(i);
            EXPECT_EQ(dosya.page(i).number, i + 1);
            ASSERT_EQ(dosya.page(i).items.size(), 3u);
            EXPECT_EQ(dosya.page(i).items[2].text, sayfa(i + 1).items[2].text);
        }
    }
    QueuedWrites::settle();
    EXPECT_GT(QFile(dosya.fileName()).size(), 0);
    const auto yazanlar = gozcu.yazanlar();
    ASSERT_FALSE(yazanlar.empty());
    for (const std::thread::id is : yazanlar)
        EXPECT_NE(is, std::this_thread::get_id()) << "written on the window's thread";
    dosya.append(sayfa(21));
    for (const int i : {3, 20, 12}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(dosya.page(i).number, i + 1);
        EXPECT_EQ(dosya.page(i).items[0].text, sayfa(i + 1).items[0].text);
    }
}

// A preview closed while its pages wait for the disk: it closes at once, and
// what was still waiting is not written.
TEST(PageFileWrites, AClosedPreviewsWaitingPagesAreDropped)
{
    YazimGozcusu gozcu;
    {
        std::unique_lock kapi(g_kapi);
        auto dosya = std::make_unique<PageFile>();
        for (int no = 1; no <= 20; ++no)
            dosya->append(sayfa(no));
        dosya.reset();
    }
    QueuedWrites::settle();
    EXPECT_LE(gozcu.yazanlar().size(), 1u) << "only the write under way at the close";
}

// A disk that refused a page: the next page added and the next page read
// say so, as a write done in place did.
TEST(PageFileWrites, ARefusedWriteIsSaidAtTheNextAppendAndRead)
{
    const std::string yazilamadi = "HATA: Döküm sayfaları geçici dosyaya yazılamadı.";
    YazimGozcusu gozcu(ENOSPC);
    PageFile dosya;
    dosya.append(sayfa(1));
    QueuedWrites::settle();
    ASSERT_EQ(gozcu.yazanlar().size(), 1u);
    try {
        dosya.append(sayfa(2));
        ADD_FAILURE() << "a page added after a refused write";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(e.what(), yazilamadi);
    }
    try {
        dosya.page(0);
        ADD_FAILURE() << "a page read back after a refused write";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(e.what(), yazilamadi);
    }
}

} // namespace test_page_file_writes
