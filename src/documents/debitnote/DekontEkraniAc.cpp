#include "core/DM1.h"
#include "documents/debitnote/TfrmDekont.h"
#include "platform/ui/ScreenRegistry.h"

namespace kf {

void DekontEkraniniKaydet()
{
    DekontDosyaKomutlariniKaydet();
    // The main window positions AQDekont and sets YeniDekont (and the batch
    // flags); afterwards it rereads its list.
    ScreenRegistry::instance().add(QStringLiteral("TfrmDekont"), [](QWidget* ust, QVariantMap&) {
        TfrmDekont ekran(*DM1, ust);
        return ekran.exec();
    });
}

} // namespace kf
