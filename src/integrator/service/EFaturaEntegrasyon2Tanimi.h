#pragma once
#include "integrator/service/SoapArayuzu.h"

namespace kf::integrator {

// Service "EFaturaEntegrasyon2", port "EFaturaEntegrasyon2Soap".
inline constexpr const char* kEFaturaServisAdi = "EFaturaEntegrasyon2";
inline constexpr const char* kEFaturaPortAdi = "EFaturaEntegrasyon2Soap";
// The integrator's production endpoint, written only here: what an empty
// address setting binds, and the value a new database's address column starts
// with. Its service description is this address followed by "?wsdl".
inline constexpr const char* kEFaturaVarsayilanAdres = "https://efintws.turkkep.com.tr/EFaturaEntegrasyon2.asmx";
inline QString EFaturaVarsayilanWsdl() { return QLatin1String(kEFaturaVarsayilanAdres) + QStringLiteral("?wsdl"); }

// The 122 operations of the port type, with their wire names.
const SoapArayuzu& EFaturaEntegrasyon2Soap_Tanimi();

} // namespace kf::integrator
