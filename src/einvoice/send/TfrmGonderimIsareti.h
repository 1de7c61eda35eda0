#pragma once
// The way out for an invoice whose send an earlier version of the program
// started without giving it an e-invoice number, and whose answer never came:
// the integrator cannot be asked by a number it was never given. The clerk
// looks the invoice up on the integrator's portal. Found there: its e-invoice
// number is typed here and the integrator is asked by it ("&Durum Sor").
// Not there: a user with the right clears the mark ("İşareti &Kaldır"), and
// the invoice can be sent with a number of its own.

#include "einvoice/send/EFaturaOrtami.h"

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kf::einvoice {

class TfrmGonderimIsareti : public QDialog {
    Q_OBJECT
public:
    TfrmGonderimIsareti(QWidget* owner, const QString& aciklama, bool kaldirabilir);

    QPlainTextEdit* Aciklama = nullptr;
    QLineEdit* EditFaturaNo = nullptr;     // the number found on the portal
    QPushButton* BtnDurumSor = nullptr;    // enabled for a number of the e-invoice form
    QPushButton* BtnIsaretiKaldir = nullptr; // only for a user with the right
    QPushButton* BtnKapat = nullptr;
    IsaretCozumu Sonuc;
};

} // namespace kf::einvoice
