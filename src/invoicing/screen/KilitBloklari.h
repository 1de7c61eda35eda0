#pragma once
// The blocks the invoice screen's field lock switches (KontrolleriAcKapa),
// each with the controls it leaves alone: the read-only displays of names,
// totals and withholding amounts that no user types into. The header, the
// file row and layout 0's project block with its grids are not among them.

#include <QString>
#include <vector>

namespace kf {

struct KilitBlogu {
    const char* ad;    // component name of the block's frame (a group of FaturaYerlesimleri)
    const char* haric; // HaricKontroller: component names, each followed by ";"
};

// The firm and declaration blocks, the blocks of layout `faturaTuru` (0 to 6;
// another value gives layout 0's) and the e-invoice block, in that order.
std::vector<KilitBlogu> KilitBloklari(int faturaTuru);

// True when `ad` is one of the names of a HaricKontroller list.
bool HaricMi(const QString& haric, const QString& ad);

} // namespace kf
