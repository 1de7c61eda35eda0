#pragma once
// The totals of an invoice's seven layouts, as rules over the row's values.
// The invoice screen runs them from its field handlers (ToplamOlaylari.h),
// from the service-item transfer and from the maximum-fee check; the save
// stores the fields as they stand.
#include "invoicing/totals/FaturaTutarlari.h"

namespace kf {

// VAT of one amount after its pro-rata share of the invoice discount: the
// share is R5(amount / invoice total × 100) percent of the discount, rounded
// to cents; the VAT of what is left is rounded by the currency kind (whole
// units for kind 0, cents otherwise). An invoice total of 0 gives no share.
Money KDVHesap(Money ToplamTutar, Decimal KdvOran, int LIRATURU, Money FaturaToplamTutar, Money FaturaToplamIskonto);
// Withholding of one amount, rounded by the currency kind.
Money STOPAJHesap(Money ToplamTutar, Decimal STOPAJOran, int LIRATURU);
// W for currency kind 0, R2 otherwise.
Rounding LiraTuruYuvarlamasi(int LIRATURU);

// FaturaTuru 1: commission with VAT; withholding and fund for invoices
// dated before 1 April 2003.
void Fatura2Hesap(FaturaTutarlari& f);
// FaturaTuru 2: commission, seven service amounts, stamp duty, four free rows.
void Fatura3Hesap(FaturaTutarlari& f);
// FaturaTuru 3 and 4: fourteen free rows less the invoice discount.
void FaturaMovelkanHesap(FaturaTutarlari& f);
// FaturaTuru 5: five rows, VAT, income-tax withholding.
void Fatura6Hesap(FaturaTutarlari& f);
// FaturaTuru 6: five rows less the invoice discount.
void Fatura7Hesap(FaturaTutarlari& f);
// The routine of the row's own layout (none for FaturaTuru 0).
void FaturaToplamHesapla(FaturaTutarlari& f);

// FaturaTuru 0, which has no routine: leaving the commission (or the VAT
// amount) and leaving the VAT rate, once the value changed.
void Tip0KomisyonDegisti(FaturaTutarlari& f);
void Tip0KdvOraniDegisti(FaturaTutarlari& f);

// Invoices dated before this moment still carry withholding and the fund.
QDateTime StopajKalkisZamani();

} // namespace kf
