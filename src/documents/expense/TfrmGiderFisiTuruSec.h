#pragma once
// "Gider Türü Seçimi": picks an expense type (withdrawn ones too) for an
// expense invoice, an expense slip or the expense reports. On entry
// FisTuruKodu is the code to stand on (the first type whose code begins with
// it); on return it is the chosen code, empty when the window was closed
// without a choice.
//
//     TfrmGiderFisiTuruSec s(*DM1, parent);
//     s.FisTuruKodu = kod;
//     s.exec();
//     if (!s.FisTuruKodu.isEmpty()) kod = s.FisTuruKodu;
#include "core/sidetables/KodSecimEkrani.h"

namespace kf {
class TDM1;

class TfrmGiderFisiTuruSec : public KodSecimEkrani {
    Q_OBJECT
public:
    explicit TfrmGiderFisiTuruSec(TDM1& dm, QWidget* parent = nullptr);

    QString FisTuruKodu;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
};

} // namespace kf
