// The report engine, checked on the page model it prepares (not on pixels).
#include "QtYazdir.h"
#include "platform/Money.h"
#include "reports/engine/NumberText.h"
#include "platform/FreeInSteps.h"
#include "reports/engine/PageFile.h"
#include "platform/QueuedWrites.h"
#include "reports/engine/Preparer.h"
#include "reports/engine/Report.h"
#include "reports/engine/TextMeasure.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <limits>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QImage>
#include <QThreadPool>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace test_report_pages {
using namespace kf;
using namespace kf::report;

namespace {

// Tolerance, in millimetres, for comparing positions on the page model.
constexpr double kTol = 1e-6;

// Gives n rows with NO = i, ACIKLAMA = "Satır i" and TUTAR = Money i, for i from 1 to n. With n =
// 0 the table has its three columns and no rows.
TableRows numberedRows(int n)
{
    std::vector<QVariantList> rows;
    for (int i = 1; i <= n; ++i)
        rows.push_back({i, QStringLiteral("Satır %1").arg(i), QVariant::fromValue(Money::fromInt(i))});
    return TableRows({QStringLiteral("NO"), QStringLiteral("ACIKLAMA"), QStringLiteral("TUTAR")}, std::move(rows));
}

std::vector<const Primitive*> texts(const PageModel& m, int page, const QString& source)
{
    // Returns the primitives that the element named source produced on the given page, in the
    // order the model holds them.
    return m.from(page, source);
}

QStringList textsOf(const PageModel& m, int page, const QString& source)
{
    QStringList out;
    for (const Primitive* p : m.from(page, source))
        out << p->text;
    return out;
}

// Returns -1 when the element printed nothing on that page, so a check against an expected top
// fails instead of reading an empty list.
double topOf(const PageModel& m, int page, const QString& source)
{
    const auto ps = m.from(page, source);
    return ps.empty() ? -1 : ps.front()->rect.top();
}

// A5 with 10 mm margins: 190 mm between the margins; a 10 mm footer leaves
// 157 mm under the two headers, room for 26 rows of 6 mm.
struct ListLayout {
    // The report reads its rows from the rows member by address, through setRows in the
    // constructor.
    Report r;
    TableRows rows;
    // Worked layout: with a top margin of 10, the page header fills 10–25 and the column header
    // 25–33, so its label at y 1 sits at 26. Details start at 33. The footer begins at 210 − 10 −
    // 10 = 190. (190 − 33) / 6 = 26.2, so 26 rows fit on a page.
    explicit ListLayout(int n) : rows(numberedRows(n))
    {
        r.title = QStringLiteral("Liste");
        r.page = PageSetup{PaperSize::A5};
        r.setRows(&rows);
        Band& ph = r.addBand(BandType::PageHeader, 15);
        ph.label({0, 0, 60, 5}, QStringLiteral("LİSTE BAŞLIĞI")).name = QStringLiteral("BASLIK");
        Band& ch = r.addBand(BandType::ColumnHeader, 8);
        ch.label({0, 1, 40, 5}, QStringLiteral("Açıklama")).name = QStringLiteral("KOLON");
        Band& d = r.addBand(BandType::Detail, 6);
        d.system({0, 0, 10, 5}, SystemData::DetailNumber).name = QStringLiteral("SIRA");
        d.field({12, 0, 60, 5}, QStringLiteral("ACIKLAMA"));
        // The amount is right-aligned, with the mask "#,##0.00", so 60 prints as "60,00".
        d.field({80, 0, 40, 5}, QStringLiteral("TUTAR"), {}, Qt::AlignRight, QStringLiteral("#,##0.00"));
        Band& pf = r.addBand(BandType::PageFooter, 10);
        // The footer's page number gets the prefix "Sayfa ", so page 2 prints "Sayfa 2".
        SystemField& no = pf.system({0, 2, 30, 5}, SystemData::PageNumber);
        no.prefix = QStringLiteral("Sayfa ");
        no.name = QStringLiteral("SAYFA");
    }
};

TEST(ReportPagination, HeadersOnEveryPageFooterOnEveryPageAndRunningNumberContinues)
{
    ListLayout l(60);
    const PageModel m = prepare(l.r);
    // 60 rows at 26 per page give 26 + 26 + 8 rows over three pages.
    ASSERT_EQ(m.pageCount(), 3);
    EXPECT_EQ(m.paperMm, QSizeF(148, 210));
    const int perPage[] = {26, 26, 8};
    int expectedNo = 1;
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(m.pages[std::size_t(p)].number, p + 1);
        EXPECT_NEAR(topOf(m, p, QStringLiteral("BASLIK")), 10, kTol);
        EXPECT_NEAR(topOf(m, p, QStringLiteral("KOLON")), 26, kTol);
        EXPECT_EQ(textsOf(m, p, QStringLiteral("SAYFA")), QStringList{QStringLiteral("Sayfa %1").arg(p + 1)});
        // The footer starts at 190, and its label sits 2 mm into the band, at 192.
        EXPECT_NEAR(topOf(m, p, QStringLiteral("SAYFA")), 210 - 10 - 10 + 2, kTol);

        const auto numbers = texts(m, p, QStringLiteral("SIRA"));
        ASSERT_EQ(int(numbers.size()), perPage[p]);
        // The first row on every page starts at 33, under both headers.
        EXPECT_NEAR(numbers.front()->rect.top(), 33, kTol); // under both headers
        for (const Primitive* n : numbers)
            EXPECT_EQ(n->text, QString::number(expectedNo++));
        // The 26th row starts at 33 + 25·6 = 183 and ends at 189, which is still above the footer
        // at 190.
        EXPECT_LE(numbers.back()->rect.top() + 6, 190 + kTol); // above the footer
    }
    EXPECT_EQ(textsOf(m, 2, QStringLiteral("TUTAR")).back(), QStringLiteral("60,00"));
}

TEST(ReportPagination, TitleOnTheFirstPageOnlyAndTheHeaderAndFooterOptions)
{
    ListLayout l(30);
    // The title band is 12 mm high and has a frame on all four sides.
    Band& title = l.r.addBand(BandType::Title, 12);
    title.name = QStringLiteral("TITLE");
    title.frame = Frame::all();
    title.label({0, 0, 50, 5}, QStringLiteral("RAPOR")).name = QStringLiteral("RAPOR");
    PageModel m = prepare(l.r);
    ASSERT_EQ(m.pageCount(), 2);
    // Page header, then the title, then the column header.
    EXPECT_NEAR(topOf(m, 0, QStringLiteral("BASLIK")), 10, kTol);
    // The title comes right under the page header, at 10 + 15 = 25. The column header follows at
    // 25 + 12 = 37, and its label is 1 mm lower.
    EXPECT_NEAR(topOf(m, 0, QStringLiteral("RAPOR")), 25, kTol);
    EXPECT_NEAR(topOf(m, 0, QStringLiteral("KOLON")), 37 + 1, kTol);
    EXPECT_TRUE(texts(m, 1, QStringLiteral("RAPOR")).empty());
    // The band's frame runs along its four edges, across the width between the margins.
    const auto frame = texts(m, 0, QStringLiteral("TITLE"));
    ASSERT_EQ(frame.size(), 4u);
    EXPECT_EQ(frame[0]->rect, QRectF(QPointF(10, 25), QPointF(138, 25)));
    EXPECT_EQ(frame[1]->rect, QRectF(QPointF(10, 37), QPointF(138, 37)));
    EXPECT_EQ(frame[3]->rect, QRectF(QPointF(138, 25), QPointF(138, 37)));

    // Without the header on the first page, the title moves up to the top margin, 10. Without the
    // footer on the last page, page 1 still gets its footer, and the last page keeps its header
    // but loses its footer.
    l.r.firstPageHeader = false;
    l.r.lastPageFooter = false;
    m = prepare(l.r);
    EXPECT_TRUE(texts(m, 0, QStringLiteral("BASLIK")).empty());
    EXPECT_NEAR(topOf(m, 0, QStringLiteral("RAPOR")), 10, kTol);
    EXPECT_EQ(textsOf(m, 0, QStringLiteral("SAYFA")), QStringList{QStringLiteral("Sayfa 1")});
    EXPECT_EQ(textsOf(m, m.pageCount() - 1, QStringLiteral("BASLIK")), QStringList{QStringLiteral("LİSTE BAŞLIĞI")});
    EXPECT_TRUE(texts(m, m.pageCount() - 1, QStringLiteral("SAYFA")).empty());
}

TEST(ReportPagination, EmptyRowsPrintHeadersUnlessTheLayoutSaysOtherwise)
{
    // With zero rows there is still one page, carrying the page header, the column header and the
    // footer, and no detail.
    ListLayout l(0);
    PageModel m = prepare(l.r);
    ASSERT_EQ(m.pageCount(), 1);
    EXPECT_EQ(m.texts(0), (QStringList{QStringLiteral("LİSTE BAŞLIĞI"), QStringLiteral("Açıklama"),
                                       QStringLiteral("Sayfa 1")}));
    l.r.printIfEmpty = false;
    // With printIfEmpty turned off, an empty row source gives no pages at all.
    EXPECT_EQ(prepare(l.r).pageCount(), 0);
}

TEST(ReportPagination, WithoutRowsTheDetailPrintsOnce)
{
    Report r;
    // When no row source is set, the detail band prints once, and its running number is 1.
    r.addBand(BandType::Detail, 20).system({0, 0, 10, 5}, SystemData::DetailNumber).name = QStringLiteral("N");
    const PageModel m = prepare(r);
    ASSERT_EQ(m.pageCount(), 1);
    EXPECT_EQ(textsOf(m, 0, QStringLiteral("N")), QStringList{QStringLiteral("1")});
}

// A raw unit of Money is a ten-thousandth here: fromRaw(60500) prints as 6,05, so the summary
// comes to 1+2+3+4+5+6,05 = 21,05.
TEST(ReportGroups, HeaderAndFooterOnAColumnWithSumsPerGroupAndInTheSummary)
{
    TableRows rows({QStringLiteral("GRUP"), QStringLiteral("TUTAR")},
                   {{"A", QVariant::fromValue(Money::fromInt(1))},
                    {"A", QVariant::fromValue(Money::fromInt(2))},
                    {"B", QVariant::fromValue(Money::fromInt(3))},
                    {"B", QVariant::fromValue(Money::fromInt(4))},
                    {"B", QVariant::fromValue(Money::fromInt(5))},
                    {"C", QVariant::fromValue(Money::fromRaw(60500))}});
    Report r;
    r.setRows(&rows);
    // The group breaks when GRUP changes, and its header and footer bands are each 6 mm high.
    Report::Group g = r.addGroup(QStringLiteral("GRUP"), 6, 6);
    g.header.field({0, 0, 20, 5}, QStringLiteral("GRUP")).name = QStringLiteral("H");
    SumField& gs = g.footer.sum({0, 0, 30, 5}, QStringLiteral("TUTAR"), QStringLiteral("#,##0.00"));
    // The group sum is reset after it prints. Group B's footer therefore shows 3+4+5 = 12,00, not
    // a running 15,00.
    gs.resetAfterPrint = true;
    gs.name = QStringLiteral("F");
    // The detail field has no mask, so the Money values print as "1", "2" and so on.
    r.addBand(BandType::Detail, 6).field({5, 0, 20, 5}, QStringLiteral("TUTAR")).name = QStringLiteral("D");
    r.addBand(BandType::Summary, 8).sum({0, 0, 30, 5}, QStringLiteral("TUTAR"), QStringLiteral("#,##0.00")).name =
        QStringLiteral("S");

    const PageModel m = prepare(r);
    ASSERT_EQ(m.pageCount(), 1);
    EXPECT_EQ(m.texts(0), (QStringList{"A", "1", "2", "3,00", "B", "3", "4", "5", "12,00", "C", "6,05", "6,05",
                                       "21,05"}));
    // Bands follow one another down the page.
    double last = -1;
    for (const Primitive& p : m.pages[0].items) {
        EXPECT_GT(p.rect.top(), last);
        last = p.rect.top();
    }
}

TEST(ReportStretch, AStretchingTextGrowsItsBandAndPushesTheNextBandToANewPage)
{
    Report r;
    r.page = PageSetup{PaperSize::A5};
    Band& d = r.addBand(BandType::Detail, 12);
    Label& text = d.label({5, 2, 60, 5});
    text.name = QStringLiteral("METIN");
    // With autoStretch on, the label grows to hold all its lines instead of being cut at its 5 mm
    // box.
    text.autoStretch = true;
    QStringList lines;
    for (int i = 1; i <= 30; ++i)
        lines << QStringLiteral("satır %1").arg(i);
    // Carriage returns break lines; a line wider than the box wraps.
    text.text = lines.join(u'\r') + QStringLiteral("\rbu satır altmış milimetrelik kutuya sığmayacak kadar uzun bir "
                                                  "açıklamadır ve bölünür");
    // The label at y 8 lies below the stretching label's design box. It keeps its designed place,
    // 10 + 8 = 18.
    d.label({70, 8, 20, 4}, QStringLiteral("ALTINDA")).name = QStringLiteral("ALT");
    Band& s = r.addBand(BandType::Summary, 60);
    s.label({0, 0, 20, 5}, QStringLiteral("TOPLAM")).name = QStringLiteral("TOPLAM");

    const PageModel m = prepare(r);
    ASSERT_EQ(m.pageCount(), 2);
    const auto parts = texts(m, 0, QStringLiteral("METIN"));
    ASSERT_GE(parts.size(), 32u);
    EXPECT_EQ(parts[29]->text, QStringLiteral("satır 30"));
    EXPECT_EQ(parts[30]->text, QStringLiteral("bu satır altmış milimetrelik kutuya"));
    const double lineH = parts[1]->rect.top() - parts[0]->rect.top();
    EXPECT_GT(lineH, 3.5);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Line i sits at 10 + 2 + i·lineH, and no line is cut. The band grows instead.
        EXPECT_NEAR(parts[i]->rect.top(), 12 + i * lineH, 1e-3);
        EXPECT_FALSE(parts[i]->clipped);
    }
    // Elements below the text keep their place; the band ends below the text
    // with the room the design left under it.
    EXPECT_NEAR(topOf(m, 0, QStringLiteral("ALT")), 18, kTol);
    // The 60 mm summary no longer fits under the grown band, so it starts page 2 at the top
    // margin.
    EXPECT_NEAR(topOf(m, 1, QStringLiteral("TOPLAM")), 10, kTol);
    EXPECT_TRUE(texts(m, 0, QStringLiteral("TOPLAM")).empty());
}

// A 250 mm band is taller than an A5 page. Each row gets a fresh page, the band is placed once,
// and whatever lies past the footer's top is cut off.
TEST(ReportStretch, ABandTallerThanThePageIsPlacedOnceOnAFreshPageAndCutOff)
{
    TableRows rows = numberedRows(3);
    Report r;
    r.page = PageSetup{PaperSize::A5};
    r.setRows(&rows);
    Band& d = r.addBand(BandType::Detail, 250);
    d.field({0, 0, 30, 5}, QStringLiteral("NO")).name = QStringLiteral("NO");
    // This label would sit at 10 + 240 = 250, wholly below the cut, so it is left out.
    d.label({0, 240, 30, 5}, QStringLiteral("görünmez")).name = QStringLiteral("DIP");
    d.vline(50, 0, 250).name = QStringLiteral("CIZGI");
    r.addBand(BandType::PageFooter, 10).label({0, 0, 30, 5}, QStringLiteral("dip")).name = QStringLiteral("PF");
    r.addBand(BandType::Summary, 10).label({0, 0, 30, 5}, QStringLiteral("son")).name = QStringLiteral("SON");

    const PageModel m = prepare(r);
    ASSERT_EQ(m.pageCount(), 4); // one page per row, the summary after them
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(textsOf(m, p, QStringLiteral("NO")), QStringList{QString::number(p + 1)});
        EXPECT_TRUE(texts(m, p, QStringLiteral("DIP")).empty());
        const auto rule = texts(m, p, QStringLiteral("CIZGI"));
        ASSERT_EQ(rule.size(), 1u);
        ASSERT_TRUE(rule[0]->clipped);
        // The rule running the band's full height is clipped at 190: 210, less the 10 mm margin,
        // less the 10 mm footer.
        EXPECT_NEAR(rule[0]->clip.bottom(), 190, kTol); // the footer's top
        EXPECT_EQ(textsOf(m, p, QStringLiteral("PF")), QStringList{QStringLiteral("dip")});
    }
    EXPECT_EQ(textsOf(m, 3, QStringLiteral("SON")), QStringList{QStringLiteral("son")});
}

TEST(ReportHandlers, RunInOrderOnEveryPreparationAndGiveTheSameTotals)
{
    TableRows rows = numberedRows(3);
    Report r;
    r.setRows(&rows);
    QStringList log;
    Money total;
    // track attaches handlers that log each band's name. beforePrint may set print to false, and
    // afterPrint learns whether the band printed. The lambdas hold log and rows by reference and
    // name by value.
    auto track = [&](Band& b, const QString& name) {
        b.beforePrint = [&, name](Band&, bool& print) {
            log << name + QStringLiteral(" önce");
            // A handler can leave its band out.
            if (name == u"detay" && rows.value(QStringLiteral("NO")).toInt() == 2)
                print = false;
        };
        b.afterPrint = [&, name](Band&, bool printed) {
            log << name + (printed ? QStringLiteral(" sonra") : QStringLiteral(" basılmadı"));
        };
    };
    r.beforePrint = [&](Report&) {
        log << QStringLiteral("rapor önce");
        // The running total is reset at the start of each preparation. Without this, the second
        // prepare() below would print 8.00 instead of 4.00.
        total = Money();
    };
    r.afterPrint = [&](Report&) { log << QStringLiteral("rapor sonra"); };
    track(r.addBand(BandType::PageHeader, 10), QStringLiteral("başlık"));
    Band& d = r.addBand(BandType::Detail, 6);
    track(d, QStringLiteral("detay"));
    // Keeping the earlier handler and calling it first keeps the log entry. Assigning afterPrint
    // outright would replace the tracking handler.
    auto prior = d.afterPrint;
    d.afterPrint = [&, prior](Band& b, bool printed) {
        prior(b, printed);
        if (printed)
            total += rows.value(QStringLiteral("TUTAR")).value<Money>();
    };
    d.system({0, 0, 10, 5}, SystemData::DetailNumber).name = QStringLiteral("N");
    Band& s = r.addBand(BandType::Summary, 10);
    track(s, QStringLiteral("özet"));
    Label& toplam = s.label({0, 0, 30, 5});
    toplam.name = QStringLiteral("TOPLAM");
    auto sumPrior = s.beforePrint;
    // The summary first runs the tracking handler, then writes the total into its label before the
    // band prints.
    s.beforePrint = [&, sumPrior](Band& b, bool& print) {
        sumPrior(b, print);
        toplam.text = total.toString(2);
    };
    s.sum({40, 0, 30, 5}, QStringLiteral("TUTAR")).name = QStringLiteral("SUM");

    const PageModel first = prepare(r);
    const QStringList firstLog = log;
    EXPECT_EQ(firstLog, (QStringList{"rapor önce", "başlık önce", "başlık sonra", "detay önce", "detay sonra",
                                     "detay önce", "detay basılmadı", "detay önce", "detay sonra", "özet önce",
                                     "özet sonra", "rapor sonra"}));
    // Only printed rows are numbered: rows 1 and 3 get 1 and 2.
    EXPECT_EQ(textsOf(first, 0, QStringLiteral("N")), (QStringList{"1", "2"}));
    // 1 + 3 = 4. Money::toString(2) writes a dot, which gives "4.00".
    EXPECT_EQ(textsOf(first, 0, QStringLiteral("TOPLAM")), QStringList{"4.00"});
    // The sum element adds only the rows that printed and has no mask, so it prints "4".
    EXPECT_EQ(textsOf(first, 0, QStringLiteral("SUM")), QStringList{"4"});

    // Printing from the preview prepares again: same handlers, same totals.
    log.clear();
    const PageModel second = prepare(r);
    EXPECT_EQ(log, firstLog);
    EXPECT_EQ(second.texts(0), first.texts(0));
}

// One layout, two forms: frames and captions only on blank paper, the data on both.
void buildForms(Report& r)
{
    r.page = PageSetup{PaperSize::Letter};
    Band& d = r.addBand(BandType::Detail, 100);
    {
        // Elements added while this Marking object lives are marked FullOnly. Those added after
        // the block, ADI and TUTAR, print on both forms.
        Report::Marking full(r, On::FullOnly);
        d.label({10, 5, 40, 6}, QStringLiteral("FATURA"), times(16).bold()).name = QStringLiteral("BASLIK");
        d.rect({0, 20, 190, 60}).name = QStringLiteral("CERCEVE");
        d.ellipse({80, 2, 20, 20}).name = QStringLiteral("DAIRE");
        d.label({2, 22, 20, 5}, QStringLiteral("Sayın:")).name = QStringLiteral("SAYIN");
    }
    d.label({25, 22, 80, 5}, QStringLiteral("ACME LTD.")).name = QStringLiteral("ADI");
    d.label({150, 30, 30, 5}, QStringLiteral("1.234,50"), {}, Qt::AlignRight).name = QStringLiteral("TUTAR");
    Label& only = d.label({2, 90, 40, 5}, QStringLiteral("yalnız formda"));
    only.name = QStringLiteral("FORM");
    only.on = On::StationeryOnly;
    // The per-form hook moves the TUTAR label down by 1 mm, only when the form is Stationery.
    r.whenForm(Form::Stationery, [](Report& rep) { rep.label(QStringLiteral("TUTAR")).box.y += 1; });
}

// Lists the source name of every primitive on page 0, in model order.
QStringList sources(const PageModel& m)
{
    QStringList s;
    for (const Primitive& p : m.pages[0].items)
        s << p.source;
    return s;
}

TEST(ReportForms, TheStationeryFormDropsExactlyTheFullFormElements)
{
    Report full;
    buildForms(full);
    full.setForm(Form::Full);
    Report stationery;
    buildForms(stationery);
    stationery.setForm(Form::Stationery);
    const PageModel a = prepare(full);
    const PageModel b = prepare(stationery);
    EXPECT_EQ(sources(a), (QStringList{"BASLIK", "CERCEVE", "DAIRE", "SAYIN", "ADI", "TUTAR"}));
    // The stationery page loses every element marked FullOnly and gains FORM, which is marked
    // StationeryOnly.
    EXPECT_EQ(sources(b), (QStringList{"ADI", "TUTAR", "FORM"}));
    EXPECT_EQ(a.from(0, "ADI").front()->rect, b.from(0, "ADI").front()->rect);
    // The per-form change moved the amount by one millimetre, once.
    EXPECT_NEAR(b.from(0, "TUTAR").front()->rect.top() - a.from(0, "TUTAR").front()->rect.top(), 1, kTol);
    // Preparing a second time leaves the box at 30 + 1 = 31, so the hook's move does not add up
    // over preparations.
    prepare(stationery);
    EXPECT_NEAR(stationery.label("TUTAR").box.y, 31, kTol);
    // Setting the form again on this report throws std::logic_error.
    EXPECT_THROW(stationery.setForm(Form::Full), std::logic_error);
}

TEST(ReportPage, MarginsMoveEveryPrimitiveByTheMargin)
{
    Report a;
    buildForms(a);
    Report b;
    buildForms(b);
    b.page.left = 25.5;
    b.page.top = 3;
    b.page.right = 0;
    // The default margins are 10 on the left and top. Moving to 25.5 and 3 shifts every primitive
    // by (+15.5, −7). A right margin of 0 moves nothing, because positions are taken from the left
    // edge.
    const PageModel ma = prepare(a);
    const PageModel mb = prepare(b);
    ASSERT_EQ(ma.pages[0].items.size(), mb.pages[0].items.size());
    for (std::size_t i = 0; i < ma.pages[0].items.size(); ++i) {
        const QRectF ra = ma.pages[0].items[i].rect.translated(15.5, -7);
        const QRectF rb = mb.pages[0].items[i].rect;
        EXPECT_NEAR(rb.left(), ra.left(), kTol) << i;
        EXPECT_NEAR(rb.top(), ra.top(), kTol) << i;
        EXPECT_NEAR(rb.width(), ra.width(), kTol) << i;
        EXPECT_NEAR(rb.height(), ra.height(), kTol) << i;
    }
    // Negative margins are taken as given; nothing breaks.
    b.page.top = -5;
    b.page.left = -5;
    b.page.bottom = -300;
    // With a top margin of −5, the first primitive, BASLIK at y 5, lands at −5 + 5 = 0.
    EXPECT_NEAR(prepare(b).pages[0].items.front().rect.top(), 0, kTol);
}

TEST(ReportPage, NamedPaperKeepsItsSizeWhateverWidthAndLengthSay)
{
    struct Case {
        PaperSize paper;
        Orientation orientation;
        double width, length;
        QSizeF expected;
    };
    // Named papers ignore width and length, Landscape swaps the two sides, and Custom takes width
    // and length as given. A Custom size that is not positive falls back to 210 × 297.
    const Case cases[] = {
        {PaperSize::Letter, Orientation::Portrait, 210, 297, {215.9, 279.4}},
        {PaperSize::LetterSmall, Orientation::Portrait, 0, 0, {215.9, 279.4}},
        {PaperSize::A4, Orientation::Portrait, 100, 100, {210, 297}},
        {PaperSize::A5, Orientation::Portrait, 210, 297, {148, 210}},
        {PaperSize::A5, Orientation::Landscape, 210, 297, {210, 148}},
        {PaperSize::Custom, Orientation::Portrait, 100, 150, {100, 150}},
        {PaperSize::Custom, Orientation::Portrait, 0, -4, {210, 297}},
    };
    for (const Case& c : cases) {
        PageSetup p{c.paper, c.orientation, c.width, c.length};
        EXPECT_EQ(p.paperSizeMm(), c.expected) << paperName(c.paper).toStdString();
    }
    Report r;
    // The four trailing zeros are the margins. The footer of A4 then starts at 297 − 10 = 287,
    // while width and length of 50 change nothing.
    r.page = PageSetup{PaperSize::A4, Orientation::Portrait, 50, 50, 0, 0, 0, 0};
    r.addBand(BandType::PageFooter, 10).label({0, 0, 10, 5}, QStringLiteral("x"));
    EXPECT_NEAR(prepare(r).pages[0].items.front().rect.top(), 287, kTol);
}

TEST(ReportText, CaptionsBreakAtCarriageReturnsAndStayInTheirBox)
{
    Report r;
    Band& d = r.addBand(BandType::Detail, 30);
    // Both "\r" and "\r\n" break the line. The 5 mm box at y 0 spans 10–15 on the page.
    d.label({10, 0, 50, 5}, QStringLiteral("bir\rki\r\nüç")).name = QStringLiteral("SATIRLAR");
    Label& right = d.label({100, 10, 20, 5}, QStringLiteral("123.456.789,00 TL"), {}, Qt::AlignRight);
    right.name = QStringLiteral("SAG");
    Label& fixed = d.label({10, 20, 10, 5}, QStringLiteral("kutudan taşan metin"));
    fixed.autoSize = false;
    fixed.name = QStringLiteral("SABIT");
    Label& hidden = d.label({10, 25, 10, 5}, QStringLiteral("gizli"));
    hidden.visible = false;
    hidden.name = QStringLiteral("GIZLI");
    d.label({60, 0, 10, 5}, QStringLiteral("Ö"), symbol(10).bold()).name = QStringLiteral("TIK");

    const PageModel m = prepare(r);
    // Lines past the box's height are left out; one partly inside is cut.
    const auto lines = m.from(0, "SATIRLAR");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->text, "bir");
    EXPECT_FALSE(lines[0]->clipped);
    EXPECT_EQ(lines[1]->text, "ki");
    EXPECT_TRUE(lines[1]->clipped);
    // "bir" fits in the box, "ki" crosses its bottom and is clipped at 15, and "üç" falls wholly
    // below and is dropped.
    EXPECT_NEAR(lines[1]->clip.bottom(), 15, kTol);
    // A right-aligned caption wider than its box grows to the left.
    const Primitive* sag = m.from(0, "SAG").front();
    // The box's right edge is 10 + 100 + 20 = 130. The wider text keeps that edge and extends left
    // of the box's left edge at 110.
    EXPECT_NEAR(sag->rect.right(), 130, kTol);
    EXPECT_LT(sag->rect.left(), 110);
    EXPECT_FALSE(sag->clipped);
    const Primitive* sabit = m.from(0, "SABIT").front();
    // With autoSize off, the caption is clipped to its 10 mm box.
    EXPECT_TRUE(sabit->clipped);
    EXPECT_NEAR(sabit->clip.width(), 10, kTol);
    EXPECT_TRUE(m.from(0, "GIZLI").empty());
    const Primitive* tik = m.from(0, "TIK").front();
    // The character in the symbol font comes out as U+221A and is printed in Liberation Sans.
    EXPECT_EQ(tik->text, QString(QChar(0x221A)));
    EXPECT_EQ(m.fonts[tik->font].printFamily(), "Liberation Sans");
}

// A value (amount, number, date, code) is never cut: it keeps its font where
// it fits, is set smaller down to its floor, and beyond that prints whole past
// its box, named as over-full. A text wider than its box is cut at the right.
TEST(ReportText, ValuesPrintWholeTextsAreCutAtTheRight)
{
    // fromRaw(9900) adds 0,99, so the value prints as 9.999.999.999.999,99.
    const Money buyuk = Money::fromInt(9999999999999) + Money::fromRaw(9900);
    TableRows rows({QStringLiteral("TUTAR"), QStringLiteral("ADI")},
                   {{QVariant::fromValue(buyuk), QStringLiteral("ÇOK UZUN BİR FİRMA ADI ANONİM ŞİRKETİ")}});
    Report r;
    r.setRows(&rows);
    Band& d = r.addBand(BandType::Detail, 40);
    const QString maske = QStringLiteral("###,###,###,###,###,##0.00");
    // Each amount is a right-aligned Arial 10 field over TUTAR, using the same long mask, in a box
    // of the given x and width.
    auto tutar = [&](const char* ad, double x, double w) -> DataField& {
        DataField& f = d.field({x, 0, w, 5}, QStringLiteral("TUTAR"), arial(10), Qt::AlignRight, maske);
        f.name = QLatin1String(ad);
        return f;
    };
    tutar("GENIS", 0, 60);
    tutar("DAR", 70, 30);
    tutar("COKDAR", 150, 15);
    // TABANLI sets a floor of 9 pt on its font. The others keep their own default floor.
    tutar("TABANLI", 110, 30).minPointSize = 9;
    Label& no = d.label({0, 10, 10, 5}, QStringLiteral("26341700IM00001411"), arial(10));
    no.name = QStringLiteral("KOD");
    // The code label is marked as a value, so it is handled like the amounts: shrunk, then printed
    // whole past its box.
    no.content = Content::Value;
    DataField& ad = d.field({0, 20, 30, 5}, QStringLiteral("ADI"), arial(10), Qt::AlignRight);
    ad.name = QStringLiteral("AD");
    // A letterhead line: set smaller to its floor, then cut, never past its box.
    for (const auto& [isim, w] : {std::pair{"SATIR", 62.5}, {"DARSATIR", 30.0}}) {
        Label& l = d.label({0, 30, w, 5}, QStringLiteral("KELVO GÜMRÜK MÜŞAVİRLİĞİ LTD. ŞTİ."), times(10));
        l.name = QLatin1String(isim);
        l.content = Content::Line;
        l.minPointSize = 8;
    }

    const PageModel m = prepare(r);
    // The page margins are added to box coordinates to give page positions.
    const double sol = r.page.left, ust = r.page.top;
    TextMeasure olcu;
    struct Beklenen {
        const char* ad;
        bool kuculur;
        bool tasar;
    };
    // Per element: whether its font must shrink below 10 pt, and whether it must still overflow
    // its box at its floor. Only the 60 mm box fits the amount at 10 pt.
    for (const Beklenen& b : {Beklenen{"GENIS", false, false}, Beklenen{"DAR", true, false},
                              Beklenen{"COKDAR", true, true}, Beklenen{"TABANLI", true, true},
                              Beklenen{"KOD", true, true}}) {
        SCOPED_TRACE(b.ad);
        const auto ps = m.from(0, QLatin1String(b.ad));
        ASSERT_EQ(ps.size(), 1u);
        const Primitive& p = *ps.front();
        const Font& f = m.fonts[p.font];
        const Element& e = *r.find(QLatin1String(b.ad));
        EXPECT_FALSE(p.clipped);
        EXPECT_EQ(p.text, b.ad == QLatin1String("KOD") ? "26341700IM00001411" : "9.999.999.999.999,99");
        EXPECT_EQ(f.pointSize < 10, b.kuculur) << f.pointSize;
        EXPECT_GE(f.pointSize, static_cast<const TextElement&>(e).minPointSize);
        // On the line's baseline, whatever its size.
        EXPECT_NEAR(p.rect.top() + olcu.ascent(f), ust + e.box.y + olcu.ascent(arial(10)), 1e-6);
        const double w = olcu.width(f, p.text);
        EXPECT_EQ(w > e.box.w + 1e-6, b.tasar);
        // The page's over-full list names exactly the elements wider than their box at the size
        // they print.
        EXPECT_EQ(m.pages[0].overfull.contains(QLatin1String(b.ad)), b.tasar);
        if (b.tasar) {
            EXPECT_NEAR(f.pointSize, static_cast<const TextElement&>(e).minPointSize, 1e-9);
            EXPECT_GE(p.rect.width(), w - 1e-6);
            // Past its box around the edge its alignment keeps.
            if (p.align & Qt::AlignRight)
                EXPECT_NEAR(p.rect.right(), sol + e.box.x + e.box.w, 1e-6);
            else
                EXPECT_NEAR(p.rect.left(), sol + e.box.x, 1e-6);
        }
    }
    EXPECT_EQ(m.overfull(), (QStringList{"COKDAR", "TABANLI", "KOD"}));
    const Primitive& kesik = *m.from(0, "AD").front();
    EXPECT_TRUE(kesik.clipped);
    // A clipped text that was set to align right is drawn aligned left, so the start of the name
    // stays visible. It keeps its 10 pt and is cut at 0 + 30 mm.
    EXPECT_EQ(kesik.align, Qt::AlignLeft) << "the start of a name stays in view";
    EXPECT_NEAR(kesik.clip.right(), sol + 30, 1e-6);
    EXPECT_EQ(m.fonts[kesik.font].pointSize, 10);
    const Primitive& satir = *m.from(0, "SATIR").front();
    EXPECT_LT(m.fonts[satir.font].pointSize, 10);
    EXPECT_GT(m.fonts[satir.font].pointSize, 8);
    EXPECT_FALSE(satir.clipped);
    const Primitive& dar = *m.from(0, "DARSATIR").front();
    EXPECT_EQ(m.fonts[dar.font].pointSize, 8);
    EXPECT_TRUE(dar.clipped);
    EXPECT_NEAR(dar.clip.right(), sol + 30, 1e-6);
}

TEST(ReportText, DataFieldsUseTheirMaskUnderTheProgramLocale)
{
    const QDateTime date(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::UTC);
    // Under this mask, a zero Money prints nothing, as the second case shows.
    const QString m2 = QStringLiteral("###,###,###,###,###,##0.00;;#");
    // Under m1, the trailing zero is dropped: 1234,5 prints as "1.234,5".
    const QString m1 = QStringLiteral("###,###,###,###,###,###.##");
    struct Case {
        QVariant value;
        QString mask;
        QString expected;
    };
    const Case cases[] = {
        {QVariant::fromValue(Money::fromRaw(12345000)), m2, "1.234,50"},
        {QVariant::fromValue(Money()), m2, ""},
        {QVariant::fromValue(Money::fromRaw(12345000)), m1, "1.234,5"},
        {QVariant::fromValue(Money::fromRaw(-10000000000)), m2, "-1.000.000,00"},
        {12.345, QStringLiteral("0.00"), "12,35"},
        {QVariant(), m2, ""},
        {date, QStringLiteral("dd/mm/yyyy"), "05.03.2024"},
        {date, QString(), "05.03.2024 14:07:09"},
    };
    for (const Case& c : cases) {
        TableRows rows({QStringLiteral("V")}, {{c.value}});
        Report r;
        r.setRows(&rows);
        r.addBand(BandType::Detail, 6).field({0, 0, 40, 5}, QStringLiteral("V"), {}, Qt::AlignLeft, c.mask);
        // An expected empty string means no primitive at all, not a primitive with empty text.
        EXPECT_EQ(prepare(r).texts(0), c.expected.isEmpty() ? QStringList() : QStringList{c.expected})
            << c.mask.toStdString() << " " << c.value.toString().toStdString();
    }
}

TEST(ReportText, NumberTextOfTheLayouts)
{
    struct Case {
        const char* spec;
        long double value;
        const char* expected;
    };
    // In "%W.Dn", W is the padded width and D the decimals, with dots for thousands and a comma
    // for decimals. 0.005 rounds up to 0,01. "%n" alone gives 2 decimals. A width smaller than the
    // text, as in "%4.0n", does not cut it.
    const Case cases[] = {
        {"%20.2n", 1234.5L, "            1.234,50"},
        {"%18.2n", -1234567.891L, "     -1.234.567,89"},
        {"%20.2n", 0.005L, "                0,01"},
        {"%20.2n", 0, "                0,00"},
        {"%.2n", 99999999999.995L, "100.000.000.000,00"},
        {"%n", 7, "7,00"},
        {"%4.0n", 1234.5L, "1.235"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatN(QString::fromLatin1(c.spec), c.value), QString::fromUtf8(c.expected)) << c.spec;
    // A raw −5 is −0,0005. It rounds to zero and prints as "0,00", with no minus sign.
    EXPECT_EQ(formatN(QStringLiteral("%20.2n"), Money::fromRaw(-5)), QStringLiteral("                0,00"));
    // A wide total writes the same texts from its exact digits, also a
    // million times the largest amount.
    for (const Case& c : cases)
        EXPECT_EQ(formatN(QString::fromLatin1(c.spec), WideAmount(*Money::parse(QString::number(double(c.value), 'f', 4)))),
                  QString::fromUtf8(c.expected))
            << c.spec;
    EXPECT_EQ(formatN(QStringLiteral("%20.2n"), WideAmount(Money::fromRaw(-5))), QStringLiteral("                0,00"));
    // The largest raw amount, 9223372036854775807, is 922337203685477,5807. Times 10^6 that is
    // 922337203685477580700,70, which prints as "...580.700,00" with 2 decimals.
    EXPECT_EQ(formatN(QStringLiteral("%.2n"), WideAmount(Money::fromRaw(std::numeric_limits<qint64>::max())) * 1000000),
              QStringLiteral("922.337.203.685.477.580.700,00"));
    // A conversion other than n throws std::invalid_argument.
    EXPECT_THROW(formatN(QStringLiteral("%20.2f"), 1), std::invalid_argument);
}

TEST(ReportSystemFields, PrintTimeIsTakenOncePerPreparation)
{
    Report r;
    int calls = 0;
    // The clock counts its calls. The four system fields must all come from a single reading.
    r.clock = [&] {
        ++calls;
        return QDateTime(QDate(2024, 1, 2), QTime(9, 5, 0));
    };
    r.title = QStringLiteral("Başlık");
    Band& d = r.addBand(BandType::Detail, 20);
    d.system({0, 0, 30, 5}, SystemData::Date);
    d.system({0, 5, 30, 5}, SystemData::Time);
    d.system({0, 10, 50, 5}, SystemData::DateTime);
    d.system({0, 15, 50, 5}, SystemData::ReportTitle);
    EXPECT_EQ(prepare(r).texts(0), (QStringList{"02.01.2024", "09:05:00", "02.01.2024 09:05:00", "Başlık"}));
    EXPECT_EQ(calls, 1);
}

// Encodes the image in the given format into a byte array, through an in-memory QBuffer.
QByteArray encoded(const QImage& img, const char* format)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, format);
    return bytes;
}

TEST(ReportImages, PicturesFromABlobColumnKeepTheirAspectInTheBox)
{
    QImage wide(200, 100, QImage::Format_RGB32);
    wide.fill(Qt::red);
    // Three rows: the same red 200×100 picture as JPG and as BMP, then bytes that are not a
    // picture.
    TableRows rows({QStringLiteral("LOGO")}, {{encoded(wide, "JPG")}, {encoded(wide, "BMP")}, {QByteArray("bozuk")}});
    Report r;
    r.setRows(&rows);
    Band& d = r.addBand(BandType::Detail, 30);
    d.imageField({10, 0, 40, 40}, QStringLiteral("LOGO"));
    Image& framed = d.image({60, 0, 20, 20}, encoded(wide, "PNG"));
    framed.name = QStringLiteral("SABIT");
    framed.center = true;
    const PageModel m = prepare(r);
    const auto pictures = m.from(0, "LOGO");
    ASSERT_EQ(pictures.size(), 2u); // bytes that are no picture draw nothing
    for (const Primitive* p : pictures) {
        ASSERT_TRUE(p->image);
        EXPECT_EQ(p->image->size(), QSize(200, 100));
        // A 2:1 picture in a 40×40 box is scaled to 40×20, which keeps its aspect.
        EXPECT_NEAR(p->rect.width(), 40, kTol);
        EXPECT_NEAR(p->rect.height(), 20, kTol);
    }
    const Primitive* centred = m.from(0, "SABIT").front();
    // A centred 200×100 picture in a 20×20 box becomes 20×10. It sits at x 10 + 60 = 70, and (20 −
    // 10) / 2 = 5 below the box's top, so at y 15.
    EXPECT_NEAR(centred->rect.left(), 10 + 60, kTol);
    EXPECT_NEAR(centred->rect.top(), 10 + 5, kTol);
}


// A long report keeps its pages in a file: each page read back is the page
// the preparation made, primitive for primitive (the golden page models of
// the layouts stay what they are), its progress rises to the row count, and
// a "no" from the progress stops it.
TEST(ReportLong, PagesKeptInAFileAreThePagesPrepared)
{
    // 200 rows at 26 per page make 8 pages. The page header also gets a picture, so images are
    // checked across the page file as well.
    ListLayout l(200);
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    l.r.bandsOf(BandType::PageHeader).front()->image({100, 0, 20, 10}, encoded(logo, "PNG")).name = QStringLiteral("LOGO");
    const PageModel bellekte = prepare(l.r);
    QList<int> ilerleme;
    const PageModel dosyada = prepareLong(
        l.r,
        [&](int bitti, int satir) {
            EXPECT_EQ(satir, 200);
            ilerleme << bitti;
            return true;
        },
        3);
    // With 3 as the third argument, the 8-page model is kept in a file and holds no pages in
    // memory. The 10-row, single-page model further down stays in memory.
    ASSERT_TRUE(dosyada.file);
    EXPECT_TRUE(dosyada.pages.empty());
    ASSERT_EQ(dosyada.pageCount(), bellekte.pageCount());
    EXPECT_EQ(ilerleme.size(), bellekte.pageCount());
    EXPECT_TRUE(std::is_sorted(ilerleme.begin(), ilerleme.end()));
    EXPECT_EQ(ilerleme.back(), 200);
    EXPECT_EQ(dosyada.fonts.size(), bellekte.fonts.size());
    // Pages are read out of order, and page 7 twice, so each read must give the page that was
    // prepared, whatever was read before it.
    for (const int p : {5, 0, 7, 7, 1}) {
        SCOPED_TRACE(p);
        const Page& a = bellekte.page(p);
        const Page& b = dosyada.page(p);
        EXPECT_EQ(b.number, a.number);
        EXPECT_EQ(b.overfull, a.overfull);
        ASSERT_EQ(b.items.size(), a.items.size());
        for (std::size_t i = 0; i < a.items.size(); ++i) {
            const Primitive& x = a.items[i];
            const Primitive& y = b.items[i];
            // Every stored property of a primitive must survive the file, except the image. The
            // image is compared separately, by value.
            EXPECT_TRUE(x.type == y.type && x.clipped == y.clipped && x.content == y.content && x.font == y.font
                        && x.align == y.align && x.rect == y.rect && x.clip == y.clip && x.text == y.text
                        && x.pen.width == y.pen.width && x.pen.color == y.pen.color && x.pen.style == y.pen.style
                        && x.fill == y.fill && x.radius == y.radius && x.source == y.source)
                << i << " " << x.text.toStdString();
            EXPECT_EQ(bool(y.image), bool(x.image));
            if (x.image && y.image) {
                EXPECT_EQ(*y.image, *x.image);
            }
        }
    }
    EXPECT_EQ(dosyada.texts(7), bellekte.texts(7));

    // A short report stays in memory as prepare() gives it.
    ListLayout kisa(10);
    const PageModel kisaModel = prepareLong(kisa.r, {}, 3);
    EXPECT_FALSE(kisaModel.file);
    EXPECT_EQ(kisaModel.pageCount(), 1);

    int sorulan = 0;
    // The callback refuses on its 4th call. prepareLong then throws Cancelled, after exactly four
    // calls.
    EXPECT_THROW(prepareLong(l.r, [&](int, int) { return ++sorulan < 4; }, 3), Cancelled);
    EXPECT_EQ(sorulan, 4);
}

// A year's report leaves a page file of a gigabyte, whose removal alone takes
// most of a second: the preview that closes leaves it to a thread of the pool
// (held busy here, so the file is seen still there) and goes on.
TEST(ReportLong, PageFileIsRemovedOffTheClosingThread)
{
    ListLayout l(200);
    auto model = std::make_unique<PageModel>(prepareLong(l.r, {}, 3));
    ASSERT_TRUE(model->file);
    const QString yol = model->file->fileName();
    ASSERT_TRUE(QFile::exists(yol));

    // The pool's threads are all kept busy spinning on birak, so any task queued by the model's
    // destructor cannot run yet.
    QThreadPool& havuz = *QThreadPool::globalInstance();
    std::atomic<bool> birak{false};
    for (int i = 0; i < havuz.maxThreadCount(); ++i)
        havuz.start([&] {
            while (!birak)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
    // Destroying the model does not remove the file on this thread. It is still there until the
    // pool is released.
    model.reset();
    EXPECT_TRUE(QFile::exists(yol)) << "removed by the thread that closed the preview";
    birak = true;
    havuz.waitForDone();
    EXPECT_FALSE(QFile::exists(yol));
}

// The page file's disk space goes back a step at a time, once its name is
// gone: freed in one go, a year's gigabyte held the other desks' syncs
// behind the disk's discard of it.
TEST(ReportLong, APageFileIsFreedAStepAtATimeOnceItsNameIsGone)
{
    QString yol;
    std::vector<qint64> boylar;
    bool adiVardi = false;
    // freeStepPause is called with the file's descriptor between freeing steps. The hook records
    // the file's size at that moment and whether its name still exists. The scope guard clears the
    // hook when the test ends.
    freeStepPause() = [&](int fd) {
        struct stat st {};
        boylar.push_back(::fstat(fd, &st) == 0 ? st.st_size : -1);
        adiVardi = adiVardi || QFile::exists(yol);
    };
    const auto geriKoy = qScopeGuard([] { freeStepPause() = {}; });
    qint64 ilk = 0;
    {
        PageFile dosya;
        yol = dosya.fileName();
        Page sayfa;
        Primitive metin;
        // 512 Ki UTF-16 characters take a megabyte. Pages are appended until the file holds at
        // least 3.5 freeing steps.
        metin.text = QString(512 * 1024, u'x'); // a megabyte in the file
        sayfa.items.push_back(metin);
        while (QFileInfo(yol).size() < 3 * kFreeStep + kFreeStep / 2)
            dosya.append(sayfa);
        // settle waits for the queued page writes to finish, so the size read next is final.
        QueuedWrites::settle(); // the pages written, none left to grow the file
        ilk = QFileInfo(yol).size();
    }
    // The PageFile's destructor has run at the end of the block, and its freeing runs on the pool,
    // so the test waits for the pool.
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_FALSE(QFile::exists(yol));
    EXPECT_FALSE(adiVardi) << "freed while its name was there";
    // There is one pause per step while more than one step's worth remains. For a file of 3.5
    // steps, (3.5·k − 1) / k = 3 pauses, each size kFreeStep below the one before.
    ASSERT_EQ(qint64(boylar.size()), (ilk - 1) / kFreeStep) << "freed in one go";
    qint64 onceki = ilk;
    for (const qint64 boy : boylar) {
        EXPECT_EQ(onceki - boy, kFreeStep);
        onceki = boy;
    }
}

// Rows handed out a few at a time, as a source that reads its rows in parts
// hands them (`first` before any is asked for); with `later`, every other ask
// hands none but says that more come (its time ran out).
class RowsInParts : public RowSource {
public:
    // first rows are visible before any readMore, and each successful readMore reveals part more.
    // The later flag makes every other ask hand out nothing.
    RowsInParts(TableRows& all, int first, int part, bool later = false)
        : all_(all), shown_(first), part_(part), later_(later)
    {
    }
    // Only the rows revealed so far are counted, so the preparer sees a source that grows.
    int rowCount() override { return shown_; }
    void seek(int row) override { all_.seek(row); }
    QVariant value(const QString& field) override { return all_.value(field); }
    QString text(const QString& field) override { return all_.text(field); }
    bool readMore() override
    {
        if (shown_ >= all_.rowCount())
            return false;
        // The assignment flips waited_. The first ask of a pair returns false with no rows, and
        // the next one reveals a part.
        if (later_ && (waited_ = !waited_))
            return false;
        shown_ = std::min(all_.rowCount(), shown_ + part_);
        return true;
    }
    // While rows are still held back, this stays true. The preparer can then tell a false readMore
    // that means "not yet" from the end of the rows.
    bool moreLater() const override { return shown_ < all_.rowCount(); }

private:
    TableRows& all_;
    int shown_;
    int part_;
    bool later_;
    bool waited_ = false;
};

// A source read in parts gives the pages of the whole: group headers and
// footers where the values change even at a part's edge, the same sums; and
// the first page needs only the parts of its own rows.
TEST(ReportParts, ARowSourceReadInPartsGivesThePagesOfTheWholeAndReadsOnlyWhatAPageNeeds)
{
    TableRows grouped({QStringLiteral("GRUP"), QStringLiteral("TUTAR")},
                      {{"A", QVariant::fromValue(Money::fromInt(1))},
                       {"A", QVariant::fromValue(Money::fromInt(2))},
                       {"B", QVariant::fromValue(Money::fromInt(3))},
                       {"B", QVariant::fromValue(Money::fromInt(4))},
                       {"C", QVariant::fromValue(Money::fromInt(5))}});
    const auto groups = [](Report& r, RowSource* rows) {
        r.setRows(rows);
        Report::Group g = r.addGroup(QStringLiteral("GRUP"), 6, 6);
        g.header.field({0, 0, 20, 5}, QStringLiteral("GRUP"));
        // The group footer is reset after each print, as in the whole-table report, so both runs
        // have the same layout.
        g.footer.sum({0, 0, 30, 5}, QStringLiteral("TUTAR"), QStringLiteral("#,##0.00")).resetAfterPrint = true;
        r.addBand(BandType::Detail, 6).field({5, 0, 20, 5}, QStringLiteral("TUTAR"));
        r.addBand(BandType::Summary, 8).sum({0, 0, 30, 5}, QStringLiteral("TUTAR"), QStringLiteral("#,##0.00"));
    };
    Report whole;
    groups(whole, &grouped);
    const PageModel expected = prepare(whole);
    const struct {
        int first, part;
        bool later;
    } cases[] = {{0, 1, false}, {1, 1, false}, {2, 2, false}, {0, 3, false}, {3, 10, false}, {0, 1, true}, {2, 2, true}};
    for (const auto& c : cases) {
        RowsInParts parts(grouped, c.first, c.part, c.later);
        Report r;
        groups(r, &parts);
        EXPECT_EQ(prepare(r).texts(0), expected.texts(0)) << c.first << "+" << c.part << (c.later ? " later" : "");
    }

    // 26 rows fill the first page: it ends with the 27th, read with the part after it.
    ListLayout all(100);
    const PageModel pages = prepare(all.r);
    // Rows arrive 10 at a time. To know that page 1 is full, the preparer needs row 27, which
    // comes with the part that brings the count to 30.
    RowsInParts parts(all.rows, 10, 10);
    all.r.setRows(&parts);
    Preparation p(all.r);
    // advance stops as soon as the predicate says a page exists. The call without arguments then
    // runs to the end before takeModel.
    p.advance([&] { return p.model().pageCount() > 0; });
    EXPECT_EQ(p.model().pageCount(), 1);
    EXPECT_EQ(parts.rowCount(), 30);
    p.advance();
    const PageModel m = p.takeModel();
    ASSERT_EQ(m.pageCount(), pages.pageCount());
    for (int i = 0; i < m.pageCount(); ++i)
        EXPECT_EQ(m.texts(i), pages.texts(i)) << "page " << i + 1;

    // A source whose time runs out hands the turn back to whoever prepares
    // between events, without a row lost or printed twice.
    RowsInParts slow(all.rows, 10, 10, true);
    all.r.setRows(&slow);
    Preparation q(all.r);
    int turns = 0;
    // With a predicate that never stops it, advance still returns false each time the source hands
    // no rows. With 100 rows, 10 at first and 10 per part, there are at least 9 such empty asks.
    while (!q.advance([] { return false; }))
        ++turns;
    EXPECT_GE(turns, 9) << "a turn back at each ask that handed no rows";
    const PageModel n = q.takeModel();
    // Handing back turns and resuming must lose no row and print none twice: every page's texts
    // match the whole-table preparation.
    ASSERT_EQ(n.pageCount(), pages.pageCount());
    for (int i = 0; i < n.pageCount(); ++i)
        EXPECT_EQ(n.texts(i), pages.texts(i)) << "page " << i + 1;
}

} // namespace
} // namespace test_report_pages
