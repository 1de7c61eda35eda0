#include "documents/debitnote/lines/TfrmMasrafTedarikciFirmaSec.h"

#include "core/DM1.h"
#include "core/helpers/GridAra.h"
#include "core/picklist/AramaSatiri.h"
#include "core/sidetables/KodListesiEkrani.h"
#include "platform/Dataset.h"
#include "platform/RowReader.h"
#include "platform/ui/Command.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/GridSutunlari.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace kf {

namespace {

// The name takes what the others leave.
const form::GridColumn kSutunlar[] = {
    {"KOD1", "KOD1"}, {"KOD2", "KOD2"}, {"ADI", "ADI", form::Align::Left, true}, {"TURU", "TÜRÜ"},
    {"CADDE", "ADRES"}, {"IL", "IL"},  {"ILCE", "ILCE"},
};

} // namespace

TfrmMasrafTedarikciFirmaSec::TfrmMasrafTedarikciFirmaSec(TDM1& dm, QWidget* parent) : QDialog(parent), dm_(dm)
{
    setObjectName(QStringLiteral("frmMasrafTedarikciFirmaSec"));
    setWindowTitle(QStringLiteral("Masraf Tedarikçi Firma Seçimi"));
    setModal(true);
    resize(820, 460);
    auto* dikey = new QVBoxLayout(this);
    const AramaSatiri arama =
        AramaSatiriKur(this, dikey, [this](const QString&, bool bastan) { Ara(bastan); });
    arama.satir->insertWidget(0, new QLabel(QStringLiteral("Adı:"), this));
    EditAra = arama.metin;
    EditAra->setObjectName(QStringLiteral("EditAra"));
    BitBtnAra = arama.arastir;
    BitBtnSonraki = arama.sonraki;

    Dataset& ds = *dm_.AQFTMasrafFirma;
    ds.close();
    runCommand([&ds] { ds.open(); });
    auto* model = new DatasetModel(&ds, this);
    DBGrid1 = KodGridiKur(this, model);
    SutunlariKur(DBGrid1, model, kSutunlar);
    dikey->addWidget(DBGrid1, 1);
    const SecimDugmeleri dugmeler = SecimDugmeleriKur(this, dikey);
    BitBtnSec = dugmeler.sec;
    BitBtnKapat = dugmeler.kapat;

    const QString kod = dm_.SecilenMasrafFirmaKodu;
    dm_.SecilenMasrafFirmaAdi.clear();
    if (ds.isOpen() && !ds.isEmpty() && !kod.isEmpty() && !ds.locate(QStringLiteral("KOD1"), kod))
        ds.first();

    connect(BitBtnSec, &QPushButton::clicked, this, [this] { Sec(); });
    connect(DBGrid1, &QTableView::doubleClicked, this, [this] { Sec(); });
    connect(BitBtnKapat, &QPushButton::clicked, this, [this] {
        dm_.SecilenMasrafFirmaKodu.clear();
        dm_.SecilenMasrafFirmaAdi.clear();
        reject();
    });
}

TfrmMasrafTedarikciFirmaSec::~TfrmMasrafTedarikciFirmaSec()
{
    dm_.AQFTMasrafFirma->close();
}

void TfrmMasrafTedarikciFirmaSec::Ara(bool bastanBasla)
{
    Dataset& ds = *dm_.AQFTMasrafFirma;
    if (!ds.isOpen() || ds.isEmpty())
        return;
    runCommand([&] {
        GridAra(ds, QStringLiteral("ADI"), EditAra->text(), QChar(), QString(), QString(), QChar(), bastanBasla, true);
    });
}

void TfrmMasrafTedarikciFirmaSec::Sec()
{
    Dataset& ds = *dm_.AQFTMasrafFirma;
    if (!ds.isOpen() || ds.isEmpty())
        return;
    const RowReader r(ds);
    dm_.SecilenMasrafFirmaAdi = r.text("ADI");
    dm_.SecilenMasrafFirmaKodu = r.text("KOD1");
    accept();
}

void TfrmMasrafTedarikciFirmaSec::done(int r)
{
    if (r == QDialog::Rejected) {
        dm_.SecilenMasrafFirmaKodu.clear();
        dm_.SecilenMasrafFirmaAdi.clear();
    }
    QDialog::done(r);
}

} // namespace kf
