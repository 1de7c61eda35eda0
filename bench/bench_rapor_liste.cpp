// A long list through the report engine: 20 000 rows (400 A4 pages of 50
// rows) prepared into the page model and written to PDF. Reports pages per
// second, the file size, the peak memory, and how much memory the page model
// holds compared with the same preparation that keeps no pages.
//   bench_rapor_liste [rows]
#include "platform/Money.h"
#include "reports/engine/Preparer.h"
#include "reports/engine/Render.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>

using namespace kf;
using namespace kf::report;

namespace {

long statusKb(const char* key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray k(key);
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(k))
            return line.mid(k.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Rows made on demand, so the list itself costs no memory.
class GeneratedRows : public RowSource {
public:
    explicit GeneratedRows(int n) : n_(n) {}
    int rowCount() override { return n_; }
    void seek(int row) override { cur_ = row; }
    QVariant value(const QString& field) override
    {
        if (field == u"NO")
            return cur_ + 1;
        if (field == u"KOD")
            return QStringLiteral("FRM%1").arg(cur_ % 997, 5, 10, QChar(u'0'));
        if (field == u"ADI")
            return QStringLiteral("ÖRNEK İTHALAT İHRACAT TİCARET LTD. ŞTİ. %1").arg(cur_ % 113);
        if (field == u"TARIH")
            return QDateTime(QDate(2024, 1, 1).addDays(cur_ % 366), QTime(0, 0), Qt::UTC);
        if (field == u"GRUP")
            return cur_ / 1000;
        return QVariant::fromValue(Money::fromRaw(qint64(cur_) * 123457 % 1000000000));
    }
    QString text(const QString& field) override { return defaultValueText(value(field)); }

private:
    int n_;
    int cur_ = 0;
};

// 50 rows of 4.9 mm under a 12 mm header and an 8 mm column header, above an
// 8 mm footer, on A4 with 10 mm margins; the 4 mm summary fits under the last row.
void buildList(Report& r, RowSource& rows)
{
    r.title = QStringLiteral("Cari Hesap Listesi");
    r.page = PageSetup{PaperSize::A4};
    r.clock = [] { return QDateTime(QDate(2024, 12, 31), QTime(17, 0)); };
    r.setRows(&rows);
    Band& ph = r.addBand(BandType::PageHeader, 12);
    ph.label({0, 0, 120, 7}, QStringLiteral("CARİ HESAP LİSTESİ"), times(14).bold());
    ph.system({150, 0, 40, 5}, SystemData::Date, arial(8), Qt::AlignRight);
    ph.hline(0, 10, 190, Pen{0.5});
    Band& ch = r.addBand(BandType::ColumnHeader, 8);
    ch.frame = Frame::all();
    const char* captions[] = {"Sıra", "Kod", "Firma Adı", "Tarih", "Tutar"};
    const double xs[] = {1, 14, 34, 130, 150};
    for (int i = 0; i < 5; ++i)
        ch.label({xs[i], 1.5, 20, 5}, QString::fromUtf8(captions[i]), arial(9).bold());
    Band& d = r.addBand(BandType::Detail, 4.9);
    d.system({1, 0.4, 12, 4}, SystemData::DetailNumber, arial(8));
    d.field({14, 0.4, 19, 4}, QStringLiteral("KOD"), arial(8));
    d.field({34, 0.4, 95, 4}, QStringLiteral("ADI"), arialNarrow(8)).autoSize = false;
    d.field({130, 0.4, 19, 4}, QStringLiteral("TARIH"), arial(8), Qt::AlignLeft, QStringLiteral("dd/mm/yyyy"));
    d.field({150, 0.4, 39, 4}, QStringLiteral("TUTAR"), arial(8), Qt::AlignRight,
            QStringLiteral("###,###,###,###,###,##0.00;;#"));
    d.hline(0, 4.9, 190, Pen{0.1, QColor(180, 180, 180)});
    Band& s = r.addBand(BandType::Summary, 4);
    s.label({100, 0, 40, 4}, QStringLiteral("GENEL TOPLAM"), arial(9).bold());
    s.sum({150, 0, 39, 4}, QStringLiteral("TUTAR"), QStringLiteral("###,###,###,###,###,##0.00"), arial(9).bold());
    Band& pf = r.addBand(BandType::PageFooter, 8);
    SystemField& no = pf.system({150, 2, 39, 5}, SystemData::PageNumber, arial(8), Qt::AlignRight);
    no.prefix = QStringLiteral("Sayfa ");
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    const int n = argc > 1 ? std::atoi(argv[1]) : 20000;
    QTemporaryDir dir;

    // Warm the font caches so that the first measurement does not pay for them.
    {
        GeneratedRows rows(100);
        Report r;
        buildList(r, rows);
        prepare(r);
    }
    const long rssStart = statusKb("VmRSS:");

    // Without keeping pages: what preparation itself needs.
    int streamedPages = 0;
    QElapsedTimer t;
    {
        GeneratedRows rows(n);
        Report r;
        buildList(r, rows);
        t.start();
        prepare(r, [&](Page&&, const PageModel&) { ++streamedPages; });
    }
    const double streamS = t.nsecsElapsed() / 1e9;
    const long rssAfterStream = statusKb("VmRSS:");

    GeneratedRows rows(n);
    Report r;
    buildList(r, rows);
    t.start();
    const PageModel model = prepare(r);
    const double prepareS = t.nsecsElapsed() / 1e9;
    const long rssModel = statusKb("VmRSS:");
    std::size_t primitives = 0;
    for (const Page& p : model.pages)
        primitives += p.items.size();

    const QString pdf = dir.filePath(QStringLiteral("liste.pdf"));
    t.start();
    const bool ok = writePdf(model, pdf);
    const double pdfS = t.nsecsElapsed() / 1e9;

    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    const double total = prepareS + pdfS;
    std::printf("rows                         %d\n", n);
    std::printf("pages                        %d (streamed: %d)\n", model.pageCount(), streamedPages);
    std::printf("primitives                   %zu\n", primitives);
    std::printf("prepare (page model)         %.2f s\n", prepareS);
    std::printf("prepare without keeping      %.2f s\n", streamS);
    std::printf("write PDF                    %.2f s%s\n", pdfS, ok ? "" : "  (FAILED)");
    std::printf("prepare + PDF                %.2f s, %.0f pages/s\n", total, model.pageCount() / total);
    std::printf("PDF size                     %.2f MB\n", QFileInfo(pdf).size() / 1048576.0);
    std::printf("memory before                %.1f MB\n", rssStart / 1024.0);
    std::printf("growth, no pages kept        %.1f MB\n", (rssAfterStream - rssStart) / 1024.0);
    std::printf("growth, page model kept      %.1f MB (%.1f KB per page)\n", (rssModel - rssAfterStream) / 1024.0,
                double(rssModel - rssAfterStream) / qMax(1, model.pageCount()));
    std::printf("peak memory                  %.1f MB\n", ru.ru_maxrss / 1024.0);
    return ok ? 0 : 1;
}
