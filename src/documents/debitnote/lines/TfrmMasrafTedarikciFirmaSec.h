#pragma once
// "Masraf Tedarikçi Firma Seçimi": the expense suppliers (AQFTMasrafFirma)
// with a search on the name. In: SecilenMasrafFirmaKodu positions the list
// (on that KOD1, or the first supplier). Out: SecilenMasrafFirmaKodu and
// SecilenMasrafFirmaAdi of the chosen supplier; both empty after "&Kapat".
#include "core/sidetables/KodSecimEkrani.h"

class QLineEdit;
class QPushButton;

namespace kf {
class TDM1;

class TfrmMasrafTedarikciFirmaSec : public KodSecimEkrani {
    Q_OBJECT
public:
    explicit TfrmMasrafTedarikciFirmaSec(TDM1& dm, QWidget* parent = nullptr);
    ~TfrmMasrafTedarikciFirmaSec() override;

    void Sec() override; // "&SEÇ", double click; nothing on an empty list

    QLineEdit* EditAra = nullptr;
    QPushButton* BitBtnAra = nullptr;     // from the first row
    QPushButton* BitBtnSonraki = nullptr; // after the current one

protected:
    void done(int r) override;

private:
    TDM1& dm_;
};

} // namespace kf
