#pragma once
#include <QDialog>
#include <functional>
#include <memory>

#include "reports/itemreport/rules/FaturaKalemRaporu.h"

class QPushButton;
class QTableView;

namespace kf {

class TDM1;
class KalemPivotModeli;

// "Fatura Kalem Rapor": the pivot of the user's invoice items, one line per
// invoice and one column per code, read-only, saved as a workbook. The lines
// are read as the grid shows them and written to the workbook as they are read.
class TfrmFaturaKalemRapor : public QDialog {
    Q_OBJECT
public:
    TfrmFaturaKalemRapor(TDM1& dm, QWidget* parent = nullptr);

    // Set by the caller before showing: the period in the proposed file name.
    QString TarihAraligi;

    QTableView* cxGrid1 = nullptr;
    KalemPivotModeli* model = nullptr;
    QPushButton* BitBtn1 = nullptr; // "&Excel dosyası olarak kaydet"
    QPushButton* BitBtn2 = nullptr; // "&Kapat"

    void FormShow();
    void BitBtn1Click();
    // The pivot read already (the lines of the invoices themselves); without
    // it the screen reads the user's rows of the work table when shown.
    // `kendiBaglantisinda`: it reads on a connection of its own (the embedded
    // file's moment), which the workbook may read on beside the window.
    void SayfalariAl(std::unique_ptr<KalemPivotSayfalari> sayfalar, bool kendiBaglantisinda)
    {
        sayfalar_ = std::move(sayfalar);
        kendiBaglantisinda_ = kendiBaglantisinda;
    }

    // The save dialog (proposed name in, path out, empty when cancelled); tests replace it.
    std::function<QString(const QString& oneri)> KaydedilecekDosyaSec;

protected:
    void showEvent(QShowEvent* e) override;

private:
    TDM1& dm_;
    std::unique_ptr<KalemPivotSayfalari> sayfalar_;
    bool gosterildi_ = false;
    bool kendiBaglantisinda_ = false;
};

} // namespace kf
