/*
 * Holds the report screen's two tables and the one way a first-tab report is run. kRaporTurleri
 * lists the first tab's kinds, each with its firm rule and its builder. kRaporSekmeleri lists the
 * tabs in page order, each with the function that fills its page. The screen builds its radio list
 * and its pages from the spans returned here. RaporCalistir looks up a request's kind, enforces
 * the firm rule, and calls the kind's builder.
 */
#include "reports/screen/RaporTurleri.h"

#include <iterator>

#include <QString>

#include "platform/UserError.h"
#include "reports/balance/CariGenelRaporu.h"
#include "reports/itemreport/FaturaKalemListesi.h"
#include "reports/lists/ListeRaporlari.h"
#include "reports/screen/GelirGiderSekmesi.h"
#include "reports/screen/GiderSekmesi.h"
#include "reports/statement/CariHareketRaporu.h"


namespace kf {

namespace {

// Each tur is also its radio's id in the button group, so RaporTuruBul finds a kind by the checked
// id rather than by row. The rows' order is only the order on screen.
const RaporTuruTanimi kRaporTurleri[] = {
    {0, "Tahsilatlar Listesi (Tarih Aralığı)", FirmaKosulu::Opsiyonel, &ListeRaporuCalistir},
    {1, "Tediye Listesi (Tarih Aralığı)", FirmaKosulu::Opsiyonel, &ListeRaporuCalistir},
    {2, "Dekont Listesi (Tarih Aralığı)", FirmaKosulu::Opsiyonel, &ListeRaporuCalistir},
    {3, "Fatura Listesi (Tarih Aralığı)", FirmaKosulu::Yok, &ListeRaporuCalistir},
    {4, "Fatura Listesi (Firma,Tarih Aralığı)", FirmaKosulu::Gerekli, &ListeRaporuCalistir},
    {5, "Cari Hareket Dökümü (Firma)", FirmaKosulu::Gerekli, &CariHareketCalistir},
    // A detailed statement needs its firm as much as the short one.
    {6, "Cari Hareket Dökümü Detaylı (Firma)", FirmaKosulu::Gerekli, &CariHareketCalistir},
    {7, "Firma(lar) Borç Alacak Bakiye Listesi", FirmaKosulu::Opsiyonel, &CariGenelCalistir},
    {8, "Fatura Kalem Listesi (Tarih Aralığı)", FirmaKosulu::Opsiyonel, &FaturaKalemListesiCalistir},
};

// The row order is the page order. The screen keeps the first three pages in TabSheet1 to
// TabSheet3, and VarsayilanDugme maps pages 0, 1 and 2 to BitBtn1, BitBtn3 and BitBtn4.
const RaporSekmesiTanimi kRaporSekmeleri[] = {
    {"Cari Gelir/Gider Raporları", nullptr}, // the screen builds the first tab itself
    {"Sair Gider Raporları", &GiderSekmesiniKur},
    {"Cari GG - Sair Gider Ortak Raporlar", &GelirGiderSekmesiKur},
};

} // namespace

std::span<const RaporTuruTanimi> RaporTurleri() { return kRaporTurleri; }
std::span<const RaporSekmesiTanimi> RaporSekmeleri() { return kRaporSekmeleri; }

// A linear search over a handful of rows. An id missing from the table, such as -1 from a button
// group with nothing checked, gives nullptr.
const RaporTuruTanimi* RaporTuruBul(int tur)
{
    for (const RaporTuruTanimi& t : kRaporTurleri)
        if (t.tur == tur) return &t;
    return nullptr;
}

void RaporCalistir(RaporOrtami& ortam, const RaporIstegi& istek)
{
    const RaporTuruTanimi* tanim = RaporTuruBul(istek.tur);
    // An unknown kind, or one without a builder, returns without running anything or raising an
    // error.
    if (!tanim || !tanim->calistir) return;
    // Only Gerekli is enforced here. Yok and Opsiyonel kinds get firma as it stands, 0 included.
    if (tanim->firma == FirmaKosulu::Gerekli && istek.firma == 0)
        throw UserError(QStringLiteral("HATA: Firma seçimi yapılmamış! Rapor alınamaz..."));
    tanim->calistir(ortam, istek);
}

} // namespace kf
