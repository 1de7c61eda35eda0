#pragma once
// The debit-note screen's commands, most of which higher folders carry out: the two
// print commands per layout (the layouts register them for each DekontTuru
// they print), the margin editor and the two cover letters. The screen owns
// the buttons; a button stays disabled while its command is not registered.
//
//     DekontKomutlari::add({DekontKomutu::Yaz, 2}, [](DekontEkrani& e) { ... });
#include <compare>

#include "platform/Clock.h"
#include "platform/ui/CommandTable.h"

class QWidget;

namespace kf {
class Dataset;
class TDM1;

// What a command sees of the screen.
class DekontEkrani {
public:
    virtual ~DekontEkrani() = default;
    virtual QWidget* Pencere() = 0;
    virtual TDM1& Dm() = 0;
    // The note (the current row of AQDekont) and its lines (AQDekontDetay).
    virtual Dataset& Dekont() = 0;
    virtual Dataset& Detay() = 0;
    // The layout read from the settings row at opening.
    virtual int DekontTuru() const = 0;
    // "Ödendi işaretlileri de döküm toplamına dahil et": the print's total includes paid lines.
    virtual bool TekrarTopla() const = 0;
    // "Dekont yazım öngörüntülü": the print command previews instead of printing.
    virtual bool OngoruntuYaz() const = 0;
    // The screen's clock (the cover letter's date); the machine's unless the screen has its own.
    virtual Clock Saat() const { return {}; }
};

enum class DekontKomutu {
    Ongoruntu,  // "Dekont Ön&görüntü": the full form
    Yaz,        // "&Dekont Yaz": the stationery form
    MarjinAyar, // "&Marjin Ayar": margin set 2
    UstYazi,    // "Üs&t Yazı Dök": cover letter format 1
    UstYazi2,   // "Üs&t Yazı Dök (2)": cover letter format 2
    // The screen's own, from the customs file and the invoice:
    KelvoDosyaGetir,  // "<< Kelvo Dosya Bilgisi Getir"
    TescilNodanGetir, // "< Tes.Nodan Getir"
    BeyannameGetir,   // "<" beside "Beyanname Tescil No:"
    FaturaGetir,      // "&Fatura Getir"
};

// A command; the print commands name the layout they print (DekontTuru),
// the others leave it at -1.
struct DekontKomutAnahtari {
    DekontKomutu komut;
    int dekontTuru = -1;
    auto operator<=>(const DekontKomutAnahtari&) const = default;
};

using DekontKomutlari = CommandTable<DekontKomutAnahtari, DekontEkrani>;

// The registered screen name of the line window (its opener edits the
// current line of AQDekontDetay, or appends one when YeniDekontDetay is set).
inline constexpr char kDekontDetayEkrani[] = "TfrmDekontDetay";
// The document-type picker: answers in DM1's SecilenBelgeAdi (empty: nothing
// chosen), SecilenBelgeUcret, SecilenUcretTipi, SecilenBeyannameVergiKodu
// and SecilenMasrafTuru.
inline constexpr char kDekontBelgeSecEkrani[] = "TfrmDekontBelgeSec";

} // namespace kf
