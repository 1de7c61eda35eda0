#pragma once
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

} // namespace kf::report
