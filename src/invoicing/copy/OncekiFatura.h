#pragma once
// Another live invoice already issued for a customs file: the office is asked
// before it invoices the same declaration twice.

#include <QString>

namespace kf {

// "series number (date)" of the first invoice other than `acikFaturaId` that
// carries the file `dosyaId` (by its year and number) and is not void; empty
// when there is none or no such file. An invoice not stored yet has id 0, so
// every invoice of the file counts.
QString OncekiFaturaMetni(qint64 dosyaId, qint64 acikFaturaId);

// The question asked with that text (Yes/No).
QString OncekiFaturaSorusu(const QString& faturaMetni);

} // namespace kf
