#pragma once
#include "integrator/service/SoapArayuzu.h"
#include "platform/soap/SoapTypes.h"

namespace kf::integrator {

// The second integrator's ticket-based service. The program registers it and
// never binds or calls it; it is kept so the binding stays complete.
const QString& IntegrationServiceHedefAdAlani();
const SoapArayuzu& IntegrationServiceSoap_Tanimi();        // 79 operations
// Its 28 result classes, 4 enumerations and 9 array types. A registry of its
// own: some of its type names (ArrayOfString) also exist in the TÜRKKEP binding.
const soap::TypeRegistry& IntegrationServiceTipleri();

} // namespace kf::integrator
