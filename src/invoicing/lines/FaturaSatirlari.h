#pragma once
// An invoice as a list of lines, built from the columns of its layout: what
// the e-invoice sender turns into the integrator's invoice lines and what the
// maximum-fee check reads. Built when needed, dropped after use.
//
//     TFaturaLines satirlar;
//     FaturaSatirlari(f, komisyonTipiAdi, satirlar);   // the builder of f's layout
#include <QList>
#include <QString>
#include "invoicing/totals/FaturaTutarlari.h"

namespace kf {

struct TFaturaLine {
    qint32 SatirNo = 0;
    QString Aciklama;
    QString Kod;
    Money Tutar;        // before the discount; may be 0 or negative on free rows
    Money ISKONTOTutar; // the line's share of the invoice discount
    Decimal ISKONTOOran; // that share as a percentage of Tutar, five decimals
    Decimal KDVOran;
    Money KDVTutar;
    Decimal STOPAJOran;
    Money STOPAJTutar;
    bool operator==(const TFaturaLine&) const = default;
};

struct TFaturaLines {
    qint32 Count = 0;
    QList<TFaturaLine> Satir;
    // Appends with the next line number and keeps Count in step.
    TFaturaLine& ekle(TFaturaLine satir);
};

// FaturaTuru 0: one line of the commission, described by its type's name.
int Tip1FaturaSatirlari(const FaturaTutarlari& f, const QString& komisyonTipiAdi, TFaturaLines& FaturaSatirlari);
// FaturaTuru 1: one line "KOMİSYON TUTARI".
int Tip2FaturaSatirlari(const FaturaTutarlari& f, TFaturaLines& FaturaSatirlari);
// FaturaTuru 2: a line per positive amount; the last takes the VAT's rounding difference.
int Tip3FaturaSatirlari(const FaturaTutarlari& f, TFaturaLines& FaturaSatirlari);
// FaturaTuru 3 to 6: a line per free row with a text; discount, VAT and
// withholding shares, the last positive line taking the differences.
int ArrayTipFaturaSatirlari(const FaturaTutarlari& f, int MaxSatirAdet, TFaturaLines& FaturaSatirlari);
// The builder of the row's own layout.
int FaturaSatirlari(const FaturaTutarlari& f, const QString& komisyonTipiAdi, TFaturaLines& satirlar);

// An e-invoice's free row with an amount and no description counts in the
// totals but can become no line of the integrator's invoice: the first such
// row of the layout (1-based), 0 when there is none or the invoice is paper.
int AciklamasizSerbestSatir(const FaturaTutarlari& f);
// "HATA: …" naming that row.
QString AciklamasizSerbestSatirMesaji(int satir);

} // namespace kf
