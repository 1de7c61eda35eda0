#pragma once
// The small rules of the receipt screens: the currency text beside amounts,
// which bank and number fields a kind of collection uses and what a new
// receipt empties when its kind changes, and the receipt's total.
#include <QString>

#include "core/dm/SatirAtamalari.h"
#include "platform/Money.h"

namespace kf {
class Dataset;

// Collection kinds (FTTAHSILTURU).
enum TahsilTuru { Nakit = 0, BankaHavalesi = 1, Cek = 2, KrediKarti = 3 };

// "TRY", "USD", "EUR" for the currency codes 1, 2, 3 and "TL" for the old
// lira (0); empty for any other code.
QString LiraEtiketi(int liraTuru);

// The fields a collection kind fills; the others are disabled.
struct TahsilTuruAlanlari {
    bool seriNo = false;  // series and number
    bool banka = false;   // bank name and its picker
    bool hesapNo = false; // account number
    bool cek = false;     // cheque number and collection date
};
TahsilTuruAlanlari TahsilTuruAlanlariGetir(int tur);

// What a new receipt's row takes when its kind becomes `tur`: the pool's
// series and number for cash and credit card, empty ones otherwise, and the
// bank data the kind does not use emptied (a cheque keeps the bank name).
SatirAtamalari TahsilTuruSifirla(int tur, const QString& havuzSeri, int havuzNo);

} // namespace kf
