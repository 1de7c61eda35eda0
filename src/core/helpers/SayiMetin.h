#pragma once
#include <QString>

#include "platform/Money.h"

// Conversions of typed number texts under the system's number formats.
namespace kf {

// Only digits and at most one decimal separator; an empty text counts as a number.
bool SayisalMi(const QString& metin);
// Thousands separators dropped, the rest read with the locale's rules; 0 when it is no amount.
Money TutaraCevir(const QString& metin);
// 0 when the text is no whole number.
int TamSayiyaCevir(const QString& metin);
// Every "," and "." becomes the locale's decimal separator.
QString OndalikAyiraciDuzelt(const QString& metin);

} // namespace kf
