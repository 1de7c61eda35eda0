#pragma once
// "Fatura Seçimi": the invoice a collection receipt closes, among the live
// invoices of a period (the last 90 days when it opens) of one firm or all.
//
// In: FirmaID, the firm filter (0: every firm). Out: SecilenFaturaID, the
// chosen invoice's FTFATURAID, 0 when the picker was closed without a choice.
#include <QDate>
#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;
class QTableView;

namespace kf {
class Dataset;
class DatasetModel;
class DateEdit;
class TDM1;

class TfrmFaturaSec : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFaturaSec(TDM1& dm, QWidget* parent = nullptr);
    ~TfrmFaturaSec() override;

    int FirmaID = 0;
    int SecilenFaturaID = 0;

    // The address pick list (SecimYap); the chosen ADRESID as text, `mevcut` when none.
    std::function<QString(const QString& mevcut)> FirmaSecimi;

    void Sorgu();        // "S&orgu"
    void FirmaSec();     // ">" of the firm filter
    void FirmaTemizle(); // "X"
    void Sec();          // "&SEÇ"
    void Kapat();        // "&Kapat"
    Dataset& Liste() const { return *liste_; }

    QLineEdit* EditFirma = nullptr;
    QPushButton* BtnFirma = nullptr;
    QPushButton* BtnFirmaSil = nullptr;
    DateEdit* EditBaslangic = nullptr;
    DateEdit* EditBitis = nullptr;
    QPushButton* BtnSorgu = nullptr;
    QTableView* Grid = nullptr;
    QPushButton* BtnSec = nullptr;
    QPushButton* BtnKapat = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void firmaAdiniGoster();

    TDM1& dm_;
    Dataset* liste_ = nullptr;
    DatasetModel* model_ = nullptr;
};

} // namespace kf
