#pragma once
#include <QString>
#include <functional>
#include <memory>

#include "reports/engine/PageModel.h"

class QPrinter;

namespace kf::report {

class Report;

// Where direct printing goes: the system's default printer. Tests install a
// factory that hands out a PDF-format printer; an empty factory restores the
// default. The factory answers nullptr when there is no printer.
using PrinterFactory = std::function<std::unique_ptr<QPrinter>()>;
void setPrinterFactory(PrinterFactory factory);
std::unique_ptr<QPrinter> makePrinter();

// One copy on the default printer, no printer dialog, the job named after the
// layout's title. Without a printer, or when the printer refuses the job, a
// "HATA: " message and false; nothing is thrown for them.
bool printModel(const PageModel& model);
// Prepares the layout (its handlers run again) and prints it as above.
// Errors of the preparation itself (a failing query in a handler) are thrown.
// Both ask first when a value prints beyond its box (overfullAccepted); a
// "no" prints nothing and answers false.
bool printReport(Report& report);

// A printout whose values run beyond their boxes (PageModel::overfull) goes
// out only on an OK to kTasanDegerSorusu; batch printing does not ask.
bool overfullAccepted(const PageModel& model);

extern const char* const kYaziciYokMesaji;
extern const char* const kTasanDegerSorusu;

} // namespace kf::report
