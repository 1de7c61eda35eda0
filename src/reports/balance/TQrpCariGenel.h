#pragma once
// "Tüm Firmalar Borç Alacak Bakiye Listesi": one line per firm of the user's
// AQCariGenel rows with its balance split into a debit and a credit column,
// and the grand totals after the last firm. Letter landscape.
#include "platform/Money.h"
#include "reports/engine/Report.h"

namespace kf {
class TDM1;

class TQrpCariGenel : public report::Report {
public:
    explicit TQrpCariGenel(TDM1& dm);

    Money ToplamDevredenBakiye;
    Money ToplamBorc;
    Money ToplamAlacak;
    Money ToplamBorcBakiye;
    Money ToplamAlacakBakiye;

private:
    TDM1& dm_;
};

} // namespace kf
