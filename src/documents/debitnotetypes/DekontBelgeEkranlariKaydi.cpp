#include "documents/debitnotetypes/DekontBelgeEkranlariKaydi.h"

#include "core/DM1.h"
#include "core/mainwindow/MainKomutlari.h"
#include "documents/debitnotetypes/TfrmDekontBelge.h"
#include "platform/ui/ScreenRegistry.h"

namespace kf {

void DekontBelgeEkranlariniKaydet()
{
    ScreenRegistry::instance().add(QString::fromLatin1(komut::TfrmDekontBelge), [](QWidget* ust, QVariantMap&) {
        TfrmDekontBelge f(*DM1, ust);
        return f.exec();
    });
}

} // namespace kf
