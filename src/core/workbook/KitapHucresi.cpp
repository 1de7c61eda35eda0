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

QString HucreMetni(QString metin)
{
    // Excel's limit for the text of one cell.
    constexpr qsizetype kHucreMetniSiniri = 32767;
    if (metin.size() > kHucreMetniSiniri)
        metin.truncate(metin.at(kHucreMetniSiniri).isLowSurrogate() && metin.at(kHucreMetniSiniri - 1).isHighSurrogate()
                           ? kHucreMetniSiniri - 1
                           : kHucreMetniSiniri);
    for (qsizetype i = 0; i < metin.size(); ++i) {
        const QChar c = metin.at(i);
        if (c.isHighSurrogate() && i + 1 < metin.size() && metin.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        if (c.unicode() == 0 || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF || c.isSurrogate())
            metin[i] = QChar::ReplacementCharacter;
    }
    return metin;
}

lxw_error MetinHucresiYaz(lxw_worksheet* sayfa, lxw_row_t satir, lxw_col_t sutun, const QString& metin,
                          lxw_format* bicim)
{
    if (metin.isEmpty())
        return LXW_NO_ERROR;
    return worksheet_write_string(sayfa, satir, sutun, HucreMetni(metin).toUtf8().constData(), bicim);
}

} // namespace kf
