#include "core/schema/KelvoTablolari.h"

#include "core/schema/TablolariOlustur.h"

#include <iterator>

namespace kf::schema {

namespace {

// Column sizes follow the program's own columns that these values are copied
// into, so that a copy never needs truncating.
const TableSpec kKelvoTables[] = {
    {"DOSYALAR", "PK_DOSYALAR", "DOSYAID", {},
     "DOSYAID int identity, DOSYAYIL int, DOSYANO int, EVRAKTARIHI datetime, TESCILNO varchar(18), "
     "TESCILTARIHI datetime, GECERLITARIFECEVAPID int, ONAYTARIHI datetime, BEYANTURU varchar(4), "
     "GONDERILENGUMRUKKODU varchar(6), REJIMKODU varchar(4), BASITUSULKODU varchar(2), "
     "TESCILGUMRUKKODU varchar(6), SINIRGUMRUKKODU varchar(6), ESYANINBULUNDUGUYER varchar(40), "
     "YUKLEBOSALTGUMRUKKODU varchar(6), YUKLEMEBOSALTMAYERI varchar(40), CIKISULKEKODU varchar(3), "
     "TICARETYAPILANULKEKODU varchar(3), GIDECEGIULKEKODU varchar(3), TRANSITGUZERGAHI varchar(60), "
     "VARISGUMRUKKODU varchar(6), ANTREPOKODU varchar(10), REFERANSTARIHI datetime, "
     "SOZLESMETURUKODU varchar(3), BANKAKODU varchar(10), ODEMESEKLIKODU varchar(3), "
     "ALICISATICIILISKISIKODU varchar(3), KONTEYNER int, BEYANSAHIBIACIKLAMASI varchar(255), "
     "SINIRDAKITASIMASEKLIKODU varchar(3), CIKISTAKIARACINTIPININKODU varchar(3), "
     "CIKISTAKIARACINKIMLIGI varchar(40), CIKISTAKIARACINULKEKODU varchar(3), "
     "SINIRDAKIARACINTIPINIKODU varchar(3), SINIRDAKIARACINKIMLIGI varchar(40), "
     "SINIRDAKIARACINULKESI varchar(3), GONDERICIADRESID int, ALICIADRESID int, BEYANSAHIBIADRESID int, "
     "MALIMUSAVIRADRESID int, SORUMLUADRESID int, TESLIMSEKLI varchar(3), TESLIMYERI varchar(40), "
     "REFERANSNUMARASI varchar(32), FATURATUTARI numeric(18,2), FATURADK varchar(3), "
     "FATURATLKARSILIGI numeric(18,2), DOVIZKURU numeric(18,4), NAVLUNTUTARI numeric(18,2), "
     "NAVLUNDK varchar(3), NAVLUNTLKARSILIGI numeric(18,2), SIGORTATUTARI numeric(18,2), "
     "SIGORTADK varchar(3), SIGORTATLKARSILIGI numeric(18,2), YURTDISIHARCAMALARTUTARI numeric(18,2), "
     "YURTDISIHARCAMALARDK varchar(3), YURTDISIHARCAMALARTLKARSILIGI numeric(18,2), "
     "YURTICIHARCAMALARTUTARI numeric(18,2), TELAFIEDICIVERGITUTARI numeric(18,2), KAPADEDI int, "
     "YUKBELGELERISAYISI int, KALEMSAYISI int, ODEMESEKLIKODU2 varchar(3), ODEMEARACIKODU varchar(3), "
     "BRUTAGIRLIK numeric(18,2), NETAGIRLIK numeric(18,2), MUHURSAYISI int, MUHURNO varchar(40), "
     "CIKISSURESI int, REJIMBITISTARIHI datetime, GUMRUKACIKLAMALAR varchar(255), DOSYAKAPATILDI bit, "
     "KAPANMATARIHI datetime, ACIKLAMALAR text, KULLANICI varchar(12), NAVLUNFARKI numeric(18,2), "
     "MUTADDISIISKONTO numeric(18,2), GUMRUKVERGISINEESASKIYMET numeric(18,2), PULORDINO varchar(20), "
     "ARDIYE numeric(18,2), KURFARKI numeric(18,2), FAIZ numeric(18,2), GECIKMEZAMMI numeric(18,2), "
     "EGITIMEKATKIPAYI numeric(18,2), OZELISLEMVERGISI numeric(18,2), DAHILITASIMASEKLIKODU varchar(3), "
     "TESCILALABILIR bit, EVRAKNO varchar(20), SIGORTAFARKI numeric(18,2), FATURAFOBDOLAR numeric(18,2), "
     "FATURAFOBDOLARTLKARSILIGI numeric(18,2), ANTREPOBEYANNAMETESCILNO varchar(18), "
     "ANTREPOBEYANNAMETARIHI datetime, ANTREPOBEYANNAMETESCILNO2 varchar(18), "
     "ANTREPOBEYANNAMETARIHI2 datetime, PROJEADI varchar(40), BEYANNAMEIPTAL int default 0"},
    {"KALEMLER", "PK_KALEMLER", "KALEMID", {},
     "KALEMID int identity, DOSYAID int, KALEMSIRANO int, GTIP varchar(12), CIFDOLAR numeric(18,2), "
     "ISTATISTIKIKIYMET numeric(18,2), FATURATUTARI numeric(18,2), FATURADK varchar(3), "
     "FATURATLKARSILIGI numeric(18,2)"},
    {"TCGBACMA", "PK_TCGBACMA", "TCGBACMAID", {},
     "TCGBACMAID int identity, KALEMID int, ACILACAKBEYANNAMENUMARASI varchar(18), "
     "ACILACAKKALEMSIRANO int, ACMAMIKTARI numeric(18,3)"},
    {"FATURA", "PK_FATURA", "FATURAID", {},
     "FATURAID int identity, DOSYAID int, FATURANO varchar(30), FATURATARIHI datetime, "
     "DOVIZMIKTARI numeric(18,2), DOVIZCINSI varchar(3), TLKARSILIGI numeric(18,2)"},
    {"NAVLUN", "PK_NAVLUN", "NAVLUNID", {},
     "NAVLUNID int identity, DOSYAID int, NAVLUNNO varchar(30), NAVLUNTARIHI datetime, "
     "DOVIZMIKTARI numeric(18,2), DOVIZCINSI varchar(3), TLKARSILIGI numeric(18,2)"},
    {"DOSYACEVAP", "PK_DOSYACEVAP", "DOSYACEVAPID", {},
     "DOSYACEVAPID int identity, DOSYAID int, ONAYLI int"},
    {"DOSYAVERGILER", "PK_DOSYAVERGILER", "DOSYAVERGILERID", {},
     "DOSYAVERGILERID int identity, DOSYACEVAPID int, VERGIKODU varchar(3), TIPI varchar(1), "
     "TUTARI numeric(18,2)"},
    {"EBIRLIKMESAJ", "PK_EBIRLIKMESAJ", "EBIRLIKMESAJID", {},
     "EBIRLIKMESAJID int identity, DOSYAID int, KACINCI int, TPS varchar(40)"},
    {"EBIRLIKMESAJCEVAP", "PK_EBIRLIKMESAJCEVAP", "EBIRLIKMESAJCEVAPID", {},
     "EBIRLIKMESAJCEVAPID int identity, EBIRLIKMESAJID int, TPS varchar(40), "
     "TOTALPAYMENT numeric(18,2), CRYPTO varchar(255)"},
    {"FIRMAREFERANS", "PK_FIRMAREFERANS", "FIRMAREFERANSID", {},
     "FIRMAREFERANSID int identity, DOSYAID int, FIRMAREFERANSNO varchar(40)"},
    {"PROJEKODU", "PK_PROJEKODU", "PROJEKODUID", {},
     "PROJEKODUID int identity, DOSYAID int, KODU varchar(30)"},
    {"GIDERPUSULASI", "PK_GIDERPUSULASI", "GIDERPUSULASIID", {},
     "GIDERPUSULASIID int identity, DOSYAID int, ACIKLAMA varchar(255), GIDERIYAPANPERSONEL varchar(50)"},
    {"GIDERPUSULASIKALEM", "PK_GIDERPUSULASIKALEM", "GIDERPUSULASIKALEMID", {},
     "GIDERPUSULASIKALEMID int identity, GIDERPUSULASIID int, KODU varchar(4), TARIH datetime, "
     "ACIKLAMA varchar(40), MAKBUZNO varchar(16), TUTAR numeric(18,2)"},
    {"FAALIYETRAPOREK", "PK_FAALIYETRAPOREK", "FAALIYETRAPOREKID", {},
     "FAALIYETRAPOREKID int identity, DOSYAID int, HATDURUMU int, HIZMETFATURASIKESILMEZAMANI datetime, "
     "HIZMETFATURASIKESILMEACIKLAMA varchar(255), EVRAKTESLIMZAMANI datetime, "
     "EVRAKTESLIMACIKLAMA varchar(255), ARACSAYISI int"},
    {"ADRES", "PK_ADRES", "ADRESID", {},
     "ADRESID int identity, ADRESSAHIBICINSI int, ADI varchar(60), ADITRK varchar(60), CADDE varchar(60), "
     "POSTAKODU varchar(10), ILILCE varchar(35), TELEFON1 varchar(20), TELEFON2 varchar(20), "
     "TELEFON3 varchar(20), FAKSNO1 varchar(20), FAKSNO2 varchar(20), EMAIL varchar(120), "
     "ULKEKODU varchar(15), VERGIDAIRESI varchar(30), VERGINO varchar(15), YETKILI1 varchar(60), "
     "YETKILI2 varchar(60), MALIMUSAVIRKODU int, KIMLIKTURUKODU int, NOTLAR text, MALIMUSAVIRKENDISI int, "
     "VEKALETBITIMTARIHIVAR bit, VEKALETBITIMTARIHI datetime, VEKALETFDYBITISYILI int, "
     "IMZASIRKULERIBITIMTARIHIVAR bit, IMZASIRKULERIBITIMTARIHI datetime, IMZASIRKULERIFDYBITISYILI int, "
     "NOTERBILGISI varchar(100), FIRMAREFERANS varchar(60), IPTAL bit default 0, "
     "ILGILIEPOSTA varchar(255), ILGILICEPTEL varchar(20), TSC_MESAJGONDER bit, "
     "GENELSEKRETERLIKKODU varchar(10), BIRLIKKODU varchar(10), VERGINOTIPI int, "
     "ILGILIEPOSTA2 varchar(255), KAPANMAMESAJGONDER bit, FATURADOVIZ varchar(3)"},
    {"ADRESILISKISI", "PK_ADRESILISKISI", "ADRESILISKISIID", {},
     "ADRESILISKISIID int identity, ADRESID int, ILISKILIADRESID int"},
    {"KULLANICI", "PK_KULLANICI", "KULLANICIID", {},
     "KULLANICIID int identity, LOGONADI varchar(12), ADISOYADI varchar(30), SIFRE varchar(100), "
     "SUPERUSER int default 0, GIDERPUSULASIACIK bit default 0, WINDOWSYETKILENDIRME bit default 0, "
     "DOMAINADI varchar(255)"},
    {"SABITLER", "PK_SABITLER", "SABITLERID", {},
     "SABITLERID int identity, LOKASYONADI varchar(60)"},
    {"KURLAR", "PK_KURLAR", "KURID", {},
     "KURID int identity, KURTARIHI datetime, ALIS01 numeric(18,4), SATIS01 numeric(18,4), "
     "ALIS12 numeric(18,4), SATIS12 numeric(18,4)"},
    {"EXEUPGRADE", "PK_EXEUPGRADE", "EXEUPGRADEID", {},
     "EXEUPGRADEID int identity, NAME varchar(40), EXEFILE image, EXESIZE int, EXEDATETIME datetime, "
     "VERSION varchar(40)"},
    {"GUNCELLEDEPO", "PK_GUNCELLEDEPO", "GUNCELLEDEPOID", {},
     "GUNCELLEDEPOID int identity, GUNCELLEEXE image, GUNCELLEEXESIZE int, GUNCELLEEXEDATETIME datetime"},
    // Code tables: a code, its name and a withdrawn flag that the pick list filters on.
    {"ULKELER", "PK_ULKELER", "KODU", {},
     "KODU varchar(3) not null, ADI varchar(60), ISO_KOD_A2 varchar(2), IPTAL bit default 0"},
    {"GUMRUKLER", "PK_GUMRUKLER", "KODU", {},
     "KODU varchar(6) not null, ADI varchar(60), IPTAL bit default 0"},
    {"OLCUBIRIMLERI", "PK_OLCUBIRIMLERI", "KODU", {},
     "KODU varchar(3) not null, ADI varchar(60), IPTAL bit default 0"},
    {"DOVIZCINSLERI", "PK_DOVIZCINSLERI", "KODU", {},
     "KODU varchar(3) not null, ADI varchar(60), IPTAL bit default 0"},
    {"TASIMAARACLARI", "PK_TASIMAARACLARI", "KODU", {},
     "KODU varchar(3) not null, ADI varchar(40), IPTAL bit default 0"},
    {"TESLIMSEKILLERI", "PK_TESLIMSEKILLERI", "KODU", {},
     "KODU varchar(3) not null, ADI varchar(60), IPTAL bit default 0"},
    {"BANKALAR", "PK_BANKALAR", "KODU", {},
     "KODU varchar(10) not null, ADI varchar(60), SUBE varchar(40), IPTAL bit default 0"},
    {"GENELSEKRETERLIKLER", "PK_GENELSEKRETERLIKLER", "KODU", {},
     "KODU varchar(10) not null, ADI varchar(100), IPTAL bit default 0"},
    {"BIRLIKKODLARI", "PK_BIRLIKKODLARI", "KODU", {},
     "KODU varchar(10) not null, ADI varchar(100), IPTAL bit default 0"},
};

// What the program looks the customs files up by: a file by its year and
// number or by its registration number, and the rows of a file by its id;
// and an address by its firm reference (the address import's key).
// Each entry: table, then "NAME columns" entries separated by "; ".
const std::pair<const char*, const char*> kKelvoIndeksleri[] = {
    {"DOSYALAR", "YILNO_IDX [DOSYAYIL] ASC, [DOSYANO] ASC; TESCILNO_IDX [TESCILNO] ASC"},
    {"KALEMLER", "DOSYAID_IDX [DOSYAID] ASC"},
    {"TCGBACMA", "KALEMID_IDX [KALEMID] ASC"},
    {"FATURA", "DOSYAID_IDX [DOSYAID] ASC"},
    {"NAVLUN", "DOSYAID_IDX [DOSYAID] ASC"},
    {"DOSYACEVAP", "DOSYAID_IDX [DOSYAID] ASC"},
    {"DOSYAVERGILER", "DOSYACEVAPID_IDX [DOSYACEVAPID] ASC"},
    {"EBIRLIKMESAJ", "DOSYAID_IDX [DOSYAID] ASC"},
    {"EBIRLIKMESAJCEVAP", "EBIRLIKMESAJID_IDX [EBIRLIKMESAJID] ASC"},
    {"FIRMAREFERANS", "DOSYAID_IDX [DOSYAID] ASC"},
    {"PROJEKODU", "DOSYAID_IDX [DOSYAID] ASC"},
    {"GIDERPUSULASI", "DOSYAID_IDX [DOSYAID] ASC"},
    {"GIDERPUSULASIKALEM", "GIDERPUSULASIID_IDX [GIDERPUSULASIID] ASC"},
    {"FAALIYETRAPOREK", "DOSYAID_IDX [DOSYAID] ASC"},
    {"ADRES", "FIRMAREFERANS_IDX [FIRMAREFERANS] ASC, [ADRESID] ASC"},
};

}  // namespace

const QList<KelvoIndeksi>& kelvoIndeksleri()
{
    static const QList<KelvoIndeksi> out = [] {
        QList<KelvoIndeksi> l;
        for (const auto& [tablo, girdiler] : kKelvoIndeksleri)
            for (const QString& g : QString::fromLatin1(girdiler).split(u';', Qt::SkipEmptyParts)) {
                const QString t = g.trimmed();
                const qsizetype bosluk = t.indexOf(u' ');
                l << KelvoIndeksi{QString::fromLatin1(tablo), t.left(bosluk), t.mid(bosluk + 1)};
            }
        return l;
    }();
    return out;
}

const QList<TableDef>& kelvoTablolari()
{
    static const QList<TableDef> tables =
        buildTables(std::begin(kKelvoTables), std::end(kKelvoTables));
    return tables;
}

QStringList KelvoTablolariniOlustur(Connection& db)
{
    return tablolariOlustur(db, kelvoTablolari());
}

}  // namespace kf::schema
