#include "einvoice/documents/EBelgeKomutlari.h"

#include "einvoice/documents/EBelgeOngoruntu.h"
#include "einvoice/documents/EBelgeOrtami.h"
#include "einvoice/send/EntegratorOturumu.h"
#include "einvoice/viewers/XmlGoruntuleKomutlari.h"
#include "invoicing/screen/FaturaKomutArayuzleri.h"
#include "platform/Dataset.h"

namespace kf::einvoice {

void EBelgeKomutlariniKaydet() { EBelgeKomutlariniKaydet(EBelgeOrtami::Program()); }

void EBelgeKomutlariniKaydet(const EBelgeOrtami& ortam)
{
    EntegratorHataMetniniKaydet();
    FaturaKomutlari::add(FaturaKomutu::EBelgeOngoruntu, [ortam](FaturaEkrani& e) {
        const QString tipi = EBelgeTurMetni(int(e.Fatura().field(QStringLiteral("EFATURATYPE")).asInteger()));
        eFaturaEarsivOngoruntuTURKKEP(e, tipi, ortam);
    });
    FaturaKomutlari::add(FaturaKomutu::UBLXMLGoster, [ortam](FaturaEkrani& e) { UBLXMLGoster(e, ortam); });
    FaturaKomutlari::add(FaturaKomutu::GidenXMLGoster, [ortam](FaturaEkrani& e) { GidenXMLGoster(e, ortam); });
}

} // namespace kf::einvoice
