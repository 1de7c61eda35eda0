#pragma once
// The VAT paid on a declaration, as the customs authority's answers to the
// file (DOSYACEVAP) and their taxes (DOSYAVERGILER) record it.

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Money.h"

namespace kf {
class Connection;

// The answer the VAT is taken from, by the answers' ONAYLI values in the
// order they were read: the first approved one ("1"), else the first "3",
// else the last. -1 when there is no answer.
int DosyaCevabiSec(const QStringList& onaylilar);

// The amount of the first tax whose trimmed code is "40" (VAT), of
// (VERGIKODU, TUTARI) pairs; nothing when the answer has none.
std::optional<Money> KdvVergisiBul(const std::vector<std::pair<QString, Money>>& vergiler);

// Both read for a file: nothing when the file has no answer or the chosen
// answer no VAT.
std::optional<Money> BeyannameKdvTutariGetir(Connection& c, qint64 dosyaId);

} // namespace kf
