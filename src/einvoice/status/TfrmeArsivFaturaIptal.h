#pragma once
// The confirmation of an e-Arşiv cancellation: the warning, the box the user
// must tick, "&ONAYLA" (refused while the box is clear) and "&Kapat".

#include <QDialog>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;

namespace kf::einvoice {

class TfrmeArsivFaturaIptal : public QDialog {
    Q_OBJECT
public:
    TfrmeArsivFaturaIptal(QWidget* owner, const QString& faturaNo);

    QPlainTextEdit* OnayAciklama = nullptr;
    QCheckBox* CheckBoxOnay = nullptr;
    QPushButton* BitBtn1 = nullptr; // "&ONAYLA"
    QPushButton* BitBtn3 = nullptr; // "&Kapat"
    int Sonuc = 0;                  // 1 confirmed; 0 closed

protected:
    void showEvent(QShowEvent* e) override;

private:
    void BitBtn1Click();
};

} // namespace kf::einvoice
