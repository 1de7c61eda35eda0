#pragma once
// The rules behind the invoice screen's small commands, without widgets: the
// pick buttons and what they fill, the pick key's targets, the splitting of a
// private person's name, the wheel step and who may open the expense notes.
#include <QString>
#include <span>
#include <utility>

namespace kf {

// One pick button: the pick list it opens and the field it writes.
struct SecimDugmesi {
    const char* dugme;        // component name
    const char* sutun;        // field written
    const char* baslik;       // caption of the pick list
    const char* tablo;
    const char* listelenecek; // shown columns
    const char* donecek;      // returned column
    bool adaGore;             // listed by name (else by code)
    bool mevcutDegerle;       // starts at the field's current value
    int adresTuru;            // ADRES: the kind preselected; 9: no kind filter
};
std::span<const SecimDugmesi> FaturaSecimDugmeleri();
const SecimDugmesi* SecimDugmesiBul(const QString& dugme);

// Fields whose own pick button the pick key (F4) runs when they have the focus.
std::span<const char* const> F4SecimSutunlari();
// Buttons the pick key runs when they themselves have the focus.
std::span<const char* const> F4Dugmeleri();
// The free rows whose description runs the row's ">" on F4 (rows 1 to n).
int F4SerbestSatirSayisi(int faturaTuru);

// "Gerçek Kişi": the trimmed name split at its last blank into first name and
// surname; a name without a blank is the first name only.
std::pair<QString, QString> GercekKisiAdiBol(const QString& ad);

// The change of the scroll position for a wheel turn (a notch of 120 is 8
// pixels; a positive delta scrolls up).
int TekerlekAdimi(int delta);

// The expense notes of a customs file are open to a user with full rights
// or with the expense-note right.
bool GiderPusulasiYetkisi(int superKullanici, bool giderPusulasiAcik);

// The registered name of the expense-note screen (TfrmGiderPusulasi): its
// opener takes "FaturaDekont" and shows the notes of AQGiderPusulasi.
inline constexpr char kGiderPusulasiEkrani[] = "TfrmGiderPusulasi";

} // namespace kf
