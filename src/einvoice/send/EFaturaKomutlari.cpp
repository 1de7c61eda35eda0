#include "einvoice/send/EFaturaKomutlari.h"

#include "einvoice/send/EFaturaOrtami.h"
#include "einvoice/send/FaturaGonderKomutu.h"
#include "einvoice/send/MukellefSorgusu.h"
#include "einvoice/status/DurumKomutlari.h"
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
    FaturaKomutlari::Tanimla(FaturaKomutu::FaturaDurumuSor, [ortam](FaturaEkrani& e) { FaturaDurumuSorKomutu(e, ortam); });
    FaturaKomutlari::Tanimla(FaturaKomutu::EArsivIptalEt, [ortam](FaturaEkrani& e) { EArsivIptalKomutu(e, ortam); });
    FaturaKomutlari::Tanimla(FaturaKomutu::TekrarGonder, [ortam](FaturaEkrani& e) { TekrarGonderKomutu(e, ortam); });
    FaturaKomutlari::Tanimla(FaturaKomutu::TaslakSil, [ortam](FaturaEkrani& e) { AskidakiTaslagiSilKomutu(e, ortam); });
}

} // namespace kf::einvoice
