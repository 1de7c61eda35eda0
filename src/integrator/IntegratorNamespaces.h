#pragma once
#include <QString>

// The namespaces of the integrator's data types.
namespace kf::integrator {

// Target namespace of the service: its description keeps the default
// placeholder namespace of generated services. It also forms every SOAPAction.
inline const QString kServisNamespace = QStringLiteral("http://tempuri.org/");
// Namespace of the e-archive voucher service whose answer entries
// (EntResponse) the receipt operation returns.
inline const QString kMakbuzServisNamespace = QStringLiteral("http://earsivmakbuz.turkkep.com.tr/");

inline const QString kUblCreditNoteNamespace =
    QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:CreditNote-2");
inline const QString kUblAggregateNamespace =
    QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2");
inline const QString kUblBasicNamespace =
    QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2");
inline const QString kUblExtensionNamespace =
    QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:CommonExtensionComponents-2");
inline const QString kUblUnqualifiedDataTypesNamespace =
    QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:UnqualifiedDataTypes-2");
// UN/CEFACT's core component types, as the UBL schemas import them.
inline const QString kCoreComponentTypesNamespace =
    QStringLiteral("urn:un:unece:uncefact:data:specification:CoreComponentTypeSchemaModule:2");

} // namespace kf::integrator
