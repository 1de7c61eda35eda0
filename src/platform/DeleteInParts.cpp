/*
 * Deletes the rows that a condition selects, working in ranges of an integer key. It first reads
 * the smallest and largest matching key, then runs one DELETE per half-open key range, each
 * committed in its own write transaction, with the optional callback called before each range.
 */
#include "platform/DeleteInParts.h"

#include <QSqlQuery>
#include <algorithm>

#include "platform/Connection.h"
#include "platform/Dialect.h"
#include "platform/Transaction.h"

namespace kf {

void deleteInParts(Connection& c, const QString& table, const QString& key, const QString& condition,
                   const QVariantMap& params, int keysPerPart, const std::function<void()>& between)
{
    qint64 first = 0;
    qint64 last = -1;
    {
        QSqlQuery q = c.query(QStringLiteral("SELECT MIN(%1), MAX(%1) FROM %2 WHERE %3").arg(key, table, condition),
                              params);
        // With no matching row, MIN is NULL, so nothing is deleted and the function returns at
        // once.
        if (!q.next() || q.value(0).isNull())
            return;
        first = q.value(0).toLongLong();
        last = q.value(1).toLongLong();
    }
    const QString sql = QStringLiteral("DELETE FROM %1%4 WHERE (%2) AND %3 >= :PARCA_ILK AND %3 < :PARCA_SON")
                            .arg(table, condition, key, c.dialect().byKeyOnly());
    // A keysPerPart of zero or less becomes 1. With keys 1..250 and a step of 100, the ranges are
    // [1,101), [101,201) and [201,301).
    const qint64 step = std::max(1, keysPerPart);
    for (qint64 from = first; from <= last; from += step) {
        if (between)
            between();
        // Each range copies the caller's params, adding only its own bounds.
        QVariantMap p = params;
        p.insert(QStringLiteral("PARCA_ILK"), from);
        p.insert(QStringLiteral("PARCA_SON"), from + step);
        // Through the write queue: a writer that began its next statement
        // at once would take the lock back before a waiting one woke.
        Transaction t(c, true);
        c.exec(sql, p);
        t.commit();
    }
}

} // namespace kf
