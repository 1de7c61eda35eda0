#pragma once

namespace kf {

// True when the desktop has an application registered for .xlsx workbooks.
bool ExcelKurulu();

} // namespace kf
