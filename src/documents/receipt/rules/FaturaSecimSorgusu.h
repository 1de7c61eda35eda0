#pragma once
// The invoice picker's list: the live invoices of the period, both days
// whole, of one firm or of all, newest first. Void invoices are never
// offered; open and closed ones both are. The firm is bound, not spliced.
#include <QDate>
#include <QString>
#include <QVariantMap>

namespace kf {
class Dialect;

struct FaturaSecimSorgusu {
    QString sql;
    QVariantMap parametreler;
};

// `firmaId` 0 or less: every firm.
FaturaSecimSorgusu FaturaSecimSorgusuOlustur(const Dialect& d, int firmaId, const QDate& baslangic, const QDate& bitis);

} // namespace kf
