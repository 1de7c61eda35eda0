#include "documents/expense/TfrmGiderFisi.h"

#include "core/DM1.h"
#include "documents/expense/GiderBelgesiYerlesimi.h"

namespace kf {

namespace {

const GiderBelgesiTanimi& tanim()
{
    static const GiderBelgesiTanimi t{"Gider Pusulası/Fişi", &TDM1::AQGiderFisi, &TDM1::YeniGiderFisi, "FISNO",
                                      "FISTARIHI", "FISTURU", &GiderFisiYerlesimi()};
    return t;
}

} // namespace

TfrmGiderFisi::TfrmGiderFisi(TDM1& dm, QWidget* parent) : GiderBelgesiEkrani(dm, tanim(), parent) {}

} // namespace kf
