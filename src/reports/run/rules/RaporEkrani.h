#pragma once
// The report screen's own rules, without a window.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace kf {

// The proposed spreadsheet file of report kind `rb`: "Export_", the kind's
// prefix (none for a kind without one) and the time as
// d.m.yyyy.h.n.s without leading zeros, then ".xls".
QString RaporDosyaAdiOner(int rb, const QDateTime& an);

// "1990" to the year after `buYil`: the year lists of the period tabs.
QStringList RaporYillari(int buYil);
// "Ocak" … "Aralık".
QStringList RaporAylari();

// "TRY", "USD" or "EUR" for the report currency 1, 2, 3 (anything else "TRY").
QString RaporDovizMetni(int dovizCinsi);
// "Hesap Türü: " + the currency text.
QString RaporHesapTuruMetni(int dovizCinsi);
// The first and last day in the program's short date, " - " between them,
// then `sonek`.
QString RaporBaslikSatiri(const QDate& ilk, const QDate& son, const QString& sonek);

} // namespace kf
