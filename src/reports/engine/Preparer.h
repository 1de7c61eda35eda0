#pragma once
#include <exception>
#include <functional>
#include <memory>

#include "reports/engine/PageModel.h"
#include "reports/engine/Report.h"

namespace kf::report {

// Runs a layout over its rows into pages of primitives. Every preparation
// starts afresh (sums from zero, every handler again, the print time read
// once), so a preview and a print from it show the same totals.
//
// Bands never split. A band that does not fit above the page footer goes to
// the next page, after the footer. A band taller than the room a fresh page
// has is placed once there and cut off at the footer.
PageModel prepare(Report& r);

// The same, handing each finished page to `sink` instead of keeping it; the
// model passed along has everything but the pages (paper, fonts so far).
using PageSink = std::function<void(Page&& page, const PageModel& model)>;
void prepare(Report& r, const PageSink& sink);

// After each page and every 256 rows: the detail rows done and the rows in
// all; false stops the preparation, which then throws Cancelled.
using PrepareProgress = std::function<bool(int rowsDone, int rows)>;
struct Cancelled : std::exception {
    const char* what() const noexcept override { return "cancelled"; }
};
void prepare(Report& r, const PageSink& sink, const PrepareProgress& progress);

// A report of any length, as the preview and the printer take it: up to
// `keptPages` pages stay in memory (the model's `pages`, as prepare(r) gives
// them); a longer report keeps every page in a temporary file (the model's
// `file`), so memory holds one page, whatever the report's length.
PageModel prepareLong(Report& r, const PrepareProgress& progress = {}, int keptPages = 100);

// The same preparation a piece at a time, so that a window can show the first
// page while the rest are prepared between its events. The pages so far are
// in `model()`, kept as prepareLong keeps them (its title and paper from the
// start). The report must outlive the preparation, and nothing else may
// prepare it or move its rows until the preparation has ended; one left
// before its end leaves the layout's end handler (afterPrint) unrun, as a
// cancelled one does.
//
//     Preparation p(report);
//     p.advance([&] { return p.model().pageCount() > 0; }); // the first page
//     ... show it; later, between events:
//     p.advance([&] { return clock.elapsed() > 20; });
class Preparation {
public:
    explicit Preparation(Report& r, int keptPages = 100, const PrepareProgress& progress = {});
    ~Preparation();
    Preparation(const Preparation&) = delete;
    Preparation& operator=(const Preparation&) = delete;

    // Prepares rows until `enough` (asked after every row but the last)
    // answers true, or to the end; true once the report has ended.
    bool advance(const std::function<bool()>& enough = {});
    bool ended() const;
    // Detail rows done, and in all.
    int rowsDone() const;
    int rows() const;
    const PageModel& model() const;
    PageModel takeModel();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace kf::report
