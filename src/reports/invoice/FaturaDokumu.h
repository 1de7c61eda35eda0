#pragma once
#include <functional>
#include <memory>

#include "platform/Dataset.h"
#include "reports/engine/Report.h"
#include "reports/invoice/FaturaDokumTablosu.h"

namespace kf {
class TDM1;

// The frame every invoice layout shares: the page of its table row, one
// detail band printed once for the one invoice, and its own single-row
// invoice query, so that a layout always prints the invoice as stored.
class FaturaDokumu : public report::Report {
public:
    FaturaDokumu(TDM1& dm, const FaturaDokumTanimi& tanim, report::Form form);
    ~FaturaDokumu() override;

    TDM1& dm;
    const FaturaDokumTanimi& tanim;
    // "SELECT * FROM FTFATURA WITH(NOLOCK)" "WHERE FTFATURAID = :FTFATURAID"
    Dataset AQFatura;
    report::Band& DetailBand1;

    // TQrpFaturaOngoruntu, TQrpFaturaDokum, ...
    QString SinifAdi() const;
    // Closes the query, points it at the invoice and opens it.
    void FaturaAc(qint64 faturaId);
};

// The layout of `faturaTuru` in the form asked for; nullptr outside 0 to 6.
std::unique_ptr<FaturaDokumu> FaturaDokumuYap(TDM1& dm, int faturaTuru, report::Form form);

// Tests put a layout of their own in place of the table's (an empty function
// restores the table).
using FaturaDokumuYapici = std::function<std::unique_ptr<FaturaDokumu>(TDM1&, int faturaTuru, report::Form)>;
void FaturaDokumuYapiciAta(FaturaDokumuYapici yapici);

} // namespace kf
