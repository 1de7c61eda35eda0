#pragma once
// A dataset's rows read apart from the dataset: on any connection to the same
// database and on that connection's thread (a list's page read beside the
// window), packed as the dataset keeps them. The dataset's own reading packs
// its rows here too.
#include "platform/Dataset.h"
#include "platform/PackedRow.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <vector>

class QSqlQuery;

namespace kf {

class Connection;
class Dialect;
class SqliteCursor;

// The data fields of a dataset: their names (the columns they read) and types.
struct RowLayout {
    QString dataset; // its name, for the message of a column the statement lacks
    QStringList columns;
    std::vector<FieldType> types;
};

// The data fields of `ds` (before its calculated ones).
RowLayout rowLayoutOf(Dataset& ds);

// The rows of `sql`, each with the layout's columns in its types. Throws
// DbError, with "HATA: " naming a column the statement lacks.
std::vector<PackedRow> readPackedRows(Connection& c, const QString& sql, const QVariantMap& params,
                                      const RowLayout& layout);

// Column of `result` (a statement's column names) for each of the layout's,
// by name; DbError naming a column the statement `sql` lacks.
std::vector<int> columnsByName(const QStringList& result, const RowLayout& layout, const QString& sql);

// The rows of a statement under way (from its current row on), column
// `columnOf[i]` of the result for field i.
std::vector<PackedRow> packRows(SqliteCursor& cursor, bool more, const std::vector<FieldType>& types,
                                const std::vector<int>& columnOf, const Dialect& dialect);
std::vector<PackedRow> packRows(QSqlQuery& q, const std::vector<FieldType>& types, const std::vector<int>& columnOf,
                                const Dialect& dialect);

} // namespace kf
