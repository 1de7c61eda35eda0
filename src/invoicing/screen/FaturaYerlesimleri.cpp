#include "invoicing/screen/FaturaYerlesimleri.h"

#include <iterator>

namespace kf {

namespace {

using namespace form;

// The fields a grid of firm references or project codes shows.
const GridColumn kFirmaReferansSutunlari[] = {{"FIRMAREFERANSNO", "Firma Referans No"}};
const GridColumn kProjeKoduSutunlari[] = {{"KODU", "Proje Kodu"}};

const ChoiceItem kLiraTuru[] = {{"TRY", "1"}, {"USD", "2"}, {"EUR", "3"}, {"TL(E)", "0"}};
const ChoiceItem kFaturaTipi[] = {{"Kağıt Fatura", "0"}, {"e-Fatura", "1"}, {"e-Arşiv", "2"}};
const ChoiceItem kSenaryo[] = {{"Temel", "0"}, {"Ticari", "1"}, {"Kamu", "2"}};
const ChoiceItem kIslemTipi[] = {{"Satış", "1"}, {"İstisna", "3"}};
const ChoiceItem kHesapDoviz[] = {{"TRY", "1"}, {"USD", "2"}, {"EUR", "3"}};
const ChoiceItem kOdemeSekli[] = {{"Ödeme Aracısı", "1"},
                                    {"Kapıda Ödeme", "10"},
                                    {"EFT / Havale", "30"},
                                    {"Kredi Kartı / Banka Kartı", "48"},
                                    {"DİĞER", "97"}};

// The totals lines shared by the free-row layouts 3 and 4.
std::vector<Field> satirToplamlari(const char* iskontoAd, const char* kdvBaslik)
{
    return {rate("FTTOPLAMISKONTOORAN", "İsk.Oran%:"),
            amount("FTTOPLAMISKONTO", "İskonto Tutarı:", SameLine, iskontoAd),
            amount("FTONTOPLAMTUTAR", "Toplam:", ReadOnly),
            rate("FTKDV", kdvBaslik),
            amount("FTKDVTUTARI", "KDV Tutarı:", SameLine | ReadOnly),
            amount("FTTOPLAMTUTAR", "GENEL TOPLAM:", ReadOnly)};
}

std::vector<YerlesimTanimi> yerlesimleriKur()
{
    std::vector<YerlesimTanimi> y;

    // ---- 0: declaration and commission -------------------------------------
    y.push_back({0, 1, 938, false,
                 {"Panel13", "declaration and commission",
                  {{"Panel13Mal", nullptr,
                    {text("FTGTIPSATIR1", "GTİP:"), text("FTGTIPSATIR2", ""),
                     text("FTMALCINSISATIR1", "Mal Cinsi:"), text("FTMALCINSISATIR2", ""),
                     amount("FTMIKTARI", "Miktarı:"),
                     code("FTMIKTARBIRIMI", "Birimi:", "Button6", nullptr, nullptr, nullptr, SameLine),
                     integer("FTKAPADETI", "Kap Adedi:", SameLine),
                     text("FTESYANINBULUNDUGUYER", "Antrepo (30. Eşyanın bulunduğu yer):")}},
                   {"Panel13Ekler", "EKLER",
                    {check("FTTASTIKLIFATURA", "Tastikli Fatura"), check("FTBEYANNAMESURETI", "Beyanname Sureti", SameLine),
                     check("FTDIGER", "Diğer", SameLine)}},
                   {"Panel5", nullptr,
                    {code("FTKOMISYONTIPIKODU", "Komisyon Tipi:", "Button42", "KOMISYONTIPI", "EditKomisyonTipiAdi"),
                     amount("FTKOMISYONTUTARI", "Komisyon Tutarı:", 0, "DBEdit27"),
                     button("Button34", ">", SameLine, "\"Komisyon Tutarı\" aktar"),
                     rate("FTKDV", "KDV Oranı:", 0, "DBEdit28"),
                     amount("FTKDVTUTARI", "KDV Tutarı", SameLine, "DBEdit30"),
                     amount("FTTOPLAMTUTAR", "Toplam Tutar:")}},
                   {"Panel13Ithalatci", nullptr, {text("FTITHALATCIIHRACACATCI", "İthalatçı/İhracatcı Firma:")}},
                   {"Panel13Ilgi", nullptr,
                    {memo("FTILGI", "İlgi:"), text("FTPROJEADI", "Proje Adı / Model Kırılımı:")}},
                   {"Panel13Proje", nullptr,
                    {grid("AQFtFirmaReferans", "Firma Referansları", "DBGrid2", kFirmaReferansSutunlari),
                     button("BitBtn8", "< + &Ref. Ekle"), button("BitBtn9", "&< - Ref. Sil", SameLine),
                     grid("AQFtProjeKodu", "Proje Kodları ", "DBGrid1", kProjeKoduSutunlari),
                     button("BitBtn6", "< + K&od Ekle"), button("BitBtn7", "< - Kod S&il", SameLine)}}}},
                 {"DBEditBeyannameKdv", "DBEditReferansNo"},
                 {"DBEsyaYeri30", "LabelBilgiAmacli", "DBAciklama", "LabelAciklamaNotu"},
                 {}});

    // ---- 1: vehicle and withholding ------------------------------------------
    y.push_back({1, 2, 830, false,
                 {"Panel14", "vehicle and withholding",
                  {{"Panel15", nullptr,
                    {widened(code("FTGETIRENVASITA", "Getiren Vasıtanın Adı:", "Button4"), 40),
                     integer("FTKAPADETI", "Kap Adedi:"), integer("FTGELENFATURANO", "Gelen Fatura No:", SameLine),
                     text("FTMALCINSISATIR1", "Cinsi:"), amount("FTMIKTARI", "Brüt Kg", SameLine),
                     text("FTITHALATCIIHRACACATCI", "İthalatçı/İhracatcı Firma:"),
                     text("FTIRSALIYENO", "İrsaliye No:", 0, nullptr, 12),
                     date("FTIRSALIYETARIHI", "İrsaliye Tarihi: (e-Fatura için)", nullptr, nullptr, SameLine)},
                    1},
                   {"Panel16", nullptr,
                    {amount("FTKOMISYONTUTARI", "Komisyon Tutarı:"), button("Button35", ">", SameLine, "\"Komisyon Tutarı\" aktar"),
                     rate("FTKDV", "KDV Oranı:"), amount("FTKDVTUTARI", "KDV Tutarı", SameLine | ReadOnly),
                     amount("FTONTOPLAMTUTAR", "Toplam", ReadOnly),
                     rate("FTSTOPAJORAN", "Stopaj Oranı:", Disabled), amount("FTSTOPAJ", "Stopaj", SameLine | Disabled),
                     amount("FTSTOPAJBAKIYE", "Bakiye", Disabled),
                     rate("FTMSFORAN", "Mil.Sav.Fon Oranı:", Disabled),
                     amount("FTMSF", "Milli Savunma Fonu", SameLine | Disabled),
                     amount("FTTOPLAMTUTAR", "NET ÖDENEN (TOPLAM)", ReadOnly),
                     label("01.Nisan.2003 den önceki"), label("faturalar eski usule göre"), label("hesaplanmaktadır.")}}}},
                 {},
                 {},
                 {}});

    // ---- 2: fixed service rows ---------------------------------------------
    // The amounts of the sum count with their sign, so each may be typed below zero.
    y.push_back({2, 3, 990, false,
                 {"Panel17", "fixed service rows",
                  {{"Panel17Ust", nullptr,
                    {memo("FTILGI", "Açıklama"),
                     date("FTIRSALIYETARIHI", "İrsaliye Tarihi:", "DBEdit53", "SpeedButton4"),
                     text("FTIRSALIYENO", "İrsaliye No:", SameLine, nullptr, 12),
                     amount("FTKOMISYONTUTARI", "Komisyon Tutarı:", Signed),
                     button("Button36", ">", SameLine, "\"Komisyon Tutarı\" aktar"),
                     amount("FTSUPALANTUTAR", "SUPALAN İŞLEMLERİ İÇİN:", Signed),
                     amount("FTKIMYAGERLIKTUTAR", "KİMYAGERLİK İŞLEMLERİ:", Signed),
                     amount("FTOZETBEYANTUTAR", "ÖZET BEYAN İŞLEMLERİ:", Signed),
                     amount("FTKONTROLBELGETUTAR", "KONTROL BELGE İŞLEMLERİ:", Signed),
                     amount("FTKOLCUMUHAFAZATUTAR", "KOLCU MUHAFAZA İŞLEMLERİ:", Signed),
                     amount("FTTIRKARNETUTAR", "TIR KARNE İŞLEMLERİ:", Signed),
                     amount("FTBANKADEKONTTUTAR", "BANKA DEKONT İŞLEMLERİ:", Signed),
                     text("FTPULSTR", "", 0, nullptr, 40), amount("FTPULTUTAR", nullptr, SameLine | Signed)}},
                   {"Panel17Serbest", nullptr, {}},
                   {"Panel17Toplam", nullptr,
                    {amount("FTONTOPLAMTUTAR", "Toplam:", ReadOnly), rate("FTKDV", "KDV Oranı:"),
                     amount("FTKDVTUTARI", "KDV Tutarı:", SameLine | ReadOnly),
                     amount("FTTOPLAMTUTAR", "GENEL TOPLAM:", ReadOnly)}}}},
                 {},
                 {"DBEditCif", "DBAciklama", "LabelAciklamaNotu"},
                 {{"Panel17Serbest", 4, SerbestSatirBicimi::MetinTutar}}});

    // ---- 3: waybill header and 14 rows ---------------------------------------
    y.push_back({3, 4, 1056, true,
                 {"Panel18", "waybill header and 14 rows",
                  {{"Panel18Ust", nullptr,
                    {date("FTIRSALIYETARIHI", "İrsaliye Tarihi:", "DBEdit73", "SpeedButton5"),
                     text("FTIRSALIYENO", "İrsaliye No:", SameLine, nullptr, 12),
                     text("FTDEKONTNO", "Dekont No:", 0, nullptr, 15), text("FTISLEM", "İşlem/Procedure:", SameLine, nullptr, 15),
                     text("FTREFERANSINIZ", "Referansınız:", 0, nullptr, 15),
                     text("FTREFERANSIMIZ", "Referansımız:", SameLine, nullptr, 20),
                     code("FTGELDIGIGITTIGIULKE", "Geldiği-Gittiği Ülke:", "Button14", "ULKELER", "Edit8", "DBEdit78"),
                     text("FTITHALATCIIHRACACATCI", "Gönderen-Alıcı:"), text("FTALICI", "Alıcı / consignee:"),
                     text("FTMALCINSISATIR1", "Mal Cinsi:"), integer("FTKAPADETI", "Kap Adedi:"),
                     amount("FTMIKTARI", "Kilogram:", SameLine),
                     code("FTTESLIMSEKLI", "Teslim Şekli:", "Button23", nullptr, nullptr, "DBEdit84")}},
                   {"Panel19", nullptr, satirToplamlari("DBEdit255", "KDV Oranı:")}}},
                 {"DBEditReferansNo"},
                 {},
                 {{"Panel19", 14, SerbestSatirBicimi::Tam}}});

    // ---- 4: trucks and 14 rows -----------------------------------------------
    std::vector<Field> tip5Toplam = satirToplamlari("DBEdit256", "KDV Or.:");
    tip5Toplam.push_back({.kind = Kind::Text, .column = "FTFATURAPATH", .caption = "Taranmış Fatura Dosya Yolu",
                          .name = "DBEdit197", .flags = ReadOnly | Wide});
    tip5Toplam.push_back(button("SpeedButton27", ". . .", SameLine));
    tip5Toplam.push_back(button("SpeedButton28", "x", SameLine));
    y.push_back({4, 5, 1030, true,
                 {"Panel20", "trucks and 14 rows",
                  {{"Panel20Ust", nullptr,
                    {widened(code("FTGETIRENVASITA", "Araç Plaka No:", "Button7"), 40),
                     integer("FTKONTEYNERSAYISI", "Kamyon/Konteyner sayısı"),
                     amount("FTMIKTARI", "Brüt Ağırlık (Kg)", SameLine),
                     text("FTITHALATCIIHRACACATCI", "Gönderen (İthalatçı/İhracatcı Firma):"),
                     amount("FTNETAGIRLIK", "Net Ağırlık (Kg)")}},
                   {"Panel20Satirlar", nullptr, tip5Toplam}}},
                 {},
                 {},
                 {{"Panel20Satirlar", 14, SerbestSatirBicimi::Tam, "(Kağıt faturada 10 satırdan fazla kullanmayınız)"}}});

    // ---- 5: self-employment receipt --------------------------------------------
    y.push_back({5, 6, 828, true,
                 {"Panel21", "self-employment receipt",
                  {{"Panel21Satirlar", nullptr,
                    {amount("FTKOMISYONTUTARI", "TOPLAM:", ReadOnly),
                     rate("FTKDV", "KDV %:"), amount("FTKDVTUTARI", "KDV Tutarı:", SameLine | ReadOnly),
                     amount("FTONTOPLAMTUTAR", "G.TOPLAM:", ReadOnly),
                     rate("FTMSFORAN", "GELİR VERGİSİ TEVKİFATI %:"),
                     amount("FTMSF", "GVT Tutarı:", SameLine | ReadOnly, "DBGvtTutari"),
                     amount("FTMSF", "KESİNTİ TOPLAMI:", ReadOnly, "DBKesintiToplami"),
                     amount("FTTOPLAMTUTAR", "NET TAHSİL EDİLEN:", ReadOnly)}}}},
                 {"DBEditReferansNo"},
                 {},
                 {{"Panel21Satirlar", 5, SerbestSatirBicimi::Tam}}});

    // ---- 6: quantity and 5 rows --------------------------------------------------
    y.push_back({6, 7, 862, true,
                 {"Panel22", "quantity and 5 rows",
                  {{"Panel22Ust", nullptr,
                    {amount("FTMIKTARI", "Miktarı:"),
                     code("FTMIKTARBIRIMI", "Birimi:", "Button43", nullptr, nullptr, nullptr, SameLine),
                     integer("FTKAPADETI", "Kap Adedi:", SameLine),
                     text("FTITHALATCIIHRACACATCI", "İthalatçı/İhracatcı Firma:")}},
                   {"Panel22Satirlar", nullptr,
                    {rate("FTTOPLAMISKONTOORAN", "İsk.Oran%:"),
                     amount("FTTOPLAMISKONTO", "İskonto Tutarı:", SameLine, "DBEdit257"),
                     amount("FTKOMISYONTUTARI", "Komisyon Tutarı:", ReadOnly),
                     rate("FTKDV", "KDV Oranı:"), amount("FTKDVTUTARI", "KDV Tutarı", SameLine | ReadOnly),
                     amount("FTTOPLAMTUTAR", "Toplam Tutar:", ReadOnly)}}}},
                 {},
                 {},
                 {{"Panel22Satirlar", 5, SerbestSatirBicimi::Tam}}});
    return y;
}

std::vector<Block> ortakBloklariKur()
{
    std::vector<Block> b;
    b.push_back({"Panel4", "header",
                 {{"Panel4Tip", nullptr,
                   {choice("EFATURATYPE", "Fatura Tipi", FaturaTipiSecenekleri, ReadOnly, "RadioFaturaTipi"),
                    choice("EFATURATEMELTICARI", " Senaryo ", SenaryoSecenekleri, ReadOnly | SameLine,
                            "RadioSenaryo")}},
                  {"Panel4No", nullptr,
                   {text("FTFATURASERI", "Fatura No:", 0, "DBEditSeri", 3),
                    text("FTFATURAYILSTR", nullptr, SameLine | ReadOnly, "DBEditYil", 4),
                    integer("FTFATURANO", nullptr, SameLine, "DBEditNo"),
                    button("BitBtn3", "<< Fatura No G&etir", SameLine),
                    {.kind = Kind::DateTime, .column = "FTFATURATARIHI", .caption = "Fatura Tarihi:", .name = "DBEdit3",
                     .todayButton = "SpeedButton8", .width = 19},
                    check("FTKAPALI", "Kapalı", SameLine), check("FTIPTAL", "İptal", SameLine),
                    button("SpeedButton34", "", SameLine),
                    text("EFATURAINVOICEID", "e-Fatura No (Reference)", ReadOnly, "DBEditEFaturaNo", 16),
                    text("EFATURAUUID", "e-Fatura ETTN (UUID)", ReadOnly | SameLine, "DBEditUUID", 36),
                    // A bigint: nineteen digits.
                    widened(integer("EFATURAPROVIDERID", "e-Fatura P.ID", ReadOnly, "DBEditProviderId"), 19),
                    text("EFATURASTATUSSTR", "e-Fatura Durum", ReadOnly, "DBEditDurum", 36),
                    check("EARSIVELEKTRONIK", "ePosta", SameLine, "DBCheckBoxEPosta")}}}});
    b.push_back({"PanelDosya", "file row",
                 {{"PanelDosyaSatiri", nullptr,
                   {integer("FTDOSYAYIL", "Dosya Yıl", 0, "DBEditDosyaYil"),
                    integer("FTDOSYANO", "Kelvo Dosya No", SameLine, "DBEditDosyaNo"),
                    button("BitBtn5", "No'dan Ge&tir", SameLine), button("BitBtn4", "<< Dosya &Listele", SameLine),
                    button("SpeedButton6", "&1", SameLine),
                    choice("FTLIRATURU", nullptr, LiraTuruSecenekleri, SameLine, "RadioLiraTuru"),
                    label("", SameLine, "LabelFaturaTipi")}}}});
    b.push_back({"Panel6", "firm",
                 {{"Panel6Firma", nullptr,
                   {{.kind = Kind::Text, .column = "FTADI", .caption = "Firma:", .name = "DBEditFirmaAdi",
                     .flags = ReadOnly | Wide, .pickButton = "Button1"},
                    button("Button2", "X", SameLine), button("ButtonEFaturaMukellef", "?", SameLine,
                                                    "Firmanın e-Fatura mükellefi olup olmadığını sorgular"),
                    text("FTCADDE", "Adres:"), text("FTPOSTAKODU", "Posta Kodu:", SameLine, nullptr, 10),
                    text("FTILILCE", "İl:", 0, "DBEditIl", 35), text("FTILCE", "İlçe:", 0, "DBEditIlce", 60),
                    text("FTVERGIDAIRESI", "Vergi Dairesi:", 0, nullptr, 30),
                    text("FTVERGINO", "Vergi No:", SameLine, "DBEditVergiNo", 15),
                    text("FTULKE", "Ülke:", 0, "DBEditUlke", 40),
                    text("FTULKEISOA2KODU", "Iso(A2)", SameLine, "DBEditIsoA2", 3),
                    {.kind = Kind::Combo, .column = "EARSIVEPOSTA", .caption = "ePosta:", .name = "DBComboBox1", .flags = Wide},
                    check("FTGERCEKKISI", "Gerçek Kişi", 0, "DBCheckBoxGercekKisi"),
                    text("FTGERCEKKISIADI", "Gerçek Kişi Adı:", SameLine, "DBEditGercekKisiAdi", 50),
                    text("FTGERCEKKISISOYADI", "Gerçek Kişi Soyadı:", 0, "DBEditGercekKisiSoyadi", 50)}}}});
    b.push_back({"Panel7", "declaration",
                 {{"Panel7Beyanname", nullptr,
                   {date("FTTESCILTARIHI", "Beyanname Tescil Tarihi:", "DBEdit12", "SpeedButton3"),
                    text("FTTESCILNO", "Beyanname Tescil No:", SameLine, nullptr, 18),
                    code("FTGUMRUGU", "Gümrük:", "Button3", "GUMRUKLER", "EditGumrukAdi"),
                    amount("FTCIFKIYMETI", "CIF Kıymeti:", 0, "DBEditCif"),
                    amount("FTFATURATUTARI", "Fatura Tutarı:"),
                    code("FTFATURADK", "Kur:", "Button5", nullptr, nullptr, nullptr, SameLine),
                    amount("FTBEYANNAMEKDVTUTARI", "Beyanname KDV Tutarı", Hidden, "DBEditBeyannameKdv"),
                    text("FTREFERANSNUMARASI", "Beyanname Referans Numarası", Hidden | SameLine, "DBEditReferansNo", 32),
                    text("FTESYANINBULUNDUGUYER", "30. Eşyanın bulunduğu yer", 0, "DBEsyaYeri30"),
                    label("(Bilgi amaçlı)", SameLine, "LabelBilgiAmacli")}}}});
    b.push_back({"PanelAciklama", "e-invoice block",
                 {{"PanelAciklamaUst", nullptr,
                   {choice("EFFATURAISLEMTIPI", "Fatura İşlem Tipi", IslemTipiSecenekleri, 0, "RadioIslemTipi"),
                    code("EFKDVISTISNAKODU", "KDV İstisna Kodu", "Button54", "KDVISTISNALARI", "Edit4", "DBEdit254",
                      SameLine),
                    text("FTILGI", "Açıklama: ", Wide, "DBAciklama"),
                    label("(e-Arşiv ve e-Fatura'da kullanılır.)", SameLine, "LabelAciklamaNotu")}},
                  {"PanelOdeme", "e-Fatura Ödeme Bilgileri",
                   {text("EFIBAN", "IBAN No:", 0, "DBEdit246", 32), button("BitBtn14", ">", SameLine),
                    choice("EFHESAPDOVIZ", " Hesap Döviz Türü ", HesapDovizSecenekleri, SameLine, "RadioHesapDoviz"),
                    text("EFODEMENOT", "Ödeme Not:", Wide),
                    choice("EFODEMESEKLIKODU", " Ödeme Şekli ", OdemeSekliSecenekleri, 0, "RadioOdemeSekli"),
                    text("EFODEMEARACISIADI", "Öd. Şekli \"Ödeme Aracısı\" İse Ö.A.Adı:", Wide),
                    text("EFODEMESEKLIDIGERACIKLAMA", "Öd. Şekli \"DİĞER\" İse Açıklaması:", Wide)}},
                  {"PanelHarcamaBirimi", "e-Fatura Aracı Kurum (KAMU fatura tipi için \"Harcama Birimi\" bilgileri)",
                   {text("EFAKSIRKETADI", "Birim/Şirket Adı:", Wide),
                    text("EFAKVERGINO", "VKN (Tax or Id):", 0, nullptr, 20),
                    text("EFAKSEHIR", "Şehir:", SameLine, nullptr, 35),
                    code("EFAKULKEKODU", "Ülke:", "Button53", "ULKELER", "Edit3", "DBEdit251"),
                    button("BitBtn15", "H.Bir.>", SameLine,
                      "Adres kartı [Ek Bilgiler] sayfasından Harcama Birimi bilgilerini getir"),
                    button("BitBtn16", "F.Fir.>", SameLine, "Fatura firması bilgilerini getir")}}}});
    return b;
}

} // namespace

const std::span<const ChoiceItem> LiraTuruSecenekleri{kLiraTuru};
const std::span<const ChoiceItem> FaturaTipiSecenekleri{kFaturaTipi};
const std::span<const ChoiceItem> SenaryoSecenekleri{kSenaryo};
const std::span<const ChoiceItem> IslemTipiSecenekleri{kIslemTipi};
const std::span<const ChoiceItem> HesapDovizSecenekleri{kHesapDoviz};
const std::span<const ChoiceItem> OdemeSekliSecenekleri{kOdemeSekli};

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

const std::vector<Block>& OrtakBloklar()
{
    static const std::vector<Block> b = ortakBloklariKur();
    return b;
}

const Block& OrtakBlok(const char* ad)
{
    for (const Block& b : OrtakBloklar())
        if (qstrcmp(b.name, ad) == 0)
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
