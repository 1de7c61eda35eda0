#pragma once
// "Tediye": the payment receipt screen on the data module's AQTediyeMakbuzu
// (one row of FTTEDIYEMAKBUZU) and its lines; everything it does is what
// every receipt does (MakbuzEkrani.h). Every new receipt takes its number
// from the pool at its first save.
//
// Use (the main window): set DM1->YeniTediyeMakbuzu, position AQTediyeMakbuzu
// on the receipt to open, then
//     TfrmTediye f(*DM1, parent);
//     f.exec();
#include "documents/receipt/MakbuzEkrani.h"

namespace kf {

class TfrmTediye : public MakbuzEkrani {
    Q_OBJECT
public:
    explicit TfrmTediye(TDM1& dm, QWidget* parent = nullptr);
};

} // namespace kf
