#include "invoicing/save/FaturaHavuzlari.h"

#include "core/numbering/EFaturaNumarasi.h"

namespace kf {

namespace {

// Invoices of every kind are rows of FTFATURA numbered by series and year;
// the kinds differ in which rows are theirs and where their counter lives.
constexpr NumaraHavuzu faturaHavuzu(const char* ad, const char* baskaBelgede, const char* turKosulu,
                                    NumaraHavuzu::Sayac sayac, const char* sayacKolonu, const char* seriKolonu,
                                    bool yerelDosya, int ust)
{
    return {.ad = ad,
            .baskaBelgede = baskaBelgede,
            .tablo = "FTFATURA",
            .noKolonu = "FTFATURANO",
            .seriKolonu = "FTFATURASERI",
            .tarihKolonu = "FTFATURATARIHI",
            .turKosulu = turKosulu,
            .sayac = sayac,
            .sayacKolonu = sayacKolonu,
            .havuzSeriKolonu = seriKolonu,
            .yerelDosya = yerelDosya,
            .ust = ust};
}

} // namespace

const NumaraHavuzu kKagitFaturaHavuzu =
    faturaHavuzu("Fatura", "başka bir faturada", "(EFATURATYPE = 0 OR EFATURATYPE IS NULL)", NumaraHavuzu::Sayac::Sabit,
                 "FTFATURABASLANGICNO", "FTFATURASERINO", true, kNumaraUstu);
const NumaraHavuzu kEFaturaHavuzu =
    faturaHavuzu("e-Fatura", "başka bir e-Fatura faturasında", "EFATURATYPE = 1", NumaraHavuzu::Sayac::YilSatiri,
                 "EFATURASIRANO", "EFATURAHARFGRUBU", false, kEFaturaNoUstu);
const NumaraHavuzu kEArsivHavuzu =
    faturaHavuzu("e-Arşiv", "başka bir e-Arşiv faturasında", "EFATURATYPE = 2", NumaraHavuzu::Sayac::YilSatiri,
                 "EARSIVSIRANO", "EARSIVHARFGRUBU", false, kEFaturaNoUstu);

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
