#pragma once
#include <functional>
#include <memory>

#include "reports/document/BelgeDokumu.h"
#include "reports/invoice/FaturaDokumTablosu.h"

namespace kf {

// An invoice layout: the stored-document frame on FTFATURA, its query
// named AQFatura, printing its detail band once for the one invoice.
class FaturaDokumu : public TasarliDokum<FaturaDokumu> {
public:
    FaturaDokumu(TDM1& dm, const FaturaDokumTanimi& tanim, report::Form form);

    Dataset& AQFatura;

    void FaturaAc(qint64 faturaId) { BelgeAc(faturaId); }
};

extern const BelgeKaynagi kFaturaKaynagi;

// The layout of `faturaTuru` in the form asked for; nullptr outside 0 to 6.
std::unique_ptr<FaturaDokumu> FaturaDokumuYap(TDM1& dm, int faturaTuru, report::Form form);

// Tests put a layout of their own in place of the table's (an empty function
// restores the table).
using FaturaDokumuYapici = std::function<std::unique_ptr<FaturaDokumu>(TDM1&, int faturaTuru, report::Form)>;
void FaturaDokumuYapiciAta(FaturaDokumuYapici yapici);

} // namespace kf
