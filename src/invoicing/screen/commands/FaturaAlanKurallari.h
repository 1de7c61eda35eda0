#pragma once
// The rules behind the invoice screen's small commands, without widgets: the
// pick buttons and what they fill, the pick key's targets and the splitting of
// a private person's name.
#include <QString>

#include "core/picklist/SecimDugmesi.h"

#include <span>
#include <utility>

namespace kf {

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

} // namespace kf
