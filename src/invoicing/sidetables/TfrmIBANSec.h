#pragma once
// "IBAN Seç": picks one of the office's bank accounts for an e-invoice's
// payment details. The answer is empty, 0, empty when nothing was chosen.
//
//     TfrmIBANSec s(*DM1, parent);
//     s.exec();
//     if (!s.Secilen_IBANNo.isEmpty()) … s.Secilen_Doviz, s.Secilen_OdemeNot
#include <QDialog>

class QPushButton;
class QTableView;

namespace kf {
class Dataset;
class TDM1;

class TfrmIBANSec : public QDialog {
    Q_OBJECT
public:
    explicit TfrmIBANSec(TDM1& dm, QWidget* parent = nullptr);

    QString Secilen_IBANNo;
    int Secilen_Doviz = 0;
    QString Secilen_OdemeNot;

    QTableView* DBGrid1 = nullptr;
    QPushButton* BitBtnSec = nullptr;   // "&SEÇ"
    QPushButton* BitBtnKapat = nullptr; // "&Kapat"

    void Sec();

protected:
    void done(int r) override;

private:
    Dataset& ds_;
};

} // namespace kf
