#pragma once
// The list of registered declarations of the customs application that have no
// invoice yet ("Fatura Kesilmemiş Beyannameler") without its screen: the query
// for a year, a declaration type or a registration number, and the firm that
// "&Fatura Kes" invoices for the current declaration.
#include <QString>
#include <QVariantMap>

#include "platform/Select.h"

namespace kf {
class Dataset;

// " Türü ": 0 all, 1 imports, 2 exports.
enum class FKBTuru { Tumu = 0, Ithalat = 1, Ihracat = 2 };

struct FKBKosulu {
    int yil = 0;
    FKBTuru tur = FKBTuru::Tumu;
    // A registration number (blanks trimmed here) replaces year and type.
    QString tescilNo;
};

// The read and its bound values (":YIL" or ":TESCILNO"); typed text never
// becomes part of the SQL.
struct FKBSorgusu {
    Select secim;
    QVariantMap parametreler;
};
FKBSorgusu FKBSorgusuOlustur(const FKBKosulu& kosul);

// Runs the query into `ds` (closed and opened again).
void FKBListele(Dataset& ds, const FKBKosulu& kosul);

// The choice "&Fatura Kes" hands back for the current row: the sender of an
// export declaration (BEYANTURU "EX" or REJIMKODU "TREX"), else the receiver.
struct FKBSecimi {
    qint64 firmaId = 0;
    int dosyaYil = 0;
    int dosyaNo = 0;
};
FKBSecimi FKBSecimiOku(Dataset& ds);

} // namespace kf
