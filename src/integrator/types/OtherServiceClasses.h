/*
 * Declares the service's remaining classes in the same table form as the invoice classes, using
 * KF_SOAP_DERIVED_CLASS wherever a class extends another. Most result wrappers extend ReturnType
 * and so begin with StatusCode, StatusMessage and ServiceResult before their own payload.
 * SendInvoiceReturnType and InvoiceReturnTypeMainOrganization are plain classes and carry no
 * status fields. Bases must be declared before the classes that derive from them, as ReturnType,
 * SendDespatchInvoiceReturnType and DataModelObject are here.
 */
#pragma once
#include "integrator/types/InvoiceClasses.h"

// The service's other classes: result wrappers, the despatch-advice model,
// registered-user entries, credit and usage summaries, the cash-register
// report, the VAT breakdown export and the voucher service's answer entry.
// A derived class's table continues its base's: inherited properties first.
namespace kf::integrator {

// DataObject and DataModelObject declare no fields of their own, so RegisteredParty, which derives
// from DataModelObject, carries only its own table on the wire. Inheritance can chain:
// SendDespatchMainOrgReturnType extends SendDespatchInvoiceReturnType, so its order is StatusCode,
// StatusMessage, ServiceResult, InvoiceId, DespatchInvoiceReference and then DespatchUuid.
// EntResponse is the only table that uses the Unq kind, for all five of its members.
KF_SOAP_CLASS(DataObject, "DataObject", KF_SOAP_FIELDS_NONE)
KF_SOAP_DERIVED_CLASS(DataModelObject, DataObject, KF_SOAP_FIELDS_NONE)

#define KF_FIELDS_ReturnType(F, R) \
    F(Req, qint32, StatusCode) \
    F(Opt, QString, StatusMessage) \
    F(Req, ty::ServiceResult, ServiceResult)
KF_SOAP_CLASS(ReturnType, "ReturnType", KF_FIELDS_ReturnType)

#define KF_FIELDS_KontorList(F, R) \
    F(Opt, QString, CustomerName) \
    F(Opt, QString, VknTckn) \
    F(Req, qint64, TotalCredit) \
    F(Req, qint64, UsedCredit) \
    F(Req, qint64, RemainingCredit) \
    F(Opt, QString, deliveryType)
KF_SOAP_CLASS(KontorList, "KontorList", KF_FIELDS_KontorList)

#define KF_FIELDS_CreditReturnType(F, R) \
    F(Opt, std::vector<ty::KontorList>, KontorList)
KF_SOAP_DERIVED_CLASS(CreditReturnType, ReturnType, KF_FIELDS_CreditReturnType)

#define KF_FIELDS_InvoiceReturnType(F, R) \
    F(Obj, ty::Invoice, Invoice)
KF_SOAP_DERIVED_CLASS(InvoiceReturnType, ReturnType, KF_FIELDS_InvoiceReturnType)

#define KF_FIELDS_InvoiceListReturnType(F, R) \
    F(Opt, std::vector<ty::Invoice>, Invoice)
KF_SOAP_DERIVED_CLASS(InvoiceListReturnType, ReturnType, KF_FIELDS_InvoiceListReturnType)

#define KF_FIELDS_SendInvoiceReturnType(F, R) \
    F(Req, qint64, InvoiceId) \
    F(Opt, QString, InvoiceReference)
KF_SOAP_CLASS(SendInvoiceReturnType, "SendInvoiceReturnType", KF_FIELDS_SendInvoiceReturnType)

#define KF_FIELDS_InvoiceReturnTypeMainOrganization(F, R) \
    F(Opt, QString, UUID) \
    F(Req, qint64, InvoiceId) \
    F(Opt, QString, InvoiceReference)
KF_SOAP_CLASS(InvoiceReturnTypeMainOrganization, "InvoiceReturnTypeMainOrganization", KF_FIELDS_InvoiceReturnTypeMainOrganization)

#define KF_FIELDS_InvoiceNumberReturnType(F, R) \
    F(Opt, QString, InvoceNumber)
KF_SOAP_DERIVED_CLASS(InvoiceNumberReturnType, ReturnType, KF_FIELDS_InvoiceNumberReturnType)

#define KF_FIELDS_pdfReturnType(F, R) \
    F(Opt, QByteArray, PdfByte)
KF_SOAP_DERIVED_CLASS(pdfReturnType, ReturnType, KF_FIELDS_pdfReturnType)

#define KF_FIELDS_pdfHtmlReturnType(F, R) \
    F(Opt, QByteArray, PdfByte) \
    F(Opt, QByteArray, HtmlByte)
KF_SOAP_DERIVED_CLASS(pdfHtmlReturnType, ReturnType, KF_FIELDS_pdfHtmlReturnType)

#define KF_FIELDS_DespatchDriver(F, R) \
    F(Opt, QString, FirstName) \
    F(Opt, QString, LastName) \
    F(Opt, QString, NATIONALIDNO)
KF_SOAP_CLASS(DespatchDriver, "DespatchDriver", KF_FIELDS_DespatchDriver)

#define KF_FIELDS_DespatchLine(F, R) \
    F(Req, qint32, DispatchLineNo) \
    F(Opt, QString, ItemName) \
    F(Req, kf::soap::Dec, Quantity) \
    F(Req, QuantityType4, QuantityType) \
    F(Req, kf::soap::Dec, PriceAmount) \
    F(Req, kf::soap::Dec, ItemTotalAmount) \
    F(Opt, QString, RemarkNote) \
    F(Req, kf::soap::Dec, OutstandingQuantity) \
    F(Opt, QString, OutstandingReason) \
    F(Opt, QString, ItemID)
KF_SOAP_CLASS(DespatchLine, "DespatchLine", KF_FIELDS_DespatchLine)

#define KF_FIELDS_DispatchAdditionalInfo(F, R) \
    F(Req, qint64, AdditionalInfoId) \
    F(Req, qint64, Event) \
    F(Req, qint64, Organization) \
    F(Req, bool, Deleted) \
    F(Req, kf::soap::DT, CreationDate) \
    F(Nil, kf::soap::DT, UpdateDate) \
    F(Req, qint64, Creator) \
    F(Nil, qint64, Updater) \
    F(Req, qint64, Dispatch) \
    F(Opt, QString, ID) \
    F(Nil, kf::soap::DT, IssueDate) \
    F(Opt, QString, DocumentType) \
    F(Opt, QString, DocumentTypeCode) \
    F(Opt, QString, InvoiceReference) \
    F(Nil, kf::soap::DT, InvoiceIssueDate)
KF_SOAP_CLASS(DispatchAdditionalInfo, "DispatchAdditionalInfo", KF_FIELDS_DispatchAdditionalInfo)

#define KF_FIELDS_DispatchDeliveryParty(F, R) \
    F(Req, qint64, Dispatch) \
    F(Opt, QString, District) \
    F(Opt, QString, City) \
    F(Opt, QString, PostalCode) \
    F(Opt, QString, Country) \
    F(Opt, QString, Street) \
    F(Opt, QString, BuildingName) \
    F(Opt, QString, BuildingNo) \
    F(Opt, QString, FlatNo) \
    F(Opt, QString, CitySubDivision)
KF_SOAP_CLASS(DispatchDeliveryParty, "DispatchDeliveryParty", KF_FIELDS_DispatchDeliveryParty)

#define KF_FIELDS_DespatchInvoice(F, R) \
    F(Req, qint64, DespatchInvoiceId) \
    F(Opt, QString, UUID) \
    F(Opt, QString, DispatchReference) \
    F(Req, ty::Profile, Profile) \
    F(Req, kf::soap::DT, IssueDate) \
    F(Req, kf::soap::DT, IssueTime) \
    F(Req, InvoiceType, DespatchType) \
    F(Req, CurrencyType, DocumentCurrency) \
    F(Nil, kf::soap::Dec, PricingExchange) \
    F(Opt, QString, CarrierTradeRegNo) \
    F(Opt, QString, CarrierTitle) \
    F(Opt, QString, LicensePlate) \
    F(Nil, kf::soap::Dec, TotalAmount) \
    F(Opt, QString, OrderID) \
    F(Nil, kf::soap::DT, OrderDate) \
    F(Req, kf::soap::DT, SendDate) \
    F(Req, kf::soap::DT, SendTime) \
    F(Obj, Party, CustomerParty) \
    F(Obj, Party, SupplierParty) \
    F(Opt, QString, TrailerPlate) \
    F(Req, qint32, Status) \
    F(Opt, QString, EnvelopeReference) \
    F(Opt, QString, ResponseStatusCode) \
    F(Opt, QString, ResponseDescription) \
    F(Req, bool, CopyIndicator) \
    F(Req, bool, Archived) \
    F(Opt, QString, ERPDispatch) \
    F(Opt, QString, SenderAlias) \
    F(Opt, QString, PostboxAlias) \
    F(Opt, QString, XSLTName) \
    F(Opt, std::vector<DespatchLine>, Lines) \
    F(Opt, std::vector<DespatchDriver>, DespatchDrivers) \
    F(Opt, QStringList, NoteList) \
    F(Opt, QStringList, TrailerPlates) \
    F(Obj, ty::DispatchDeliveryParty, DispatchDeliveryParty) \
    F(Obj, ty::DispatchAdditionalInfo, DispatchAdditionalInfo) \
    F(Obj, Party, BuyerCustomerParty) \
    F(Obj, Party, SellerSupplierParty)
KF_SOAP_CLASS(DespatchInvoice, "DespatchInvoice", KF_FIELDS_DespatchInvoice)

#define KF_FIELDS_DespatchInvoiceReturnType(F, R) \
    F(Obj, ty::DespatchInvoice, DespatchInvoice)
KF_SOAP_DERIVED_CLASS(DespatchInvoiceReturnType, ReturnType, KF_FIELDS_DespatchInvoiceReturnType)

#define KF_FIELDS_DespatchInvoiceListReturnType(F, R) \
    F(Opt, std::vector<ty::DespatchInvoice>, DespatchInvoice)
KF_SOAP_DERIVED_CLASS(DespatchInvoiceListReturnType, ReturnType, KF_FIELDS_DespatchInvoiceListReturnType)

#define KF_FIELDS_SendDespatchInvoiceReturnType(F, R) \
    F(Req, qint64, InvoiceId) \
    F(Opt, QString, DespatchInvoiceReference)
KF_SOAP_DERIVED_CLASS(SendDespatchInvoiceReturnType, ReturnType, KF_FIELDS_SendDespatchInvoiceReturnType)

#define KF_FIELDS_SendDespatchMainOrgReturnType(F, R) \
    F(Opt, QString, DespatchUuid)
KF_SOAP_DERIVED_CLASS(SendDespatchMainOrgReturnType, SendDespatchInvoiceReturnType, KF_FIELDS_SendDespatchMainOrgReturnType)

#define KF_FIELDS_OkcRaporReturnType(F, R) \
    F(Req, qint64, OkcRaporId)
KF_SOAP_DERIVED_CLASS(OkcRaporReturnType, ReturnType, KF_FIELDS_OkcRaporReturnType)

#define KF_FIELDS_IncomingDispatchResponseLine(F, R) \
    F(Req, qint64, OrderLineNumber) \
    F(Opt, QString, ItemID) \
    F(Opt, QString, ItemName) \
    F(Opt, QString, QuantityTypeCode) \
    F(Req, kf::soap::Dec, ReceivedQuantity) \
    F(Req, kf::soap::Dec, RejectedQuantity) \
    F(Req, kf::soap::Dec, ShortQuantity) \
    F(Req, kf::soap::Dec, OverSupplyQuantity) \
    F(Opt, QString, Note) \
    F(Opt, QString, TimingComplaint)
KF_SOAP_CLASS(IncomingDispatchResponseLine, "IncomingDispatchResponseLine", KF_FIELDS_IncomingDispatchResponseLine)

#define KF_FIELDS_RegisteredParty(F, R) \
    F(Req, qint64, RegisteredPartyId) \
    F(Opt, QString, Identifier) \
    F(Opt, QString, Alias) \
    F(Opt, QString, Title) \
    R(Opt, QString, Type_, "Type") \
    F(Opt, QString, DocumentType) \
    F(Opt, QString, AccountType) \
    F(Req, kf::soap::DT, FirstCreationDate) \
    F(Req, kf::soap::DT, AliasCreationDate) \
    F(Nil, kf::soap::DT, AliasDeletionDate) \
    F(Opt, QString, Role)
KF_SOAP_DERIVED_CLASS(RegisteredParty, DataModelObject, KF_FIELDS_RegisteredParty)

#define KF_FIELDS_CrmInvoice(F, R) \
    F(Req, qint64, No) \
    F(Req, qint64, Organization) \
    F(Opt, QString, CustomerName) \
    F(Opt, QString, Vkn) \
    F(Req, kf::soap::DT, StartDate) \
    F(Req, qint64, EInvoiceIncomingCount) \
    F(Req, qint64, EInvoiceOutgoingCount) \
    F(Req, qint64, EArchiveInvoiceCount) \
    F(Req, qint64, TotalInvoiceCredit) \
    F(Req, qint64, TotalEArchiveCredit)
KF_SOAP_CLASS(CrmInvoice, "CrmInvoice", KF_FIELDS_CrmInvoice)

#define KF_FIELDS_OkcRapor(F, R) \
    F(Opt, QString, OkcSicilNo) \
    F(Req, kf::soap::Dec, ToplamTutar) \
    F(Req, kf::soap::Dec, ToplamKdv) \
    F(Req, qint32, BolumNo) \
    F(Req, kf::soap::DT, DonemBaslangicDate) \
    F(Req, kf::soap::DT, DonemBitisDate) \
    F(Req, kf::soap::DT, BolumBaslangicDate) \
    F(Req, kf::soap::DT, BolumBitisDate)
KF_SOAP_CLASS(OkcRapor, "OkcRapor", KF_FIELDS_OkcRapor)

#define KF_FIELDS_InvoiceExportByPercent(F, R) \
    F(Opt, QString, InvoiceRef) \
    F(Nil, kf::soap::DT, IssueDate) \
    F(Opt, QString, MUSTERIADI) \
    F(Opt, QString, VKNTCKN) \
    F(Opt, QString, PARABIRIMI) \
    F(Req, kf::soap::Dec, Yuzde1Matrah) \
    F(Req, kf::soap::Dec, Yuzde1VergiTutari) \
    F(Req, kf::soap::Dec, Yuzde8Matrah) \
    F(Req, kf::soap::Dec, Yuzde8VergiTutari) \
    F(Req, kf::soap::Dec, Yuzde18Matrah) \
    F(Req, kf::soap::Dec, Yuzde18VergiTutari) \
    F(Req, kf::soap::Dec, PayableAmt) \
    F(Req, kf::soap::Dec, TotalLineExtensionAmt) \
    F(Req, kf::soap::Dec, TotalAllowanceAmt) \
    F(Req, kf::soap::Dec, TaxTotalAmt)
KF_SOAP_CLASS(InvoiceExportByPercent, "InvoiceExportByPercent", KF_FIELDS_InvoiceExportByPercent)

#define KF_FIELDS_EntResponse(F, R) \
    F(Unq, QString, documentUUID) \
    F(Unq, QString, documentID) \
    F(Unq, QString, code) \
    F(Unq, QString, explanation) \
    F(Unq, QString, cause)
KF_SOAP_CLASS(EntResponse, "EntResponse", KF_FIELDS_EntResponse)

} // namespace kf::integrator
