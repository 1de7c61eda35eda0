#pragma once
// The text of each value in the invoice and debit-note packages. The clients'
// systems read these files with the office's regional settings, so every form
// follows the program's locale (the default QLocale): Turkish gives
// "15.03.2024 14:05:00", "1234,5".

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

#include "platform/Money.h"

namespace kf {
class Field;
}

namespace kf::paket {

// The locale's short date: "01.03.2024".
QString kisaTarihMetni(const QDate& tarih);
// The short date, a blank and the long time; the date alone at exactly
// midnight (documents entered by day). Empty for no date.
QString tarihSaatMetni(const QDateTime& zaman);
// Shortest form of an exact amount, up to four decimals, the locale's decimal
// separator, no grouping, "-" for a negative: "1500", "1234,5", "-0,0001".
QString tutarMetni(Money tutar);
// A floating-point column: shortest form with up to 15 significant digits,
// never in exponent notation.
QString kayanNoktaMetni(double deger);

// The currency word of a document's currency kind: null, 0 and 1 "TL",
// 2 "USD", 3 "EUR"; nullopt for any other kind (the element is left out).
std::optional<QString> dovizKelimesi(const QVariant& liraTuru);

// Whether a declared column type ("date", "datetime", "smalldatetime" …)
// holds dates without a time.
bool yalnizTarihTuru(const QString& tanimliTur);

// A column by its database type: integers whole, amounts as tutarMetni,
// floating-point columns as kayanNoktaMetni, date-times as tarihSaatMetni
// (`yalnizTarih`: a column of a date-only type, as short date), text
// unchanged; a null column is empty.
QString alanMetni(const Field& alan, bool yalnizTarih = false);

} // namespace kf::paket
