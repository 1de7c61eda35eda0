#include "reports/expense/GiderTurParcalari.h"

#include <QElapsedTimer>
#include <algorithm>
#include <utility>

namespace kf {

GiderTurParcalari::GiderTurParcalari(QList<GiderTuru> turler, const QDateTime& ilk, const QDateTime& sonraki,
                                     int satirHedefi, Yazici yaz)
    : turler_(std::move(turler)), ilk_(ilk), sonraki_(sonraki), hedef_(GunParcalari::hedef(satirHedefi)),
      yaz_(std::move(yaz)), butce_(hedef_)
{
    qint64 toplam = 0;
    for (const GiderTuru& t : turler_)
        toplam += t.satir;
    enCok_ = std::max<qint64>(16 * qint64(hedef_), toplam / 8);
}

int GiderTurParcalari::sonraki()
{
    if (gunler_) {
        const int satir = gunler_->sonraki();
        if (gunler_->bitti()) {
            gunler_.reset();
            ++sira_;
        }
        return satir;
    }
    if (sira_ >= turler_.size())
        return 0;
    if (turler_[sira_].satir > butce_) {
        // One type larger than a part: its period a few days at a time.
        const TurAraligi tur{turler_[sira_].kod, turler_[sira_].kod};
        gunler_.emplace(ilk_, sonraki_, hedef_, 86400, 1,
                        [this, tur](const QDateTime& ilk, const QDateTime& sonraki) { return yaz_(tur, ilk, sonraki); });
        return sonraki();
    }
    qsizetype son = sira_;
    qint64 satir = turler_[son].satir;
    while (son + 1 < turler_.size() && satir + turler_[son + 1].satir <= butce_)
        satir += turler_[++son].satir;
    const int yazilan = yaz_({turler_[sira_].kod, turler_[son].kod}, ilk_, sonraki_);
    sira_ = son + 1;
    butce_ = std::min(enCok_, 2 * butce_);
    return yazilan;
}

int GiderTurParcalari::yeniSatirlar(int sureMs)
{
    QElapsedTimer saat;
    saat.start();
    int satir = 0;
    while (satir == 0 && !bitti() && (saat.elapsed() < sureMs || sureMs <= 0))
        satir = sonraki();
    return satir;
}

} // namespace kf
