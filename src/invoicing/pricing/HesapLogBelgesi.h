#pragma once
// The calculation log as a rich-text document ("HesapLog.doc"), which the
// office's word processor opens.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kf {

// One paragraph per line, in a fixed-pitch font so the log's columns stay
// aligned; letters outside ASCII as Unicode escapes.
QByteArray HesapLogRtf(const QStringList& satirlar);
// Writes the document to `yol`, replacing an earlier file; false when it cannot be written.
bool HesapLogKaydet(const QStringList& satirlar, const QString& yol);

} // namespace kf
