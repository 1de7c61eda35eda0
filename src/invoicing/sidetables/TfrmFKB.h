#pragma once
// "Fatura Kesilmemiş Beyannameler": the registered, not cancelled declarations
// of the customs application that no invoice (other than a void one) was cut
// for, by year and type or by registration number. "&Fatura Kes" hands the
// chosen declaration and the firm to invoice back to the main window, which
// starts the new invoice; "Excel'e Çıkart..." writes the list to a workbook.
//
//     TfrmFKB f(*DM1, parent);
//     f.SorguYil = Saat.today().year();
//     f.exec();
//     if (f.Sonuc == 1) … f.SecilenFirmaID, f.SecilenDosyaYil, f.SecilenDosyaNo
#include <QDialog>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace kf {
class Dataset;
class DatasetModel;
class RadioGrubu;
class TDM1;

class TfrmFKB : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFKB(TDM1& dm, QWidget* parent = nullptr);
    ~TfrmFKB() override;

    int SorguYil = 0;      // in: the year listed first
    int Sonuc = 0;         // out: 1 when "&Fatura Kes" chose a declaration
    int SecilenFirmaID = 0;
    int SecilenDosyaYil = 0;
    int SecilenDosyaNo = 0;

    // The save dialog of the export (the chosen file, empty when cancelled);
    // tests answer in its place.
    std::function<QString()> KaydedilecekDosyaSec;

    Dataset& AQFKB() { return *ds_; }

    QComboBox* ComboBoxYil = nullptr;     // "Çalışma Yılı"
    QPushButton* BitBtnSorgula = nullptr; // "&Sorgula"
    RadioGrubu* RadioGroupTuru = nullptr; // " Türü "
    QLineEdit* EditTescilNo = nullptr;    // "Tescil No"
    QPushButton* BitBtnExcel = nullptr;   // "Excel'e Çıkart..."
    QTableView* DBGrid1 = nullptr;
    QPushButton* BitBtnFaturaKes = nullptr; // "&Fatura Kes"
    QPushButton* BitBtnKapat = nullptr;     // "&Kapat"

    void Sorgula();
    void FaturaKes();
    void ExceleCikart();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    std::unique_ptr<Dataset> ds_;
    DatasetModel* model_ = nullptr;
    bool gosterildi_ = false;
};

} // namespace kf
