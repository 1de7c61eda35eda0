#include "reports/run/GunParcalari.h"

#include <algorithm>
#include <utility>

namespace kf {

namespace {

int g_hedefSiniri = 0;

} // namespace

int GunParcalari::hedefSiniri(int satir) { return std::exchange(g_hedefSiniri, std::max(0, satir)); }

GunParcalari::GunParcalari(const QDate& ilk, const QDate& sonraki, int satirHedefi, Kaynak kaynak)
    : sonraki_(ilk < sonraki ? ilk : QDate()), son_(sonraki),
      hedef_(std::max(1, g_hedefSiniri > 0 ? std::min(satirHedefi, g_hedefSiniri) : satirHedefi)),
      k_(std::move(kaynak))
{
}

int GunParcalari::sonraki()
{
    if (bitti())
        return 0;
    const QDate ilk = k_.sonrakiGun(sonraki_);
    if (!ilk.isValid() || ilk >= son_) {
        sonraki_ = QDate();
        return 0;
    }
    const QDate sonra = std::min(son_, ilk.addDays(gun_));
    const int satir = k_.yaz(ilk, sonra);
    // The next part's days from the rows a day with documents has had so far.
    gunler_ += ilk.daysTo(sonra);
    satirlar_ += satir;
    gun_ = int(std::clamp<qint64>(satirlar_ == 0 ? gun_ * 2 : hedef_ * gunler_ / satirlar_, 1, 366));
    sonraki_ = sonra < son_ ? sonra : QDate();
    return satir;
}

int GunParcalari::hepsi()
{
    if (bitti())
        return 0;
    const int satir = k_.yaz(sonraki_, son_);
    sonraki_ = QDate();
    return satir;
}

} // namespace kf
