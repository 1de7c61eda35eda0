#pragma once
// The save of a receipt row, the same for collection and payment receipts.
//
// A new receipt takes its number from the pool (when it carries one), is
// posted, gets its first line and moves the pool past its number, all in one
// write transaction under the pool's lock: two workstations never store the
// same number, and a failure anywhere leaves neither a receipt, a line nor a
// moved pool behind. A stored receipt is posted with its updater; a series or
// number of it changed by hand that another receipt of the series holds (or
// out of the pool's range) is refused with UserError naming the number's
// column. Either way the total is that of the stored lines.
//
// The lines dataset is reopened for the new receipt. Both datasets come back
// in edit mode; after an exception they are as before the save.
#include <QDateTime>
#include <QString>
#include <optional>

#include "core/numbering/NumaraHavuzu.h"
#include "platform/DocumentWrite.h"

namespace kf {
class Connection;
class Dataset;
struct MakbuzTanimi;

struct MakbuzKayitGirdisi {
    bool yeni = false;
    bool numarali = false; // the receipt carries a series and number (of the pool)
    QString kullanici;
    QDateTime simdi;
};

// The series and number taken from the pool, nullopt when none was taken.
std::optional<AlinanNo> MakbuzKaydet(Connection& c, Dataset& belge, Dataset& satirlar, const MakbuzTanimi& t,
                                     const MakbuzKayitGirdisi& g);

// Inside the write of a stored receipt that carries a number: its series and
// number as typed are checked against the pool (see NumaraHavuzu::yazilanNoyuDenetle).
void MakbuzNumarasiniDenetle(Connection& c, Dataset& belge, const MakbuzTanimi& t);

// Opens the lines of the receipt `id` (closed datasets and new receipts alike).
void MakbuzSatirlariniAc(Dataset& satirlar, const MakbuzTanimi& t, qint64 id);

// The receipt for the document write: its total is the sum of its lines' amounts.
DocumentKind MakbuzBelgesi(const MakbuzTanimi& t);

} // namespace kf
