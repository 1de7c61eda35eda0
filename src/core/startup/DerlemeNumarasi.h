#pragma once
#include <QByteArrayView>
#include <QString>

namespace kf {

// Every build of the program and of the updater carries its build number in
// its file as a mark: "KFDERLEMENO=" and the number in decimal digits. The
// administrator's tool signs the number it finds in the file it publishes,
// and a workstation reads the mark of the file it would replace: so the
// number of a build is whatever its file says, wherever the file came from.

// The mark's first bytes; the digits follow.
inline constexpr char kDerlemeNoIsareti[] = "KFDERLEMENO=";

// The number of the first mark in `bytes` followed by digits; 0 when there is
// none (a file from before numbered builds, or no build of ours).
quint64 DerlemeNumarasiBul(QByteArrayView bytes);

// The build number of a program file on disk, read without loading it into
// memory; 0 when it has none or cannot be read.
quint64 DosyaninDerlemeNumarasi(const QString& dosya);

} // namespace kf
