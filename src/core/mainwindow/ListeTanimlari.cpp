#include "core/mainwindow/ListeTanimlari.h"

#include "core/DM1.h"
#include "core/dm/DatasetTanimlari.h"

#include <QStringList>

#include <stdexcept>
#include <string>

namespace kf {

namespace {

const char* const kCari = "Cari Gelir/Gider";
const char* const kSair = "Sair Gider";

// A term whose direction the text writes nowhere (ascending, or the last
// term's on its own line), " ASC", or the direction box's.
SiraTerimi sutun(const char* s) { return {s}; }
SiraTerimi artan(const char* s) { return {s, YonYazimi::Artan}; }
SiraTerimi secilen(const char* s) { return {s, YonYazimi::Secilen}; }
// A text column: sorted in the Turkish order on both back ends.
SiraTerimi metin(const char* s) { return {.sutun = s, .metin = true}; }
SiraTerimi metinSecilen(const char* s) { return {.sutun = s, .yon = YonYazimi::Secilen, .metin = true}; }
// The day of a date column, in the direction box's direction.
SiraTerimi gunu(const char* s) { return {s, YonYazimi::Secilen, true}; }
// The name of the firm whose id the column holds.
SiraTerimi firmaAdi(const char* s)
{
    return {.sutun = s, .bagTablo = "ADRES", .bagAnahtar = "ADRESID", .bagSutun = "ADI"};
}

std::vector<ListeTanimi> tanimlar()
{
    using D = AramaDegeri;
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
         .siralamalar = {{"Tarih, Tip, No", {gunu("FTFATURATARIHI"), artan("EFATURATYPE"), secilen("FTFATURANO")}},
                         {"Fatura No", {secilen("FTFATURANO")}},
                         {"Fatura Tarihi", {secilen("FTFATURATARIHI")}},
                         {"Firma", {metinSecilen("FTADI")}}},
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
         .aramalar = {{"Fatura Seri/No", "Fatura Seri", D::SeriNo, "FTFATURASERI"},
                      {"e-Fatura No", "e-Fatura No", D::Kod, "EFATURAINVOICEID"},
                      {"Beyanname Dosya Yıl/No", "Dosya Yıl", D::DosyaYilNo, "FTDOSYAYIL"},
                      {"Beyanname Tescil No", "Tescil No", D::Metin, "FTTESCILNO"},
                      {"Firma Referans", "Firma Referans", D::Metin, "FIRMAREFERANSNO", "FTFIRMAREFERANS", true},
                      {"Proje Adı", "Proje Adı", D::Metin, "FTPROJEADI", nullptr, true},
                      {"Proje Kodu", "Proje Kodu", D::Metin, "KODU", "FTPROJEKODU", true}},
         .aramaSiralari = {{sutun("FTFATURATARIHI"), sutun("EFATURATYPE"), sutun("FTFATURANO")},
                           {sutun("FTFATURANO")},
                           {sutun("FTFATURATARIHI")},
                           {sutun("FTADI")}},
         .aramaSadeceWhere = false,
         .ekran = "TfrmFatura",
         .yeniBayragi = &TDM1::YeniFatura,
         .yeniSonrasi = YeniSonrasi::Fatura,
         .acSonrasi = AcSonrasi::Tazele,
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
         .siralamalar = {{"Tahsil Makbuzu No", {sutun("FTTAHSILMAKBUZUSIRANO")}},
                         {"Tahsil Makbuzu Tarihi", {sutun("FTTAHSILMAKBUZUTARIHI")}},
                         {"Firma", {metin("FTTMADI")}}},
         .sutunlar = {{"Tahsilat Türü", "FTTMTAHSILTURUSTR"},
                      {"Sıra No", "FTTAHSILMAKBUZUSIRANO"},
                      {"Tarih", "FTTAHSILMAKBUZUTARIHI"},
                      {"Firma", "FTTMADI"},
                      {"Toplam Tutar", "FTTMTOPLAMTUTARSTR"}},
         .aramalar = {{"Tahsil Makbuzu No", "Tahsil Makbuzu No", D::Sayi, "FTTAHSILMAKBUZUSIRANO"}},
         .aramaSiralari = {},
         .aramaSadeceWhere = false,
         .ekran = "TfrmTahsilMakbuzu",
         .yeniBayragi = &TDM1::YeniTahsilMakbuzu,
         .yeniSonrasi = YeniSonrasi::SonaVeyaBasa,
         .acSonrasi = AcSonrasi::Yok,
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
         .siralamalar = {{"Dekont No", {sutun("FTDSIRANO")}},
                         {"Dekont Tarihi", {secilen("FTDTARIH"), sutun("FTDEKONTID")}},
                         {"Firma", {metin("FTDADI")}}},
         .sutunlar = {{"Sıra No", "FTDSIRANO"},
                      {"Dekont Tarihi", "FTDTARIH"},
                      {"Firma", "FTDADI"},
                      {"Toplam Tutar", "FTDTOPLAMTUTARSTR"},
                      {"Kapalı", "FTDKAPALISTR"},
                      {"Geçerlilik", "FTDIPTALSTR"},
                      {"Beyanname Tescil No", "FTDTESCILNO"}},
         .aramalar = {{"Dekont No", "Dekont No", D::SiraNo, "FTDSIRANO"},
                      {"Beyanname Tescil No", "Beyanname Tescil No", D::Metin, "FTDTESCILNO"},
                      {"Firma Referans", "Firma Referans", D::Metin, "FIRMAREFERANSNO", "FTDFIRMAREFERANS", true},
                      {"Proje Adı", "Proje Adı", D::Metin, "FTDPROJEADI", nullptr, true},
                      {"Proje Kodu", "Proje Kodu", D::Metin, "KODU", "FTDPROJEKODU", true}},
         .aramaSiralari = {{sutun("FTDSIRANO")}, {sutun("FTDTARIH")}, {metin("FTDADI")}},
         .aramaSadeceWhere = false,
         .ekran = "TfrmDekont",
         .yeniBayragi = &TDM1::YeniDekont,
         .yeniSonrasi = YeniSonrasi::Dekont,
         .acSonrasi = AcSonrasi::Yok,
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
         .siralamalar = {{"Tediye Makbuzu No", {sutun("FTTEDIYEMAKBUZUSIRANO")}},
                         {"Tediye Makbuzu Tarihi", {sutun("FTTEDIYEMAKBUZUTARIHI")}},
                         {"Firma", {metin("FTTDADI")}}},
         .sutunlar = {{"Sıra No", "FTTEDIYEMAKBUZUSIRANO"},
                      {"Tarih", "FTTEDIYEMAKBUZUTARIHI"},
                      {"Firma", "FTTDADI"},
                      {"Toplam Tutar", "FTTDTOPLAMTUTARSTR"}},
         .aramalar = {{"Tediye Makbuzu No", "Tediye Makbuzu No", D::Sayi, "FTTEDIYEMAKBUZUSIRANO"}},
         .aramaSiralari = {},
         .aramaSadeceWhere = false,
         .ekran = "TfrmTediye",
         .yeniBayragi = &TDM1::YeniTediyeMakbuzu,
         .yeniSonrasi = YeniSonrasi::SonaVeyaBasa,
         .acSonrasi = AcSonrasi::Yok,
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
         .siralamalar = {{"Virman Sıra No", {sutun("FTVSIRANO")}}, {"Virman Tarihi", {sutun("FTVTARIH")}}},
         .sutunlar = {{"Sıra No", "FTVSIRANO"},
                      {"Tarih", "FTVTARIH"},
                      {"Aktaran Firma", "FTVAKTARANFIRMAADISTR"},
                      {"Aktarılan Firma", "FTVAKTARILANFIRMAADISTR"},
                      {"Açıklama", "FTVACIKLAMA"},
                      {"Virman Tutar", "FTVTUTAR"},
                      {"Döviz", "FTVLIRATURUSTR"}},
         .aramalar = {{"Virman Sıra No", "Virman Sıra No", D::Sayi, "FTVSIRANO"}},
         .aramaSiralari = {},
         .aramaSadeceWhere = false,
         .ekran = "TfrmVirman",
         .yeniBayragi = nullptr,
         .yeniSonrasi = YeniSonrasi::SonaVeyaBasa,
         .acSonrasi = AcSonrasi::Kaydedildiyse,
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
         .siralamalar = {{"Kayıt No", {sutun("GIDERFATURASIID")}},
                         {"Fatura No", {metin("FATURANO")}},
                         {"Fatura Tarihi", {sutun("FATURATARIHI")}},
                         // The list shows the firm's name, not its id: order by that name.
                         {"Firma", {firmaAdi("ADRESID")}}},
         .sutunlar = {{"Kayıt No", "GIDERFATURASIID"},
                      {"Fatura No", "FATURANO"},
                      {"Fatura Tarihi", "FATURATARIHI"},
                      {"Cari Firma Adı", "ADRESSTR"},
                      {"Açıklama", "ACIKLAMA"},
                      {"Toplam", "TOPLAMTUTAR"},
                      {"Açık/Kapalı", "KapaliStr"}},
         .aramalar = {{"Kayıt No", "Kayıt No", D::Sayi, "GIDERFATURASIID"},
                      {"Fatura No", "Fatura No", D::Metin, "FATURANO"},
                      {"Fatura Tarihi", "Fatura Tarihi", D::Tarih, "FATURATARIHI"}},
         .aramaSiralari = {},
         .aramaSadeceWhere = true,
         .ekran = "TfrmGiderFaturasi",
         .yeniBayragi = &TDM1::YeniGiderFaturasi,
         .yeniSonrasi = YeniSonrasi::Kaydedildiyse,
         .acSonrasi = AcSonrasi::Kaydedildiyse,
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
         .siralamalar = {{"Kayıt No", {sutun("FTODEMEMAKBUZUID")}},
                         {"Tarihi", {sutun("TARIHI")}},
                         {"Firma", {firmaAdi("ADRESID")}}},
         .sutunlar = {{"Kayıt No", "FTODEMEMAKBUZUID"},
                      {"Tarih", "TARIHI"},
                      {"Cari Firma Adı", "ADRESSTR"},
                      {"Açıklama", "ACIKLAMA"},
                      {"", "TUTAR"}},
         .aramalar = {{"Kayıt No", "Kayıt No", D::Sayi, "FTODEMEMAKBUZUID"},
                      {"Tarihi", "Tarihi", D::Tarih, "TARIHI"},
                      {"Nakit Makbuz No", "Nakit Makbuz No", D::Metin, "NAKITMAKBUZNO", "FTODEMEMAKBUZUDETAIL"},
                      {"Banka Hesap No", "Banka Hesap No", D::Metin, "BHBANKAHESAPNO", "FTODEMEMAKBUZUDETAIL"},
                      {"Çek No", "Çek No", D::Metin, "CEKNO", "FTODEMEMAKBUZUDETAIL"}},
         .aramaSiralari = {},
         .aramaSadeceWhere = true,
         .ekran = "TfrmOdemeMakbuzu",
         .yeniBayragi = &TDM1::YeniOdemeMakbuzu,
         .yeniSonrasi = YeniSonrasi::Kaydedildiyse,
         .acSonrasi = AcSonrasi::Kaydedildiyse,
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
         .siralamalar = {{"Kayıt No", {sutun("GIDERFISIID")}},
                         {"Pusula/Fiş No", {metin("FISNO")}},
                         {"Tarihi", {sutun("FISTARIHI")}},
                         {"Fiş Türü", {metin("FISTURU")}}},
         .sutunlar = {{"Kayıt No", "GIDERFISIID"},
                      {"Gider Pus./Fiş No", "FISNO"},
                      {"Tarihi", "FISTARIHI"},
                      {"F.T.", "FISTURU"},
                      {"Fiş Türü", "FisTuruStr"},
                      {"Açıklama", "ACIKLAMA"},
                      {"Toplam Tutar", "TOPLAMTUTAR"}},
         .aramalar = {{"Kayıt No", "Kayıt No", D::Sayi, "GIDERFISIID"},
                      {"Pusula/Fiş No", "Pusula/Fiş No", D::Metin, "FISNO"},
                      {"Tarihi", "Tarihi", D::Tarih, "FISTARIHI"}},
         .aramaSiralari = {},
         .aramaSadeceWhere = true,
         .ekran = "TfrmGiderFisi",
         .yeniBayragi = &TDM1::YeniGiderFisi,
         .yeniSonrasi = YeniSonrasi::Kaydedildiyse,
         .acSonrasi = AcSonrasi::Kaydedildiyse,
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

QString ListeSutunlari(const ListeTanimi& t)
{
    // The invoices read their fixed column list, the others every column.
    return t.liste == Liste::Fatura ? dm::FaturaListeSutunMetni() : QStringLiteral("*");
}

} // namespace kf
