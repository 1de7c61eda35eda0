#pragma once
#include <QString>
#include "platform/Dataset.h"

class QSqlField;

namespace kf {

class Dialect;

struct FieldSpec {
    FieldType type = FieldType::String;
    int size = 0;
};

// The field a declared column type ("numeric(18,2)", "varchar(40)", "ntext" …) becomes.
FieldSpec fieldSpecFromDeclaredType(const Dialect& dialect, const QString& declared);
// The field for a result column the driver alone describes (expressions, ODBC).
FieldSpec fieldSpecFromDriver(const QString& driverName, const QSqlField& f);

} // namespace kf
