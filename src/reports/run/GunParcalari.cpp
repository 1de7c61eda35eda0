#include "reports/run/GunParcalari.h"

#include <algorithm>
#include <utility>

namespace kf {

namespace {

int g_hedefSiniri = 0;

// Moments as their wall clock, as the documents store them: steps counted on
// it go through no daylight-saving hour twice or never.
QDateTime duvar(const QDateTime& an) { return an.isValid() ? QDateTime(an.date(), an.time(), Qt::UTC) : QDateTime(); }
QDateTime yerel(const QDateTime& an) { return QDateTime(an.date(), an.time()); }

} // namespace

int GunParcalari::hedefSiniri(int satir) { return std::exchange(g_hedefSiniri, std::max(0, satir)); }

GunParcalari::GunParcalari(const QDateTime& ilk, const QDateTime& sonraki, int satirHedefi, qint64 adimSaniye,
                           qint64 ilkAdim, Kaynak kaynak)
    : bas_(duvar(ilk)), sonraki_(ilk < sonraki ? duvar(ilk) : QDateTime()), son_(duvar(sonraki)),
      hedef_(std::max(1, g_hedefSiniri > 0 ? std::min(satirHedefi, g_hedefSiniri) : satirHedefi)),
      adim_(std::max<qint64>(1, adimSaniye)), k_(std::move(kaynak)), adimlar_(std::max<qint64>(1, ilkAdim))
{
}

int GunParcalari::sonraki()
{
    if (bitti())
        return 0;
    const QDateTime belge = duvar(k_.sonrakiBelge(yerel(sonraki_)));
    if (!belge.isValid() || belge >= son_) {
        sonraki_ = QDateTime();
        return 0;
    }
    // The part starts at the step the document falls in, never before the
    // first moment not written yet.
    const qint64 adimda = std::max<qint64>(0, bas_.secsTo(belge)) / adim_;
    const QDateTime ilk = std::max(sonraki_, bas_.addSecs(adimda * adim_));
    const QDateTime sonra = std::min(son_, bas_.addSecs((adimda + adimlar_) * adim_));
    const int satir = k_.yaz(yerel(ilk), yerel(sonra));
    // The next part's steps from the rows a step with documents has had so far.
    yazilanAdim_ += adimlar_;
    satirlar_ += satir;
    const qint64 enCok = std::max<qint64>(1, bas_.secsTo(son_) / adim_);
    adimlar_ = std::clamp<qint64>(satirlar_ == 0 ? adimlar_ * 2 : hedef_ * yazilanAdim_ / satirlar_, 1, enCok);
    sonraki_ = sonra < son_ ? sonra : QDateTime();
    return satir;
}

int GunParcalari::hepsi()
{
    if (bitti())
        return 0;
    const int satir = k_.yaz(yerel(sonraki_), yerel(son_));
    sonraki_ = QDateTime();
    return satir;
}

} // namespace kf
