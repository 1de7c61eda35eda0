#pragma once
#include <QByteArray>
#include <QString>

// Text files that the office's other programs read are kept in Windows-1254
// (the Turkish ANSI code page).
namespace kf {

QByteArray ansiKodla(const QString& metin); // characters outside the code page become '?'
QString ansiCoz(const QByteArray& bayt);

} // namespace kf
