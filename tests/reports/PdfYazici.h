#pragma once
// Printing in tests: the default printer stands in as a PDF file, read back
// with poppler's tools.
#include "Bekle.h"
#include "reports/engine/DirectPrint.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

namespace kf::test {

// Every direct print goes to `path`; `sayac` counts the printers asked for.
// The printer comes with three copies set: one copy must go out anyway.
inline void pdfYazicisi(const QString& path, int* sayac = nullptr)
{
    report::setPrinterFactory([path, sayac] {
        if (sayac)
            ++*sayac;
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(path);
        p->setCopyCount(3);
        return p;
    });
}

// A machine without a printer.
inline void yaziciYok()
{
    report::setPrinterFactory([] { return std::unique_ptr<QPrinter>(); });
}

inline QString calistir(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!kf::test::bitti(p) || p.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(program, QString::fromUtf8(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline QString pdfMetni(const QString& path, bool yerlesim = false)
{
    QStringList args;
    if (yerlesim)
        args << QStringLiteral("-layout");
    args << path << QStringLiteral("-");
    return calistir(QStringLiteral("pdftotext"), args).trimmed();
}

inline int pdfSayfaSayisi(const QString& path)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                          .match(calistir(QStringLiteral("pdfinfo"), {path}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace kf::test
