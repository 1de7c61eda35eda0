#pragma once
// The maximum-fee check ("A.Ü.T. Azami Ücret Kontrol...", Shift+F9) of the
// free-row layouts: the rows coded with the tariff's codes may add up to the
// maximum fee of the settings at most; on confirmation the excess is taken
// from the rows coded İTH-13, in proportion to their amounts.
#include <QString>
#include <functional>
#include "invoicing/totals/FaturaTutarlari.h"

namespace kf {

struct AzamiUcretSonucu {
    enum class Tur { Yok, Hata, Bilgi };
    Tur tur = Tur::Yok;  // what to show: nothing (cancelled), an error, or information
    QString mesaj;
    bool degisti = false; // the check ran through: rows, FTILGI and the totals may have changed
};

// `kilitli`: the invoice is locked (its customs-file number field is
// read-only). `onayla` asks the OK/Cancel question and answers true for OK.
// No row is reduced below zero: what the İTH-13 rows cannot take is named in
// the closing message, and only a discount actually taken is noted in FTILGI.
AzamiUcretSonucu AzamiUcretKontrol(FaturaTutarlari& f, bool kilitli, Money azamiUcret,
                                   const std::function<bool(const QString&)>& onayla);

} // namespace kf
