#pragma once
// The report screen's second tab, "Sair Gider Raporları": the office's own
// expenses of a month, a year or all years, by firm and expense type.
#include "reports/run/RaporNesnesi.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace kf {

class TfrmRaporlar;

class GiderSekmesi : public RaporNesnesi {
public:
    QGroupBox* RadioGroup2 = nullptr;
    QButtonGroup* RadioGroup2Items = nullptr;
    QCheckBox* CheckBoxGiderFaturasiDahil = nullptr;
    QCheckBox* CheckBoxOdemeMakbuzuDahil = nullptr;
    QCheckBox* CheckBoxGiderFisiDahil = nullptr;
    QRadioButton* RBYilAy = nullptr;
    QRadioButton* RBTumYil = nullptr;
    QRadioButton* RBTumYillar = nullptr;
    QComboBox* ComboBoxGiderRaporYili = nullptr;
    QComboBox* ComboBoxGiderRaporAyi = nullptr;
    QPushButton* Button4 = nullptr; // "X" of the firm
    QLineEdit* Edit2 = nullptr;     // the firm's name
    QLabel* Label9 = nullptr;
    QPushButton* Button5 = nullptr; // ">" of the type
    QPushButton* Button6 = nullptr; // "X" of the type
    QLineEdit* Edit4 = nullptr;     // the type's name
    QGroupBox* RGKapaliAcik = nullptr;
    QButtonGroup* RGKapaliAcikItems = nullptr;
    QCheckBox* ChkExcelGider = nullptr;
    int FirmaKoduGider = 0;

    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void EditGiderTuruExit();
    void ZamanSecildi();
    void BitBtn3Click();

    TfrmRaporlar* ekran = nullptr;
};

// Puts the tab's controls on its page (the report screen's table of tabs).
void GiderSekmesiniKur(TfrmRaporlar& ekran, QWidget* sayfa);
// The tab of an open report screen.
GiderSekmesi& GiderSekmesiBul(TfrmRaporlar& ekran);

} // namespace kf
