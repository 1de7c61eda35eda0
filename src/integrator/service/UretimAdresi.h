#pragma once
#include <QString>

namespace kf::integrator {

// The integrator's production endpoint, written only here: what an empty
// address setting binds, and the value a new database's address column starts
// with. Its service description is this address followed by "?wsdl".
inline constexpr const char* kEFaturaVarsayilanAdres = "https://efintws.turkkep.com.tr/EFaturaEntegrasyon2.asmx";
inline QString EFaturaVarsayilanWsdl() { return QLatin1String(kEFaturaVarsayilanAdres) + QStringLiteral("?wsdl"); }

} // namespace kf::integrator
