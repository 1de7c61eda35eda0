/*
 * Lists the VAT exemption codes of AQKDVIstisna through the shared code-list screen and edits one
 * row with the shared code, name and withdrawn editor. Both work on the same dataset, so the
 * editor sees the list's current row.
 */
#include "invoicing/sidetables/TfrmKDVIstisna.h"

#include "core/DM1.h"
#include "core/helpers/Sorgu.h"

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
    // The list screen calls this with true for a new row or false for the current one, and the
    // editor runs modally.
    Duzenleyici = [this, &dm](bool yeni) {
        TfrmKDVIstisnaGir g(dm, yeni, this);
        g.exec();
    };
    Silici = [this] { KayitSilOnayli(dataset()); };
}

TfrmKDVIstisnaGir::TfrmKDVIstisnaGir(TDM1& dm, bool YeniKayit, QWidget* parent)
    : KodAdIptalGir(*dm.AQKDVIstisna, YeniKayit,
                    {QStringLiteral("KDV İstisnaları Giriş & Güncelleme"), QStringLiteral("Kodu"),
                     QStringLiteral("Adı"), false},
                    parent)
{
}

} // namespace kf
