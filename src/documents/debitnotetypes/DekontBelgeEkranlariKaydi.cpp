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
    // The picker behind ">" of the debit-note lines' "Belge Adı"; it leaves its
    // answer in the data module's Secilen… fields, which the line window reads.
    ScreenRegistry::instance().add(QStringLiteral("TfrmDekontBelgeSec"), [](QWidget* ust, QVariantMap&) {
        TfrmDekontBelgeSec f(*DM1, ust);
        return f.exec();
    });
}

} // namespace kf
