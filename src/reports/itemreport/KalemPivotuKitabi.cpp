#include "reports/itemreport/KalemPivotuKitabi.h"

#include <QFile>
#include <memory>

#include "core/workbook/KitapHucresi.h"
#include "platform/UserError.h"
#include "reports/itemreport/rules/FaturaKalemRaporu.h"

namespace kf {

namespace {

struct KitapSilici {
    void operator()(lxw_workbook* k) const { lxw_workbook_free(k); }
};

} // namespace

void KalemPivotuKitabiYaz(const KalemPivotu& p, const QString& dosya)
{
    const QByteArray yol = QFile::encodeName(dosya);
    std::unique_ptr<lxw_workbook, KitapSilici> kitap(workbook_new(yol.constData()));
    if (!kitap) throw UserError(QStringLiteral("HATA: %1 dosyası yazılamadı!").arg(dosya));
    lxw_worksheet* sayfa = workbook_add_worksheet(kitap.get(), nullptr);
    lxw_format* kalin = workbook_add_format(kitap.get());
    format_set_bold(kalin);
    const KitapBicimleri bicimler = KitapBicimleriEkle(kitap.get());

    const QStringList basliklar = p.basliklar();
    for (int s = 0; s < basliklar.size(); ++s)
        MetinHucresiYaz(sayfa, 0, lxw_col_t(s), basliklar[s], kalin);
    worksheet_set_column(sayfa, 0, 0, 12, nullptr);
    worksheet_set_column(sayfa, 3, 4, 22, nullptr);
    worksheet_set_column(sayfa, 5, 5, 40, nullptr);
    worksheet_set_column(sayfa, 7, 7, 24, nullptr);
    worksheet_set_column(sayfa, 8, lxw_col_t(8 + p.kodlar.size()), 16, nullptr);

    lxw_row_t r = 0;
    for (const KalemPivotSatiri& s : p.satirlar) {
        ++r;
        if (s.tarih.isValid()) TarihHucresiYaz(sayfa, r, 0, s.tarih, bicimler);
        const QString metinler[] = {s.seri, {}, s.eFaturaNo, s.uuid, s.firma, s.vergiNo, s.statu};
        for (int c = 0; c < 7; ++c)
            if (c != 1)
                MetinHucresiYaz(sayfa, r, lxw_col_t(c + 1), metinler[c]);
        if (s.no) worksheet_write_number(sayfa, r, 2, double(*s.no), nullptr);
        for (int k = 0; k < p.kodlar.size(); ++k) {
            const auto it = s.tutarlar.constFind(p.kodlar[k]);
            if (it != s.tutarlar.cend())
                worksheet_write_number(sayfa, r, lxw_col_t(8 + k), double(it->toLongDouble()), bicimler.tutar);
        }
    }
    const lxw_error h = workbook_close(kitap.release());
    if (h != LXW_NO_ERROR)
        throw UserError(QStringLiteral("HATA: %1 dosyası yazılamadı! %2").arg(dosya, QString::fromUtf8(lxw_strerror(h))));
}

} // namespace kf
