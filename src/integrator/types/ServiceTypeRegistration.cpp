/*
 * Fills one TypeRegistry with the service's SOAP types: first the enumerations, then the classes,
 * then the array wrappers. servisTipleriniKaydet puts each of them in kServisNamespace, except
 * EntResponse's class, which goes to kMakbuzServisNamespace. The two local templates only shorten
 * the repeated registration calls.
 */
#include "integrator/types/ServiceTypeRegistration.h"
#include "integrator/IntegratorNamespaces.h"
#include "integrator/types/OtherServiceClasses.h"

namespace kf::integrator {

using namespace kf::soap;

namespace {

// "ArrayOf" and the item's XML type name with a capital first letter; the
// items are written under that XML type name.
template <SoapStruct T>
void serviceArray(TypeRegistry& reg)
{
    QString xml = QString::fromLatin1(T::soapXmlName);
    // For an item XML name "invoice", the array type becomes "ArrayOfInvoice" and each item is
    // written as an "invoice" element.
    reg.addArray(QStringLiteral("ArrayOf") + xml.left(1).toUpper() + xml.mid(1), kServisNamespace,
                 QString::fromLatin1(T::soapClassName), xml);
}

// The comma fold registers each listed class left to right, in the order given.
template <SoapStruct... T>
void serviceClasses(TypeRegistry& reg)
{
    (registerClass<T>(reg, kServisNamespace), ...);
}

} // namespace

void servisTipleriniKaydet(TypeRegistry& reg)
{
    const QString& ns = kServisNamespace;

    registerEnum<AdditionalInvoiceType>(reg, ns);
    registerEnum<ReceiptType>(reg, ns);
    registerEnum<ServiceResult>(reg, ns);
    registerEnum<TransportMode>(reg, ns);
    // The third argument is the registered name, so the C++ DeliveryTerms2 is known in the
    // registry as DeliveryTerms.
    registerEnum<DeliveryTerms2>(reg, ns, QStringLiteral("DeliveryTerms"));
    registerEnum<TaxType>(reg, ns);
    registerEnum<PartyType2>(reg, ns, QStringLiteral("PartyType"));
    registerEnum<InvoiceQueryType>(reg, ns);
    registerEnum<DurationMeasure2>(reg, ns, QStringLiteral("DurationMeasure"));
    registerEnum<QuantityType4>(reg, ns, QStringLiteral("QuantityType"));
    registerEnum<CurrencyType>(reg, ns);
    registerEnum<InvoiceType>(reg, ns);
    registerEnum<Profile>(reg, ns);
    registerEnum<ExtraIdentityType>(reg, ns);

    // The invoice and the classes beneath it.
    serviceClasses<Invoice, Party, BuyerParty, PaymentMeans2, InvoiceLine, TaxSubtotal, ExtraIdentity, DespatchNote,
                   Document, ExportLine, InternetDetail, Passenger, OkcReceipt, Representative, Shipment, SgkInvoice,
                   AdditionalInfo, AllowanceCharge2>(reg);
    // Result wrappers, despatch advices, list entries and summaries.
    serviceClasses<ReturnType, CreditReturnType, KontorList, InvoiceReturnType, InvoiceListReturnType,
                   SendInvoiceReturnType, InvoiceReturnTypeMainOrganization, InvoiceNumberReturnType, pdfReturnType,
                   pdfHtmlReturnType, DespatchInvoiceReturnType, DespatchInvoiceListReturnType,
                   SendDespatchInvoiceReturnType, SendDespatchMainOrgReturnType, OkcRaporReturnType, DespatchInvoice,
                   DespatchLine, DespatchDriver, DispatchDeliveryParty, DispatchAdditionalInfo,
                   IncomingDispatchResponseLine, DataObject, DataModelObject, RegisteredParty, CrmInvoice, OkcRapor,
                   InvoiceExportByPercent>(reg);
    // Only this class leaves the service namespace; its array is still registered under ns further
    // down.
    registerClass<EntResponse>(reg, kMakbuzServisNamespace);

    // Registered by hand because serviceArray needs a SoapStruct. Both the item type and the item
    // element are named "string".
    reg.addArray(QStringLiteral("ArrayOfString"), ns, QStringLiteral("string"), QStringLiteral("string"));
    serviceArray<CrmInvoice>(reg);
    serviceArray<RegisteredParty>(reg);
    serviceArray<KontorList>(reg);
    serviceArray<InvoiceExportByPercent>(reg);
    serviceArray<EntResponse>(reg); // stays in the service namespace with its items
    serviceArray<DespatchDriver>(reg);
    serviceArray<DespatchLine>(reg);
    serviceArray<ExtraIdentity>(reg);
    serviceArray<IncomingDispatchResponseLine>(reg);
    serviceArray<DespatchInvoice>(reg);
    serviceArray<AllowanceCharge2>(reg);
    serviceArray<AdditionalInfo>(reg);
    serviceArray<Invoice>(reg);
    serviceArray<Document>(reg);
    serviceArray<DespatchNote>(reg);
    serviceArray<TaxSubtotal>(reg);
    serviceArray<InvoiceLine>(reg);
}

} // namespace kf::integrator
