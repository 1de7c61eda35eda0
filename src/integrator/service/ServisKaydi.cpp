#include "integrator/service/ServisKaydi.h"

#include "integrator/VeriTipleri.h"
#include "integrator/service/EFaturaEntegrasyon2Tanimi.h"
#include "integrator/service/IntegrationService.h"
#include "integrator/service/YanitSiniri.h"

namespace kf::integrator {

void EFaturaEntegrasyon2ServisiniKaydet()
{
    EFaturaEntegrasyon2Soap_Tanimi();
    EntegratorTipleri();
    EntegratorYanitSiniriniUygula();
}

void IntegrationServiceKaydet()
{
    IntegrationServiceSoap_Tanimi();
    IntegrationServiceTipleri();
}

} // namespace kf::integrator
