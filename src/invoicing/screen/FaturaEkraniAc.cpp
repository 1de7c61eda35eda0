#include "invoicing/screen/FaturaEkraniAc.h"

#include "core/DM1.h"
#include "invoicing/screen/TfrmFatura.h"
#include "platform/Dataset.h"
#include "platform/ui/ScreenRegistry.h"

namespace kf {

int FaturaEkraniniGoster(TDM1& dm, QWidget* ust, int dosyaYil, int dosyaNo)
{
    TfrmFatura ekran(dm, ust);
    ekran.SecilenDosyaYil = dosyaYil;
    ekran.SecilenDosyaNo = dosyaNo;
    return ekran.exec();
}

void FaturaEkraniniKaydet()
{
    ScreenRegistry::instance().kaydet(QStringLiteral("FaturaAc"), [](QWidget* ust, QVariantMap&) {
        TDM1& dm = *DM1;
        Dataset* liste = dm.AQFaturaListe;
        if (!liste || !liste->isOpen() || liste->isEmpty())
            return 0;
        dm.YeniFatura = false;
        dm.CalisilanFaturaID = int(liste->field(QStringLiteral("FTFATURAID")).asInteger());
        const int sonuc = FaturaEkraniniGoster(dm, ust);
        liste->refresh();
        return sonuc;
    });
}

} // namespace kf
