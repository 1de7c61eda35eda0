#pragma once
// What a person checks on a printout filled with the longest values: every
// amount, number, date and code printed whole (in the page model and in the
// PDF a reader gets back), and nothing printed over anything else.
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "reports/engine/PageModel.h"

namespace kf {
class Connection;
}

namespace kf::test {

// A text of n characters in the wide capitals of real names.
QString genisMetin(int n);

// The largest amount an amount edit takes (what the program's money keeps),
// and a share of it (a little less) for amounts that are added up on one printout.
QString enBuyukTutar();
QString enBuyukTutarinPayi(int pay);

// A row of `tablo` with every column at its longest: text columns filled to
// their length in wide capitals, code, plate and number columns in the shape
// of real ones (plates of a truck and its trailers joined by " / ", references
// with spaces and slashes, e-invoice numbers with their series, other numbers
// and codes in nines), amounts at the largest an edit
// takes (a balance column negative), whole numbers at the largest int, dates
// on the last second of 2024. `sabit` wins; its invalid values leave a column
// out. The key column is left out.
QVariantMap enUzunSatir(Connection& db, const QString& tablo, const QVariantMap& sabit = {});
// Inserts the row; its new id.
qint64 satirEkle(Connection& db, const QString& tablo, const QVariantMap& kolonlar);

// Problems a person would see: a value (or a text holding a digit that the
// layout does not call a name or description) cut by its box, the ink of two texts of different elements
// over each other, a text crossing a rule, a frame's edge or a picture, and
// ink off the paper. One line each, naming the elements.
QStringList dokumSorunlari(const report::PageModel& m);

// Writes the model as `pdf` and reads it back with pdftotext: the texts
// holding a digit, printed whole, that the reader does not get back whole.
QStringList pdftenEksikDegerler(const report::PageModel& m, const QString& pdf);

} // namespace kf::test
