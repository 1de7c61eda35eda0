#pragma once
// The account statement of one firm, short (TQrpCariHareket, Letter
// portrait) and detailed with the customs-file and declaration columns
// (TQrpCariHareketDetay, A4 landscape), over the user's rows of
// AQCariHareket. The carried-over balance opens the first page; every later
// page opens with the totals the previous page closed with.
#include "platform/Money.h"
#include "reports/engine/Report.h"
#include "reports/run/rules/RaporIstegi.h"
#include "reports/statement/rules/CariDevir.h"

namespace kf {
class TDM1;

class CariHareketDokumu : public report::Report {
public:
    CariHareketDokumu(TDM1& dm, bool detayli);

    // What the next preparation prints besides the rows: the request's
    // currency, the carry-over its run computed, and whether Turkish lira is
    // captioned as the new lira (`dokumLiraTuru` non-zero: "TRY") or "TL".
    void Ayarla(const RaporIstegi& istek, const CariDevirTutarlari& devir, int dokumLiraTuru);
    const RaporIstegi& Istek() const { return istek_; }
    const CariDevirTutarlari& Devir() const { return devir_; }
    int DokumLiraTuru() const { return dokumLiraTuru_; }

    // TQrpCariHareket or TQrpCariHareketDetay.
    QString SinifAdi() const;
    bool Detayli() const { return detayli_; }

    // Running totals of the preparation (the carried-over amount on its side).
    Money BorcToplam;
    Money AlacakToplam;
    Money BakiyeToplam;

private:
    void QRBandBasliklar();
    void QRBandKolonlar();
    void QRBandDetay();
    void QRBandAltBilgi();
    void ParaBirimleriniYaz();

    bool detayli_;
    RaporIstegi istek_;
    CariDevirTutarlari devir_;
    int dokumLiraTuru_ = 0;
};

class TQrpCariHareket : public CariHareketDokumu {
public:
    explicit TQrpCariHareket(TDM1& dm) : CariHareketDokumu(dm, false) {}
};

class TQrpCariHareketDetay : public CariHareketDokumu {
public:
    explicit TQrpCariHareketDetay(TDM1& dm) : CariHareketDokumu(dm, true) {}
};

} // namespace kf
