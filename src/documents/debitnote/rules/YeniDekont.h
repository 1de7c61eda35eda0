#pragma once
// What a new debit note starts with: the values of the appended row, from
// the session and the settings row read at opening.
#include <QDateTime>
#include <QString>
#include <optional>

#include "core/dm/SatirAtamalari.h"

namespace kf {

// The settings row's columns a new note reads; nullopt: the table is empty.
struct DekontSabitleri {
    int defaultFatura = 0;  // FTDEFAULTFATURA: 0 paper, 1 e-Fatura, 2 e-Arşiv
    QString kagitSeri;      // FTFATURASERINO
    QString eFaturaSeri;    // EFATURAHARFGRUBU
    QString eArsivSeri;     // EARSIVHARFGRUBU
};

struct YeniDekontOrtami {
    QDateTime simdi;        // its date is the note's date
    // What the debit notes' pool proposes for that date; none when it could
    // not (the number stays empty, and the save says why again).
    std::optional<int> onerilenNo;
    int liraTuru = 0;       // LiraTuru
    int dekontTuru = 0;     // DekontTuru
    QString kullanici;      // KullaniciLOGON
    std::optional<DekontSabitleri> sabitler;
};

SatirAtamalari YeniDekontDegerleri(const YeniDekontOrtami& o);

} // namespace kf
