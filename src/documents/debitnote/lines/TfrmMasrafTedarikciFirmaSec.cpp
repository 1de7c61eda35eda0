#include "documents/debitnote/lines/TfrmMasrafTedarikciFirmaSec.h"

#include "core/DM1.h"
#include "platform/Dataset.h"
#include "platform/RowReader.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kf {

namespace {

// The name takes what the others leave.
const form::GridColumn kSutunlar[] = {
    {"KOD1", "KOD1"}, {"KOD2", "KOD2"}, {"ADI", "ADI", form::Align::Left, true}, {"TURU", "TÜRÜ"},
    {"CADDE", "ADRES"}, {"IL", "IL"},  {"ILCE", "ILCE"},
};

} // namespace

TfrmMasrafTedarikciFirmaSec::TfrmMasrafTedarikciFirmaSec(TDM1& dm, QWidget* parent)
    : KodSecimEkrani(*dm.AQFTMasrafFirma,
                     {.baslik = QStringLiteral("Masraf Tedarikçi Firma Seçimi"),
                      .sutunlar = {},
                      .basliklar = {},
                      .aramaAlani = QStringLiteral("ADI"),
                      .bosMesaj = {}, // nothing on an empty list (Sec)
                      .sutunTanimi = kSutunlar,
                      .okumaHatasiGosterilir = true,
                      .gezgin = false,
                      .yenidenOkunur = true},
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
