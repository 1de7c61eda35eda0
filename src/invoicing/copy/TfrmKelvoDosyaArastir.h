#pragma once
// The customs-file search: lists the customs application's files of a year
// (of one firm, as sender or receiver) or of a registration number, and hands
// back the chosen file's DOSYAID in the data module's SecilenKelvoDosyaNo.
// Shared by the invoice screen and the debit-note screen.
//
//     dm.SecimYili = ...; dm.SecimFirma = ...; dm.SecimTescilNo = ...;
//     TfrmKelvoDosyaArastir f(dm, parent);
//     if (f.exec() == QDialog::Accepted) ... dm.SecilenKelvoDosyaNo ...
//
// SecilenKelvoDosyaNo stays as it was when the user closes without choosing.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace kf {
class TDM1;
class DatasetModel;

class TfrmKelvoDosyaArastir : public QDialog {
    Q_OBJECT
public:
    // Reads the filters of the data module and runs the search.
    explicit TfrmKelvoDosyaArastir(TDM1& dm, QWidget* parent = nullptr);
    ~TfrmKelvoDosyaArastir() override;

    // Builds the query from the filters on the screen and opens AQKelvoDosya.
    void SorguOlustur();

    QLabel* LabelYil = nullptr;
    QComboBox* ComboBoxYil = nullptr;     // "Çalışma Yılı": 1990 to 2050
    QCheckBox* CheckBoxTumFirmalar = nullptr;
    QCheckBox* CheckBoxTumTescilNolar = nullptr;
    QPushButton* BitBtnAra = nullptr;     // "&Araştır"
    QLineEdit* EditFirmaAdi = nullptr;
    QLineEdit* EditTescilNo = nullptr;
    QTableView* DBGrid1 = nullptr;
    QPushButton* BitBtnSec = nullptr;     // "&Seç"
    QPushButton* BitBtnKapat = nullptr;   // "&Kapat"

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void Sec();
    void gridiKonumla();

    TDM1& dm_;
    DatasetModel* model_ = nullptr;
};

} // namespace kf
