#include "core/settings/SabitAlanlari.h"

#include "core/numbering/NumaraHavuzu.h"

namespace kf {

const std::vector<SabitAlani>& SabitAlanlari()
{
    using S = SabitSekmesi;
    using K = SabitKontrolu;
    static const std::vector<SabitAlani> alanlar = {
        {S::Genel, "FTFATURANOTIPI", " Kağıt Fatura No Tipi ", K::Secenek, {{0, "Genel Havuzdan"}, {1, "Yerel Havuzdan"}}},
        {S::Genel, "FTFATURASERINO", "Fat.Seri No(Genel):", K::Metin, {}, 3},
        {S::Genel, "FTFATURABASLANGICNO", "Fat.Baş. No(Genel):", K::Metin, {}, 0, kNumaraUstu},
        {S::Genel, "FTKDVSABITI", "KDV Sabiti:", K::Tutar},
        {S::Genel, "FTTAHSILMAKBUZUSERINO", "Tahsil Makbuzu Seri No:", K::Metin, {}, 3},
        {S::Genel, "FTTAHSILMAKBUZUBASLANGICNO", "Tahsil Makbuzu Baş. No:", K::Metin, {}, 0, kNumaraUstu},
        {S::Genel, "FTDEKONTBASLANGICNO", "Dekont Baş. No:", K::Metin, {}, 0, kNumaraUstu},
        {S::Genel, "FTTEDIYEMAKBUZUSERINO", "Tediye Makbuzu Seri No:", K::Metin, {}, 3},
        {S::Genel, "FTTEDIYEMAKBUZUBASLANGICNO", "Tediye Makbuzu Baş. No:", K::Metin, {}, 0, kNumaraUstu},
        {S::Genel, "FTMUFREDATBAS", "Tahsil makbuzu üzerinde müfredat kolonu yazılacak", K::Onay},
        {S::Genel, "FTLIRATURU", " Yerli Para Birimi ", K::Secenek,
         {{0, "Türk Lirası (TL) (2005 Öncesi)"}, {1, "Türk Lirası (TRY) (YTL) (Yeni)"}}},
        {S::Genel, "FTTARIHFORMATI", " Tarih Formatı ", K::Secenek,
         {{0, "Ay/Gün/Yıl (AA/GG/YYYY)"}, {1, "Gün/Ay/Yıl (GG/AA/YYYY)"}}},
        {S::Genel, "FTEXPHATALIDEVAM", "Firma referansı eksik olsa da veri çıkarmaya devam edilsin", K::Onay},
        {S::Genel, "FTACILISKACGUNLUK", " Açılışta Kaç Günlük Veri Gelecek ", K::Secenek,
         {{0, "Son 7 Gün"}, {1, "Son 15 Gün"}, {2, "Son 30 Gün"}, {3, "Son 60 Gün"}, {4, "Son 90 Gün"}, {5, "Tüm Yıl"}}},
        {S::Genel, "SOLMENUGELIRACIK", "\"Cari Gelir/Gider\" menüsü açık başlasın", K::Onay},
        {S::Genel, "SOLMENUGIDERACIK", "\"Sair Gider\" menüsü açık başlasın", K::Onay},
        {S::Genel, "SOLMENUDIGERACIK", "\"Diğer\" menüsü açık başlasın", K::Onay},
        {S::Genel, "EFATURAHARFGRUBU", "E-Fatura Seri", K::Metin, {}, 3},
        {S::Genel, "EARSIVHARFGRUBU", "E-Arşiv Seri", K::Metin, {}, 3},
        {S::Genel, "FTDEFAULTFATURA", " Stndrt Yeni Fatura Türü ", K::Secenek,
         {{0, "Kağıt Fatura"}, {1, "e-Fatura"}, {2, "e-Arşiv Fatura"}}},
        {S::Genel, "AZAMIUCRET", "Asgari Ücret Tarifesi Azami Ücret Tutarı", K::Tutar},
        {S::Genel, "FTDEFAULTEFATURATIP", " Standart eFatura Tipi ", K::Secenek,
         {{0, "Temel Fatura"}, {1, "Ticari Fatura"}, {2, "Kamu"}}},

        {S::BelgeTipleri, "FTFATURATIPI", " Fatura Tipi ", K::Secenek,
         {{0, "Fatura Tipi (1)"}, {1, "Fatura Tipi (2)"}, {2, "Fatura Tipi (3)"}, {3, "Fatura Tipi (4)"},
          {4, "Fatura Tipi (5)"}, {5, "Fatura Tipi (6)"}, {6, "Fatura Tipi (7)"}}},
        {S::BelgeTipleri, "FTSTOPAJSABITI", "Stopaj Sabiti(%): (Tip 2 için)", K::Tutar},
        {S::BelgeTipleri, "FTMSFSABITI", "Mil.Sav.Fon(%): (Tip 2 için)", K::Tutar},
        {S::BelgeTipleri, "FTDEKONTTIPI", " Dekont Tipi ", K::Secenek,
         {{0, "Dekont Tipi (1)"}, {1, "Dekont Tipi (2)"}, {2, "Dekont Tipi (3)"}, {3, "Dekont Tipi (4)"},
          {4, "Dekont Tipi (5)"}}},
        {S::BelgeTipleri, "FTDEKONTNOYAZ", "Dekont No dekont üzerine yazılacak (Dekont Tip 1 için)", K::Onay},
        {S::BelgeTipleri, "FT1BYREFERANSNOYAZ", "Referans numaraları faturaya yazılacak", K::Onay},
        {S::BelgeTipleri, "FT1BYREFERANSNOSTRYAZ", "Referans başlıkları faturaya yazılacak", K::Onay},
        {S::BelgeTipleri, "FTSABITKOMISYONTUTARI", "Sabit Komisyon Tutarı:", K::Tutar},
        {S::BelgeTipleri, "FTGVTEVKIFATSABITI", "Gel.Ver.Tevkifat(%): (Tip 6 için)", K::Tutar},
        {S::BelgeTipleri, "FTILGISABITI", "İlgi Sabiti:", K::Metin},
        {S::BelgeTipleri, "FTTOPLUDEKONTDOKUMTIP", " Toplu Dekont Döküm Tipi ", K::Secenek,
         {{0, "Basılı kağıt üzerine döküm"}, {1, "Beyaz kağıt üzerine döküm"}}},
        {S::BelgeTipleri, "FTDEKONTONGORUNTUALTYAZI", "Dekont 5 Öngörüntü Dip Yazı", K::Not},

        {S::FirmaBilgileri, "FTUNVAN", "Ünvan:", K::Metin},
        {S::FirmaBilgileri, "FTADRES1", "Adres 1:", K::Metin},
        {S::FirmaBilgileri, "FTADRES2", "Adres 2:", K::Metin},
        {S::FirmaBilgileri, "FTADRES3", "Adres 3:", K::Metin},
        {S::FirmaBilgileri, "FTADRES4", "Adres 4:", K::Metin},
        {S::FirmaBilgileri, "FTADRESBAS", "Faturada Yaz", K::Onay},
        {S::FirmaBilgileri, "FTADRESDEKONTABAS", "Dekonta Yaz", K::Onay},
        {S::FirmaBilgileri, "FTADRESMAKBUZABAS", "Tahsil Makbuzuna Yaz", K::Onay},
        {S::FirmaBilgileri, "FTADRESTEDIYEYEBAS", "Tediyeye Yaz", K::Onay},
        {S::FirmaBilgileri, "FTIL", "İl:", K::Metin},
        {S::FirmaBilgileri, "FTILBAS", "Faturada yazılacak", K::Onay},
        {S::FirmaBilgileri, "FTVERGIDAIRENO", "Vergi Dairesi / No:", K::Metin},
        {S::FirmaBilgileri, "FTVERGIDAIRENOBAS", "Faturada yazılacak ", K::Onay},

        {S::VeriCikar, "FTFTPHOSTNAME", "FTP Sunucu Adı/IP:", K::DuzMetin},
        {S::VeriCikar, "FTFTPPORT", "FTP Sunucu PORT:", K::DuzMetin},
        {S::VeriCikar, "FTFTPUSER", "FTP Kullanıcı Adı:", K::DuzMetin},
        {S::VeriCikar, "FTFTPPASSWORD", "FTP Kullanıcı Şifre:", K::Sifre},
        {S::VeriCikar, "FTFTPDIR", "FTP Klasör:", K::DuzMetin},
        {S::VeriCikar, "FTFTPOTO", "Çıkarılan dosyalar FTP'ye otomatik gönderilsin", K::Onay},
        {S::VeriCikar, "FTEXPORTFOLDER", "Veri Çıkarma Dizini (Fatura Tip (1) için)", K::DuzMetin},
        {S::VeriCikar, "FTEXPORTFOLDER2", "Yedek Dizin", K::DuzMetin},
        {S::VeriCikar, "FTYEDEKLENSIN", " Veri Yedeklensin", K::Onay},

        {S::EFatura, "EFATURAFIRMAWEB", "e-Fatura Düzenleyen Firma Web Adresi", K::DuzMetin},
        {S::EFatura, "EFATURASERVICE", "e-Fatura Servis Bilgileri", K::Secenek,
         {{0, "e-Fatura Kullanılmıyor"}, {2, "TÜRKKEP"}}},
        {S::EFatura, "EFATURAUSERNAMETKEP", "Kullanıcı Adı", K::DuzMetin},
        {S::EFatura, "EFATURAPASSWORDTKEP", "Şifre", K::Sifre},
        {S::EFatura, "EFATURAFORMATNAME1", "e-Fatura Format Adı", K::DuzMetin},
        {S::EFatura, "EFATURAFORMATNAME2", "e-Arşiv Format Adı", K::DuzMetin},
        {S::EFatura, "EFATURATURKKEPSERVICEURL", "TÜRKKEP Servis Adresi", K::DuzMetin},
        {S::EFatura, "EFATURAFIRMAKISAKODU", "Firma Kısa Kodu", K::DuzMetin},
        {S::EFatura, "EFATURAUSERNAME", "Kullanıcı Adı ", K::DuzMetin},
        {S::EFatura, "EFATURAPASSWORD", "Şifre ", K::Sifre},
    };
    return alanlar;
}

} // namespace kf
