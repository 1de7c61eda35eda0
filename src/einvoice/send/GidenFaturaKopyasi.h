#pragma once
// The copy of the sent invoice object that FTEFGIDENXML keeps, to be shown and
// saved (it is never read back into an object).

#include <QString>

#include "integrator/types/InvoiceClasses.h"

namespace kf {
class Dataset;
}

namespace kf::einvoice {

// An XML document, version 1.0, encoding UTF-8, whose root "eFatura" (no
// namespace, no prefix) holds the object as the service client writes it in
// a request: its properties under their registered names and namespaces,
// optional ones only when set, no type attributes.
QString GidenFaturaXml(const integrator::Invoice& fatura);

// Puts the copy of `fatura`, numbered `id` by the integrator, into the row's
// FTEFGIDENXML (in the edit buffer).
void GidenFaturaKopyasiniYaz(Dataset& satir, integrator::Invoice& fatura, qint64 id);

} // namespace kf::einvoice
