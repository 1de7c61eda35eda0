#include "platform/SortKeys.h"
#include "platform/Select.h"
#include "platform/Connection.h"
#include "platform/Transaction.h"
#include <QMutex>
#include <QSqlQuery>

namespace kf {

namespace {

QMutex lock;
QList<SortKeyColumn>& all()
{
    static QList<SortKeyColumn> columns;
    return columns;
}

} // namespace

void addSortKeyColumns(const QList<SortKeyColumn>& columns)
{
    const QMutexLocker l(&lock);
    for (const SortKeyColumn& c : columns) {
        bool known = false;
        for (const SortKeyColumn& k : std::as_const(all()))
            known = known || (k.table.compare(c.table, Qt::CaseInsensitive) == 0 &&
                              k.text.compare(c.text, Qt::CaseInsensitive) == 0);
        if (!known)
            all() << c;
    }
}

QList<SortKeyColumn> sortKeyColumns(const QString& table)
{
    const QMutexLocker l(&lock);
    QList<SortKeyColumn> out;
    for (const SortKeyColumn& c : std::as_const(all()))
        if (c.table.compare(table, Qt::CaseInsensitive) == 0)
            out << c;
    return out;
}

bool keepsSortKeys(const Connection& c)
{
    // The file's own handle carries TR_SORTKEY(), which the keys are made by.
    return c.sqliteHandle() != nullptr;
}

namespace {

QString missingKeys(const SortKeyColumn& column)
{
    return QStringLiteral("%1 IS NULL AND %2 IS NOT NULL").arg(column.key, column.text);
}

QString fillSql(const SortKeyColumn& column)
{
    return QStringLiteral("UPDATE %1 SET %2 = TR_SORTKEY(%3) WHERE ").arg(column.table, column.key, column.text) +
           missingKeys(column);
}

} // namespace

bool hasMissingSortKeys(Connection& c, const SortKeyColumn& column)
{
    const Select any{.columns = QStringLiteral("1"), .from = {column.table, {}, TableRead::Plain},
                     .where = {missingKeys(column)}, .limit = 1};
    QSqlQuery q = c.query(any.sql(c.dialect()));
    return q.next();
}

bool fillMissingSortKeys(Connection& c, const SortKeyColumn& column)
{
    if (!hasMissingSortKeys(c, column))
        return false;
    c.exec(fillSql(column));
    return true;
}

qint64 fillMissingSortKeysInBatches(Connection& c, const SortKeyColumn& column, int batchRows,
                                    const std::function<void(qint64 done, qint64 total)>& progress)
{
    qint64 total = 0;
    QVariant from;
    {
        QSqlQuery q = c.query(QStringLiteral("SELECT COUNT(*), MIN(%1) FROM %2 WHERE ").arg(column.row, column.table) +
                              missingKeys(column));
        if (q.next()) {
            total = q.value(0).toLongLong();
            from = q.value(1);
        }
    }
    if (total == 0)
        return 0;
    if (progress)
        progress(0, total);
    // The last key of the next batch: the key's own index gives the batch's
    // keys in order, whatever gaps they have.
    const QString batchKeys = Select{.columns = column.row,
                                     .from = {column.table, {}, TableRead::Plain},
                                     .where = {column.row + QStringLiteral(" >= :A")},
                                     .orderBy = {{column.row}},
                                     .limit = std::max(1, batchRows)}
                                  .sql(c.dialect());
    const QString fill = fillSql(column) + QStringLiteral(" AND %1 >= :A AND %1 <= :B").arg(column.row);
    qint64 done = 0;
    while (from.isValid() && !from.isNull()) {
        QVariant to;
        {
            QSqlQuery q = c.query(batchKeys, {{QStringLiteral("A"), from}});
            while (q.next())
                to = q.value(0);
        }
        if (!to.isValid() || to.isNull())
            break;
        Transaction t(c, true);
        c.exec(fill, {{QStringLiteral("A"), from}, {QStringLiteral("B"), to}});
        done += c.rowsAffected();
        t.commit();
        if (progress)
            progress(std::min(done, total), total);
        from = c.scalar(QStringLiteral("SELECT MIN(%1) FROM %2 WHERE %1 > :B").arg(column.row, column.table),
                        {{QStringLiteral("B"), to}});
    }
    return done;
}

} // namespace kf
