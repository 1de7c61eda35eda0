#pragma once
#include <QString>
#include <QStringList>
#include <functional>

namespace kf {
class Dataset;

// A list read a page at a time into its dataset: `sonrakiSayfa` puts the next
// page's rows there (false: none left); `satirlar` is the rows in all (the
// progress).
struct SayfaliListe {
    std::function<bool()> sonrakiSayfa;
    int satirlar = 0;
};

// A report list as tab-separated text (".xls" that spreadsheet programs open),
// in UTF-8 with a byte-order mark and CR LF, a tab after every value. Shows
// its own messages. `alanSirasi`, when given, is the order of the visible
// fields (a list whose calculated fields stand between its columns).
bool ExceleCikart(const QString& dosyaAdi, Dataset& ds, const QString& baslik, const QString& altBaslik,
                  const QStringList& alanSirasi = {}, const SayfaliListe& sayfalar = {});
// The lines ExceleCikart writes, without touching the file system.
QStringList ExceleCikartSatirlari(Dataset& ds, const QString& baslik, const QString& altBaslik,
                                  const QStringList& alanSirasi = {});

} // namespace kf
