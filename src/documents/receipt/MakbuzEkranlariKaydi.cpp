#include "documents/receipt/MakbuzEkranlariKaydi.h"

#include "core/DM1.h"
#include "documents/receipt/TfrmTahsilMakbuzu.h"
#include "documents/receipt/TfrmTediye.h"
#include "platform/ui/ScreenRegistry.h"

namespace kf {

void MakbuzEkranlariniKaydet()
{
    ScreenRegistry::instance().add(QStringLiteral("TfrmTahsilMakbuzu"), [](QWidget* ust, QVariantMap&) {
        TfrmTahsilMakbuzu f(*DM1, ust);
        return f.exec();
    });
    ScreenRegistry::instance().add(QStringLiteral("TfrmTediye"), [](QWidget* ust, QVariantMap&) {
        TfrmTediye f(*DM1, ust);
        return f.exec();
    });
}

} // namespace kf
