#pragma once
// The report screen's third tab, "Cari GG - Sair Gider Ortak Raporlar": the
// income/expense report of a month or a year, detailed (with its summary,
// or as a spreadsheet file) or the summary alone.
#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace kf {
class TfrmRaporlar;

class GelirGiderSekmesi : public ::QWidget {
    Q_OBJECT
public:
    GelirGiderSekmesi(TfrmRaporlar& ekran, QWidget* sayfa);

    QGroupBox* RadioGroup3 = nullptr;
    QButtonGroup* RadioGroup3Items = nullptr; // 0 detailed, 1 summary only
    QRadioButton* RBYilAyR2 = nullptr;
    QRadioButton* RBTumYilR2 = nullptr;
    QComboBox* ComboBoxGelirGiderRaporYili = nullptr;
    QComboBox* ComboBoxGelirGiderRaporAyi = nullptr;
    QCheckBox* ChkTaslakDahil2 = nullptr;
    QProgressBar* ProgressBar2 = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QCheckBox* ChkExcelOrtak = nullptr;

    void RadioGroup3Click();
    void BitBtn4Click();

private:
    TfrmRaporlar& ekran_;
};

// Fills the tab's page (the table of tabs calls it).
void GelirGiderSekmesiKur(TfrmRaporlar& ekran, QWidget* sayfa);

} // namespace kf
