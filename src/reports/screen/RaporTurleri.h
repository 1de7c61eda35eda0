#pragma once
// What the report screen offers: the kinds of its first tab and its tabs.
// A kind is a row of kRaporTurleri with the function that builds it; a kind
// without one stays disabled in the list. A tab is a row of kRaporSekmeleri
// with the function that fills its page; without one the page stays empty.
#include <span>

class QWidget;

namespace kf {

class TfrmRaporlar;

enum class FirmaKosulu { Yok, Opsiyonel, Gerekli };

struct RaporTuruTanimi {
    int tur;              // item index of RadioGroup1
    const char* baslik;   // the item's caption
    FirmaKosulu firma;    // Gerekli: "HATA: Firma seçimi yapılmamış! ..." before the run
    // Builds the report after the screen wrote the report parameters.
    void (*calistir)(TfrmRaporlar& ekran);
};

struct RaporSekmesiTanimi {
    const char* baslik;
    // Puts the tab's controls on `sayfa` (the tab's page, without a layout).
    void (*kur)(TfrmRaporlar& ekran, QWidget* sayfa);
};

std::span<const RaporTuruTanimi> RaporTurleri();
std::span<const RaporSekmesiTanimi> RaporSekmeleri();

} // namespace kf
