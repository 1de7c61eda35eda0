#pragma once
#include "integrator/service/SoapArayuzu.h"
#include "integrator/service/UretimAdresi.h"

namespace kf::integrator {

// Service "EFaturaEntegrasyon2", port "EFaturaEntegrasyon2Soap".
inline constexpr const char* kEFaturaServisAdi = "EFaturaEntegrasyon2";
inline constexpr const char* kEFaturaPortAdi = "EFaturaEntegrasyon2Soap";
// The 122 operations of the port type, with their wire names.
const SoapArayuzu& EFaturaEntegrasyon2Soap_Tanimi();

} // namespace kf::integrator
