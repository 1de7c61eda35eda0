#include "reports/engine/DirectPrint.h"

#include "platform/ui/BatchPrintRun.h"
#include "platform/ui/Messages.h"
#include "reports/engine/Preparer.h"
#include "reports/engine/Render.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace kf::report {

const char* const kYaziciYokMesaji = "HATA: Yazıcı bulunamadı. Döküm için bilgisayara bir yazıcı tanımlayınız.";

namespace {

PrinterFactory& factory()
{
    static PrinterFactory f;
    return f;
}

std::unique_ptr<QPrinter> systemDefaultPrinter()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

} // namespace

void setPrinterFactory(PrinterFactory f)
{
    factory() = std::move(f);
}

std::unique_ptr<QPrinter> makePrinter()
{
    return factory() ? factory()() : systemDefaultPrinter();
}

namespace {

// A batch print keeps the failure for its one message; otherwise it is shown.
void printFailed(const QString& message)
{
    if (BatchPrintRun* run = BatchPrintRun::current())
        run->fail(message);
    else
        showErrorMessage(message);
}

std::unique_ptr<QPrinter> readyPrinter()
{
    // A batch that has failed prints nothing more.
    if (BatchPrintRun* run = BatchPrintRun::current(); run && run->failed())
        return nullptr;
    std::unique_ptr<QPrinter> printer = makePrinter();
    if (!printer || !printer->isValid()) {
        printFailed(QString::fromUtf8(kYaziciYokMesaji));
        return nullptr;
    }
    return printer;
}

bool printOn(QPrinter& printer, const PageModel& model)
{
    printer.setDocName(model.title);
    printer.setCopyCount(1);
    printer.setFullPage(true);
    if (!paintPages(printer, model)) {
        printFailed(QStringLiteral("HATA: Döküm yazıcıya gönderilemedi (%1).").arg(printer.printerName()));
        return false;
    }
    if (BatchPrintRun* run = BatchPrintRun::current())
        run->countPrinted();
    return true;
}

} // namespace

bool printModel(const PageModel& model)
{
    if (model.pages.empty())
        return true; // nothing to print is no job
    std::unique_ptr<QPrinter> printer = readyPrinter();
    return printer && printOn(*printer, model);
}

bool printReport(Report& report)
{
    std::unique_ptr<QPrinter> printer = readyPrinter();
    if (!printer)
        return false;
    const PageModel model = prepare(report);
    return model.pages.empty() || printOn(*printer, model);
}

} // namespace kf::report
