#include "core/mainwindow/ListeTanimlari.h"

#include "core/DM1.h"
#include "core/dm/DatasetTanimlari.h"

#include <stdexcept>
#include <string>

namespace kf {

namespace {

const char* const kCari = "Cari Gelir/Gider";
const char* const kSair = "Sair Gider";

std::vector<ListeTanimi> tanimlar()
{
    return {
        {.liste = Liste::Fatura,
         .ad = "Fatura",
         .sayfa = kCari,
         .sekme = "Fatura",
         .dataset = &TDM1::AQFaturaListe,
         .datasetAdi = "AQFaturaListe",
         .tablo = "FTFATURA",
         .anahtar = "FTFATURAID",
         .tarihAlani = "FTFATURATARIHI",
         .selectMetni = "",
         .yilMetni = " WHERE YEAR(FTFATURATARIHI) = ",
         .siralamalar = {{"Tarih, Tip, No", " ORDER BY cast(FTFATURATARIHI as date) {D},EFATURATYPE ASC,FTFATURANO {D}"},
                         {"Fatura No", " ORDER BY FTFATURANO {D}"},
                         {"Fatura Tarihi", " ORDER BY FTFATURATARIHI {D}"},
                         {"Firma", " ORDER BY FTADI {D}"}},
         .sutunlar = {{"F.Tipi", "EFATURATYPESTR", true},
                      {"Seri", "FTFATURASERI"},
                      {"Yıl", "FTFATURAYILSTR"},
                      {"Fatura No", "FTFATURANO"},
                      {"Fatura Tarihi", "FTFATURATARIHI"},
                      {"e-Fatura No", "EFATURAINVOICEID"},
                      {"Firma Adı", "FTADI"},
                      {"Kelvo Dosya", "FTDosyaNoStr"},
                      {"CIF Kıymeti", "FTCIFKIYMETI"},
                      {"Fatura Toplam Tutar", "FTTOPLAMTUTARSTR"},
                      {"Bey.Tescil No", "FTTESCILNO"},
                      {"Bey.Ref.Numarası", "FTREFERANSNUMARASI"},
                      {"Durum", "KapaliStr"},
                      {"İptal", "FTIPTALSTR"},
                      {"F.Tipi", "FTFATURATIPKODUSTR"},
                      {"e-Fatura Servis", "EFATURASERVICESTR"},
                      {"Fatura Durum", "EFATURASTATUSSTR"},
                      {"PDF", "EFATURAPDFVAR"}},
         .aramaTurleri = {"Fatura Seri/No", "e-Fatura No", "Beyanname Dosya Yıl/No", "Beyanname Tescil No", "Firma Referans",
                          "Proje Adı", "Proje Kodu"},
         .aramaEtiketi = "",
         .yeniKomut = "YeniFatura",
         .acKomut = "FaturaAc",
         .silKomut = "FaturaSil",
         .araKomut = "FaturaAra",
         .yeniBaslik = "&Yeni Fatura (F6)",
         .acBaslik = "Fatura &Aç (F2)"},

        {.liste = Liste::Tahsilat,
         .ad = "TahsilMakbuzu",
         .sayfa = kCari,
         .sekme = "Tahsilat",
         .dataset = &TDM1::AQTahsilMakbuzu,
         .datasetAdi = "AQTahsilMakbuzu",
         .tablo = "FTTAHSILMAKBUZU",
         .anahtar = "FTTAHSILMAKBUZUID",
         .tarihAlani = "FTTAHSILMAKBUZUTARIHI",
         .selectMetni = "SELECT * FROM FTTAHSILMAKBUZU WITH(NOLOCK) ",
         .yilMetni = " WHERE YEAR(FTTAHSILMAKBUZUTARIHI) = ",
         .siralamalar = {{"Tahsil Makbuzu No", " ORDER BY FTTAHSILMAKBUZUSIRANO "},
                         {"Tahsil Makbuzu Tarihi", " ORDER BY FTTAHSILMAKBUZUTARIHI "},
                         {"Firma", " ORDER BY FTTMADI "}},
         .sutunlar = {{"Tahsilat Türü", "FTTMTAHSILTURUSTR"},
                      {"Sıra No", "FTTAHSILMAKBUZUSIRANO"},
                      {"Tarih", "FTTAHSILMAKBUZUTARIHI"},
                      {"Firma", "FTTMADI"},
                      {"Toplam Tutar", "FTTMTOPLAMTUTARSTR"}},
         .aramaTurleri = {},
         .aramaEtiketi = "Tahsil Makbuzu No",
         .yeniKomut = "YeniTahsilMakbuzu",
         .acKomut = "TahsilMakbuzuAc",
         .silKomut = "TahsilMakbuzuSil",
         .araKomut = "TahsilMakbuzuAra",
         .yeniBaslik = "&Yeni Tahsilat (F6)",
         .acBaslik = "Tahsilat &Aç (F2)"},

        {.liste = Liste::Dekont,
         .ad = "Dekont",
         .sayfa = kCari,
         .sekme = "Dekont",
         .dataset = &TDM1::AQDekont,
         .datasetAdi = "AQDekont",
         .tablo = "FTDEKONT",
         .anahtar = "FTDEKONTID",
         .tarihAlani = "FTDTARIH",
         .selectMetni = "SELECT * FROM FTDEKONT WITH(NOLOCK) ",
         .yilMetni = " WHERE YEAR(FTDTARIH) = ",
         .siralamalar = {{"Dekont No", " ORDER BY FTDSIRANO "},
                         {"Dekont Tarihi", " ORDER BY FTDTARIH {D},FTDEKONTID "},
                         {"Firma", " ORDER BY FTDADI "}},
         .sutunlar = {{"Sıra No", "FTDSIRANO"},
                      {"Dekont Tarihi", "FTDTARIH"},
                      {"Firma", "FTDADI"},
                      {"Toplam Tutar", "FTDTOPLAMTUTARSTR"},
                      {"Kapalı", "FTDKAPALISTR"},
                      {"Geçerlilik", "FTDIPTALSTR"},
                      {"Beyanname Tescil No", "FTDTESCILNO"}},
         .aramaTurleri = {"Dekont No", "Beyanname Tescil No", "Firma Referans", "Proje Adı", "Proje Kodu"},
         .aramaEtiketi = "",
         .yeniKomut = "YeniDekont",
         .acKomut = "DekontAc",
         .silKomut = "DekontSil",
         .araKomut = "DekontAra",
         .yeniBaslik = "&Yeni Dekont (F6)",
         .acBaslik = "Dekont &Aç (F2)"},

        {.liste = Liste::Tediye,
         .ad = "TediyeMakbuzu",
         .sayfa = kCari,
         .sekme = "Tediye",
         .dataset = &TDM1::AQTediyeMakbuzu,
         .datasetAdi = "AQTediyeMakbuzu",
         .tablo = "FTTEDIYEMAKBUZU",
         .anahtar = "FTTEDIYEMAKBUZUID",
         .tarihAlani = "FTTEDIYEMAKBUZUTARIHI",
         .selectMetni = "SELECT * FROM FTTEDIYEMAKBUZU WITH(NOLOCK) ",
         .yilMetni = " WHERE YEAR(FTTEDIYEMAKBUZUTARIHI) = ",
         .siralamalar = {{"Tediye Makbuzu No", " ORDER BY FTTEDIYEMAKBUZUSIRANO "},
                         {"Tediye Makbuzu Tarihi", " ORDER BY FTTEDIYEMAKBUZUTARIHI "},
                         {"Firma", " ORDER BY FTTDADI "}},
         .sutunlar = {{"Sıra No", "FTTEDIYEMAKBUZUSIRANO"},
                      {"Tarih", "FTTEDIYEMAKBUZUTARIHI"},
                      {"Firma", "FTTDADI"},
                      {"Toplam Tutar", "FTTDTOPLAMTUTARSTR"}},
         .aramaTurleri = {},
         .aramaEtiketi = "Tediye Makbuzu No",
         .yeniKomut = "YeniTediyeMakbuzu",
         .acKomut = "TediyeMakbuzuAc",
         .silKomut = "TediyeMakbuzuSil",
         .araKomut = "TediyeMakbuzuAra",
         .yeniBaslik = "&Yeni Tediye (F6)",
         .acBaslik = "Tediye &Aç (F2)"},

        {.liste = Liste::Virman,
         .ad = "Virman",
         .sayfa = kCari,
         .sekme = "Virman",
         .dataset = &TDM1::AQFTVirman,
         .datasetAdi = "AQFTVirman",
         .tablo = "FTVIRMAN",
         .anahtar = "FTVIRMANID",
         .tarihAlani = "FTVTARIH",
         .selectMetni = "SELECT * FROM FTVIRMAN WITH(NOLOCK) ",
         .yilMetni = " WHERE YEAR(FTVTARIH) = ",
         .siralamalar = {{"Virman Sıra No", " ORDER BY FTVSIRANO "}, {"Virman Tarihi", " ORDER BY FTVTARIH "}},
         .sutunlar = {{"Sıra No", "FTVSIRANO"},
                      {"Tarih", "FTVTARIH"},
                      {"Aktaran Firma", "FTVAKTARANFIRMAADISTR"},
                      {"Aktarılan Firma", "FTVAKTARILANFIRMAADISTR"},
                      {"Açıklama", "FTVACIKLAMA"},
                      {"Virman Tutar", "FTVTUTAR"},
                      {"Döviz", "FTVLIRATURUSTR"}},
         .aramaTurleri = {},
         .aramaEtiketi = "Virman Sıra No",
         .yeniKomut = "YeniVirman",
         .acKomut = "VirmanAc",
         .silKomut = "VirmanSil",
         .araKomut = "VirmanAra",
         .yeniBaslik = "&Yeni Virman (F6)",
         .acBaslik = "Virman &Aç (F2)"},

        {.liste = Liste::GiderFaturasi,
         .ad = "GiderFatura",
         .sayfa = kSair,
         .sekme = "Gider Faturası",
         .dataset = &TDM1::AQGiderFaturasi,
         .datasetAdi = "AQGiderFaturasi",
         .tablo = "FTGIDERFATURASI",
         .anahtar = "GIDERFATURASIID",
         .tarihAlani = "FATURATARIHI",
         .selectMetni = "SELECT * FROM FTGIDERFATURASI WITH(NOLOCK)",
         .yilMetni = " WHERE YEAR(FATURATARIHI) = ",
         .siralamalar = {{"Kayıt No", " ORDER BY GIDERFATURASIID "},
                         {"Fatura No", " ORDER BY FATURANO "},
                         {"Fatura Tarihi", " ORDER BY FATURATARIHI "},
                         // The list shows the firm's name, not its id: order by that name.
                         {"Firma",
                          " ORDER BY (SELECT ADRES.ADI FROM ADRES WITH(NOLOCK) WHERE ADRES.ADRESID = FTGIDERFATURASI.ADRESID) "}},
         .sutunlar = {{"Kayıt No", "GIDERFATURASIID"},
                      {"Fatura No", "FATURANO"},
                      {"Fatura Tarihi", "FATURATARIHI"},
                      {"Cari Firma Adı", "ADRESSTR"},
                      {"Açıklama", "ACIKLAMA"},
                      {"Toplam", "TOPLAMTUTAR"},
                      {"Açık/Kapalı", "KapaliStr"}},
         .aramaTurleri = {"Kayıt No", "Fatura No", "Fatura Tarihi"},
         .aramaEtiketi = "",
         .yeniKomut = "YeniGiderFaturasi",
         .acKomut = "GiderFaturasiAc",
         .silKomut = "GiderFaturasiSil",
         .araKomut = "GiderFaturasiAra",
         .yeniBaslik = "&Yeni Gider Faturası (F6)",
         .acBaslik = "Gider Faturası &Aç (F2)"},

        {.liste = Liste::OdemeMakbuzu,
         .ad = "OdemeMakbuzu",
         .sayfa = kSair,
         .sekme = "Ödeme Makbuzu",
         .dataset = &TDM1::AQOdemeMakbuzu,
         .datasetAdi = "AQOdemeMakbuzu",
         .tablo = "FTODEMEMAKBUZU",
         .anahtar = "FTODEMEMAKBUZUID",
         .tarihAlani = "TARIHI",
         .selectMetni = "SELECT * FROM FTODEMEMAKBUZU WITH(NOLOCK)",
         .yilMetni = " WHERE YEAR(TARIHI) = ",
         .siralamalar = {{"Kayıt No", " ORDER BY FTODEMEMAKBUZUID "},
                         {"Tarihi", " ORDER BY TARIHI "},
                         {"Firma",
                          " ORDER BY (SELECT ADRES.ADI FROM ADRES WITH(NOLOCK) WHERE ADRES.ADRESID = FTODEMEMAKBUZU.ADRESID) "}},
         .sutunlar = {{"Kayıt No", "FTODEMEMAKBUZUID"},
                      {"Tarih", "TARIHI"},
                      {"Cari Firma Adı", "ADRESSTR"},
                      {"Açıklama", "ACIKLAMA"},
                      {"", "TUTAR"}},
         .aramaTurleri = {"Kayıt No", "Tarihi", "Nakit Makbuz No", "Banka Hesap No", "Çek No"},
         .aramaEtiketi = "",
         .yeniKomut = "YeniOdemeMakbuzu",
         .acKomut = "OdemeMakbuzuAc",
         .silKomut = "OdemeMakbuzuSil",
         .araKomut = "OdemeMakbuzuAra",
         .yeniBaslik = "&Yeni Ödeme Makbuzu (F6)",
         .acBaslik = "Ödeme Makbuzu &Aç (F2)"},

        {.liste = Liste::GiderPusulasi,
         .ad = "GiderPusulasi",
         .sayfa = kSair,
         .sekme = "Gider Pusulası/Fişi",
         .dataset = &TDM1::AQGiderFisi,
         .datasetAdi = "AQGiderFisi",
         .tablo = "FTGIDERFISI",
         .anahtar = "GIDERFISIID",
         .tarihAlani = "FISTARIHI",
         .selectMetni = "SELECT * FROM FTGIDERFISI WITH(NOLOCK) ",
         .yilMetni = " WHERE YEAR(FISTARIHI) = ",
         .siralamalar = {{"Kayıt No", " ORDER BY GIDERFISIID "},
                         {"Pusula/Fiş No", " ORDER BY FISNO "},
                         {"Tarihi", " ORDER BY FISTARIHI "},
                         {"Fiş Türü", " ORDER BY FISTURU "}},
         .sutunlar = {{"Kayıt No", "GIDERFISIID"},
                      {"Gider Pus./Fiş No", "FISNO"},
                      {"Tarihi", "FISTARIHI"},
                      {"F.T.", "FISTURU"},
                      {"Fiş Türü", "FisTuruStr"},
                      {"Açıklama", "ACIKLAMA"},
                      {"Toplam Tutar", "TOPLAMTUTAR"}},
         .aramaTurleri = {"Kayıt No", "Pusula/Fiş No", "Tarihi"},
         .aramaEtiketi = "",
         .yeniKomut = "YeniGiderFisi",
         .acKomut = "GiderFisiAc",
         .silKomut = "GiderFisiSil",
         .araKomut = "GiderFisiAra",
         .yeniBaslik = "&Yeni Gider Pusulası/Fişi (F6)",
         .acBaslik = "Gider Pusulası/Fişi &Aç (F2)"},
    };
}

std::vector<ListeTanimi> sirasiDenetlenmis(std::vector<ListeTanimi> t)
{
    ListeSirasiniDenetle(t);
    return t;
}

} // namespace

void ListeSirasiniDenetle(const std::vector<ListeTanimi>& t)
{
    if (t.size() != std::size_t(ListeSayisi))
        throw std::logic_error("main window list table: " + std::to_string(t.size()) + " lists instead of "
                               + std::to_string(ListeSayisi));
    for (std::size_t i = 0; i < t.size(); ++i)
        if (ListeNo(t[i].liste) != int(i))
            throw std::logic_error(std::string("main window list table: ") + t[i].ad + " out of order");
}

const std::vector<ListeTanimi>& ListeTanimlari()
{
    static const std::vector<ListeTanimi> t = sirasiDenetlenmis(tanimlar());
    return t;
}

const ListeTanimi& ListeTanimiGetir(Liste liste)
{
    return ListeTanimlari()[static_cast<std::size_t>(liste)];
}

QString ListeSelectMetni(const ListeTanimi& t)
{
    if (t.selectMetni[0] != '\0')
        return QString::fromUtf8(t.selectMetni);
    return dm::FaturaListeSelect() + QStringLiteral(" FROM FTFATURA WITH(NOLOCK)");
}

} // namespace kf
