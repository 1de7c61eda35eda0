#include "invoicing/screen/FaturaEkraniAc.h"

#include "core/DM1.h"
#include "invoicing/screen/TfrmFatura.h"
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
    // The main window sets YeniFatura and CalisilanFaturaID and rereads its
    // list afterwards; a new invoice may carry a customs file to copy.
    ScreenRegistry::instance().add(QStringLiteral("TfrmFatura"), [](QWidget* ust, QVariantMap& alanlar) {
        return FaturaEkraniniGoster(*DM1, ust, alanlar.value(QStringLiteral("SecilenDosyaYil")).toInt(),
                                    alanlar.value(QStringLiteral("SecilenDosyaNo")).toInt());
    });
}

} // namespace kf
