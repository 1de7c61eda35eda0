/*
 * Holds the IntegrationServiceSoap operation table and its result-class table, and turns them into
 * the two objects calls need. These are a SoapArayuzu naming the 79 operations and a
 * soap::TypeRegistry that knows the enums, arrays and result classes those operations use. Both
 * are built lazily in function-local statics, and both take their target namespace from
 * IntegrationServiceHedefAdAlani, so operation names and type names share one namespace. Unlike
 * the EFatura table, every parameter including Ticket is listed, and the group column is always
 * "-".
 */
#include "integrator/service/IntegrationService.h"

#include "integrator/IntegratorNamespaces.h"
#include "integrator/service/SoapSinifTablosu.h"

namespace kf::integrator {

namespace {

// IntegrationServiceSoap in its declared order; every parameter is listed.
constexpr const char* kIslemTablosu = R"(
1 GetAvailableApplicationResponses - Ticket:text CorporateCode:text -> ApplicationResponsePackResult
2 SendApplicationResponse - Ticket:text UUID:text CorporateCode:text ApplicationResponseData:bytes -> ApplicationResponseResult
3 SendInvoiceData - Ticket:text FileType:File_ InvoiceRawData:bytes CorporateCode:text MapCode:text ReceiverPostboxName:text -> EnvelopeStateResult
4 SendEArchiveData - Ticket:text FileType:File_ InvoiceRawData:bytes CorporateCode:text MapCode:text -> EArchiveStateResult
5 SendBase64StringEArchiveData - Ticket:text FileType:text InvoiceRawData:text CorporateCode:text MapCode:text -> EArchiveStateResult
6 ReSendInvoiceData - Ticket:text UUID:text FileType:File_ InvoiceRawData:bytes CorporateCode:text MapCode:text ReceiverPostboxName:text -> EnvelopeStateResult
7 SendInvoiceDataWithTemplateCode - Ticket:text FileType:File_ InvoiceRawData:bytes CorporateCode:text MapCode:text ReceiverPostboxName:text TemplateCode:text -> EnvelopeStateResult
8 SendEArchiveDataWithTemplateCode - Ticket:text FileType:File_ InvoiceRawData:bytes CorporateCode:text MapCode:text TemplateCode:text -> EArchiveStateResult
9 SendBase64StringEArchiveDataWithTemplateCode - Ticket:text FileType:text InvoiceRawData:text CorporateCode:text MapCode:text TemplateCode:text -> EArchiveStateResult
10 CancelEArchiveInvoice - Ticket:text Value:text Type_=Type:text TotalAmount:decimal CancelDate:datetime -> InvoiceInfoResult
11 CancelEArchiveInvoiceStringDate - Ticket:text Value:text Type_=Type:text TotalAmount:decimal CancelDate:text -> InvoiceInfoResult
12 CancelEArchiveInvoiceStringDateAndAmount - Ticket:text Value:text Type_=Type:text TotalAmount:text CancelDate:text -> InvoiceInfoResult
13 SendBase64StringInvoice - Ticket:text FileType:text InvoiceRawData:text CorporateCode:text MapCode:text ReceiverPostboxName:text -> EnvelopeStateResult
14 SendBase64StringInvoiceWithTemplateCode - Ticket:text FileType:text InvoiceRawData:text CorporateCode:text MapCode:text ReceiverPostboxName:text TemplateCode:text -> EnvelopeStateResult
15 SendXmlInvoice - Ticket:text InvoiceRawData:bytes CorporateCode:text MapCode:text ReceiverPostboxName:text -> EnvelopeStateResult
16 SendUBLInvoice - Ticket:text InvoiceRawData:bytes CorporateCode:text MapCode:text ReceiverPostboxName:text -> EnvelopeStateResult
17 UploadFromArchiveOutgoing - Ticket:text InvoiceRawData:text CorporateCode:text ReceiverPostboxName:text -> EnvelopeStateResult
18 UploadFromArchiveUBLOutgoing - Ticket:text InvoiceRawData:bytes CorporateCode:text ReceiverPostboxName:text -> EnvelopeStateResult
19 UploadFromArchiveEnvelopeOutgoing - Ticket:text Envelope:text CorporateCode:text -> EnvelopeStateResult
20 UploadFromArchiveIncoming - Ticket:text data:text instanceidentifier:text CorporateCode:text -> EnvelopeStateResult
21 UploadFromArchiveUBLIncoming - Ticket:text Ubl:text instanceidentifier:text CorporateCode:text -> EnvelopeStateResult
22 UploadFromArchiveEnvelopeIncoming - Ticket:text Envelope:text CorporateCode:text -> EnvelopeStateResult
23 SendCumulativeInvoiceData - Ticket:text FileType:File_ InvoiceRawData:bytes CorporateCode:text MapCode:text ReceiverPostboxName:text -> ArrayOfEnvelopeStateResult[EnvelopeStateResult]
24 CheckGibStatus - Ticket:text Guid:text GuidType:text -> GibStatusResult
25 GetEInvoiceSenderListUpdates - Ticket:text StartDate:datetime EndDate:datetime -> EInvoiceCustomerListUpdateResult
26 GetEInvoiceReceiverListUpdates - Ticket:text StartDate:datetime EndDate:datetime -> EInvoiceCustomerListUpdateResult
27 AcceptInvoice - Ticket:text UUID:text -> ResponseResult
28 RejectInvoice - Ticket:text UUID:text Description:text -> ResponseResult
29 RejectInvoiceWithNotify - Ticket:text UUID:text Description:text NotifyType:text -> ResponseResult
30 CheckInvoiceState - Ticket:text UUID:text -> InvoiceStateResult
31 GetInvoiceByInvoiceID - Ticket:text InvoiceID:text Direction:Direction -> InvoicePackResult
32 CheckEArchiveInvoiceState - Ticket:text InvoiceNumber:text InvoiceNumberType:text -> EArchiveInvoiceStateResult
33 CheckEArchiveReportState - Ticket:text ReportNo:text -> EArchiveReportStateResult
34 DeleteEArchiveInvoice - Ticket:text InvoiceNumber:text InvoiceNumberType:text -> InvoiceInfoResult
35 DeleteEArchiveReport - Ticket:text ReportNo:text -> EArchiveReportResult
36 CheckInvoiceStateWithReconciliationID - Ticket:text ReconciliationId:text -> InvoiceStateResult
37 CheckEnvelopeState - Ticket:text InstanceIdentifier:text -> EnvelopeStateResult
38 GetAvailableInvoices - Ticket:text CorporateCode:text -> InvoicePackResult
39 GetAvailableCompletedInvoices - Ticket:text CorporateCode:text -> InvoicePackResult
40 GetAvailableInvoicesByDate - Ticket:text CorporateCode:text StartDate:datetime EndDate:datetime -> InvoicePackResult
41 GetAvailableInvoicesWithDate - Ticket:text CorporateCode:text StartDate:datetime EndDate:datetime -> InvoicePackResult
42 GetIncomingInvoicesByIssueDate - Ticket:text CorporateCode:text StartDate:datetime EndDate:datetime -> InvoicePackResult
43 GetEArchiveReportList - Ticket:text CorporateCode:text -> EArchiveReportPackResult
44 GetInvoice - Ticket:text UUID:text -> InvoiceInfoResult
45 GetInvoiceAllDirection - Ticket:text UUID:text -> InvoiceInfoResult
46 GetInvoicePDF - Ticket:text UUID:text -> InvoiceInfoResult
47 GetInvoiceImage - Ticket:text UUID:text ImageFormat:text -> InvoiceInfoResult
48 GetInvoiceTemplate - Ticket:text TemplateCode:text InvoiceType:int32 -> CorporateTemplateResult
49 GetEArchiveInvoice - Ticket:text Value:text ValueType:text FileType:text -> InvoiceInfoResult
50 GetEArchiveIncomingInvoice - Ticket:text Value:text ValueType:text FileType:text -> InvoicePackResult
51 GetEArchiveReport - Ticket:text ReportNo:text FileType:text -> EArchiveReportResult
52 GetInvoiceXML - Ticket:text UUID:text -> InvoiceInfoResult
53 GetInvoiceXMLWithOutFlag - Ticket:text UUID:text -> InvoiceInfoResult
54 GetInvoiceWithOutFlag - Ticket:text UUID:text -> InvoiceInfoResult
55 CheckTaxIdListFromExcelFile - Ticket:text FileData:bytes FileName:text -> EInvoiceCustomerListResult
56 CheckCustomerTaxId - Ticket:text TaxIdOrPersonalId:text -> EInvoiceCustomerListResult
57 CheckCustomerTaxIdbyDate - Ticket:text TaxIdOrPersonalId:text issueDate:datetime -> EInvoiceCustomerListResult
58 GetTaxIdListbyDate - Ticket:text StartDate:datetime -> EInvoiceCustomerListResult
59 GetEInvoiceCustomerListByDate - Ticket:text StartDate:text -> EInvoiceCustomerListResult
60 GetEInvoiceCustomerFullList - Ticket:text -> EInvoiceCustomerFullListResult
61 GetFormsAuthenticationTicket - CorporateCode:text LoginName:text Password:text -> text
62 CancelInvoice - Ticket:text UUID:text -> InvoiceInfoResult
63 ReSendInvoice - Ticket:text UUID:text -> InvoiceStateResult
64 GetInvoiceSummary - Ticket:text -> InvoiceSummaryResult
65 GetInvoiceSummaryWithDate - Ticket:text startDate:datetime endDate:datetime -> InvoiceSummaryResult
66 GetCustomerDifferenceXml - Ticket:text xmlData:text -> CustomerInfoResult
67 GetCustomerDifferenceBase64Xml - Ticket:text xmlData:text -> CustomerInfoResult
68 LogServerStatus - accessDate:datetime corpCode:text message_=message:text messageDescriptor:text -> ServerStatusResult
69 GetAvailableSentInvoicesByDate - Ticket:text CorporateCode:text StartDate:datetime EndDate:datetime -> InvoicePackResult
70 GetAvailableSentInvoicesByIssueDate - Ticket:text CorporateCode:text StartDate:datetime EndDate:datetime -> InvoicePackResult
71 ProcessDataWithCode - Ticket:text fileContent:bytes fileType:UUIDFileType code:text direction:Direction -> DBJobProcessResult
72 GetHashOfInvoice - Ticket:text UUID:text InvoiceDirection:Direction -> GetHashOfInvoiceResult
73 GetEArchiveInvoicesByDate - Ticket:text StartDate:datetime EndDate:datetime -> InvoicePackResult
74 GetEArchiveInvoicesWithDate - Ticket:text StartDate:datetime EndDate:datetime -> InvoicePackResult
75 GetEArchiveInvoicesWithIssueDateAndTaxNumber - Ticket:text StartDate:datetime EndDate:datetime TaxId:text -> InvoicePackResult
76 GetInvoiceHTML - Ticket:text uuid:text direction:Direction -> InvoiceInfoResult
77 GetEArchiveInvoicesByReportNo - ticket:text reportNo:text -> InvoicePackResult
78 SendInvoiceAsEmail - ticket:text sender:text receiver:text uuid:text direction:Direction -> SendEMailResult
79 GetNewInvoiceId - Ticket:text TemplateCode:text Year:int32 InvoiceType:int32 reconciliationid:text -> InvoiceIdResult
)";

// The 28 result classes, properties in element order.
constexpr const char* kSinifTablosu = R"(
EInvoiceCustomerResult TaxIdOrPersonalId:string? Alias:string? Type_=Type:string? Name_=Name:string? RegisterTime:dateTime IsExist:boolean AliasCreateDate:dateTime FirstCreationTime:dateTime
InvoiceOption index_=index:int Key:string? Value:string?
ApplicationResponsePackResult ServiceResult:Result ServiceResultDescription:string? ErrorCode:int Invoices:ArrayOfString[string]?
EInvoiceCustomerListUpdateResult ServiceResult:Result ServiceResultDescription:string? ErrorCode:int DeletedList:ArrayOfEInvoiceCustomerResult[EInvoiceCustomerResult]? InsertedList:ArrayOfEInvoiceCustomerResult[EInvoiceCustomerResult]?
GibStatusResult ServiceResult:Result ServiceResultDescription:string? LineResponseCode:string? LineResponseDescription:string? Guid:string? GuidType:string?
ApplicationResponseResult ServiceResult:Result ServiceResultDescription:string? UUID:string? DocumentReferenceId:string? InvoiceUUID:string? StatusCode:int StatusMessage:string? StatusDescription:string? ErrorCode:int
InvoiceInfoResult Options:ArrayOfInvoiceOption[InvoiceOption]? ServiceResult:Result ServiceResultDescription:string? UUID:string? InvoiceId:string? ReturnValue:base64Binary? StatusDescription:string? StatusCode:int ErrorCode:int Invoicetypecode:string? Sendertaxid:string? Receivertaxid:string? Profileid:string? Payableamount:string? Issuedate:dateTime Issuetime:dateTime Partyname:string? ReceiverPostBoxName:string? SenderPostBoxName:string? DocumentCurrency:string? AllowanceTotalAmount:decimal ChargeTotalAmount:decimal TaxTotalAmount:decimal PaymentDueDate:dateTime OrderReferenceNo:string? SendingType:int PaymentMeans:int ReferenceNo:string? Createdate:dateTime Direction:Direction
InvoiceStateResult ServiceResult:Result ServiceResultDescription:string? UUID:string? InvoiceId:string? StatusDescription:string? StatusCode:int ErrorCode:int ReferenceNo:string?
EnvelopeStateResult Invoices:ArrayOfInvoiceStateResult[InvoiceStateResult]? ServiceResult:Result ServiceResultDescription:string? InstanceIdentifier:string? Source:string? ErrorCode:int
EArchiveStateResult Invoices:ArrayOfInvoiceStateResult[InvoiceStateResult]? ServiceResult:Result ServiceResultDescription:string? InstanceIdentifier:string? Source:string? ErrorCode:int invoiceCount:int
ResponseResult ServiceResult:Result ServiceResultDescription:string? AcceptOrRejectInvoice:boolean ErrorCode:int
DBJobProcessResult Direction:Direction ReceivedRecordCount:int ProcessedCount:int JobName:string? ServiceResult:Result ServiceResultDescription:string? ErrorCode:int ResultList:ArrayOfInvoiceIDRecordResult[InvoiceIDRecordResult]?
ServerStatusResult ServiceResult:Result ErrorCode:string?
InvoiceSummary status:string? count:int
CustomerInfoResult ServiceResult:Result ServiceResultDescription:string? ErrorCode:int xmlData:string?
InvoiceIDRecordResult InvoiceId:string? SenderTaxId:string? Result:string?
InvoiceIdResult ServiceResult:Result ServiceResultDescription:string? ErrorCode:int InvoiceId:string? UUID:string?
GetHashOfInvoiceResult ServiceResult:Result ServiceResultDescription:string? ErrorCode:int UUID:string? HashCode:string? InvoiceDirection:Direction
SendEMailResult ServiceResult:Result ServiceResultDescription:string? ErrorCode:int UUID:string? Direction:Direction Sender:string? Receiver:string? PdfAsBinary:base64Binary?
EArchiveReportStateResult ServiceResult:Result ServiceResultDescription:string? ReportNo:string? ReportStatusDescription:string? ReportStatusCode:int ErrorCode:int
EArchiveReportResult ServiceResult:Result ServiceResultDescription:string? ErrorCode:int StatusDescription:string? StatusCode:int ReportNo:string? StartPeriod:dateTime EndPeriod:dateTime StartPart:dateTime EndPart:dateTime PartNo:int InvoiceCount:int ReportData:base64Binary?
EArchiveInvoiceStateResult ServiceResult:Result ServiceResultDescription:string? UUID:string? InvoiceId:string? InvoiceStatusDescription:string? InvoiceStatusCode:int HasCancelInvoice:boolean CancelStatusCode:int CancelStatusDescription:string? CancelDate:dateTime ErrorCode:int
InvoicePackResult ServiceResult:Result ServiceResultDescription:string? ErrorCode:int Invoices:ArrayOfInvoiceInfoResult[InvoiceInfoResult]?
EInvoiceCustomerFullListResult ServiceResult:Result ServiceResultDescription:string? ErrorCode:int CompressedFile:base64Binary?
InvoiceSummaryResult OutgoingInvoiceSummary:ArrayOfInvoiceSummary[InvoiceSummary]? IncomingInvoiceSummary:ArrayOfInvoiceSummary[InvoiceSummary]? ServiceResult:Result ServiceResultDescription:string? ErrorCode:int OutgoingInvoiceCount:int IncomingInvoiceCount:int
EInvoiceCustomerListResult ServiceResult:Result ServiceResultDescription:string? ErrorCode:int CustomerInfoList:ArrayOfEInvoiceCustomerResult[EInvoiceCustomerResult]? CSVFile:base64Binary?
EArchiveReportPackResult ServiceResult:Result ServiceResultDescription:string? ErrorCode:int Reports:ArrayOfEArchiveReportResult[EArchiveReportResult]?
CorporateTemplateResult ServiceResult:Result ServiceResultDescription:string? ErrorCode:int TemplateCode:string? InvoiceType:string? TemplatePrefix:string? Template:base64Binary?
)";

// Fills a registry in a fixed order: the tns prefix, four enums, nine array types, then the 28
// classes parsed from kSinifTablosu, and link() last. The arrays name item classes such as
// EnvelopeStateResult that only the class table adds, and class properties name arrays and enums
// added before them. So link() runs only after every name is present. Every ArrayOf name used by
// either table is registered here: ArrayOfEnvelopeStateResult for operation 23 and the other eight
// for class properties.
void tipleriKaydet(soap::TypeRegistry& r)
{
    // One namespace for every enum, array and class. It is the same value
    // IntegrationServiceSoap_Tanimi passes for the operations.
    const QString& ns = IntegrationServiceHedefAdAlani();
    r.setPrefix(ns, QStringLiteral("tns"));
    // The same member list fills both of addEnum's member-name arguments, so each member appears
    // identically on both sides; Result, for example, gives Successful and Error twice. Only ad
    // and xmlAd may differ between the registry name and the XML name.
    auto sira = [&](const char* ad, const char* xmlAd, std::initializer_list<const char*> uyeler) {
        QStringList u;
        for (const char* m : uyeler)
            u << QLatin1String(m);
        r.addEnum(QLatin1String(ad), QLatin1String(xmlAd), ns, u, u);
    };
    // Direction types the Direction parameters of operations 31, 71, 72, 76 and 78, and properties
    // such as InvoiceInfoResult.Direction.
    sira("Direction", "Direction", {"Incoming", "Outgoing", "AllDirection", "EArchive", "EDefter", "ETicket"});
    // Every class with a ServiceResult property types it as Result.
    sira("Result", "Result", {"Successful", "Error"});
    // File_ is the one enum whose registry name differs from its XML name, File. The operation
    // table refers to it by the registry name, as FileType:File_ in operations 3, 4, 6, 7, 8 and
    // 23, while the Base64 string variants (5, 9, 13, 14) take FileType as plain text.
    sira("File_", "File", {"Text", "Xml", "UBL", "Excel", "Pdf", "NewExcel", "Edi", "Envelope", "Bilet"});
    // Used only by the fileType parameter of ProcessDataWithCode (71).
    sira("UUIDFileType", "UUIDFileType", {"TXT", "CSV", "XLS", "XLSX", "XML"});
    // Its items are elements named string of the string type, as used by
    // ApplicationResponsePackResult.Invoices.
    r.addArray(QStringLiteral("ArrayOfString"), ns, QStringLiteral("string"), QStringLiteral("string"));
    // Each ArrayOfX here holds elements named X of class X. A table class that starts appearing in
    // a list needs its name added to this list.
    for (const char* oge : {"EnvelopeStateResult", "EInvoiceCustomerResult", "InvoiceOption", "InvoiceStateResult",
                            "InvoiceIDRecordResult", "InvoiceSummary", "InvoiceInfoResult", "EArchiveReportResult"})
        r.addArray(QStringLiteral("ArrayOf") + QLatin1String(oge), ns, QLatin1String(oge), QLatin1String(oge));
    // Each table line gives a class name, then its properties as name:type in element order, with
    // ArrayOfX[Y] for lists. A trailing ? appears only on string, base64Binary and array types,
    // never on int, boolean, dateTime, decimal or the enums. Every result class the operation
    // table names is among these 28; InvoiceOption, InvoiceSummary, EInvoiceCustomerResult and
    // InvoiceIDRecordResult appear only as list items.
    soapSiniflariKaydet(r, ns, kSinifTablosu);
    // Nothing is added after this call, and the registry is handed out only as const afterwards.
    r.link();
}

} // namespace

// Returns a reference to kServisNamespace itself, the namespace both the operation table and the
// type registry are built with.
const QString& IntegrationServiceHedefAdAlani()
{
    return kServisNamespace;
}

const SoapArayuzu& IntegrationServiceSoap_Tanimi()
{
    // Parameter names differ in case across operations: Ticket in most, ticket in 77 and 78, and
    // UUID beside uuid. Because XML names are case-sensitive, they must not be normalised. Two
    // operations take no ticket at all: GetFormsAuthenticationTicket (61) and LogServerStatus
    // (68).
    static const SoapArayuzu a = soapArayuzuOku(QStringLiteral("IntegrationServiceSoap"), IntegrationServiceHedefAdAlani(),
                                                QStringLiteral("UTF-8"), kIslemTablosu, false);
    return a;
}

const soap::TypeRegistry& IntegrationServiceTipleri()
{
    // The registry is allocated with new and never deleted, so it is never destroyed and stays
    // usable during program exit. The lambda runs under guarded static initialisation, once, even
    // when two threads ask at the same time. Callers only see the registry as const, after
    // tipleriKaydet has filled and linked it.
    static const soap::TypeRegistry& r = *[] {
        auto* t = new soap::TypeRegistry;
        tipleriKaydet(*t);
        return t;
    }();
    return r;
}

} // namespace kf::integrator
