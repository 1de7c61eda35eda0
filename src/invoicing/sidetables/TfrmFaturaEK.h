#pragma once
// "Fatura Ekinde Yer Alan Dosyalar": the files attached to the open invoice
// (the data module's AQFatura), kept in FTFATURAEK through AQFaturaEK. Files
// are loaded whole, deleted, and written back out; once the e-invoice has gone
// to the integrator the list is read-only and only writing out remains.
//
//     TfrmFaturaEK f(*DM1, parent);
//     f.exec();
#include <QDialog>
#include <functional>

class QPushButton;
class QTableView;

namespace kf {
class Dataset;
class DatasetModel;
class TDM1;
class RecordNavigator;

class TfrmFaturaEK : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFaturaEK(TDM1& dm, QWidget* parent = nullptr);
    ~TfrmFaturaEK() override;

    bool SaltOkunur() const { return saltOkunur_; }

    // The open and save dialogs; tests answer in their place (empty: cancelled).
    std::function<QString()> YuklenecekDosyaSec;
    std::function<QString(const QString& oneri)> KaydedilecekDosyaSec;

    QTableView* DBGrid1 = nullptr;
    RecordNavigator* DBNavigator1 = nullptr;
    QPushButton* BitBtnYukle = nullptr;   // "Dosya &Yükle"
    QPushButton* BitBtnSil = nullptr;     // "Dosya &Sil"
    QPushButton* BitBtnCikart = nullptr;  // "Dosya Çıkart"
    QPushButton* BitBtnKapat = nullptr;   // "&Kapat"

    void DosyaYukle();
    void DosyaSil();
    void DosyaCikart();

protected:
    void done(int r) override;

private:
    // A description typed in the grid is posted before anything else happens to
    // the rows, as leaving the row would.
    void bekleyeniKaydet();

    Dataset& ds_;
    qint64 faturaId_ = 0;
    bool saltOkunur_ = false;
    DatasetModel* model_ = nullptr;
};

} // namespace kf
