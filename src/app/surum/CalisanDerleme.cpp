#include "app/surum/CalisanDerleme.h"

#include "kf_derleme_no.h"

namespace kf {

namespace {
// The mark in the file, which the administrator's tool and the workstations
// read (core/startup/DerlemeNumarasi.h): kept by the linker even where
// nothing in the program reads it. KF_DERLEME_TURU says which program this
// file is, so that neither can be published or written in the other's place.
[[gnu::used]] const char kIsaret[] = "KFDERLEMENO=" KF_DERLEME_NO_METNI ":" KF_DERLEME_TURU;
} // namespace

quint64 CalisanDerlemeNumarasi() { return KF_DERLEME_NO; }

} // namespace kf
