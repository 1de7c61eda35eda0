#include "reports/statement/CariHareketParcalari.h"

#include <QString>
#include <algorithm>

#include "core/DM1.h"
#include "platform/Dataset.h"
#include "reports/statement/rules/CariHareketSatirlari.h"

namespace kf {

CariHareketParcalari::CariHareketParcalari(TDM1& dm, const RaporIstegi& istek)
    : report::DatasetRows(*dm.AQCariHareket), dm_(dm), istek_(istek), sonraki_(istek.ilk)
{
    dm_.AQCariHareket->close();
    CariHareketSil(*dm_.ADOConnection1, dm_.Kullanici.KullaniciId);
}

void CariHareketParcalari::ilkParca(const std::function<void()>& kaynakYazildi)
{
    int satir = parcaYaz(kaynakYazildi);
    while (satir == 0 && !bitti())
        satir = parcaYaz({});
}

bool CariHareketParcalari::readMore()
{
    while (!bitti())
        if (parcaYaz({}) > 0)
            return true;
    return false;
}

int CariHareketParcalari::parcaYaz(const std::function<void()>& kaynakYazildi)
{
    RaporIstegi gunler = istek_;
    gunler.ilk = sonraki_;
    gunler.son = std::min(istek_.son, sonraki_.addDays(gun_ - 1));
    const qint64 oncesi = CariHareketParcasiYaz(*dm_.ADOConnection1, dm_.Kullanici.KullaniciId, gunler, kaynakYazildi);
    Dataset& ds = *dm_.AQCariHareket;
    int satir = 0;
    if (!ds.isOpen()) {
        // The user's only rows so far: the dataset's own statement reads them.
        ds.reopen(QStringLiteral("FTUSERID"), dm_.Kullanici.KullaniciId);
        satir = ds.recordCount();
    } else {
        satir = ds.appendRows(CariHareketParcasiSql(),
                              {{QStringLiteral("SONID"), oncesi}, {QStringLiteral("FTUSERID"), dm_.Kullanici.KullaniciId}});
    }
    // The next part's days from the rows a day has had so far; twice as
    // many days while there were none.
    gunler_ += gunler.ilk.daysTo(gunler.son) + 1;
    satirlar_ += satir;
    gun_ = satirlar_ == 0 ? std::min(gun_ * 2, 366)
                          : int(std::clamp<qint64>(kParcaSatiri * gunler_ / satirlar_, 1, 366));
    sonraki_ = gunler.son < istek_.son ? gunler.son.addDays(1) : QDate();
    return satir;
}

} // namespace kf
