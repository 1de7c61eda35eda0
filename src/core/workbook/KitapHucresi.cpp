#include "core/workbook/KitapHucresi.h"

namespace kf {

KitapBicimleri KitapBicimleriEkle(lxw_workbook* kitap)
{
    KitapBicimleri b;
    b.tarih = workbook_add_format(kitap);
    format_set_num_format(b.tarih, "dd.mm.yyyy");
    b.tarihSaat = workbook_add_format(kitap);
    format_set_num_format(b.tarihSaat, "dd.mm.yyyy hh:mm:ss");
    b.tutar = workbook_add_format(kitap);
    format_set_num_format(b.tutar, "#,##0.00");
    return b;
}

lxw_error TarihHucresiYaz(lxw_worksheet* sayfa, lxw_row_t satir, lxw_col_t sutun, const QDateTime& zaman,
                          const KitapBicimleri& b)
{
    const QDate g = zaman.date();
    const QTime t = zaman.time();
    lxw_datetime d{g.year(), g.month(), g.day(), t.hour(), t.minute(), t.second() + t.msec() / 1000.0};
    return worksheet_write_datetime(sayfa, satir, sutun, &d, t == QTime(0, 0) ? b.tarih : b.tarihSaat);
}

} // namespace kf
