#pragma once
// The send confirmation: the invoice's summary in red fixed-pitch text, the
// remaining credits at the integrator, and the send-as-draft box, ticked
// when the dialog opens. Enter sends (as a draft unless the box is cleared),
// Escape or "&Vazgeç" sends nothing.

#include <QDialog>
#include <QStringList>
#include <functional>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;

namespace kf::einvoice {

class TfrmeFaturaGonderimOnay : public QDialog {
    Q_OBJECT
public:
    // `kontorler` is asked for the credit lines while the dialog opens.
    explicit TfrmeFaturaGonderimOnay(QWidget* owner, std::function<QStringList()> kontorler = {});

    // Adds one line to the memo.
    void SatirEkle(const QString& satir);

    QPlainTextEdit* OnayAciklama = nullptr;
    QCheckBox* ChkTaslak = nullptr;
    QPushButton* BitBtn1 = nullptr; // "&Fatura GÖNDER"
    QPushButton* BitBtn2 = nullptr; // "&Vazgeç"
    quint8 Sonuc = 0;               // 1 when the user chose to send

protected:
    void showEvent(QShowEvent* e) override; // FormShow

private:
    std::function<QStringList()> kontorler_;
    bool gosterildi_ = false;
};

} // namespace kf::einvoice
