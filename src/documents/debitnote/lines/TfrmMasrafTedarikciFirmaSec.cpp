#include "documents/debitnote/lines/TfrmMasrafTedarikciFirmaSec.h"

#include "core/DM1.h"
#include "core/picklist/AramaSatiri.h"
#include "platform/Dataset.h"
#include "platform/RowReader.h"
#include "platform/ui/Command.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kf {

namespace {

// The list is read again each time the picker opens; a database error is
// shown and leaves it empty.
Dataset& yenidenAcilmis(Dataset& ds)
{
    ds.close();
    runCommand([&ds] { ds.open(); });
    return ds;
}

} // namespace

TfrmMasrafTedarikciFirmaSec::TfrmMasrafTedarikciFirmaSec(TDM1& dm, QWidget* parent)
    : KodSecimEkrani(yenidenAcilmis(*dm.AQFTMasrafFirma),
                     {QStringLiteral("Masraf Tedarikçi Firma Seçimi"),
                      {QStringLiteral("KOD1"), QStringLiteral("KOD2"), QStringLiteral("ADI"), QStringLiteral("TURU"),
                       QStringLiteral("CADDE"), QStringLiteral("IL"), QStringLiteral("ILCE")},
                      {QStringLiteral("KOD1"), QStringLiteral("KOD2"), QStringLiteral("ADI"), QStringLiteral("TÜRÜ"),
                       QStringLiteral("ADRES"), QStringLiteral("IL"), QStringLiteral("ILCE")},
                      QStringLiteral("ADI"),
                      {}},
                     parent)
    , dm_(dm)
{
    setObjectName(QStringLiteral("frmMasrafTedarikciFirmaSec"));
    setModal(true);
    resize(820, 460);
    Arama.satir->insertWidget(0, new QLabel(QStringLiteral("Adı:"), this));
    EditAra = Arama.metin;
    BitBtnAra = Arama.arastir;
    BitBtnSonraki = Arama.sonraki;

    Dataset& ds = dataset();
    const QString kod = dm_.SecilenMasrafFirmaKodu;
    dm_.SecilenMasrafFirmaAdi.clear();
    if (ds.isOpen() && !ds.isEmpty() && !kod.isEmpty() && !ds.locate(QStringLiteral("KOD1"), kod))
        ds.first();
    SecimiGoster();
    Secildi = [this](Dataset& satir) {
        const RowReader r(satir);
        dm_.SecilenMasrafFirmaAdi = r.text("ADI");
        dm_.SecilenMasrafFirmaKodu = r.text("KOD1");
    };
}

TfrmMasrafTedarikciFirmaSec::~TfrmMasrafTedarikciFirmaSec()
{
    dm_.AQFTMasrafFirma->close();
}

void TfrmMasrafTedarikciFirmaSec::Sec()
{
    if (dataset().isOpen() && !dataset().isEmpty())
        KodSecimEkrani::Sec();
}

void TfrmMasrafTedarikciFirmaSec::done(int r)
{
    if (r == QDialog::Rejected) {
        dm_.SecilenMasrafFirmaKodu.clear();
        dm_.SecilenMasrafFirmaAdi.clear();
    }
    KodSecimEkrani::done(r);
}

} // namespace kf
