/*
 * Describes the 122 operations of the EFaturaEntegrasyon2Soap port type as one text table, read
 * once into a SoapArayuzu that EFaturaEntegrasyon2Soap uses to find operations by name. Each table
 * line gives a sequence number, the operation name, a group word, an optional "!", the parameters
 * as name:type, and the result after "->", with "-" where there is none. Array types are written
 * ArrayOfX[Y], naming the array and its item type. Unlike the IntegrationService table, which is
 * read with false and lists Ticket itself, this one is read with true and leaves the token out of
 * every parameter list.
 */
#include "integrator/service/EFaturaEntegrasyon2Tanimi.h"

#include "integrator/IntegratorNamespaces.h"

namespace kf::integrator {

namespace {

// The port type EFaturaEntegrasyon2Soap in its declared order. Every operation
// takes the session token first unless marked "!".
constexpr const char* kIslemTablosu = R"(
1 GelenIrsaliyeArsiveGonder despatch uuid:text -> -
2 GelenIrsaliyePdfAl despatch irsaliyeNo:int64 -> bytes
3 GelenIrsaliyeYanitla despatch irsaliyeId:int64 irsaliyeYaniti:text yanitAciklamasi:text -> -
4 GelenIrsaliyeManuelYanitla despatch incomingDispatchResponseLine:ArrayOfIncomingDispatchResponseLine[IncomingDispatchResponseLine] irsaliyeId:int64 irsaliyeNotu:text -> -
5 GidenIrsaliyeArsivdenGeriAl despatch uuid:text -> -
6 GidenIrsaliyeArsiveGonder despatch uuid:text -> -
7 GidenIrsaliyePdfAl despatch dispatchId:int64 -> bytes
8 GidenIrsaliyePdfAlAnaOrganizasyon despatch dispatchId:int64 vkn:text alias:text -> bytes
9 OnayBekleyenGelenIrsaliyeListele despatch -> ArrayOfDespatchInvoice[DespatchInvoice]
10 TaslakIrsaliyeIptalEt despatch IrsaliyeNo:int64 -> -
11 GidenIrsaliyeninYanitiniGetirByIrsaliyeUuid despatch dispatchUuid:text -> text
12 GelenIrsaliyeninYanitiniGetirByIrsaliyeUuid despatch incomingDispatchUuid:text -> text
13 OnayBekleyenGelenFaturaListele incoming -> ArrayOfInvoice[Invoice]
14 OnayBekleyenGelenFaturaListeleVknTckn incoming taxOrIdNo:text -> ArrayOfInvoice[Invoice]
15 onayBekleyenGelenFaturaListeleByTarih incoming baslangicTarihi:datetime bitisTarihi:datetime -> ArrayOfInvoice[Invoice]
16 GelenFaturaOku incoming faturaNo:int64 -> Invoice
17 GelenIrsaliyeUblGetirByUUID despatch uuid:text -> text
18 GelenFaturaUblGetirByUUID incoming uuid:text -> text
19 GelenFaturaOkuByUUID incoming uuid:text -> Invoice
20 GelenFaturaYanitla incoming faturaNo:int64 faturaYaniti:text yanitAciklamasi:text -> -
21 GelenFaturaAra incoming baslangicNo:int32 kimlikNo:text baslangicTarihi:datetime bitisTarihi:datetime -> ArrayOfInvoice[Invoice]
22 GelenFaturaAraAnaOrganizasyon incoming baslangicNo:int32 kimlikNo:text baslangicTarihi:datetime bitisTarihi:datetime vkn:text alias:text -> ArrayOfInvoice[Invoice]
23 GelenFaturaAra2 incoming baslangicNo:int32 kimlikNo:text baslangicTarihi:datetime bitisTarihi:datetime -> ArrayOfInvoice[Invoice]
24 GelenFaturaAra3 incoming baslangicNo:int32 kimlikNo:text baslangicTarihi:datetime bitisTarihi:datetime sayfaNumarasi:int32 faturaSayisi:int32 -> ArrayOfInvoice[Invoice]
25 GelenFaturaPdfAl incoming faturaNo:int64 -> bytes
26 GidenFaturaPdfMailGonder document faturaNo:int64 emailAdress:text -> bool!
27 GelenFaturaHtmlAl incoming faturaNo:int64 -> text
28 GelenFaturaTumZarflar incoming invuuid:text -> ArrayOfString[string]
29 YeniGelenFaturalariListele incoming -> ArrayOfInvoice[Invoice]
30 YeniGelenFaturaAlindiByUUID incoming uuid:text -> -
31 YeniGelenFaturaAlindiByFaturaNoVkn incoming faturaNo:text kimlikNo:text -> -
32 YeniGelenIrsaliyeleriListele despatch -> ArrayOfDespatchInvoice[DespatchInvoice]
33 YeniGelenIrsaliyeAlindiByUUID despatch uuid:text -> -
34 GelenFaturaArsiveGonder incoming uuid:text -> -
35 GelenFaturaArsivdenGeriAl incoming uuid:text -> -
36 EBaseGetCreditInvoiceTotal credits ! username:text password:text taxIdNo:text -> ArrayOfCrmInvoice[CrmInvoice]
37 GelenFaturaAraByIssueDate incoming baslangicNo:int32 kimlikNo:text baslangicTarihi:datetime bitisTarihi:datetime -> ArrayOfInvoice[Invoice]
38 GetXsltNameWithWs template ! vkn:int64 alias:text -> ArrayOfString[string]
39 eAarsivRaporHazirla report StartDate:datetime EndDate:datetime -> text
40 OkcRaporHazirla report okcRapor:OkcRapor isDraft:bool -> OkcRaporReturnType
41 OturumAc login ! kullaniciAdi:text kullaniciSifresi:text -> text
42 KayitliMukellefListele registry -> ArrayOfRegisteredParty[RegisteredParty]
43 KayitliMukellefListeleDokumanTipi registry isDespatchAdvice:bool -> ArrayOfRegisteredParty[RegisteredParty]
44 EtiketGetir registry kimlikNo:text isDespatchAdvice:bool -> ArrayOfString[string]
45 GetTypeByConnector registry kimlikNo:text -> bool!
46 SendMail mail ! userName:text password:text to_=to:text subject:text body:text -> bool!
47 GetCreditInvoiceTotal credits ! username:text password:text taxIdNo:text -> ArrayOfCrmInvoice[CrmInvoice]
48 FaturaExcel search dt1:datetime dt2:datetime -> ArrayOfInvoiceExportByPercent[InvoiceExportByPercent]
49 EArsivKalanKontorSorgula credits -> int64!
50 EFaturaKalanKontorSorgula credits -> int64!
51 EIrsaliyeKalanKontorSorgula credits -> int64!
52 BayiKontorSorgula credits -> CreditReturnType
53 FaturaGonder send invoice:Invoice isDraft:bool -> int64!
54 MakbuzGonder receipt CreditNote:CreditNote@creditnote userName:text password:text -> ArrayOfEntResponse[EntResponse]
55 IrsaliyeFaturaGonderAnaOrganizasyon despatch invoice:DespatchInvoice isDraft:bool vkn:text alias:text -> SendDespatchMainOrgReturnType
56 GidenIrsaliyeFaturaAraAnaOrganizasyon despatch baslangicNo:int32 kimlikNo:text baslangicTarihi:datetime bitisTarihi:datetime vkn:text alias:text -> DespatchInvoiceListReturnType
57 GelenIrsaliyeFaturaAraAnaOrganizasyon despatch baslangicNo:int32 kimlikNo:text baslangicTarihi:datetime bitisTarihi:datetime vkn:text alias:text -> DespatchInvoiceListReturnType
58 FaturaGonder2 send invoice:Invoice isDraft:bool -> SendInvoiceReturnType
59 FaturaGonderAnaOrganizasyon send invoice:Invoice isDraft:bool vkn:text alias:text -> InvoiceReturnTypeMainOrganization
60 UBLFaturaGonder send ublFatura:text receiverAlias:text isDraft:bool isEArchiveInvoice:bool eArchiveSendMethod:int64 -> int64!
61 UBLFaturaGonder2 send ublFatura:text receiverAlias:text isDraft:bool isEArchiveInvoice:bool eArchiveSendMethod:int64 -> InvoiceReturnType
62 UBLFaturaGonderAnaOrganizasyon send ublFatura:text receiverAlias:text isDraft:bool isEArchiveInvoice:bool eArchiveSendMethod:int64 vknTckn:text alias:text -> InvoiceReturnType
63 UBLFaturaGonderGunKontrolu send ublFatura:text receiverAlias:text isDraft:bool isEArchiveInvoice:bool eArchiveSendMethod:int64 isNewRegisteredParty:bool -> InvoiceReturnType
64 GidenFaturaBeyannameGuncelle outgoing beyannameNo:text beyannameTarihi:datetime intacTarihi:datetime invoiceId:int64 -> InvoiceReturnType
65 GidenFaturaBeyannameGuncelleByUUID outgoing beyannameNo:text beyannameTarihi:datetime intacTarihi:datetime uuid:text -> InvoiceReturnType
66 GidenIrsaliyeDurumSorgula despatch irsaliyeId:int64 -> DespatchInvoice
67 GidenFaturaDurumSorgula outgoing faturaNo:int64 -> Invoice
68 GidenFaturaDurumSorgula2 outgoing faturaNo:int64 -> InvoiceReturnType
69 GidenFaturaDurumSorgulaUuid outgoing uuid:text -> Invoice
70 GidenFaturaOku outgoing faturaNo:int64 -> Invoice
71 GidenFaturaOkuByConnector outgoing faturaNo:int64 -> Invoice
72 GidenIhracatFaturaOkuByParent outgoing faturaNo:int64 -> Invoice
73 GidenFaturaOkuByUUID outgoing uuid:text -> Invoice
74 GidenFaturaOkuNoContent outgoing faturaNo:int64 -> Invoice
75 GidenFaturaOkuByUUIDNoContent outgoing uuid:text -> Invoice
76 GidenFaturaUblGetirByUUID outgoing uuid:text -> text
77 GidenIrsaliyeUblGetirByUUID despatch uuid:text -> text
78 GidenFaturaXmlGetirByUUID outgoing uuid:text -> bytes
79 GidenFaturaAra search baslangicNo:int32 kimlikNo:text baslangicTarihi:datetime bitisTarihi:datetime -> ArrayOfInvoice[Invoice]
80 GidenFaturaSayfaliAra search baslangicNo:int32 kimlikNo:text baslangicTarihi:datetime bitisTarihi:datetime sayfaNumarasi:int32 faturaSayisi:int32 -> ArrayOfInvoice[Invoice]
81 GidenFaturaAraAnaOrganizasyon search baslangicNo:int32 kimlikNo:text baslangicTarihi:datetime bitisTarihi:datetime alias:text vkn:text -> ArrayOfInvoice[Invoice]
82 GidenFaturaAraParentIhracat search baslangicTarihi:datetime bitisTarihi:datetime -> ArrayOfInvoice[Invoice]
83 TaslakFaturaAra draft -> ArrayOfInvoice[Invoice]
84 TaslakFaturaSayfaliAra draft sayfaNumarasi:int32 faturaSayisi:int32 -> ArrayOfInvoice[Invoice]
85 TaslakFaturaOnayla draft faturaNo:int64 -> -
86 GidenFaturaPdfAl document faturaNo:int64 -> bytes
87 GidenFaturaPdfGetir document faturaNo:int64 -> bytes
88 GidenFaturaHtmlAl document faturaNo:int64 -> text
89 GidenFaturaTumZarflar outgoing invuuid:text -> ArrayOfString[string]
90 EarsivImzaliPdfAl document faturaNo:int64 -> bytes
91 EarsivImzaliPdfAlByUUID document uuid:text -> bytes
92 EarsivFaturaIptalEt cancel faturaNo:int64 -> -
93 EarsivFaturaIptalEtByUUID cancel uuid:text -> InvoiceReturnType
94 EarsivFaturaIptalEtByUUIDAnaOrganizasyon cancel uuid:text vkn:text alias:text -> InvoiceReturnType
95 EarsivFaturaIptalEtByUUIDIptalTarihi cancel uuid:text IptalTarihi:datetime -> InvoiceReturnType
96 TaslakFaturaIptalEt draft faturaNo:int64 -> -
97 YeniGelenFaturaYanitlariListele incoming -> ArrayOfInvoice[Invoice]
98 YeniGelenFaturaYanitlariAlindiByUUID incoming uuid:text -> -
99 GidenFaturaOkuByInvoiceRef outgoing invoiceRef:text -> Invoice
100 GidenFaturaOkuByErpRef outgoing erpRef:text -> Invoice
101 GidenFaturaPdfAlByErpRefInvoiceRef document erpRef:text invoiceRef:text vknOrTckn:text -> pdfReturnType
102 GidenFaturaArsiveGonder archive uuid:text -> -
103 GidenFaturaArsiveGonderAnaOrganizasyon archive uuid:text vkn:text alias:text -> -
104 GidenFaturaArsivdenGeriAl archive uuid:text -> -
105 GidenFaturaArsivdenGeriAlAnaOrganizasyon archive uuid:text vkn:text alias:text -> -
106 TaslakFaturaOnaylaByUUID draft uuid:text -> InvoiceReturnType
107 TaslakFaturaIptalEtByUUID draft uuid:text -> InvoiceReturnType
108 UBLFaturaGonder3 send ublFatura:text receiverAlias:text isDraft:bool isEArchiveInvoice:bool eArchiveSendMethod:int64 xsltName:text -> InvoiceReturnType
109 HataliFaturaTekrarGonder archive invoiceId:int64 -> -
110 FaturaNumarasiSorgula outgoing invoiceId:int64 -> InvoiceNumberReturnType
111 ManuelFaturalariListele search baslangicTarihi:datetime bitisTarihi:datetime -> InvoiceListReturnType
112 IrsaliyeFaturaGonder despatch invoice:DespatchInvoice isDraft:bool -> SendDespatchInvoiceReturnType
113 GidenIrsaliyeFaturaOku despatch type_=type:InvoiceQueryType value:text -> DespatchInvoiceReturnType
114 GelenIrsaliyeFaturaOku despatch type_=type:InvoiceQueryType value:text -> DespatchInvoiceReturnType
115 UBLIrsaliyeFaturaGonder despatch ublFatura:text receiverAlias:text isDraft:bool -> DespatchInvoiceReturnType
116 GidenIrsaliyeFaturaAra despatch baslangicNo:int32 kimlikNo:text baslangicTarihi:datetime bitisTarihi:datetime -> DespatchInvoiceListReturnType
117 GelenIrsaliyeFaturaAra despatch baslangicNo:int32 kimlikNo:text baslangicTarihi:datetime bitisTarihi:datetime -> DespatchInvoiceListReturnType
118 GidenIrsaliyePdfHtmlAl despatch type_=type:InvoiceQueryType value:text -> pdfHtmlReturnType
119 GelenIrsaliyePdfHtmlAl despatch type_=type:InvoiceQueryType value:text -> pdfHtmlReturnType
120 TaslakIrsaliyeAra despatch -> ArrayOfDespatchInvoice[DespatchInvoice]
121 TaslakIrsaliyeOnayla despatch irsaliyeNo:int64 -> -
122 GelenIrsaliyeArsivdenGeriAl despatch uuid:text -> -
)";

} // namespace

// Returns the same object on every call. The table is parsed on the first call only, and C++
// function-local static initialisation runs that parse once even when threads race; later calls
// cost only the guard check. The operation names in the table are the wire names, and XML names
// are case-sensitive. So entries such as onayBekleyenGelenFaturaListeleByTarih (15) and
// eAarsivRaporHazirla (39) must keep their lower-case first letters, and renaming an entry changes
// the element the request carries.
const SoapArayuzu& EFaturaEntegrasyon2Soap_Tanimi()
{
    // Arguments, in order: the port type name, the service target namespace, the encoding label,
    // the table, the flag, and a prefix map. The map's only key, creditnote, matches the table's
    // single "@" suffix, in MakbuzGonder's CreditNote:CreditNote@creditnote, and ties it to
    // kUblCreditNoteNamespace. A new "@" suffix in the table would need its own key here.
    // Parameters written with "_=", such as to_=to in SendMail and type_=type in operations 113,
    // 114, 118 and 119, use the same form as the IntegrationService tables.
    static const SoapArayuzu a = soapArayuzuOku(
        QStringLiteral("EFaturaEntegrasyon2Soap"), kServisNamespace, QStringLiteral("utf-8"),
        kIslemTablosu, true,
        {{QStringLiteral("creditnote"), kUblCreditNoteNamespace}});
    // Callers may hold this reference for as long as they like: a is a function-local static and
    // lives until static destruction at program exit.
    return a;
}

} // namespace kf::integrator
