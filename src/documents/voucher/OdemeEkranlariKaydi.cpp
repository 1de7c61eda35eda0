#include "documents/voucher/OdemeEkranlariKaydi.h"

#include "core/DM1.h"
#include "documents/voucher/TfrmOdemeMakbuzu.h"
#include "documents/voucher/TfrmVirman.h"
#include "platform/ui/ScreenRegistry.h"

namespace kf {

void OdemeEkranlariniKaydet()
{
    ScreenRegistry::instance().add(QStringLiteral("TfrmOdemeMakbuzu"), [](QWidget* ust, QVariantMap& alanlar) {
        TfrmOdemeMakbuzu f(*DM1, ust);
        const int sonuc = f.exec();
        alanlar.insert(QStringLiteral("Kaydedildi"), f.Kaydedildi);
        return sonuc;
    });
    ScreenRegistry::instance().add(QStringLiteral("TfrmVirman"), [](QWidget* ust, QVariantMap& alanlar) {
        TfrmVirman f(*DM1, alanlar.value(QStringLiteral("YeniKayit")).toBool(), ust);
        const int sonuc = f.exec();
        alanlar.insert(QStringLiteral("Kaydedildi"), f.Kaydedildi);
        return sonuc;
    });
}

} // namespace kf
