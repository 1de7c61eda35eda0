#pragma once
#include <QString>
#include <QStringList>

namespace kf {
class Dataset;

// A report list as tab-separated text (".xls" that spreadsheet programs open),
// in Windows-1254 with CR LF. Shows its own messages.
// `alanlar`, when given, names the columns in the order the file shows them
// (calculated fields among the stored ones); otherwise the dataset's order.
// Hidden fields stay out either way.
bool ExceleCikart(const QString& dosyaAdi, Dataset& ds, const QString& baslik, const QString& altBaslik,
                  const QStringList& alanlar = {});
// The lines ExceleCikart writes, without touching the file system.
QStringList ExceleCikartSatirlari(Dataset& ds, const QString& baslik, const QString& altBaslik,
                                  const QStringList& alanlar = {});

} // namespace kf
