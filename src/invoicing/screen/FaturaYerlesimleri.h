#pragma once
// The invoice screen as data (platform/ui/FormDescription.h): its common
// blocks (header, file row, firm, declaration, e-invoice block) and the seven
// layouts (FaturaTuru 0 to 6), each a block of titled groups of fields. The
// screen builds its widgets by walking these descriptions; the field locks
// walk the same groups. A group of a layout may carry the free rows
// (FTSERBESTnSTR / KODU / DEGER / TC), which FaturaFormKurucu builds from
// the row slots.

#include <QString>
#include <span>
#include <vector>

#include "platform/ui/FormDescription.h"

namespace kf {

enum class SerbestSatirBicimi {
    MetinTutar, // description and amount (layout 2, rows 1 to 4)
    Tam,        // ">" pick, description, code, "X" unlock, amount (layouts 3 to 6)
};

// The free rows 1..n a group of a layout carries, placed before its fields.
struct SerbestSatirGrubu {
    const char* grup; // component name of the group
    int satirSayisi;
    SerbestSatirBicimi bicim;
    // "Açıklama", "Kodu", "Tutar" over the free rows' columns, with this note
    // beside "Açıklama"; nullptr: no titles.
    const char* sutunBaslikNotu = nullptr;
};

struct YerlesimTanimi {
    int faturaTuru;
    int gosterilenNo; // "(FATURA TİP n)"
    int pencereYuksekligi;
    bool hesapLogAcik; // "&Hesap Log"
    form::Block blok;
    // Fields of the common blocks (by component name) this layout shows or hides.
    std::vector<const char*> goster;
    std::vector<const char*> gizle;
    std::vector<SerbestSatirGrubu> serbestSatirlar;
};

// The seven layouts, in FaturaTuru order.
const std::vector<YerlesimTanimi>& FaturaYerlesimleri();
// The layout of FaturaTuru; a value outside 0 to 6 gives layout 0.
const YerlesimTanimi& YerlesimTanimiGetir(int faturaTuru);
// The blocks every layout shows, top to bottom; the layout's block goes
// between the declaration block and the e-invoice block.
const std::vector<form::Block>& OrtakBloklar();
const form::Block& OrtakBlok(const char* ad);

// "(FATURA TİP " + (FTFATURATIPKODU + 1) + ")".
QString YerlesimEtiketi(int faturaTipKodu);

// The column's free-row name: SerbestSutun(3, "DEGER") = "FTSERBEST3DEGER".
QString SerbestSutun(int satir, const char* sonek);

// The options of the coded radio groups.
extern const std::span<const form::ChoiceItem> LiraTuruSecenekleri;     // FTLIRATURU
extern const std::span<const form::ChoiceItem> FaturaTipiSecenekleri;   // EFATURATYPE
extern const std::span<const form::ChoiceItem> SenaryoSecenekleri;      // EFATURATEMELTICARI
extern const std::span<const form::ChoiceItem> IslemTipiSecenekleri;    // EFFATURAISLEMTIPI
extern const std::span<const form::ChoiceItem> HesapDovizSecenekleri;   // EFHESAPDOVIZ
extern const std::span<const form::ChoiceItem> OdemeSekliSecenekleri;   // EFODEMESEKLIKODU

} // namespace kf
