#pragma once

class QTableView;

namespace kf {

// Every shown column as wide as its header and the rows read so far; the
// column `genisSutun` (the name, as a rule) takes what is left of the width.
// Call it after the rows are read: columns keep their measured width and can
// still be dragged.
void SutunlariSigdir(QTableView* grid, int genisSutun);

} // namespace kf
