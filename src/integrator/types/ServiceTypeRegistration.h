#pragma once
#include "platform/soap/SoapTypes.h"

namespace kf::integrator {

// Registers the service's classes, arrays and enumerations: the invoice
// model and the other service classes in the service namespace, EntResponse
// in the voucher service's namespace.
void servisTipleriniKaydet(soap::TypeRegistry& reg);

} // namespace kf::integrator
