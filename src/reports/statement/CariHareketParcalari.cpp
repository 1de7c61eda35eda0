#include "reports/statement/CariHareketParcalari.h"

#include <QString>

#include "core/DM1.h"
#include "platform/Dataset.h"
#include "platform/ReadingMoment.h"
#include "reports/statement/rules/CariHareketSatirlari.h"

namespace kf {

CariHareketParcalari::CariHareketParcalari(TDM1& dm, const RaporIstegi& istek, ReadingMoment& an)
    : report::DatasetRows(*dm.AQCariHareket), dm_(dm), istek_(istek), an_(an),
      // Whole days: an invoice's row stands at the start of its day.
      parcalar_(istek.ilk.startOfDay(), istek.son.addDays(1).startOfDay(), kParcaSatiri, 86400, 1,
                [this](const QDateTime& ilk, const QDateTime& sonraki) { return parcaYaz(ilk.date(), sonraki.date()); })
{
    dm_.AQCariHareket->close();
}

void CariHareketParcalari::ilkParca(const std::function<void()>& kaynakYazildi)
{
    kaynakYazildi_ = kaynakYazildi;
    int satir = parcalar_.sonraki();
    kaynakYazildi_ = {};
    if (satir == 0)
        parcalar_.yeniSatirlar(0);
    // A period without documents: the dataset open, empty.
    Dataset& ds = *dm_.AQCariHareket;
    if (!ds.isOpen())
        ds.reopen(QStringLiteral("FTUSERID"), dm_.Kullanici.KullaniciId);
    if (bitti())
        an_.release();
}

bool CariHareketParcalari::readMore()
{
    // Parts until one has rows, or the window's turn comes first.
    if (parcalar_.yeniSatirlar() > 0)
        return true;
    if (bitti())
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
