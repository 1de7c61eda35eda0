#include "core/workbook/KitapHucresi.h"

#include <algorithm>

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

namespace {

// "_x0041_" in a text reads as the format's escape of "A".
bool kacisaBenzer(const QString& m, qsizetype i)
{
    auto onaltilik = [](QChar c) { return c.isDigit() || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f'); };
    return m.at(i) == u'_' && i + 6 < m.size() && m.at(i + 1) == u'x' && m.at(i + 6) == u'_'
        && std::all_of(m.begin() + i + 2, m.begin() + i + 6, onaltilik);
}

// The text as the cell's string goes to the library: the underscore that
// begins what looks like an escape is escaped itself ("_x005F_"), so a
// spreadsheet program shows the text as typed. The library counts a cell's
// 32 767 characters on what it is given: what would go past them is left
// out, never half an escape or half a character.
QByteArray yazilacakMetin(const QString& metin)
{
    constexpr qsizetype kHucreMetniSiniri = 32767;
    QString cikti;
    cikti.reserve(metin.size());
    qsizetype karakter = 0;
    for (qsizetype i = 0; i < metin.size();) {
        const bool kacis = kacisaBenzer(metin, i);
        const qsizetype birim = !kacis && metin.at(i).isHighSurrogate() && i + 1 < metin.size() ? 2 : 1;
        karakter += kacis ? 7 : 1;
        if (karakter > kHucreMetniSiniri)
            break;
        cikti += kacis ? QStringView(u"_x005F_") : QStringView(metin).mid(i, birim);
        i += birim;
    }
    return cikti.toUtf8();
}

} // namespace

lxw_error MetinHucresiYaz(lxw_worksheet* sayfa, lxw_row_t satir, lxw_col_t sutun, const QString& metin,
                          lxw_format* bicim)
{
    if (metin.isEmpty())
        return LXW_NO_ERROR;
    return worksheet_write_string(sayfa, satir, sutun, yazilacakMetin(HucreMetni(metin)).constData(), bicim);
}

} // namespace kf
