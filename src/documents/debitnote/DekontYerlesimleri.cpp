#include "documents/debitnote/DekontYerlesimleri.h"

#include <QString>
#include <algorithm>

namespace kf {

namespace {

using namespace form;

const ChoiceItem kLiraTuru[] = {{"TRY", "1"}, {"USD", "2"}, {"EUR", "3"}, {"TL(E)", "0"}};

const GridColumn kProjeKoduSutunlari[] = {{"KODU", "Proje Kodu"}};
const GridColumn kFirmaReferansSutunlari[] = {{"FIRMAREFERANSNO", "Firma Referans No"}};
const GridColumn kSatirSutunlari[] = {{"FTBELGEADI", "Belge Adı", Align::Left, true},
                                      {"FTBELGEKODU", "Belge No"},
                                      {"FTBELGETARIHI", "Belge Tarihi"},
                                      {"FTKDV", "KDV Tutarı", Align::Right},
                                      {"FTTUTARSTR", "Tutar", Align::Right},
                                      {"OdenmisStr", "Ödendi"}};

// The service invoice and the declaration: the first lines of every layout.
Group faturaVeTescil()
{
    return {"PanelFatura", nullptr,
            {text("FTDFATURASERI", "Fat.Seri", 0, nullptr, 4), integer("FTDFATURAYIL", "Fat.Yıl", SameLine),
             integer("FTDFATURANO", "Fatura No", SameLine),
             button("BitBtnFaturaGetir", "&Fatura Getir", SameLine),
             code("FTDGUMRUGU", "Gümrük:", "ButtonGumruk", "GUMRUKLER", "EditGumrukAdi"),
             date("FTDTESCILTARIHI", "Bey. Tescil Tarihi:", nullptr, "SpeedButtonTescilTarihi"),
             widened(text("FTDTESCILNO", "Beyanname Tescil No:", SameLine), 20),
             button("ButtonTescilNodanGetir", "<", SameLine, "Beyanname No'dan Bilgi Getir")}};
}

// Values, weight, goods and transport of layouts 1, 2 and 4; the captions
// of kind of goods, transport and importer differ in layouts 2 and 4.
Group malVeTasima(const char* cinsi, const char* vasita, const char* ithalatci)
{
    return {"PanelMal", nullptr,
            {amount("FTDCIFKIYMETI", "CIF Kıymeti:"), amount("FTDMIKTARI", "Brüt Kg", SameLine),
             text("FTDCINSI", cinsi), integer("FTDKAPADETI", "Kap Adedi:", SameLine),
             amount("FTDFATURATUTARI", "Fatura Tutarı:"),
             widened(code("FTDFATURADK", "Kur:", "ButtonKur", nullptr, nullptr, nullptr, SameLine), 4),
             widened(code("FTDGETIRENVASITA", vasita, "ButtonVasita"), 40),
             text("FTDITHALATCIIHRACATCI", ithalatci)}};
}

// The trade block of layouts 2 and 4, in the waybill number's place.
Group ticaret()
{
    return {"PanelTicaret", nullptr,
            {text("FTDISLEM", "İşlem/Procedure:", 0, nullptr, 15),
             text("FTDREFERANSINIZ", "Referansınız/Your ref:", SameLine, nullptr, 25),
             text("FTDREFERANSIMIZ", "Referansımız/Dosya No:", 0, nullptr, 20),
             hinted(widened(code("FTDGELDIGIGITTIGIULKE", "Geldiği-Gittiği Ülke:", "ButtonUlke", "ULKELER",
                                 "EditUlkeAdi", nullptr, SameLine),
                            4),
                    "Listeden seç"),
             text("FTDALICI", "Alıcı:"),
             widened(code("FTDTESLIMSEKLI", "Teslim Şekli:", "ButtonTeslim", nullptr, nullptr, nullptr, SameLine), 4)}};
}

std::vector<DekontYerlesimi> yerlesimleriKur()
{
    std::vector<DekontYerlesimi> y;
    // ---- 0: the project block ---------------------------------------------------
    y.push_back({0,
                 {"PanelGumruk", "customs block of layout 0",
                  {faturaVeTescil(),
                   {"PanelProje", nullptr,
                    {text("FTDPROJEADI", "Proje Adı / Model Kırılımı:"),
                     grid("AQDProjeKodu", "Proje Kodları ", "DBGridProjeKodu", kProjeKoduSutunlari),
                     button("BitBtnKodEkle", "< + K&od Ekle"), button("BitBtnKodSil", "< - Kod S&il", SameLine),
                     grid("AQFtdFirmaReferans", "Firma Referans", "DBGridFirmaReferans", kFirmaReferansSutunlari),
                     button("BitBtnRefEkle", "< + &Ref. Ekle"), button("BitBtnRefSil", "&< - Ref. Sil", SameLine),
                     button("BitBtnKelvoDosya", "<< Kelvo Dosya Bilgisi Getir"),
                     button("BitBtnTescilNodan", "< Tes.Nodan Getir", SameLine)},
                    2}}}});
    // ---- 1: goods, transport and the waybill number --------------------------------
    {
        Group mal = malVeTasima("Cinsi:", "Getiren Vasıtanın Adı:", "İthalatcı / İhracatçı Firma:");
        mal.fields.push_back(text("FTDKONSIMENTONO", "Konşimento No:"));
        y.push_back({1, {"PanelGumruk", "customs block of layout 1", {faturaVeTescil(), mal}}});
    }
    // ---- 2 and 4: goods, transport and the trade block ------------------------------
    for (int tur : {2, 4})
        y.push_back({tur,
                     {"PanelGumruk", "customs block with the trade block",
                      {faturaVeTescil(), malVeTasima("Malın Cinsi:", "Taşıma Detayı:", "Gönderen-Alıcı:"), ticaret()}}});
    // ---- 3: values only, at most six lines ------------------------------------------
    y.push_back({3,
                 {"PanelGumruk", "customs block of layout 3",
                  {faturaVeTescil(),
                   {"PanelMal", nullptr,
                    {amount("FTDCIFKIYMETI", "CIF Kıymeti:"), amount("FTDMIKTARI", "Brüt Kg", SameLine),
                     integer("FTDKAPADETI", "Kap Adedi:", SameLine), amount("FTDFATURATUTARI", "Fatura Tutarı:"),
                     widened(code("FTDFATURADK", "Kur:", "ButtonKur", nullptr, nullptr, nullptr, SameLine), 4)}}}}});
    std::sort(y.begin(), y.end(), [](const DekontYerlesimi& a, const DekontYerlesimi& b) {
        return a.dekontTuru < b.dekontTuru;
    });
    return y;
}

// Before the first save: the lines, the printouts, the cover letters and the
// project codes wait for the note's id. The firm references and the commands
// that store codes and references of the customs file wait with them: their
// rows refer to the note by that id. The project name is typed at once.
const char* const kKayitSonrasi[] = {
    "BitBtnYeni",          "BitBtnGuncelle",   "BitBtnSil",           "ActionYeni",
    "ActionDegistir",      "ActionSil",        "BitBtnGiderPusulasi", "AdvGlowButtonOngoruntu",
    "AdvGlowButtonYaz",    "BitBtnUstYazi",    "BitBtnUstYazi2",      "DBGridProjeKodu",
    "BitBtnKodEkle",       "BitBtnKodSil",     "DBGridFirmaReferans", "BitBtnRefEkle",
    "BitBtnRefSil",        "BitBtnKelvoDosya", "BitBtnTescilNodan",
};

} // namespace

const std::span<const form::ChoiceItem> DekontLiraTuruSecenekleri{kLiraTuru};

const std::vector<DekontYerlesimi>& DekontYerlesimleri()
{
    static const std::vector<DekontYerlesimi> y = yerlesimleriKur();
    return y;
}

const DekontYerlesimi& DekontYerlesimiGetir(int dekontTuru)
{
    const auto& y = DekontYerlesimleri();
    return dekontTuru >= 0 && dekontTuru < int(y.size()) ? y[std::size_t(dekontTuru)] : y.front();
}

const form::Block& DekontUstBloku()
{
    static const Block b{
        "PanelUst",
        "header",
        {{"PanelNo", nullptr,
          {integer("FTDSIRANO", "Dekont Sıra No"),
           date("FTDTARIH", "Dekont Tarih", nullptr, "SpeedButtonTarih", SameLine),
           check("FTDKAPALI", "Kapalı", SameLine), check("FTDIPTAL", "İptal", SameLine | NoTab),
           choice("FTDLIRATURU", " Döviz ", kLiraTuru, SameLine, "RadioGroupDoviz")}},
         {"PanelFirma", nullptr,
          {widened(code("FTDADI", "Firma:", "ButtonFirmaSec", nullptr, nullptr, "DBEditFirmaAdi", ReadOnly), 60),
           button("ButtonFirmaTemizle", "X", SameLine), text("FTDCADDE", "Adres:"),
           text("FTDPOSTAKODU", "Posta Kodu:", 0, nullptr, 10), text("FTDILILCE", "İl İlçe:", SameLine),
           text("FTDVERGIDAIRESI", "Vergi Dairesi:"), text("FTDVERGINO", "Vergi No:", SameLine, nullptr, 15),
           text("FTDDEKONTPATH", "Taranmış Dekont Dosya Yolu", ReadOnly, "DBEditDekontPath"),
           button("SpeedButtonDosyaSec", ". . .", SameLine), button("SpeedButtonDosyaTemizle", "x", SameLine)}}}};
    return b;
}

const form::Block& DekontSatirBloku()
{
    static const Block b{
        "PanelSatirlar",
        "lines",
        {{"PanelDetay", nullptr,
          {grid("AQDekontDetay", "", "DBGridDetay", kSatirSutunlari),
           navigator("AQDekontDetay", "DBNavigatorDetay"), button("BitBtnYeni", "Y&eni (F6)", SameLine),
           button("BitBtnGuncelle", "Gün&celle (F2)", SameLine), button("BitBtnSil", "&Sil (F9)", SameLine),
           button("BitBtnGiderPusulasi", "Gider Pusulası...", SameLine),
           amount("FTDTOPLAMTUTAR", "Toplam:", SameLine | ReadOnly, "DBEditToplam"),
           label("TRY", SameLine, "LabelParaBirimi"),
           label("Ödendi işaretli olanlar toplama dahil edilmez!", 0, "LabelOdendiNotu")}}}};
    return b;
}

std::span<const char* const> KayitSonrasiAcilanlar()
{
    return kKayitSonrasi;
}

QString DekontParaBirimiEtiketi(int liraTuru)
{
    switch (liraTuru) {
    case 1:
        return QStringLiteral("TRY");
    case 2:
        return QStringLiteral("USD");
    case 3:
        return QStringLiteral("EUR");
    default:
        return QStringLiteral("TL");
    }
}

} // namespace kf
