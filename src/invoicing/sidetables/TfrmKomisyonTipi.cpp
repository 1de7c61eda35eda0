#include "invoicing/sidetables/TfrmKomisyonTipi.h"

#include "core/DM1.h"
#include "invoicing/sidetables/KodAdIptalGir.h"
#include "platform/Dataset.h"
#include "platform/ui/Messages.h"

namespace kf {

TfrmKomisyonTipi::TfrmKomisyonTipi(TDM1& dm, QWidget* parent)
    : KodListesiEkrani(*dm.AQKomisyonTipi,
                       {QStringLiteral("Komisyon Tipleri"),
                        {QStringLiteral("KODU"), QStringLiteral("ADI"), QStringLiteral("IPTALSTR")},
                        {QStringLiteral("Kodu"), QStringLiteral("Komisyon Tipi Adı"), QStringLiteral("İptal")},
                        QStringLiteral("ADI"),
                        QStringLiteral("&Güncelle (F2)")},
                       parent)
{
    Duzenleyici = [this, &dm](bool yeni) {
        dm.YeniKomisyonTipi = yeni;
        TfrmKomisyonTipiGir g(dm, this);
        g.exec();
    };
    Silici = [this] {
        if (askOkCancel(QStringLiteral("Komisyon tipini silmek istiyor musunuz?")))
            dataset().remove();
    };
}

} // namespace kf
