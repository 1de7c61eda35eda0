#pragma once
// Printouts in tests: a page model as text (golden files), the comparison of
// such texts with their committed files, and a layout written as PDF and PNG
// into the build folder to be looked at.
#include <QString>
#include <QStringList>
#include <map>

#include "reports/engine/PageModel.h"

namespace kf {
class BelgeDokumu;
}

namespace kf::test {

// The texts an element printed on a page, one per printed line.
QStringList ogeSatirlari(const report::PageModel& m, const QString& ad, int sayfa = 0);

// The page model as text, one primitive a line in drawing order: kind,
// source element, place, font or pen, text.
QString sayfaModeliMetni(const report::PageModel& m);

// Compares each text with the file of its name under `klasor` and adds a
// test failure naming the first line that differs (the whole text is left
// beside the build as KF_BINARY_DIR/<klasorAdi>/<file>). With the
// environment variable KF_SAYFA_MODELI_YAZ set it writes the files instead:
// review their diff before committing it.
void altinModellerleKarsilastir(const std::map<QString, QString>& modeller, const QString& klasor);

// Prepares the layout and writes <klasor>/<onEk><class name>.pdf and .png
// (one PNG a page, "-2", "-3" … after the first); returns the page model.
report::PageModel dokumDosyalariYaz(BelgeDokumu& d, const QString& klasor, const QString& onEk = {});

} // namespace kf::test
