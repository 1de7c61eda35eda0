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
    // The first part here, behind the report's own progress.
    kaynakYazildi_ = kaynakYazildi;
    int satir = parcalar_.sonraki();
    kaynakYazildi_ = {};
    if (satir == 0)
        parcalar_.yeniSatirlar(0);
    oku();
    // A period without documents: the dataset open, empty.
    Dataset& ds = *dm_.AQCariHareket;
    if (!ds.isOpen())
        ds.reopen(QStringLiteral("FTUSERID"), dm_.Kullanici.KullaniciId);
    if (parcalar_.bitti()) {
        an_.release();
        return;
    }
    // A part reads the shared file, which other work on the disk can make
    // slow to come: the window reads each part's rows once it has ended.
    daha_ = OnizlemeParcalari([this] { return parcalar_.yeniSatirlar(); }, [this] { return !parcalar_.bitti(); }, an_);
}

bool CariHareketParcalari::readMore()
{
    // Parts until one has rows, or the window's turn comes first.
    const int satir = daha_.yaz ? daha_.yaz() : 0;
    if (satir > 0)
        oku();
    return satir > 0;
}

int CariHareketParcalari::parcaYaz(const QDate& ilk, const QDate& sonraki)
{
    RaporIstegi gunler = istek_;
    gunler.ilk = ilk;
    gunler.son = sonraki.addDays(-1);
    const CariHareketParcasi parca =
        CariHareketParcasiYaz(an_.connection(), dm_.Kullanici.KullaniciId, gunler, kaynakYazildi_);
    if (parca.satir > 0 && okunmayan_ < 0)
        okunmayan_ = parca.oncesi;
    return parca.satir;
}

void CariHareketParcalari::oku()
{
    if (okunmayan_ < 0)
        return;
    Dataset& ds = *dm_.AQCariHareket;
    if (!ds.isOpen()) {
        // The user's only rows so far: the dataset's own statement reads them.
        ds.reopen(QStringLiteral("FTUSERID"), dm_.Kullanici.KullaniciId);
    } else {
        ds.appendRows(CariHareketParcasiSql(ds.connection()->dialect()),
                      {{QStringLiteral("SONID"), okunmayan_}, {QStringLiteral("FTUSERID"), dm_.Kullanici.KullaniciId}});
    }
    okunmayan_ = -1;
}

} // namespace kf
