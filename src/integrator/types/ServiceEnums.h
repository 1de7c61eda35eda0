/*
 * Declares the integrator service's enumerations as X-macro lists, each expanded by KF_SOAP_ENUM
 * into a SOAP enumeration. Every list macro takes two macro parameters: KF_M for a member whose
 * identifier is also its wire name, and KF_R for a member whose identifier differs from its wire
 * name. QuantityType4 shows the second form: Set_, Byte_ and SET_2 go out as "Set", "Byte" and
 * "SET". ServiceTypeRegistration.cpp registers every enumeration declared here under the service
 * namespace.
 */
#pragma once
#include "platform/soap/SoapBinding.h"

// The integrator service's enumerations. A member's ordinal is its position;
// a member goes on the wire by its name, or by the name given beside it.
namespace kf::integrator {

// Most lists put None or NONE first, so ordinal 0 means no value. TransportMode starts with
// TransportModeNotSpecified instead, and DeliveryTerms2 starts with CFR, so there ordinal 0 is a
// real term. Inserting a member shifts the ordinals of every member after it. For example, a
// member added before SATIS moves SATIS from 1 to 2, while wire names stay the same.
#define KF_ENUM_InvoiceType(KF_M, KF_R) \
    KF_M(None) KF_M(SATIS) KF_M(IADE) KF_M(ISTISNA) KF_M(TEVKIFAT) KF_M(TEVKIFATIADE) KF_M(IHRACKAYITLI) KF_M(OZELMATRAH) KF_M(SGK) \
    KF_M(SEVK) KF_M(KOMISYONCU) KF_M(MATBUDAN) KF_M(HKSSATIS) KF_M(HKSKOMISYONCU)
// The type name given here is the C++ name that registerEnum uses. DeliveryTerms2, PartyType2,
// DurationMeasure2 and QuantityType4 are registered under XML names without their trailing digit.
KF_SOAP_ENUM(InvoiceType, KF_ENUM_InvoiceType)

#define KF_ENUM_Profile(KF_M, KF_R) \
    KF_M(None) KF_M(TEMELFATURA) KF_M(TICARIFATURA) KF_M(IHRACAT) KF_M(EARSIVFATURA) KF_M(YOLCUBERABERFATURA) \
    KF_M(TEMELIRSALIYE) KF_M(KAMU) KF_M(HKS)
KF_SOAP_ENUM(Profile, KF_ENUM_Profile)

#define KF_ENUM_CurrencyType(KF_M, KF_R) \
    KF_M(None) KF_M(Afghani) KF_M(Euro) KF_M(Lek) KF_M(AlgerianDinar) KF_M(USDollar) KF_M(Kwanza) KF_M(EastCaribbeanDollar) \
    KF_M(ArgentinePeso) KF_M(ArmenianDram) KF_M(ArubanFlorin) KF_M(AustralianDollar) KF_M(AzerbaijanianManat) \
    KF_M(BahamianDollar) KF_M(BahrainiDinar) KF_M(Taka) KF_M(BarbadosDollar) KF_M(BelarussianRuble) KF_M(BelizeDollar) \
    KF_M(CFAFrancBCEAO) KF_M(BermudianDollar) KF_M(Ngultrum) KF_M(IndianRupee) KF_M(Boliviano) KF_M(Mvdol) \
    KF_M(ConvertibleMark) KF_M(Pula) KF_M(NorwegianKrone) KF_M(BrazilianReal) KF_M(BruneiDollar) KF_M(BulgarianLev) \
    KF_M(BurundiFranc) KF_M(Riel) KF_M(CFAFrancBEAC) KF_M(CanadianDollar) KF_M(CaboVerdeEscudo) KF_M(CaymanIslandsDollar) \
    KF_M(UnidaddeFomento) KF_M(ChileanPeso) KF_M(YuanRenminbi) KF_M(ColombianPeso) KF_M(UnidaddeValorReal) \
    KF_M(ComoroFranc) KF_M(CongoleseFranc) KF_M(NewZealandDollar) KF_M(CostaRicanColon) KF_M(CroatianKuna) \
    KF_M(PesoConvertible) KF_M(CubanPeso) KF_M(NetherlandsAntilleanGuilder) KF_M(CzechKoruna) KF_M(DanishKrone) \
    KF_M(DjiboutiFranc) KF_M(DominicanPeso) KF_M(EgyptianPound) KF_M(ElSalvadorColon) KF_M(Nakfa) KF_M(EthiopianBirr) \
    KF_M(FalklandIslandsPound) KF_M(FijiDollar) KF_M(CFPFranc) KF_M(Dalasi) KF_M(Lari) KF_M(GhanaCedi) KF_M(GibraltarPound) \
    KF_M(Quetzal) KF_M(PoundSterling) KF_M(GuineaFranc) KF_M(GuyanaDollar) KF_M(Gourde) KF_M(Lempira) KF_M(HongKongDollar) \
    KF_M(Forint) KF_M(IcelandKrona) KF_M(Rupiah) KF_M(SpecialDrawingRight) KF_M(IranianRial) KF_M(IraqiDinar) \
    KF_M(NewIsraeliSheqel) KF_M(JamaicanDollar) KF_M(Yen) KF_M(JordanianDinar) KF_M(Tenge) KF_M(KenyanShilling) \
    KF_M(NorthKoreanWon) KF_M(Won) KF_M(KuwaitiDinar) KF_M(Som) KF_M(Kip) KF_M(LebanesePound) KF_M(Loti) KF_M(Rand) \
    KF_M(LiberianDollar) KF_M(LibyanDinar) KF_M(SwissFranc) KF_M(Pataca) KF_M(Denar) KF_M(MalagasyAriary) KF_M(Kwacha) \
    KF_M(MalaysianRinggit) KF_M(Rufiyaa) KF_M(Ouguiya) KF_M(MauritiusRupee) KF_M(ADBUnitofAccount) KF_M(MexicanPeso) \
    KF_M(MexicanUnidaddeInversion) KF_M(MoldovanLeu) KF_M(Tugrik) KF_M(MoroccanDirham) KF_M(MozambiqueMetical) KF_M(Kyat) \
    KF_M(NamibiaDollar) KF_M(NepaleseRupee) KF_M(CordobaOro) KF_M(Naira) KF_M(RialOmani) KF_M(PakistanRupee) KF_M(Balboa) \
    KF_M(Kina) KF_M(Guarani) KF_M(NuevoSol) KF_M(PhilippinePeso) KF_M(Zloty) KF_M(QatariRial) KF_M(NewRomanianLeu) \
    KF_M(RussianRuble) KF_M(RwandaFranc) KF_M(SaintHelenaPound) KF_M(Tala) KF_M(Dobra) KF_M(SaudiRiyal) KF_M(SerbianDinar) \
    KF_M(SeychellesRupee) KF_M(Leone) KF_M(SingaporeDollar) KF_M(Sucre) KF_M(SolomonIslandsDollar) KF_M(SomaliShilling) \
    KF_M(SouthSudanesePound) KF_M(SriLankaRupee) KF_M(SudanesePound) KF_M(SurinamDollar) KF_M(Lilangeni) \
    KF_M(SwedishKrona) KF_M(WIREuro) KF_M(WIRFranc) KF_M(SyrianPound) KF_M(NewTaiwanDollar) KF_M(Somoni) \
    KF_M(TanzanianShilling) KF_M(Baht) KF_M(Paanga) KF_M(TrinidadandTobagoDollar) KF_M(TunisianDinar) KF_M(TurkishLira) \
    KF_M(TurkmenistanNewManat) KF_M(UgandaShilling) KF_M(Hryvnia) KF_M(UAEDirham) KF_M(USDollarNextday) \
    KF_M(UruguayPesoenUnidadesIndexadas) KF_M(PesoUruguayo) KF_M(UzbekistanSum) KF_M(Vatu) KF_M(Bolivar) KF_M(Dong) \
    KF_M(YemeniRial) KF_M(ZambianKwacha) KF_M(ZimbabweDollar) KF_M(BondMarketsUnitEuropeanCompositeUnit) \
    KF_M(BondMarketsUnitEuropeanMonetaryUnit) KF_M(BondMarketsUnitEuropeanUnitofAccount9) \
    KF_M(BondMarketsUnitEuropeanUnitofAccount17) KF_M(Codesspecificallyreservedfortestingpurposes) \
    KF_M(NoCurrency) KF_M(Gold) KF_M(Palladium) KF_M(Platinum) KF_M(Silver)
KF_SOAP_ENUM(CurrencyType, KF_ENUM_CurrencyType)

#define KF_ENUM_TaxType(KF_M, KF_R) \
    KF_M(None) KF_M(STOPAJ) KF_M(KDVGercek) KF_M(KKDFKesinti) KF_M(OTV1Liste) KF_M(OTV3Liste) KF_M(OTV4Liste) KF_M(OTV3AListe) \
    KF_M(OTV3BListe) KF_M(OTV3CLISTE) KF_M(DV) KF_M(DV5035SK) KF_M(OIV) KF_M(OIV5035SK) KF_M(KDVTEVKIFAT) KF_M(BANKASMV4961SK) \
    KF_M(OTV2LISTE) KF_M(BORSATESCILUCRETI) KF_M(ENERJIFONU) KF_M(ELKVEHVGTUKVER) KF_M(TRTPAYI) KF_M(ELKTUKVER) \
    KF_M(TELSIZKULLANIM) KF_M(TELSIZRUHSAT) KF_M(CEVTEMVER) KF_M(Withholding_601) KF_M(Withholding_602) \
    KF_M(Withholding_603) KF_M(Withholding_604) KF_M(Withholding_605) KF_M(Withholding_606) KF_M(Withholding_607) \
    KF_M(Withholding_608) KF_M(Withholding_609) KF_M(Withholding_610) KF_M(Withholding_611) KF_M(Withholding_612) \
    KF_M(Withholding_613) KF_M(Withholding_614) KF_M(Withholding_615) KF_M(Withholding_616) KF_M(Withholding_617) \
    KF_M(Withholding_618) KF_M(Withholding_619) KF_M(Withholding_620) KF_M(Withholding_621) KF_M(Withholding_622) \
    KF_M(Withholding_623) KF_M(Withholding_624) KF_M(Withholding_625) KF_M(Withholding_626) KF_M(Withholding_650)
KF_SOAP_ENUM(TaxType, KF_ENUM_TaxType)

#define KF_ENUM_QuantityType4(KF_M, KF_R) \
    KF_M(None) KF_M(Yil) KF_M(Kutu) KF_M(CL) KF_M(CM3) KF_M(CM) KF_M(Gun) KF_M(GR) KF_M(Saat) KF_M(KG) KF_M(kJ) KF_M(KM) KF_M(KWH) KF_M(Litre) \
    KF_M(Dakika) KF_M(ML) KF_M(MM) KF_M(Ay) KF_M(M2) KF_M(M3) KF_M(M) KF_M(Adet) KF_M(NetTon) KF_M(Paket) KF_M(Rulo) KF_M(Saniye) \
    KF_R(Set_, "Set") KF_M(Ton) KF_R(Byte_, "Byte") KF_M(BinAdet) KF_M(MetricCarat) KF_R(SET_2, "SET") KF_M(Cuval) KF_M(Duzine) \
    KF_M(Palet) KF_M(Santimetrekare) KF_M(Diger)
KF_SOAP_ENUM(QuantityType4, KF_ENUM_QuantityType4)

#define KF_ENUM_ExtraIdentityType(KF_M, KF_R) \
    KF_M(None) KF_M(HIZMETNO) KF_M(MUSTERINO) KF_M(TESISATNO) KF_M(TELEFONNO) KF_M(DISTRIBUTORNO) KF_M(TICARETSICILNO) \
    KF_M(TAPDKNO) KF_M(BAYINO) KF_M(ABONENO) KF_M(SAYACNO) KF_M(URETICINO) KF_M(CIFTCINO) KF_M(IMALATCINO) KF_M(DOSYANO) \
    KF_M(HASTANO) KF_M(BARCODENO) KF_M(SIGORTANO) KF_M(PERSICILNO) KF_M(DEPARTMAN) KF_M(ALIAS)
KF_SOAP_ENUM(ExtraIdentityType, KF_ENUM_ExtraIdentityType)

#define KF_ENUM_PartyType2(KF_M, KF_R) \
    KF_M(None) KF_M(Ozel) KF_M(Kamu)
KF_SOAP_ENUM(PartyType2, KF_ENUM_PartyType2)

#define KF_ENUM_DurationMeasure2(KF_M, KF_R) \
    KF_M(None) KF_M(Yillik) KF_M(Aylik) KF_M(Gunluk) KF_M(Saatlik) KF_M(Haftalik)
KF_SOAP_ENUM(DurationMeasure2, KF_ENUM_DurationMeasure2)

#define KF_ENUM_TransportMode(KF_M, KF_R) \
    KF_M(TransportModeNotSpecified) KF_M(MaritimeTransport) KF_M(RailTransport) KF_M(RoadTransport) KF_M(AirTransport) \
    KF_M(Mail) KF_M(MultimodalTransport) KF_M(FixedtransportInstallations) KF_M(InlandWaterTransport) \
    KF_M(TransportModeNotApplicable)
KF_SOAP_ENUM(TransportMode, KF_ENUM_TransportMode)

#define KF_ENUM_DeliveryTerms2(KF_M, KF_R) \
    KF_M(CFR) KF_M(CIF) KF_M(CIP) KF_M(CPT) KF_M(DAF) KF_M(DDP) KF_M(DDU) KF_M(DEQ) KF_M(DES) KF_M(EXW) KF_M(FAS) KF_M(FCA) KF_M(FOB) KF_M(DAP) \
    KF_M(DAT)
KF_SOAP_ENUM(DeliveryTerms2, KF_ENUM_DeliveryTerms2)

#define KF_ENUM_ReceiptType(KF_M, KF_R) \
    KF_M(None) KF_M(AVANS) KF_M(YEMEK_FIS) KF_M(EFATURA) KF_M(EFATURA_IRSALIYE) KF_M(EARSIV) KF_M(EARSIV_IRSALIYE) KF_M(FATURA) \
    KF_M(OTOPARK) KF_M(FATURA_TAHSILAT) KF_M(FATURA_TAHSILAT_KOMISYONLU)
KF_SOAP_ENUM(ReceiptType, KF_ENUM_ReceiptType)

#define KF_ENUM_AdditionalInvoiceType(KF_M, KF_R) \
    KF_M(NONE) KF_M(SAGLIK_ECZ) KF_M(SAGLIK_HAS) KF_M(SAGLIK_OPT) KF_M(SAGLIK_MED) KF_M(ABONELIK) KF_M(MAL_HIZMET) KF_M(DIGER)
KF_SOAP_ENUM(AdditionalInvoiceType, KF_ENUM_AdditionalInvoiceType)

#define KF_ENUM_ServiceResult(KF_M, KF_R) \
    KF_M(NONE) KF_M(SUCCESFULL) KF_M(ERROR)
KF_SOAP_ENUM(ServiceResult, KF_ENUM_ServiceResult)

#define KF_ENUM_InvoiceQueryType(KF_M, KF_R) \
    KF_M(NONE) KF_M(INVOICEID) KF_M(UUID)
KF_SOAP_ENUM(InvoiceQueryType, KF_ENUM_InvoiceQueryType)
} // namespace kf::integrator
