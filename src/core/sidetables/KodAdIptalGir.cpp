#include "core/sidetables/KodAdIptalGir.h"

#include "core/helpers/BuyukHarfYazim.h"
#include "platform/Dataset.h"
#include "platform/ui/Binder.h"
#include "platform/ui/Command.h"
#include "platform/ui/SaveCloseRow.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kf {

KodAdIptalGir::KodAdIptalGir(Dataset& ds, bool yeni, const Etiketler& e, QWidget* parent) : QDialog(parent), ds_(ds)
{
    setWindowTitle(e.baslik);
    EditKodu = new QLineEdit(this);
    EditAdi = new QLineEdit(this);
    CheckBoxIptal = new QCheckBox(QStringLiteral("İptal"), this);
    if (e.buyukHarf) {
        BuyukHarfYaz(EditKodu);
        BuyukHarfYaz(EditAdi);
    }
    const SaveCloseRow dugmeler = saveCloseRow(this);
    BitBtnKaydet = dugmeler.save;
    BitBtnKapat = dugmeler.close;

    auto* form = new QFormLayout;
    form->addRow(e.kodu, EditKodu);
    form->addRow(e.adi, EditAdi);
    form->addRow(QString(), CheckBoxIptal);
    auto* ana = new QVBoxLayout(this);
    ana->addLayout(form);
    ana->addLayout(dugmeler.layout);
    setMinimumWidth(460);

    if (!ds_.isOpen())
        ds_.open();
    if (yeni) {
        ds_.append();
        ds_.field(QStringLiteral("IPTAL")).setBoolean(false);
    } else {
        ds_.edit();
    }
    auto* b = new Binder(ds_, this);
    b->bind(EditKodu, QStringLiteral("KODU"));
    b->bind(EditAdi, QStringLiteral("ADI"));
    b->bind(CheckBoxIptal, QStringLiteral("IPTAL"));

    connect(BitBtnKaydet, &QPushButton::clicked, this, [this] {
        if (Kaydet())
            accept();
    });
}

bool KodAdIptalGir::Kaydet()
{
    return runCommand([this] { ds_.post(); });
}

void KodAdIptalGir::done(int r)
{
    if (ds_.isEditing())
        ds_.cancel();
    QDialog::done(r);
}

} // namespace kf
