#include "core/schema/UpgradeSteps.h"

#include <QRegularExpression>
#include <iterator>
#include <stdexcept>

namespace kf::schema {

namespace {

struct StepSpec {
    StepKind kind;
    const char* table;
    const char* body;  // entries separated by "; "
};

using enum StepKind;

const StepSpec kSteps[] = {
    {Kolonlar, "FTSABIT",  // 1
      "SOLMENUGELIRACIK bit default 1; SOLMENUGIDERACIK bit default 1; SOLMENUDIGERACIK bit default 1"},
    {Kolonlar, "FTGIDERFATURASI",  // 2
      "GIDERTURU varchar(4); VADETARIHI datetime"},
    {Kolonlar, "FTSABIT",  // 3
      "EFATURAFIRMAID int default 0; EFATURAFIRMAWEB varchar(100); "
      "EFATURAHARFGRUBU varchar(3) default 'EFA'; EARSIVHARFGRUBU varchar(3) default 'EAR'; "
      "FTDEFAULTFATURA int default 0; EFATURASERVICE int default 0; EFATURAFIRMAKISAKODU varchar(40); "
      "EFATURAUSERNAME varchar(40); EFATURAPASSWORD varchar(100); EFATURAUSERNAMETKEP varchar(40); "
      "EFATURAPASSWORDTKEP varchar(100); EFATURAFORMATNAME1 varchar(60) default 'general.xslt'; "
      "EFATURAFORMATNAME2 varchar(60) default 'earsiv.xslt'; "
      "EFATURATURKKEPSERVICEURL varchar(255) default {TURKKEP}"},
    {Kolonlar, "FTFATURA",  // 4
      "FTILCE varchar(60); FTULKE varchar(40); FTULKEISOA2KODU varchar(3)"},
    {Kolonlar, "ADRES",  // 5
      "EFATURAILCE varchar(60); EFATURAIL varchar(35)"},
    {Kolonlar, "FTFATURA",  // 6
      "FTOLUSTURAN varchar(12); FTOLUSTURMAZAMANI datetime; FTGUNCELLEYEN varchar(12); "
      "FTGUNCELLEMEZAMANI datetime"},
    {Kolonlar, "FTTAHSILMAKBUZU",  // 7
      "FTTOLUSTURAN varchar(12); FTTOLUSTURMAZAMANI datetime; FTTGUNCELLEYEN varchar(12); "
      "FTTGUNCELLEMEZAMANI datetime; FTTCEKNO varchar(30); FTTCEKTAHSILTARIHI datetime"},
    {Kolonlar, "FTTEDIYEMAKBUZU",  // 8
      "FTTDOLUSTURAN varchar(12); FTTDOLUSTURMAZAMANI datetime; FTTDGUNCELLEYEN varchar(12); "
      "FTTDGUNCELLEMEZAMANI datetime"},
    {Kolonlar, "FTDEKONT",  // 9
      "FTDOLUSTURAN varchar(12); FTDOLUSTURMAZAMANI datetime; FTDGUNCELLEYEN varchar(12); "
      "FTDGUNCELLEMEZAMANI datetime"},
    {Kolonlar, "FTDEKONTBELGE",  // 10
      "FTDEKONTBELGEADI varchar(30) to varchar(60)"},
    {Kolonlar, "FTDEKONTDETAIL",  // 11
      "FTBELGEADI varchar(40) to varchar(60)"},
    {Kolonlar, "FTSABIT",  // 12
      "FTILGISABITI varchar(400) default 'BEYANNAME BEDELİ'; FT1BYREFERANSNOSTRYAZ bit default 1; "
      "FT1BYREFERANSNOYAZ bit default 1; FTSABITKOMISYONTUTARI numeric(18,2) default 0"},
    {Kolonlar, "FTFATURA",  // 13
      "FTREFERANSNUMARASI varchar(32); FTPROJEADI varchar(40); FTKOMISYONTIPIKODU varchar(6)"},
    {Kolonlar, "FTSABIT",  // 14
      "FTEXPORTFOLDER varchar(255); FTFTPHOSTNAME varchar(255); FTFTPPORT int; FTFTPUSER varchar(80); "
      "FTFTPPASSWORD varchar(80); FTFTPDIR varchar(255); FTFTPOTO bit default 0; "
      "FTYEDEKLENSIN bit default 0; FTEXPORTFOLDER2 varchar(255); FTEXPHATALIDEVAM bit default 0; "
      "FTTIP1REFERANSNOTURU int default 0; FTACILISKACGUNLUK int default 3"},
    {KomisyonTipleri, "KOMISYONTIPI", ""},  // 15
    {Kolonlar, "FTDEKONT",  // 16
      "FTDPROJEADI varchar(40)"},
    {Kolonlar, "PROJEFIRMAKONTROL",  // 17
      "EXPORTFOLDER varchar(255); YEDEKLENSIN bit default 0; EXPORTFOLDER2 varchar(255); "
      "FIRMAYAOZELFTPVAR bit default 0; FTPHOSTNAME varchar(255); FTPPORT int; FTPUSER varchar(80); "
      "FTPPASSWORD varchar(80); FTPDIR varchar(255)"},
    {MarjinSatirlari, "FTMARJIN", "1; 2; 3"},  // 18
    {Kolonlar, "KULLANICI",  // 19
      "FATURAUSER bit"},
    {Kolonlar, "FTDEKONTBELGE",  // 20
      "FTDEKONTBELGENO int"},
    {Kolonlar, "FTCARIHAREKET",  // 21
      "FTCKAPALI bit"},
    {Kolonlar, "FTFATURA",  // 22
      "FTIPTAL bit +null default 0"},
    {Kolonlar, "FTDEKONT",  // 23
      "FTDIPTAL bit +null default 0; FTDKAPALI bit; "
      "FTDTIPKODU int; FTDGUMRUGU varchar(6); FTDTESCILTARIHI datetime; FTDTESCILNO varchar(16); "
      "FTDCIFKIYMETI numeric(18,2); FTDCINSI varchar(50); FTDMIKTARI numeric(18,2); FTDKAPADETI int; "
      "FTDFATURATUTARI numeric(18,2); FTDFATURADK varchar(3); FTDGETIRENVASITA varchar(40); "
      "FTDFATURASERI varchar(3); FTDFATURANO int; FTDITHALATCIIHRACATCI varchar(60); "
      "FTDKONSIMENTONO varchar(40)"},
    {Kolonlar, "FTSABIT",  // 24
      "FTMUFREDATBAS bit; FTFATURATIPI int; FTDEKONTTIPI int; FTTAHSILMAKBUZUTIPI int; "
      "FTSTOPAJSABITI numeric(6,2); FTMSFSABITI numeric(6,2); FTDEKONTNOYAZ bit; FTFATURANOTIPI int; "
      "FTPULSTRSABITI varchar(40); FTGVTEVKIFATSABITI numeric(6,2) default 20; "
      "FTTEDIYEMAKBUZUSERINO varchar(3); FTTEDIYEMAKBUZUBASLANGICNO int; FTADRESTEDIYEYEBAS bit; "
      "FTTARIHFORMATI int default 0"},
    {Kolonlar, "FTFATURA",  // 25
      "FTNETAGIRLIK numeric(18,2)"},
    {Kolonlar, "FTSABIT",  // 26
      "FTLIRATURU int"},
    {Kolonlar, "FTFATURA",  // 27
      "FTLIRATURU int default 0"},
    {Kolonlar, "FTTAHSILMAKBUZU",  // 28
      "FTTMLIRATURU int default 0"},
    {Kolonlar, "FTDEKONT",  // 29
      "FTDLIRATURU int default 0"},
    {Kolonlar, "FTTEDIYEMAKBUZU",  // 30
      "FTTDLIRATURU int default 0"},
    {Kolonlar, "FTFATURA",  // 31
      "FTGELENFATURANO int; FTGETIRENVASITA varchar(40); FTSTOPAJORAN numeric(6,2); "
      "FTSTOPAJ numeric(18,2); FTSTOPAJBAKIYE numeric(18,2); FTMSFORAN numeric(6,2); "
      "FTMSF numeric(18,2); FTONTOPLAMTUTAR numeric(18,2); FTIRSALIYENO varchar(12); "
      "FTIRSALIYETARIHI datetime; FTPULSTR varchar(40); FTPULTUTAR numeric(18,2); FTFATURATIPKODU int; "
      "FTSUPALANTUTAR numeric(18,2); FTKIMYAGERLIKTUTAR numeric(18,2); FTOZETBEYANTUTAR numeric(18,2); "
      "FTKONTROLBELGETUTAR numeric(18,2); FTKOLCUMUHAFAZATUTAR numeric(18,2); "
      "FTTIRKARNETUTAR numeric(18,2); FTBANKADEKONTTUTAR numeric(18,2); "
      "FTBEYANNAMEKDVTUTARI numeric(18,2); FTSERBEST1STR varchar(40); FTSERBEST2STR varchar(40); "
      "FTSERBEST3STR varchar(40); FTSERBEST4STR varchar(40); FTSERBEST1DEGER numeric(18,2); "
      "FTSERBEST2DEGER numeric(18,2); FTSERBEST3DEGER numeric(18,2); FTSERBEST4DEGER numeric(18,2); "
      "FTDEKONTNO varchar(15); FTISLEM varchar(15); FTREFERANSINIZ varchar(15); "
      "FTREFERANSIMIZ varchar(20); FTGELDIGIGITTIGIULKE varchar(3); FTALICI varchar(60); "
      "FTTESLIMSEKLI varchar(3); FTSERBEST1STR varchar(40) to varchar(75); "
      "FTSERBEST2STR varchar(40) to varchar(75); FTSERBEST3STR varchar(40) to varchar(75); "
      "FTSERBEST4STR varchar(40) to varchar(75); FTSERBEST5STR varchar(75); FTSERBEST6STR varchar(75); "
      "FTSERBEST7STR varchar(75); FTSERBEST8STR varchar(75); FTSERBEST9STR varchar(75); "
      "FTSERBEST10STR varchar(75); FTSERBEST11STR varchar(75); FTSERBEST12STR varchar(75); "
      "FTSERBEST13STR varchar(75); FTSERBEST14STR varchar(75); FTSERBEST5DEGER numeric(18,2); "
      "FTSERBEST6DEGER numeric(18,2); FTSERBEST7DEGER numeric(18,2); FTSERBEST8DEGER numeric(18,2); "
      "FTSERBEST9DEGER numeric(18,2); FTSERBEST10DEGER numeric(18,2); FTSERBEST11DEGER numeric(18,2); "
      "FTSERBEST12DEGER numeric(18,2); FTSERBEST13DEGER numeric(18,2); FTSERBEST14DEGER numeric(18,2)"},
    {Kolonlar, "FTDEKONT",  // 32
      "FTDISLEM varchar(15); FTDREFERANSINIZ varchar(25); FTDREFERANSIMIZ varchar(20); "
      "FTDGELDIGIGITTIGIULKE varchar(3); FTDALICI varchar(60); FTDTESLIMSEKLI varchar(3)"},
    {Kolonlar, "FTTAHSILMAKBUZU",  // 33
      "FTTAHSILTURU int default 0; FTTMBANKA varchar(30); FTTMBANKAHESAPNO varchar(20)"},
    {Kolonlar, "FTCARIHAREKET",  // 34
      "FTDOSYAYIL int; FTDOSYANO int; FTTESCILTARIHI datetime; FTTESCILNO varchar(16)"},
    {Guncelleme, "FTFATURA", "UPDATE FTFATURA SET FTIPTAL = 0 WHERE FTIPTAL IS NULL"},  // 35
    {Guncelleme, "FTDEKONT", "UPDATE FTDEKONT SET FTDIPTAL = 0 WHERE FTDIPTAL IS NULL"},  // 36
    {Guncelleme, "FTDEKONT", "UPDATE FTDEKONT SET FTDKAPALI = 0 WHERE FTDKAPALI IS NULL"},  // 37
    {Kolonlar, "FTFATURA",  // 38
      "FTCIFKIYMETI numeric(18,5) to numeric(18,2); FTFATURATUTARI numeric(18,5) to numeric(18,2)"},
    {Kolonlar, "FTDEKONT",  // 39
      "FTDFATURATUTARI numeric(18,5) to numeric(18,2); FTDCIFKIYMETI numeric(18,5) to numeric(18,2)"},
    {Kolonlar, "USTYAZI",  // 40
      "DEKONTTOPLAM numeric(18,2)"},
    {Kolonlar, "FTDEKONTBELGE",  // 41
      "FTKELVOFRDAHIL bit default 1"},
    {Kolonlar, "FTFATURAKALEM",  // 42
      "FTKELVOFRDAHIL bit default 0"},
    {Kolonlar, "FTDEKONTDETAIL",  // 43
      "TABLODANCEKILDI bit default 0"},
    {Kolonlar, "FTFATURA",  // 44
      "FTSERBEST1TC bit default 0; FTSERBEST2TC bit default 0; FTSERBEST3TC bit default 0; "
      "FTSERBEST4TC bit default 0; FTSERBEST5TC bit default 0; FTSERBEST6TC bit default 0; "
      "FTSERBEST7TC bit default 0; FTSERBEST8TC bit default 0; FTSERBEST9TC bit default 0; "
      "FTSERBEST10TC bit default 0; FTSERBEST11TC bit default 0; FTSERBEST12TC bit default 0; "
      "FTSERBEST13TC bit default 0; FTSERBEST14TC bit default 0"},
    {Kolonlar, "FTFATURAKALEM",  // 45
      "FTFATURAKALEMKODU varchar(12)"},
    {Kolonlar, "FTFATURA",  // 46
      "FTSERBEST1KODU varchar(12); FTSERBEST2KODU varchar(12); FTSERBEST3KODU varchar(12); "
      "FTSERBEST4KODU varchar(12); FTSERBEST5KODU varchar(12); FTSERBEST6KODU varchar(12); "
      "FTSERBEST7KODU varchar(12); FTSERBEST8KODU varchar(12); FTSERBEST9KODU varchar(12); "
      "FTSERBEST10KODU varchar(12); FTSERBEST11KODU varchar(12); FTSERBEST12KODU varchar(12); "
      "FTSERBEST13KODU varchar(12); FTSERBEST14KODU varchar(12); FTKONTEYNERSAYISI int; "
      "FTFATURAPATH varchar(400)"},
    {Kolonlar, "FTDEKONT",  // 47
      "FTDDEKONTPATH varchar(400)"},
    {Kolonlar, "FTGIDERRAPORTEMP",  // 48
      "ADRESID int"},
    {Kolonlar, "FTGIDERFATURASI",  // 49
      "DEMIRBAS bit default 0"},
    {Kolonlar, "FTGIDERFISI",  // 50
      "DEMIRBAS bit default 0"},
    {Kolonlar, "FTGIDERRAPORTEMP",  // 51
      "DEMIRBAS bit default 0"},
    {Kolonlar, "FTFATURAKALEM",  // 52
      "FORMULTIPI int default 0; FTFORMULTOPLAMATIPI int default 0"},
    {Kolonlar, "FTFATURA",  // 53
      "HESAPACIKLAMA ntext"},
    {Kolonlar, "FTDEKONTBELGE",  // 54
      "FTDUCRETTIPI int default 0; FTDBEYANNAMEVERGIKODU varchar(3)"},
    {Kolonlar, "FTFKFORMULCIF",  // 55
      "ALTKOD varchar(6)"},
    {Kolonlar, "FTTAHSILMAKBUZU",  // 56
      "FTTFATURAID int"},
    {Kolonlar, "FTCARIHAREKET",  // 57
      "FTFATURAID int"},
    {Kolonlar, "FTTAHSILMAKBUZU",  // 58
      "FTTKAPATILANFATURASTR varchar(15)"},
    {Kolonlar, "FTCARIHAREKET",  // 59
      "FTKAPATILANFATURASTR varchar(15)"},
    {Kolonlar, "FTFATURA",  // 60
      "EFATURASERVICE int default 0; EFATURAPROVIDERID int; EFATURAINVOICEID varchar(16); "
      "EFATURAUUID varchar(40); EFATURATYPE int default 0; EFATURATEMELTICARI int default 0; "
      "EFATURAFILE image; EFATURAFILETYPE int; EFATURASTATUS int; EARSIVELEKTRONIK bit default 0; "
      "EARSIVEPOSTA varchar(120); EFATURAUBLXML image"},
    {Kolonlar, "FTCARIHAREKET",  // 61
      "FTEFATURATYPE int default 0"},
    {Kolonlar, "ADRES",  // 62
      "MUHASEBECARIKODU varchar(30)"},
    {Kolonlar, "SABITLER",  // 63
      "DOMAINUSERKULLANILACAK bit default 0"},
    {YilSayaci, "FTEFATURASIRA", ""},  // 64
    {Kolonlar, "FTDEKONT",  // 65
      "FTDFATURAYIL int"},
    {Kolonlar, "FTDEKONTDETAIL",  // 66
      "MASRAFTURU varchar(10); MASRAFTEDARIKCIKODU varchar(15); ODENMIS bit default 0"},
    {Kolonlar, "USTYAZI",  // 67
      "ALAN1YIL int; ALAN2YIL int; ALAN3YIL int; ALAN4YIL int; ALAN5YIL int; ALAN6YIL int"},
    {Kolonlar, "FTFATURA",  // 68
      "FTGERCEKKISI bit default 0; FTGERCEKKISIADI varchar(50); FTGERCEKKISISOYADI varchar(50)"},
    {Kolonlar, "FTDEKONTDETAIL",  // 69
      "FTKDV numeric(18,2)"},
    {Kolonlar, "FTFATURAKALEM",  // 70
      "FTFIRMAID int default 0"},
    {Kolonlar, "ULKELER",  // 71
      "EFATURAULKEKOD varchar(3)"},
    {Kolonlar, "FTFATURA",  // 72
      "EFAKSIRKETADI varchar(60); EFAKSEHIR varchar(35); EFAKVERGINO varchar(20); "
      "EFAKULKEKODU varchar(3); EFIBAN varchar(32); EFHESAPDOVIZ int default 1; "
      "EFODEMENOT varchar(255); EFODEMESEKLIKODU varchar(3); EFODEMESEKLIDIGERACIKLAMA varchar(100); "
      "EFODEMEARACISIADI varchar(60)"},
    {Kolonlar, "ADRES",  // 73
      "EFHARCAMABIRIMI varchar(60); EFHARCAMABIRIMIVKN varchar(20); EFHARCAMABIRIMIIL varchar(35); "
      "EFHARCAMABIRIMIULKE varchar(3)"},
    {Kolonlar, "FTSABIT",  // 74
      "FTDEKONTIMAGE image"},
    {Kolonlar, "FTFATURA",  // 75
      "FTTESCILNO varchar(16) to varchar(18) +NULL"},
    {Kolonlar, "FTDEKONT",  // 76
      "FTDTESCILNO varchar(16) to varchar(18) +NULL"},
    {Kolonlar, "FTCARIHAREKET",  // 77
      "FTTESCILNO varchar(16) to varchar(18) +NULL"},
    {Kolonlar, "FTFATURA",  // 78
      "EFFATURAISLEMTIPI int default 1; EFKDVISTISNAKODU varchar(4); FTTOPLAMISKONTO numeric(18,2); "
      "FTTOPLAMISKONTOORAN numeric(12,5)"},
    {Kolonlar, "FTSABIT",  // 79
      "FTTOPLUDEKONTDOKUMTIP int default 0; FTDEKONTONGORUNTUALTYAZI text; AZAMIUCRET numeric(18,2)"},
    {Kolonlar, "FTFATURA",  // 80
      "FTEFGIDENXML ntext"},
    {Kolonlar, "FTSABIT",  // 81
      "FTDEFAULTEFATURATIP int default 0"},
    {Kolonlar, "ADRES",  // 82
      "GERCEKKISI bit default 0; GERCEKKISIADI varchar(50); GERCEKKISISOYADI varchar(50)"},
    {Kolonlar, "FTDEKONTBELGE",  // 83
      "FTMASRAFTIPI varchar(4)"},
    {Kolonlar, "FTDEKONTDETAIL",  // 84
      "FTKDVORANTIPI int default -1"},
    {Kolonlar, "KULLANICI",  // 85
      "FATURASILEBILIR bit default 1"},
    {Kolonlar, "FTFATURAKALEM",  // 86
      "TABANUCRETVAR bit default 0; TABANUCRET numeric(18,2); TAVANUCRETVAR bit default 0; "
      "TAVANUCRET numeric(18,2); FASILDAHILHARIC int default 0; FASILLAR varchar(255)"},
    {Indeksler, "FTFATURA",  // 87
      "ADRESID_IDX [FTADRESID] ASC; TARIH_IDX [FTFATURATARIHI] ASC"},
    {Indeksler, "FTDEKONT",  // 88
      "ADRESID_IDX [FTDFIRMA] ASC; TARIH_IDX [FTDTARIH] ASC; FTDSIRANO_IDX [FTDSIRANO] ASC"},
    {Indeksler, "FTTEDIYEMAKBUZU",  // 89
      "ADRESID_IDX [FTTDFIRMA] ASC; TARIH_IDX [FTTEDIYEMAKBUZUTARIHI] ASC"},
    {Indeksler, "FTTAHSILMAKBUZU",  // 90
      "ADRESID_IDX [FTTMFIRMA] ASC; TARIH_IDX [FTTAHSILMAKBUZUTARIHI] ASC"},
    {Indeksler, "FTTAHSILMAKBUZUDETAIL",  // 91
      "TAHSILMAKBUZUID_IDX [FTTAHSILMAKBUZUID] ASC"},
    {Indeksler, "FTPROJEKODU",  // 92
      "FATURAID_IDX [FTFATURAID] ASC"},
    {Indeksler, "FTFIRMAREFERANS",  // 93
      "FATURAID_IDX [FTFATURAID] ASC"},
    {Indeksler, "FTTEDIYEMAKBUZUDETAIL",  // 94
      "TEDIYEMAKBUZUID_IDX [FTTEDIYEMAKBUZUID] ASC"},
    {Indeksler, "FTDFIRMAREFERANS",  // 95
      "DEKONTID_IDX [FTDEKONTID] ASC"},
    {Indeksler, "FTDPROJEKODU",  // 96
      "DEKONTID_IDX [FTDEKONTID] ASC"},
    {Indeksler, "FTDEKONTDETAIL",  // 97
      "DEKONTID_IDX [FTDEKONTID] ASC"},
    {Indeksler, "USTYAZI",  // 98
      "DEKONTID_IDX [FTDEKONTID] ASC"},
    // The integrator numbers its invoices with 64 bits; an id past 2^31 must
    // not wrap into another invoice's number.
    {Kolonlar, "FTFATURA",  // 99
      "EFATURAPROVIDERID int to bigint"},
    // The account statement and the balance list sum a firm's transfers and
    // read and clear one user's rows of the work tables.
    {Indeksler, "FTVIRMAN",  // 100
      "AKTARANFIRMA_IDX [FTVAKTARANFIRMAID] ASC; AKTARILANFIRMA_IDX [FTVAKTARILANFIRMAID] ASC; TARIH_IDX [FTVTARIH] ASC"},
    {Indeksler, "FTCARIHAREKET",  // 101
      "USERID_IDX [FTUSERID] ASC"},
    {Indeksler, "FTCARIGENEL",  // 102
      "USERID_IDX [FTCGUSERID] ASC"},
    // The look-ups find an invoice by its e-invoice number: one probe instead
    // of reading the table. (Series and number are served by step 128's
    // index; the narrower one this step once made is not made again only to
    // be dropped at every start.) The next transfer number is MAX+1.
    {Indeksler, "FTFATURA",  // 103
      "EFATURAINVOICEID_IDX [EFATURAINVOICEID] ASC"},
    {Indeksler, "FTVIRMAN",  // 104
      "SIRANO_IDX [FTVSIRANO] ASC"},
    // The lists read their rows page by page in the order of their sort box;
    // each order on numbers and dates has an index that gives it without a
    // sort. The invoices' first order (day, kind ascending, number) runs
    // both ways with the kind ascending, hence two indexes. The day is an
    // expression on the embedded file; the server indexes the stored date.
    // The id and the stored date follow, so that a jump through the list,
    // which reads only the sort values of the rows it passes, finds them and
    // the period's condition in the index alone instead of in every row of
    // the table; the first indexes of these orders had neither and give way.
    {Indeksler, "FTFATURA",  // 105
      "GUNLISTE_IDX cast(FTFATURATARIHI as date) ASC, [EFATURATYPE] ASC, [FTFATURANO] ASC, [FTFATURAID] ASC, "
      "[FTFATURATARIHI] ASC; "
      "GUNLISTETERS_IDX cast(FTFATURATARIHI as date) ASC, [EFATURATYPE] DESC, [FTFATURANO] ASC, [FTFATURAID] ASC, "
      "[FTFATURATARIHI] ASC; "
      "NOLISTE_IDX [FTFATURANO] ASC, [FTFATURAID] ASC, [FTFATURATARIHI] ASC, [EFATURATYPE] ASC; "
      "-GUN_IDX; -GUNTERS_IDX; -FATURANO_IDX"},
    {Indeksler, "FTTAHSILMAKBUZU",  // 106
      "SIRANO_IDX [FTTAHSILMAKBUZUSIRANO] ASC"},
    {Indeksler, "FTTEDIYEMAKBUZU",  // 107
      "SIRANO_IDX [FTTEDIYEMAKBUZUSIRANO] ASC"},
    {Indeksler, "FTGIDERFATURASI",  // 108
      "TARIH_IDX [FATURATARIHI] ASC"},
    {Indeksler, "FTODEMEMAKBUZU",  // 109
      "TARIH_IDX [TARIHI] ASC"},
    {Indeksler, "FTGIDERFISI",  // 110
      "TARIH_IDX [FISTARIHI] ASC"},
    // The lists' orders on text: the embedded file sorts by a stored key
    // with an index of its own, the server by the text column's index.
    {SiralamaAnahtarlari, "", ""},  // 111
    // An empty settled flag is not settled: the invoice stays in every
    // carry-over, the expense invoice among the open ones.
    {Guncelleme, "FTFATURA", "UPDATE FTFATURA SET FTKAPALI = 0 WHERE FTKAPALI IS NULL"},  // 112
    {Guncelleme, "FTGIDERFATURASI", "UPDATE FTGIDERFATURASI SET KAPALI = 0 WHERE KAPALI IS NULL"},  // 113
    // Expense types are codes: stored without the blanks around them, so that
    // "KRT " and "KRT" are one type on both back ends.
    {Guncelleme, "FTGIDERFATURASI",  // 114
     "UPDATE FTGIDERFATURASI SET GIDERTURU = LTRIM(RTRIM(GIDERTURU)) WHERE GIDERTURU LIKE ' %' OR GIDERTURU LIKE '% '"},
    {Guncelleme, "FTGIDERFISI",  // 115
     "UPDATE FTGIDERFISI SET FISTURU = LTRIM(RTRIM(FISTURU)) WHERE FISTURU LIKE ' %' OR FISTURU LIKE '% '"},
    // A year's report fills a work table with a row per document: the rows of
    // one user are read back a page at a time in the report's order, found,
    // and deleted through these instead of through the whole table.
    {Indeksler, "FTGELIRGIDERRAPORTEMP",  // 116
      "KULLANICI_IDX [KULLANICIID] ASC, [BELGETARIHI] ASC, [TEMPID] ASC"},
    {Indeksler, "FTFATURAKALEMRAPOR",  // 117
      "KULLANICI_IDX [KULLANICIID] ASC, [FTFATURAID] ASC, [FATURAKALEMRAPORID] ASC"},
    // A jump through the invoices in the order of the firm's name reads the
    // name's stored key, the id and what the list's condition asks (the
    // period, the kind) from this index alone, no row of the table visited.
    // Like the key, the embedded file's only.
    {Indeksler, "FTFATURA",  // 118
      "ADILISTE_IDX [FTADI_SIRA] ASC, [FTFATURAID] ASC, [FTFATURATARIHI] ASC, [EFATURATYPE] ASC"},
    // The statement, the export packages and the invoice save look customs
    // files up by year and number or by registration number.
    {KelvoIndeksleri, "", ""},  // 119
    // The balance list sums every firm's documents by currency: each source
    // read from an index that holds what the sums need (firm, currency,
    // date, amount, flags), in the order of its groups, not from its rows.
    {Indeksler, "FTFATURA",  // 120
      "CARITOPLAM_IDX [FTADRESID] ASC, [FTLIRATURU] ASC, [FTFATURATARIHI] ASC, [FTTOPLAMTUTAR] ASC, [FTKAPALI] ASC, "
      "[FTIPTAL] ASC, [EFATURASERVICE] ASC, [EFATURASTATUS] ASC"},
    {Indeksler, "FTDEKONT",  // 121
      "CARITOPLAM_IDX [FTDFIRMA] ASC, [FTDLIRATURU] ASC, [FTDTARIH] ASC, [FTDTOPLAMTUTAR] ASC, [FTDKAPALI] ASC, "
      "[FTDIPTAL] ASC"},
    {Indeksler, "FTTEDIYEMAKBUZU",  // 122
      "CARITOPLAM_IDX [FTTDFIRMA] ASC, [FTTDLIRATURU] ASC, [FTTEDIYEMAKBUZUTARIHI] ASC, [FTTDTOPLAMTUTAR] ASC"},
    {Indeksler, "FTTAHSILMAKBUZU",  // 123
      "CARITOPLAM_IDX [FTTMFIRMA] ASC, [FTTMLIRATURU] ASC, [FTTAHSILMAKBUZUTARIHI] ASC, [FTTMTOPLAMTUTAR] ASC"},
    {Indeksler, "FTVIRMAN",  // 124
      "AKTARANTOPLAM_IDX [FTVAKTARANFIRMAID] ASC, [FTVLIRATURU] ASC, [FTVTARIH] ASC, [FTVTUTAR] ASC; "
      "AKTARILANTOPLAM_IDX [FTVAKTARILANFIRMAID] ASC, [FTVLIRATURU] ASC, [FTVTARIH] ASC, [FTVTUTAR] ASC"},
    // The expense invoices and payment vouchers in the order of their firm's
    // name: the address book's index of the name gives the firms in order,
    // and these the rows of each firm by id, with the date the list's period
    // asks, no row of the table visited until it is shown.
    {Indeksler, "FTGIDERFATURASI",  // 125
      "ADRESLISTE_IDX [ADRESID] ASC, [GIDERFATURASIID] ASC, [FATURATARIHI] ASC"},
    {Indeksler, "FTODEMEMAKBUZU",  // 126
      "ADRESLISTE_IDX [ADRESID] ASC, [FTODEMEMAKBUZUID] ASC, [TARIHI] ASC"},
    // When the send of an e-invoice was claimed, by the database's clock: a
    // claim younger than the send's time-out is a send still on its way,
    // which another workstation must not repeat.
    {Kolonlar, "FTFATURA",  // 127
      "EFATURAGONDERIMZAMANI datetime"},
    // A pool whose counter was set back over stored documents walks the
    // stored numbers once, from the counter to the first gap: each pool's
    // numbers with what decides whether they count for it (the series, the
    // kind, the date of the year) in one index, read without visiting a row.
    // The invoices' index of series and number gives way to the longer one.
    {Indeksler, "FTFATURA",  // 128
      "SERINOYIL_IDX [FTFATURASERI] ASC, [FTFATURANO] ASC, [EFATURATYPE] ASC, [FTFATURATARIHI] ASC; -SERINO_IDX"},
    {Indeksler, "FTDEKONT",  // 129
      "SIRANOYIL_IDX [FTDSIRANO] ASC, [FTDTARIH] ASC"},
    {Indeksler, "FTTAHSILMAKBUZU",  // 130
      "SERISIRANO_IDX [FTTAHSILMAKBUZUSERINO] ASC, [FTTAHSILMAKBUZUSIRANO] ASC"},
    {Indeksler, "FTTEDIYEMAKBUZU",  // 131
      "SERISIRANO_IDX [FTTEDIYEMAKBUZUSERINO] ASC, [FTTEDIYEMAKBUZUSIRANO] ASC"},
    // The seller import finds each line's seller by its code, and the code
    // names a seller on the debit-note lines: one probe each instead of
    // reading the table.
    {Indeksler, "FTMASRAFFIRMA",  // 132
      "KOD1_IDX [KOD1] ASC, [MASRAFFIRMAID] ASC"},
    // A paper invoice has no integrator: 0. Earlier builds stored the paper
    // invoices they made without it, and the reports' filter on the
    // integrator dropped them. Only a paper invoice is sure to be 0; an
    // e-invoice's integrator is not guessed.
    {Guncelleme, "FTFATURA",  // 133
     "UPDATE FTFATURA SET EFATURASERVICE = 0 WHERE (EFATURATYPE = 0 OR EFATURATYPE IS NULL) AND EFATURASERVICE IS NULL"},
    // The address import finds each row's address by its firm reference:
    // the customs tables' indexes again, with that one among them.
    {KelvoIndeksleri, "", ""},  // 134
    // A payment slip's lines are read and deleted by their slip, as the
    // other documents' lines are by theirs.
    {Indeksler, "FTODEMEMAKBUZUDETAIL",  // 135
      "ODEMEMAKBUZUID_IDX [FTODEMEMAKBUZUID] ASC"},
    // A send's claim dated in Coordinated Universal Time by the database's
    // clock, which every workstation compares alike whatever its zone or the
    // night daylight saving ends, and the computer that made it: a program
    // started again there is told its own send is on its way.
    {Kolonlar, "FTFATURA",  // 136
      "EFATURAGONDERIMUTC datetime; EFATURAGONDEREN varchar(64)"},
};

UpgradeStep buildStep(int number, const StepSpec& spec)
{
    UpgradeStep step;
    step.number = number;
    step.kind = spec.kind;
    step.table = QString::fromLatin1(spec.table);
    const QString body = QString::fromUtf8(spec.body);
    const QStringList entries = body.split(u';', Qt::SkipEmptyParts);
    switch (spec.kind) {
    case Kolonlar:
        for (const QString& e : entries)
            step.columns << parseColumnChange(e.trimmed());
        break;
    case Indeksler:
        for (const QString& e : entries) {
            const QString t = e.trimmed();
            if (t.startsWith(u'-')) {
                step.indexes << IndexChange{t.mid(1).trimmed(), {}, true};
                continue;
            }
            const qsizetype sp = t.indexOf(u' ');
            step.indexes << IndexChange{t.left(sp), t.mid(sp + 1)};
        }
        break;
    case MarjinSatirlari:
        for (const QString& e : entries)
            step.marginSets << e.trimmed().toInt();
        break;
    case Guncelleme:
        step.sql = body;
        break;
    case KomisyonTipleri:
    case YilSayaci:
    case SiralamaAnahtarlari:
    case KelvoIndeksleri:
        break;
    }
    return step;
}

}  // namespace

ColumnChange parseColumnChange(QStringView text)
{
    ColumnChange c;
    QString rest = text.trimmed().toString();
    const qsizetype plus = rest.indexOf(QStringLiteral(" +"));
    if (plus >= 0) {
        c.extra = rest.mid(plus + 2).trimmed();
        rest = rest.left(plus).trimmed();
    }
    static const QRegularExpression change(QStringLiteral(R"(^(\w+)\s+(\S+)\s+to\s+(\S+)$)"));
    static const QRegularExpression withDefault(QStringLiteral(R"(^(\w+)\s+(\S+)\s+default\s+(.+)$)"));
    static const QRegularExpression plain(QStringLiteral(R"(^(\w+)\s+(\S+)$)"));
    if (const auto m = change.match(rest); m.hasMatch()) {
        c.column = m.captured(1);
        c.oldType = parseColumnType(m.capturedView(2));
        c.type = parseColumnType(m.capturedView(3));
        if (c.oldType.type == ColType::Int && c.type.type == ColType::BigInt)
            c.op = ColumnChange::Op::TamSayiGenislet;
        else if (c.type.type != c.oldType.type)
            throw std::invalid_argument(("type change between kinds: " + rest).toStdString());
        else
            c.op = c.type.type == ColType::Numeric ? ColumnChange::Op::NumericDegistir
                                                   : ColumnChange::Op::VarcharDegistir;
    } else if (const auto d = withDefault.match(rest); d.hasMatch()) {
        c.column = d.captured(1);
        c.type = parseColumnType(d.capturedView(2));
        c.defaultValue = d.captured(3).trimmed();
        c.op = ColumnChange::Op::VarsayilanliEkle;
    } else if (const auto p = plain.match(rest); p.hasMatch()) {
        c.column = p.captured(1);
        c.type = parseColumnType(p.capturedView(2));
    } else {
        throw std::invalid_argument(("bad upgrade entry: " + rest).toStdString());
    }
    return c;
}

const QList<UpgradeStep>& yukseltmeAdimlari()
{
    static const QList<UpgradeStep> steps = [] {
        QList<UpgradeStep> out;
        int n = 0;
        for (const StepSpec& s : kSteps)
            out << buildStep(++n, s);
        return out;
    }();
    return steps;
}

}  // namespace kf::schema
