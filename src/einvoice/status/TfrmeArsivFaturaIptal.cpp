#include "einvoice/status/TfrmeArsivFaturaIptal.h"

#include "platform/ui/Messages.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kf::einvoice {

TfrmeArsivFaturaIptal::TfrmeArsivFaturaIptal(QWidget* owner, const QString& faturaNo) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmeArsivFaturaIptal"));
    setWindowTitle(QStringLiteral("e-Arşiv Fatura İptal Oanyı"));
    setModal(true);
    resize(507, 197);

    OnayAciklama = new QPlainTextEdit(this);
    OnayAciklama->setObjectName(QStringLiteral("OnayAciklama"));
    OnayAciklama->setReadOnly(true);
    OnayAciklama->setFocusPolicy(Qt::NoFocus);
    QFont yazi(QStringLiteral("Tahoma"));
    yazi.setPixelSize(13);
    yazi.setBold(true);
    OnayAciklama->setFont(yazi);
    QPalette renk = OnayAciklama->palette();
    renk.setColor(QPalette::Text, Qt::red);
    OnayAciklama->setPalette(renk);
    OnayAciklama->setPlainText(QStringLiteral("- e-Arşiv faturasını iptal etmeden önce faturayı karşı tarafın\n"
                                              "muhasebeleştirmemiş olduğundan emin olunuz.\n\n")
                               + faturaNo + QStringLiteral(" nolu e-Arşiv faturasını iptal etmek\nistiyor musunuz?"));

    CheckBoxOnay = new QCheckBox(QStringLiteral("Yukarıdaki bilgileri okudum, ilgili e-Arşiv Faturası'nın iptal "
                                                "edilmesini onaylıyorum."),
                                 this);
    CheckBoxOnay->setObjectName(QStringLiteral("CheckBoxOnay"));
    QFont kalin = CheckBoxOnay->font();
    kalin.setBold(true);
    CheckBoxOnay->setFont(kalin);

    BitBtn1 = new QPushButton(QStringLiteral("&ONAYLA"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn3 = new QPushButton(QStringLiteral("&Kapat"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn3->setAutoDefault(false);
    connect(BitBtn1, &QPushButton::clicked, this, &TfrmeArsivFaturaIptal::BitBtn1Click);
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(BitBtn1);
    dugmeler->addWidget(BitBtn3);
    auto* dikey = new QVBoxLayout(this);
    dikey->addWidget(OnayAciklama, 1);
    dikey->addWidget(CheckBoxOnay);
    dikey->addLayout(dugmeler);
}

void TfrmeArsivFaturaIptal::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (parentWidget())
        move(parentWidget()->window()->geometry().center() - rect().center());
    CheckBoxOnay->setFocus();
}

void TfrmeArsivFaturaIptal::BitBtn1Click()
{
    if (!CheckBoxOnay->isChecked()) {
        showErrorMessage(QStringLiteral("HATA: Onay kutucuğu işaretlenmeden iptal işlemi yapılamaz!"));
        CheckBoxOnay->setFocus();
        return;
    }
    Sonuc = 1;
    accept();
}

} // namespace kf::einvoice
