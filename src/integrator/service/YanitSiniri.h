#pragma once
#include <QString>

namespace kf::integrator {

// The largest answer the integrator client reads, from the configuration
// file's [Entegrator] YanitSiniriMB: 64 MB, enough for a signed PDF, when the
// value is missing, not a whole number or not above 0.
qint64 EntegratorYanitSiniri(const QString& configFilePath);

// Applies the configured limit to every SOAP call of the process; run once
// at start-up by the service registration.
void EntegratorYanitSiniriniUygula();

} // namespace kf::integrator
