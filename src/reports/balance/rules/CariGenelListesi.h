#pragma once
// The balance list of all firms: for one currency and period each firm's
// carried-over balance, the period's debit and credit and the final balance,
// by one grouped query per source for all firms at once.
#include <QList>
#include <QString>
#include <functional>

#include "platform/Money.h"
#include "reports/statement/rules/CariKaynaklar.h"

namespace kf {
class Connection;

struct CariGenelSatiri {
    int firma = 0;
    QString ad;       // the address book's name, cut to the work table's 60 characters
    Money devreden;   // carried-over balance, debit positive
    Money borc;
    Money alacak;
    Money bakiye() const { return devreden + borc - alacak; }
};

// Called after each step: `adim` of `toplam` (the source queries, then the firms).
using CariGenelIlerleme = std::function<void(int adim, int toplam)>;

// The firms with documents in the currency (any date; void invoices and
// debit notes do not count, documents without a firm add none; payment
// receipts are a source like the others), in the order first found, with
// their sums, exact on both back ends. The amounts agree with the firm's
// statement of the same period: the carry-over's old-lira sum of a source is
// converted once (transfers carry over in code 1 only), the period's old-lira
// documents one by one, old-lira transfers included. An empty settled or void
// flag counts as not set. Firms whose final balance is 0 are left out unless
// asked for. The reads keep what they read to the end of the caller's moment
// (ReadingMoment.h): the sums are those of one moment.
QList<CariGenelSatiri> CariGenelHesapla(Connection& c, const RaporIstegi& istek,
                                        const CariGenelIlerleme& ilerleme = {});

// The user's rows replaced: one DELETE, then the rows in batches of multi-row
// INSERTs.
void CariGenelYaz(Connection& c, int kullaniciId, const QList<CariGenelSatiri>& satirlar);

} // namespace kf
