#include "reports/run/ArkaParcalar.h"

#include <chrono>
#include <utility>

#include "platform/BesideTheWindow.h"
#include "platform/Connection.h"
#include "platform/ReadingMoment.h"

namespace kf {

int ArkadaYaz(ReadingMoment& an, const std::function<int()>& yaz)
{
    if (!an.ownConnection())
        return yaz();
    int satir = 0;
    besideTheWindow([&] { satir = yaz(); });
    return satir;
}

ArkaParcalar::ArkaParcalar(Connection& c, std::function<int()> yeni, std::function<bool()> kaldi)
    : c_(c), yeni_(std::move(yeni)), kaldi_(std::move(kaldi)), kalan_(kaldi_())
{
}

ArkaParcalar::~ArkaParcalar()
{
    std::unique_lock l(m_);
    dur_ = true;
    cv_.notify_all();
    // A preview closed while a part is read: the part is dropped with it. An
    // interrupt reaches only the statement running as it comes, none that
    // starts after: asked again until the part has ended.
    while (yaziyor_ && !bitti_) {
        l.unlock();
        c_.interrupt();
        l.lock();
        cv_.wait_for(l, std::chrono::milliseconds(5), [this] { return bitti_; });
    }
    l.unlock();
    if (is_.joinable())
        is_.join();
}

void ArkaParcalar::calis()
{
    std::unique_lock l(m_);
    for (;;) {
        cv_.wait(l, [this] { return istendi_ || dur_; });
        if (dur_)
            return;
        istendi_ = false;
        l.unlock();
        int satir = 0;
        bool kalan = false;
        std::exception_ptr hata;
        try {
            // A part's time is up for the window's sake: here the parts go
            // on until rows come.
            do {
                satir = yeni_();
                kalan = kaldi_();
            } while (satir == 0 && kalan && !dur_);
        } catch (...) {
            hata = std::current_exception();
        }
        l.lock();
        satir_ = satir;
        kalan_ = kalan;
        hata_ = hata;
        bitti_ = true;
        cv_.notify_all();
    }
}

int ArkaParcalar::al()
{
    std::unique_lock l(m_);
    if (!yaziyor_) {
        if (!kalan_)
            return 0;
        yaziyor_ = true;
        bitti_ = false;
        istendi_ = true;
        if (!is_.joinable())
            is_ = std::thread([this] { calis(); });
        cv_.notify_all();
    }
    if (!cv_.wait_for(l, std::chrono::milliseconds(kBekleMs), [this] { return bitti_; }))
        return 0;
    yaziyor_ = false;
    if (hata_) {
        kalan_ = false;
        std::rethrow_exception(std::exchange(hata_, nullptr));
    }
    return std::exchange(satir_, 0);
}

bool ArkaParcalar::kaldi() const
{
    std::lock_guard l(m_);
    return yaziyor_ || kalan_;
}

void ArkaParcalar::bekle()
{
    if (!yaziyor_)
        return;
    std::unique_lock l(m_);
    cv_.wait(l, [this] { return bitti_; });
}

} // namespace kf
