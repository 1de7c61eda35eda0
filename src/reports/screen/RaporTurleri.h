#pragma once
// What the report screen offers: the kinds of its first tab and its tabs.
// A kind is a row of kRaporTurleri with the function that builds it from a
// request; a kind without one stays disabled in the list. A tab is a row of
// kRaporSekmeleri with the function that fills its page; without one the
// page stays empty.
#include <span>

#include "reports/run/RaporOrtami.h"

class QWidget;

namespace kf {

class TfrmRaporlar;

enum class FirmaKosulu { Yok, Opsiyonel, Gerekli };

struct RaporTuruTanimi {
    int tur;              // item index of RadioGroup1
    const char* baslik;   // the item's caption
    FirmaKosulu firma;    // Gerekli: "HATA: Firma seçimi yapılmamış! ..." before the run
    // Builds the report of the request, then previews it or writes its file.
    void (*calistir)(RaporOrtami& ortam, const RaporIstegi& istek);
};

struct RaporSekmesiTanimi {
    const char* baslik;
    // Puts the tab's controls on `sayfa` (the tab's page, without a layout).
    void (*kur)(TfrmRaporlar& ekran, QWidget* sayfa);
};

std::span<const RaporTuruTanimi> RaporTurleri();
std::span<const RaporSekmesiTanimi> RaporSekmeleri();
// The kind of a request (nullptr for none).
const RaporTuruTanimi* RaporTuruBul(int tur);

// Runs the kind of the request, without a window: refuses a kind that needs a
// firm without one ("HATA: Firma seçimi yapılmamış! Rapor alınamaz...").
void RaporCalistir(RaporOrtami& ortam, const RaporIstegi& istek);

} // namespace kf
