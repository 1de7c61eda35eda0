#pragma once
#include "integrator/xmlbind/BindingSchema.h"

namespace kf::einvoice::ubl {

// The read-only UBL-TR invoice binding (module ublxml): the "Invoice" root, the
// signature extension's W3C XML Signature and XAdES types and the body types:
// 62 node types and 3 list types. Each type's class is "TXML" + its table name.
const xmlbind::Schema& ublSemasi();

} // namespace kf::einvoice::ubl
