#pragma once
#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kf {
class Dataset;
class TDM1;

// "Marjin Ayarları": the page settings of the margin set in the data module's
// AyarlanacakMarjinId. A set without a row gets one at once (margins 0.1,
// length 297, width 210), so the row exists even when the user leaves with
// "&Kapat". The row stays in edit mode while the dialog is open; "Ka&ydet"
// posts it, any other way out cancels the edits. No range is checked: zero
// and negative lengths are stored as typed, with two decimals.
class TfrmMarjin : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMarjin(TDM1& dm, QWidget* parent = nullptr);
    ~TfrmMarjin() override;

    QLabel* Label1 = nullptr; // the red title: the set's name
    QLineEdit* EditYukseklik = nullptr;
    QLineEdit* EditGenislik = nullptr;
    QLineEdit* EditSol = nullptr;
    QLineEdit* EditSag = nullptr;
    QLineEdit* EditUst = nullptr;
    QLineEdit* EditAlt = nullptr;
    QPushButton* BitBtnKaydet = nullptr;
    QPushButton* BitBtnKapat = nullptr;

    void done(int r) override;

private:
    void FormCreate();
    void Kaydet();
    bool AlanlaraYaz();
    void FormClose();

    TDM1& dm_;
    Dataset& q_;
    bool kapandi_ = false;
};

// Sets AyarlanacakMarjinId and shows the dialog modally over `ust`.
void MarjinAyarla(TDM1& dm, int marjinNo, QWidget* ust);

} // namespace kf
