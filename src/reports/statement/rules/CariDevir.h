#pragma once
// The balance a firm carries into the statement's period.
#include "platform/Money.h"
#include "reports/statement/rules/CariKaynaklar.h"

namespace kf {
class Connection;

struct CariDevirTutarlari {
    Money borc;
    Money alacak;
    Money bakiye() const { return borc - alacak; }
};

// One exact sum per source over the documents dated before the first day:
// open, not void invoices and debit notes (settled ones net to zero in their
// own period; an empty flag is not set), payment and collection receipts and
// transfers whole. A TRY account adds each source's old-lira sum
// ÷ 1 000 000, rounded once for the sum (half to even); transfers count in
// code 1 only.
CariDevirTutarlari CariDevirHesapla(Connection& c, const RaporIstegi& d);

// The old-lira sum of a source in new lira, to the cent, half to even.
Money EskiLiraToplami(Money eskiLira);

} // namespace kf
