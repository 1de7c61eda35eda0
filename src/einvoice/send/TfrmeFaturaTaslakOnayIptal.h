#pragma once
// The draft dialog of an invoice left at the integrator as a draft: approve
// it for sending, delete it, or close without doing either.

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace kf::einvoice {

class TfrmeFaturaTaslakOnayIptal : public QDialog {
    Q_OBJECT
public:
    explicit TfrmeFaturaTaslakOnayIptal(QWidget* owner);

    QPlainTextEdit* OnayAciklama = nullptr;
    QPushButton* BitBtn1 = nullptr; // "&Taslak ONAYLA"
    QPushButton* BitBtn2 = nullptr; // "Taslak &SİL"
    QPushButton* BitBtn3 = nullptr; // "&Kapat"
    quint8 Sonuc = 0;               // 1 approve, 2 delete; 0 closed

protected:
    void showEvent(QShowEvent* e) override;
};

} // namespace kf::einvoice
