#pragma once
#include "invoicing/lines/FaturaSatirlari.h"

namespace kf::einvoice {

class FaturaSatiri;

// The lines of the invoice as the builder of its layout gives them, from the
// row the screen holds (unsaved values included); no lines for a layout
// outside 0 to 6.
TFaturaLines FaturaSatirlariniOlustur(const FaturaSatiri& f);

} // namespace kf::einvoice
