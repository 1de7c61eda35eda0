#pragma once
// The documents that move a client firm's account, described once for the
// account statement and the balance list: where each keeps its firm, date,
// currency and amount, and how it counts (debit, credit, or debit with a
// credit once it is settled).
#include <QDate>
#include <QString>
#include <span>

#include "reports/run/rules/RaporIstegi.h"

namespace kf {

enum class CariEtki {
    Belge,  // invoice, debit note: debit; credit too once settled; open ones carried over
    Borc,   // payment receipt, transfer debiting the firm
    Alacak, // collection receipt, transfer crediting the firm
};

struct CariKaynak {
    const char* tablo;
    const char* firma;
    const char* tarih;
    const char* doviz; // currency code column (LiraTuruKodu)
    const char* tutar;
    const char* kapali; // settled flag (Belge only)
    const char* iptal;  // void flag, nullptr when the document has none
    CariEtki etki;
    bool eskiLira; // a TRY account takes its old-lira documents too (transfers: code 1 only)
    bool fatura;   // invoices: the e-invoice delivery filter applies
};

// Debit notes, invoices, payment receipts, collection receipts, transfers
// debiting and transfers crediting the firm: the statement's order.
std::span<const CariKaynak> CariKaynaklar();

// The second currency code a document may carry: old lira (0) beside TRY,
// the currency itself otherwise.
int IkinciDoviz(int doviz);
// Whether the source's old-lira documents count in the currency.
bool EskiLiraSayilir(const CariKaynak& k, int doviz);

// The e-invoice delivery condition (in parentheses): paper invoices and
// TÜRKKEP invoices that reached the customer.
QString EFaturaTeslimKosulu();

// A settled or void flag as the reports read it: an empty one is not set.
// "B.FTIPTAL" → "COALESCE(B.FTIPTAL, 0)", which both back ends read.
QString BayrakSql(const QString& kolon);

// `tutarSql` converted from old lira to new lira: ÷ 1 000 000 to the cent,
// a half to the even cent, exactly (over whole cents, never a float), on
// both back ends.
QString EskiLiraCevirSql(const QString& tutarSql);
// The document's amount in the account currency: old-lira documents of a
// TRY account converted, every other amount as stored.
QString CariTutarSql(const CariKaynak& k, int doviz, const QString& onEk = {});

} // namespace kf
