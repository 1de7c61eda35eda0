#pragma once
#include "platform/soap/SoapBinding.h"

// The integrator service's enumerations. A member's ordinal is its position;
// a member goes on the wire by its name, or by the name given beside it.
namespace kf::integrator {

#define KF_ENUM_InvoiceType(M, R) \
    M(None) M(SATIS) M(IADE) M(ISTISNA) M(TEVKIFAT) M(TEVKIFATIADE) M(IHRACKAYITLI) M(OZELMATRAH) M(SGK) \
    M(SEVK) M(KOMISYONCU) M(MATBUDAN) M(HKSSATIS) M(HKSKOMISYONCU)
KF_SOAP_ENUM(InvoiceType, KF_ENUM_InvoiceType)

#define KF_ENUM_Profile(M, R) \
    M(None) M(TEMELFATURA) M(TICARIFATURA) M(IHRACAT) M(EARSIVFATURA) M(YOLCUBERABERFATURA) \
    M(TEMELIRSALIYE) M(KAMU) M(HKS)
KF_SOAP_ENUM(Profile, KF_ENUM_Profile)

#define KF_ENUM_CurrencyType(M, R) \
    M(None) M(Afghani) M(Euro) M(Lek) M(AlgerianDinar) M(USDollar) M(Kwanza) M(EastCaribbeanDollar) \
    M(ArgentinePeso) M(ArmenianDram) M(ArubanFlorin) M(AustralianDollar) M(AzerbaijanianManat) \
    M(BahamianDollar) M(BahrainiDinar) M(Taka) M(BarbadosDollar) M(BelarussianRuble) M(BelizeDollar) \
    M(CFAFrancBCEAO) M(BermudianDollar) M(Ngultrum) M(IndianRupee) M(Boliviano) M(Mvdol) \
    M(ConvertibleMark) M(Pula) M(NorwegianKrone) M(BrazilianReal) M(BruneiDollar) M(BulgarianLev) \
    M(BurundiFranc) M(Riel) M(CFAFrancBEAC) M(CanadianDollar) M(CaboVerdeEscudo) M(CaymanIslandsDollar) \
    M(UnidaddeFomento) M(ChileanPeso) M(YuanRenminbi) M(ColombianPeso) M(UnidaddeValorReal) \
    M(ComoroFranc) M(CongoleseFranc) M(NewZealandDollar) M(CostaRicanColon) M(CroatianKuna) \
    M(PesoConvertible) M(CubanPeso) M(NetherlandsAntilleanGuilder) M(CzechKoruna) M(DanishKrone) \
    M(DjiboutiFranc) M(DominicanPeso) M(EgyptianPound) M(ElSalvadorColon) M(Nakfa) M(EthiopianBirr) \
    M(FalklandIslandsPound) M(FijiDollar) M(CFPFranc) M(Dalasi) M(Lari) M(GhanaCedi) M(GibraltarPound) \
    M(Quetzal) M(PoundSterling) M(GuineaFranc) M(GuyanaDollar) M(Gourde) M(Lempira) M(HongKongDollar) \
    M(Forint) M(IcelandKrona) M(Rupiah) M(SpecialDrawingRight) M(IranianRial) M(IraqiDinar) \
    M(NewIsraeliSheqel) M(JamaicanDollar) M(Yen) M(JordanianDinar) M(Tenge) M(KenyanShilling) \
    M(NorthKoreanWon) M(Won) M(KuwaitiDinar) M(Som) M(Kip) M(LebanesePound) M(Loti) M(Rand) \
    M(LiberianDollar) M(LibyanDinar) M(SwissFranc) M(Pataca) M(Denar) M(MalagasyAriary) M(Kwacha) \
    M(MalaysianRinggit) M(Rufiyaa) M(Ouguiya) M(MauritiusRupee) M(ADBUnitofAccount) M(MexicanPeso) \
    M(MexicanUnidaddeInversion) M(MoldovanLeu) M(Tugrik) M(MoroccanDirham) M(MozambiqueMetical) M(Kyat) \
    M(NamibiaDollar) M(NepaleseRupee) M(CordobaOro) M(Naira) M(RialOmani) M(PakistanRupee) M(Balboa) \
    M(Kina) M(Guarani) M(NuevoSol) M(PhilippinePeso) M(Zloty) M(QatariRial) M(NewRomanianLeu) \
    M(RussianRuble) M(RwandaFranc) M(SaintHelenaPound) M(Tala) M(Dobra) M(SaudiRiyal) M(SerbianDinar) \
    M(SeychellesRupee) M(Leone) M(SingaporeDollar) M(Sucre) M(SolomonIslandsDollar) M(SomaliShilling) \
    M(SouthSudanesePound) M(SriLankaRupee) M(SudanesePound) M(SurinamDollar) M(Lilangeni) \
    M(SwedishKrona) M(WIREuro) M(WIRFranc) M(SyrianPound) M(NewTaiwanDollar) M(Somoni) \
    M(TanzanianShilling) M(Baht) M(Paanga) M(TrinidadandTobagoDollar) M(TunisianDinar) M(TurkishLira) \
    M(TurkmenistanNewManat) M(UgandaShilling) M(Hryvnia) M(UAEDirham) M(USDollarNextday) \
    M(UruguayPesoenUnidadesIndexadas) M(PesoUruguayo) M(UzbekistanSum) M(Vatu) M(Bolivar) M(Dong) \
    M(YemeniRial) M(ZambianKwacha) M(ZimbabweDollar) M(BondMarketsUnitEuropeanCompositeUnit) \
    M(BondMarketsUnitEuropeanMonetaryUnit) M(BondMarketsUnitEuropeanUnitofAccount9) \
    M(BondMarketsUnitEuropeanUnitofAccount17) M(Codesspecificallyreservedfortestingpurposes) \
    M(NoCurrency) M(Gold) M(Palladium) M(Platinum) M(Silver)
KF_SOAP_ENUM(CurrencyType, KF_ENUM_CurrencyType)

#define KF_ENUM_TaxType(M, R) \
    M(None) M(STOPAJ) M(KDVGercek) M(KKDFKesinti) M(OTV1Liste) M(OTV3Liste) M(OTV4Liste) M(OTV3AListe) \
    M(OTV3BListe) M(OTV3CLISTE) M(DV) M(DV5035SK) M(OIV) M(OIV5035SK) M(KDVTEVKIFAT) M(BANKASMV4961SK) \
    M(OTV2LISTE) M(BORSATESCILUCRETI) M(ENERJIFONU) M(ELKVEHVGTUKVER) M(TRTPAYI) M(ELKTUKVER) \
    M(TELSIZKULLANIM) M(TELSIZRUHSAT) M(CEVTEMVER) M(Withholding_601) M(Withholding_602) \
    M(Withholding_603) M(Withholding_604) M(Withholding_605) M(Withholding_606) M(Withholding_607) \
    M(Withholding_608) M(Withholding_609) M(Withholding_610) M(Withholding_611) M(Withholding_612) \
    M(Withholding_613) M(Withholding_614) M(Withholding_615) M(Withholding_616) M(Withholding_617) \
    M(Withholding_618) M(Withholding_619) M(Withholding_620) M(Withholding_621) M(Withholding_622) \
    M(Withholding_623) M(Withholding_624) M(Withholding_625) M(Withholding_626) M(Withholding_650)
KF_SOAP_ENUM(TaxType, KF_ENUM_TaxType)

#define KF_ENUM_QuantityType4(M, R) \
    M(None) M(Yil) M(Kutu) M(CL) M(CM3) M(CM) M(Gun) M(GR) M(Saat) M(KG) M(kJ) M(KM) M(KWH) M(Litre) \
    M(Dakika) M(ML) M(MM) M(Ay) M(M2) M(M3) M(M) M(Adet) M(NetTon) M(Paket) M(Rulo) M(Saniye) \
    R(Set_, "Set") M(Ton) R(Byte_, "Byte") M(BinAdet) M(MetricCarat) R(SET_2, "SET") M(Cuval) M(Duzine) \
    M(Palet) M(Santimetrekare) M(Diger)
KF_SOAP_ENUM(QuantityType4, KF_ENUM_QuantityType4)

#define KF_ENUM_ExtraIdentityType(M, R) \
    M(None) M(HIZMETNO) M(MUSTERINO) M(TESISATNO) M(TELEFONNO) M(DISTRIBUTORNO) M(TICARETSICILNO) \
    M(TAPDKNO) M(BAYINO) M(ABONENO) M(SAYACNO) M(URETICINO) M(CIFTCINO) M(IMALATCINO) M(DOSYANO) \
    M(HASTANO) M(BARCODENO) M(SIGORTANO) M(PERSICILNO) M(DEPARTMAN) M(ALIAS)
KF_SOAP_ENUM(ExtraIdentityType, KF_ENUM_ExtraIdentityType)

#define KF_ENUM_PartyType2(M, R) \
    M(None) M(Ozel) M(Kamu)
KF_SOAP_ENUM(PartyType2, KF_ENUM_PartyType2)

#define KF_ENUM_DurationMeasure2(M, R) \
    M(None) M(Yillik) M(Aylik) M(Gunluk) M(Saatlik) M(Haftalik)
KF_SOAP_ENUM(DurationMeasure2, KF_ENUM_DurationMeasure2)

#define KF_ENUM_TransportMode(M, R) \
    M(TransportModeNotSpecified) M(MaritimeTransport) M(RailTransport) M(RoadTransport) M(AirTransport) \
    M(Mail) M(MultimodalTransport) M(FixedtransportInstallations) M(InlandWaterTransport) \
    M(TransportModeNotApplicable)
KF_SOAP_ENUM(TransportMode, KF_ENUM_TransportMode)

#define KF_ENUM_DeliveryTerms2(M, R) \
    M(CFR) M(CIF) M(CIP) M(CPT) M(DAF) M(DDP) M(DDU) M(DEQ) M(DES) M(EXW) M(FAS) M(FCA) M(FOB) M(DAP) \
    M(DAT)
KF_SOAP_ENUM(DeliveryTerms2, KF_ENUM_DeliveryTerms2)

#define KF_ENUM_ReceiptType(M, R) \
    M(None) M(AVANS) M(YEMEK_FIS) M(EFATURA) M(EFATURA_IRSALIYE) M(EARSIV) M(EARSIV_IRSALIYE) M(FATURA) \
    M(OTOPARK) M(FATURA_TAHSILAT) M(FATURA_TAHSILAT_KOMISYONLU)
KF_SOAP_ENUM(ReceiptType, KF_ENUM_ReceiptType)

#define KF_ENUM_AdditionalInvoiceType(M, R) \
    M(NONE) M(SAGLIK_ECZ) M(SAGLIK_HAS) M(SAGLIK_OPT) M(SAGLIK_MED) M(ABONELIK) M(MAL_HIZMET) M(DIGER)
KF_SOAP_ENUM(AdditionalInvoiceType, KF_ENUM_AdditionalInvoiceType)

#define KF_ENUM_ServiceResult(M, R) \
    M(NONE) M(SUCCESFULL) M(ERROR)
KF_SOAP_ENUM(ServiceResult, KF_ENUM_ServiceResult)

#define KF_ENUM_InvoiceQueryType(M, R) \
    M(NONE) M(INVOICEID) M(UUID)
KF_SOAP_ENUM(InvoiceQueryType, KF_ENUM_InvoiceQueryType)
} // namespace kf::integrator
