#include "core/workbook/XlsOkuyucu.h"

#include <QDate>
#include <QFile>
#include <QTime>

#include <freexl.h>

#include <cmath>
#include <memory>

namespace kf {

namespace {

struct KitapKapatici {
    void operator()(const void* k) const { freexl_close(k); }
};
using Kitap = std::unique_ptr<const void, KitapKapatici>;

// A number as a spreadsheet writes it into .xlsx: whole values without a
// fraction or exponent, others in their shortest exact form.
QString sayiMetni(double d)
{
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15)
        return QString::number(qint64(d));
    return QString::number(d, 'g', QLocale::FloatingPointShortest);
}

// The library hands dates and times over as text; the .xlsx reader gives the
// serial stored under them, counted from the book's own epoch.
std::optional<double> tarihSeriNo(unsigned char tur, const QString& metin, bool epoch1904)
{
    const QDate sifir = epoch1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
    double gun = 0;
    QString saat;
    if (tur == FREEXL_CELL_TIME) {
        saat = metin;
    } else {
        const QDate t = QDate::fromString(metin.left(10), QStringLiteral("yyyy-MM-dd"));
        if (!t.isValid())
            return std::nullopt;
        gun = double(sifir.daysTo(t));
        if (tur == FREEXL_CELL_DATETIME)
            saat = metin.mid(11);
    }
    if (!saat.isEmpty()) {
        const QTime z = QTime::fromString(saat, QStringLiteral("HH:mm:ss"));
        if (!z.isValid())
            return std::nullopt;
        gun += z.msecsSinceStartOfDay() / 86400000.0;
    }
    return gun;
}

} // namespace

std::optional<XlsxSayfasi> XlsOku(const QString& dosya, SayfaOkumaHatasi* hata)
{
    if (hata)
        *hata = SayfaOkumaHatasi::Okunamadi;
    const void* ham = nullptr;
    const int sonuc = freexl_open(QFile::encodeName(dosya).constData(), &ham);
    Kitap kitap(ham);
    if (sonuc != FREEXL_OK || !kitap)
        return std::nullopt;
    unsigned int bilgi = 0;
    if (freexl_get_info(kitap.get(), FREEXL_BIFF_PASSWORD, &bilgi) != FREEXL_OK || bilgi != FREEXL_BIFF_PLAIN)
        return std::nullopt;
    if (freexl_get_info(kitap.get(), FREEXL_BIFF_SHEET_COUNT, &bilgi) != FREEXL_OK || bilgi == 0)
        return std::nullopt;
    unsigned int tarihModu = FREEXL_BIFF_DATEMODE_1900;
    freexl_get_info(kitap.get(), FREEXL_BIFF_DATEMODE, &tarihModu);
    if (freexl_select_active_worksheet(kitap.get(), 0) != FREEXL_OK)
        return std::nullopt;

    XlsxSayfasi s;
    const char* ad = nullptr;
    if (freexl_get_worksheet_name(kitap.get(), 0, &ad) == FREEXL_OK && ad)
        s.ad = QString::fromUtf8(ad);
    unsigned int satirlar = 0;
    unsigned short sutunlar = 0;
    if (freexl_worksheet_dimensions(kitap.get(), &satirlar, &sutunlar) != FREEXL_OK)
        return std::nullopt;

    for (unsigned int r = 0; r < satirlar; ++r)
        for (unsigned short c = 0; c < sutunlar; ++c) {
            FreeXL_CellValue h;
            if (freexl_get_cell_value(kitap.get(), r, c, &h) != FREEXL_OK)
                return std::nullopt;
            QString deger;
            bool sayi = true;
            switch (h.type) {
            case FREEXL_CELL_INT:
                deger = QString::number(h.value.int_value);
                break;
            case FREEXL_CELL_DOUBLE:
                deger = sayiMetni(h.value.double_value);
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
                deger = QString::fromUtf8(h.value.text_value);
                sayi = false;
                break;
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME: {
                const auto seri = tarihSeriNo(h.type, QString::fromUtf8(h.value.text_value),
                                              tarihModu == FREEXL_BIFF_DATEMODE_1904);
                if (seri)
                    deger = sayiMetni(*seri);
                else {
                    deger = QString::fromUtf8(h.value.text_value);
                    sayi = false;
                }
                break;
            }
            default:
                break;
            }
            if (deger.isEmpty())
                continue;
            if (!s.hucreKoy(int(r) + 1, c + 1, deger)) {
                if (hata)
                    *hata = SayfaOkumaHatasi::SinirAsildi;
                return std::nullopt;
            }
            if (sayi) {
                QString harfler;
                for (int n = c + 1; n > 0; n = (n - 1) / 26)
                    harfler.prepend(QChar(u'A' + (n - 1) % 26));
                s.sayiHucreleri.insert(harfler + QString::number(r + 1));
            }
        }
    return s;
}

} // namespace kf
