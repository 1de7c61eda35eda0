#include "core/mainwindow/ListeTanimlari.h"

#include "core/DM1.h"
#include "core/dm/DatasetTanimlari.h"

#include <QStringList>

namespace kf {

namespace {

const char* const kCari = "Cari Gelir/Gider";
const char* const kSair = "Sair Gider";

std::vector<ListeTanimi> tanimlar()
{
    return {
        {Liste::Fatura, "Fatura", kCari, "Fatura", &TDM1::AQFaturaListe, "AQFaturaListe", "FTFATURA",
         "FTFATURAID", "FTFATURATARIHI", "", " WHERE YEAR(FTFATURATARIHI) = ",
         {{"Tarih, Tip, No", " ORDER BY cast(FTFATURATARIHI as date) {D},EFATURATYPE ASC,FTFATURANO {D}"},
          {"Fatura No", " ORDER BY FTFATURANO {D}"},
          {"Fatura Tarihi", " ORDER BY FTFATURATARIHI {D}"},
          {"Firma", " ORDER BY FTADI {D}"}},
         {{"F.Tipi", "EFATURATYPESTR", true},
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
         {"Fatura Seri/No", "e-Fatura No", "Beyanname Dosya Yıl/No", "Beyanname Tescil No", "Firma Referans",
          "Proje Adı", "Proje Kodu"},
         "", "YeniFatura", "FaturaAc", "FaturaSil", "FaturaAra", "&Yeni Fatura (F6)", "Fatura &Aç (F2)"},

        {Liste::Tahsilat, "TahsilMakbuzu", kCari, "Tahsilat", &TDM1::AQTahsilMakbuzu, "AQTahsilMakbuzu",
         "FTTAHSILMAKBUZU", "FTTAHSILMAKBUZUID", "FTTAHSILMAKBUZUTARIHI",
         "SELECT * FROM FTTAHSILMAKBUZU WITH(NOLOCK) ", " WHERE YEAR(FTTAHSILMAKBUZUTARIHI) = ",
         {{"Tahsil Makbuzu No", " ORDER BY FTTAHSILMAKBUZUSIRANO "},
          {"Tahsil Makbuzu Tarihi", " ORDER BY FTTAHSILMAKBUZUTARIHI "},
          {"Firma", " ORDER BY FTTMADI "}},
         {{"Tahsilat Türü", "FTTMTAHSILTURUSTR"},
          {"Sıra No", "FTTAHSILMAKBUZUSIRANO"},
          {"Tarih", "FTTAHSILMAKBUZUTARIHI"},
          {"Firma", "FTTMADI"},
          {"Toplam Tutar", "FTTMTOPLAMTUTARSTR"}},
         {}, "Tahsil Makbuzu No", "YeniTahsilMakbuzu", "TahsilMakbuzuAc", "TahsilMakbuzuSil", "TahsilMakbuzuAra",
         "&Yeni Tahsilat (F6)", "Tahsilat &Aç (F2)"},

        {Liste::Dekont, "Dekont", kCari, "Dekont", &TDM1::AQDekont, "AQDekont", "FTDEKONT", "FTDEKONTID",
         "FTDTARIH", "SELECT * FROM FTDEKONT WITH(NOLOCK) ", " WHERE YEAR(FTDTARIH) = ",
         {{"Dekont No", " ORDER BY FTDSIRANO "},
          {"Dekont Tarihi", " ORDER BY FTDTARIH {D},FTDEKONTID "},
          {"Firma", " ORDER BY FTDADI "}},
         {{"Sıra No", "FTDSIRANO"},
          {"Dekont Tarihi", "FTDTARIH"},
          {"Firma", "FTDADI"},
          {"Toplam Tutar", "FTDTOPLAMTUTARSTR"},
          {"Kapalı", "FTDKAPALISTR"},
          {"Geçerlilik", "FTDIPTALSTR"},
          {"Beyanname Tescil No", "FTDTESCILNO"}},
         {"Dekont No", "Beyanname Tescil No", "Firma Referans", "Proje Adı", "Proje Kodu"}, "", "YeniDekont",
         "DekontAc", "DekontSil", "DekontAra", "&Yeni Dekont (F6)", "Dekont &Aç (F2)"},

        {Liste::Tediye, "TediyeMakbuzu", kCari, "Tediye", &TDM1::AQTediyeMakbuzu, "AQTediyeMakbuzu",
         "FTTEDIYEMAKBUZU", "FTTEDIYEMAKBUZUID", "FTTEDIYEMAKBUZUTARIHI",
         "SELECT * FROM FTTEDIYEMAKBUZU WITH(NOLOCK) ", " WHERE YEAR(FTTEDIYEMAKBUZUTARIHI) = ",
         {{"Tediye Makbuzu No", " ORDER BY FTTEDIYEMAKBUZUSIRANO "},
          {"Tediye Makbuzu Tarihi", " ORDER BY FTTEDIYEMAKBUZUTARIHI "},
          {"Firma", " ORDER BY FTTDADI "}},
         {{"Sıra No", "FTTEDIYEMAKBUZUSIRANO"},
          {"Tarih", "FTTEDIYEMAKBUZUTARIHI"},
          {"Firma", "FTTDADI"},
          {"Toplam Tutar", "FTTDTOPLAMTUTARSTR"}},
         {}, "Tediye Makbuzu No", "YeniTediyeMakbuzu", "TediyeMakbuzuAc", "TediyeMakbuzuSil", "TediyeMakbuzuAra",
         "&Yeni Tediye (F6)", "Tediye &Aç (F2)"},

        {Liste::Virman, "Virman", kCari, "Virman", &TDM1::AQFTVirman, "AQFTVirman", "FTVIRMAN", "FTVIRMANID",
         "FTVTARIH", "SELECT * FROM FTVIRMAN WITH(NOLOCK) ", " WHERE YEAR(FTVTARIH) = ",
         {{"Virman Sıra No", " ORDER BY FTVSIRANO "}, {"Virman Tarihi", " ORDER BY FTVTARIH "}},
         {{"Sıra No", "FTVSIRANO"},
          {"Tarih", "FTVTARIH"},
          {"Aktaran Firma", "FTVAKTARANFIRMAADISTR"},
          {"Aktarılan Firma", "FTVAKTARILANFIRMAADISTR"},
          {"Açıklama", "FTVACIKLAMA"},
          {"Virman Tutar", "FTVTUTAR"},
          {"Döviz", "FTVLIRATURUSTR"}},
         {}, "Virman Sıra No", "YeniVirman", "VirmanAc", "VirmanSil", "VirmanAra", "&Yeni Virman (F6)",
         "Virman &Aç (F2)"},

        {Liste::GiderFaturasi, "GiderFatura", kSair, "Gider Faturası", &TDM1::AQGiderFaturasi, "AQGiderFaturasi",
         "FTGIDERFATURASI", "GIDERFATURASIID", "FATURATARIHI", "SELECT * FROM FTGIDERFATURASI WITH(NOLOCK)",
         " WHERE YEAR(FATURATARIHI) = ",
         {{"Kayıt No", " ORDER BY GIDERFATURASIID "},
          {"Fatura No", " ORDER BY FATURANO "},
          {"Fatura Tarihi", " ORDER BY FATURATARIHI "},
          // The list shows the firm's name, not its id: order by that name.
          {"Firma",
           " ORDER BY (SELECT ADRES.ADI FROM ADRES WITH(NOLOCK) WHERE ADRES.ADRESID = FTGIDERFATURASI.ADRESID) "}},
         {{"Kayıt No", "GIDERFATURASIID"},
          {"Fatura No", "FATURANO"},
          {"Fatura Tarihi", "FATURATARIHI"},
          {"Cari Firma Adı", "ADRESSTR"},
          {"Açıklama", "ACIKLAMA"},
          {"Toplam", "TOPLAMTUTAR"},
          {"Açık/Kapalı", "KapaliStr"}},
         {"Kayıt No", "Fatura No", "Fatura Tarihi"}, "", "YeniGiderFaturasi", "GiderFaturasiAc",
         "GiderFaturasiSil", "GiderFaturasiAra", "&Yeni Gider Faturası (F6)", "Gider Faturası &Aç (F2)"},

        {Liste::OdemeMakbuzu, "OdemeMakbuzu", kSair, "Ödeme Makbuzu", &TDM1::AQOdemeMakbuzu, "AQOdemeMakbuzu",
         "FTODEMEMAKBUZU", "FTODEMEMAKBUZUID", "TARIHI", "SELECT * FROM FTODEMEMAKBUZU WITH(NOLOCK)",
         " WHERE YEAR(TARIHI) = ",
         {{"Kayıt No", " ORDER BY FTODEMEMAKBUZUID "},
          {"Tarihi", " ORDER BY TARIHI "},
          {"Firma",
           " ORDER BY (SELECT ADRES.ADI FROM ADRES WITH(NOLOCK) WHERE ADRES.ADRESID = FTODEMEMAKBUZU.ADRESID) "}},
         {{"Kayıt No", "FTODEMEMAKBUZUID"},
          {"Tarih", "TARIHI"},
          {"Cari Firma Adı", "ADRESSTR"},
          {"Açıklama", "ACIKLAMA"},
          {"", "TUTAR"}},
         {"Kayıt No", "Tarihi", "Nakit Makbuz No", "Banka Hesap No", "Çek No"}, "", "YeniOdemeMakbuzu",
         "OdemeMakbuzuAc", "OdemeMakbuzuSil", "OdemeMakbuzuAra", "&Yeni Ödeme Makbuzu (F6)",
         "Ödeme Makbuzu &Aç (F2)"},

        {Liste::GiderPusulasi, "GiderPusulasi", kSair, "Gider Pusulası/Fişi", &TDM1::AQGiderFisi, "AQGiderFisi",
         "FTGIDERFISI", "GIDERFISIID", "FISTARIHI", "SELECT * FROM FTGIDERFISI WITH(NOLOCK) ",
         " WHERE YEAR(FISTARIHI) = ",
         {{"Kayıt No", " ORDER BY GIDERFISIID "},
          {"Pusula/Fiş No", " ORDER BY FISNO "},
          {"Tarihi", " ORDER BY FISTARIHI "},
          {"Fiş Türü", " ORDER BY FISTURU "}},
         {{"Kayıt No", "GIDERFISIID"},
          {"Gider Pus./Fiş No", "FISNO"},
          {"Tarihi", "FISTARIHI"},
          {"F.T.", "FISTURU"},
          {"Fiş Türü", "FisTuruStr"},
          {"Açıklama", "ACIKLAMA"},
          {"Toplam Tutar", "TOPLAMTUTAR"}},
         {"Kayıt No", "Pusula/Fiş No", "Tarihi"}, "", "YeniGiderFisi", "GiderFisiAc", "GiderFisiSil",
         "GiderFisiAra", "&Yeni Gider Pusulası/Fişi (F6)", "Gider Pusulası/Fişi &Aç (F2)"},
    };
}

} // namespace

const std::vector<ListeTanimi>& ListeTanimlari()
{
    static const std::vector<ListeTanimi> t = tanimlar();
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
    QStringList sutunlar;
    for (const char* s : dm::FaturaListeSutunlari())
        sutunlar << QString::fromLatin1(s);
    return QStringLiteral("SELECT ") + sutunlar.join(QLatin1Char(',')) +
           QStringLiteral(" FROM FTFATURA WITH(NOLOCK)");
}

} // namespace kf
