#include "reports/engine/DirectPrint.h"
#include "reports/engine/PreviewWindow.h"

#include "platform/ui/BatchPrintRun.h"
#include "platform/ui/Messages.h"
#include "reports/engine/PagePainting.h"
#include "reports/engine/Preparer.h"
#include "reports/engine/Render.h"

#include <QPageLayout>
#include <QPrintEngine>

#include <QPrinter>
#include <QPrinterInfo>

namespace kf::report {

const char* const kYaziciYokMesaji = "HATA: Yazıcı bulunamadı. Döküm için bilgisayara bir yazıcı tanımlayınız.";
const char* const kTasanDegerSorusu =
    "UYARI: Bazı tutar, numara ya da tarihler kutularına sığmıyor; kutularının dışına taşarak tam yazılacak. "
    "Döküm alınsın mı?";

bool overfullAccepted(const PageModel& model)
{
    if (BatchPrintRun::current() || model.overfull().isEmpty())
        return true;
    return askOkCancel(QString::fromUtf8(kTasanDegerSorusu));
}

namespace {

const char* const kYazdirmaIptalMesaji = "BİLGİ: Yazdırma iptal edildi.";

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

// The paper as a print system's job option. Qt names the job's paper by its
// own page-size key ("AnsiA" for Letter), which a CUPS queue does not know
// and answers with its default paper; the queue's own names are given too.
// Print engines other than CUPS's ignore the options.
void kagitSecenekleri(QPrinter& printer, const PageModel& model)
{
    // The CUPS print engine's job options: name, value, name, value …
    const auto secenekler = QPrintEngine::PrintEnginePropertyKey(0xfe00);
    QString ad;
    switch (model.paper) {
    case PaperSize::Letter:
    case PaperSize::LetterSmall: ad = QStringLiteral("Letter"); break;
    case PaperSize::A4: ad = QStringLiteral("A4"); break;
    case PaperSize::A5: ad = QStringLiteral("A5"); break;
    case PaperSize::Custom:
        ad = QStringLiteral("Custom.%1x%2mm").arg(qRound(model.paperMm.width())).arg(qRound(model.paperMm.height()));
        break;
    }
    QStringList v = printer.printEngine()->property(secenekler).toStringList();
    for (const QString& anahtar : {QStringLiteral("media"), QStringLiteral("PageSize")}) {
        for (qsizetype i = 0; i + 1 < v.size(); i += 2)
            if (v[i] == anahtar) {
                v.remove(i, 2);
                break;
            }
        v << anahtar << ad;
    }
    printer.printEngine()->setProperty(secenekler, v);
}

bool printOn(QPrinter& printer, const PageModel& model)
{
    printer.setDocName(model.jobName());
    printer.setCopyCount(1);
    printer.setFullPage(true);
    // A print system's printer refuses a whole page layout whose margins are
    // below its printable area, and the job then goes out on its default
    // paper: the layout's paper and orientation are set on their own first.
    const QPageLayout layout = pageLayoutOf(model);
    printer.setPageSize(layout.pageSize());
    printer.setPageOrientation(layout.orientation());
    kagitSecenekleri(printer, model);
    const PaintProgress progress = paintingProgress(nullptr, QStringLiteral("Döküm yazıcıya gönderiliyor..."), model);
    switch (paintPages(printer, model, progress)) {
    case Painted::Whole: break;
    case Painted::Stopped:
        // A batch stops with it and says so once.
        if (BatchPrintRun* run = BatchPrintRun::current())
            run->fail(QString::fromUtf8(kYazdirmaIptalMesaji));
        else
            showInfoMessage(QString::fromUtf8(kYazdirmaIptalMesaji));
        return false;
    case Painted::Failed:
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
    if (model.pageCount() == 0)
        return true; // nothing to print is no job
    if (!overfullAccepted(model))
        return false;
    std::unique_ptr<QPrinter> printer = readyPrinter();
    return printer && printOn(*printer, model);
}

bool printReport(Report& report)
{
    std::unique_ptr<QPrinter> printer = readyPrinter();
    if (!printer)
        return false;
    PageModel model;
    try {
        model = prepareWithProgress(report, nullptr);
    } catch (const Cancelled&) {
        return false;
    }
    if (model.pageCount() == 0)
        return true;
    return overfullAccepted(model) && printOn(*printer, model);
}

} // namespace kf::report
