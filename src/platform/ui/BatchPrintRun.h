#pragma once
// A batch print of the main window's lists: while one is alive, direct
// printing reports to it instead of showing its own message, so that the
// batch stops at the first printer error and says once how many documents
// went to the printer.
//
//     BatchPrintRun run;
//     for (…) { open the document's screen, which prints it; if (run.failed()) break; }
//     if (run.failed()) showErrorMessage(run.summary("fatura", total));
#include <QString>

namespace kf {

class BatchPrintRun {
public:
    BatchPrintRun();
    ~BatchPrintRun();
    BatchPrintRun(const BatchPrintRun&) = delete;
    BatchPrintRun& operator=(const BatchPrintRun&) = delete;

    // The run alive now, or null.
    static BatchPrintRun* current();

    void countPrinted() { ++m_printed; }
    // The first failure's message is kept.
    void fail(const QString& message);

    bool failed() const { return !m_error.isEmpty(); }
    int printed() const { return m_printed; }
    // The failure's message and how many of `total` documents (named by
    // `kind`, "fatura") were printed before it.
    QString summary(const QString& kind, int total) const;

private:
    BatchPrintRun* m_outer;
    int m_printed = 0;
    QString m_error;
};

} // namespace kf
