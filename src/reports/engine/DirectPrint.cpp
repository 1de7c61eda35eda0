#include "reports/engine/DirectPrint.h"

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

std::unique_ptr<QPrinter> readyPrinter()
{
    std::unique_ptr<QPrinter> printer = makePrinter();
    if (!printer || !printer->isValid()) {
        showErrorMessage(QString::fromUtf8(kYaziciYokMesaji));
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
        showErrorMessage(QStringLiteral("HATA: Döküm yazıcıya gönderilemedi (%1).").arg(printer.printerName()));
        return false;
    }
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
