#include "invoicing/catalogue/TfrmFaturaKalemIndirim.h"

#include "core/DM1.h"
#include "invoicing/catalogue/KatalogArayuzu.h"
#include "invoicing/catalogue/KomisyonKarti.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/ui/Binder.h"
#include "platform/ui/Command.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SaveCloseRow.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace kf {

TfrmFaturaKalemIndirim::TfrmFaturaKalemIndirim(QWidget* parent)
    : QDialog(parent), ds_(DM1->AQFaturaKalemIndirim), firmalar_(DM1->AQFaturaKalemIndirimFirma)
{
    setObjectName(QStringLiteral("frmFaturaKalemIndirim"));
    setWindowTitle(QStringLiteral("Fatura Kalem Indirim Giriş & Güncelleme"));
    binder_ = new Binder(*ds_, this);
    auto* ana = new QVBoxLayout(this);
    const std::pair<const char*, const char*> gruplar[] = {
        {"IM_", "IM İthalat İndirim Oranları (Beyanname Sayılarına Göre)"},
        {"EX_", "EX İhracat İndirim Oranları (Beyanname Sayılarına Göre)"}};
    auto* olcekler = new QHBoxLayout;
    for (const auto& [onEk, baslik] : gruplar) {
        auto* g = new QGroupBox(QString::fromUtf8(baslik), this);
        auto* iz = new QGridLayout(g);
        const char* basliklar[] = {"Aralık Başlangıç", "Aralık Bitiş", "Aralık Oran (%)"};
        const char* sonEkler[] = {"BAS", "SON", "ORAN"};
        for (int k = 0; k < 3; ++k)
            iz->addWidget(new QLabel(QString::fromUtf8(basliklar[k]), g), 0, k + 1);
        for (int n = 1; n <= 3; ++n) {
            iz->addWidget(new QLabel(QStringLiteral("%1.").arg(n), g), n, 0);
            for (int k = 0; k < 3; ++k) {
                auto* e = new QLineEdit(g);
                const QString sutun =
                    QStringLiteral("%1SCOPE%2%3").arg(QLatin1String(onEk)).arg(n).arg(QLatin1String(sonEkler[k]));
                e->setObjectName(sutun);
                binder_->bind(e, sutun);
                iz->addWidget(e, n, k + 1);
            }
        }
        olcekler->addWidget(g);
    }
    ana->addLayout(olcekler);

    auto* firmaGrubu = new QGroupBox(QStringLiteral("İndirim Oranlarının Geçerli Olacağı Firmalar"), this);
    auto* fv = new QVBoxLayout(firmaGrubu);
    GridFirmalar = KatalogIzgarasi(firmalar_, {QStringLiteral("FIRMAADISTR"), QStringLiteral("FIRMAVERGINOSTR")},
                                   {QStringLiteral("Firma Adı"), QStringLiteral("Vergi No")}, firmaGrubu);
    fv->addWidget(GridFirmalar);
    auto* fd = new QHBoxLayout;
    BtnFirmaEkle = commandButton(QStringLiteral("&Firma Ekle"), "BtnFirmaEkle", firmaGrubu);
    BtnFirmaSil = commandButton(QStringLiteral("Firma &Sil"), "BtnFirmaSil", firmaGrubu);
    fd->addWidget(BtnFirmaEkle);
    fd->addWidget(BtnFirmaSil);
    fd->addStretch(1);
    fv->addLayout(fd);
    ana->addWidget(firmaGrubu, 1);

    const SaveCloseRow dugmeler = saveCloseRow(this, ButtonPlacement::Right, false, QStringLiteral("BtnKaydet"),
                                               QStringLiteral("BtnKapat"));
    BtnKaydet = dugmeler.save;
    BtnKapat = dugmeler.close;
    ana->addLayout(dugmeler.layout);

    connect(BtnKaydet, &QPushButton::clicked, this, &TfrmFaturaKalemIndirim::KaydetClick);
    connect(BtnFirmaEkle, &QPushButton::clicked, this, &TfrmFaturaKalemIndirim::FirmaEkleClick);
    connect(BtnFirmaSil, &QPushButton::clicked, this, &TfrmFaturaKalemIndirim::FirmaSilClick);

    // The item's discount row, or a new one with the default scales.
    const qint64 kalemId = DM1->AQFaturaKalem->field(QStringLiteral("FTFTFATURAKALEMID")).asInteger();
    ds_->reopen(QStringLiteral("FTFTFATURAKALEMID"), kalemId);
    if (!ds_->isEmpty()) {
        ds_->edit();
        YeniKayit = false;
        firmalariAc();
    } else {
        ds_->append();
        ds_->field(QStringLiteral("FTFTFATURAKALEMID")).setInteger(kalemId);
        IndirimVarsayilanlariniYaz(*ds_);
        YeniKayit = true;
    }
    binder_->refresh();
    firmaDugmeleri();
    resize(760, 480);
}

QLineEdit* TfrmFaturaKalemIndirim::Alan(const QString& sutun) const
{
    return findChild<QLineEdit*>(sutun);
}

void TfrmFaturaKalemIndirim::firmalariAc()
{
    firmalar_->reopen(QStringLiteral("FATURAKALEMINDIRIMID"), ds_->field(QStringLiteral("FATURAKALEMINDIRIMID")).asInteger());
}

void TfrmFaturaKalemIndirim::firmaDugmeleri()
{
    BtnFirmaEkle->setEnabled(!YeniKayit);
    BtnFirmaSil->setEnabled(!YeniKayit);
}

void TfrmFaturaKalemIndirim::KaydetClick()
{
    const bool kaydedildi = runCommand([this] {
        if (!ds_->isEditing())
            ds_->edit();
        ds_->post();
        ds_->edit();
    });
    if (!kaydedildi)
        return;
    YeniKayit = false;
    firmalariAc();
    firmaDugmeleri();
    showInfoMessage(QStringLiteral("Bilgiler kaydedildi."));
}

void TfrmFaturaKalemIndirim::FirmaEkleClick()
{
    if (YeniKayit)
        return;
    const qint64 adresId = KatalogFirmaSec(QStringLiteral("0")).toLongLong();
    if (adresId <= 0)
        return;
    const bool eklendi = runCommand([&] {
        firmalar_->append();
        firmalar_->field(QStringLiteral("FATURAKALEMINDIRIMID"))
            .setInteger(ds_->field(QStringLiteral("FATURAKALEMINDIRIMID")).asInteger());
        firmalar_->field(QStringLiteral("ADRESID")).setInteger(adresId);
        firmalar_->post();
    });
    if (!eklendi && firmalar_->isEditing())
        firmalar_->cancel();
}

void TfrmFaturaKalemIndirim::FirmaSilClick()
{
    if (YeniKayit || !firmalar_->isOpen() || firmalar_->isEmpty())
        return;
    if (!askYesNo(QStringLiteral("Firma bilgisini silmek istiyor musunuz?")))
        return;
    runCommand([this] { firmalar_->remove(); });
}

void TfrmFaturaKalemIndirim::done(int r)
{
    kapat();
    QDialog::done(r);
}

TfrmFaturaKalemIndirim::~TfrmFaturaKalemIndirim()
{
    kapat();
}

void TfrmFaturaKalemIndirim::kapat()
{
    if (ds_->isEditing())
        ds_->cancel();
    ds_->close();
    if (firmalar_->isOpen())
        firmalar_->close();
}

} // namespace kf
