/*
 * Builds the dialog that resolves a send mark left without an e-invoice number. It has a read-only
 * explanation, a field for the number found on the portal, and buttons to query by that number,
 * clear the mark, or close. Each action button fills Sonuc with its choice and accepts. Kapat
 * rejects and leaves Sonuc as constructed, so the caller reads Sonuc only after an accepted
 * exec().
 */
#include "einvoice/send/TfrmGonderimIsareti.h"

#include "einvoice/send/GonderimIsareti.h"
#include "platform/ui/TextLimit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kf::einvoice {

TfrmGonderimIsareti::TfrmGonderimIsareti(QWidget* owner, const QString& aciklama, bool kaldirabilir)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("frmGonderimIsareti"));
    setWindowTitle(QStringLiteral("e-Fatura Gönderim İşareti"));
    setModal(true);
    resize(560, 300);

    Aciklama = new QPlainTextEdit(aciklama, this);
    Aciklama->setObjectName(QStringLiteral("Aciklama"));
    Aciklama->setReadOnly(true);
    Aciklama->setFocusPolicy(Qt::NoFocus);

    EditFaturaNo = new QLineEdit(this);
    EditFaturaNo->setObjectName(QStringLiteral("EditFaturaNo"));
    // 16 is the length of the placeholder example, EFA2024000000001: three letters, a four-digit
    // year and nine digits.
    limitText(EditFaturaNo, 16);
    EditFaturaNo->setPlaceholderText(QStringLiteral("örnek: EFA2024000000001"));

    BtnDurumSor = new QPushButton(QStringLiteral("&Durum Sor"), this);
    BtnDurumSor->setObjectName(QStringLiteral("BtnDurumSor"));
    // Starts disabled because the field starts empty. The textChanged handler enables it only for
    // text that EFaturaNoBicimiUygun accepts after trimming and upper-casing, so Enter on this
    // default button cannot submit a malformed number.
    BtnDurumSor->setEnabled(false);
    BtnDurumSor->setDefault(true);
    BtnIsaretiKaldir = new QPushButton(QStringLiteral("İşareti &Kaldır"), this);
    BtnIsaretiKaldir->setObjectName(QStringLiteral("BtnIsaretiKaldir"));
    BtnIsaretiKaldir->setAutoDefault(false);
    // Hidden rather than disabled when kaldirabilir is false, so a user without the right never
    // sees it.
    BtnIsaretiKaldir->setVisible(kaldirabilir);
    BtnKapat = new QPushButton(QStringLiteral("&Kapat"), this);
    BtnKapat->setObjectName(QStringLiteral("BtnKapat"));
    BtnKapat->setAutoDefault(false);

    connect(EditFaturaNo, &QLineEdit::textChanged, this, [this](const QString& no) {
        BtnDurumSor->setEnabled(EFaturaNoBicimiUygun(no.trimmed().toUpper()));
    });
    connect(BtnDurumSor, &QPushButton::clicked, this, [this] {
        // Uses the same normalisation as the enable check, so the number returned is exactly the
        // one that was validated. For example, " efa2024000000001 " becomes "EFA2024000000001".
        Sonuc = {IsaretCozumu::DurumSor, EditFaturaNo->text().trimmed().toUpper()};
        accept();
    });
    connect(BtnIsaretiKaldir, &QPushButton::clicked, this, [this] {
        Sonuc = {IsaretCozumu::IsaretiKaldir, {}};
        accept();
    });
    connect(BtnKapat, &QPushButton::clicked, this, &QDialog::reject);

    auto* no = new QFormLayout;
    no->addRow(QStringLiteral("Portaldaki e-Fatura No:"), EditFaturaNo);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(BtnDurumSor);
    dugmeler->addWidget(BtnIsaretiKaldir);
    dugmeler->addStretch();
    dugmeler->addWidget(BtnKapat);
    auto* dikey = new QVBoxLayout(this);
    dikey->addWidget(Aciklama, 1);
    dikey->addLayout(no);
    dikey->addLayout(dugmeler);
    EditFaturaNo->setFocus();
}

} // namespace kf::einvoice
