#pragma once
// Filling a debit note from a customs file or from an invoice, without a
// window: the reads (every value bound) and the two copy maps, which hand
// back the columns to write into the note's row.
#include <QDateTime>
#include <QString>
#include <optional>

#include "core/dm/SatirAtamalari.h"
#include "platform/Money.h"

namespace kf {
class Connection;
class Dataset;

// A customs file's number and project name, as a debit note takes them (the
// invoice's copy reads the whole row into its own KelvoDosyasi).
struct DekontDosyasi {
    qint64 dosyaId = 0;
    int yil = 0;
    qint64 no = 0;
    QString projeAdi;
};
std::optional<DekontDosyasi> DekontDosyasiOku(Connection& c, qint64 dosyaId);
std::optional<DekontDosyasi> DekontDosyasiOku(Connection& c, int yil, qint64 no);

// The declaration data of a customs file, with the names its codes stand for.
struct BeyannameBilgisi {
    int yil = 0;
    qint64 no = 0;
    QDateTime tescilTarihi; // invalid: the file has none
    QString tescilNo;
    QVariant brutAgirlik, kapAdedi, faturaTutari;
    QString faturaDk, aracKimligi, teslimSekli, ulke;
    QString vasitaAdi, gondericiAdi, aliciAdi;
    Money cifKiymeti; // SUM(ISTATISTIKIKIYMET) for "EX", else SUM(CIFDOLAR); 0 without items
};
std::optional<BeyannameBilgisi> BeyannameBilgisiOku(Connection& c, qint64 dosyaId);
// The note's columns the declaration fills: the registration date only when the file has one; office,
// goods, client and project are left alone.
SatirAtamalari BeyannameAtamalari(const BeyannameBilgisi& b);

// The latest invoice of a series and number (of a year of its date when
// `yil` is above 0); nullopt when there is none. `fatura` is opened on it.
bool FaturaAc(Dataset& fatura, const QString& seri, qint64 no, int yil);
// The note's header columns from the invoice's row, FTDFIRMA from FTADRESID
// (the address itself is the firm copy's).
SatirAtamalari FaturaAtamalari(Dataset& fatura);

} // namespace kf
