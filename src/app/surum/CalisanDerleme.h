#pragma once
#include <QtGlobal>

namespace kf {

// The build number of this program, as its file's mark says it
// (core/startup/DerlemeNumarasi.h).
quint64 CalisanDerlemeNumarasi();

} // namespace kf
