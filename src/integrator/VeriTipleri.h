#pragma once
#include "platform/soap/SoapTypes.h"

namespace kf::integrator {

// Registers every data class, array type and enumeration of the integrator
// binding with its XML names and namespaces, then links the registry.
void VeriTipleriniKaydet(soap::TypeRegistry& reg);

// The registry filled once, on first use, and only read afterwards. The
// SOAP client, the stand-in service and the stored copy of a sent invoice
// all write and read through it.
const soap::TypeRegistry& EntegratorTipleri();

} // namespace kf::integrator
