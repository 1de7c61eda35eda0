#include "reports/run/GunParcalari.h"

#include "platform/ReadingMoment.h"
#include "reports/run/ArkaParcalar.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace kf {

namespace {

int g_hedefSiniri = 0;

// Moments as their wall clock, as the documents store them: steps counted on
// it go through no daylight-saving hour twice or never.
QDateTime duvar(const QDateTime& an) { return an.isValid() ? QDateTime(an.date(), an.time(), Qt::UTC) : QDateTime(); }
QDateTime yerel(const QDateTime& an) { return an.isValid() ? QDateTime(an.date(), an.time()) : QDateTime(); }

} // namespace

int GunParcalari::hedefSiniri(int satir) { return std::exchange(g_hedefSiniri, std::max(0, satir)); }

int GunParcalari::hedef(int satirHedefi)
{
    return std::max(1, g_hedefSiniri > 0 ? std::min(satirHedefi, g_hedefSiniri) : satirHedefi);
}

GunParcalari::GunParcalari(const QDateTime& ilk, const QDateTime& sonraki, int satirHedefi, qint64 adimSaniye,
                           qint64 ilkAdim, Yazici yaz)
    : bas_(duvar(ilk)), sonraki_(ilk < sonraki ? duvar(ilk) : QDateTime()), son_(duvar(sonraki)),
      hedef_(hedef(satirHedefi)),
      adim_(std::max<qint64>(1, adimSaniye)), yaz_(std::move(yaz)), adimlar_(std::max<qint64>(1, ilkAdim))
{
}

QDateTime GunParcalari::yazilmayanIlkAn() const { return yerel(sonraki_); }

int GunParcalari::sonraki()
{
    if (bitti())
        return 0;
    const qint64 adimda = bas_.secsTo(sonraki_) / adim_;
    const QDateTime sonra = std::min(son_, bas_.addSecs((adimda + adimlar_) * adim_));
    const int satir = yaz_(yerel(sonraki_), yerel(sonra));
    qint64 enCok = std::max<qint64>(1, bas_.secsTo(son_) / adim_);
    if (adimSiniri_ > 0)
        enCok = std::min(enCok, adimSiniri_);
    if (satir == 0) {
        // Nothing there: the next part looks twice as far, up to eight times
        // what the rows so far promise (time with documents after a long
        // stretch without comes in parts not much larger than the others).
        const qint64 sinir = satirlar_ == 0 ? enCok : std::max<qint64>(8, 8 * hedef_ * satirliAdim_ / satirlar_);
        adimlar_ = std::min({enCok, sinir, adimlar_ * 2});
    } else {
        // The next part's steps from the rows a step with documents has had so far.
        satirliAdim_ += adimlar_;
        satirlar_ += satir;
        adimlar_ = std::clamp<qint64>(hedef_ * satirliAdim_ / satirlar_, 1, enCok);
    }
    sonraki_ = sonra < son_ ? sonra : QDateTime();
    return satir;
}

int GunParcalari::yeniSatirlar(int sureMs) { return SatirGelenceYaz(*this, sureMs); }

int GunParcalari::hepsi()
{
    if (bitti())
        return 0;
    const int satir = yaz_(yerel(sonraki_), yerel(son_));
    sonraki_ = QDateTime();
    return satir;
}

SayfaliSatirlar::Daha OnizlemeParcalari(std::function<int()> yeniSatirlar, std::function<bool()> kaldi,
                                        ReadingMoment& an)
{
    if (!an.ownConnection()) {
        // Read on the program's own connection (a database in memory): on
        // this thread, as the connection's other users are.
        return {[yeni = std::move(yeniSatirlar), kaldi, &an]() -> int {
                    const int n = yeni();
                    if (!kaldi())
                        an.release();
                    return n;
                },
                kaldi, {}};
    }
    // The moment's last reads (the names a year's rows print: a walk over
    // every row) come with its last part, behind the window too.
    auto sonuylaBirlikte = [yeni = std::move(yeniSatirlar), kaldi, &an]() -> int {
        const int n = yeni();
        if (!kaldi())
            an.readBeforeRelease();
        return n;
    };
    auto arka = std::make_shared<ArkaParcalar>(an.connection(), std::move(sonuylaBirlikte), std::move(kaldi));
    return {[arka, &an]() -> int {
                const int n = arka->al();
                if (!arka->kaldi())
                    an.release();
                return n;
            },
            [arka] { return arka->kaldi(); }, [arka] { arka->bekle(); }};
}

} // namespace kf
