#include "reports/screen/RaporTurleri.h"

#include <iterator>

#include "reports/balance/CariGenelEkrani.h"
#include "reports/expense/GiderSekmesi.h"
#include "reports/incomeexpense/GelirGiderSekmesi.h"
#include "reports/itemreport/FaturaKalemListesi.h"
#include "reports/lists/ListeRaporlari.h"
#include "reports/statement/CariHareketEkrani.h"


namespace kf {

namespace {

const RaporTuruTanimi kRaporTurleri[] = {
    {0, "Tahsilatlar Listesi (Tarih Aralığı)", FirmaKosulu::Opsiyonel, &TahsilatListesiCalistir},
    {1, "Tediye Listesi (Tarih Aralığı)", FirmaKosulu::Opsiyonel, &TediyeListesiCalistir},
    {2, "Dekont Listesi (Tarih Aralığı)", FirmaKosulu::Opsiyonel, &DekontListesiCalistir},
    {3, "Fatura Listesi (Tarih Aralığı)", FirmaKosulu::Yok, &FaturaListesiCalistir},
    {4, "Fatura Listesi (Firma,Tarih Aralığı)", FirmaKosulu::Gerekli, &FirmaFaturaListesiCalistir},
    {5, "Cari Hareket Dökümü (Firma)", FirmaKosulu::Gerekli, &CariHareketCalistir},
    // A detailed statement needs its firm as much as the short one.
    {6, "Cari Hareket Dökümü Detaylı (Firma)", FirmaKosulu::Gerekli, &CariHareketCalistir},
    {7, "Firma(lar) Borç Alacak Bakiye Listesi", FirmaKosulu::Opsiyonel, &CariGenelCalistir},
    {8, "Fatura Kalem Listesi (Tarih Aralığı)", FirmaKosulu::Opsiyonel, &FaturaKalemListesiCalistir},
};

const RaporSekmesiTanimi kRaporSekmeleri[] = {
    {"Cari Gelir/Gider Raporları", nullptr}, // the screen builds the first tab itself
    {"Sair Gider Raporları", &GiderSekmesiniKur},
    {"Cari GG - Sair Gider Ortak Raporlar", &GelirGiderSekmesiKur},
};

} // namespace

std::span<const RaporTuruTanimi> RaporTurleri() { return kRaporTurleri; }
std::span<const RaporSekmesiTanimi> RaporSekmeleri() { return kRaporSekmeleri; }

} // namespace kf
