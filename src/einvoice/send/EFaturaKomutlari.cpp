#include "einvoice/send/EFaturaKomutlari.h"

#include "einvoice/send/EFaturaOrtami.h"
#include "einvoice/send/EntegratorOturumu.h"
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
    EntegratorHataMetniniKaydet();
    FaturaKomutlari::add(FaturaKomutu::FaturaGonder, [ortam](FaturaEkrani& e) { FaturaGonderKomutu(e, ortam); });
    FaturaKomutlari::add(FaturaKomutu::MukellefSorgula,
                             [ortam](FaturaEkrani& e) { ButtonEFaturaMukellefClick(e, ortam); });
    FaturaKomutlari::add(FaturaKomutu::FaturaDurumuSor, [ortam](FaturaEkrani& e) { FaturaDurumuSorKomutu(e, ortam); });
    FaturaKomutlari::add(FaturaKomutu::EArsivIptalEt, [ortam](FaturaEkrani& e) { EArsivIptalKomutu(e, ortam); });
    FaturaKomutlari::add(FaturaKomutu::TekrarGonder, [ortam](FaturaEkrani& e) { TekrarGonderKomutu(e, ortam); });
    FaturaKomutlari::add(FaturaKomutu::TaslakSil, [ortam](FaturaEkrani& e) { AskidakiTaslagiSilKomutu(e, ortam); });
}

} // namespace kf::einvoice
