#include "invoicing/catalogue/TfrmFaturaKalemKopyala.h"

#include "core/DM1.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "invoicing/catalogue/KatalogArayuzu.h"
#include "invoicing/catalogue/KomisyonKarti.h"
#include "platform/Connection.h"
#include "platform/ui/Command.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReadOnlyBox.h"
#include "platform/ui/SaveCloseRow.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kf {

TfrmFaturaKalemKopyala::TfrmFaturaKalemKopyala(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmFaturaKalemKopyala"));
    setWindowTitle(QStringLiteral("Komisyon Kartı Kopyala"));
    auto* ana = new QVBoxLayout(this);
    auto* kaynak = new QGroupBox(QStringLiteral(" Kaynak Komisyon Kartı "), this);
    auto* kv = new QVBoxLayout(kaynak);
    LabelKaynak = new QLabel(kaynak);
    kv->addWidget(LabelKaynak);
    ana->addWidget(kaynak);
    auto* hedef = new QGroupBox(QStringLiteral(" Kopyalama Yapılacak HEDEF Firma Özel Komisyon Kartı "), this);
    auto* hh = new QHBoxLayout(hedef);
    hh->addWidget(new QLabel(QStringLiteral("Hedef Firma:"), hedef));
    EditHedef = new QLineEdit(hedef);
    readOnlyBox(EditHedef);
    BtnHedefSec = commandButton(QStringLiteral(">"), "BtnHedefSec", hedef);
    BtnHedefTemizle = commandButton(QStringLiteral("X"), "BtnHedefTemizle", hedef);
    hh->addWidget(EditHedef, 1);
    hh->addWidget(BtnHedefSec);
    hh->addWidget(BtnHedefTemizle);
    ana->addWidget(hedef);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    BtnKopyala = commandButton(QStringLiteral("K&opyala"), "BtnKopyala", this);
    BtnKapat = commandButton(QStringLiteral("&Kapat"), "BtnKapat", this);
    dugmeler->addWidget(BtnKopyala);
    dugmeler->addWidget(BtnKapat);
    ana->addLayout(dugmeler);
    connect(BtnHedefSec, &QPushButton::clicked, this, &TfrmFaturaKalemKopyala::HedefSecClick);
    connect(BtnHedefTemizle, &QPushButton::clicked, this, &TfrmFaturaKalemKopyala::HedefTemizleClick);
    connect(BtnKopyala, &QPushButton::clicked, this, &TfrmFaturaKalemKopyala::KopyalaClick);
    connect(BtnKapat, &QPushButton::clicked, this, &QDialog::reject);
    resize(620, 200);
}

void TfrmFaturaKalemKopyala::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    LabelKaynak->setText(FirmaID == QLatin1String(kGenelKart)
                             ? QStringLiteral("Genel Fatura Kalemleri ve Tutarları (Genel Komisyon Kartı)")
                             : FirmaAdiGetir(FirmaID));
}

void TfrmFaturaKalemKopyala::HedefSecClick()
{
    HedefFirmaID = KatalogFirmaSec(HedefFirmaID);
    if (HedefFirmaID != QLatin1String(kGenelKart))
        EditHedef->setText(FirmaAdiGetir(HedefFirmaID));
}

void TfrmFaturaKalemKopyala::HedefTemizleClick()
{
    HedefFirmaID = QString::fromLatin1(kGenelKart);
    EditHedef->clear();
}

void TfrmFaturaKalemKopyala::KopyalaClick()
{
    KopyaSonucu s;
    const bool kopyalandi = runCommand([&] {
        s = KomisyonKartiKopyala(*DM1->ADOConnection1, FirmaID.toLongLong(), HedefFirmaID.toLongLong());
    });
    if (!kopyalandi)
        return;
    if (s != KopyaSonucu::Kopyalandi) {
        showErrorMessage(KopyaMesaji(s));
        return;
    }
    Kopyalandi = true;
    accept();
}

} // namespace kf
