#include "reports/statement/CariHareketParcalari.h"

#include <QString>

#include "core/DM1.h"
#include "platform/Dataset.h"
#include "platform/ReadingMoment.h"
#include "reports/statement/rules/CariHareketSatirlari.h"

namespace kf {

CariHareketParcalari::CariHareketParcalari(TDM1& dm, const RaporIstegi& istek, ReadingMoment& an)
    : report::DatasetRows(*dm.AQCariHareket), dm_(dm), istek_(istek), an_(an),
      parcalar_(istek.ilk, istek.son.addDays(1), kParcaSatiri,
                {[this](const QDate& gun) { return CariHareketSonrakiGun(an_.connection(), istek_, gun); },
                 [this](const QDate& ilk, const QDate& sonraki) { return parcaYaz(ilk, sonraki); }})
{
    dm_.AQCariHareket->close();
}

void CariHareketParcalari::ilkParca(const std::function<void()>& kaynakYazildi)
{
    kaynakYazildi_ = kaynakYazildi;
    int satir = parcalar_.sonraki();
    kaynakYazildi_ = {};
    while (satir == 0 && !bitti())
        satir = parcalar_.sonraki();
    // A period without documents: the dataset open, empty.
    Dataset& ds = *dm_.AQCariHareket;
    if (!ds.isOpen())
        ds.reopen(QStringLiteral("FTUSERID"), dm_.Kullanici.KullaniciId);
    if (bitti())
        an_.release();
}

bool CariHareketParcalari::readMore()
{
    // One look at the next day with documents and one part each turn: days
    // without documents cost no turn of their own.
    while (!bitti())
        if (parcalar_.sonraki() > 0)
            return true;
    an_.release();
    return false;
}

int CariHareketParcalari::parcaYaz(const QDate& ilk, const QDate& sonraki)
{
    RaporIstegi gunler = istek_;
    gunler.ilk = ilk;
    gunler.son = sonraki.addDays(-1);
    const qint64 oncesi = CariHareketParcasiYaz(an_.connection(), dm_.Kullanici.KullaniciId, gunler, kaynakYazildi_);
    Dataset& ds = *dm_.AQCariHareket;
    if (!ds.isOpen()) {
        // The user's only rows so far: the dataset's own statement reads them.
        ds.reopen(QStringLiteral("FTUSERID"), dm_.Kullanici.KullaniciId);
        return ds.recordCount();
    }
    return ds.appendRows(CariHareketParcasiSql(),
                         {{QStringLiteral("SONID"), oncesi}, {QStringLiteral("FTUSERID"), dm_.Kullanici.KullaniciId}});
}

} // namespace kf
