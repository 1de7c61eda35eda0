#include "reports/engine/Preparer.h"

#include "reports/engine/BandLayout.h"
#include "reports/engine/PageFile.h"

#include <QSet>
#include <utility>

namespace kf::report {

namespace {

constexpr double kEps = 1e-6;

class Preparer {
public:
    Preparer(Report& r, const PageSink& sink, const PrepareProgress* progress = nullptr)
        : r_(r), sink_(sink), progress_(progress)
    {
    }
    void run()
    {
        begin();
        advance({});
    }
    // Starts the layout: its first page open, nothing of its rows printed.
    void begin();
    // Prints rows until `enough` (asked after each row) says so or the rows
    // end; then the summary, the last page and the layout's end. True once
    // the layout has ended.
    bool advance(const std::function<bool()>& enough);
    bool ended() const { return ended_; }
    int rowsDone() const { return rowsDone_; }
    int rows() const { return rows_; }

private:
    // Reads further rows of a source read in parts while the next row to
    // print is the last one known.
    void readMoreRows();
    void printRow(int i);
    void startPage();
    void endPage(bool last);
    void tellProgress();
    void placeHeader(Band& b);
    bool placeBody(Band& b);
    bool runBefore(Band& b);
    void put(const LaidOut& l, double top, double clipBottom);
    void printDetail(RowSource* rows);
    QStringList groupValues(RowSource* rows);

    Report& r_;
    const PageSink& sink_;
    const PrepareProgress* progress_;
    int rowsDone_ = 0;
    int rows_ = 0;
    int next_ = 0; // the next row to print
    bool allRows_ = false; // the source has no rows left to read
    bool later_ = false;   // the source reads on at the next turn
    bool printed_ = false; // false: an empty layout that prints nothing at all
    bool ended_ = false;
    QStringList previous_; // the group values of the row printed last
    PageModel model_;
    Page page_;
    bool pageOpen_ = false;
    double y_ = 0;
    double bottomLimit_ = 0;
    bool bodyOnPage_ = false;
    // The page and detail numbers, the print time and the sums the texts show.
    LayoutCounters counters_;
    BandLayout layout_{r_, model_.fonts, counters_};
    QSet<QString> detailElements_;
};

void Preparer::begin()
{
    r_.setForm(r_.form());
    model_.title = r_.title;
    model_.name = r_.name;
    model_.paper = r_.page.paper;
    model_.orientation = r_.page.orientation;
    model_.paperMm = r_.page.paperSizeMm();
    counters_.now = r_.clock.now();
    for (const auto& b : r_.bands())
        for (const auto& e : b->elements()) {
            if (e->kind() == Element::Kind::Sum)
                counters_.sums[static_cast<const SumField*>(e.get())] = Sum{};
            if (b->type() == BandType::Detail && !e->name.isEmpty())
                detailElements_.insert(e->name);
        }

    if (r_.beforePrint)
        r_.beforePrint(r_);
    RowSource* rows = r_.rows();
    while (rows && rows->rowCount() == 0 && (rows->readMore() || rows->moreLater())) {
    }
    const bool empty = rows && rows->rowCount() == 0;
    printed_ = !(empty && !r_.printIfEmpty);
    if (!printed_)
        return;
    startPage();
    if (!rows)
        printDetail(nullptr);
    else
        rows_ = rows->rowCount();
}

bool Preparer::advance(const std::function<bool()>& enough)
{
    if (ended_)
        return true;
    if (printed_) {
        for (;;) {
            // Whether the row is the last: a source read in parts reads on first.
            if (next_ + 1 >= rows_)
                readMoreRows();
            if (std::exchange(later_, false)) {
                // Its time was up: the window's turn, then on.
                if (enough)
                    return false;
                continue;
            }
            if (next_ >= rows_)
                break;
            printRow(next_++);
            if (enough && (next_ < rows_ || !allRows_) && enough())
                return false;
        }
        rowsDone_ = rows_;
        for (Band* s : r_.bandsOf(BandType::Summary))
            placeBody(*s);
        endPage(true);
    }
    ended_ = true;
    if (r_.afterPrint)
        r_.afterPrint(r_);
    return true;
}

void Preparer::readMoreRows()
{
    RowSource* rows = r_.rows();
    while (!allRows_ && rows && next_ + 1 >= rows_) {
        if (!rows->readMore()) {
            if (rows->moreLater())
                later_ = true;
            else
                allRows_ = true;
            break;
        }
        rows_ = rows->rowCount();
    }
}

void Preparer::printRow(int i)
{
    RowSource* rows = r_.rows();
    const std::vector<Band*>& groups = r_.groups();
    const int n = rows_;
    rowsDone_ = i;
    // A layout whose detail prints nothing (a summary) ends no page for a long while.
    if (i % 256 == 255)
        tellProgress();
    rows->seek(i);
    const QStringList current = groupValues(rows);
    int from = 0;
    if (i > 0)
        while (from < int(groups.size()) && current[from] == previous_[from])
            ++from;
    for (int g = from; g < int(groups.size()); ++g)
        placeBody(*groups[std::size_t(g)]);
    previous_ = current;

    printDetail(rows);

    int until = 0; // footers from the innermost group out to this level
    if (i + 1 < n && !groups.empty()) {
        rows->seek(i + 1);
        const QStringList next = groupValues(rows);
        rows->seek(i);
        until = 0;
        while (until < int(groups.size()) && next[until] == current[until])
            ++until;
    }
    for (int g = int(groups.size()) - 1; g >= until; --g)
        if (Band* footer = groups[std::size_t(g)]->groupFooter) {
            placeBody(*footer);
            for (const auto& e : footer->elements())
                if (e->kind() == Element::Kind::Sum && static_cast<const SumField*>(e.get())->resetAfterPrint)
                    counters_.sums[static_cast<const SumField*>(e.get())] = Sum{};
        }
}

QStringList Preparer::groupValues(RowSource* rows)
{
    QStringList v;
    for (Band* g : r_.groups())
        v << defaultValueText(rows->value(g->groupField));
    return v;
}

void Preparer::printDetail(RowSource* rows)
{
    for (Band* d : r_.bandsOf(BandType::Detail)) {
        ++counters_.detailNo;
        if (!placeBody(*d)) {
            --counters_.detailNo;
            continue;
        }
        if (rows)
            for (auto& [field, sum] : counters_.sums)
                sum.add(rows->value(field->field));
    }
}

void Preparer::startPage()
{
    ++counters_.pageNo;
    page_ = Page{};
    page_.number = counters_.pageNo;
    pageOpen_ = true;
    y_ = r_.page.top;
    bodyOnPage_ = false;
    double footers = 0;
    for (Band* f : r_.bandsOf(BandType::PageFooter))
        if (f->enabled)
            footers += f->height;
    bottomLimit_ = model_.paperMm.height() - r_.page.bottom - footers;

    if (counters_.pageNo > 1 || r_.firstPageHeader)
        for (Band* b : r_.bandsOf(BandType::PageHeader))
            placeHeader(*b);
    if (counters_.pageNo == 1)
        for (Band* b : r_.bandsOf(BandType::Title))
            placeHeader(*b);
    for (Band* b : r_.bandsOf(BandType::ColumnHeader))
        placeHeader(*b);
}

void Preparer::endPage(bool last)
{
    if (!last || r_.lastPageFooter) {
        std::vector<std::pair<Band*, LaidOut>> footers;
        double total = 0;
        for (Band* f : r_.bandsOf(BandType::PageFooter)) {
            if (!runBefore(*f))
                continue;
            footers.emplace_back(f, layout_.layOut(*f));
            total += footers.back().second.height;
        }
        const double pageBottom = model_.paperMm.height() - r_.page.bottom;
        double y = pageBottom - total;
        for (auto& [band, laid] : footers) {
            put(laid, y, pageBottom);
            y += laid.height;
            if (band->afterPrint)
                band->afterPrint(*band, true);
        }
    }
    pageOpen_ = false;
    layout_.shareColumnSizes(page_, detailElements_);
    sink_(std::move(page_), model_);
    page_ = Page{};
    tellProgress();
}

void Preparer::tellProgress()
{
    if (progress_ && *progress_ && !(*progress_)(rowsDone_, rows_))
        throw Cancelled();
}

bool Preparer::runBefore(Band& b)
{
    bool print = b.enabled;
    if (b.beforePrint)
        b.beforePrint(b, print);
    if (!print && b.afterPrint)
        b.afterPrint(b, false);
    return print;
}

void Preparer::placeHeader(Band& b)
{
    if (!runBefore(b))
        return;
    const LaidOut l = layout_.layOut(b);
    put(l, y_, bottomLimit_);
    y_ += l.height;
    if (b.afterPrint)
        b.afterPrint(b, true);
}

bool Preparer::placeBody(Band& b)
{
    if (!runBefore(b))
        return false;
    LaidOut l = layout_.layOut(b, bottomLimit_ - y_);
    if (l.height > 0 && bodyOnPage_ && y_ + l.height > bottomLimit_ + kEps) {
        endPage(false);
        startPage();
        l = layout_.layOut(b, bottomLimit_ - y_);
    }
    put(l, y_, bottomLimit_);
    y_ += l.height;
    bodyOnPage_ = bodyOnPage_ || l.height > 0;
    if (b.afterPrint)
        b.afterPrint(b, true);
    return true;
}

void Preparer::put(const LaidOut& l, double top, double clipBottom)
{
    const double left = r_.page.left;
    const QRectF visible(-1e6, -1e6, 2e6, clipBottom + 1e6);
    for (Primitive p : l.items) {
        p.rect.translate(left, top);
        if (p.clipped)
            p.clip.translate(left, top);
        const QRectF bounds = p.rect.normalized();
        // Wholly below the room the band has (a rule lying on its lower edge stays).
        if (bounds.top() > clipBottom + kEps || (bounds.top() >= clipBottom - kEps && bounds.height() > kEps))
            continue;
        if (bounds.bottom() > clipBottom + kEps) {
            p.clip = p.clipped ? p.clip.intersected(visible) : visible;
            p.clipped = true;
        }
        page_.items.push_back(std::move(p));
    }
    for (const QString& name : l.overfull)
        if (!page_.overfull.contains(name))
            page_.overfull << name;
}

} // namespace

void prepare(Report& r, const PageSink& sink)
{
    Preparer(r, sink).run();
}

void prepare(Report& r, const PageSink& sink, const PrepareProgress& progress)
{
    Preparer(r, sink, &progress).run();
}

namespace {

void takeHeader(PageModel& model, const PageModel& header)
{
    model.title = header.title;
    model.name = header.name;
    model.paper = header.paper;
    model.orientation = header.orientation;
    model.paperMm = header.paperMm;
}

void takeLayout(PageModel& model, const Report& r)
{
    model.title = r.title;
    model.name = r.name;
    model.paper = r.page.paper;
    model.orientation = r.page.orientation;
    model.paperMm = r.page.paperSizeMm();
}

} // namespace

PageModel prepare(Report& r)
{
    PageModel model;
    prepare(r, [&](Page&& page, const PageModel& header) {
        if (model.pages.empty())
            takeHeader(model, header);
        model.fonts = header.fonts;
        model.pages.push_back(std::move(page));
    });
    if (model.pages.empty())
        takeLayout(model, r);
    return model;
}

struct Preparation::Parts {
    Parts(Report& r, int kept, const PrepareProgress& p)
        : keptPages(kept), progress(p), sink([this](Page&& page, const PageModel& header) { keep(std::move(page), header); }),
          preparer(r, sink, progress ? &progress : nullptr)
    {
    }

    // Up to `keptPages` pages in memory; past them every page in a file.
    void keep(Page&& page, const PageModel& header)
    {
        model.fonts = header.fonts;
        if (!model.file && int(model.pages.size()) >= keptPages) {
            model.file = std::make_shared<PageFile>();
            for (const Page& kept : model.pages)
                model.file->append(kept);
            model.pages = {};
        }
        if (model.file)
            model.file->append(page);
        else
            model.pages.push_back(std::move(page));
    }

    PageModel model;
    int keptPages;
    PrepareProgress progress;
    PageSink sink;
    Preparer preparer;
};

Preparation::Preparation(Report& r, int keptPages, const PrepareProgress& progress)
    : parts_(std::make_unique<Parts>(r, keptPages, progress))
{
    parts_->preparer.begin();
    takeLayout(parts_->model, r);
}

Preparation::~Preparation() = default;

bool Preparation::advance(const std::function<bool()>& enough)
{
    return parts_->preparer.advance(enough);
}

bool Preparation::ended() const
{
    return parts_->preparer.ended();
}

int Preparation::rowsDone() const
{
    return parts_->preparer.rowsDone();
}

int Preparation::rows() const
{
    return parts_->preparer.rows();
}

const PageModel& Preparation::model() const
{
    return parts_->model;
}

PageModel Preparation::takeModel()
{
    return std::move(parts_->model);
}

PageModel prepareLong(Report& r, const PrepareProgress& progress, int keptPages)
{
    Preparation p(r, keptPages, progress);
    p.advance();
    return p.takeModel();
}

} // namespace kf::report
