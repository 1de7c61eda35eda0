/*
 * Lists, edits and deletes the commission types of AQKomisyonTipi. Unlike the VAT exemption
 * screen, it passes the new-or-current choice to the editor through the data module's
 * YeniKomisyonTipi rather than an argument.
 */
#include "invoicing/sidetables/TfrmKomisyonTipi.h"

#include "core/DM1.h"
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
        // Must be set before the editor is built, since its constructor reads the flag.
        dm.YeniKomisyonTipi = yeni;
        TfrmKomisyonTipiGir g(dm, this);
        g.exec();
    };
    Silici = [this] {
        // Only an OK removes the current row; cancelling leaves the dataset untouched.
        if (askOkCancel(QStringLiteral("Komisyon tipini silmek istiyor musunuz?")))
            dataset().remove();
    };
}

TfrmKomisyonTipiGir::TfrmKomisyonTipiGir(TDM1& dm, QWidget* parent)
    : KodAdIptalGir(*dm.AQKomisyonTipi, dm.YeniKomisyonTipi,
                    {QStringLiteral("Komisyon Tipi Giriş & Güncelleme"), QStringLiteral("Komisyon Tipi Kodu"),
                     QStringLiteral("Komisyon Tipi Adı"), true},
                    parent)
{
}

} // namespace kf
