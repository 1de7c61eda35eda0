#pragma once

namespace kf::integrator {

// Start-up registration of the integrator bindings: the interface tables and
// the data types they use (and, for the integrator's client, the configured
// ceiling on answer size). Both run once and are only read afterwards; calling
// them again does nothing. Bindings also register on first use, so a missed
// call costs only the delay of the first request.
void EFaturaEntegrasyon2ServisiniKaydet();
void IntegrationServiceKaydet();

} // namespace kf::integrator
