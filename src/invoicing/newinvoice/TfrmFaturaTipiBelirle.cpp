#include "invoicing/newinvoice/TfrmFaturaTipiBelirle.h"

#include "core/DM1.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "core/picklist/SecimYap.h"
#include "invoicing/dialogs/RadioGrubu.h"
#include "invoicing/newinvoice/FaturaTipiKurallari.h"
#include "platform/ui/Command.h"
#include "platform/ui/ReadOnlyBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kf {

namespace {

QLineEdit* aciklamaKutusu(QWidget* ust)
{
    auto* e = new QLineEdit(ust);
    readOnlyBox(e);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

} // namespace

TfrmFaturaTipiBelirle::TfrmFaturaTipiBelirle(TDM1& dm, QWidget* parent) : QDialog(parent), dm_(dm)
{
    setWindowTitle(QStringLiteral("Fatura Tipi Belirleme"));
    FirmaSec = AdresSecimi(0);

    auto* ana = new QVBoxLayout(this);
    auto* firma = new QGridLayout;
    Label1 = new QLabel(QStringLiteral("Fatura kesilecek firma"), this);
    EditFirmaAdi = new QLineEdit(this);
    readOnlyBox(EditFirmaAdi);
    Button1 = new QPushButton(QStringLiteral(">"), this);
    Button2 = new QPushButton(QStringLiteral("X"), this);
    for (QPushButton* b : {Button1, Button2}) {
        b->setAutoDefault(false);
        b->setFixedWidth(28);
    }
    EditVergiNo = new QLineEdit(this);
    BitBtn3 = new QPushButton(QStringLiteral("Firma &Sorgula"), this);
    BitBtn3->setAutoDefault(false);
    BitBtn3->setToolTip(
        QStringLiteral("Belirtilen vergi numarasının e-Fatura sistemine kayıtlı olup olmadığı sorgulanır."));
    firma->addWidget(Label1, 0, 0, 1, 4);
    firma->addWidget(EditFirmaAdi, 1, 0, 1, 2);
    firma->addWidget(Button1, 1, 2);
    firma->addWidget(Button2, 1, 3);
    firma->addWidget(new QLabel(QStringLiteral("Vergi No:"), this), 2, 0);
    firma->addWidget(EditVergiNo, 2, 1);
    firma->addWidget(BitBtn3, 2, 2, 1, 2);
    firma->setColumnStretch(1, 1);
    ana->addLayout(firma);

    RadioGroupFaturaTipi = new RadioGrubu(
        QStringLiteral("Fatura Tipi"),
        {QStringLiteral("Kağıt Fatura"), QStringLiteral("e-Fatura"), QStringLiteral("e-Arşiv Fatura")}, this, 3);
    Edit1 = aciklamaKutusu(this);
    RadioGroupTemelTicari = new RadioGrubu(QStringLiteral("Temel / Ticari / Kamu"),
                                           {QStringLiteral("Temel Fatura"), QStringLiteral("Ticari Fatura"),
                                            QStringLiteral("Kamu")},
                                           this, 3);
    Edit2 = aciklamaKutusu(this);
    ana->addWidget(RadioGroupFaturaTipi);
    ana->addWidget(Edit1);
    ana->addWidget(RadioGroupTemelTicari);
    ana->addWidget(Edit2);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    BitBtn1 = new QPushButton(QStringLiteral("&Tamam"), this);
    BitBtn2 = new QPushButton(QStringLiteral("&Vazgeç"), this);
    BitBtn1->setDefault(true);
    BitBtn2->setAutoDefault(false);
    dugmeler->addWidget(BitBtn1);
    dugmeler->addWidget(BitBtn2);
    ana->addLayout(dugmeler);

    connect(Button1, &QPushButton::clicked, this, command([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, command([this] { Button2Click(); }));
    connect(BitBtn3, &QPushButton::clicked, this, command([this] { BitBtn3Click(); }));
    connect(BitBtn1, &QPushButton::clicked, this, command([this] { BitBtn1Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(RadioGroupFaturaTipi, &RadioGrubu::tiklandi, this, &TfrmFaturaTipiBelirle::RadioGroupFaturaTipiClick);
    connect(RadioGroupTemelTicari, &RadioGrubu::tiklandi, this, &TfrmFaturaTipiBelirle::RadioGroupTemelTicariClick);

    RadioGroupFaturaTipi->setItemIndex(dm_.Sabit.EFaturaService != 0 ? dm_.Sabit.FTDefaultFatura : 0);
    RadioGroupTemelTicari->setItemIndex(dm_.Sabit.FTDEFAULTEFATURATIP);
    RadioGroupFaturaTipiClick();
    setMinimumWidth(560);
}

void TfrmFaturaTipiBelirle::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (gosterildi_)
        return;
    gosterildi_ = true;
    if (SecilenFirmaID != QStringLiteral("0"))
        firmaGoster();
}

void TfrmFaturaTipiBelirle::firmaGoster()
{
    const AdresTekType a = AdresBilgisiGetir(SecilenFirmaID.toLongLong());
    EditFirmaAdi->setText(a.Isim);
    EditVergiNo->setText(a.VergiNo);
}

int TfrmFaturaTipiBelirle::FaturaTipiFind(const QString& VergiNo, bool MesajGoster)
{
    return kf::FaturaTipiFind(EntegratorAyarlariniOku(dm_.Sabit), VergiNo, MesajGoster);
}

void TfrmFaturaTipiBelirle::RadioGroupFaturaTipiClick()
{
    const int tur = RadioGroupFaturaTipi->itemIndex();
    if (tur >= 0 && tur <= 2) {
        const FaturaTipiTiklamasi t = FaturaTipiTikla(tur, dm_.Sabit.EFaturaService, dm_.Sabit.FTDEFAULTEFATURATIP);
        RadioGroupFaturaTipi->setItemIndex(t.tur);
        Edit1->setText(FaturaTipiAciklamasi(t.tur));
        RadioGroupTemelTicari->setItemIndex(t.senaryo);
        RadioGroupTemelTicari->setEnabled(t.senaryoAcik);
        Edit2->setEnabled(t.senaryoAcik);
    }
    RadioGroupTemelTicariClick();
}

void TfrmFaturaTipiBelirle::RadioGroupTemelTicariClick()
{
    const QString metin = SenaryoAciklamasi(RadioGroupTemelTicari->itemIndex());
    if (!metin.isEmpty())
        Edit2->setText(metin);
}

void TfrmFaturaTipiBelirle::Button1Click()
{
    SecilenFirmaID = FirmaSec(SecilenFirmaID);
    if (SecilenFirmaID.trimmed().toLongLong() > 0)
        firmaGoster();
}

void TfrmFaturaTipiBelirle::Button2Click()
{
    SecilenFirmaID = QStringLiteral("0");
    EditFirmaAdi->clear();
    EditVergiNo->clear();
}

void TfrmFaturaTipiBelirle::BitBtn3Click()
{
    const int r = FaturaTipiFind(EditVergiNo->text(), true);
    RadioGroupFaturaTipi->setItemIndex(r);
    RadioGroupFaturaTipiClick();
    RadioGroupTemelTicari->setItemIndex(0);
    RadioGroupTemelTicariClick();
}

void TfrmFaturaTipiBelirle::BitBtn1Click()
{
    const int tur = RadioGroupFaturaTipi->itemIndex();
    // After a failed query no kind is chosen, and "cancelled" is no answer to give.
    if (tur < 0) {
        RadioGroupFaturaTipi->setFocus();
        return;
    }
    const FaturaTipiOnayi onay = FaturaTipiOnayla(tur, EditVergiNo->text(), dm_.Sabit.EFaturaService,
                                                  [this](const QString& v) { return FaturaTipiFind(v, false); });
    if (onay == FaturaTipiOnayi::VergiNoEksik) {
        EditVergiNo->setFocus();
        return;
    }
    if (onay == FaturaTipiOnayi::Red) {
        RadioGroupFaturaTipi->setFocus();
        return;
    }
    dm_.SecilenYeniFaturaTipi = tur;
    dm_.SecilenYeniFaturaTemelTicari = RadioGroupTemelTicari->itemIndex();
    dm_.SecilenFTBFirmaID = SecilenFirmaID;
    accept();
}

} // namespace kf
