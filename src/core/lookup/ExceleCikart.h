#pragma once
#include <QString>
#include <QStringList>

namespace kf {
class Dataset;

// A report list as tab-separated text (".xls" that spreadsheet programs open),
// in Windows-1254 with CR LF. Shows its own messages.
bool ExceleCikart(const QString& dosyaAdi, Dataset& ds, const QString& baslik, const QString& altBaslik);
// The lines ExceleCikart writes, without touching the file system.
QStringList ExceleCikartSatirlari(Dataset& ds, const QString& baslik, const QString& altBaslik);

} // namespace kf
