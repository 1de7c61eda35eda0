#include "invoicing/sidetables/FaturaYanKaydiGir.h"

#include "core/DM1.h"
#include "core/helpers/BuyukHarfYazim.h"
#include "platform/Dataset.h"
#include "platform/ui/Binder.h"
#include "platform/ui/Command.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kf {

FaturaYanKaydiGir::FaturaYanKaydiGir(TDM1& dm, Dataset& ds, bool yeni, const QString& baslik, const QString& etiket,
                                     const QString& alan, QWidget* parent)
    : QDialog(parent)
    , ds_(ds)
{
    setWindowTitle(baslik);
    Edit = new QLineEdit(this);
    BuyukHarfYaz(Edit);
    BitBtnKaydet = new QPushButton(QStringLiteral("Ka&ydet"), this);
    BitBtnKapat = new QPushButton(QStringLiteral("&Kapat"), this);
    BitBtnKaydet->setDefault(true);
    BitBtnKapat->setAutoDefault(false);

    auto* ana = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->addRow(etiket, Edit);
    ana->addLayout(form);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    dugmeler->addWidget(BitBtnKaydet);
    dugmeler->addWidget(BitBtnKapat);
    ana->addLayout(dugmeler);
    setMinimumWidth(380);

    if (yeni) {
        ds_.append();
        // A row of an invoice that has no key yet gets 0, which the database refuses.
        ds_.field(QStringLiteral("FTFATURAID")).setInteger(dm.AQFatura->field(QStringLiteral("FTFATURAID")).asInteger());
    } else {
        ds_.edit();
    }
    auto* b = new Binder(ds_, this);
    b->bind(Edit, alan);

    connect(BitBtnKaydet, &QPushButton::clicked, this, [this] {
        if (Kaydet())
            accept();
    });
    connect(BitBtnKapat, &QPushButton::clicked, this, &QDialog::reject);
}

bool FaturaYanKaydiGir::Kaydet()
{
    return runCommand([this] { ds_.post(); });
}

void FaturaYanKaydiGir::done(int r)
{
    if (ds_.isEditing())
        ds_.cancel();
    QDialog::done(r);
}

TfrmFTProjeKoduGir::TfrmFTProjeKoduGir(TDM1& dm, QWidget* parent)
    : FaturaYanKaydiGir(dm, *dm.AQFtProjeKodu, dm.YeniProjeKodu, QStringLiteral("Fatura Proje Kodu Giriş & Güncelleme"),
                        QStringLiteral("Proje Kodu"), QStringLiteral("KODU"), parent)
{
}

TfrmFTFirmaReferansGir::TfrmFTFirmaReferansGir(TDM1& dm, QWidget* parent)
    : FaturaYanKaydiGir(dm, *dm.AQFtFirmaReferans, dm.YeniFirmaReferans,
                        QStringLiteral("Firma Referans Giriş & Güncelleme"), QStringLiteral("Firma Referans"),
                        QStringLiteral("FIRMAREFERANSNO"), parent)
{
}

} // namespace kf
