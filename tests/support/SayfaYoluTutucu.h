#pragma once
// Holds the lane a connection reads its lists' pages in (as a disk that does
// not answer would) until released: whatever is queued there waits behind it,
// and nothing of the test races a clock.
//
//     test::SayfaYoluTutucu tutucu(db());
//     ... a page asked for waits; another list's count comes meanwhile ...
//     tutucu.birak();
//     tutucu.bosalmasiniBekle(); // what waited behind it has run and answered
#include "Bekle.h"
#include "platform/BackgroundQuery.h"
#include "platform/Connection.h"

#include <QObject>
#include <gtest/gtest.h>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace kf::test {

class SayfaYoluTutucu {
public:
    explicit SayfaYoluTutucu(Connection& c) : c_(c)
    {
        c_.background()->run(
            QStringLiteral("held by the test"),
            [s = durum_](Connection&) {
                std::unique_lock<std::mutex> l(s->kilit);
                s->tutuyor = true;
                s->uyan.wait(l, [&] { return s->birak; });
                s->tutuyor = false;
                return QVariant();
            },
            &baglam_, [](const QVariant&, const QString&) {}, BackgroundQuery::Lane::Pages);
        if (!bekle([this] { return tutuyor(); }))
            ADD_FAILURE() << "the pages' lane was not held";
    }
    ~SayfaYoluTutucu() { birak(); }
    SayfaYoluTutucu(const SayfaYoluTutucu&) = delete;
    SayfaYoluTutucu& operator=(const SayfaYoluTutucu&) = delete;

    bool tutuyor() const
    {
        const std::lock_guard<std::mutex> l(durum_->kilit);
        return durum_->tutuyor;
    }
    void birak()
    {
        {
            const std::lock_guard<std::mutex> l(durum_->kilit);
            durum_->birak = true;
        }
        durum_->uyan.notify_all();
    }
    // After birak: true once what was queued behind the hold has run and its
    // answers have been handled (the lane takes its requests in turn).
    bool bosalmasiniBekle()
    {
        auto geldi = std::make_shared<bool>(false);
        c_.background()->run(QStringLiteral("after the hold"), [](Connection&) { return QVariant(); }, &baglam_,
                             [geldi](const QVariant&, const QString&) { *geldi = true; }, BackgroundQuery::Lane::Pages);
        return bekle([geldi] { return *geldi; });
    }

private:
    struct Durum {
        mutable std::mutex kilit;
        std::condition_variable uyan;
        bool tutuyor = false, birak = false;
    };
    Connection& c_;
    std::shared_ptr<Durum> durum_ = std::make_shared<Durum>();
    QObject baglam_;
};

} // namespace kf::test
