/*
 * Builds the send confirmation dialog and fills its memo. The caller appends summary lines with
 * SatirEkle. The first showing appends the credit lines the kontorler callback returns, centres
 * the dialog on its owner's window and focuses the send button. Pressing send sets Sonuc to 1 and
 * accepts, while Vazgeç rejects with Sonuc left at 0. ChkTaslak is read by the caller after the
 * dialog closes.
 */
#include "einvoice/send/TfrmeFaturaGonderimOnay.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kf::einvoice {

TfrmeFaturaGonderimOnay::TfrmeFaturaGonderimOnay(QWidget* owner, std::function<QStringList()> kontorler)
    : QDialog(owner), kontorler_(std::move(kontorler))
{
    setObjectName(QStringLiteral("frmeFaturaGonderimOnay"));
    setWindowTitle(QStringLiteral("eFatura/eArşiv Fatura Gönerim Onay"));
    setModal(true);
    resize(434, 207);

    OnayAciklama = new QPlainTextEdit(this);
    OnayAciklama->setObjectName(QStringLiteral("OnayAciklama"));
    OnayAciklama->setReadOnly(true);
    OnayAciklama->setFocusPolicy(Qt::NoFocus);
    QFont yazi(QStringLiteral("Courier New"), 10);
    yazi.setStyleHint(QFont::TypeWriter);
    yazi.setFixedPitch(true);
    OnayAciklama->setFont(yazi);
    QPalette renk = OnayAciklama->palette();
    renk.setColor(QPalette::Text, Qt::red);
    OnayAciklama->setPalette(renk);

    ChkTaslak = new QCheckBox(
        QStringLiteral("Taslak olarak gönder. (Fatura'nın işleme girmesi için tekrar <Taslak ONAY> gerekir)"), this);
    ChkTaslak->setObjectName(QStringLiteral("ChkTaslak"));
    // Ticked by default, so a send confirmed without touching the box goes out as a draft.
    ChkTaslak->setChecked(true);

    BitBtn1 = new QPushButton(QStringLiteral("&Fatura GÖNDER"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("&Vazgeç"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setAutoDefault(false);
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        Sonuc = 1;
        accept();
    });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(BitBtn1);
    dugmeler->addWidget(BitBtn2);
    auto* dikey = new QVBoxLayout(this);
    dikey->addWidget(OnayAciklama, 1);
    dikey->addWidget(ChkTaslak);
    dikey->addLayout(dugmeler);
    BitBtn1->setFocus();
}

void TfrmeFaturaGonderimOnay::SatirEkle(const QString& satir)
{
    OnayAciklama->appendPlainText(satir);
}

void TfrmeFaturaGonderimOnay::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The guard keeps a later show from moving the dialog again or appending the credit lines a
    // second time.
    if (gosterildi_)
        return;
    gosterildi_ = true;
    if (parentWidget())
        move(parentWidget()->window()->geometry().center() - rect().center());
    // Credits are fetched only now, as the dialog appears, so their lines follow whatever
    // SatirEkle added before. An empty callback adds nothing.
    if (kontorler_)
        for (const QString& s : kontorler_())
            SatirEkle(s);
    BitBtn1->setFocus();
}

} // namespace kf::einvoice
