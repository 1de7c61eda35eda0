#include "invoicing/catalogue/TfrmFKKuralSatiri.h"

#include "core/DM1.h"
#include "invoicing/catalogue/KatalogArayuzu.h"
#include "platform/ui/SaveCloseRow.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/ui/Binder.h"
#include "platform/ui/Command.h"
#include "platform/ui/Messages.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kf {

namespace {

const KuralAlani kKamyonAlanlari[] = {
    {"EKSIKAMYONSAYISI", "Faturada belirtilen araç sayısının kaç eksiği\nhesapalamada kullanılacak"},
    {"MAKSIMUMKAMYONSAYISI", "Hesapalama en fazla kaç araç için yapılacak"},
    {"KAMYONBASIUCRET", "Fatura kalemine yansıtılacak araç başı ücret tutarı"},
};

const KuralAlani kBeyannameAlanlari[] = {
    {"MUAFKALEMSAYISI", "Muaf tutulacak beyanname kalem sayısı"},
    {"KALEMBASIUCRET", "Beyanname kalem başı ücret"},
};

} // namespace

TfrmFKKuralSatiri::TfrmFKKuralSatiri(Dataset* ds, const QString& baslik, std::span<const KuralAlani> alanlar,
                                     QWidget* parent)
    : QDialog(parent), ds_(ds)
{
    setWindowTitle(baslik);
    binder_ = new Binder(*ds_, this);
    auto* ana = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    for (const KuralAlani& a : alanlar) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(a.sutun));
        binder_->bind(e, QString::fromLatin1(a.sutun));
        form->addRow(QString::fromUtf8(a.etiket), e);
    }
    ana->addLayout(form);
    const SaveCloseRow dugmeler = saveCloseRow(this, ButtonPlacement::Right, false, QStringLiteral("BtnKaydet"),
                                               QStringLiteral("BtnKapat"));
    BtnKaydet = dugmeler.save;
    BtnKapat = dugmeler.close;
    ana->addLayout(dugmeler.layout);
    connect(BtnKaydet, &QPushButton::clicked, this, &TfrmFKKuralSatiri::KaydetClick);

    const qint64 kalemId = DM1->AQFaturaKalem->field(QStringLiteral("FTFTFATURAKALEMID")).asInteger();
    ds_->reopen(QStringLiteral("FTFTFATURAKALEMID"), kalemId);
    if (ds_->isEmpty()) {
        ds_->append();
        ds_->field(QStringLiteral("FTFTFATURAKALEMID")).setInteger(kalemId);
    } else {
        ds_->first();
        ds_->edit();
    }
    binder_->refresh();
}

QLineEdit* TfrmFKKuralSatiri::Alan(const QString& sutun) const
{
    return findChild<QLineEdit*>(sutun);
}

void TfrmFKKuralSatiri::KaydetClick()
{
    if (!runCommand([this] { ds_->post(); }))
        return;
    accept();
}

void TfrmFKKuralSatiri::done(int r)
{
    kapat();
    QDialog::done(r);
}

TfrmFKKuralSatiri::~TfrmFKKuralSatiri()
{
    kapat();
}

void TfrmFKKuralSatiri::kapat()
{
    if (ds_->isEditing())
        ds_->cancel();
    ds_->close();
}

TfrmFKFormulKSayi::TfrmFKFormulKSayi(QWidget* parent)
    : TfrmFKKuralSatiri(DM1->AQFTFKFormulKSayi, QStringLiteral("Kamyon Başı Ücret Formül"), kKamyonAlanlari, parent)
{
    setObjectName(QStringLiteral("frmFKFormulKSayi"));
}

TfrmFKBeyannameKalem::TfrmFKBeyannameKalem(QWidget* parent)
    : TfrmFKKuralSatiri(DM1->AQFTFKBeyannameKalem, QStringLiteral("TCGB Kalem Ücret Formülü"), kBeyannameAlanlari,
                        parent)
{
    setObjectName(QStringLiteral("frmFKBeyannameKalem"));
}

} // namespace kf
