#include "invoicing/save/FaturaHavuzlari.h"

#include "core/numbering/EFaturaNumarasi.h"

namespace kf {

const NumaraHavuzu kKagitFaturaHavuzu{.ad = "Fatura",
                                      .baskaBelgede = "başka bir faturada",
                                      .tablo = "FTFATURA",
                                      .noKolonu = "FTFATURANO",
                                      .seriKolonu = "FTFATURASERI",
                                      .tarihKolonu = "FTFATURATARIHI",
                                      .turKosulu = "(EFATURATYPE = 0 OR EFATURATYPE IS NULL)",
                                      .sayac = NumaraHavuzu::Sayac::Sabit,
                                      .sayacKolonu = "FTFATURABASLANGICNO",
                                      .havuzSeriKolonu = "FTFATURASERINO",
                                      .yerelDosya = true};

const NumaraHavuzu kEFaturaHavuzu{.ad = "e-Fatura",
                                  .baskaBelgede = "başka bir e-Fatura faturasında",
                                  .tablo = "FTFATURA",
                                  .noKolonu = "FTFATURANO",
                                  .seriKolonu = "FTFATURASERI",
                                  .tarihKolonu = "FTFATURATARIHI",
                                  .turKosulu = "EFATURATYPE = 1",
                                  .sayac = NumaraHavuzu::Sayac::YilSatiri,
                                  .sayacKolonu = "EFATURASIRANO",
                                  .havuzSeriKolonu = "EFATURAHARFGRUBU",
                                  .ust = kEFaturaNoUstu};

const NumaraHavuzu kEArsivHavuzu{.ad = "e-Arşiv",
                                 .baskaBelgede = "başka bir e-Arşiv faturasında",
                                 .tablo = "FTFATURA",
                                 .noKolonu = "FTFATURANO",
                                 .seriKolonu = "FTFATURASERI",
                                 .tarihKolonu = "FTFATURATARIHI",
                                 .turKosulu = "EFATURATYPE = 2",
                                 .sayac = NumaraHavuzu::Sayac::YilSatiri,
                                 .sayacKolonu = "EARSIVSIRANO",
                                 .havuzSeriKolonu = "EARSIVHARFGRUBU",
                                 .ust = kEFaturaNoUstu};

const NumaraHavuzu* FaturaHavuzu(int efaturaTuru)
{
    switch (efaturaTuru) {
    case 0: return &kKagitFaturaHavuzu;
    case 1: return &kEFaturaHavuzu;
    case 2: return &kEArsivHavuzu;
    default: return nullptr;
    }
}

} // namespace kf
