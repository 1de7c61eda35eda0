#include "reports/expense/GiderTurParcalari.h"

#include <algorithm>
#include <utility>

namespace kf {

GiderTurParcalari::GiderTurParcalari(QList<GiderTuru> turler, const QDateTime& ilk, const QDateTime& sonraki,
                                     int satirHedefi, Yazici yaz, Yazici biriktir, Tasiyici tasi)
    : turler_(std::move(turler)), ilk_(ilk), sonraki_(sonraki), hedef_(GunParcalari::hedef(satirHedefi)),
      yaz_(std::move(yaz)), biriktir_(std::move(biriktir)), tasi_(std::move(tasi)), butce_(hedef_)
{
    qint64 toplam = 0;
    for (const GiderTuru& t : turler_)
        toplam += t.satir;
    enCok_ = std::max<qint64>(8 * qint64(hedef_), toplam / 64);
    // A day part reads every type's documents of its days: about sixteen
    // parts' worth of the report's rows at most, however few are its types'.
    const qint64 gunler = std::max<qint64>(1, ilk_.daysTo(sonraki_));
    gunSiniri_ = std::max<qint64>(1, 16 * qint64(hedef_) * gunler / std::max<qint64>(1, toplam));
}

int GiderTurParcalari::sonraki()
{
    if (gunler_) {
        int satir = gunler_->sonraki();
        if (gunler_->bitti()) {
            gunler_.reset();
            sira_ = sonrakiSira_;
            // The held types' whole period is read: their rows in order.
            if (tutulan_)
                return tasi_();
        }
        return tutulan_ ? 0 : satir;
    }
    if (sira_ >= turler_.size())
        return 0;
    if (turler_[sira_].satir > butce_) {
        // One type larger than a part: its period a few days at a time.
        const TurAraligi tur{turler_[sira_].kod, turler_[sira_].kod};
        tutulan_ = false;
        sonrakiSira_ = sira_ + 1;
        gunler_.emplace(ilk_, sonraki_, hedef_, 86400, 1,
                        [this, tur](const QDateTime& ilk, const QDateTime& sonraki) { return yaz_(tur, ilk, sonraki); });
        gunler_->adimSiniri(gunSiniri_);
        return sonraki();
    }
    qsizetype son = sira_;
    qint64 satir = turler_[son].satir;
    while (son + 1 < turler_.size() && satir + turler_[son + 1].satir <= butce_)
        satir += turler_[++son].satir;
    // A few whole types: their period read a few days at a time into the
    // holding table, then moved.
    const TurAraligi turler{turler_[sira_].kod, turler_[son].kod};
    tutulan_ = true;
    sonrakiSira_ = son + 1;
    butce_ = std::min(enCok_, 2 * butce_);
    gunler_.emplace(ilk_, sonraki_, hedef_, 86400, 1, [this, turler](const QDateTime& ilk, const QDateTime& sonraki) {
        return biriktir_(turler, ilk, sonraki);
    });
    gunler_->adimSiniri(gunSiniri_);
    return sonraki();
}

int GiderTurParcalari::yeniSatirlar(int sureMs) { return SatirGelenceYaz(*this, sureMs); }

} // namespace kf
