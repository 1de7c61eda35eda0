#pragma once
// Values a screen's rules hand back for the document row: column and
// value pairs in the order the rules set them. The rules stay free of the
// dataset; the screen writes the pairs into the row it is editing.

#include <QString>
#include <QVariant>
#include <vector>

namespace kf {
class Dataset;

struct SatirAtamasi {
    QString sutun;
    QVariant deger; // an invalid QVariant empties the column
};
using SatirAtamalari = std::vector<SatirAtamasi>;

// The value of a column in the list (the last one set), or an invalid QVariant
// when the list does not set it; `var` tells the two apart.
QVariant AtananDeger(const SatirAtamalari& atamalar, const QString& sutun, bool* var = nullptr);

// Writes every pair into the current row of a dataset that is being edited.
void AtamalariUygula(Dataset& ds, const SatirAtamalari& atamalar);

} // namespace kf
