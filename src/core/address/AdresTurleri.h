#pragma once
// The kinds of the shared address table (ADRESSAHIBICINSI) as the address
// book shows them.
#include <QString>

namespace kf {

struct AdresTuru {
    int deger;
    const char* listeAdi;  // item of the list screen's kind box
    const char* girisAdi;  // the entry form's caption prefix
};

inline constexpr int AdresTuruSayisi = 8;
inline constexpr int YurtIciFirma = 0;
inline constexpr int YurtDisiFirma = 1;
inline constexpr int MaliMusavir = 2;
inline constexpr int Tedarikci = 7;

// Kinds 0 to 7 in order; nullptr outside.
const AdresTuru* AdresTuruGetir(int deger);
// "Yurt İçi Firma Giriş & Güncelleme" …
QString AdresGirisBasligi(int deger);
// Firms with an accountant and authorised persons.
bool AdresFirmaTuru(int deger);

} // namespace kf
