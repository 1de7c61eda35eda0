#include "invoicing/sidetables/TfrmKDVIstisna.h"

#include "core/DM1.h"
#include "core/helpers/Sorgu.h"
#include "invoicing/sidetables/KodAdIptalGir.h"

namespace kf {

TfrmKDVIstisna::TfrmKDVIstisna(TDM1& dm, QWidget* parent)
    : KodListesiEkrani(*dm.AQKDVIstisna,
                       {QStringLiteral("KDV İstisnaları"),
                        {QStringLiteral("KODU"), QStringLiteral("ADI"), QStringLiteral("IPTALSTR")},
                        {QStringLiteral("Kodu"), QStringLiteral("İstisna Adı"), QStringLiteral("Geçerlilik")},
                        QStringLiteral("ADI"),
                        QStringLiteral("&Değiştir (F2)")},
                       parent)
{
    Duzenleyici = [this, &dm](bool yeni) {
        TfrmKDVIstisnaGir g(dm, yeni, this);
        g.exec();
    };
    Silici = [this] { KayitSilOnayli(dataset()); };
}

} // namespace kf
