/*
 * Streams the pivot into an .xlsx file through libxlsxwriter in constant-memory mode, writing the
 * rows in index order. The workbook is held by a unique_ptr with KitapSilici until it is closed.
 * After that it is released to kapat, which runs workbook_close on a thread of its own and polls
 * every 20 ms. A stop during the rows or during the packing removes the file and returns false. A
 * library error raises UserError.
 */
#include "reports/itemreport/KalemPivotuKitabi.h"

#include <QFile>
#include <QHash>
#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <vector>

#include "core/workbook/KitapHucresi.h"
#include "platform/UserError.h"
#include "reports/itemreport/rules/FaturaKalemRaporu.h"

namespace kf {

namespace {

// Frees the workbook only if an exception leaves before the close; workbook_close frees it itself,
// so the pointer is released before kapat.
struct KitapSilici {
    void operator()(lxw_workbook* k) const { lxw_workbook_free(k); }
};

// Packs the workbook into its file (workbook_close): seconds for a year's
// lines, so on a thread of its own while `devam` is asked, at least once,
// until it is done. Answers the library's result and whether `devam` let it be.
std::pair<lxw_error, bool> kapat(lxw_workbook* kitap, const std::function<bool(int, int)>& devam, int toplam)
{
    auto kapanis = std::async(std::launch::async, [kitap] { return workbook_close(kitap); });
    bool devamEt = true;
    do {
        // Once `devam` says false it is not asked again, but the loop still waits: the packing
        // cannot be interrupted.
        if (devam && devamEt) devamEt = devam(toplam, toplam);
    } while (kapanis.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready);
    return {kapanis.get(), devamEt};
}

} // namespace

bool KalemPivotuKitabiYaz(KalemPivotSayfalari& p, const QString& dosya,
                          const std::function<bool(int, int)>& devam)
{
    const QByteArray yol = QFile::encodeName(dosya);
    lxw_workbook_options secenekler{};
    // Constant-memory mode flushes each row once a later one starts, so rows must be written in
    // increasing order, as the loop does.
    secenekler.constant_memory = LXW_TRUE;
    std::unique_ptr<lxw_workbook, KitapSilici> kitap(workbook_new_opt(yol.constData(), &secenekler));
    if (!kitap) throw UserError(QStringLiteral("HATA: %1 dosyası yazılamadı!").arg(dosya));
    lxw_worksheet* sayfa = workbook_add_worksheet(kitap.get(), nullptr);
    lxw_format* kalin = workbook_add_format(kitap.get());
    format_set_bold(kalin);
    const KitapBicimleri bicimler = KitapBicimleriEkle(kitap.get());

    const QStringList basliklar = p.basliklar();
    const QStringList& kodlar = p.kodlar();
    // The sheet has no id column: the date is column 0, the number column 2 and the codes start at
    // column 8.
    worksheet_set_column(sayfa, 0, 0, 12, nullptr);
    worksheet_set_column(sayfa, 3, 4, 22, nullptr);
    worksheet_set_column(sayfa, 5, 5, 40, nullptr);
    worksheet_set_column(sayfa, 7, 7, 24, nullptr);
    worksheet_set_column(sayfa, 8, lxw_col_t(8 + kodlar.size()), 16, nullptr);
    for (int s = 0; s < basliklar.size(); ++s)
        MetinHucresiYaz(sayfa, 0, lxw_col_t(s), basliklar[s], kalin);

    // A year holds many item codes and an invoice only a few: each row's
    // amounts find their columns here instead of every code being looked up
    // in every row.
    QHash<QString, int> sutunu;
    sutunu.reserve(kodlar.size());
    for (int k = 0; k < kodlar.size(); ++k)
        sutunu.insert(kodlar[k], k);
    std::vector<std::pair<int, double>> tutarlar;

    const int toplam = p.satirSayisi();
    for (int i = 0; i < toplam; ++i) {
        const KalemPivotSatiri s = p.satir(i);
        const lxw_row_t r = lxw_row_t(i + 1);
        // A line of a vanished invoice has no valid date and keeps only empty cells.
        if (s.tarih.isValid()) TarihHucresiYaz(sayfa, r, 0, s.tarih, bicimler);
        if (s.no) worksheet_write_number(sayfa, r, 2, double(*s.no), nullptr);
        // The empty element at index 1 keeps indices on their columns: column 2 is the number,
        // written above as a numeric cell.
        const QString metinler[] = {s.seri, {}, s.eFaturaNo, s.uuid, s.firma, s.vergiNo, s.statu};
        for (int c = 0; c < 7; ++c)
            if (c != 1)
                MetinHucresiYaz(sayfa, r, lxw_col_t(c + 1), metinler[c]);
        tutarlar.clear();
        for (auto it = s.tutarlar.cbegin(); it != s.tutarlar.cend(); ++it)
            if (const int k = sutunu.value(it.key(), -1); k >= 0)
                tutarlar.emplace_back(k, double(it->toLongDouble()));
        // The cells go out in column order: codes at k = 5 and k = 2 write column 10 and then
        // column 13.
        std::sort(tutarlar.begin(), tutarlar.end());
        for (const auto& [k, tutar] : tutarlar)
            worksheet_write_number(sayfa, r, lxw_col_t(8 + k), tutar, bicimler.tutar);
        if (devam && !devam(i + 1, toplam)) {
            // No callback here: the close only frees the workbook before the file is removed.
            kapat(kitap.release(), {}, toplam);
            QFile::remove(dosya);
            return false;
        }
    }
    const auto [h, devamEt] = kapat(kitap.release(), devam, toplam);
    // A stop during the packing wins over any library result.
    if (!devamEt) {
        QFile::remove(dosya);
        return false;
    }
    if (h != LXW_NO_ERROR)
        throw UserError(QStringLiteral("HATA: %1 dosyası yazılamadı! %2").arg(dosya, QString::fromUtf8(lxw_strerror(h))));
    return true;
}

} // namespace kf
