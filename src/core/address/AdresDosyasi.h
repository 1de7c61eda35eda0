#pragma once
// The cells of the first sheet of the address-list file the user chose, as
// texts by row (row 1 first) and column, read directly from the file: no
// spreadsheet program is started, and none the user has open is touched.
#include <QList>
#include <QStringList>

namespace kf {

// Throws UserError ("HATA: …") when the file cannot be read.
QList<QStringList> AdresDosyasiOku(const QString& dosya);

} // namespace kf
