#include "invoicing/screen/FaturaYerlesimleri.h"

#include <iterator>

namespace kf {

namespace {

using T = AlanTuru;

AlanTanimi M(const char* sutun, const char* baslik, unsigned b = 0, const char* ad = nullptr, int genislik = 0)
{
    return {.tur = T::Metin, .sutun = sutun, .baslik = baslik, .ad = ad, .bayrak = b, .genislik = genislik};
}
AlanTanimi S(const char* sutun, const char* baslik, unsigned b = 0, const char* ad = nullptr)
{
    return {.tur = T::Sayi, .sutun = sutun, .baslik = baslik, .ad = ad, .bayrak = b, .genislik = 8};
}
AlanTanimi P(const char* sutun, const char* baslik, unsigned b = 0, const char* ad = nullptr)
{
    return {.tur = T::Tutar, .sutun = sutun, .baslik = baslik, .ad = ad, .bayrak = b, .genislik = 14};
}
// A rate: a money edit of its own width.
AlanTanimi R(const char* sutun, const char* baslik, unsigned b = 0, const char* ad = nullptr)
{
    return {.tur = T::Tutar, .sutun = sutun, .baslik = baslik, .ad = ad, .bayrak = b, .genislik = 7};
}
AlanTanimi D(const char* sutun, const char* baslik, const char* ad = nullptr, const char* bugun = nullptr,
             unsigned b = 0)
{
    return {.tur = T::Tarih, .sutun = sutun, .baslik = baslik, .ad = ad, .bayrak = b, .bugunDugmesi = bugun,
            .genislik = 11};
}
AlanTanimi O(const char* sutun, const char* metin, unsigned b = 0, const char* ad = nullptr)
{
    return {.tur = T::Onay, .sutun = sutun, .baslik = metin, .ad = ad, .bayrak = b};
}
AlanTanimi L(const char* metin, unsigned b = 0, const char* ad = nullptr)
{
    return {.tur = T::Etiket, .baslik = metin, .ad = ad, .bayrak = b};
}
AlanTanimi B(const char* ad, const char* baslik, unsigned b = 0, const char* ipucu = nullptr)
{
    return {.tur = T::Dugme, .baslik = baslik, .ad = ad, .bayrak = b, .ipucu = ipucu};
}
AlanTanimi Memo(const char* sutun, const char* baslik, unsigned b = 0, const char* ad = nullptr)
{
    return {.tur = T::Memo, .sutun = sutun, .baslik = baslik, .ad = ad, .bayrak = b};
}
AlanTanimi Secenek(const char* sutun, const char* baslik, std::span<const SecenekOgesi> s, unsigned b = 0,
                   const char* ad = nullptr)
{
    return {.tur = T::Secenek, .sutun = sutun, .baslik = baslik, .ad = ad, .bayrak = b, .secenekler = s};
}
// A code with its pick button and, when `tablo` is given, its name beside it.
AlanTanimi K(const char* sutun, const char* baslik, const char* dugme, const char* tablo = nullptr,
             const char* adKutusu = nullptr, const char* ad = nullptr, unsigned b = 0)
{
    return {.tur = T::Metin, .sutun = sutun, .baslik = baslik, .ad = ad, .bayrak = b, .dugme = dugme,
            .adTablosu = tablo, .adKutusu = adKutusu, .genislik = 6};
}
// A field as another, in an edit `karakter` wide (a vehicle or plate is no short code).
AlanTanimi Genislik(AlanTanimi a, int karakter)
{
    a.genislik = karakter;
    return a;
}

const SecenekOgesi kLiraTuru[] = {{"TRY", "1"}, {"USD", "2"}, {"EUR", "3"}, {"TL(E)", "0"}};
const SecenekOgesi kFaturaTipi[] = {{"Kağıt Fatura", "0"}, {"e-Fatura", "1"}, {"e-Arşiv", "2"}};
const SecenekOgesi kSenaryo[] = {{"Temel", "0"}, {"Ticari", "1"}, {"Kamu", "2"}};
const SecenekOgesi kIslemTipi[] = {{"Satış", "1"}, {"İstisna", "3"}};
const SecenekOgesi kHesapDoviz[] = {{"TRY", "1"}, {"USD", "2"}, {"EUR", "3"}};
const SecenekOgesi kOdemeSekli[] = {{"Ödeme Aracısı", "1"},
                                    {"Kapıda Ödeme", "10"},
                                    {"EFT / Havale", "30"},
                                    {"Kredi Kartı / Banka Kartı", "48"},
                                    {"DİĞER", "97"}};

// The totals lines shared by the free-row layouts 3 and 4.
std::vector<AlanTanimi> satirToplamlari(const char* iskontoAd, const char* kdvBaslik)
{
    return {R("FTTOPLAMISKONTOORAN", "İsk.Oran%:"),
            P("FTTOPLAMISKONTO", "İskonto Tutarı:", AyniSatir, iskontoAd),
            P("FTONTOPLAMTUTAR", "Toplam:", SaltOkunur),
            R("FTKDV", kdvBaslik),
            P("FTKDVTUTARI", "KDV Tutarı:", AyniSatir | SaltOkunur),
            P("FTTOPLAMTUTAR", "GENEL TOPLAM:", SaltOkunur)};
}

std::vector<YerlesimTanimi> yerlesimleriKur()
{
    std::vector<YerlesimTanimi> y;

    // ---- 0: declaration and commission -------------------------------------
    y.push_back({0, 1, 938, false,
                 {"Panel13", "declaration and commission",
                  {{"Panel13Mal", nullptr,
                    {M("FTGTIPSATIR1", "GTİP:"), M("FTGTIPSATIR2", ""),
                     M("FTMALCINSISATIR1", "Mal Cinsi:"), M("FTMALCINSISATIR2", ""),
                     P("FTMIKTARI", "Miktarı:"),
                     K("FTMIKTARBIRIMI", "Birimi:", "Button6", nullptr, nullptr, nullptr, AyniSatir),
                     S("FTKAPADETI", "Kap Adedi:", AyniSatir),
                     M("FTESYANINBULUNDUGUYER", "Antrepo (30. Eşyanın bulunduğu yer):")}},
                   {"Panel13Ekler", "EKLER",
                    {O("FTTASTIKLIFATURA", "Tastikli Fatura"), O("FTBEYANNAMESURETI", "Beyanname Sureti", AyniSatir),
                     O("FTDIGER", "Diğer", AyniSatir)}},
                   {"Panel5", nullptr,
                    {K("FTKOMISYONTIPIKODU", "Komisyon Tipi:", "Button42", "KOMISYONTIPI", "EditKomisyonTipiAdi"),
                     P("FTKOMISYONTUTARI", "Komisyon Tutarı:", 0, "DBEdit27"),
                     B("Button34", ">", AyniSatir, "\"Komisyon Tutarı\" aktar"),
                     R("FTKDV", "KDV Oranı:", 0, "DBEdit28"),
                     P("FTKDVTUTARI", "KDV Tutarı", AyniSatir, "DBEdit30"),
                     P("FTTOPLAMTUTAR", "Toplam Tutar:")}},
                   {"Panel13Ithalatci", nullptr, {M("FTITHALATCIIHRACACATCI", "İthalatçı/İhracatcı Firma:")}},
                   {"Panel13Ilgi", nullptr,
                    {Memo("FTILGI", "İlgi:"), M("FTPROJEADI", "Proje Adı / Model Kırılımı:")}},
                   {"Panel13Proje", nullptr,
                    {{.tur = T::Izgara, .sutun = "AQFtFirmaReferans", .baslik = "Firma Referansları", .ad = "DBGrid2"},
                     B("BitBtn8", "< + &Ref. Ekle"), B("BitBtn9", "&< - Ref. Sil", AyniSatir),
                     {.tur = T::Izgara, .sutun = "AQFtProjeKodu", .baslik = "Proje Kodları ", .ad = "DBGrid1"},
                     B("BitBtn6", "< + K&od Ekle"), B("BitBtn7", "< - Kod S&il", AyniSatir)}}}},
                 {"DBEditBeyannameKdv", "DBEditReferansNo"},
                 {"DBEsyaYeri30", "LabelBilgiAmacli", "DBAciklama", "LabelAciklamaNotu"}});

    // ---- 1: vehicle and withholding ------------------------------------------
    y.push_back({1, 2, 830, false,
                 {"Panel14", "vehicle and withholding",
                  {{"Panel15", nullptr,
                    {Genislik(K("FTGETIRENVASITA", "Getiren Vasıtanın Adı:", "Button4"), 20),
                     S("FTKAPADETI", "Kap Adedi:"), S("FTGELENFATURANO", "Gelen Fatura No:", AyniSatir),
                     M("FTMALCINSISATIR1", "Cinsi:"), P("FTMIKTARI", "Brüt Kg", AyniSatir),
                     M("FTITHALATCIIHRACACATCI", "İthalatçı/İhracatcı Firma:"),
                     M("FTIRSALIYENO", "İrsaliye No:", 0, nullptr, 12),
                     D("FTIRSALIYETARIHI", "İrsaliye Tarihi: (e-Fatura için)", nullptr, nullptr, AyniSatir)},
                    1},
                   {"Panel16", nullptr,
                    {P("FTKOMISYONTUTARI", "Komisyon Tutarı:"), B("Button35", ">", AyniSatir, "\"Komisyon Tutarı\" aktar"),
                     R("FTKDV", "KDV Oranı:"), P("FTKDVTUTARI", "KDV Tutarı", AyniSatir | SaltOkunur),
                     P("FTONTOPLAMTUTAR", "Toplam", SaltOkunur),
                     R("FTSTOPAJORAN", "Stopaj Oranı:", DevreDisi), P("FTSTOPAJ", "Stopaj", AyniSatir | DevreDisi),
                     P("FTSTOPAJBAKIYE", "Bakiye", DevreDisi),
                     R("FTMSFORAN", "Mil.Sav.Fon Oranı:", DevreDisi),
                     P("FTMSF", "Milli Savunma Fonu", AyniSatir | DevreDisi),
                     P("FTTOPLAMTUTAR", "NET ÖDENEN (TOPLAM)", SaltOkunur),
                     L("01.Nisan.2003 den önceki"), L("faturalar eski usule göre"), L("hesaplanmaktadır.")}}}},
                 {},
                 {}});

    // ---- 2: fixed service rows ---------------------------------------------
    y.push_back({2, 3, 990, false,
                 {"Panel17", "fixed service rows",
                  {{"Panel17Ust", nullptr,
                    {Memo("FTILGI", "Açıklama"),
                     D("FTIRSALIYETARIHI", "İrsaliye Tarihi:", "DBEdit53", "SpeedButton4"),
                     M("FTIRSALIYENO", "İrsaliye No:", AyniSatir, nullptr, 12),
                     P("FTKOMISYONTUTARI", "Komisyon Tutarı:"),
                     B("Button36", ">", AyniSatir, "\"Komisyon Tutarı\" aktar"),
                     P("FTSUPALANTUTAR", "SUPALAN İŞLEMLERİ İÇİN:"),
                     P("FTKIMYAGERLIKTUTAR", "KİMYAGERLİK İŞLEMLERİ:"),
                     P("FTOZETBEYANTUTAR", "ÖZET BEYAN İŞLEMLERİ:"),
                     P("FTKONTROLBELGETUTAR", "KONTROL BELGE İŞLEMLERİ:"),
                     P("FTKOLCUMUHAFAZATUTAR", "KOLCU MUHAFAZA İŞLEMLERİ:"),
                     P("FTTIRKARNETUTAR", "TIR KARNE İŞLEMLERİ:"),
                     P("FTBANKADEKONTTUTAR", "BANKA DEKONT İŞLEMLERİ:"),
                     M("FTPULSTR", "", 0, nullptr, 40), P("FTPULTUTAR", nullptr, AyniSatir)}},
                   {"Panel17Serbest", nullptr, {}, 1, 4, SerbestSatirBicimi::MetinTutar},
                   {"Panel17Toplam", nullptr,
                    {P("FTONTOPLAMTUTAR", "Toplam:", SaltOkunur), R("FTKDV", "KDV Oranı:"),
                     P("FTKDVTUTARI", "KDV Tutarı:", AyniSatir | SaltOkunur),
                     P("FTTOPLAMTUTAR", "GENEL TOPLAM:", SaltOkunur)}}}},
                 {},
                 {"DBEditCif", "DBAciklama", "LabelAciklamaNotu"}});

    // ---- 3: waybill header and 14 rows ---------------------------------------
    y.push_back({3, 4, 1056, true,
                 {"Panel18", "waybill header and 14 rows",
                  {{"Panel18Ust", nullptr,
                    {D("FTIRSALIYETARIHI", "İrsaliye Tarihi:", "DBEdit73", "SpeedButton5"),
                     M("FTIRSALIYENO", "İrsaliye No:", AyniSatir, nullptr, 12),
                     M("FTDEKONTNO", "Dekont No:", 0, nullptr, 15), M("FTISLEM", "İşlem/Procedure:", AyniSatir, nullptr, 15),
                     M("FTREFERANSINIZ", "Referansınız:", 0, nullptr, 15),
                     M("FTREFERANSIMIZ", "Referansımız:", AyniSatir, nullptr, 20),
                     K("FTGELDIGIGITTIGIULKE", "Geldiği-Gittiği Ülke:", "Button14", "ULKELER", "Edit8", "DBEdit78"),
                     M("FTITHALATCIIHRACACATCI", "Gönderen-Alıcı:"), M("FTALICI", "Alıcı / consignee:"),
                     M("FTMALCINSISATIR1", "Mal Cinsi:"), S("FTKAPADETI", "Kap Adedi:"),
                     P("FTMIKTARI", "Kilogram:", AyniSatir),
                     K("FTTESLIMSEKLI", "Teslim Şekli:", "Button23", nullptr, nullptr, "DBEdit84")}},
                   {"Panel19", nullptr, satirToplamlari("DBEdit255", "KDV Oranı:"), 1, 14, SerbestSatirBicimi::Tam}}},
                 {"DBEditReferansNo"},
                 {}});

    // ---- 4: trucks and 14 rows -----------------------------------------------
    std::vector<AlanTanimi> tip5Toplam = satirToplamlari("DBEdit256", "KDV Or.:");
    tip5Toplam.push_back({.tur = T::Metin, .sutun = "FTFATURAPATH", .baslik = "Taranmış Fatura Dosya Yolu",
                          .ad = "DBEdit197", .bayrak = SaltOkunur | Genis});
    tip5Toplam.push_back(B("SpeedButton27", ". . .", AyniSatir));
    tip5Toplam.push_back(B("SpeedButton28", "x", AyniSatir));
    y.push_back({4, 5, 1030, true,
                 {"Panel20", "trucks and 14 rows",
                  {{"Panel20Ust", nullptr,
                    {Genislik(K("FTGETIRENVASITA", "Araç Plaka No:", "Button7"), 14),
                     S("FTKONTEYNERSAYISI", "Kamyon/Konteyner sayısı"),
                     P("FTMIKTARI", "Brüt Ağırlık (Kg)", AyniSatir),
                     M("FTITHALATCIIHRACACATCI", "Gönderen (İthalatçı/İhracatcı Firma):"),
                     P("FTNETAGIRLIK", "Net Ağırlık (Kg)")}},
                   {"Panel20Satirlar", nullptr, tip5Toplam, 1, 14, SerbestSatirBicimi::Tam,
                    "(Kağıt faturada 10 satırdan fazla kullanmayınız)"}}},
                 {},
                 {}});

    // ---- 5: self-employment receipt --------------------------------------------
    y.push_back({5, 6, 828, true,
                 {"Panel21", "self-employment receipt",
                  {{"Panel21Satirlar", nullptr,
                    {P("FTKOMISYONTUTARI", "TOPLAM:", SaltOkunur),
                     R("FTKDV", "KDV %:"), P("FTKDVTUTARI", "KDV Tutarı:", AyniSatir | SaltOkunur),
                     P("FTONTOPLAMTUTAR", "G.TOPLAM:", SaltOkunur),
                     R("FTMSFORAN", "GELİR VERGİSİ TEVKİFATI %:"),
                     P("FTMSF", "GVT Tutarı:", AyniSatir | SaltOkunur, "DBGvtTutari"),
                     P("FTMSF", "KESİNTİ TOPLAMI:", SaltOkunur, "DBKesintiToplami"),
                     P("FTTOPLAMTUTAR", "NET TAHSİL EDİLEN:", SaltOkunur)},
                    1, 5, SerbestSatirBicimi::Tam}}},
                 {"DBEditReferansNo"},
                 {}});

    // ---- 6: quantity and 5 rows --------------------------------------------------
    y.push_back({6, 7, 862, true,
                 {"Panel22", "quantity and 5 rows",
                  {{"Panel22Ust", nullptr,
                    {P("FTMIKTARI", "Miktarı:"),
                     K("FTMIKTARBIRIMI", "Birimi:", "Button43", nullptr, nullptr, nullptr, AyniSatir),
                     S("FTKAPADETI", "Kap Adedi:", AyniSatir),
                     M("FTITHALATCIIHRACACATCI", "İthalatçı/İhracatcı Firma:")}},
                   {"Panel22Satirlar", nullptr,
                    {R("FTTOPLAMISKONTOORAN", "İsk.Oran%:"),
                     P("FTTOPLAMISKONTO", "İskonto Tutarı:", AyniSatir, "DBEdit257"),
                     P("FTKOMISYONTUTARI", "Komisyon Tutarı:", SaltOkunur),
                     R("FTKDV", "KDV Oranı:"), P("FTKDVTUTARI", "KDV Tutarı", AyniSatir | SaltOkunur),
                     P("FTTOPLAMTUTAR", "Toplam Tutar:", SaltOkunur)},
                    1, 5, SerbestSatirBicimi::Tam}}},
                 {},
                 {}});
    return y;
}

std::vector<BlokTanimi> ortakBloklariKur()
{
    std::vector<BlokTanimi> b;
    b.push_back({"Panel4", "header",
                 {{"Panel4Tip", nullptr,
                   {Secenek("EFATURATYPE", "Fatura Tipi", FaturaTipiSecenekleri, SaltOkunur, "RadioFaturaTipi"),
                    Secenek("EFATURATEMELTICARI", " Senaryo ", SenaryoSecenekleri, SaltOkunur | AyniSatir,
                            "RadioSenaryo")}},
                  {"Panel4No", nullptr,
                   {M("FTFATURASERI", "Fatura No:", 0, "DBEditSeri", 3),
                    M("FTFATURAYILSTR", nullptr, AyniSatir | SaltOkunur, "DBEditYil", 4),
                    S("FTFATURANO", nullptr, AyniSatir, "DBEditNo"),
                    B("BitBtn3", "<< Fatura No G&etir", AyniSatir),
                    {.tur = T::TarihSaat, .sutun = "FTFATURATARIHI", .baslik = "Fatura Tarihi:", .ad = "DBEdit3",
                     .bugunDugmesi = "SpeedButton8", .genislik = 19},
                    O("FTKAPALI", "Kapalı", AyniSatir), O("FTIPTAL", "İptal", AyniSatir),
                    B("SpeedButton34", "", AyniSatir),
                    M("EFATURAINVOICEID", "e-Fatura No (Reference)", SaltOkunur, "DBEditEFaturaNo", 16),
                    M("EFATURAUUID", "e-Fatura ETTN (UUID)", SaltOkunur | AyniSatir, "DBEditUUID", 36),
                    S("EFATURAPROVIDERID", "e-Fatura P.ID", SaltOkunur, "DBEditProviderId"),
                    M("EFATURASTATUSSTR", "e-Fatura Durum", SaltOkunur | AyniSatir, "DBEditDurum", 30),
                    O("EARSIVELEKTRONIK", "ePosta", AyniSatir, "DBCheckBoxEPosta")}}}});
    b.push_back({"PanelDosya", "file row",
                 {{"PanelDosyaSatiri", nullptr,
                   {S("FTDOSYAYIL", "Dosya Yıl", 0, "DBEditDosyaYil"),
                    S("FTDOSYANO", "Kelvo Dosya No", AyniSatir, "DBEditDosyaNo"),
                    B("BitBtn5", "No'dan Ge&tir", AyniSatir), B("BitBtn4", "<< Dosya &Listele", AyniSatir),
                    B("SpeedButton6", "&1", AyniSatir),
                    Secenek("FTLIRATURU", nullptr, LiraTuruSecenekleri, AyniSatir, "RadioLiraTuru"),
                    L("", AyniSatir, "LabelFaturaTipi")}}}});
    b.push_back({"Panel6", "firm",
                 {{"Panel6Firma", nullptr,
                   {{.tur = T::Metin, .sutun = "FTADI", .baslik = "Firma:", .ad = "DBEditFirmaAdi",
                     .bayrak = SaltOkunur | Genis, .dugme = "Button1"},
                    B("Button2", "X", AyniSatir), B("ButtonEFaturaMukellef", "?", AyniSatir,
                                                    "Firmanın e-Fatura mükellefi olup olmadığını sorgular"),
                    M("FTCADDE", "Adres:"), M("FTPOSTAKODU", "Posta Kodu:", AyniSatir, nullptr, 10),
                    M("FTILILCE", "İl:", 0, "DBEditIl", 20), M("FTILCE", "İlçe:", AyniSatir, "DBEditIlce", 20),
                    M("FTVERGIDAIRESI", "Vergi Dairesi:", 0, nullptr, 20),
                    M("FTVERGINO", "Vergi No:", AyniSatir, "DBEditVergiNo", 15),
                    M("FTULKE", "Ülke:", 0, "DBEditUlke", 20),
                    M("FTULKEISOA2KODU", "Iso(A2)", AyniSatir, "DBEditIsoA2", 3),
                    {.tur = T::Kombo, .sutun = "EARSIVEPOSTA", .baslik = "ePosta:", .ad = "DBComboBox1", .bayrak = Genis},
                    O("FTGERCEKKISI", "Gerçek Kişi", 0, "DBCheckBoxGercekKisi"),
                    M("FTGERCEKKISIADI", "Gerçek Kişi Adı:", AyniSatir, "DBEditGercekKisiAdi", 20),
                    M("FTGERCEKKISISOYADI", "Gerçek Kişi Soyadı:", AyniSatir, "DBEditGercekKisiSoyadi", 20)}}}});
    b.push_back({"Panel7", "declaration",
                 {{"Panel7Beyanname", nullptr,
                   {D("FTTESCILTARIHI", "Beyanname Tescil Tarihi:", "DBEdit12", "SpeedButton3"),
                    M("FTTESCILNO", "Beyanname Tescil No:", AyniSatir, nullptr, 18),
                    K("FTGUMRUGU", "Gümrük:", "Button3", "GUMRUKLER", "EditGumrukAdi"),
                    P("FTCIFKIYMETI", "CIF Kıymeti:", 0, "DBEditCif"),
                    P("FTFATURATUTARI", "Fatura Tutarı:"),
                    K("FTFATURADK", "Kur:", "Button5", nullptr, nullptr, nullptr, AyniSatir),
                    P("FTBEYANNAMEKDVTUTARI", "Beyanname KDV Tutarı", Gizli, "DBEditBeyannameKdv"),
                    M("FTREFERANSNUMARASI", "Beyanname Referans Numarası", Gizli | AyniSatir, "DBEditReferansNo", 32),
                    M("FTESYANINBULUNDUGUYER", "30. Eşyanın bulunduğu yer", 0, "DBEsyaYeri30"),
                    L("(Bilgi amaçlı)", AyniSatir, "LabelBilgiAmacli")}}}});
    b.push_back({"PanelAciklama", "e-invoice block",
                 {{"PanelAciklamaUst", nullptr,
                   {Secenek("EFFATURAISLEMTIPI", "Fatura İşlem Tipi", IslemTipiSecenekleri, 0, "RadioIslemTipi"),
                    K("EFKDVISTISNAKODU", "KDV İstisna Kodu", "Button54", "KDVISTISNALARI", "Edit4", "DBEdit254",
                      AyniSatir),
                    M("FTILGI", "Açıklama: ", Genis, "DBAciklama"),
                    L("(e-Arşiv ve e-Fatura'da kullanılır.)", AyniSatir, "LabelAciklamaNotu")}},
                  {"PanelOdeme", "e-Fatura Ödeme Bilgileri",
                   {M("EFIBAN", "IBAN No:", 0, "DBEdit246", 32), B("BitBtn14", ">", AyniSatir),
                    Secenek("EFHESAPDOVIZ", " Hesap Döviz Türü ", HesapDovizSecenekleri, AyniSatir, "RadioHesapDoviz"),
                    M("EFODEMENOT", "Ödeme Not:", Genis),
                    Secenek("EFODEMESEKLIKODU", " Ödeme Şekli ", OdemeSekliSecenekleri, 0, "RadioOdemeSekli"),
                    M("EFODEMEARACISIADI", "Öd. Şekli \"Ödeme Aracısı\" İse Ö.A.Adı:", Genis),
                    M("EFODEMESEKLIDIGERACIKLAMA", "Öd. Şekli \"DİĞER\" İse Açıklaması:", Genis)}},
                  {"PanelHarcamaBirimi", "e-Fatura Aracı Kurum (KAMU fatura tipi için \"Harcama Birimi\" bilgileri)",
                   {M("EFAKSIRKETADI", "Birim/Şirket Adı:", Genis),
                    M("EFAKVERGINO", "VKN (Tax or Id):", 0, nullptr, 20),
                    M("EFAKSEHIR", "Şehir:", AyniSatir, nullptr, 20),
                    K("EFAKULKEKODU", "Ülke:", "Button53", "ULKELER", "Edit3", "DBEdit251"),
                    B("BitBtn15", "H.Bir.>", AyniSatir,
                      "Adres kartı [Ek Bilgiler] sayfasından Harcama Birimi bilgilerini getir"),
                    B("BitBtn16", "F.Fir.>", AyniSatir, "Fatura firması bilgilerini getir")}}}});
    return b;
}

} // namespace

const std::span<const SecenekOgesi> LiraTuruSecenekleri{kLiraTuru};
const std::span<const SecenekOgesi> FaturaTipiSecenekleri{kFaturaTipi};
const std::span<const SecenekOgesi> SenaryoSecenekleri{kSenaryo};
const std::span<const SecenekOgesi> IslemTipiSecenekleri{kIslemTipi};
const std::span<const SecenekOgesi> HesapDovizSecenekleri{kHesapDoviz};
const std::span<const SecenekOgesi> OdemeSekliSecenekleri{kOdemeSekli};

const std::vector<YerlesimTanimi>& FaturaYerlesimleri()
{
    static const std::vector<YerlesimTanimi> y = yerlesimleriKur();
    return y;
}

const YerlesimTanimi& YerlesimTanimiGetir(int faturaTuru)
{
    const auto& y = FaturaYerlesimleri();
    return (faturaTuru >= 0 && faturaTuru < int(y.size())) ? y[std::size_t(faturaTuru)] : y.front();
}

const std::vector<BlokTanimi>& OrtakBloklar()
{
    static const std::vector<BlokTanimi> b = ortakBloklariKur();
    return b;
}

const BlokTanimi& OrtakBlok(const char* ad)
{
    for (const BlokTanimi& b : OrtakBloklar())
        if (qstrcmp(b.ad, ad) == 0)
            return b;
    return OrtakBloklar().front();
}

QString YerlesimEtiketi(int faturaTipKodu)
{
    return QStringLiteral("(FATURA TİP %1)").arg(faturaTipKodu + 1);
}

QString SerbestSutun(int satir, const char* sonek)
{
    return QStringLiteral("FTSERBEST%1").arg(satir) + QLatin1String(sonek);
}

} // namespace kf
