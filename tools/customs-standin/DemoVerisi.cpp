#include "DemoVerisi.h"

#include "DemoBelgeleri.h"
#include "DemoEntegrator.h"
#include "DemoKatalogu.h"
#include "DemoDisaAktarim.h"
#include "DemoYazici.h"

#include "core/helpers/MetinYardimcilari.h"
#include "core/login/IlkKullanici.h"
#include "platform/Connection.h"
#include "platform/Money.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QStringList>

namespace kf::standin {

namespace {


long double iki(long double v) { return Money::fromDouble(v).rounded(2).toLongDouble(); }

struct Kod {
    const char16_t* kodu;
    const char16_t* adi;
};

void kodlariEkle(Yazici& y, const QString& table, std::initializer_list<Kod> kodlar)
{
    if (!y.bos(table))
        return;
    for (const Kod& k : kodlar)
        y.ekle(table, {{QStringLiteral("KODU"), QString::fromUtf16(k.kodu)},
                       {QStringLiteral("ADI"), QString::fromUtf16(k.adi)},
                       {QStringLiteral("IPTAL"), 0}});
}

struct Ulke {
    const char16_t* kodu;
    const char16_t* adi;
    const char* iso;
    const char* efatura;
};

constexpr Ulke kUlkeler[] = {
    {u"052", u"TÜRKİYE", "TR", "792"},        {u"004", u"ALMANYA", "DE", "276"},
    {u"001", u"FRANSA", "FR", "250"},         {u"005", u"İTALYA", "IT", "380"},
    {u"006", u"BİRLEŞİK KRALLIK", "GB", "826"}, {u"011", u"İSPANYA", "ES", "724"},
    {u"003", u"HOLLANDA", "NL", "528"},       {u"400", u"AMERİKA BİRLEŞİK DEVLETLERİ", "US", "840"},
    {u"720", u"ÇİN HALK CUMHURİYETİ", "CN", "156"}, {u"075", u"RUSYA FEDERASYONU", "RU", "643"},
};

void ulkeleriEkle(Yazici& y)
{
    if (!y.bos(QStringLiteral("ULKELER")))
        return;
    for (const Ulke& u : kUlkeler)
        y.ekle(QStringLiteral("ULKELER"), {{QStringLiteral("KODU"), QString::fromUtf16(u.kodu)},
                                           {QStringLiteral("ADI"), QString::fromUtf16(u.adi)},
                                           {QStringLiteral("ISO_KOD_A2"), QString::fromLatin1(u.iso)},
                                           {QStringLiteral("EFATURAULKEKOD"), QString::fromLatin1(u.efatura)},
                                           {QStringLiteral("IPTAL"), 0}});
}

void kodTablolariniEkle(Yazici& y)
{
    kodlariEkle(y, QStringLiteral("GUMRUKLER"),
                {{u"340100", u"HALKALI GÜMRÜK MÜDÜRLÜĞÜ"}, {u"341700", u"AMBARLI GÜMRÜK MÜDÜRLÜĞÜ"},
                 {u"350100", u"İZMİR GÜMRÜK MÜDÜRLÜĞÜ"}, {u"160100", u"BURSA GÜMRÜK MÜDÜRLÜĞÜ"},
                 {u"060100", u"ANKARA GÜMRÜK MÜDÜRLÜĞÜ"}});
    kodlariEkle(y, QStringLiteral("OLCUBIRIMLERI"),
                {{u"KGM", u"KİLOGRAM"}, {u"C62", u"ADET"}, {u"LTR", u"LİTRE"}, {u"MTR", u"METRE"},
                 {u"MTK", u"METREKARE"}});
    kodlariEkle(y, QStringLiteral("DOVIZCINSLERI"),
                {{u"USD", u"ABD DOLARI"}, {u"EUR", u"EURO"}, {u"GBP", u"İNGİLİZ STERLİNİ"},
                 {u"TRY", u"TÜRK LİRASI"}, {u"CHF", u"İSVİÇRE FRANGI"}});
    kodlariEkle(y, QStringLiteral("TASIMAARACLARI"),
                {{u"1", u"DENİZYOLU"}, {u"2", u"DEMİRYOLU"}, {u"3", u"KARAYOLU"}, {u"4", u"HAVAYOLU"},
                 {u"5", u"POSTA"}});
    kodlariEkle(y, QStringLiteral("TESLIMSEKILLERI"),
                {{u"EXW", u"İŞYERİNDE TESLİM"}, {u"FCA", u"TAŞIYICIYA TESLİM"}, {u"FOB", u"GEMİDE TESLİM"},
                 {u"CFR", u"MALİYET VE NAVLUN"}, {u"CIF", u"MALİYET, SİGORTA VE NAVLUN"},
                 {u"DAP", u"BELİRLENEN YERDE TESLİM"}});
    kodlariEkle(y, QStringLiteral("GENELSEKRETERLIKLER"),
                {{u"1", u"İSTANBUL İHRACATÇI BİRLİKLERİ"}, {u"2", u"EGE İHRACATÇI BİRLİKLERİ"}});
    kodlariEkle(y, QStringLiteral("BIRLIKKODLARI"),
                {{u"11", u"İSTANBUL TEKSTİL VE KONFEKSİYON İHRACATÇI BİRLİKLERİ"},
                 {u"21", u"EGE YAŞ MEYVE SEBZE İHRACATÇILARI BİRLİĞİ"}});
    if (y.bos(QStringLiteral("BANKALAR"))) {
        const Kod bankalar[] = {{u"0010", u"ZİRAAT BANKASI"}, {u"0064", u"İŞ BANKASI"}, {u"0062", u"GARANTİ BBVA"}};
        const char16_t* subeler[] = {u"KARAKÖY", u"LEVENT", u"HALKALI"};
        for (int i = 0; i < 3; ++i)
            y.ekle(QStringLiteral("BANKALAR"), {{QStringLiteral("KODU"), QString::fromUtf16(bankalar[i].kodu)},
                                                {QStringLiteral("ADI"), QString::fromUtf16(bankalar[i].adi)},
                                                {QStringLiteral("SUBE"), QString::fromUtf16(subeler[i])},
                                                {QStringLiteral("IPTAL"), 0}});
    }
}

struct Firma {
    int cinsi;
    const char16_t* adi;
    const char16_t* cadde;
    const char* postaKodu;
    const char16_t* ilIlce;
    const char16_t* efIlce;
    const char16_t* efIl;
    const char* ulke;
    const char16_t* vergiDairesi;
    const char* vergiNo;
    const char* eposta;
    // A private person's first name and surname; a public-administration
    // buyer's spending unit (name, tax number, city) for its e-invoices.
    const char16_t* kisiAdi = nullptr;
    const char16_t* kisiSoyadi = nullptr;
    const char16_t* harcamaBirimi = nullptr;
    const char* harcamaBirimiVkn = nullptr;
    const char16_t* harcamaBirimiIl = nullptr;
};

// Firms of every address kind; the first three of kinds 0 and 1 take part in
// the customs files below.
constexpr Firma kFirmalar[] = {
    {0, u"ANADOLU TEKSTİL SANAYİ VE TİCARET A.Ş.", u"ORGANİZE SANAYİ BÖLGESİ 4. CADDE NO:12", "16140",
     u"NİLÜFER / BURSA", u"NİLÜFER", u"BURSA", "052", u"NİLÜFER", "0680012345", "muhasebe@anadolutekstil.example"},
    {0, u"EGE GIDA İTHALAT İHRACAT LTD. ŞTİ.", u"ATATÜRK CADDESİ NO:210 KAT:3", "35220", u"KONAK / İZMİR",
     u"KONAK", u"İZMİR", "052", u"KORDON", "3250098765", "finans@egegida.example"},
    {0, u"KARADENİZ MAKİNE SANAYİ A.Ş.", u"OSTİM SANAYİ SİTESİ 1234. SOKAK NO:5", "06374",
     u"YENİMAHALLE / ANKARA", u"YENİMAHALLE", u"ANKARA", "052", u"OSTİM", "6090054321", "info@karadenizmakine.example"},
    {1, u"MÜLLER MASCHINENBAU GMBH", u"INDUSTRIESTRASSE 15", "70565", u"STUTTGART", u"VAIHINGEN", u"STUTTGART", "004",
     nullptr, "DE811234567", "einkauf@mueller-maschinenbau.example"},
    {1, u"LYON TEXTILES SARL", u"12 RUE DE LA REPUBLIQUE", "69002", u"LYON", u"LYON 2E", u"LYON", "001", nullptr,
     "FR40123456789", "contact@lyontextiles.example"},
    {1, u"SHENZHEN BRIGHT ELECTRONICS CO. LTD.", u"NO. 88 KEJI ROAD, NANSHAN", "518057", u"SHENZHEN", u"NANSHAN",
     u"SHENZHEN", "720", nullptr, "91440300MA5", "sales@brightelec.example"},
    {2, u"AYŞE YILMAZ SERBEST MUHASEBECİ MALİ MÜŞAVİR", u"BAĞDAT CADDESİ NO:45", "34728",
     u"KADIKÖY / İSTANBUL", u"KADIKÖY", u"İSTANBUL", "052", u"KADIKÖY", "1234567890", "ayse@yilmazsmmm.example"},
    {2, u"DENİZ MALİ MÜŞAVİRLİK LTD. ŞTİ.", u"CUMHURİYET BULVARI NO:8", "35210", u"KONAK / İZMİR", u"KONAK",
     u"İZMİR", "052", u"KONAK", "2345678901", "ofis@denizmm.example"},
    {3, u"KELVO GÜMRÜK MÜŞAVİRLİĞİ LTD. ŞTİ.", u"HALKALI GÜMRÜK SAHASI B BLOK NO:3", "34303",
     u"KÜÇÜKÇEKMECE / İSTANBUL", u"KÜÇÜKÇEKMECE", u"İSTANBUL", "052", u"KÜÇÜKÇEKMECE", "5550001112",
     "gumruk@kelvo.example"},
    {3, u"ALİ KAYA (TEMSİLCİ)", u"MERKEZ MAHALLESİ NO:1", "34303", u"KÜÇÜKÇEKMECE / İSTANBUL", u"KÜÇÜKÇEKMECE",
     u"İSTANBUL", "052", u"KÜÇÜKÇEKMECE", "11111111110", nullptr, u"ALİ", u"KAYA"},
    {4, u"MEHMET DEMİR", u"HALKALI GÜMRÜK SAHASI", "34303", u"KÜÇÜKÇEKMECE / İSTANBUL", u"KÜÇÜKÇEKMECE",
     u"İSTANBUL", "052", u"KÜÇÜKÇEKMECE", "22222222220", nullptr, u"MEHMET", u"DEMİR"},
    {4, u"ZEYNEP ARSLAN", u"AMBARLI LİMAN YOLU", "34315", u"AVCILAR / İSTANBUL", u"AVCILAR", u"İSTANBUL", "052",
     u"AVCILAR", "33333333330", nullptr, u"ZEYNEP", u"ARSLAN"},
    {5, u"HALKALI ANTREPO ADRESİ", u"HALKALI GÜMRÜK SAHASI ANTREPO NO:7", "34303", u"KÜÇÜKÇEKMECE / İSTANBUL",
     u"KÜÇÜKÇEKMECE", u"İSTANBUL", "052", nullptr, nullptr, nullptr},
    {5, u"AMBARLI LİMAN ADRESİ", u"AMBARLI LİMANI KAPI 2", "34315", u"AVCILAR / İSTANBUL", u"AVCILAR", u"İSTANBUL", "052",
     nullptr, nullptr, nullptr},
    {6, u"MARMARA NAKLİYAT A.Ş.", u"E-5 KARAYOLU ÜZERİ NO:101", "34510", u"ESENYURT / İSTANBUL", u"ESENYURT",
     u"İSTANBUL", "052", u"ESENYURT", "6120033445", "operasyon@marmaranakliyat.example"},
    {6, u"EUROTRANS LOGISTICS GMBH", u"HAFENSTRASSE 3", "20457", u"HAMBURG", u"HAFENCITY", u"HAMBURG", "004", nullptr,
     "DE298765432", "dispo@eurotrans.example"},
    {7, u"BOĞAZİÇİ LİMAN HİZMETLERİ A.Ş.", u"AMBARLI LİMANI İDARE BİNASI", "34315", u"AVCILAR / İSTANBUL",
     u"AVCILAR", u"İSTANBUL", "052", u"AVCILAR", "1780055667", "tahsilat@bogazicliman.example"},
    {7, u"ÖZ KIRTASİYE LTD. ŞTİ.", u"İSTİKLAL CADDESİ NO:77", "34433", u"BEYOĞLU / İSTANBUL", u"BEYOĞLU",
     u"İSTANBUL", "052", u"BEYOĞLU", "6470077889", "satis@ozkirtasiye.example"},
    {0, u"ÖRNEKKÖY BELEDİYE BAŞKANLIĞI", u"CUMHURİYET MEYDANI NO:1", "34500", u"BÜYÜKÇEKMECE / İSTANBUL",
     u"BÜYÜKÇEKMECE", u"İSTANBUL", "052", u"BÜYÜKÇEKMECE", "9990001112", "efatura@ornekkoy.example", nullptr,
     nullptr, u"ÖRNEKKÖY BELEDİYESİ DESTEK HİZMETLERİ MÜDÜRLÜĞÜ", "9990001112", u"İSTANBUL"},
};

QString metin(const char16_t* s) { return s ? QString::fromUtf16(s) : QString(); }
QString metin(const char* s) { return s ? QString::fromLatin1(s) : QString(); }

// The office's ledger account of a firm: clients under 120, suppliers and
// carriers under 320; the other kinds keep no account.
QString muhasebeCariKodu(int cinsi, int sira)
{
    const char* hesap = cinsi == 0 ? "120.01" : cinsi == 1 ? "120.02" : cinsi == 6 ? "320.02"
                      : cinsi == 7 ? "320.01" : nullptr;
    return hesap ? QStringLiteral("%1.%2").arg(QLatin1String(hesap)).arg(sira, 3, 10, QChar(u'0')) : QString();
}

// ADRESID of each firm, in the order of kFirmalar.
QList<qint64> firmalariEkle(Yazici& y)
{
    QList<qint64> ids;
    if (!y.bos(QStringLiteral("ADRES"))) {
        for (const Firma& f : kFirmalar)
            ids << y.db().scalar(QStringLiteral("SELECT ADRESID FROM ADRES WHERE ADI = :ADI"),
                                 {{QStringLiteral("ADI"), metin(f.adi)}})
                       .toLongLong();
        return ids;
    }
    int sira[8] = {};
    for (const Firma& f : kFirmalar) {
        const bool yurtIci = QLatin1String(f.ulke) == QLatin1String("052");
        ids << y.ekle(QStringLiteral("ADRES"),
                      {{QStringLiteral("ADRESSAHIBICINSI"), f.cinsi},
                       {QStringLiteral("ADI"), metin(f.adi)},
                       {QStringLiteral("ADITRK"), TurkceKarakterTemizle(metin(f.adi))},
                       {QStringLiteral("CADDE"), metin(f.cadde)},
                       {QStringLiteral("POSTAKODU"), metin(f.postaKodu)},
                       {QStringLiteral("ILILCE"), metin(f.ilIlce)},
                       {QStringLiteral("EFATURAILCE"), metin(f.efIlce)},
                       {QStringLiteral("EFATURAIL"), metin(f.efIl)},
                       {QStringLiteral("ULKEKODU"), metin(f.ulke)},
                       {QStringLiteral("VERGIDAIRESI"), metin(f.vergiDairesi)},
                       {QStringLiteral("VERGINO"), metin(f.vergiNo)},
                       {QStringLiteral("EMAIL"), metin(f.eposta)},
                       {QStringLiteral("TELEFON1"), yurtIci ? QStringLiteral("0212 555 10 20") : QString()},
                       {QStringLiteral("KIMLIKTURUKODU"), QLatin1String(f.vergiNo).size() == 11 ? 2 : 1},
                       {QStringLiteral("MALIMUSAVIRKENDISI"), 0},
                       {QStringLiteral("VERGINOTIPI"), 0},
                       {QStringLiteral("IPTAL"), 0},
                       {QStringLiteral("TSC_MESAJGONDER"), 0},
                       {QStringLiteral("KAPANMAMESAJGONDER"), 0},
                       {QStringLiteral("VEKALETBITIMTARIHIVAR"), 0},
                       {QStringLiteral("IMZASIRKULERIBITIMTARIHIVAR"), 0},
                       {QStringLiteral("GERCEKKISI"), f.kisiAdi ? 1 : 0},
                       {QStringLiteral("GERCEKKISIADI"), metin(f.kisiAdi)},
                       {QStringLiteral("GERCEKKISISOYADI"), metin(f.kisiSoyadi)},
                       {QStringLiteral("MUHASEBECARIKODU"), muhasebeCariKodu(f.cinsi, ++sira[f.cinsi])},
                       {QStringLiteral("EFHARCAMABIRIMI"), metin(f.harcamaBirimi)},
                       {QStringLiteral("EFHARCAMABIRIMIVKN"), metin(f.harcamaBirimiVkn)},
                       {QStringLiteral("EFHARCAMABIRIMIIL"), metin(f.harcamaBirimiIl)},
                       {QStringLiteral("EFHARCAMABIRIMIULKE"), f.harcamaBirimi ? metin(f.ulke) : QString()}});
    }
    return ids;
}

void kurlariEkle(Yazici& y, QDate bugun)
{
    for (int i = 29; i >= 0; --i) {
        const QDate gun = bugun.addDays(-i);
        const QVariantMap p{{QStringLiteral("T"), y.tarih(gun)}};
        if (y.db().scalar(QStringLiteral("SELECT COUNT(*) FROM KURLAR WHERE KURTARIHI = :T"), p).toInt() > 0)
            continue;
        const int n = gun.toJulianDay() % 97;  // the same rates for a day whenever they are made
        const long double usd = 32.4l + n * 0.0125l;
        const long double eur = 35.1l + n * 0.0150l;
        y.ekle(QStringLiteral("KURLAR"), {{QStringLiteral("KURTARIHI"), y.tarih(gun)},
                                          {QStringLiteral("ALIS01"), y.para(usd)},
                                          {QStringLiteral("SATIS01"), y.para(usd + 0.0580l)},
                                          {QStringLiteral("ALIS12"), y.para(eur)},
                                          {QStringLiteral("SATIS12"), y.para(eur + 0.0630l)}});
    }
}

struct Dosya {
    const char* tur;   // "IM" or "EX"
    int gonderici;     // index into kFirmalar
    int alici;
    const char* doviz;
    long double tutar;
    const char* gumruk;
    const char* teslim;
    const char16_t* proje;
    int kalem;
    long double brut;
};

constexpr Dosya kDosyalar[] = {
    {"IM", 3, 0, "EUR", 48250.00l, "340100", "FCA", u"DOKUMA HATTI YENİLEME", 3, 12450.0l},
    {"IM", 4, 1, "EUR", 12680.50l, "350100", "CIF", nullptr, 2, 3820.5l},
    {"IM", 5, 2, "USD", 31990.00l, "341700", "FOB", u"ELEKTRONİK KART TEDARİĞİ", 1, 860.0l},
    {"IM", 3, 2, "EUR", 7420.00l, "060100", "DAP", nullptr, 2, 1290.0l},
    {"EX", 0, 4, "EUR", 56300.00l, "160100", "EXW", u"LYON SİPARİŞİ 2", 3, 9850.0l},
    {"EX", 1, 3, "EUR", 22140.75l, "350100", "CFR", nullptr, 2, 14300.0l},
    {"EX", 2, 5, "USD", 18900.00l, "340100", "FCA", nullptr, 1, 2200.0l},
};

constexpr const char* kGtipler[] = {"845710100000", "520812160000", "854231900000", "080810800000",
                                    "620342310000", "200911990000", "847130000000"};

void dosyalariEkle(Yazici& y, const QList<qint64>& firmaId, QDate bugun, const QString& kullanici)
{
    if (!y.bos(QStringLiteral("DOSYALAR")))
        return;
    const int yil = bugun.year();
    int sira = 0;
    for (const Dosya& d : kDosyalar) {
        ++sira;
        const bool ithalat = QLatin1String(d.tur) == QLatin1String("IM");
        const QDate tescil = bugun.addDays(-3 * (int(std::size(kDosyalar)) - sira) - 1);
        const long double kur = QLatin1String(d.doviz) == QLatin1String("USD") ? 32.75l : 35.40l;
        const long double faturaTl = iki(d.tutar * kur);
        const long double navlun = iki(d.tutar * 0.04l);
        const long double navlunTl = iki(navlun * kur);
        const long double sigortaTl = iki(faturaTl * 0.002l);
        const QString gondericiUlke = metin(kFirmalar[d.gonderici].ulke);
        const QString aliciUlke = metin(kFirmalar[d.alici].ulke);
        const QString tescilNo = QStringLiteral("%1%2%3%4")
                                     .arg(yil % 100, 2, 10, QChar(u'0'))
                                     .arg(QLatin1String(d.gumruk), QLatin1String(d.tur))
                                     .arg(sira * 137 + 1000, 8, 10, QChar(u'0'));
        const qint64 dosyaId = y.ekle(
            QStringLiteral("DOSYALAR"),
            {{QStringLiteral("DOSYAYIL"), yil},
             {QStringLiteral("DOSYANO"), sira},
             {QStringLiteral("EVRAKTARIHI"), y.tarih(tescil.addDays(-2))},
             {QStringLiteral("TESCILNO"), tescilNo},
             {QStringLiteral("TESCILTARIHI"), y.tarih(tescil, QTime(10, 30))},
             {QStringLiteral("ONAYTARIHI"), y.tarih(tescil, QTime(11, 0))},
             {QStringLiteral("BEYANTURU"), QLatin1String(d.tur)},
             {QStringLiteral("REJIMKODU"), ithalat ? QStringLiteral("4000") : QStringLiteral("1000")},
             {QStringLiteral("GONDERILENGUMRUKKODU"), QLatin1String(d.gumruk)},
             {QStringLiteral("TESCILGUMRUKKODU"), QLatin1String(d.gumruk)},
             {QStringLiteral("ESYANINBULUNDUGUYER"), QStringLiteral("GÜMRÜK SAHASI")},
             {QStringLiteral("CIKISULKEKODU"), ithalat ? gondericiUlke : QStringLiteral("052")},
             {QStringLiteral("GIDECEGIULKEKODU"), ithalat ? QStringLiteral("052") : aliciUlke},
             {QStringLiteral("TICARETYAPILANULKEKODU"), ithalat ? gondericiUlke : aliciUlke},
             {QStringLiteral("TESLIMSEKLI"), QLatin1String(d.teslim)},
             {QStringLiteral("TESLIMYERI"), ithalat ? QStringLiteral("İSTANBUL") : metin(kFirmalar[d.alici].ilIlce)},
             {QStringLiteral("CIKISTAKIARACINTIPININKODU"), QStringLiteral("3")},
             {QStringLiteral("CIKISTAKIARACINKIMLIGI"), QStringLiteral("34 KLV %1").arg(100 + sira)},
             {QStringLiteral("CIKISTAKIARACINULKEKODU"), QStringLiteral("052")},
             {QStringLiteral("SINIRDAKIARACINTIPINIKODU"), QStringLiteral("3")},
             {QStringLiteral("SINIRDAKIARACINKIMLIGI"), QStringLiteral("34 KLV %1").arg(100 + sira)},
             {QStringLiteral("GONDERICIADRESID"), firmaId.value(d.gonderici)},
             {QStringLiteral("ALICIADRESID"), firmaId.value(d.alici)},
             {QStringLiteral("BEYANSAHIBIADRESID"), firmaId.value(ithalat ? d.alici : d.gonderici)},
             {QStringLiteral("REFERANSNUMARASI"), QStringLiteral("KLV-%1-%2").arg(yil).arg(sira, 4, 10, QChar(u'0'))},
             {QStringLiteral("FATURATUTARI"), y.para(d.tutar)},
             {QStringLiteral("FATURADK"), QLatin1String(d.doviz)},
             {QStringLiteral("FATURATLKARSILIGI"), y.para(faturaTl)},
             {QStringLiteral("DOVIZKURU"), y.para(kur)},
             {QStringLiteral("NAVLUNTUTARI"), y.para(navlun)},
             {QStringLiteral("NAVLUNDK"), QLatin1String(d.doviz)},
             {QStringLiteral("NAVLUNTLKARSILIGI"), y.para(navlunTl)},
             {QStringLiteral("SIGORTATUTARI"), y.para(iki(sigortaTl / kur))},
             {QStringLiteral("SIGORTADK"), QLatin1String(d.doviz)},
             {QStringLiteral("SIGORTATLKARSILIGI"), y.para(sigortaTl)},
             {QStringLiteral("YURTDISIHARCAMALARTLKARSILIGI"), y.para(0)},
             {QStringLiteral("KAPADEDI"), 10 * sira + 4},
             {QStringLiteral("KALEMSAYISI"), d.kalem},
             {QStringLiteral("BRUTAGIRLIK"), y.para(d.brut)},
             {QStringLiteral("NETAGIRLIK"), y.para(iki(d.brut * 0.92l))},
             {QStringLiteral("FATURAFOBDOLAR"), y.para(iki(d.tutar * (kur / 32.75l)))},
             {QStringLiteral("PROJEADI"), metin(d.proje)},
             {QStringLiteral("DOSYAKAPATILDI"), 0},
             {QStringLiteral("TESCILALABILIR"), 1},
             {QStringLiteral("BEYANNAMEIPTAL"), 0},
             {QStringLiteral("KULLANICI"), kullanici}});

        // Items share the invoice amount; the last takes what rounding left.
        long double kalan = d.tutar;
        for (int k = 1; k <= d.kalem; ++k) {
            const long double pay = k == d.kalem ? kalan : iki(d.tutar / d.kalem);
            kalan -= pay;
            const long double payTl = iki(pay * kur);
            const long double cifUsd = iki((payTl + iki(navlunTl / d.kalem)) / 32.75l);
            y.ekle(QStringLiteral("KALEMLER"), {{QStringLiteral("DOSYAID"), dosyaId},
                                                {QStringLiteral("KALEMSIRANO"), k},
                                                {QStringLiteral("GTIP"), QLatin1String(kGtipler[(sira + k) % 7])},
                                                {QStringLiteral("CIFDOLAR"), y.para(cifUsd)},
                                                {QStringLiteral("ISTATISTIKIKIYMET"), y.para(cifUsd)},
                                                {QStringLiteral("FATURATUTARI"), y.para(pay)},
                                                {QStringLiteral("FATURADK"), QLatin1String(d.doviz)},
                                                {QStringLiteral("FATURATLKARSILIGI"), y.para(payTl)}});
        }
        if (d.proje) {
            y.ekle(QStringLiteral("FIRMAREFERANS"), {{QStringLiteral("DOSYAID"), dosyaId},
                                                     {QStringLiteral("FIRMAREFERANSNO"),
                                                      QStringLiteral("PO-%1-%2").arg(yil).arg(sira * 11)}});
            y.ekle(QStringLiteral("PROJEKODU"), {{QStringLiteral("DOSYAID"), dosyaId},
                                                 {QStringLiteral("KODU"), QStringLiteral("PRJ-%1").arg(sira, 2, 10, QChar(u'0'))}});
        }
        // The activity row the customs application keeps per file; the program
        // stamps its service-invoice time into it when the file is invoiced.
        y.ekle(QStringLiteral("FAALIYETRAPOREK"), {{QStringLiteral("DOSYAID"), dosyaId},
                                                   {QStringLiteral("HATDURUMU"), 0},
                                                   {QStringLiteral("ARACSAYISI"), 1}});
        // The customs authority's approved answer with the taxes paid on an import.
        const qint64 cevapId = y.ekle(QStringLiteral("DOSYACEVAP"),
                                      {{QStringLiteral("DOSYAID"), dosyaId}, {QStringLiteral("ONAYLI"), 1}});
        if (ithalat) {
            const long double matrah = faturaTl + navlunTl + sigortaTl;
            const long double gv = iki(matrah * 0.04l);
            y.ekle(QStringLiteral("DOSYAVERGILER"), {{QStringLiteral("DOSYACEVAPID"), cevapId},
                                                     {QStringLiteral("VERGIKODU"), QStringLiteral("20")},
                                                     {QStringLiteral("TIPI"), QStringLiteral("P")},
                                                     {QStringLiteral("TUTARI"), y.para(gv)}});
            y.ekle(QStringLiteral("DOSYAVERGILER"), {{QStringLiteral("DOSYACEVAPID"), cevapId},
                                                     {QStringLiteral("VERGIKODU"), QStringLiteral("40")},
                                                     {QStringLiteral("TIPI"), QStringLiteral("P")},
                                                     {QStringLiteral("TUTARI"), y.para(iki((matrah + gv) * 0.20l))}});
        }
    }
}

}  // namespace

namespace {

// One user with full rights; an existing one of that name gets the password and rights anew.
DemoSonucu kullaniciYaz(Yazici& y, const QString& kullanici, const QString& sifre)
{
    const KullaniciEklemesi e = TamYetkiliKullaniciEkle(y.db(), kullanici, sifre);
    return {e.kullaniciAdi, e.yeniKullanici};
}

}  // namespace

DemoSonucu KullaniciEkle(Connection& db, const QString& kullanici, const QString& sifre)
{
    Transaction tr(db, true);
    Yazici y(db);
    const DemoSonucu sonuc = kullaniciYaz(y, kullanici, sifre);
    tr.commit();
    return sonuc;
}

DemoSonucu DemoVerisiEkle(Connection& db, const QString& kullanici, const QString& sifre, const QDateTime& simdi)
{
    const QDate bugun = simdi.date();
    Transaction tr(db, true);
    Yazici y(db);
    const DemoSonucu sonuc = kullaniciYaz(y, kullanici, sifre);
    const QString& ad = sonuc.kullaniciAdi;

    if (y.bos(QStringLiteral("SABITLER")))
        y.ekle(QStringLiteral("SABITLER"), {{QStringLiteral("LOKASYONADI"), QStringLiteral("MERKEZ OFİS")},
                                            {QStringLiteral("DOMAINUSERKULLANILACAK"), 0}});
    ulkeleriEkle(y);
    kodTablolariniEkle(y);
    const QList<qint64> firmalar = firmalariEkle(y);
    kurlariEkle(y, bugun);
    dosyalariEkle(y, firmalar, bugun, ad);
    if (y.bos(QStringLiteral("FTFATURA"))) {
        // A new demo office: its own layout is an item layout (so the item
        // report runs on it), its lists open on the last seven days (where a
        // quarter of each kind of its documents stand; a new database's
        // setting is the last sixty) and its integrator is the loopback stand-in.
        db.exec(QStringLiteral("UPDATE FTSABIT SET FTFATURATIPI = 3, FTACILISKACGUNLUK = 0"));
        DemoEntegratorAyarla(y);
    }
    QList<qint64> musteriler;
    for (QSqlQuery q = db.query(QStringLiteral("SELECT ADRESID FROM ADRES WHERE ADRESSAHIBICINSI = 0 ORDER BY ADRESID"));
         q.next();)
        musteriler << q.value(0).toLongLong();
    DemoKataloguEkle(y, musteriler.value(1), musteriler.value(0));
    DemoBelgeleriEkle(y, simdi, ad);
    DemoDisaAktarimEkle(y);
    tr.commit();
    return sonuc;
}

}  // namespace kf::standin
