#include "einvoice/send/MukellefSorgusu.h"

#include "einvoice/send/EFaturaOrtami.h"
#include "einvoice/send/FaturaGonderKomutu.h"
#include "invoicing/screen/AliciEtiketleri.h"
#include "invoicing/screen/FaturaKomutArayuzleri.h"
#include "platform/Dataset.h"
#include "platform/ui/Messages.h"

namespace kf::einvoice {

void ButtonEFaturaMukellefClick(FaturaEkrani& ekran, const EFaturaOrtami& o)
{
    const EFaturaDugmeleriniTazele tazele(ekran);
    const QString vergiNo = ekran.Fatura().field(QStringLiteral("FTVERGINO")).asString();
    if (vergiNo.isEmpty()) {
        showErrorMessage(QStringLiteral("HATA: Vergi no girilmeden firma sorgulama yapılamaz!"));
        return;
    }
    const EntegratorBaglantisi b = o.baglanti();
    const EtiketSonucu s = AliciEtiketleriniSorgula({b.adres, b.kullanici, b.sifre, vergiNo});
    if (!s.hata.isEmpty()) {
        showMessage(MessageKind::Error, s.hata);
        return;
    }
    if (!s.listeYenilenir)
        return;
    showMessage(MessageKind::Information, s.etiketler.isEmpty()
                                      ? QStringLiteral("Firma e-Fatura sistemine kayıtlı bir firma değildir.(e-Arşiv)")
                                      : QStringLiteral("Firma e-Fatura sistemine kayıtlı bir firmadır.(e-Fatura)"));
}

} // namespace kf::einvoice
