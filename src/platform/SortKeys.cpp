#include "platform/SortKeys.h"
#include "platform/Connection.h"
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

bool fillMissingSortKeys(Connection& c, const SortKeyColumn& column)
{
    const QString missing = QStringLiteral(" WHERE %1 IS NULL AND %2 IS NOT NULL").arg(column.key, column.text);
    {
        QSqlQuery q = c.query(QStringLiteral("SELECT TOP 1 1 FROM ") + column.table + missing);
        if (!q.next())
            return false;
    }
    c.exec(QStringLiteral("UPDATE %1 SET %2 = TR_SORTKEY(%3)").arg(column.table, column.key, column.text) + missing);
    return true;
}

} // namespace kf
