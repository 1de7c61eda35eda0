#pragma once
// The one cover-letter row of a debit note (USTYAZI), which both letter
// formats edit. A debit note without a letter gets a new row: today's
// work-order date, every mark clear, the debit note's total; it is stored
// only when the user saves, previews or prints.
#include <QDate>
#include <array>

#include "platform/Money.h"

namespace kf {
class Dataset;

// The six enclosures and the six further papers (rows 3 to 8 of format 2).
inline constexpr std::array<const char*, 12> kUstYaziIsaretleri{
    "BEYANNAMESURETI", "YATIRIMTESVIKBELGESI", "HIZMETFATURAMIZ", "BORCDEKONTUMUZ", "KONTROLBELGESI", "ONSTATUBELGESI",
    "ALAN1CHECK",      "ALAN2CHECK",           "ALAN3CHECK",      "ALAN4CHECK",     "ALAN5CHECK",     "ALAN6CHECK"};

// Opens `ustYazi` (AQUstYazi) on the debit note and puts its letter into
// edit mode, appending one when there is none; true for a new letter. A debit
// note that is not stored yet (id below 1) can have no letter: UserError.
bool UstYaziAc(Dataset& ustYazi, qint64 dekontId, Money dekontToplami, QDate bugun);

} // namespace kf
