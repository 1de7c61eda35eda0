#pragma once
// The blocks the invoice screen's field lock switches (KontrolleriAcKapa),
// each with the controls it leaves alone: the read-only displays of names,
// totals and withholding amounts that no user types into. The header, the
// file row and layout 0's project block with its grids are not among them.

#include <vector>

#include "platform/ui/FieldLock.h"

namespace kf {

// The firm and declaration blocks, the blocks of layout `faturaTuru` (0 to 6;
// another value gives layout 0's) and the e-invoice block, in that order.
// Each block is a group of FaturaYerlesimleri with its HaricKontroller.
std::vector<LockBlock> KilitBloklari(int faturaTuru);

} // namespace kf
