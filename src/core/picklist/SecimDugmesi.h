#pragma once
// A pick button described as data: the pick list it opens and the field it
// writes. Screens list their buttons in a table and bind them in one call.
#include <QString>
#include <functional>
#include <span>

class QObject;
class QWidget;

namespace kf {

class Dataset;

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

// The firm pick list (FirmaSecimYap) on button `dugme`, writing the chosen
// firm's ADRESID into `sutun`, with address kind `adresTuru` preselected.
constexpr SecimDugmesi FirmaSecimDugmesi(const char* dugme, const char* sutun, int adresTuru)
{
    return {dugme, sutun, "Adres Seçimi", "ADRES", "ADI,VERGINO,ADRESID", "ADRESID", true, true, adresTuru};
}

// What a screen opens for a pick button; tests answer it without a window.
using SecimPenceresi = std::function<QString(const SecimDugmesi& d, const QString& mevcut)>;

// The pick list the button describes (SecimYap), started at `mevcut`.
QString DugmeSecimi(const SecimDugmesi& d, const QString& mevcut);

// The button's pick on the current row of `ds`: the list starts at the field's
// value (or empty, for a button that starts without one); a different choice
// is written to the field, putting the row in edit mode. Nothing chosen keeps
// the value.
void SecimDugmesiniUygula(Dataset& ds, const SecimDugmesi& d, const SecimPenceresi& secim);

// Each described button found under `ekran` runs `is` with its description,
// through the command boundary.
void SecimDugmeleriniBagla(QWidget* ekran, QObject* baglam, std::span<const SecimDugmesi> dugmeler,
                           std::function<void(const SecimDugmesi&)> is);

} // namespace kf
