#pragma once
// How wide a grid column must be to hold any value of its field, not only
// those of the rows read so far (a list reads a page at a time).
#include <QStringList>

namespace kf {
class Dataset;

// The widest texts the field `alan` of `ds` can show, the column to hold the
// widest of them: a money column's largest amount; for an amount text with
// its currency (declared with the money column it shows) that column's
// largest amount with each currency suffix. Empty for any other field (names
// and codes are measured by their rows).
QStringList EnGenisDegerler(Dataset& ds, const QString& alan);

} // namespace kf
