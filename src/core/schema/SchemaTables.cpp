#include "core/schema/SchemaTables.h"

#include "core/schema/UpgradeSteps.h"

#include <QRegularExpression>
#include <iterator>

namespace kf::schema {

namespace {

// Each entry: table, primary key name, key column, foreign key (name, column,
// parent table, parent column) and the columns in creation order.
const TableSpec kTables[] = {
    {"FTFATURA", "PK_FTFATURA", "FTFATURAID", {},
         "FTFATURAID int identity, FTFATURASERI varchar(3), FTFATURANO int, FTFATURATARIHI datetime, "
         "FTDOSYAYIL int, FTDOSYANO int, FTADRESID int, FTADI varchar(60), FTCADDE varchar(60), "
         "FTPOSTAKODU varchar(10), FTILCE varchar(60), FTILILCE varchar(35), FTULKE varchar(40), "
         "FTULKEISOA2KODU varchar(3), FTVERGIDAIRESI varchar(30), FTVERGINO varchar(15), "
         "FTTESCILNO varchar(18), FTTESCILTARIHI datetime, FTGUMRUGU varchar(6), "
         "FTREFERANSNUMARASI varchar(32), FTCIFKIYMETI numeric(18,2), FTFATURATUTARI numeric(18,2), "
         "FTFATURADK varchar(3), FTGTIPSATIR1 varchar(50), FTGTIPSATIR2 varchar(50), "
         "FTMALCINSISATIR1 varchar(50), FTMALCINSISATIR2 varchar(50), FTMIKTARI numeric(18,2), "
         "FTMIKTARBIRIMI varchar(3), FTKAPADETI int, FTANTREPOKODU varchar(10), "
         "FTESYANINBULUNDUGUYER varchar(40), FTITHALATCIIHRACACATCI varchar(60), FTILGI varchar(400), "
         "FTTASTIKLIFATURA bit, FTBEYANNAMESURETI bit, FTDIGER bit, FTKOMISYONTUTARI numeric(18,2), "
         "FTKDV numeric(18,2), FTKDVTUTARI numeric(18,2), FTTOPLAMTUTAR numeric(18,2), FTKAPALI bit, "
         "FTACIKLAMA varchar(255), FTIPTAL bit default 0, FTGELENFATURANO int, FTGETIRENVASITA varchar(40), "
         "FTSTOPAJORAN numeric(6,2), FTSTOPAJ numeric(18,2), FTSTOPAJBAKIYE numeric(18,2), "
         "FTMSFORAN numeric(6,2), FTMSF numeric(18,2), FTONTOPLAMTUTAR numeric(18,2), "
         "FTIRSALIYENO varchar(12), FTIRSALIYETARIHI datetime, FTPULSTR varchar(40), "
         "FTPULTUTAR numeric(18,2), FTFATURATIPKODU int, FTSUPALANTUTAR numeric(18,2), "
         "FTKIMYAGERLIKTUTAR numeric(18,2), FTOZETBEYANTUTAR numeric(18,2), "
         "FTKONTROLBELGETUTAR numeric(18,2), FTKOLCUMUHAFAZATUTAR numeric(18,2), "
         "FTTIRKARNETUTAR numeric(18,2), FTBANKADEKONTTUTAR numeric(18,2), "
         "FTBEYANNAMEKDVTUTARI numeric(18,2), FTSERBEST1STR varchar(40), FTSERBEST2STR varchar(40), "
         "FTSERBEST3STR varchar(40), FTSERBEST4STR varchar(40), FTSERBEST5STR varchar(75), "
         "FTSERBEST6STR varchar(75), FTSERBEST7STR varchar(75), FTSERBEST8STR varchar(75), "
         "FTSERBEST9STR varchar(75), FTSERBEST10STR varchar(75), FTSERBEST11STR varchar(75), "
         "FTSERBEST12STR varchar(75), FTSERBEST13STR varchar(75), FTSERBEST14STR varchar(75), "
         "FTSERBEST1DEGER numeric(18,2), FTSERBEST2DEGER numeric(18,2), FTSERBEST3DEGER numeric(18,2), "
         "FTSERBEST4DEGER numeric(18,2), FTSERBEST5DEGER numeric(18,2), FTSERBEST6DEGER numeric(18,2), "
         "FTSERBEST7DEGER numeric(18,2), FTSERBEST8DEGER numeric(18,2), FTSERBEST9DEGER numeric(18,2), "
         "FTSERBEST10DEGER numeric(18,2), FTSERBEST11DEGER numeric(18,2), FTSERBEST12DEGER numeric(18,2), "
         "FTSERBEST13DEGER numeric(18,2), FTSERBEST14DEGER numeric(18,2), FTLIRATURU int, "
         "FTNETAGIRLIK numeric(18,2), FTSERBEST1TC bit, FTSERBEST2TC bit, FTSERBEST3TC bit, FTSERBEST4TC bit, "
         "FTSERBEST5TC bit, FTSERBEST6TC bit, FTSERBEST7TC bit, FTSERBEST8TC bit, FTSERBEST9TC bit, "
         "FTSERBEST10TC bit, FTSERBEST11TC bit, FTSERBEST12TC bit, FTSERBEST13TC bit, FTSERBEST14TC bit, "
         "FTOLUSTURAN varchar(12), FTOLUSTURMAZAMANI datetime, FTGUNCELLEYEN varchar(12), "
         "FTGUNCELLEMEZAMANI datetime, FTPROJEADI varchar(40), FTKOMISYONTIPIKODU varchar(6), "
         "FTSERBEST1KODU varchar(12), FTSERBEST2KODU varchar(12), FTSERBEST3KODU varchar(12), "
         "FTSERBEST4KODU varchar(12), FTSERBEST5KODU varchar(12), FTSERBEST6KODU varchar(12), "
         "FTSERBEST7KODU varchar(12), FTSERBEST8KODU varchar(12), FTSERBEST9KODU varchar(12), "
         "FTSERBEST10KODU varchar(12), FTSERBEST11KODU varchar(12), FTSERBEST12KODU varchar(12), "
         "FTSERBEST13KODU varchar(12), FTSERBEST14KODU varchar(12), FTKONTEYNERSAYISI int, "
         "FTFATURAPATH varchar(400), HESAPACIKLAMA ntext, EFATURAINVOICEID varchar(16), "
         "EFATURAUUID varchar(40), EFATURATYPE int, EFATURATEMELTICARI int, EFATURASERVICE int, "
         "EFATURAPROVIDERID int, EFATURAFILE image, EFATURAFILETYPE int, EFATURASTATUS int, "
         "EARSIVELEKTRONIK bit, EARSIVEPOSTA varchar(120), EFATURAUBLXML image, FTGERCEKKISI bit, "
         "FTGERCEKKISIADI varchar(50), FTGERCEKKISISOYADI varchar(50), EFAKSIRKETADI varchar(60), "
         "EFAKSEHIR varchar(35), EFAKVERGINO varchar(20), EFAKULKEKODU varchar(3), EFIBAN varchar(32), "
         "EFHESAPDOVIZ int, EFODEMENOT varchar(255), EFODEMESEKLIKODU varchar(3), "
         "EFODEMESEKLIDIGERACIKLAMA varchar(100), EFODEMEARACISIADI varchar(60), EFFATURAISLEMTIPI int, "
         "EFKDVISTISNAKODU varchar(4), FTTOPLAMISKONTO numeric(18,2), FTTOPLAMISKONTOORAN numeric(12,5), "
         "FTEFGIDENXML ntext"},
    {"FTPROJEKODU", "PK_FTPROJEKODU", "PROJEKODUID", {"FK_FTPROJEK_REFERENCE_FTFATURA", "FTFATURAID", "FTFATURA", "FTFATURAID"},
         "PROJEKODUID int identity, FTFATURAID int, KODU varchar(30)"},
    {"FTFATURAEK", "PK_FTFATURAEK", "FTFATURAEKID", {"FK_FTFATURA_REFERENCE_FTFATURA", "FTFATURAID", "FTFATURA", "FTFATURAID"},
         "FTFATURAEKID int identity, FTFATURAID int, ACIKLAMA varchar(255), DOSYAADI varchar(255), "
         "DOSYAZAMANI datetime, DOSYABOYU int, DOSYA image"},
    {"FTSABIT", "PK_FTSABIT", "FTSABITID", {},
         "FTSABITID int identity, FTFATURASERINO varchar(3), FTFATURABASLANGICNO int, "
         "FTKDVSABITI numeric(6,2), FTTAHSILMAKBUZUSERINO varchar(3), FTTAHSILMAKBUZUBASLANGICNO int, "
         "FTDEKONTBASLANGICNO int, FTUNVAN varchar(60), FTADRES1 varchar(60), FTADRES2 varchar(60), "
         "FTADRES3 varchar(60), FTADRES4 varchar(60), FTADRESBAS bit, FTADRESDEKONTABAS bit, "
         "FTADRESMAKBUZABAS bit, FTADRESTEDIYEYEBAS bit, FTIL varchar(15), FTILBAS bit, "
         "FTVERGIDAIRENO varchar(40), FTVERGIDAIRENOBAS bit, FTMUFREDATBAS bit, FTFATURATIPI int, "
         "FTDEKONTTIPI int, FTTAHSILMAKBUZUTIPI int, FTSTOPAJSABITI numeric(6,2), FTMSFSABITI numeric(6,2), "
         "FTDEKONTNOYAZ bit, FTFATURANOTIPI int, FTTEDIYEMAKBUZUSERINO varchar(3), "
         "FTTEDIYEMAKBUZUBASLANGICNO int, FTLIRATURU int, FT1BYREFERANSNOSTRYAZ bit, FT1BYREFERANSNOYAZ bit, "
         "FTSABITKOMISYONTUTARI numeric(18,2), FTGVTEVKIFATSABITI numeric(6,2), FTILGISABITI varchar(400), "
         "FTEXPORTFOLDER varchar(255), FTFTPHOSTNAME varchar(255), FTFTPPORT int, FTFTPUSER varchar(80), "
         "FTFTPPASSWORD varchar(80), FTFTPDIR varchar(255), FTFTPOTO bit, FTYEDEKLENSIN bit, "
         "FTEXPORTFOLDER2 varchar(255), FTEXPHATALIDEVAM bit, FTTIP1REFERANSNOTURU int, "
         "FTACILISKACGUNLUK int, SOLMENUGELIRACIK bit, SOLMENUGIDERACIK bit, SOLMENUDIGERACIK bit, "
         "EFATURAFIRMAID int, EFATURAFIRMAWEB varchar(100), EFATURAHARFGRUBU varchar(3), "
         "EARSIVHARFGRUBU varchar(3), FTDEFAULTFATURA int, EFATURASERVICE int, "
         "EFATURAFIRMAKISAKODU varchar(40), EFATURAUSERNAME varchar(40), EFATURAPASSWORD varchar(100), "
         "EFATURAUSERNAMETKEP varchar(40), EFATURAPASSWORDTKEP varchar(100), EFATURAFORMATNAME1 varchar(60), "
         "EFATURAFORMATNAME2 varchar(60), EFATURATURKKEPSERVICEURL varchar(255), FTDEKONTIMAGE image, "
         "FTTOPLUDEKONTDOKUMTIP int, FTDEKONTONGORUNTUALTYAZI text, AZAMIUCRET numeric(18,2), "
         "FTDEFAULTEFATURATIP int"},
    {"FTEFATURASIRA", "PK_FTEFATURASIRA", "EFATURASIRAYIL", {},
         "EFATURASIRAYIL int not null, EFATURASIRANO int, EARSIVSIRANO int"},
    {"FTTAHSILMAKBUZU", "PK_FTTAHSILMAKBUZU", "FTTAHSILMAKBUZUID", {},
         "FTTAHSILMAKBUZUID int identity, FTTAHSILTURU int, FTTMBANKA varchar(30), "
         "FTTMBANKAHESAPNO varchar(20), FTTAHSILMAKBUZUSERINO varchar(3), FTTAHSILMAKBUZUSIRANO int, "
         "FTTAHSILMAKBUZUTARIHI datetime, FTTMFIRMA int, FTTMADI varchar(60), FTTMCADDE varchar(60), "
         "FTTMPOSTAKODU varchar(10), FTTMILILCE varchar(35), FTTMVERGIDAIRESI varchar(30), "
         "FTTMVERGINO varchar(15), FTTMTOPLAMTUTAR numeric(18,2), FTTMACIKLAMA varchar(255), "
         "FTTMLIRATURU int, FTTOLUSTURAN varchar(12), FTTOLUSTURMAZAMANI datetime, "
         "FTTGUNCELLEYEN varchar(12), FTTGUNCELLEMEZAMANI datetime, FTTCEKNO varchar(30), "
         "FTTCEKTAHSILTARIHI datetime, FTTFATURAID int, FTTKAPATILANFATURASTR varchar(15)"},
    {"FTTAHSILMAKBUZUDETAIL", "PK_FTTAHSILMAKBUZUDETAIL", "FTTMDETAILID", {"FK_FTTAHSIL_REFERENCE_FTTAHSIL", "FTTAHSILMAKBUZUID", "FTTAHSILMAKBUZU", "FTTAHSILMAKBUZUID"},
         "FTTMDETAILID int identity, FTTAHSILMAKBUZUID int, FTTMSIRANO int, FTTMACIKLAMA varchar(60), "
         "FTTMMUFREDAT varchar(10), FTTMTUTAR numeric(18,2)"},
    {"FTDEKONT", "PK_FTDEKONT", "FTDEKONTID", {},
         "FTDEKONTID int identity, FTDFIRMA int, FTDADI varchar(60), FTDCADDE varchar(60), "
         "FTDPOSTAKODU varchar(10), FTDILILCE varchar(35), FTDVERGIDAIRESI varchar(30), "
         "FTDVERGINO varchar(15), FTDHESAPNO varchar(24), FTDSIRANO int, FTDTARIH datetime, "
         "FTDTOPLAMTUTAR numeric(18,2), FTDACIKLAMA varchar(255), FTDKAPALI bit, FTDIPTAL bit default 0, "
         "FTDTIPKODU int, FTDGUMRUGU varchar(6), FTDTESCILTARIHI datetime, FTDTESCILNO varchar(18), "
         "FTDCIFKIYMETI numeric(18,2), FTDCINSI varchar(50), FTDMIKTARI numeric(18,2), FTDKAPADETI int, "
         "FTDFATURATUTARI numeric(18,2), FTDFATURADK varchar(3), FTDGETIRENVASITA varchar(40), "
         "FTDFATURASERI varchar(3), FTDFATURAYIL int, FTDFATURANO int, FTDITHALATCIIHRACATCI varchar(60), "
         "FTDKONSIMENTONO varchar(40), FTDLIRATURU int, FTDOLUSTURAN varchar(12), "
         "FTDOLUSTURMAZAMANI datetime, FTDGUNCELLEYEN varchar(12), FTDGUNCELLEMEZAMANI datetime, "
         "FTDPROJEADI varchar(40), FTDDEKONTPATH varchar(400)"},
    {"FTDEKONTDETAIL", "PK_FTDEKONTDETAIL", "FTDEKONTDETAILID", {"FK_FTDEKONT_REFERENCE_FTDEKONT", "FTDEKONTID", "FTDEKONT", "FTDEKONTID"},
         "FTDEKONTDETAILID int identity, FTDEKONTID int, FTBELGEADI varchar(60), FTBELGEKODU varchar(16), "
         "FTBELGETARIHI datetime, FTTUTAR numeric(18,2), FTKDVORANTIPI int, FTKDV numeric(18,2), "
         "TABLODANCEKILDI bit, MASRAFTURU varchar(10), MASRAFTEDARIKCIKODU varchar(15), ODENMIS bit"},
    {"FTDEKONTBELGE", "PK_FTDEKONTBELGE", "FTDEKONTBELGEID", {},
         "FTDEKONTBELGEID int identity, FTDEKONTBELGENO int, FTDEKONTBELGEADI varchar(60), "
         "FTSTANDARTUCRET numeric(18,2), FTKELVOFRDAHIL bit, FTDUCRETTIPI int, "
         "FTDBEYANNAMEVERGIKODU varchar(3), FTMASRAFTIPI varchar(4)"},
    {"FTDPROJEKODU", "PK_FTDPROJEKODU", "PROJEKODUID", {"FK_FTDPROJE_REFERENCE_FTDEKONT", "FTDEKONTID", "FTDEKONT", "FTDEKONTID"},
         "PROJEKODUID int identity, FTDEKONTID int, KODU varchar(30)"},
    {"FTCARIHAREKET", "PK_FTCARIHAREKET", "FTCARIHAREKETID", {},
         "FTCARIHAREKETID int identity, FTUSERID int, FTFIRMAKODU int, FTTARIH datetime, FTSERI varchar(3), "
         "FTSERINO int, FTTURU varchar(1), FTBORC numeric(18,2), FTALACAK numeric(18,2), "
         "FTBAKIYE numeric(18,2), FTCKAPALI bit, FTDOSYAYIL int, FTDOSYANO int, FTTESCILTARIHI datetime, "
         "FTTESCILNO varchar(18), FTFATURAID int, FTKAPATILANFATURASTR varchar(15), FTEFATURATYPE int"},
    {"FTCARIGENEL", "PK_FTCARIGENEL", "FTCARIGENELID", {},
         "FTCARIGENELID int identity, FTCGUSERID int, FTCGFIRMAKODU int, FTCGFIRMAADI varchar(60), "
         "FTCGDEVREDENBAKIYE numeric(18,2), FTCGBORC numeric(18,2), FTCGALACAK numeric(18,2), "
         "FTCGBAKIYE numeric(18,2)"},
    {"FTMARJIN", "PK_FTMARJIN", "FTMARJINID", {},
         "FTMARJINID int identity, FTMARJINNO int, FTTOPMARJIN numeric(9,2), FTLEFTMARJIN numeric(9,2), "
         "FTRIGHTMARJIN numeric(9,2), FTBOTTOMMARJIN numeric(9,2), FTLENGTH numeric(9,2), "
         "FTWIDTH numeric(9,2)"},
    {"FTFATURAKALEM", "PK_FTFATURAKALEM", "FTFTFATURAKALEMID", {},
         "FTFTFATURAKALEMID int identity, FTFATURAKALEMADI varchar(75), "
         "FTFATURAKALEMSTANDARTUCRET numeric(18,2), FTKELVOFRDAHIL bit, FTFATURAKALEMKODU varchar(12), "
         "FTFORMULTIPI int, FTFORMULTOPLAMATIPI int, FTFIRMAID int, TABANUCRETVAR bit, "
         "TABANUCRET numeric(18,2), TAVANUCRETVAR bit, TAVANUCRET numeric(18,2)"},
    {"FTFKFORMULCIF", "PK_FTFKFORMULCIF", "ID", {"FK_FTFKFORM_REFERENCE_FTFATURA", "FTFTFATURAKALEMID", "FTFATURAKALEM", "FTFTFATURAKALEMID"},
         "ID int identity, FTFTFATURAKALEMID int, KURALSIRANO int, ALTKOD varchar(6), "
         "BASLANGICCIF numeric(18,2), BITISCIF numeric(18,2), DEGERTIPI int, DEGER numeric(18,2), "
         "CIFYZD numeric(12,6)"},
    {"FTFKFORMULKSAYI", "PK_FTFKFORMULKSAYI", "ID", {"FK_FTFKFORM_REF2_FTFATURA", "FTFTFATURAKALEMID", "FTFATURAKALEM", "FTFTFATURAKALEMID"},
         "ID int identity, FTFTFATURAKALEMID int, EKSIKAMYONSAYISI int, MAKSIMUMKAMYONSAYISI int, "
         "KAMYONBASIUCRET numeric(18,2)"},
    {"FTFKBEYANNAMEKALEM", "PK_FTFKBEYANNAMEKALEM", "ID", {"FK_FTFKBEYA_REFERENCE_FTFATURA", "FTFTFATURAKALEMID", "FTFATURAKALEM", "FTFTFATURAKALEMID"},
         "ID int identity, FTFTFATURAKALEMID int, MUAFKALEMSAYISI int, KALEMBASIUCRET numeric(18,2)"},
    {"FATURAKALEMINDIRIM", "PK_FATURAKALEMINDIRIM", "FATURAKALEMINDIRIMID", {"FK_FAT2_REFERENCE_FTFATURA", "FTFTFATURAKALEMID", "FTFATURAKALEM", "FTFTFATURAKALEMID"},
         "FATURAKALEMINDIRIMID int identity, FTFTFATURAKALEMID int, IM_SCOPE1BAS int, IM_SCOPE1SON int, "
         "IM_SCOPE1ORAN numeric(12,4), IM_SCOPE2BAS int, IM_SCOPE2SON int, IM_SCOPE2ORAN numeric(12,4), "
         "IM_SCOPE3BAS int, IM_SCOPE3SON int, IM_SCOPE3ORAN numeric(12,4), EX_SCOPE1BAS int, "
         "EX_SCOPE1SON int, EX_SCOPE1ORAN numeric(12,4), EX_SCOPE2BAS int, EX_SCOPE2SON int, "
         "EX_SCOPE2ORAN numeric(12,4), EX_SCOPE3BAS int, EX_SCOPE3SON int, EX_SCOPE3ORAN numeric(12,4)"},
    {"FATURAKALEMINDIRIMFIRMA", "PK_FATURAKALEMINDIRIMFIRMA", "FATURAKALEMINDIRIMFIRMAID", {"FK_FTFATKIFIR_REFERENCE_FATKALIN", "FATURAKALEMINDIRIMID", "FATURAKALEMINDIRIM", "FATURAKALEMINDIRIMID"},
         "FATURAKALEMINDIRIMFIRMAID int identity, FATURAKALEMINDIRIMID int, ADRESID int"},
    {"FTTEDIYEMAKBUZU", "PK_FTTEDIYEMAKBUZU", "FTTEDIYEMAKBUZUID", {},
         "FTTEDIYEMAKBUZUID int identity, FTTEDIYEMAKBUZUSERINO varchar(3), FTTEDIYEMAKBUZUSIRANO int, "
         "FTTEDIYEMAKBUZUTARIHI datetime, FTTDFIRMA int, FTTDADI varchar(60), FTTDCADDE varchar(60), "
         "FTTDPOSTAKODU varchar(10), FTTDILILCE varchar(35), FTTDVERGIDAIRESI varchar(30), "
         "FTTDVERGINO varchar(15), FTTDTOPLAMTUTAR numeric(18,2), FTTDACIKLAMA varchar(255), "
         "FTTDLIRATURU int, FTTDOLUSTURAN varchar(12), FTTDOLUSTURMAZAMANI datetime, "
         "FTTDGUNCELLEYEN varchar(12), FTTDGUNCELLEMEZAMANI datetime"},
    {"FTTEDIYEMAKBUZUDETAIL", "PK_FTTEDIYEMAKBUZUDETAIL", "FTTDDETAILID", {"FK_FTTEDIYE_REFERENCE_FTTEDIYE", "FTTEDIYEMAKBUZUID", "FTTEDIYEMAKBUZU", "FTTEDIYEMAKBUZUID"},
         "FTTDDETAILID int identity, FTTEDIYEMAKBUZUID int, FTTDSIRANO int, FTTDACIKLAMA varchar(60), "
         "FTTDTUTAR numeric(18,2)"},
    {"USTYAZI", "PK_USTYAZI", "USTYAZIID", {"FK_USTYAZI_REFERENCE_FTDEKONT", "FTDEKONTID", "FTDEKONT", "FTDEKONTID"},
         "USTYAZIID int identity, FTDEKONTID int, ISEMRITARIHI datetime, ISEMRINO varchar(12), "
         "ALINANAVANSTUTARI numeric(18,5), BEYANNAMESURETI bit, YATIRIMTESVIKBELGESI bit, "
         "HIZMETFATURAMIZ bit, BORCDEKONTUMUZ bit, KONTROLBELGESI bit, ONSTATUBELGESI bit, ALAN1CHECK bit, "
         "ALAN1STR varchar(30), ALAN2CHECK bit, ALAN2STR varchar(30), ALAN3CHECK bit, ALAN3STR varchar(30), "
         "ALAN4CHECK bit, ALAN4STR varchar(30), ALAN5CHECK bit, ALAN5STR varchar(30), ALAN6CHECK bit, "
         "ALAN6STR varchar(30), BELGEYER varchar(20), BELGETARIH datetime, DEKONTTOPLAM numeric(18,2), "
         "ALAN1YIL int, ALAN2YIL int, ALAN3YIL int, ALAN4YIL int, ALAN5YIL int, ALAN6YIL int"},
    {"KOMISYONTIPI", "PK_KOMISYONTIPI", "KODU", {},
         "KODU varchar(6) not null, ADI varchar(40), IPTAL bit"},
    {"PROJEFIRMAKONTROL", "PK_PROJEFIRMAKONTROL", "PROJEFIRMAKONTROLID", {},
         "PROJEFIRMAKONTROLID int identity, FIRMAID int not null, EXPORTFOLDER varchar(255), YEDEKLENSIN bit, "
         "EXPORTFOLDER2 varchar(255), FIRMAYAOZELFTPVAR bit, FTPHOSTNAME varchar(255), FTPPORT int, "
         "FTPUSER varchar(80), FTPPASSWORD varchar(80), FTPDIR varchar(255)"},
    {"FTFIRMAREFERANS", "PK_FTFIRMAREFERANS", "FTFIRMAREFERANSID", {"FK_FTFIRMAR_REFERENCE_FTFATURA", "FTFATURAID", "FTFATURA", "FTFATURAID"},
         "FTFIRMAREFERANSID int identity, FTFATURAID int, FIRMAREFERANSNO varchar(40)"},
    {"FTDFIRMAREFERANS", "PK_FTDFIRMAREFERANS", "FTDFIRMAREFERANSID", {"FK_FTDFIRMA_REFERENCE_FTDEKONT", "FTDEKONTID", "FTDEKONT", "FTDEKONTID"},
         "FTDFIRMAREFERANSID int identity, FTDEKONTID int, FIRMAREFERANSNO varchar(40)"},
    {"FTGIDERFATURASI", "PK_FTGIDERFATURASI", "GIDERFATURASIID", {},
         "GIDERFATURASIID int identity, FATURANO varchar(20), FATURATARIHI datetime, ADRESID int, KAPALI bit, "
         "ACIKLAMA varchar(255), GIDERTURU varchar(4), VADETARIHI datetime, TUTAR numeric(18,2), "
         "KDVORAN numeric(18,2), KDVTUTAR numeric(18,2), TOPLAMTUTAR numeric(18,2), OLUSTURAN varchar(12), "
         "OLUSTURMAZAMANI datetime, SONGUNCELLEYEN varchar(12), SONGUNCELLEMEZAMANI datetime"},
    {"FTGIDERFISITURU", "PK_FTGIDERFISITURU", "KODU", {},
         "KODU varchar(4) not null, ADI varchar(50), IPTAL bit"},
    {"FTGIDERFISI", "PK_FTGIDERFISI", "GIDERFISIID", {},
         "GIDERFISIID int identity, FISNO varchar(20), FISTARIHI datetime, FISTURU varchar(4), "
         "ACIKLAMA varchar(255), TUTAR numeric(18,2), KDVORAN numeric(18,2), KDVTUTAR numeric(18,2), "
         "TOPLAMTUTAR numeric(18,2), OLUSTURAN varchar(12), OLUSTURMAZAMANI datetime, "
         "SONGUNCELLEYEN varchar(12), SONGUNCELLEMEZAMANI datetime"},
    {"FTODEMEMAKBUZU", "PK_FTODEMEMAKBUZU", "FTODEMEMAKBUZUID", {},
         "FTODEMEMAKBUZUID int identity, TARIHI datetime, ADRESID int, ACIKLAMA varchar(255), "
         "TUTAR numeric(18,2), OLUSTURAN varchar(12), OLUSTURMAZAMANI datetime, SONGUNCELLEYEN varchar(12), "
         "SONGUNCELLEMEZAMANI datetime"},
    {"FTODEMEMAKBUZUDETAIL", "PK_FTODEMEMAKBUZUDETAIL", "FTODEMEMAKBUZUDETAILID", {"FK_FTODEMEM_REFERENCE_FTODEMEM", "FTODEMEMAKBUZUID", "FTODEMEMAKBUZU", "FTODEMEMAKBUZUID"},
         "FTODEMEMAKBUZUDETAILID int identity, FTODEMEMAKBUZUID int, ODEMETURU int, "
         "NAKITMAKBUZNO varchar(20), BHBANKAADI varchar(30), BHBANKAHESAPNO varchar(30), CEKNO varchar(20), "
         "CEKTAHSILTARIHI datetime, ACIKLAMA varchar(255), TUTAR numeric(18,2)"},
    {"FTMASRAFFIRMA", "PK_FTMASRAFFIRMA", "MASRAFFIRMAID", {},
         "MASRAFFIRMAID int identity, KOD1 varchar(15) not null, KOD2 varchar(15), TURU varchar(12), "
         "ADI varchar(100), CADDE varchar(100), POSTAKODU varchar(6), IL varchar(30), ILCE varchar(30), "
         "ULKEKODU varchar(3), VERGIDAIRESI varchar(30), VERGINO varchar(20), TELEFON varchar(16), "
         "FAX varchar(16)"},
    {"FTBANKA", "PK_FTBANKA", "FTBANKAID", {},
         "FTBANKAID int identity, FTBANKAADI varchar(30), FTBANKAHESAPNO varchar(20)"},
    {"FTGIDERRAPORTEMP", "PK_FTGIDERRAPORTEMP", "TEMPID", {},
         "TEMPID int identity, KULLANICIID int, BELGETURU int, GIDERTURU varchar(5), GIDERNO varchar(20), "
         "GIDERTARIHI datetime, ADRESID int, ACIKLAMA varchar(255), ACIKLAMA2 varchar(255), KAPALI bit, "
         "VADETARIHI datetime, DEMIRBAS bit, TUTAR numeric(18,2), KDVORAN numeric(18,2), "
         "KDVTUTAR numeric(18,2), TOPLAMTUTAR numeric(18,2)"},
    {"FTGELIRGIDERRAPORTEMP", "PK_FTGELIRGIDERRAPORTEMP", "TEMPID", {},
         "TEMPID int identity, KULLANICIID int, GELIRGIDER int, BELGETIPI int, BELGETARIHI datetime, "
         "BELGENO varchar(24), ADRESID int, DOVIZCINSI int, TUTAR numeric(18,2), KDVORAN numeric(18,2), "
         "KDVTUTAR numeric(18,2), TOPLAMTUTAR numeric(18,2), KAPALI bit"},
    {"QVD_MASRAFTIPLERI", "PK_QVD_MASRAFTIPLERI", "KODU", {},
         "KODU varchar(4) not null, ADI varchar(60), IPTAL bit"},
    {"FTVIRMAN", "PK_FTVIRMAN", "FTVIRMANID", {},
         "FTVIRMANID int identity, FTVSIRANO int, FTVTARIH datetime, FTVAKTARANFIRMAID int, "
         "FTVAKTARILANFIRMAID int, FTVLIRATURU int, FTVTUTAR numeric(18,2), FTVACIKLAMA varchar(100), "
         "FTVNOT varchar(255), FTVOLUSTURAN varchar(12), FTVOLUSTURMAZAMANI datetime, "
         "FTVGUNCELLEYEN varchar(12), FTVGUNCELLEMEZAMANI datetime"},
    {"FTIBANLISTE", "PK_FTIBANLISTE", "FTIBANLISTEID", {},
         "FTIBANLISTEID int identity, FTHESAPADI varchar(50), FTIBAN varchar(32), FTHESAPDOVIZ int, "
         "FTODEMENOT varchar(255)"},
    {"KDVISTISNALARI", "PK_KDVISTISNALARI", "KODU", {},
         "KODU varchar(4) not null, ADI varchar(255), IPTAL bit"},
    {"FTFATURAKALEMRAPOR", "PK_FTFATURAKALEMRAPOR", "FATURAKALEMRAPORID", {},
         "FATURAKALEMRAPORID int identity, FTFATURAID int, KULLANICIID int, KODU varchar(12), "
         "STR varchar(75), DEGER numeric(18,2)"},
};

// A column that the upgrade list adds with a default gets that default where
// a table is made with the column: a row written without it (by this program
// or another) then reads the same on a new database as on one the list
// brought up to date, and no report's filter on the value drops it. The
// service address's placeholder is configuration, not a literal, and stays
// out; the settings load fills an empty address.
QString listDefault(const ColumnChange& change)
{
    if (change.op == ColumnChange::Op::VarsayilanliEkle)
        return change.defaultValue == QStringView(kServisAdresiYertutucu) ? QString() : change.defaultValue;
    // "FTIPTAL bit +null default 0": the default written in the extra text.
    static const QRegularExpression inExtra(QStringLiteral(R"(\bdefault\s+(.+?)\s*$)"), QRegularExpression::CaseInsensitiveOption);
    const auto m = inExtra.match(change.extra);
    return change.op == ColumnChange::Op::Ekle && m.hasMatch() ? m.captured(1) : QString();
}

void upgradeListDefaults(QList<TableDef>& tables)
{
    for (const UpgradeStep& step : yukseltmeAdimlari())
        for (const ColumnChange& change : step.columns) {
            const QString value = listDefault(change);
            if (value.isEmpty())
                continue;
            for (TableDef& t : tables) {
                if (t.name.compare(step.table, Qt::CaseInsensitive) != 0)
                    continue;
                for (ColumnDef& c : t.columns)
                    if (c.name.compare(change.column, Qt::CaseInsensitive) == 0)
                        c.defaultValue = value;
            }
        }
}

}  // namespace

const QList<TableDef>& programTablolari()
{
    static const QList<TableDef> tables = [] {
        QList<TableDef> t = buildTables(std::begin(kTables), std::end(kTables));
        upgradeListDefaults(t);
        return t;
    }();
    return tables;
}

}  // namespace kf::schema
