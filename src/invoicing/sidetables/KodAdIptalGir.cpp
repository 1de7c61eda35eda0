#include "invoicing/sidetables/KodAdIptalGir.h"

#include "core/DM1.h"
#include "core/helpers/BuyukHarfYazim.h"
#include "platform/Dataset.h"
#include "platform/ui/Binder.h"
#include "platform/ui/Command.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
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
    BitBtnKaydet = new QPushButton(QStringLiteral("Ka&ydet"), this);
    BitBtnKapat = new QPushButton(QStringLiteral("&Kapat"), this);
    BitBtnKaydet->setDefault(true);
    BitBtnKapat->setAutoDefault(false);

    auto* form = new QFormLayout;
    form->addRow(e.kodu, EditKodu);
    form->addRow(e.adi, EditAdi);
    form->addRow(QString(), CheckBoxIptal);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    dugmeler->addWidget(BitBtnKaydet);
    dugmeler->addWidget(BitBtnKapat);
    auto* ana = new QVBoxLayout(this);
    ana->addLayout(form);
    ana->addLayout(dugmeler);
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
    connect(BitBtnKapat, &QPushButton::clicked, this, &QDialog::reject);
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

TfrmKomisyonTipiGir::TfrmKomisyonTipiGir(TDM1& dm, QWidget* parent)
    : KodAdIptalGir(*dm.AQKomisyonTipi, dm.YeniKomisyonTipi,
                    {QStringLiteral("Komisyon Tipi Giriş & Güncelleme"), QStringLiteral("Komisyon Tipi Kodu"),
                     QStringLiteral("Komisyon Tipi Adı"), true},
                    parent)
{
}

TfrmKDVIstisnaGir::TfrmKDVIstisnaGir(TDM1& dm, bool YeniKayit, QWidget* parent)
    : KodAdIptalGir(*dm.AQKDVIstisna, YeniKayit,
                    {QStringLiteral("KDV İstisnaları Giriş & Güncelleme"), QStringLiteral("Kodu"),
                     QStringLiteral("Adı"), false},
                    parent)
{
}

} // namespace kf
