#include "einvoice/object/FaturaSatirKaynagi.h"

#include "core/lookup/VeritabaniAramalari.h"
#include "einvoice/object/FaturaSatiri.h"
#include "invoicing/totals/FaturaTutarlariSatiri.h"

namespace kf::einvoice {

TFaturaLines FaturaSatirlariniOlustur(const FaturaSatiri& f)
{
    const FaturaTutarlari tutarlar = FaturaTutarlariOku(f.dataset());
    // Only the commission line of layout 0 is described by its type's name.
    const QString komisyonTipiAdi = tutarlar.FTFATURATIPKODU == 0
        ? KodAdiGetir(QStringLiteral("KOMISYONTIPI"), tutarlar.FTKOMISYONTIPIKODU)
        : QString();
    TFaturaLines satirlar;
    FaturaSatirlari(tutarlar, komisyonTipiAdi, satirlar);
    return satirlar;
}

} // namespace kf::einvoice
