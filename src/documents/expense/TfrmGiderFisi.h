#pragma once
// "Gider Pusulası/Fişi": an office expense without a supplier's invoice, on
// the current row of AQGiderFisi (appended when YeniGiderFisi is set).
//
//     DM1->YeniGiderFisi = false;
//     TfrmGiderFisi f(*DM1, parent);
//     f.exec();
#include "documents/expense/GiderBelgesiEkrani.h"

namespace kf {

class TfrmGiderFisi : public GiderBelgesiEkrani {
    Q_OBJECT
public:
    explicit TfrmGiderFisi(TDM1& dm, QWidget* parent = nullptr);
};

} // namespace kf
