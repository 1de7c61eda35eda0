#pragma once
// The typed cells every workbook of the program writes the same way: a date
// as a date cell (with its time when it has one), an amount as a number.
#include <QDateTime>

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

} // namespace kf
