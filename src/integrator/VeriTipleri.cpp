#include "integrator/VeriTipleri.h"
#include "integrator/IntegratorNamespaces.h"
#include "integrator/types/ServiceTypeRegistration.h"
#include "integrator/ubl/UblRegistration.h"

namespace kf::integrator {

void VeriTipleriniKaydet(soap::TypeRegistry& reg)
{
    servisTipleriniKaydet(reg);
    ubl::ublTipleriniKaydet(reg);
    reg.link();

    reg.setPrefix(kServisNamespace, QStringLiteral("tns"));
    reg.setPrefix(kMakbuzServisNamespace, QStringLiteral("mkb"));
    reg.setPrefix(kUblCreditNoteNamespace, QStringLiteral("cn"));
    reg.setPrefix(kUblAggregateNamespace, QStringLiteral("cac"));
    reg.setPrefix(kUblBasicNamespace, QStringLiteral("cbc"));
    reg.setPrefix(kUblExtensionNamespace, QStringLiteral("ext"));
    reg.setPrefix(kUblUnqualifiedDataTypesNamespace, QStringLiteral("udt"));
    reg.setPrefix(kCoreComponentTypesNamespace, QStringLiteral("cct"));
}

const soap::TypeRegistry& EntegratorTipleri()
{
    static soap::TypeRegistry registry;
    static const bool filled = (VeriTipleriniKaydet(registry), true);
    Q_UNUSED(filled);
    return registry;
}

} // namespace kf::integrator
