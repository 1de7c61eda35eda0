#include "app/surum/CalisanDerleme.h"

#include "kf_derleme_no.h"

namespace kf {

namespace {
// The mark in the file, which the administrator's tool and the workstations
// read (core/startup/DerlemeNumarasi.h): kept by the linker even where
// nothing in the program reads it.
[[gnu::used]] const char kIsaret[] = "KFDERLEMENO=" KF_DERLEME_NO_METNI;
} // namespace

quint64 CalisanDerlemeNumarasi() { return KF_DERLEME_NO; }

} // namespace kf
