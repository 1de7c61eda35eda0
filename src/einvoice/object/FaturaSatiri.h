#pragma once
#include "platform/RowReader.h"

namespace kf::einvoice {

// The invoice row as e-invoicing reads it: the current record of the invoice
// screen's dataset, with whatever the screen holds unsaved in its edit buffer.
// Every e-invoice build reads the row through here, so where the row comes
// from is decided in one place. The reads are the typed row reader's.
class FaturaSatiri : public RowReader {
public:
    explicit FaturaSatiri(Dataset& fatura) : RowReader(fatura) {}
};

} // namespace kf::einvoice
