#include "invoicing/sidetables/TfrmIBANListeGir.h"

#include "core/DM1.h"
#include "core/helpers/BuyukHarfYazim.h"
#include "invoicing/dialogs/RadioGrubu.h"
#include "platform/Dataset.h"
#include "platform/ui/Binder.h"
#include "platform/ui/Command.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SaveCloseRow.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kf {

namespace {
const QString kDoviz = QStringLiteral("FTHESAPDOVIZ");
}

TfrmIBANListeGir::TfrmIBANListeGir(TDM1& dm, QWidget* parent) : QDialog(parent), ds_(*dm.AQIBANListe)
{
    setWindowTitle(QStringLiteral("Banka Hesap Giriş & Güncelleme"));
    auto* grup = new QGroupBox(QStringLiteral(" Hesap Bilgileri "), this);
    EditHesapAdi = new QLineEdit(grup);
    EditIBAN = new QLineEdit(grup);
    EditOdemeNot = new QLineEdit(grup);
    for (QLineEdit* e : {EditHesapAdi, EditIBAN, EditOdemeNot})
        BuyukHarfYaz(e);
    RadioGroupDoviz = new RadioGrubu(QStringLiteral(" Hesap Döviz Türü "),
                                     {QStringLiteral("TRY"), QStringLiteral("USD"), QStringLiteral("EUR")}, grup, 3);
    auto* form = new QFormLayout(grup);
    form->addRow(QStringLiteral("Hesap Adı (Bilgi için)"), EditHesapAdi);
    form->addRow(QStringLiteral("IBAN"), EditIBAN);
    form->addRow(RadioGroupDoviz);
    form->addRow(QStringLiteral("Ödeme Not"), EditOdemeNot);

    const SaveCloseRow dugmeler = saveCloseRow(this);
    BitBtnKaydet = dugmeler.save;
    BitBtnKapat = dugmeler.close;
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(grup);
    ana->addLayout(dugmeler.layout);
    setMinimumWidth(520);

    auto* b = new Binder(ds_, this);
    b->bind(EditHesapAdi, QStringLiteral("FTHESAPADI"));
    b->bind(EditIBAN, QStringLiteral("FTIBAN"));
    b->bind(EditOdemeNot, QStringLiteral("FTODEMENOT"));
    connect(&ds_, &Dataset::bufferChanged, this, &TfrmIBANListeGir::dovizGoster);
    connect(RadioGroupDoviz, &RadioGrubu::tiklandi, this, [this](int i) {
        runCommand([&] {
            if (!ds_.isEditing())
                ds_.edit();
            ds_.field(kDoviz).setInteger(i + 1);
        });
    });
    connect(BitBtnKaydet, &QPushButton::clicked, this, [this] {
        if (Kaydet())
            accept();
    });
}

void TfrmIBANListeGir::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (gosterildi_)
        return;
    gosterildi_ = true;
    runCommand([this] {
        if (!ds_.isOpen())
            ds_.open();
        if (YeniHesap) {
            ds_.append();
            ds_.field(kDoviz).setInteger(1);
        } else {
            ds_.edit();
        }
    });
    dovizGoster();
}

void TfrmIBANListeGir::dovizGoster()
{
    RadioGroupDoviz->setItemIndex(ds_.isOpen() && (ds_.isEditing() || !ds_.isEmpty())
                                      ? int(ds_.field(kDoviz).asInteger()) - 1
                                      : -1);
}

bool TfrmIBANListeGir::Kaydet()
{
    if (!ds_.isOpen())
        return false;
    if (ds_.field(QStringLiteral("FTHESAPADI")).asString().trimmed().isEmpty()) {
        showErrorMessage(QStringLiteral("HATA: Lütfen \"Hesap Adı\" bilgisini giriniz!"));
        EditHesapAdi->setFocus();
        return false;
    }
    if (ds_.field(QStringLiteral("FTIBAN")).asString().trimmed().isEmpty()) {
        showErrorMessage(QStringLiteral("HATA: Lütfen \"IBAN\" bilgisini giriniz!"));
        EditIBAN->setFocus();
        return false;
    }
    return runCommand([this] {
        if (ds_.isEditing())
            ds_.post();
    });
}

void TfrmIBANListeGir::done(int r)
{
    if (ds_.isEditing())
        ds_.cancel();
    QDialog::done(r);
}

} // namespace kf
