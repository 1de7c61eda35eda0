#pragma once
// Fills a free row of the invoice the screen holds from the service-item
// chooser: prepares the data module's answer fields, opens the chooser, asks
// the transfer question for a priced CIF$ item, writes the rows and the log,
// and recomputes the layout's totals. The invoice screen's row pick buttons
// (">", "Listeden seç") call it with their row number; the screen then
// refreshes its row locks (AciklamaAlanKontrol).
#include <QString>
#include <functional>

class QWidget;

namespace kf {

class Dataset;

struct KalemSecimPencereleri {
    // Opens the chooser for the firm (an ADRESID as text, "0" without one).
    std::function<void(const QString& firmaId)> secim;
    // Asks the transfer question over the log in the data module; answers OnaySonuc.
    std::function<int()> onay;
};
// The real windows, owned by `ebeveyn` while they are open.
KalemSecimPencereleri KalemSecimPencereleriGetir(QWidget* ebeveyn);

// Alan: the row number (1..14); Tip: 0 for FaturaTuru 3 and 4, 6 for 5, 7 for
// 6. `fatura` is the invoice dataset in edit or insert mode. Shows the
// message of a transfer that does not fit through the message layer.
void KalemAciklamaGetir(Dataset& fatura, int Alan, int Tip, const KalemSecimPencereleri& pencereler);

} // namespace kf
