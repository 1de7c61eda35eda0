#pragma once
#include "integrator/xmlbind/BindingSchema.h"

namespace kf::integrator::zarf {

// The types of the Digital Planet invoice envelope (module DtpInvoice_V014_ZARF_2):
// 72 element types, 3 collections and the 33 list types they hold. Each type's
// class is "TXML" + its table name (TXMLPartyType, TXMLInvoices_Invoice ...).
const xmlbind::Schema& zarfSemasi();

} // namespace kf::integrator::zarf
