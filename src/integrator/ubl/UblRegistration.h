#pragma once
#include "platform/soap/SoapTypes.h"

namespace kf::integrator::ubl {

// Registers the UBL-TR classes and arrays: core component types, unqualified
// data types, basic components (a type class and an element class for every
// basic element the aggregates and the credit note use), aggregate types and
// their element classes, extension components and the credit-note document.
void ublTipleriniKaydet(soap::TypeRegistry& reg);

// The unqualified data type of a basic element, from the representation term
// that ends its name (IssueDate -> DateType, PayableAmount -> AmountType2, ...);
// TextType2 when no term applies.
QString ublVeriTipi(const QString& elementName);

} // namespace kf::integrator::ubl
