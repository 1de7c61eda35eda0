/*
 * Builds the fixed-size draft dialog, with a bold red read-only memo that the caller fills through
 * OnayAciklama and three buttons. Approve sets Sonuc to 1 and delete sets it to 2, each then
 * accepting. Kapat rejects and leaves Sonuc at 0, so the caller reads one value for all three
 * outcomes.
 */
#include "einvoice/send/TfrmeFaturaTaslakOnayIptal.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kf::einvoice {

TfrmeFaturaTaslakOnayIptal::TfrmeFaturaTaslakOnayIptal(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmeFaturaTaslakOnayIptal"));
    setWindowTitle(QStringLiteral("eFatura/eArşiv Taslak Onay / İptal"));
    setModal(true);
    // The fixed size together with the Windows fixed-size hint keeps the dialog from being
    // resized.
    setFixedSize(431, 116);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);

    OnayAciklama = new QPlainTextEdit(this);
    OnayAciklama->setObjectName(QStringLiteral("OnayAciklama"));
    OnayAciklama->setReadOnly(true);
    OnayAciklama->setFocusPolicy(Qt::NoFocus);
    QFont yazi(QStringLiteral("Tahoma"), 10);
    yazi.setBold(true);
    OnayAciklama->setFont(yazi);
    QPalette renk = OnayAciklama->palette();
    renk.setColor(QPalette::Text, Qt::red);
    OnayAciklama->setPalette(renk);

    BitBtn1 = new QPushButton(QStringLiteral("&Taslak ONAYLA"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("Taslak &SİL"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setAutoDefault(false);
    BitBtn3 = new QPushButton(QStringLiteral("&Kapat"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn3->setAutoDefault(false);
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        Sonuc = 1;
        accept();
    });
    connect(BitBtn2, &QPushButton::clicked, this, [this] {
        Sonuc = 2;
        accept();
    });
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(BitBtn1);
    dugmeler->addWidget(BitBtn2);
    dugmeler->addStretch();
    dugmeler->addWidget(BitBtn3);
    auto* dikey = new QVBoxLayout(this);
    dikey->addWidget(OnayAciklama, 1);
    dikey->addLayout(dugmeler);
    BitBtn1->setFocus();
}

void TfrmeFaturaTaslakOnayIptal::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Unlike the send confirmation, this recentres on every show. For a 1000×800 window at (0,0),
    // geometry().center() is (499,399). The 431×116 dialog has rect().center() at (215,57), so its
    // top-left goes to (284,342).
    if (parentWidget())
        move(parentWidget()->window()->geometry().center() - rect().center());
    // Focus is set again after the move so that Enter approves.
    BitBtn1->setFocus();
}

} // namespace kf::einvoice
