/*
 * Builds one fixed, in-memory catalogue of dataset definitions and offers lookups into it by name.
 * Each entry ties a TDM1 member to its table, its query parts, its typed parameters, its
 * calculated text fields and their calc handler, and its update table and key. Entries can also
 * carry display formats, column widths, captions, and hidden or required columns. The catalogue is
 * built lazily on the first call to DatasetTanimlari and is not changed afterwards.
 * DatasetTanimiBul and HesapAlaniBul search that single copy, and the invoice-list column array is
 * exposed both as an array and as comma-joined query text.
 */
#include "core/dm/DatasetTanimlari.h"

#include "core/DM1.h"
#include "core/dm/DegerKumeleri.h"

namespace kf::dm {

namespace {

using P = ParamTuru;
using F = FieldType;

// Display mask for most money columns. It is set per column in the bicimler lists below, never
// applied globally, so a new amount column shows raw until it is listed there.
constexpr const char* kTutar = "###,###,###,###,###,###.##";
// Same grouping as kTutar but with five fraction positions instead of two. It is used only for the
// invoice amounts FTFATURATUTARI and FTDFATURATUTARI, which keep more precision than the other
// totals.
constexpr const char* kTutar5 = "###,###,###,###,###,###.#####";
// Differs from kTutar only in ending with 00 instead of ##. It is chosen for detail and ledger
// amounts such as TUTAR, FTTUTAR, FTBORC/FTALACAK/FTBAKIYE and the payment-slip totals.
constexpr const char* kTutar00 = "###,###,###,###,###,###.00";
// Date-only mask. AQFatura's FTFATURATARIHI does not use it, because that column also shows the
// time and has its own longer mask.
constexpr const char* kTarih = "dd.mm.yyyy";
// Sizes of calculated texts: the columns they show and the texts of their flags.
constexpr int kFirmaAdiBoyu = 60; // ADRES.ADI
// Width of the tax-number texts of both firms in AQFTVirman (FTVAKTARANFIRMAVERGINOSTR and
// FTVAKTARILANFIRMAVERGINOSTR).
constexpr int kVergiNoBoyu = 15;  // ADRES.VERGINO
// Shared by FTDosyaNoStr in both invoice datasets and by DosyaNoStr in AQKelvoDosya. Changing it
// widens all three calculated fields at once.
constexpr int kDosyaNoBoyu = 16;  // DosyaNoStrOlustur
// Six matches the letters of "Kapalı" (K-a-p-a-l-ı), not its seven UTF-8 bytes, since ı takes two
// bytes. The size therefore counts characters, and the shorter "Açık" (4) fits. Used by KapaliStr
// and FTDKAPALISTR.
constexpr int kAcikKapaliBoyu = 6; // "Kapalı", "Açık"
// Five is the letter count of "İptal"; in UTF-8 the dotted İ takes two bytes, making six. Used by
// FTIPTALSTR and FTDIPTALSTR. The other IPTALSTR fields below set their own literal sizes.
constexpr int kIptalBoyu = 5;      // "İptal"
// An amount with its currency: the largest amount ("922.337.203.685.477,58") and " TRY".
constexpr int kTutarMetniBoyu = 26;
// The balance columns of the firm statement: the locale's currency format,
// made when the dataset opens (ParaBirimiBicimi).
constexpr const char* kParaBirimi = PARA_BIRIMI_BICIMI;

// Column list of AQFaturaListe. FaturaListeSutunMetni joins it in this order into the query's
// column text, and FaturaListeSutunlari hands out the same vector. Adding or reordering a name
// here changes the list query's select text, and any caller indexing the returned vector sees the
// new order. The names mix FT-prefixed invoice columns with EFATURA/EARSIV ones and HESAPACIKLAMA;
// all are plain ASCII, which FaturaListeSutunMetni relies on when it wraps each in QLatin1String.
const std::vector<const char*> kFaturaListeSutunlari = {
        "FTFATURAID", "FTFATURASERI", "FTFATURANO", "FTFATURATARIHI", "FTDOSYAYIL", "FTDOSYANO", "FTADRESID",
        "FTADI", "FTCADDE", "FTPOSTAKODU", "FTILILCE", "FTVERGIDAIRESI", "FTVERGINO", "FTTESCILNO",
        "FTTESCILTARIHI", "FTGUMRUGU", "FTCIFKIYMETI", "FTFATURATUTARI", "FTFATURADK", "FTGTIPSATIR1",
        "FTGTIPSATIR2", "FTMALCINSISATIR1", "FTMALCINSISATIR2", "FTMIKTARI", "FTMIKTARBIRIMI", "FTKAPADETI",
        "FTANTREPOKODU", "FTESYANINBULUNDUGUYER", "FTITHALATCIIHRACACATCI", "FTILGI", "FTTASTIKLIFATURA",
        "FTBEYANNAMESURETI", "FTDIGER", "FTKOMISYONTUTARI", "FTKDV", "FTKDVTUTARI", "FTTOPLAMTUTAR",
        "FTKAPALI", "FTACIKLAMA", "FTIPTAL", "FTGELENFATURANO", "FTGETIRENVASITA", "FTSTOPAJORAN", "FTSTOPAJ",
        "FTSTOPAJBAKIYE", "FTMSFORAN", "FTMSF", "FTONTOPLAMTUTAR", "FTIRSALIYENO", "FTIRSALIYETARIHI",
        "FTPULSTR", "FTPULTUTAR", "FTFATURATIPKODU", "FTSUPALANTUTAR", "FTKIMYAGERLIKTUTAR",
        "FTOZETBEYANTUTAR", "FTKONTROLBELGETUTAR", "FTKOLCUMUHAFAZATUTAR", "FTTIRKARNETUTAR",
        "FTBANKADEKONTTUTAR", "FTBEYANNAMEKDVTUTARI", "FTDEKONTNO", "FTISLEM", "FTREFERANSINIZ",
        "FTGELDIGIGITTIGIULKE", "FTALICI", "FTTESLIMSEKLI", "FTREFERANSIMIZ", "FTLIRATURU", "FTNETAGIRLIK",
        "FTREFERANSNUMARASI", "FTOLUSTURAN", "FTOLUSTURMAZAMANI", "FTGUNCELLEYEN", "FTGUNCELLEMEZAMANI",
        "FTPROJEADI", "FTKOMISYONTIPIKODU", "FTKONTEYNERSAYISI", "FTFATURAPATH", "HESAPACIKLAMA",
        "EFATURAINVOICEID", "EFATURAUUID", "EFATURATYPE", "EFATURATEMELTICARI", "FTILCE", "FTULKE",
        "FTULKEISOA2KODU", "EFATURASERVICE", "EFATURAPROVIDERID", "EFATURAFILETYPE", "EFATURASTATUS",
        "EARSIVELEKTRONIK", "EARSIVEPOSTA",
};

// Columns the customs application's tables provide to our datasets.
const std::vector<const char*> kDosyalarSutunlari = {
        "DOSYAID", "DOSYAYIL", "DOSYANO", "EVRAKTARIHI", "TESCILNO", "TESCILTARIHI", "GECERLITARIFECEVAPID",
        "ONAYTARIHI", "BEYANTURU", "GONDERILENGUMRUKKODU", "REJIMKODU", "BASITUSULKODU", "TESCILGUMRUKKODU",
        "SINIRGUMRUKKODU", "ESYANINBULUNDUGUYER", "YUKLEBOSALTGUMRUKKODU", "YUKLEMEBOSALTMAYERI",
        "CIKISULKEKODU", "TICARETYAPILANULKEKODU", "GIDECEGIULKEKODU", "TRANSITGUZERGAHI", "VARISGUMRUKKODU",
        "ANTREPOKODU", "REFERANSTARIHI", "SOZLESMETURUKODU", "BANKAKODU", "ODEMESEKLIKODU",
        "ALICISATICIILISKISIKODU", "KONTEYNER", "BEYANSAHIBIACIKLAMASI", "SINIRDAKITASIMASEKLIKODU",
        "CIKISTAKIARACINTIPININKODU", "CIKISTAKIARACINKIMLIGI", "CIKISTAKIARACINULKEKODU",
        "SINIRDAKIARACINTIPINIKODU", "SINIRDAKIARACINKIMLIGI", "SINIRDAKIARACINULKESI", "GONDERICIADRESID",
        "ALICIADRESID", "BEYANSAHIBIADRESID", "MALIMUSAVIRADRESID", "SORUMLUADRESID", "TESLIMSEKLI",
        "TESLIMYERI", "REFERANSNUMARASI", "FATURATUTARI", "FATURADK", "FATURATLKARSILIGI", "DOVIZKURU",
        "NAVLUNTUTARI", "NAVLUNDK", "NAVLUNTLKARSILIGI", "SIGORTATUTARI", "SIGORTADK", "SIGORTATLKARSILIGI",
        "YURTDISIHARCAMALARTUTARI", "YURTDISIHARCAMALARDK", "YURTDISIHARCAMALARTLKARSILIGI",
        "YURTICIHARCAMALARTUTARI", "TELAFIEDICIVERGITUTARI", "KAPADEDI", "YUKBELGELERISAYISI", "KALEMSAYISI",
        "ODEMESEKLIKODU2", "ODEMEARACIKODU", "BRUTAGIRLIK", "NETAGIRLIK", "MUHURSAYISI", "MUHURNO",
        "CIKISSURESI", "REJIMBITISTARIHI", "GUMRUKACIKLAMALAR", "DOSYAKAPATILDI", "KAPANMATARIHI",
        "ACIKLAMALAR", "KULLANICI", "NAVLUNFARKI", "MUTADDISIISKONTO", "GUMRUKVERGISINEESASKIYMET",
        "PULORDINO", "ARDIYE", "KURFARKI", "FAIZ", "GECIKMEZAMMI", "EGITIMEKATKIPAYI", "OZELISLEMVERGISI",
        "DAHILITASIMASEKLIKODU", "TESCILALABILIR", "EVRAKNO", "SIGORTAFARKI", "FATURAFOBDOLAR",
        "FATURAFOBDOLARTLKARSILIGI", "ANTREPOBEYANNAMETESCILNO", "ANTREPOBEYANNAMETARIHI",
        "ANTREPOBEYANNAMETESCILNO2", "ANTREPOBEYANNAMETARIHI2", "PROJEADI",
};
// Required columns of DsAdresTek, the single-address dataset opened by ADRESID. It is not a subset
// of kAdresSutunlari: it has GERCEKKISI, GERCEKKISIADI and GERCEKKISISOYADI, which that list
// lacks. It omits the power-of-attorney, signature, notary, IPTAL and contact-mail columns, so a
// column added for one address dataset must be added to the other separately.
const std::vector<const char*> kAdresTekSutunlari = {
        "ADRESID", "ADRESSAHIBICINSI", "ADI", "ADITRK", "CADDE", "POSTAKODU", "ILILCE", "TELEFON1",
        "TELEFON2", "TELEFON3", "FAKSNO1", "FAKSNO2", "EMAIL", "ULKEKODU", "VERGIDAIRESI", "VERGINO",
        "YETKILI1", "YETKILI2", "MALIMUSAVIRKODU", "KIMLIKTURUKODU", "NOTLAR", "MALIMUSAVIRKENDISI",
        "EFATURAILCE", "EFATURAIL", "MUHASEBECARIKODU", "EFHARCAMABIRIMI", "EFHARCAMABIRIMIVKN",
        "EFHARCAMABIRIMIIL", "EFHARCAMABIRIMIULKE", "KAPANMAMESAJGONDER", "GERCEKKISI", "GERCEKKISIADI",
        "GERCEKKISISOYADI",
};
// Required columns of DsAdres, the paged address list filtered by ADRESSAHIBICINSI. IPTAL is
// included here, which DsAdresTek's list does not carry, and that dataset also declares a
// calculated IPTALSTR text.
const std::vector<const char*> kAdresSutunlari = {
        "ADRESID", "ADRESSAHIBICINSI", "ADI", "ADITRK", "CADDE", "POSTAKODU", "ILILCE", "TELEFON1",
        "TELEFON2", "TELEFON3", "FAKSNO1", "FAKSNO2", "EMAIL", "ULKEKODU", "VERGIDAIRESI", "VERGINO",
        "YETKILI1", "YETKILI2", "MALIMUSAVIRKODU", "KIMLIKTURUKODU", "NOTLAR", "MALIMUSAVIRKENDISI",
        "VEKALETBITIMTARIHIVAR", "VEKALETBITIMTARIHI", "VEKALETFDYBITISYILI", "IMZASIRKULERIBITIMTARIHIVAR",
        "IMZASIRKULERIBITIMTARIHI", "IMZASIRKULERIFDYBITISYILI", "NOTERBILGISI", "FIRMAREFERANS", "IPTAL",
        "ILGILIEPOSTA", "ILGILICEPTEL", "TSC_MESAJGONDER", "EFATURAILCE", "EFATURAIL", "MUHASEBECARIKODU",
        "GENELSEKRETERLIKKODU", "BIRLIKKODU", "EFHARCAMABIRIMI", "EFHARCAMABIRIMIVKN", "EFHARCAMABIRIMIIL",
        "EFHARCAMABIRIMIULKE", "VERGINOTIPI", "ILGILIEPOSTA2", "KAPANMAMESAJGONDER",
};

// Invoice texts, shared by the invoice and the invoice list.
std::vector<HesapAlani> faturaHesapAlanlari(bool liste)
{
    // The nine fields common to AQFatura and AQFaturaListe; both call this, so a field added here
    // appears in both. FTTOPLAMTUTARSTR uses kTutarMetniBoyu: the sample amount
    // "922.337.203.685.477,58" is 3+1+3+1+3+1+3+1+3+1+2 = 22 characters, and the currency suffix "
    // TRY" adds 4, giving 26. Its fourth value is null and its fifth names FTTOPLAMTUTAR. Three
    // widths come from a value set's enUzun() rather than a literal, so they are computed each
    // time this runs.
    std::vector<HesapAlani> a = {
        {"FTTOPLAMTUTARSTR", F::String, kTutarMetniBoyu, nullptr, "FTTOPLAMTUTAR"},
        {"KapaliStr", F::String, kAcikKapaliBoyu},
        {"FTIPTALSTR", F::String, kIptalBoyu},
        {"FTFATURATIPKODUSTR", F::String, 2},
        {"EFATURATYPESTR", F::String, EFaturaTipi.enUzun()},
        {"FTFATURAYILSTR", F::String, 4},
        {"EFATURASERVICESTR", F::String, EntegratorTuru.enUzun()},
        {"EFATURASTATUSSTR", F::String, EFaturaDurumu.enUzun()},
        {"FTDosyaNoStr", F::String, kDosyaNoBoyu},
    };
    // Only the list variant gets EFATURAPDFVAR (three characters, with "PDF" as its fourth value).
    // It is appended after the shared nine, so those keep the same positions in both datasets.
    if (liste)
        a.push_back({"EFATURAPDFVAR", F::String, 3, "PDF"});
    // Returned by value. Each call builds a fresh vector, so the two invoice entries hold separate
    // copies and changing one entry's fields after construction would not affect the other.
    return a;
}

// Builds every entry with C++20 designated initializers. Designators must appear in the
// declaration order of DatasetTanimi's members, as they do in each entry here. Members left out
// take their defaults, so an entry without guncellemeTablosu/anahtar names no update table or key.
// kimlikAnahtar = false appears only where the key is a text or year column (KODU, EFATURASIRAYIL)
// rather than an ...ID column. String parameters carry a length (40 for NAME, 16 for FTBELGEKODU,
// 4 for KODU), while Integer and DateTime ones do not.
std::vector<DatasetTanimi> tabloyuKur()
{
    // AQFatura is the only entry with zamanAsimiSn (60) and with a width: "dd.mm.yyyy hh:mm:ss" is
    // 10 + 1 + 8 = 19 characters, so FTFATURATARIHI gets 20. AQFatura and AQFaturaKalem open with
    // fixed filters on an id column equal to 0. AQFaturaListe calls FaturaListeSutunMetni while
    // this list is built. AQBelgeArastir names two tables in tablo and reads them through a left
    // join with aliases FTDD/FTD. In AQCariGenel, FTCGBORCSTR and FTCGALACAKSTR are Money fields
    // of size 0 formatted by kParaBirimi.
    return {
        {.ad = "AQSabit", .uye = &TDM1::AQSabit, .tablo = "FTSABIT",
         .sorgu = {.from = {"FTSABIT"}},
         .guncellemeTablosu = "FTSABIT", .anahtar = "FTSABITID",
         .bicimler = {{"FTSABITKOMISYONTUTARI", kTutar}}},

        {.ad = "AQFatura", .uye = &TDM1::AQFatura, .tablo = "FTFATURA",
         .sorgu = {.from = {"FTFATURA"}, .where = {"FTFATURAID = 0"}},
         .hesapAlanlari = faturaHesapAlanlari(false), .hesapla = &TDM1::AQFaturaCalcFields,
         .guncellemeTablosu = "FTFATURA", .anahtar = "FTFATURAID",
         .bicimler = {{"FTCIFKIYMETI", kTutar}, {"FTKOMISYONTUTARI", kTutar}, {"FTKDVTUTARI", kTutar},
                      {"FTTOPLAMTUTAR", kTutar}, {"FTSTOPAJ", kTutar}, {"FTSTOPAJBAKIYE", kTutar},
                      {"FTMSF", kTutar}, {"FTONTOPLAMTUTAR", kTutar}, {"FTPULTUTAR", kTutar},
                      {"FTSUPALANTUTAR", kTutar}, {"FTKIMYAGERLIKTUTAR", kTutar}, {"FTOZETBEYANTUTAR", kTutar},
                      {"FTKONTROLBELGETUTAR", kTutar}, {"FTKOLCUMUHAFAZATUTAR", kTutar},
                      {"FTTIRKARNETUTAR", kTutar}, {"FTBANKADEKONTTUTAR", kTutar},
                      {"FTBEYANNAMEKDVTUTARI", kTutar},
                      {"FTSERBEST1DEGER", kTutar}, {"FTSERBEST2DEGER", kTutar}, {"FTSERBEST3DEGER", kTutar},
                      {"FTSERBEST4DEGER", kTutar}, {"FTSERBEST5DEGER", kTutar}, {"FTSERBEST6DEGER", kTutar},
                      {"FTSERBEST7DEGER", kTutar}, {"FTSERBEST8DEGER", kTutar}, {"FTSERBEST9DEGER", kTutar},
                      {"FTSERBEST10DEGER", kTutar}, {"FTSERBEST11DEGER", kTutar},
                      {"FTSERBEST12DEGER", kTutar}, {"FTSERBEST13DEGER", kTutar},
                      {"FTSERBEST14DEGER", kTutar},
                      {"FTFATURATUTARI", kTutar5},
                      {"FTFATURATARIHI", "dd.mm.yyyy hh:mm:ss"}, {"FTTESCILTARIHI", kTarih}},
         .genislikler = {{"FTFATURATARIHI", 20}},
         .zamanAsimiSn = 60},

        {.ad = "AQFaturaListe", .uye = &TDM1::AQFaturaListe, .tablo = "FTFATURA",
         .sorgu = {.columns = FaturaListeSutunMetni(), .from = {"FTFATURA"}},
         .hesapAlanlari = faturaHesapAlanlari(true), .hesapla = &TDM1::AQFaturaListeCalcFields,
         .guncellemeTablosu = "FTFATURA", .anahtar = "FTFATURAID"},

        {.ad = "DsAdresTek", .uye = &TDM1::DsAdresTek, .tablo = "ADRES",
         .sorgu = {.from = {"ADRES"}, .where = {"ADRESID = :ADRESID"}},
         .parametreler = {{"ADRESID", P::Integer}},
         .guncellemeTablosu = "ADRES", .anahtar = "ADRESID", .gerekliSutunlar = kAdresTekSutunlari},

        {.ad = "DsAdres", .uye = &TDM1::DsAdres, .tablo = "ADRES",
         .sorgu = {.from = {"ADRES"}, .where = {"ADRESSAHIBICINSI = :CINS"}, .orderBy = {OrderTerm::byText("ADI")}},
         .parametreler = {{"CINS", P::Integer}},
         .hesapAlanlari = {{"IPTALSTR", F::String, 7}}, .hesapla = &TDM1::DsAdresCalcFields,
         .guncellemeTablosu = "ADRES", .anahtar = "ADRESID", .gerekliSutunlar = kAdresSutunlari, .sayfali = true},

        {.ad = "DsAdresAdresIliskisi", .uye = &TDM1::DsAdresAdresIliskisi, .tablo = "ADRESILISKISI",
         .sorgu = {.from = {"ADRESILISKISI", {}, TableRead::Plain}, .where = {"ADRESID = :ADRESID"}},
         .parametreler = {{"ADRESID", P::Integer}},
         .hesapAlanlari = {{"ILISKILIADRESADI", F::String, 60, "İlişkili Firma"},
                           {"ILISKILIADRESVERGINO", F::String, 20, "İlişkili Firma Vergi No"},
                           {"ALICISATICIILISKISI", F::String, 3, "Alıcı Satıcı İlişkisi"}},
         .hesapla = &TDM1::DsAdresAdresIliskisiCalcFields,
         .guncellemeTablosu = "ADRESILISKISI", .anahtar = "ADRESILISKISIID",
         .gerekliSutunlar = {"ADRESILISKISIID", "ADRESID", "ILISKILIADRESID"}},

        {.ad = "AQKelvoDosya", .uye = &TDM1::AQKelvoDosya, .tablo = "DOSYALAR",
         .sorgu = {.from = {"DOSYALAR"}},
         // Firm names as long as the address book keeps them, for the customs-file search.
         .hesapAlanlari = {{"DosyaNoStr", F::String, kDosyaNoBoyu}, {"GondericiAdiStr", F::String, 60}, {"AliciAdiStr", F::String, 60}},
         .hesapla = &TDM1::AQKelvoDosyaCalcFields,
         .guncellemeTablosu = "DOSYALAR", .anahtar = "DOSYAID", .gerekliSutunlar = kDosyalarSutunlari},

        {.ad = "AQKelvoKalem", .uye = &TDM1::AQKelvoKalem, .tablo = "KALEMLER",
         .sorgu = {.columns = "KALEMID,GTIP", .from = {"KALEMLER"}, .where = {"DOSYAID = :DOSYAID"}},
         .parametreler = {{"DOSYAID", P::Integer}},
         .gerekliSutunlar = {"KALEMID", "GTIP"}},

        {.ad = "AQKelvoProjeKodu", .uye = &TDM1::AQKelvoProjeKodu, .tablo = "PROJEKODU",
         .sorgu = {.from = {"PROJEKODU"}, .where = {"DOSYAID = :DOSYAID"}},
         .parametreler = {{"DOSYAID", P::Integer}},
         .gerekliSutunlar = {"PROJEKODUID", "DOSYAID", "KODU"}},

        {.ad = "AQKelvoFirmaReferans", .uye = &TDM1::AQKelvoFirmaReferans, .tablo = "FIRMAREFERANS",
         .sorgu = {.from = {"FIRMAREFERANS"}, .where = {"DOSYAID = :DOSYAID"}},
         .parametreler = {{"DOSYAID", P::Integer}},
         .gerekliSutunlar = {"FIRMAREFERANSID", "DOSYAID", "FIRMAREFERANSNO"}},

        {.ad = "AQGiderPusulasi", .uye = &TDM1::AQGiderPusulasi, .tablo = "GIDERPUSULASI",
         .sorgu = {.from = {"GIDERPUSULASI"}, .where = {"DOSYAID = :DOSYAID"}},
         .parametreler = {{"DOSYAID", P::Integer}},
         .gerekliSutunlar = {"GIDERPUSULASIID", "DOSYAID", "ACIKLAMA", "GIDERIYAPANPERSONEL"}},

        {.ad = "AQGiderPusulasiKalem", .uye = &TDM1::AQGiderPusulasiKalem, .tablo = "GIDERPUSULASIKALEM",
         .sorgu = {.from = {"GIDERPUSULASIKALEM"}, .where = {"GIDERPUSULASIID = :GIDERPUSULASIID"}},
         .parametreler = {{"GIDERPUSULASIID", P::Integer}},
         .bicimler = {{"TUTAR", kTutar00}},
         .gerekliSutunlar = {"GIDERPUSULASIKALEMID", "GIDERPUSULASIID", "KODU", "TARIH", "ACIKLAMA", "MAKBUZNO",
                             "TUTAR"}},

        {.ad = "AQDovizKuru", .uye = &TDM1::AQDovizKuru, .tablo = "KURLAR",
         .sorgu = {.columns = "KURID,KURTARIHI,ALIS01,SATIS01,ALIS12,SATIS12", .from = {"KURLAR"},
                   .where = {"KURTARIHI = :KURTARIHI"}},
         .parametreler = {{"KURTARIHI", P::DateTime}},
         .gerekliSutunlar = {"KURID", "KURTARIHI", "ALIS01", "SATIS01", "ALIS12", "SATIS12"}},

        {.ad = "DsKelvoSabitler", .uye = &TDM1::DsKelvoSabitler, .tablo = "SABITLER",
         .sorgu = {.from = {"SABITLER"}},
         .gerekliSutunlar = {"LOKASYONADI", "DOMAINUSERKULLANILACAK"}},

        {.ad = "DsExeUpgrade", .uye = &TDM1::DsExeUpgrade, .tablo = "EXEUPGRADE",
         .sorgu = {.from = {"EXEUPGRADE"}, .where = {"NAME = :NAME"}},
         .parametreler = {{"NAME", P::String, 40}},
         .gerekliSutunlar = {"EXEUPGRADEID", "NAME", "EXEFILE", "EXESIZE", "EXEDATETIME", "VERSION"}},

        {.ad = "DsGuncelle", .uye = &TDM1::DsGuncelle, .tablo = "GUNCELLEDEPO",
         .sorgu = {.columns = "GUNCELLEEXE,GUNCELLEEXEDATETIME,GUNCELLEEXESIZE", .from = {"GUNCELLEDEPO"}}},

        {.ad = "DsGuncelleBilgi", .uye = &TDM1::DsGuncelleBilgi, .tablo = "GUNCELLEDEPO",
         .sorgu = {.columns = "GUNCELLEEXESIZE,GUNCELLEEXEDATETIME", .from = {"GUNCELLEDEPO"}}},

        {.ad = "AQDekont", .uye = &TDM1::AQDekont, .tablo = "FTDEKONT",
         .sorgu = {.from = {"FTDEKONT"}},
         .hesapAlanlari = {{"FTDTOPLAMTUTARSTR", F::String, kTutarMetniBoyu, nullptr, "FTDTOPLAMTUTAR"}, {"FTDKAPALISTR", F::String, kAcikKapaliBoyu}, {"FTDIPTALSTR", F::String, kIptalBoyu}},
         .hesapla = &TDM1::AQDekontCalcFields,
         .guncellemeTablosu = "FTDEKONT", .anahtar = "FTDEKONTID",
         .bicimler = {{"FTDTOPLAMTUTAR", kTutar}, {"FTDCIFKIYMETI", kTutar}, {"FTDFATURATUTARI", kTutar5},
                      {"FTDTARIH", kTarih}, {"FTDTESCILTARIHI", kTarih}}},

        {.ad = "AQDekontDetay", .uye = &TDM1::AQDekontDetay, .tablo = "FTDEKONTDETAIL",
         .sorgu = {.from = {"FTDEKONTDETAIL"}, .where = {"FTDEKONTID = :FTDEKONTID"}},
         .parametreler = {{"FTDEKONTID", P::Integer}},
         .hesapAlanlari = {{"FTTUTARSTR", F::String, kTutarMetniBoyu, nullptr, "FTTUTAR"}, {"OdenmisStr", F::String, 6, "Ödendi"}},
         .hesapla = &TDM1::AQDekontDetayCalcFields,
         .guncellemeTablosu = "FTDEKONTDETAIL", .anahtar = "FTDEKONTDETAILID",
         .bicimler = {{"FTTUTAR", kTutar00}, {"FTBELGETARIHI", kTarih}},
         .etiketler = {{"FTKDVORANTIPI", "KDV Oran Tipi"}}},

        {.ad = "AQDekontBelge", .uye = &TDM1::AQDekontBelge, .tablo = "FTDEKONTBELGE",
         .sorgu = {.from = {"FTDEKONTBELGE"}},
         .hesapAlanlari = {{"FTKELVOFRDAHILSTR", F::String, 1}, {"FTDUCRETTIPISTR", F::String, UcretTipi.enUzun()}},
         .hesapla = &TDM1::AQDekontBelgeCalcFields,
         .guncellemeTablosu = "FTDEKONTBELGE", .anahtar = "FTDEKONTBELGEID",
         .bicimler = {{"FTSTANDARTUCRET", kTutar}}},

        {.ad = "AQDProjeKodu", .uye = &TDM1::AQDProjeKodu, .tablo = "FTDPROJEKODU",
         .sorgu = {.from = {"FTDPROJEKODU"}, .where = {"FTDEKONTID = :FTDEKONTID"}},
         .parametreler = {{"FTDEKONTID", P::Integer}},
         .guncellemeTablosu = "FTDPROJEKODU", .anahtar = "PROJEKODUID"},

        {.ad = "AQFtdFirmaReferans", .uye = &TDM1::AQFtdFirmaReferans, .tablo = "FTDFIRMAREFERANS",
         .sorgu = {.from = {"FTDFIRMAREFERANS"}, .where = {"FTDEKONTID = :FTDEKONTID"}},
         .parametreler = {{"FTDEKONTID", P::Integer}},
         .guncellemeTablosu = "FTDFIRMAREFERANS", .anahtar = "FTDFIRMAREFERANSID"},

        {.ad = "AQUstYazi", .uye = &TDM1::AQUstYazi, .tablo = "USTYAZI",
         .sorgu = {.from = {"USTYAZI"}, .where = {"FTDEKONTID = :FTDEKONTID"}},
         .parametreler = {{"FTDEKONTID", P::Integer}},
         .guncellemeTablosu = "USTYAZI", .anahtar = "USTYAZIID",
         .bicimler = {{"ALINANAVANSTUTARI", kTutar00}, {"DEKONTTOPLAM", kTutar00}}},

        {.ad = "AQBelgeArastir", .uye = &TDM1::AQBelgeArastir, .tablo = "FTDEKONTDETAIL,FTDEKONT",
         .sorgu = {.columns = "FTDD.FTBELGEKODU AS BELGEKODU, FTDD.FTBELGETARIHI AS BELGETARIHI, FTDD.FTBELGEADI AS BELGEADI, "
                              "FTDD.FTTUTAR, FTD.FTDSIRANO AS DEKONTSIRANO, FTD.FTDTARIH AS DEKONTTARIHI, "
                              "FTD.FTDADI AS DEKONTFIRMA",
                   .from = {"FTDEKONTDETAIL", "FTDD"},
                   .joins = {{Join::Left, {"FTDEKONT", "FTD"}, "FTDD.FTDEKONTID = FTD.FTDEKONTID"}},
                   .where = {"FTDD.FTBELGEKODU = :FTBELGEKODU", "FTDD.FTBELGETARIHI = :FTBELGETARIHI"}},
         .parametreler = {{"FTBELGEKODU", P::String, 16}, {"FTBELGETARIHI", P::DateTime}},
         .bicimler = {{"FTTUTAR", kTutar}}},

        {.ad = "AQTahsilMakbuzu", .uye = &TDM1::AQTahsilMakbuzu, .tablo = "FTTAHSILMAKBUZU",
         .sorgu = {.from = {"FTTAHSILMAKBUZU"}},
         .hesapAlanlari = {{"FTTMTOPLAMTUTARSTR", F::String, kTutarMetniBoyu, nullptr, "FTTMTOPLAMTUTAR"}, {"FTTMTAHSILTURUSTR", F::String, TahsilTuru.enUzun()},
                           {"FTTFATURASTR", F::String, 12}},
         .hesapla = &TDM1::AQTahsilMakbuzuCalcFields,
         .guncellemeTablosu = "FTTAHSILMAKBUZU", .anahtar = "FTTAHSILMAKBUZUID",
         .bicimler = {{"FTTMTOPLAMTUTAR", kTutar}, {"FTTAHSILMAKBUZUTARIHI", kTarih},
                      {"FTTCEKTAHSILTARIHI", kTarih}}},

        {.ad = "AQTahsilMakbuzuDetay", .uye = &TDM1::AQTahsilMakbuzuDetay, .tablo = "FTTAHSILMAKBUZUDETAIL",
         .sorgu = {.from = {"FTTAHSILMAKBUZUDETAIL"}, .where = {"FTTAHSILMAKBUZUID = :FTTAHSILMAKBUZUID"}, .orderBy = {{"FTTMSIRANO"}}},
         .parametreler = {{"FTTAHSILMAKBUZUID", P::Integer}},
         .hesapAlanlari = {{"FTTMTUTARSTR", F::String, kTutarMetniBoyu, nullptr, "FTTMTUTAR"}}, .hesapla = &TDM1::AQTahsilMakbuzuDetayCalcFields,
         .guncellemeTablosu = "FTTAHSILMAKBUZUDETAIL", .anahtar = "FTTMDETAILID",
         .bicimler = {{"FTTMTUTAR", kTutar}}},

        {.ad = "AQTediyeMakbuzu", .uye = &TDM1::AQTediyeMakbuzu, .tablo = "FTTEDIYEMAKBUZU",
         .sorgu = {.from = {"FTTEDIYEMAKBUZU"}},
         .hesapAlanlari = {{"FTTDTOPLAMTUTARSTR", F::String, kTutarMetniBoyu, nullptr, "FTTDTOPLAMTUTAR"}}, .hesapla = &TDM1::AQTediyeMakbuzuCalcFields,
         .guncellemeTablosu = "FTTEDIYEMAKBUZU", .anahtar = "FTTEDIYEMAKBUZUID",
         .bicimler = {{"FTTDTOPLAMTUTAR", kTutar00}}},

        {.ad = "AQTediyeMakbuzuDetail", .uye = &TDM1::AQTediyeMakbuzuDetail, .tablo = "FTTEDIYEMAKBUZUDETAIL",
         .sorgu = {.from = {"FTTEDIYEMAKBUZUDETAIL"}, .where = {"FTTEDIYEMAKBUZUID = :FTTEDIYEMAKBUZUID"}, .orderBy = {{"FTTDSIRANO"}}},
         .parametreler = {{"FTTEDIYEMAKBUZUID", P::Integer}},
         .hesapAlanlari = {{"FTTDTUTARSTR", F::String, kTutarMetniBoyu, nullptr, "FTTDTUTAR"}}, .hesapla = &TDM1::AQTediyeMakbuzuDetailCalcFields,
         .guncellemeTablosu = "FTTEDIYEMAKBUZUDETAIL", .anahtar = "FTTDDETAILID",
         .bicimler = {{"FTTDTUTAR", kTutar00}}},

        {.ad = "AQOdemeMakbuzu", .uye = &TDM1::AQOdemeMakbuzu, .tablo = "FTODEMEMAKBUZU",
         .sorgu = {.from = {"FTODEMEMAKBUZU"}},
         .hesapAlanlari = {{"ADRESSTR", F::String, kFirmaAdiBoyu}}, .hesapla = &TDM1::AQOdemeMakbuzuCalcFields,
         .guncellemeTablosu = "FTODEMEMAKBUZU", .anahtar = "FTODEMEMAKBUZUID"},

        {.ad = "AQOdemeMakbuzuDetail", .uye = &TDM1::AQOdemeMakbuzuDetail, .tablo = "FTODEMEMAKBUZUDETAIL",
         .sorgu = {.from = {"FTODEMEMAKBUZUDETAIL"}, .where = {"FTODEMEMAKBUZUID = :FTODEMEMAKBUZUID"}},
         .parametreler = {{"FTODEMEMAKBUZUID", P::Integer}},
         .hesapAlanlari = {{"ODEMETURUSTR", F::String, OdemeTuru.enUzun()}}, .hesapla = &TDM1::AQOdemeMakbuzuDetailCalcFields,
         .guncellemeTablosu = "FTODEMEMAKBUZUDETAIL", .anahtar = "FTODEMEMAKBUZUDETAILID"},

        {.ad = "AQFTVirman", .uye = &TDM1::AQFTVirman, .tablo = "FTVIRMAN",
         .sorgu = {.from = {"FTVIRMAN"}},
         .hesapAlanlari = {{"FTVLIRATURUSTR", F::String, 3},
                           {"FTVAKTARANFIRMAADISTR", F::String, 60}, {"FTVAKTARANFIRMACADDESTR", F::String, 60},
                           {"FTVAKTARANFIRMAILILCESTR", F::String, 35}, {"FTVAKTARANFIRMAULKESTR", F::String, 40},
                           {"FTVAKTARANFIRMAVERGINOSTR", F::String, kVergiNoBoyu}, {"FTVAKTARANFIRMAPOSTAKODUSTR", F::String, 10},
                           {"FTVAKTARANFIRMAVERGIDAIRESISTR", F::String, 30},
                           {"FTVAKTARILANFIRMAADISTR", F::String, 60}, {"FTVAKTARILANFIRMACADDESTR", F::String, 60},
                           {"FTVAKTARILANFIRMAILILCESTR", F::String, 35}, {"FTVAKTARILANFIRMAULKESTR", F::String, 40},
                           {"FTVAKTARILANFIRMAVERGINOSTR", F::String, kVergiNoBoyu}, {"FTVAKTARILANFIRMAPOSTAKODUSTR", F::String, 10},
                           {"FTVAKTARILANFIRMAVDAIRESISTR", F::String, 30}},
         .hesapla = &TDM1::AQFTVirmanCalcFields,
         .guncellemeTablosu = "FTVIRMAN", .anahtar = "FTVIRMANID"},

        {.ad = "AQGiderFaturasi", .uye = &TDM1::AQGiderFaturasi, .tablo = "FTGIDERFATURASI",
         .sorgu = {.from = {"FTGIDERFATURASI"}},
         .hesapAlanlari = {{"KapaliStr", F::String, kAcikKapaliBoyu}, {"ADRESSTR", F::String, kFirmaAdiBoyu}, {"GIDERTURUSTR", F::String, 50}},
         .hesapla = &TDM1::AQGiderFaturasiCalcFields,
         .guncellemeTablosu = "FTGIDERFATURASI", .anahtar = "GIDERFATURASIID"},

        {.ad = "AQGiderFisi", .uye = &TDM1::AQGiderFisi, .tablo = "FTGIDERFISI",
         .sorgu = {.from = {"FTGIDERFISI"}},
         .hesapAlanlari = {{"FisTuruStr", F::String, 50}}, .hesapla = &TDM1::AQGiderFisiCalcFields,
         .guncellemeTablosu = "FTGIDERFISI", .anahtar = "GIDERFISIID"},

        {.ad = "AQGiderFisiTuru", .uye = &TDM1::AQGiderFisiTuru, .tablo = "FTGIDERFISITURU",
         .sorgu = {.from = {"FTGIDERFISITURU"}},
         .hesapAlanlari = {{"IPTALSTR", F::String, 5}}, .hesapla = &TDM1::AQGiderFisiTuruCalcFields,
         .guncellemeTablosu = "FTGIDERFISITURU", .anahtar = "KODU", .kimlikAnahtar = false},

        {.ad = "QryGiderFisi", .uye = &TDM1::QryGiderFisi, .tablo = "FTGIDERFISITURU",
         .sorgu = {.from = {"FTGIDERFISITURU"}, .where = {"KODU = :KODU"}},
         .parametreler = {{"KODU", P::String, 4}}},

        {.ad = "AQFTMasrafFirma", .uye = &TDM1::AQFTMasrafFirma, .tablo = "FTMASRAFFIRMA",
         .sorgu = {.from = {"FTMASRAFFIRMA"}},
         .guncellemeTablosu = "FTMASRAFFIRMA", .anahtar = "MASRAFFIRMAID", .sayfali = true},

        {.ad = "AQQVD_MasrafTipleri", .uye = &TDM1::AQQVD_MasrafTipleri, .tablo = "QVD_MASRAFTIPLERI",
         .sorgu = {.from = {"QVD_MASRAFTIPLERI"}},
         .hesapAlanlari = {{"IPTALSTR", F::String, 5, "İptal"}}, .hesapla = &TDM1::AQQVD_MasrafTipleriCalcFields,
         .guncellemeTablosu = "QVD_MASRAFTIPLERI", .anahtar = "KODU", .kimlikAnahtar = false},

        {.ad = "AQFtBanka", .uye = &TDM1::AQFtBanka, .tablo = "FTBANKA",
         .sorgu = {.from = {"FTBANKA"}},
         .guncellemeTablosu = "FTBANKA", .anahtar = "FTBANKAID"},

        {.ad = "AQCariHareket", .uye = &TDM1::AQCariHareket, .tablo = "FTCARIHAREKET",
         .sorgu = {.from = {"FTCARIHAREKET"}, .where = {"FTUSERID = :FTUSERID"},
                   .orderBy = {{"FTTARIH"}, OrderTerm::byText("FTTURU"), OrderTerm::byText("FTSERI"), {"FTSERINO"}}},
         .parametreler = {{"FTUSERID", P::Integer}},
         .hesapAlanlari = {{"FTSERINOSTR", F::String, 13, "Seri No"}, {"FTTURUSTR", F::String, 16, "Türü"},
                           {"FTDOSYANOSTR", F::String, 16, "Dosya No"},
                           {"FTTESCILNOSTR", F::String, 18, "Tescil No"},
                           {"FTTESCILTARIHISTR", F::String, 10, "Tescil Tarihi"}},
         .hesapla = &TDM1::AQCariHareketCalcFields,
         .guncellemeTablosu = "FTCARIHAREKET", .anahtar = "FTCARIHAREKETID",
         .bicimler = {{"FTBORC", kTutar00}, {"FTALACAK", kTutar00}, {"FTBAKIYE", kTutar00}},
         .etiketler = {{"FTTARIH", "Tarih"}, {"FTSERI", "Seri"}, {"FTSERINO", "Seri No"},
                       {"FTBORC", "Borç"}, {"FTALACAK", "Alacak"}, {"FTBAKIYE", "Bakiye"}}},

        {.ad = "AQCariGenel", .uye = &TDM1::AQCariGenel, .tablo = "FTCARIGENEL",
         .sorgu = {.from = {"FTCARIGENEL"}, .where = {"FTCGUSERID = :FTCGUSERID"}, .orderBy = {OrderTerm::byText("FTCGFIRMAADI")}},
         .parametreler = {{"FTCGUSERID", P::Integer}},
         .hesapAlanlari = {{"VERGINOSTR", F::String, 20, "Vergi No"},
                           {"FTCGBORCSTR", F::Money, 0, "Borç Bakiye"},
                           {"FTCGALACAKSTR", F::Money, 0, "Alacak Bakiye"}},
         .hesapla = &TDM1::AQCariGenelCalcFields,
         .guncellemeTablosu = "FTCARIGENEL", .anahtar = "FTCARIGENELID",
         .bicimler = {{"FTCGDEVREDENBAKIYE", kTutar}, {"FTCGBORC", kTutar}, {"FTCGALACAK", kTutar},
                      {"FTCGBAKIYE", kTutar}, {"FTCGBORCSTR", kParaBirimi}, {"FTCGALACAKSTR", kParaBirimi}},
         .etiketler = {{"FTCGFIRMAADI", "Firma Adı"}, {"FTCGDEVREDENBAKIYE", "Devreden Bakiye"},
                       {"FTCGBORC", "Dönem Borç"}, {"FTCGALACAK", "Dönem Alacak"}}},

        {.ad = "AQFTGiderRaporTemp", .uye = &TDM1::AQFTGiderRaporTemp, .tablo = "FTGIDERRAPORTEMP",
         .sorgu = {.from = {"FTGIDERRAPORTEMP"}},
         .guncellemeTablosu = "FTGIDERRAPORTEMP", .anahtar = "TEMPID"},

        {.ad = "AQFTGelirGiderRaporTemp", .uye = &TDM1::AQFTGelirGiderRaporTemp, .tablo = "FTGELIRGIDERRAPORTEMP",
         .sorgu = {.from = {"FTGELIRGIDERRAPORTEMP"}},
         .guncellemeTablosu = "FTGELIRGIDERRAPORTEMP", .anahtar = "TEMPID"},

        {.ad = "AQFtMarjin", .uye = &TDM1::AQFtMarjin, .tablo = "FTMARJIN",
         .sorgu = {.from = {"FTMARJIN"}, .where = {"FTMARJINNO = :FTMARJINNO"}},
         .parametreler = {{"FTMARJINNO", P::Integer}},
         .guncellemeTablosu = "FTMARJIN", .anahtar = "FTMARJINID"},

        {.ad = "AQFaturaKalem", .uye = &TDM1::AQFaturaKalem, .tablo = "FTFATURAKALEM",
         .sorgu = {.from = {"FTFATURAKALEM"}, .where = {"FTFIRMAID = 0"}},
         .hesapAlanlari = {{"FTKELVOFRDAHILSTR", F::String, 1}, {"FORMULTIPISTR", F::String, FormulTipi.enUzun()},
                           {"FTFIRMAIDSTR", F::String, 60, "Genel / Özel"}},
         .hesapla = &TDM1::AQFaturaKalemCalcFields,
         .guncellemeTablosu = "FTFATURAKALEM", .anahtar = "FTFTFATURAKALEMID",
         .bicimler = {{"FTFATURAKALEMSTANDARTUCRET", kTutar}},
         .etiketler = {{"FTFATURAKALEMADI", "Fatura Kalem Açıklama Detayı"},
                       {"FTFATURAKALEMSTANDARTUCRET", "Standart Ücret"}},
         .gizliSutunlar = {"FTFORMULTIPI"}},

        {.ad = "AQFTFKFormulCIF", .uye = &TDM1::AQFTFKFormulCIF, .tablo = "FTFKFORMULCIF",
         .sorgu = {.from = {"FTFKFORMULCIF"}, .where = {"FTFTFATURAKALEMID = :FTFTFATURAKALEMID"},
                   .orderBy = {{"KURALSIRANO"}}},
         .parametreler = {{"FTFTFATURAKALEMID", P::Integer}},
         .hesapAlanlari = {{"DEGERTIPISTR", F::String, CifDegerTipi.enUzun()}}, .hesapla = &TDM1::AQFTFKFormulCIFCalcFields,
         .guncellemeTablosu = "FTFKFORMULCIF", .anahtar = "ID",
         .bicimler = {{"BASLANGICCIF", "###,###,###,###,###,##0.##"}, {"BITISCIF", "###,###,###,###,###,##0.##"},
                      {"CIFYZD", "##############0.#######"}},
         .etiketler = {{"ALTKOD", "Alt Kod"}}},

        {.ad = "AQFTFKFormulKSayi", .uye = &TDM1::AQFTFKFormulKSayi, .tablo = "FTFKFORMULKSAYI",
         .sorgu = {.from = {"FTFKFORMULKSAYI"}, .where = {"FTFTFATURAKALEMID = :FTFTFATURAKALEMID"}},
         .parametreler = {{"FTFTFATURAKALEMID", P::Integer}},
         .guncellemeTablosu = "FTFKFORMULKSAYI", .anahtar = "ID"},

        {.ad = "AQFTFKBeyannameKalem", .uye = &TDM1::AQFTFKBeyannameKalem, .tablo = "FTFKBEYANNAMEKALEM",
         .sorgu = {.from = {"FTFKBEYANNAMEKALEM"}, .where = {"FTFTFATURAKALEMID = :FTFTFATURAKALEMID"}},
         .parametreler = {{"FTFTFATURAKALEMID", P::Integer}},
         .guncellemeTablosu = "FTFKBEYANNAMEKALEM", .anahtar = "ID"},

        {.ad = "AQFaturaKalemIndirim", .uye = &TDM1::AQFaturaKalemIndirim, .tablo = "FATURAKALEMINDIRIM",
         .sorgu = {.from = {"FATURAKALEMINDIRIM"}, .where = {"FTFTFATURAKALEMID = :FTFTFATURAKALEMID"}},
         .parametreler = {{"FTFTFATURAKALEMID", P::Integer}},
         .guncellemeTablosu = "FATURAKALEMINDIRIM", .anahtar = "FATURAKALEMINDIRIMID"},

        {.ad = "AQFaturaKalemIndirimFirma", .uye = &TDM1::AQFaturaKalemIndirimFirma,
         .tablo = "FATURAKALEMINDIRIMFIRMA",
         .sorgu = {.from = {"FATURAKALEMINDIRIMFIRMA"}, .where = {"FATURAKALEMINDIRIMID = :FATURAKALEMINDIRIMID"}},
         .parametreler = {{"FATURAKALEMINDIRIMID", P::Integer}},
         .hesapAlanlari = {{"FIRMAADISTR", F::String, 60}, {"FIRMAVERGINOSTR", F::String, 15}},
         .hesapla = &TDM1::AQFaturaKalemIndirimFirmaCalcFields,
         .guncellemeTablosu = "FATURAKALEMINDIRIMFIRMA", .anahtar = "FATURAKALEMINDIRIMFIRMAID"},

        {.ad = "AQKomisyonTipi", .uye = &TDM1::AQKomisyonTipi, .tablo = "KOMISYONTIPI",
         .sorgu = {.from = {"KOMISYONTIPI"}},
         .hesapAlanlari = {{"IPTALSTR", F::String, 1}}, .hesapla = &TDM1::AQKomisyonTipiCalcFields,
         .guncellemeTablosu = "KOMISYONTIPI", .anahtar = "KODU", .kimlikAnahtar = false},

        {.ad = "AQFtProjeKodu", .uye = &TDM1::AQFtProjeKodu, .tablo = "FTPROJEKODU",
         .sorgu = {.from = {"FTPROJEKODU"}, .where = {"FTFATURAID = :FTFATURAID"}},
         .parametreler = {{"FTFATURAID", P::Integer}},
         .guncellemeTablosu = "FTPROJEKODU", .anahtar = "PROJEKODUID"},

        {.ad = "AQFtFirmaReferans", .uye = &TDM1::AQFtFirmaReferans, .tablo = "FTFIRMAREFERANS",
         .sorgu = {.from = {"FTFIRMAREFERANS"}, .where = {"FTFATURAID = :FTFATURAID"}},
         .parametreler = {{"FTFATURAID", P::Integer}},
         .guncellemeTablosu = "FTFIRMAREFERANS", .anahtar = "FTFIRMAREFERANSID"},

        {.ad = "AQFaturaEK", .uye = &TDM1::AQFaturaEK, .tablo = "FTFATURAEK",
         .sorgu = {.from = {"FTFATURAEK"}, .where = {"FTFATURAID = :FTFATURAID"}},
         .parametreler = {{"FTFATURAID", P::Integer}},
         .guncellemeTablosu = "FTFATURAEK", .anahtar = "FTFATURAEKID"},

        {.ad = "AQEFaturaSira", .uye = &TDM1::AQEFaturaSira, .tablo = "FTEFATURASIRA",
         .sorgu = {.from = {"FTEFATURASIRA"}},
         .guncellemeTablosu = "FTEFATURASIRA", .anahtar = "EFATURASIRAYIL", .kimlikAnahtar = false},

        {.ad = "AQIBANListe", .uye = &TDM1::AQIBANListe, .tablo = "FTIBANLISTE",
         .sorgu = {.from = {"FTIBANLISTE"}},
         .hesapAlanlari = {{"FTHESAPDOVIZSTR", F::String, 3}}, .hesapla = &TDM1::AQIBANListeCalcFields,
         .guncellemeTablosu = "FTIBANLISTE", .anahtar = "FTIBANLISTEID"},

        {.ad = "AQKDVIstisna", .uye = &TDM1::AQKDVIstisna, .tablo = "KDVISTISNALARI",
         .sorgu = {.from = {"KDVISTISNALARI"}, .orderBy = {OrderTerm::byText("KODU")}},
         .hesapAlanlari = {{"IPTALSTR", F::String, 5}}, .hesapla = &TDM1::AQKDVIstisnaCalcFields,
         .guncellemeTablosu = "KDVISTISNALARI", .anahtar = "KODU", .kimlikAnahtar = false},

        {.ad = "AQProjeFirmaKontrol", .uye = &TDM1::AQProjeFirmaKontrol, .tablo = "PROJEFIRMAKONTROL",
         .sorgu = {.from = {"PROJEFIRMAKONTROL"}},
         .hesapAlanlari = {{"YEDEKLENSINSTR", F::String, 1}, {"FIRMAYAOZELFTPVARSTR", F::String, 1},
                           {"FIRMAADI", F::String, 60}},
         .hesapla = &TDM1::AQProjeFirmaKontrolCalcFields,
         .guncellemeTablosu = "PROJEFIRMAKONTROL", .anahtar = "PROJEFIRMAKONTROLID"},
    };
}

} // namespace

// Returns the one shared catalogue by const reference. The vector is built once and never modified
// afterwards, so the entry and field pointers handed out by DatasetTanimiBul and HesapAlaniBul
// stay valid for the rest of the program.
const std::vector<DatasetTanimi>& DatasetTanimlari()
{
    // A function-local static: tabloyuKur runs only on the first call, and C++11 makes that first
    // initialization thread-safe. Later calls skip it and reuse the same vector.
    static const std::vector<DatasetTanimi> tablo = tabloyuKur();
    // No copy is made; callers must not keep a copy if they need the pointers above to refer into
    // it.
    return tablo;
}

// Linear scan over the catalogue, comparing the QString against each entry's ASCII name as
// QLatin1String. The comparison is exact and case-sensitive, so "aqfatura" does not find
// "AQFatura". If two entries ever shared a name, the earlier one would always win.
const DatasetTanimi* DatasetTanimiBul(const QString& ad)
{
    // Walks DatasetTanimlari() rather than tabloyuKur(), so the first lookup also triggers the
    // one-time build.
    for (const auto& t : DatasetTanimlari())
        if (ad == QLatin1String(t.ad))
            return &t;
    // Unknown or empty names end here. Callers get nullptr and must check it before dereferencing.
    return nullptr;
}

// Finds a calculated field inside one dataset. The dataset name is matched case-sensitively
// through DatasetTanimiBul, but the field name is matched case-insensitively. Example:
// ("AQFatura", "kapalistr") returns the KapaliStr entry, while ("aqfatura", "KapaliStr") returns
// nullptr because the dataset lookup fails first. Names used in several datasets, such as IPTALSTR
// or ADRESSTR, resolve only to the copy in the named dataset.
const HesapAlani* HesapAlaniBul(const QString& ad, const QString& alan)
{
    // The if-with-initializer scopes t to this statement; the for loop is the if's body, so it
    // runs only when the dataset exists.
    if (const DatasetTanimi* t = DatasetTanimiBul(ad))
        for (const HesapAlani& h : t->hesapAlanlari)
            if (alan.compare(QLatin1String(h.ad), Qt::CaseInsensitive) == 0)
                return &h;
    // Reached both when the dataset is unknown and when it has no calculated field of that name. A
    // dataset with an empty hesapAlanlari list always ends here.
    return nullptr;
}

// Gives read-only access to the invoice-list columns in the same order FaturaListeSutunMetni
// writes them, so positions in this vector match positions in that query's column text.
const std::vector<const char*>& FaturaListeSutunlari()
{
    // Returns the namespace-scope vector itself, not a copy, so the reference is valid for the
    // life of the program.
    return kFaturaListeSutunlari;
}

// Turns the invoice-list columns into one comma-separated text with no spaces, for use as a
// query's column part. The first three names give "FTFATURAID,FTFATURASERI,FTFATURANO". The result
// is rebuilt on every call; tabloyuKur calls it once while building AQFaturaListe.
QString FaturaListeSutunMetni()
{
    // Collects the names first so join can place a separator only between items, with none leading
    // or trailing.
    QStringList s;
    // QLatin1String suffices because every name in the list is plain ASCII.
    for (const char* c : kFaturaListeSutunlari)
        s << QLatin1String(c);
    // Joins with a single comma character. An empty column list would yield an empty QString, and
    // a single name would come back without any comma.
    return s.join(u',');
}

} // namespace kf::dm
