#include "einvoice/ubl/UblTablosu.h"
#include "integrator/IntegratorNamespaces.h"

namespace kf::einvoice::ubl {

namespace {

// A fixed subset of the UBL-TR invoice, in the notation of BindingSchema.h.
// Every value is text. Lookups are namespace-aware: "cbc:ID" finds the child
// in the namespace the document binds "cbc" to, whatever prefix it writes.
// Entries that UBL lets repeat but that stand here as single nodes give the
// first occurrence; the others are reached through the DOM.
constexpr const char* kUblTablosu = R"(
InvoiceType: @xmlns:cbc @xmlns:cac @xmlns:xades @xmlns:xsi @xmlns:ext @xmlns:ds @xmlns
  ext:UBLExtensions=UBLExtensionsType cbc:UBLVersionID cbc:CustomizationID cbc:ProfileID cbc:ID=IDType
  cbc:CopyIndicator cbc:UUID cbc:IssueDate cbc:IssueTime cbc:InvoiceTypeCode cbc:Note*[NoteTypeList]
  cbc:DocumentCurrencyCode cbc:LineCountNumeric cac:AdditionalDocumentReference=AdditionalDocumentReferenceType
  cac:Signature=SignatureType cac:AccountingSupplierParty=AccountingSupplierPartyType
  cac:AccountingCustomerParty=AccountingCustomerPartyType cac:AllowanceCharge=AllowanceChargeType
  cac:TaxTotal=TaxTotalType cac:LegalMonetaryTotal=LegalMonetaryTotalType cac:InvoiceLine=InvoiceLineType

# The extension block and the signature
UBLExtensionsType: ext:UBLExtension=UBLExtensionType
UBLExtensionType: ext:ExtensionContent=ExtensionContentType
ExtensionContentType: ds:Signature=SignatureType
SignatureType: @xmlns:ds @Id ds:SignedInfo=SignedInfoType ds:SignatureValue=SignatureValueType
  ds:KeyInfo=KeyInfoType ds:Object=ObjectType
SignedInfoType: ds:CanonicalizationMethod=CanonicalizationMethodType ds:SignatureMethod=SignatureMethodType
  ds:Reference*=ReferenceType
CanonicalizationMethodType: @Algorithm
SignatureMethodType: @Algorithm
ReferenceType: @Id @URI @Type ds:DigestMethod=DigestMethodType ds:DigestValue ds:Transforms=TransformsType
DigestMethodType: @Algorithm
TransformsType: ds:Transform=TransformType
TransformType: @Algorithm
SignatureValueType: @Id
KeyInfoType: @Id ds:KeyValue=KeyValueType ds:X509Data=X509DataType
KeyValueType: ds:RSAKeyValue=RSAKeyValueType
RSAKeyValueType: ds:Modulus ds:Exponent
X509DataType: ds:X509Certificate ds:X509SubjectName
ObjectType: @Id xades:QualifyingProperties=QualifyingPropertiesType
QualifyingPropertiesType: @xmlns:xades @Target xades:SignedProperties=SignedPropertiesType
SignedPropertiesType: @Id xades:SignedSignatureProperties=SignedSignaturePropertiesType
  xades:SignedDataObjectProperties=SignedDataObjectPropertiesType
SignedSignaturePropertiesType: xades:SigningTime xades:SigningCertificate=SigningCertificateType
  xades:SignerRole=SignerRoleType
SigningCertificateType: xades:Cert=CertType
CertType: xades:CertDigest=CertDigestType xades:IssuerSerial=IssuerSerialType
CertDigestType: ds:DigestMethod=DigestMethodType ds:DigestValue
IssuerSerialType: ds:X509IssuerName ds:X509SerialNumber
SignerRoleType: xades:ClaimedRoles=ClaimedRolesType
ClaimedRolesType: xades:ClaimedRole
SignedDataObjectPropertiesType: xades:DataObjectFormat=DataObjectFormatType
DataObjectFormatType: @ObjectReference xades:MimeType

# The document body
IDType: @schemeID
AdditionalDocumentReferenceType: cbc:ID=IDType cbc:IssueDate cbc:DocumentType cac:Attachment=AttachmentType
AttachmentType: cbc:EmbeddedDocumentBinaryObject=EmbeddedDocumentBinaryObjectType
EmbeddedDocumentBinaryObjectType: @mimeCode @encodingCode @characterSetCode @filename
AccountingSupplierPartyType: cac:Party=PartyType
AccountingCustomerPartyType: cac:Party=PartyType
PartyType: cbc:WebsiteURI cac:PartyIdentification*=PartyIdentificationType cac:PartyName=PartyNameType
  cac:PostalAddress=PostalAddressType cac:PartyTaxScheme=PartyTaxSchemeType cac:Contact=ContactType
PartyIdentificationType: cbc:ID=IDType
PartyNameType: cbc:Name
PostalAddressType: cbc:Room cbc:StreetName cbc:BuildingName cbc:BuildingNumber cbc:CitySubdivisionName
  cbc:CityName cbc:PostalZone cbc:Region cac:Country=CountryType
CountryType: cbc:Name
PartyTaxSchemeType: cac:TaxScheme=TaxSchemeType
TaxSchemeType: cbc:Name
ContactType: cbc:Telephone cbc:Telefax cbc:ElectronicMail
AllowanceChargeType: cbc:ChargeIndicator cbc:Amount=AmountType
TaxTotalType: cbc:TaxAmount=TaxAmountType cac:TaxSubtotal=TaxSubtotalType
TaxSubtotalType: cbc:TaxableAmount=TaxableAmountType cbc:TaxAmount=TaxAmountType cbc:CalculationSequenceNumeric
  cbc:Percent cac:TaxCategory=TaxCategoryType
TaxCategoryType: cac:TaxScheme=TaxSchemeType
LegalMonetaryTotalType: cbc:LineExtensionAmount=LineExtensionAmountType
  cbc:TaxExclusiveAmount=TaxExclusiveAmountType cbc:TaxInclusiveAmount=TaxInclusiveAmountType
  cbc:AllowanceTotalAmount=AllowanceTotalAmountType cbc:PayableAmount=PayableAmountType
InvoiceLineType: cbc:ID=IDType cbc:InvoicedQuantity=InvoicedQuantityType
  cbc:LineExtensionAmount=LineExtensionAmountType cac:AllowanceCharge=AllowanceChargeType
  cac:TaxTotal=TaxTotalType cac:Item=ItemType cac:Price=PriceType
ItemType: cbc:Description cbc:Name cac:SellersItemIdentification=SellersItemIdentificationType
SellersItemIdentificationType: cbc:ID=IDType
PriceType: cbc:PriceAmount=PriceAmountType

# Amounts and the quantity: the element's text is the value
AmountType: @currencyID
TaxAmountType: @currencyID
TaxableAmountType: @currencyID
LineExtensionAmountType: @currencyID
TaxExclusiveAmountType: @currencyID
TaxInclusiveAmountType: @currencyID
AllowanceTotalAmountType: @currencyID
PayableAmountType: @currencyID
PriceAmountType: @currencyID
InvoicedQuantityType: @unitCode
)";

} // namespace

const xmlbind::Schema& ublSemasi()
{
    using namespace kf::integrator;
    static const xmlbind::Schema schema(
        {
            .name = QStringLiteral("ublxml"),
            .rootName = QStringLiteral("Invoice"),
            .rootType = QStringLiteral("InvoiceType"),
            .rootInAnyNamespace = true,
            .prefixes = {{QStringLiteral("cbc"), kUblBasicNamespace},
                         {QStringLiteral("cac"), kUblAggregateNamespace},
                         {QStringLiteral("ext"), kUblExtensionNamespace},
                         {QStringLiteral("ds"), QStringLiteral("http://www.w3.org/2000/09/xmldsig#")},
                         {QStringLiteral("xades"), QStringLiteral("http://uri.etsi.org/01903/v1.3.2#")},
                         {QStringLiteral("xsi"), QStringLiteral("http://www.w3.org/2001/XMLSchema-instance")}},
            .textListType = QStringLiteral("String_List"),
            .readMakesAttribute = true,
        },
        kUblTablosu);
    return schema;
}

} // namespace kf::einvoice::ubl
