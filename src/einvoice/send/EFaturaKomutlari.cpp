#include "einvoice/send/EFaturaKomutlari.h"

#include "einvoice/send/EFaturaOrtami.h"
#include "einvoice/send/FaturaGonderKomutu.h"
#include "einvoice/send/MukellefSorgusu.h"
#include "invoicing/screen/FaturaKomutArayuzleri.h"

namespace kf::einvoice {

void EFaturaGonderimKomutlariniKaydet()
{
    EFaturaGonderimKomutlariniKaydet(EFaturaOrtami{});
}

void EFaturaGonderimKomutlariniKaydet(const EFaturaOrtami& ortam)
{
    FaturaKomutlari::Tanimla(FaturaKomutu::FaturaGonder, [ortam](FaturaEkrani& e) { FaturaGonderKomutu(e, ortam); });
    FaturaKomutlari::Tanimla(FaturaKomutu::MukellefSorgula,
                             [ortam](FaturaEkrani& e) { ButtonEFaturaMukellefClick(e, ortam); });
}

} // namespace kf::einvoice
