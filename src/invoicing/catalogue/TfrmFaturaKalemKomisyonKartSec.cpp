#include "invoicing/catalogue/TfrmFaturaKalemKomisyonKartSec.h"

#include "core/DM1.h"
#include "core/helpers/GridAra.h"
#include "core/picklist/AramaSatiri.h"
#include "invoicing/catalogue/KatalogArayuzu.h"
#include "platform/Dataset.h"
#include "platform/Select.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace kf {

TfrmFaturaKalemKomisyonKartSec::TfrmFaturaKalemKomisyonKartSec(QWidget* parent)
    : QDialog(parent), qry_(new Dataset(DM1->ADOConnection1, QStringLiteral("AQKomisyonKartSec"), this))
{
    setObjectName(QStringLiteral("frmFaturaKalemKomisyonKartSec"));
    setWindowTitle(QStringLiteral("Komisyon Kartı Seçimi"));
    qry_->setSql(Select{.columns = QStringLiteral("FK.FTFIRMAID,A.ADI,A.VERGINO"),
                        .from = {QStringLiteral("FTFATURAKALEM"), QStringLiteral("FK")},
                        .joins = {{Join::Left,
                                  {QStringLiteral("ADRES"),
                                  QStringLiteral("A")},
                                  QStringLiteral("A.ADRESID = FK.FTFIRMAID")}},
                        .where = {QStringLiteral("FTFIRMAID > 0")},
                        .distinct = true});
    auto* ana = new QVBoxLayout(this);
    Grid = KatalogIzgarasi(qry_, {QStringLiteral("ADI"), QStringLiteral("VERGINO")},
                           {QStringLiteral("Firma Adı"), QStringLiteral("Vergi No")}, this);
    ana->addWidget(Grid, 1);
    EditAra = AramaSatiriKur(this, ana, [this](const QString&, bool bastan) { ara(bastan); }).metin;
    const SecimDugmeleri dugmeler = SecimDugmeleriKur(this, ana);
    BtnSec = dugmeler.sec;
    BtnKapat = dugmeler.kapat;
    connect(BtnSec, &QPushButton::clicked, this, &TfrmFaturaKalemKomisyonKartSec::SecClick);
    connect(Grid, &QTableView::doubleClicked, this, &TfrmFaturaKalemKomisyonKartSec::SecClick);
    connect(BtnKapat, &QPushButton::clicked, this, &QDialog::reject);
    resize(560, 420);
}

TfrmFaturaKalemKomisyonKartSec::~TfrmFaturaKalemKomisyonKartSec()
{
    if (qry_->isOpen())
        qry_->close();
}

void TfrmFaturaKalemKomisyonKartSec::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!ilkGosterim_)
        return;
    ilkGosterim_ = false;
    qry_->open();
    Grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    if (SecilenFirmaID != QLatin1String("0") && !qry_->isEmpty() &&
        !qry_->locate(QStringLiteral("FTFIRMAID"), SecilenFirmaID.toLongLong()))
        qry_->first();
    IzgarayiKonumla(Grid);
}

void TfrmFaturaKalemKomisyonKartSec::SecClick()
{
    if (!qry_->isOpen() || qry_->isEmpty())
        return;
    SecilenFirmaID = QString::number(qry_->field(QStringLiteral("FTFIRMAID")).asInteger());
    secildi_ = true;
    accept();
}

void TfrmFaturaKalemKomisyonKartSec::ara(bool bastan)
{
    if (qry_->isOpen())
        GridAra(*qry_, QStringLiteral("ADI"), EditAra->text(), QChar(), QString(), QString(), QChar(), bastan, true);
}

void TfrmFaturaKalemKomisyonKartSec::done(int r)
{
    if (!secildi_)
        SecilenFirmaID = QStringLiteral("0");
    if (qry_->isOpen())
        qry_->close();
    QDialog::done(r);
}

} // namespace kf
