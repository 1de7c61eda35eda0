#pragma once
// "Masraf Tedarikçi Firma Seçimi": the expense suppliers (AQFTMasrafFirma)
// with a search on the name. In: SecilenMasrafFirmaKodu positions the list
// (on that KOD1, or the first supplier). Out: SecilenMasrafFirmaKodu and
// SecilenMasrafFirmaAdi of the chosen supplier; both empty after "&Kapat".
#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableView;

namespace kf {
class TDM1;

class TfrmMasrafTedarikciFirmaSec : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMasrafTedarikciFirmaSec(TDM1& dm, QWidget* parent = nullptr);
    ~TfrmMasrafTedarikciFirmaSec() override;

    void Sec();                   // "&SEÇ", double click
    void Ara(bool bastanBasla);   // typing and "&Araştır" from the first row, "S&onraki" after the current one

    QTableView* DBGrid1 = nullptr;
    QLineEdit* EditAra = nullptr;
    QPushButton* BitBtnAra = nullptr;
    QPushButton* BitBtnSonraki = nullptr;
    QPushButton* BitBtnSec = nullptr;
    QPushButton* BitBtnKapat = nullptr;

protected:
    void done(int r) override;

private:
    TDM1& dm_;
};

} // namespace kf
