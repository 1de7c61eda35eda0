/*
 * Declares the integrator's invoice model as X-macro field tables, one per class, each expanded by
 * KF_SOAP_CLASS together with a wire element name. The classes nest: Invoice holds lists of
 * InvoiceLine, TaxSubtotal, DespatchNote and Document and single objects such as Party, Shipment
 * and SgkInvoice, and InvoiceLine in turn holds TaxSubtotal and ExportLine. Party refers to itself
 * through AgentParty. A table can name a class only after that class is declared, which is why
 * TaxSubtotal and ExportLine come before InvoiceLine.
 */
#pragma once
#include "integrator/types/ServiceEnums.h"
#include "platform/soap/SoapBinding.h"
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// The integrator's invoice and the classes beneath it, as value types: an
// optional property is a std::optional (or kf::soap::Opt for an object) whose
// presence is its specified flag; required numbers, Booleans and enumerations
// are plain members; decimals and date-times may hold nothing (written nil).
// Each table lists the properties in wire order; names are the service's own
// spellings.
namespace kf::integrator {

namespace ty = ::kf::integrator; // names a type where a member bears the same name

// Each entry is F(kind, C++ type, name) or R(kind, C++ type, member, wire name); both forms are
// macro parameters, so the expanding macro chooses what each entry becomes. The kinds used are
// Req, Opt, Nil and Obj. R keeps the member name apart from the element name, as with
// Document::Name_ and ExtraIdentity::Type_, which are written as "Name" and "Type". Moving an
// entry changes the order in which elements appear on the wire.
#define KF_FIELDS_AdditionalInfo(F, R) \
    F(Opt, QString, ID) \
    F(Req, kf::soap::DT, IssueDate) \
    F(Opt, QString, DocumentType) \
    F(Opt, QString, DocumentTypeCode)
// The second argument is the wire element name and need not match the C++ name: AllowanceCharge2
// and PaymentMeans2 are declared as "AllowanceCharge" and "PaymentMeans". The ty:: qualifier in
// later tables picks the type where a member has the same name, for example Invoice's
// std::vector<ty::AdditionalInfo> AdditionalInfo.
KF_SOAP_CLASS(AdditionalInfo, "AdditionalInfo", KF_FIELDS_AdditionalInfo)

#define KF_FIELDS_AllowanceCharge2(F, R) \
    F(Req, qint64, AllowanceChargeId) \
    F(Req, qint64, Organization) \
    F(Req, qint64, Event) \
    F(Req, qint64, Invoice) \
    F(Req, kf::soap::Dec, Amount) \
    F(Opt, QString, AllowanceChargeReason) \
    F(Opt, QString, MultiplierFactorNumeric) \
    F(Req, bool, Deleted) \
    F(Req, bool, ChargeIndicator) \
    F(Req, kf::soap::DT, CreateDate) \
    F(Nil, kf::soap::DT, UpdateDate) \
    F(Req, qint64, CreateUser)
KF_SOAP_CLASS(AllowanceCharge2, "AllowanceCharge", KF_FIELDS_AllowanceCharge2)

#define KF_FIELDS_BuyerParty(F, R) \
    F(Req, qint64, BuyerPartyId) \
    F(Req, qint64, Organization) \
    F(Req, qint64, Invoice) \
    F(Nil, qint64, Party) \
    F(Req, bool, Deleted) \
    F(Req, kf::soap::DT, CreateDate) \
    F(Nil, kf::soap::DT, UpdateDate) \
    F(Opt, QString, TaxRecordCode) \
    F(Opt, QString, CompanyName) \
    F(Opt, QString, GlobalCityName) \
    F(Req, qint64, Country)
KF_SOAP_CLASS(BuyerParty, "BuyerParty", KF_FIELDS_BuyerParty)

#define KF_FIELDS_DespatchNote(F, R) \
    F(Opt, QString, DespatchNumber) \
    F(Req, kf::soap::DT, DespatchDate)
KF_SOAP_CLASS(DespatchNote, "DespatchNote", KF_FIELDS_DespatchNote)

#define KF_FIELDS_Document(F, R) \
    F(Opt, QByteArray, Data) \
    R(Opt, QString, Name_, "Name") \
    F(Opt, QString, Extention)
KF_SOAP_CLASS(Document, "Document", KF_FIELDS_Document)

#define KF_FIELDS_InternetDetail(F, R) \
    F(Opt, QString, WebAdress) \
    F(Req, qint64, PaymentMethod) \
    F(Opt, QString, OtherPaymentDescription) \
    F(Opt, QString, PaymentSupplierName) \
    F(Req, kf::soap::DT, PaymentDate) \
    F(Nil, kf::soap::DT, SendDate) \
    F(Opt, QString, DeliveryName) \
    F(Nil, qint64, DeliveryTaxNo)
KF_SOAP_CLASS(InternetDetail, "InternetDetail", KF_FIELDS_InternetDetail)

#define KF_FIELDS_ExportLine(F, R) \
    F(Opt, QString, PackagingTypeCode) \
    F(Opt, QString, PackagingNumber) \
    F(Req, kf::soap::Dec, PackagingQuantity) \
    F(Req, ty::TransportMode, TransportMode) \
    F(Opt, QString, GTipNo) \
    F(Req, DeliveryTerms2, DeliveryTerms) \
    F(Opt, QString, GlobalCityName) \
    F(Opt, QString, CitySubDivision) \
    F(Opt, QString, Street) \
    F(Opt, QString, BuildingName) \
    F(Opt, QString, BuildingNo) \
    F(Opt, QString, ZipCode) \
    F(Opt, QString, Country) \
    F(Req, kf::soap::Dec, InsuranceAmount) \
    F(Req, kf::soap::Dec, GrossWeightAmount) \
    F(Req, kf::soap::Dec, NetWeightAmount) \
    F(Req, kf::soap::Dec, CarriageAmount)
KF_SOAP_CLASS(ExportLine, "ExportLine", KF_FIELDS_ExportLine)

#define KF_FIELDS_TaxSubtotal(F, R) \
    F(Req, ty::TaxType, TaxType) \
    F(Req, kf::soap::Dec, TaxableAmount) \
    F(Req, kf::soap::Dec, TaxAmount) \
    F(Req, qint64, CalculationSequenceNo) \
    F(Req, kf::soap::Dec, TaxPercent) \
    F(Opt, QString, BaseUnitMeasure) \
    F(Opt, QString, PerUnitMeasure) \
    F(Opt, QString, TaxExemptionReason)
KF_SOAP_CLASS(TaxSubtotal, "TaxSubtotal", KF_FIELDS_TaxSubtotal)

#define KF_FIELDS_InvoiceLine(F, R) \
    F(Req, qint64, LineOrderNo) \
    F(Opt, QString, Note) \
    F(Req, QuantityType4, QuantityType) \
    F(Req, kf::soap::Dec, InvoicedQuantity) \
    F(Opt, QString, AllowanceChargeIndicator) \
    F(Opt, QString, AllowanceChargeReason) \
    F(Req, kf::soap::Dec, AllowanceChagreMultiplierFactor) \
    F(Req, kf::soap::Dec, AllowanceChargeAmount) \
    F(Opt, QString, ItemName) \
    F(Opt, QString, AdditionalItemIdentification) \
    F(Opt, QString, ItemDescription) \
    F(Opt, QString, ItemBrandName) \
    F(Opt, QString, ItemModelName) \
    F(Opt, QString, BuyersItemId) \
    F(Opt, QString, SellersItemId) \
    F(Opt, QString, ManufacturersItemId) \
    F(Opt, QString, CommodityClassification) \
    F(Req, kf::soap::Dec, ItemPrice) \
    F(Opt, std::vector<TaxSubtotal>, TaxSubtotals) \
    F(Obj, TaxSubtotal, WitholdingTaxSubtotal) \
    F(Req, CurrencyType, ItemCurrency) \
    F(Obj, ty::ExportLine, ExportLine) \
    F(Opt, QString, OriginCountry)
KF_SOAP_CLASS(InvoiceLine, "InvoiceLine", KF_FIELDS_InvoiceLine)

#define KF_FIELDS_OkcReceipt(F, R) \
    F(Opt, QString, ReceiptNumber) \
    F(Req, kf::soap::DT, ReceiptDate) \
    F(Req, ty::ReceiptType, ReceiptType) \
    F(Opt, QString, ZReportNumber) \
    F(Opt, QString, OkcSerialNumber)
KF_SOAP_CLASS(OkcReceipt, "OkcReceipt", KF_FIELDS_OkcReceipt)

#define KF_FIELDS_ExtraIdentity(F, R) \
    F(Opt, QString, Value) \
    R(Req, ExtraIdentityType, Type_, "Type")
KF_SOAP_CLASS(ExtraIdentity, "ExtraIdentity", KF_FIELDS_ExtraIdentity)

#define KF_FIELDS_Party(F, R) \
    R(Opt, QString, Name_, "Name") \
    F(Req, bool, IsPerson) \
    F(Req, PartyType2, PartyType) \
    F(Opt, QString, TaxOrIdNo) \
    F(Opt, QString, CompanyName) \
    F(Opt, QString, TradeRegistrationNo) \
    F(Opt, QString, MERSISNo) \
    F(Opt, QString, PersonName) \
    F(Opt, QString, PersonSurname) \
    F(Opt, QString, PersonMiddleName) \
    F(Opt, QString, PersonTitle) \
    F(Opt, QString, PersonNameSuffix) \
    F(Opt, QString, TaxOffice) \
    F(Opt, QString, Email) \
    F(Opt, QString, FaxNumber) \
    F(Opt, QString, MobileNumber) \
    F(Opt, QString, PhoneNumber) \
    F(Opt, QString, WebSite) \
    F(Opt, QString, City) \
    F(Opt, QString, CitySubDivision) \
    F(Opt, QString, Street) \
    F(Opt, QString, BuildingName) \
    F(Opt, QString, BuildingNo) \
    F(Opt, QString, RoomNo) \
    F(Opt, QString, ZipCode) \
    F(Opt, QString, Region) \
    F(Opt, QString, Country) \
    F(Opt, QString, TaxRecordCode) \
    F(Opt, std::vector<ExtraIdentity>, ExtraIdentities) \
    F(Obj, Party, AgentParty)
KF_SOAP_CLASS(Party, "Party", KF_FIELDS_Party)

#define KF_FIELDS_Passenger(F, R) \
    F(Opt, QString, PassportNumber) \
    F(Req, kf::soap::DT, PassportDate) \
    F(Opt, QString, FinancialAccount) \
    F(Req, CurrencyType, FinancialAccountCurrency) \
    F(Opt, QString, FinancialAccountDescription) \
    F(Opt, QString, BranchName) \
    F(Opt, QString, BankName) \
    F(Opt, QString, PassportCountry)
KF_SOAP_CLASS(Passenger, "Passenger", KF_FIELDS_Passenger)

#define KF_FIELDS_PaymentMeans2(F, R) \
    F(Opt, QString, PaymentMeansCode) \
    F(Nil, kf::soap::DT, PaymentDueDate) \
    F(Opt, QString, Note) \
    F(Opt, QString, FinancialAccount) \
    F(Req, CurrencyType, FinancialAccountCurrency) \
    F(Opt, QString, FinancialAccountNote) \
    F(Opt, QString, PaymentChannelCode)
KF_SOAP_CLASS(PaymentMeans2, "PaymentMeans", KF_FIELDS_PaymentMeans2)

#define KF_FIELDS_Representative(F, R) \
    F(Opt, QString, RepresentativeName) \
    F(Opt, QString, TaxIdNo) \
    F(Opt, QString, RepresentativeAlias) \
    F(Opt, QString, Country) \
    F(Opt, QString, CitySubDivision) \
    F(Opt, QString, Street) \
    F(Opt, QString, GlobalCityName)
KF_SOAP_CLASS(Representative, "Representative", KF_FIELDS_Representative)

#define KF_FIELDS_SgkInvoice(F, R) \
    F(Req, ty::AdditionalInvoiceType, AdditionalInvoiceType) \
    F(Opt, QString, TaxPayerCode) \
    F(Opt, QString, TaxPayerName) \
    F(Opt, QString, FileNo) \
    F(Nil, kf::soap::DT, PeriodStartDate) \
    F(Nil, kf::soap::DT, PeriodEndDate)
KF_SOAP_CLASS(SgkInvoice, "SgkInvoice", KF_FIELDS_SgkInvoice)

#define KF_FIELDS_Shipment(F, R) \
    F(Req, kf::soap::Dec, InsuranceAmount) \
    F(Req, kf::soap::Dec, GrossWeightAmount) \
    F(Req, kf::soap::Dec, NetWeightAmount) \
    F(Req, kf::soap::Dec, CarriageAmount) \
    F(Req, QuantityType4, QuantityType)
KF_SOAP_CLASS(Shipment, "Shipment", KF_FIELDS_Shipment)

#define KF_FIELDS_Invoice(F, R) \
    F(Req, qint64, InvoiceId) \
    F(Opt, QStringList, NoteList) \
    F(Opt, std::vector<InvoiceLine>, Lines) \
    F(Opt, std::vector<TaxSubtotal>, TaxSubtotals) \
    F(Opt, std::vector<DespatchNote>, DespatchNotes) \
    F(Opt, std::vector<Document>, Attachments) \
    F(Opt, QString, InvoiceReference) \
    F(Req, bool, CopyIndicator) \
    F(Req, kf::soap::DT, IssueDate) \
    F(Nil, kf::soap::DT, IssueTime) \
    F(Opt, QString, UUID) \
    F(Req, ty::InvoiceType, InvoiceType) \
    F(Req, ty::Profile, Profile) \
    F(Req, CurrencyType, DocumentCurrency) \
    F(Nil, kf::soap::Dec, PricingExchangeRate) \
    F(Req, kf::soap::Dec, TotalTaxAmount) \
    F(Nil, kf::soap::Dec, WitholdingTotalTaxAmount) \
    F(Nil, kf::soap::DT, PeriodStartDate) \
    F(Nil, kf::soap::DT, PeriodEndDate) \
    F(Nil, DurationMeasure2, PeriodDurationMeasure) \
    F(Req, qint64, PeriodDuration) \
    F(Opt, QString, OrderId) \
    F(Nil, kf::soap::DT, OrderDate) \
    F(Opt, QString, ReceiptId) \
    F(Nil, kf::soap::DT, ReceiptDate) \
    F(Obj, Party, CustomerParty) \
    F(Opt, QString, PaymentTermsNote) \
    F(Nil, kf::soap::Dec, PenaltySurchargePercent) \
    F(Req, kf::soap::Dec, PenaltyAmount) \
    F(Req, bool, AllowanceChargeIndicator) \
    F(Opt, QString, AllowanceChargeReason) \
    F(Req, kf::soap::Dec, AllowanceChargeMultiplierFactor) \
    F(Req, kf::soap::Dec, TotalAllowanceChargeAmount) \
    F(Req, kf::soap::Dec, AllowanceChargeBaseAmount) \
    F(Req, kf::soap::Dec, TotalLineExtensionAmount) \
    F(Req, kf::soap::Dec, TotalTaxExlusiveAmount) \
    F(Req, kf::soap::Dec, TotalTaxInclusiveAmount) \
    F(Req, kf::soap::Dec, AllowanceTotalAmount) \
    F(Req, kf::soap::Dec, ChargeTotalAmount) \
    F(Req, kf::soap::Dec, TotalPayableRoundingAmount) \
    F(Req, kf::soap::Dec, TotalPayableAmount) \
    F(Opt, QString, ResponseStatusCode) \
    F(Opt, QString, ResponseDescription) \
    F(Opt, QString, ApplicationResponseDescription) \
    F(Opt, QString, SenderAlias) \
    F(Opt, QString, PostboxAlias) \
    F(Opt, QString, XSLTName) \
    F(Opt, QString, ERPInvoiceNo) \
    F(Req, bool, Archived) \
    F(Opt, QString, ExemptionReason) \
    F(Opt, QString, ExemptionReasonCode) \
    F(Req, qint64, Status) \
    F(Opt, QString, XMLContent) \
    F(Opt, QString, DeliveryType) \
    F(Opt, QString, SendMethod) \
    F(Obj, ty::InternetDetail, InternetDetail) \
    F(Opt, std::vector<ty::AdditionalInfo>, AdditionalInfo) \
    F(Opt, std::vector<AllowanceCharge2>, AllowanceCharge) \
    F(Req, kf::soap::DT, EnvelopeDate) \
    F(Opt, QString, EnvelopeReference) \
    F(Obj, Party, SupplierParty) \
    F(Obj, ty::OkcReceipt, OkcReceipt) \
    F(Obj, ty::Passenger, Passenger) \
    F(Obj, ty::BuyerParty, BuyerParty) \
    F(Obj, ty::Representative, Representative) \
    F(Obj, PaymentMeans2, PaymentMeans) \
    F(Opt, QString, GtbReference) \
    F(Opt, QString, GtbTescilNo) \
    F(Obj, ty::Shipment, Shipment) \
    F(Obj, ty::SgkInvoice, SgkInvoice) \
    F(Opt, QString, BeyannameNo)
KF_SOAP_CLASS(Invoice, "Invoice", KF_FIELDS_Invoice)

} // namespace kf::integrator
