#pragma once
#include "integrator/service/SoapArayuzu.h"

namespace kf::integrator {

// Service "EFaturaEntegrasyon2", port "EFaturaEntegrasyon2Soap".
inline constexpr const char* kEFaturaServisAdi = "EFaturaEntegrasyon2";
inline constexpr const char* kEFaturaPortAdi = "EFaturaEntegrasyon2Soap";
inline constexpr const char* kEFaturaVarsayilanAdres = "https://efintws.turkkep.com.tr/EFaturaEntegrasyon2.asmx";
inline constexpr const char* kEFaturaVarsayilanWsdl = "https://efintws.turkkep.com.tr/EFaturaEntegrasyon2.asmx?wsdl";

// The 122 operations of the port type, with their wire names.
const SoapArayuzu& EFaturaEntegrasyon2Soap_Tanimi();

} // namespace kf::integrator
