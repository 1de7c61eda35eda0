#pragma once
// The typed cells every workbook of the program writes the same way: a date
// as a date cell (with its time when it has one), an amount as a number, a
// text as far as the file can carry it.
#include <QDateTime>
#include <QString>

#include <xlsxwriter.h>

namespace kf {

struct KitapBicimleri {
    lxw_format* tarih = nullptr;     // dd.mm.yyyy
    lxw_format* tarihSaat = nullptr; // dd.mm.yyyy hh:mm:ss
    lxw_format* tutar = nullptr;     // #,##0.00
};

KitapBicimleri KitapBicimleriEkle(lxw_workbook* kitap);
// The date (and its time of day, when not midnight) as a date cell.
lxw_error TarihHucresiYaz(lxw_worksheet* sayfa, lxw_row_t satir, lxw_col_t sutun, const QDateTime& zaman,
                          const KitapBicimleri& b);

// A text as a cell holds it: cut to the 32 767 characters a cell takes (never
// inside a character), and a character the file cannot carry (NUL, U+FFFE,
// U+FFFF, half a surrogate pair) replaced by U+FFFD, so that the rest of the
// text follows it instead of ending there.
QString HucreMetni(QString metin);
// The text through HucreMetni as a string cell, an underscore that would read
// as the format's escape ("_x0041_") escaped itself; an empty text writes
// nothing.
lxw_error MetinHucresiYaz(lxw_worksheet* sayfa, lxw_row_t satir, lxw_col_t sutun, const QString& metin,
                          lxw_format* bicim = nullptr);

} // namespace kf
