#pragma once
// The documents of the format-2 cover letter: row 1 the service invoice the
// debit note names, row 2 the debit note itself, rows 3 to 8 debit notes or
// invoices named by their numbers; each with kind, number, date and amount,
// and their total, with the declaration data above them. The screen keeps
// what a rule leaves alone; the printout shows only what was found.
#include <QDateTime>
#include <QString>
#include <array>
#include <optional>

#include "platform/Money.h"

namespace kf {
class Dataset;

struct UstYazi2Dekont {
    QString FTDTESCILNO;
    QDateTime FTDTESCILTARIHI;
    qint64 FTDSIRANO = 0;
    QDateTime FTDTARIH;
    QString FTDFATURASERI;
    int FTDFATURAYIL = 0;
    qint64 FTDFATURANO = 0;
    int FTDLIRATURU = 0;
};

// A document of rows 3 to 8 as the letter stores it (ALANnCHECK, ALANnSTR, ALANnYIL).
struct UstYazi2Belgesi {
    bool isaret = false;
    QString no;
    int yil = 0; // 0: none
};

// The debit note's current row (AQDekont) and the letter's rows 3 to 8 (AQUstYazi).
UstYazi2Dekont UstYazi2DekontOku(Dataset& dekont);
std::array<UstYazi2Belgesi, 6> UstYazi2BelgeleriOku(Dataset& ustYazi);

struct UstYazi2Satiri {
    QString tur, no, tarih, tutar;
    std::optional<Money> miktar; // the amount shown, summed into the total
    int liraTuru = -1;           // the amount's currency kind
};

struct UstYazi2Gorunumu {
    QString dosyaNo, kiymeti, beyannameNo, beyannameTarihi;
    std::array<UstYazi2Satiri, 8> satirlar;
    QString toplam;
    std::optional<Money> toplamMiktari; // none when the amounts are in different currencies
};

// The screen as it opens: the fixed kinds of the rows.
UstYazi2Gorunumu UstYazi2Bos();

// The derived fields of the screen: the file number when `isEmriNo` is empty
// and the debit note has a registration number, the declaration, rows 1 and
// 2, the rows 3 to 8 that are marked and numbered (a document not found, or
// a row not in use, loses its date and amount), and the total. Amounts in
// different currencies are not added up: each then carries its currency
// text and the total stays empty.
void UstYazi2Doldur(UstYazi2Gorunumu& g, const UstYazi2Dekont& d, const QString& isEmriNo, Money dekontToplami,
                    const std::array<UstYazi2Belgesi, 6>& belgeler);

// Leaving a row's number: a number in an unmarked row marks it for the debit
// note's year; an emptied number in a marked row clears the mark and the year.
void UstYazi2NumaraBirakildi(UstYazi2Belgesi& b, int dekontYili);

// What the printout shows: only what was found; an invoice row prints its
// printed number (the e-invoice number of an e-invoice); without a
// registration number no declaration data and no kind on row 1.
UstYazi2Gorunumu UstYazi2Dokumu(const UstYazi2Dekont& d, const QString& isEmriNo, Money dekontToplami,
                                const std::array<UstYazi2Belgesi, 6>& belgeler);

} // namespace kf
