#pragma once
#include <exception>
#include <functional>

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

} // namespace kf::report
