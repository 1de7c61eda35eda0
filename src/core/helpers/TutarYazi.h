#pragma once
#include <QString>

#include "platform/Money.h"

// Amounts in Turkish words, as printed on invoices, debit notes and receipts.
namespace kf {

// Words of a whole number, joined without blanks: 1234 -> "BİNİKİYÜZOTUZDÖRT", 0 -> "".
// Digits beyond the fifteenth add nothing; a negative number is written after "EKSİ".
QString SayiYazi(qint64 sayi);

// Words of the whole amount (rounded to whole units), with " TL'dır." when `tlEkle`.
QString TutarYazi(bool tlEkle, Money tutar);

// Words of the amount with its currency and cents ("USD" -> Cent, "EUR" -> EuroCent,
// "TRY"/"YTL" -> Kr); cents that round up to a whole unit carry into the whole part.
QString TutarYaziDoviz(bool dovizEkle, const QString& dovizKodu, Money tutar);

} // namespace kf
