#pragma once
// The invoice screen as data: its common blocks (header, file row, firm,
// declaration, e-invoice block) and the seven layouts (FaturaTuru 0 to 6),
// each a block of titled groups of fields. The screen builds its widgets by
// walking these descriptions; the field locks walk the same groups.
//
// A group lays its fields out line by line: a field starts a new line with
// its caption as the line's label, unless it is marked AyniSatir, when it
// joins the line before it. A group may carry the layout's free rows
// (FTSERBESTnSTR / KODU / DEGER / TC), generated from the row slots.

#include <QString>
#include <span>
#include <vector>

namespace kf {

enum class AlanTuru {
    Metin,     // one-line text edit
    Sayi,      // integer edit
    Tutar,     // money edit (amounts and rates)
    Tarih,     // date edit, "dd.mm.yyyy"
    TarihSaat, // date and time edit, "dd.mm.yyyy hh:mm:ss"
    Memo,      // multi-line text
    Onay,      // check box; the caption is its text
    Secenek,   // radio group over a value list; the caption is its title
    Kombo,     // combo box over a text column (the "ePosta:" box)
    Etiket,    // a text only (notes, column titles)
    Dugme,     // a button of the block (commands wired elsewhere)
    Izgara,    // a grid over a side dataset (sutun names the dataset)
};

enum AlanBayragi : unsigned {
    AyniSatir = 1u << 0,  // joins the line before
    SaltOkunur = 1u << 1, // a display: read-only, left alone by the field lock
    DevreDisi = 1u << 2,  // shown disabled
    Gizli = 1u << 3,      // hidden until a layout or kind rule shows it
    Genis = 1u << 4,      // takes the rest of the line
};

struct SecenekOgesi {
    const char* metin;
    const char* deger; // stored value ("1", "30", ...): integer columns take its number
};

struct AlanTanimi {
    AlanTuru tur = AlanTuru::Metin;
    const char* sutun = nullptr;  // column of FTFATURA (Izgara: the data module's dataset)
    const char* baslik = nullptr; // line label, check box text, group title or button caption
    const char* ad = nullptr;     // component name; the screen names the widget with it
    unsigned bayrak = 0;
    const char* dugme = nullptr;       // pick button ">" beside the edit (component name)
    const char* adTablosu = nullptr;   // code table whose name shows beside the code
    const char* adKutusu = nullptr;    // component name of that read-only name box
    const char* bugunDugmesi = nullptr; // today button beside a date (hint "Günün Tarihi")
    const char* ipucu = nullptr;       // hint of the widget (a button's tool tip)
    std::span<const SecenekOgesi> secenekler = {};
    int genislik = 0; // characters; 0 = by the column's kind
};

enum class SerbestSatirBicimi {
    Yok,
    MetinTutar, // description and amount (layout 2, rows 1 to 4)
    Tam,        // ">" pick, description, code, "X" unlock, amount (layouts 3 to 6)
};

struct GrupTanimi {
    const char* ad;     // component name of the group's frame
    const char* baslik; // title of the frame; nullptr: a plain frame
    std::vector<AlanTanimi> alanlar;
    int sutunSayisi = 1; // lines flow over this many label/field column pairs
    int serbestSatirSayisi = 0; // free rows 1..n, placed before the fields
    SerbestSatirBicimi serbestBicim = SerbestSatirBicimi::Yok;
    // "Açıklama", "Kodu", "Tutar" over the free rows' columns, with this note
    // beside "Açıklama"; nullptr: no titles.
    const char* sutunBaslikNotu = nullptr;
};

struct BlokTanimi {
    const char* ad; // component name of the block (Panel4, Panel13, ...)
    const char* aciklama;
    std::vector<GrupTanimi> gruplar;
};

struct YerlesimTanimi {
    int faturaTuru;
    int gosterilenNo; // "(FATURA TİP n)"
    int pencereYuksekligi;
    bool hesapLogAcik; // "&Hesap Log"
    BlokTanimi blok;
    // Fields of the common blocks (by component name) this layout shows or hides.
    std::vector<const char*> goster;
    std::vector<const char*> gizle;
};

// The seven layouts, in FaturaTuru order.
const std::vector<YerlesimTanimi>& FaturaYerlesimleri();
// The layout of FaturaTuru; a value outside 0 to 6 gives layout 0.
const YerlesimTanimi& YerlesimTanimiGetir(int faturaTuru);
// The blocks every layout shows, top to bottom; the layout's block goes
// between the declaration block and the e-invoice block.
const std::vector<BlokTanimi>& OrtakBloklar();
const BlokTanimi& OrtakBlok(const char* ad);

// "(FATURA TİP " + (FTFATURATIPKODU + 1) + ")".
QString YerlesimEtiketi(int faturaTipKodu);

// The column's free-row name: SerbestSutun(3, "DEGER") = "FTSERBEST3DEGER".
QString SerbestSutun(int satir, const char* sonek);

// The options of the coded radio groups.
extern const std::span<const SecenekOgesi> LiraTuruSecenekleri;     // FTLIRATURU
extern const std::span<const SecenekOgesi> FaturaTipiSecenekleri;   // EFATURATYPE
extern const std::span<const SecenekOgesi> SenaryoSecenekleri;      // EFATURATEMELTICARI
extern const std::span<const SecenekOgesi> IslemTipiSecenekleri;    // EFFATURAISLEMTIPI
extern const std::span<const SecenekOgesi> HesapDovizSecenekleri;   // EFHESAPDOVIZ
extern const std::span<const SecenekOgesi> OdemeSekliSecenekleri;   // EFODEMESEKLIKODU

} // namespace kf
