#include "documents/receipt/rules/MakbuzTanimi.h"

#include "core/DM1.h"

namespace kf {

namespace {

const NumaraHavuzu kTahsilMakbuzuHavuzu{.ad = "Tahsil makbuzu",
                                        .baskaBelgede = "başka bir tahsil makbuzunda",
                                        .tablo = "FTTAHSILMAKBUZU",
                                        .noKolonu = "FTTAHSILMAKBUZUSIRANO",
                                        .seriKolonu = "FTTAHSILMAKBUZUSERINO",
                                        .sayacKolonu = "FTTAHSILMAKBUZUBASLANGICNO",
                                        .havuzSeriKolonu = "FTTAHSILMAKBUZUSERINO"};

const NumaraHavuzu kTediyeMakbuzuHavuzu{.ad = "Tediye makbuzu",
                                        .baskaBelgede = "başka bir tediye makbuzunda",
                                        .tablo = "FTTEDIYEMAKBUZU",
                                        .noKolonu = "FTTEDIYEMAKBUZUSIRANO",
                                        .seriKolonu = "FTTEDIYEMAKBUZUSERINO",
                                        .sayacKolonu = "FTTEDIYEMAKBUZUBASLANGICNO",
                                        .havuzSeriKolonu = "FTTEDIYEMAKBUZUSERINO"};

} // namespace

const MakbuzTanimi kTahsilMakbuzu{
    .tablo = "FTTAHSILMAKBUZU",
    .anahtar = "FTTAHSILMAKBUZUID",
    .seri = "FTTAHSILMAKBUZUSERINO",
    .no = "FTTAHSILMAKBUZUSIRANO",
    .tarih = "FTTAHSILMAKBUZUTARIHI",
    .firma = "FTTMFIRMA",
    .firmaSutunlari = {"FTTMADI", "FTTMCADDE", "FTTMPOSTAKODU", "FTTMILILCE", "FTTMVERGIDAIRESI", "FTTMVERGINO"},
    .toplam = "FTTMTOPLAMTUTAR",
    .liraTuru = "FTTMLIRATURU",
    .aciklama = "FTTMACIKLAMA",
    .olusturan = "FTTOLUSTURAN",
    .olusturmaZamani = "FTTOLUSTURMAZAMANI",
    .guncelleyen = "FTTGUNCELLEYEN",
    .guncellemeZamani = "FTTGUNCELLEMEZAMANI",
    .satirTablosu = "FTTAHSILMAKBUZUDETAIL",
    .satirNo = "FTTMSIRANO",
    .satirAciklama = "FTTMACIKLAMA",
    .satirMufredat = "FTTMMUFREDAT",
    .satirTutar = "FTTMTUTAR",
    .satirTutarMetni = "FTTMTUTARSTR",
    .ilkSatirMetni = "C / H MAHSUBEN",
    .belge = &TDM1::AQTahsilMakbuzu,
    .satirlar = &TDM1::AQTahsilMakbuzuDetay,
    .yeniBayragi = &TDM1::YeniTahsilMakbuzu,
    .yeniSatirBayragi = &TDM1::YeniTahsilMakbuzuDetay,
    .havuz = &kTahsilMakbuzuHavuzu,
    .bilgiFormTuru = "TAHSİL MAKBUZU",
    .marjinId = 3,
};

const MakbuzTanimi kTediyeMakbuzu{
    .tablo = "FTTEDIYEMAKBUZU",
    .anahtar = "FTTEDIYEMAKBUZUID",
    .seri = "FTTEDIYEMAKBUZUSERINO",
    .no = "FTTEDIYEMAKBUZUSIRANO",
    .tarih = "FTTEDIYEMAKBUZUTARIHI",
    .firma = "FTTDFIRMA",
    .firmaSutunlari = {"FTTDADI", "FTTDCADDE", "FTTDPOSTAKODU", "FTTDILILCE", "FTTDVERGIDAIRESI", "FTTDVERGINO"},
    .toplam = "FTTDTOPLAMTUTAR",
    .liraTuru = "FTTDLIRATURU",
    .aciklama = "FTTDACIKLAMA",
    .olusturan = "FTTDOLUSTURAN",
    .olusturmaZamani = "FTTDOLUSTURMAZAMANI",
    .guncelleyen = "FTTDGUNCELLEYEN",
    .guncellemeZamani = "FTTDGUNCELLEMEZAMANI",
    .satirTablosu = "FTTEDIYEMAKBUZUDETAIL",
    .satirNo = "FTTDSIRANO",
    .satirAciklama = "FTTDACIKLAMA",
    .satirMufredat = nullptr,
    .satirTutar = "FTTDTUTAR",
    .satirTutarMetni = "FTTDTUTARSTR",
    .ilkSatirMetni = "",
    .belge = &TDM1::AQTediyeMakbuzu,
    .satirlar = &TDM1::AQTediyeMakbuzuDetail,
    .yeniBayragi = &TDM1::YeniTediyeMakbuzu,
    .yeniSatirBayragi = &TDM1::YeniTediyeMakbuzuDetay,
    .havuz = &kTediyeMakbuzuHavuzu,
    .bilgiFormTuru = "TEDİYE",
    .marjinId = 4,
};

} // namespace kf
