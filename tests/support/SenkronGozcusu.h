#pragma once
// Watches the sync of every file a save finishes (SteadySaveFile::finish)
// while it lives: on which thread it ran, the file's name and size then, and
// whether the window's thread went on turning its events meanwhile (the sync
// waits, on a thread of its own, until an event posted to the window's
// thread has run). With an error number it fails every sync as a disk that
// did not take the file would.
//
//     SenkronGozcusu senkron;
//     ASSERT_TRUE(writePdf(model, yol));
//     EXPECT_FALSE(senkron.kayitlar()[0].pencereninIsi);
//     EXPECT_TRUE(senkron.yanindaBirKez(yol)); // or the whole save's checks at once
#include "Bekle.h"
#include "platform/SteadyWriteback.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <QThread>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <string>
#include <vector>

namespace kf::test {

class SenkronGozcusu {
public:
    struct Kayit {
        bool pencereninIsi; // the sync ran on the window's thread
        bool olaylarDondu; // the window's events turned while it ran
        QString yol; // the file synced, as named then
        qint64 boyut;
    };

    explicit SenkronGozcusu(int hata = 0)
    {
        durum().hata = hata;
        durum().kayitlar.clear();
        eski_ = SteadySaveFile::setSync(&senkron);
    }
    ~SenkronGozcusu() { SteadySaveFile::setSync(eski_); }
    SenkronGozcusu(const SenkronGozcusu&) = delete;
    SenkronGozcusu& operator=(const SenkronGozcusu&) = delete;

    std::vector<Kayit> kayitlar() const
    {
        const std::lock_guard kilit(durum().kilit);
        return durum().kayitlar;
    }

    // One sync, beside the window's thread, whose events went on turning, of
    // the whole file before it was put in place under `yol`.
    ::testing::AssertionResult yanindaBirKez(const QString& yol) const
    {
        const auto k = kayitlar();
        if (k.size() != 1)
            return ::testing::AssertionFailure() << k.size() << " syncs";
        if (k[0].pencereninIsi)
            return ::testing::AssertionFailure() << "synced on the window's thread";
        if (!k[0].olaylarDondu)
            return ::testing::AssertionFailure() << "the window's events stood still meanwhile";
        if (k[0].yol == yol)
            return ::testing::AssertionFailure() << "in place before it was synced";
        if (k[0].boyut != QFileInfo(yol).size())
            return ::testing::AssertionFailure() << k[0].boyut << " bytes synced of " << QFileInfo(yol).size();
        return ::testing::AssertionSuccess();
    }

private:
    struct Durum {
        std::mutex kilit;
        std::vector<Kayit> kayitlar;
        int hata = 0;
    };
    static Durum& durum()
    {
        static Durum d;
        return d;
    }

    // Set on the window's thread by an event posted there.
    struct Tur {
        std::mutex kilit;
        std::condition_variable geldi;
        bool dondu = false;
    };

    static int senkron(int fd)
    {
        Kayit k{QThread::currentThread() == QCoreApplication::instance()->thread(), false, {}, -1};
        char yol[4096] = {};
        const ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), yol, sizeof yol - 1);
        k.yol = QString::fromLocal8Bit(yol, n > 0 ? int(n) : 0);
        struct stat s {};
        if (::fstat(fd, &s) == 0)
            k.boyut = s.st_size;
        if (!k.pencereninIsi) {
            auto tur = std::make_shared<Tur>();
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [tur] {
                    const std::lock_guard kilit(tur->kilit);
                    tur->dondu = true;
                    tur->geldi.notify_all();
                },
                Qt::QueuedConnection);
            std::unique_lock kilit(tur->kilit);
            k.olaylarDondu = tur->geldi.wait_for(kilit, std::chrono::milliseconds(kAskiMs), [&] { return tur->dondu; });
        }
        {
            const std::lock_guard kilit(durum().kilit);
            durum().kayitlar.push_back(k);
        }
        if (durum().hata != 0) {
            errno = durum().hata;
            return -1;
        }
        return ::fdatasync(fd);
    }

    SteadySaveFile::Sync eski_;
};

} // namespace kf::test
