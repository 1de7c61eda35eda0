#include "invoicing/screen/AzamiUcretKomutu.h"

#include "core/DM1.h"
#include "invoicing/lines/AzamiUcretKontrol.h"
#include "invoicing/screen/FaturaKomutArayuzleri.h"
#include "invoicing/screen/TfrmFatura.h"
#include "invoicing/totals/FaturaTutarlariSatiri.h"
#include "platform/Dataset.h"
#include "platform/ui/Messages.h"

#include <QLineEdit>

namespace kf {

void ATAzamicretKontrol1Click(FaturaEkrani& ekran)
{
    // A locked invoice shows its customs-file number read-only.
    const auto* ekranFatura = qobject_cast<TfrmFatura*>(ekran.Pencere());
    const auto* dosyaNo = qobject_cast<QLineEdit*>(ekranFatura ? ekranFatura->AlanWidget(QStringLiteral("FTDOSYANO")) : nullptr);
    const bool kilitli = dosyaNo && dosyaNo->isReadOnly();
    Dataset& ds = ekran.Fatura();
    const FaturaTutarlari once = FaturaTutarlariOku(ds);
    FaturaTutarlari f = once;
    const AzamiUcretSonucu s = AzamiUcretKontrol(f, kilitli, DM1->Sabit.SBT_AzamiUcret, askOkCancel);
    if (s.degisti)
        FaturaTutarlariYaz(ds, once, f);
    switch (s.tur) {
    case AzamiUcretSonucu::Tur::Hata: showErrorMessage(s.mesaj); break;
    case AzamiUcretSonucu::Tur::Bilgi: showInfoMessage(s.mesaj); break;
    case AzamiUcretSonucu::Tur::Yok: break;
    }
}

void AzamiUcretKomutunuKaydet()
{
    FaturaKomutlari::add(FaturaKomutu::AzamiUcretKontrol, &ATAzamicretKontrol1Click);
}

} // namespace kf
