#pragma once
// A debit-note document type as the line window takes it over: its name
// (the line's description), its value kind (0 a standard fee, 1 a
// declaration tax whose amount the customs reply gives), the fee or the tax
// code that goes with that kind, and the expense type. An empty name means
// that no type was chosen.
#include <QString>

#include "platform/Money.h"

namespace kf {
class Dataset;
class TDM1;

struct DekontBelgesi {
    QString BelgeAdi;
    int UcretTipi = 0;
    Money BelgeUcret;           // value kind 0
    QString BeyannameVergiKodu; // value kind 1
    QString MasrafTuru;

    bool secildi() const { return !BelgeAdi.isEmpty(); }
    bool operator==(const DekontBelgesi&) const = default;
};

// The type on the current row of a dataset over FTDEKONTBELGE.
DekontBelgesi DekontBelgesiOku(Dataset& ds);

// The type whose code is `belgeNo`; two types with one code give the first
// stored. No choice when none has it.
DekontBelgesi DekontBelgesiGetir(TDM1& dm, qint64 belgeNo);

// The data module's answer fields (SecilenBelgeAdi, SecilenUcretTipi,
// SecilenBelgeUcret, SecilenBeyannameVergiKodu, SecilenMasrafTuru) set from a choice.
void DekontBelgesiYaz(TDM1& dm, const DekontBelgesi& b);

} // namespace kf
