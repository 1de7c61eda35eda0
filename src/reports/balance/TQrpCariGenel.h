#pragma once
// "Tüm Firmalar Borç Alacak Bakiye Listesi": one line per firm of the user's
// AQCariGenel rows with its balance split into a debit and a credit column,
// and the grand totals after the last firm. Letter landscape.
#include "platform/Money.h"
#include "reports/engine/Report.h"
#include "reports/run/rules/RaporIstegi.h"

namespace kf {
class TDM1;

class TQrpCariGenel : public report::Report {
public:
    explicit TQrpCariGenel(TDM1& dm);

    // What the next preparation prints besides the rows: the request's period
    // and currency, and whether Turkish lira is captioned as the new lira
    // (`dokumLiraTuru` non-zero: "TRY") or "TL".
    void Ayarla(const RaporIstegi& istek, int dokumLiraTuru);
    const RaporIstegi& Istek() const { return istek_; }
    // "first day  -  last day" in the short date format, as the title prints it.
    QString TarihAraligi() const;

    Money ToplamDevredenBakiye;
    Money ToplamBorc;
    Money ToplamAlacak;
    Money ToplamBorcBakiye;
    Money ToplamAlacakBakiye;

private:
    RaporIstegi istek_;
    int dokumLiraTuru_ = 0;
};

} // namespace kf
