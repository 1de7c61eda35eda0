#pragma once
#include <QChar>
#include <QLocale>
#include <QString>

// The format settings the program works with, read from the default QLocale.
namespace kf {

// The program's locale: the setting Locale of the [Program] group of the
// configuration file (a name such as "tr_TR"), Turkish when the setting is
// missing or names no locale. Offices expect the same amounts and dates on
// every workstation, whatever language the machine itself was set up in.
QLocale ProgramYerelAyari();
// Makes the program's locale the default of every QLocale() that follows;
// called once at start, before any window or text is made.
void ProgramYerelAyariniUygula();

QChar ondalikAyiraci();
QChar binlikAyiraci();
QChar tarihAyiraci();
QChar saatAyiraci();
// The locale's short date and long time as Windows writes them for the same
// locale (Turkish: "dd.MM.yyyy" and "HH:mm:ss", where Qt's own tables have
// "d.MM.yyyy" and a time-zone suffix).
QString kisaTarihFormati();
QString uzunSaatFormati();

// The locale's currency format as a display mask: its symbol before or after
// the amount with grouping and two decimals, and its form of a negative amount
// (Turkish: "₺1.234,56" and "(₺1.234,56)").
QString ParaBirimiBicimi();

} // namespace kf
