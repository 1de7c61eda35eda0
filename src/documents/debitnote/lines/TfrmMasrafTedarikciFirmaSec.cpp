#include "documents/debitnote/lines/TfrmMasrafTedarikciFirmaSec.h"

#include "core/DM1.h"
#include "core/helpers/BuyukHarfYazim.h"
#include "core/helpers/GridAra.h"
#include "platform/Dataset.h"
#include "platform/ui/Command.h"
#include "platform/ui/DatasetModel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace kf {

TfrmMasrafTedarikciFirmaSec::TfrmMasrafTedarikciFirmaSec(TDM1& dm, QWidget* parent) : QDialog(parent), dm_(dm)
{
    setObjectName(QStringLiteral("frmMasrafTedarikciFirmaSec"));
    setWindowTitle(QStringLiteral("Masraf Tedarikçi Firma Seçimi"));
    setModal(true);
    resize(820, 460);
    auto* dikey = new QVBoxLayout(this);
    auto* arama = new QHBoxLayout;
    EditAra = new QLineEdit(this);
    EditAra->setObjectName(QStringLiteral("EditAra"));
    BuyukHarfYaz(EditAra);
    BitBtnAra = new QPushButton(QStringLiteral("&Araştır"), this);
    BitBtnSonraki = new QPushButton(QStringLiteral("S&onraki"), this);
    arama->addWidget(new QLabel(QStringLiteral("Adı:"), this));
    arama->addWidget(EditAra, 1);
    arama->addWidget(BitBtnAra);
    arama->addWidget(BitBtnSonraki);
    dikey->addLayout(arama);
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->setVisible(false);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    dikey->addWidget(DBGrid1, 1);
    auto* dugmeler = new QHBoxLayout;
    BitBtnSec = new QPushButton(QStringLiteral("&SEÇ"), this);
    BitBtnSec->setDefault(true);
    BitBtnKapat = new QPushButton(QStringLiteral("&Kapat"), this);
    BitBtnKapat->setAutoDefault(false);
    dugmeler->addStretch(1);
    dugmeler->addWidget(BitBtnSec);
    dugmeler->addWidget(BitBtnKapat);
    dikey->addLayout(dugmeler);

    Dataset& ds = *dm_.AQFTMasrafFirma;
    ds.close();
    runCommand([&ds] { ds.open(); });
    auto* model = new DatasetModel(&ds, DBGrid1);
    model->setColumns({QStringLiteral("KOD1"), QStringLiteral("KOD2"), QStringLiteral("ADI"), QStringLiteral("TURU"),
                       QStringLiteral("CADDE"), QStringLiteral("IL"), QStringLiteral("ILCE")},
                      {QStringLiteral("KOD1"), QStringLiteral("KOD2"), QStringLiteral("ADI"), QStringLiteral("TÜRÜ"),
                       QStringLiteral("ADRES"), QStringLiteral("IL"), QStringLiteral("ILCE")});
    DBGrid1->setModel(model);
    model->followSelection(DBGrid1->selectionModel());

    const QString kod = dm_.SecilenMasrafFirmaKodu;
    dm_.SecilenMasrafFirmaAdi.clear();
    if (ds.isOpen() && !ds.isEmpty() && !kod.isEmpty() && !ds.locate(QStringLiteral("KOD1"), kod))
        ds.first();

    connect(EditAra, &QLineEdit::textEdited, this, [this] { Ara(true); });
    connect(BitBtnAra, &QPushButton::clicked, this, [this] { Ara(true); });
    connect(BitBtnSonraki, &QPushButton::clicked, this, [this] { Ara(false); });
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
    dm_.SecilenMasrafFirmaAdi = ds.field(QStringLiteral("ADI")).asString();
    dm_.SecilenMasrafFirmaKodu = ds.field(QStringLiteral("KOD1")).asString();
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
