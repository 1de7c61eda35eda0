#pragma once
#include <QChar>
#include <QString>

// The format settings of the running system, read from the default QLocale
// (the system locale unless the program or a test pins another one).
namespace kf {

QChar ondalikAyiraci();
QChar binlikAyiraci();
QChar tarihAyiraci();
QChar saatAyiraci();
QString kisaTarihFormati();
QString uzunSaatFormati();

} // namespace kf
