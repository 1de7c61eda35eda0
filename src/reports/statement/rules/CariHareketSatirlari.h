#pragma once
// The statement's rows of the period in the work table FTCARIHAREKET.
#include "reports/statement/rules/CariKaynaklar.h"

#include <functional>

namespace kf {

class Dialect;
class Connection;

// The user's rows removed (before a statement is built and after it is shown).
void CariHareketSil(Connection& c, int kullaniciId);

// Removes the user's rows and writes one row per document of the period,
// source by source with one INSERT … SELECT each: kind letter, debit, credit
// and open amount by the kind's rule, old lira converted per document (half
// to even), texts cut to their columns, all in one transaction: a failure
// keeps the rows of the last run. Returns the number of rows written.
// `kaynakYazildi` is called after each source (for a progress bar).
int CariHareketYaz(Connection& c, int kullaniciId, const RaporIstegi& d,
                   const std::function<void()>& kaynakYazildi = {});

// The same rows a few days at a time, for a statement shown while the rest
// are written: writes the rows of the days of `gunler` beside the user's rows
// already there (in one transaction) and returns how many, and the highest
// id the table had before them; CariHareketParcasiSql, with that id as :SONID
// and the user as :FTUSERID, reads them back in the statement's order. Parts
// of consecutive days read one after the other give the rows in the order of
// the whole period (the date comes first in that order), and so do parts
// read together from the first one's id.
struct CariHareketParcasi {
    qint64 oncesi = 0;
    int satir = 0;
};
CariHareketParcasi CariHareketParcasiYaz(Connection& c, int kullaniciId, const RaporIstegi& gunler,
                             const std::function<void()>& kaynakYazildi = {});
QString CariHareketParcasiSql(const Dialect& dl);

} // namespace kf
