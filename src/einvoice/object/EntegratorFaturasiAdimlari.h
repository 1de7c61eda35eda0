#pragma once
// The steps of the integrator invoice's build, each filling its part of the
// object from the invoice row. Called in this order by EntegratorFaturasiOlustur.
#include <vector>

#include "einvoice/object/EFaturaSaati.h"
#include "einvoice/object/FaturaSatiri.h"
#include "einvoice/object/FaturaTuruTablosu.h"
#include "integrator/types/InvoiceClasses.h"
#include "invoicing/lines/FaturaSatirlari.h"

namespace kf::einvoice::adim {

// One tax of the invoice or of a line.
integrator::TaxSubtotal VergiAltToplami(integrator::TaxType tur, Money matrah, Money vergi, Decimal oran,
                                        qint64 sira);

// The customer with its address-book details, the public buyer of a KAMU
// invoice, the payment details and the receiver's alias.
void Taraflar(const FaturaSatiri& f, const EFaturaSaati& saat, integrator::Invoice& fatura);
// Dates, reference, type and exemption, e-Arşiv fields, style sheet,
// profile, copy indicator, currency and exchange rate.
void Baslik(const FaturaSatiri& f, const EFaturaSaati& saat, const QString& formatAdiEFatura,
            const QString& formatAdiEArsiv, integrator::Invoice& fatura);
// One integrator line per invoice line, with its VAT and withholding; an
// empty list when there are none.
void Satirlar(const TFaturaLines& satirlar, integrator::Invoice& fatura);
// The invoice's tax subtotals and totals of its layout.
void Tutarlar(const FaturaSatiri& f, const FaturaTuruBilgisi& tur, integrator::Invoice& fatura);
// The despatch note of the layouts that carry one.
void Irsaliye(const FaturaSatiri& f, const EFaturaSaati& saat, const FaturaTuruBilgisi& tur,
              integrator::Invoice& fatura);
// One document per attachment row of the invoice, from the stored bytes.
std::vector<integrator::Document> Ekler(qint64 faturaId);

} // namespace kf::einvoice::adim
