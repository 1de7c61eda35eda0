#pragma once
// What the income/expense layouts print beside the rows: the period, the
// amounts a row adds to the totals, the VAT difference and its verdict.
#include <QString>

#include "platform/Money.h"

namespace kf {

// "Rapor Dönemi: 2024 - Mart" (a month) or "Rapor Dönemi: 2024" (RaporTuru 1).
QString GelirGiderDonemMetni(int raporTuru, const QString& yil, const QString& ay);
// "2024 - Mart Dönemi KDV Farkı:" or "2024 Dönemi KDV Farkı:".
QString GelirGiderKdvDonemi(int raporTuru, const QString& yil, const QString& ay);

// An amount of the row in TRY: TL(E) (currency kind 0) ÷ 1 000 000 to the
// cent, a half to the even cent; TRY as it is.
Money GelirGiderTry(int dovizCinsi, Money tutar);

struct GelirGiderToplami {
    Money gelirKdv;
    Money giderKdv;
    Money gelir;
    Money gider;
    // A printed row: its VAT and its gross amount (already 0 when not closed)
    // on its side.
    void ekle(int gelirGider, int dovizCinsi, Money kdv, Money toplam);
    // |income VAT − expense VAT|.
    Money kdvFarki() const;
    // "TRY  KDV alacağınız var." (income VAT lower), "TRY" (equal),
    // "TRY  KDV borcunuz var." (higher).
    QString karar() const;
};

} // namespace kf
