#pragma once
// A table description that DDL code walks: tables, columns with their types,
// keys and defaults. Column lists are written in the compact text form
// "NAME type [not null] [default X]", e.g. "FTIPTAL bit default 0", and parsed
// once; that keeps each description readable next to the other DDL texts.

#include "platform/Dialect.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

namespace kf::schema {

struct ColumnType {
    ColType type = ColType::Int;
    int size = 0;   // varchar length or numeric precision
    int scale = 0;  // numeric scale

    bool operator==(const ColumnType&) const = default;
};

struct ColumnDef {
    QString name;
    ColumnType type;
    bool identity = false;    // auto-numbered key, seed 1 step 1
    bool notNull = false;
    QString defaultValue;     // SQL literal as written ("0", "'EFA'"), empty for none
};

struct ForeignKeyDef {
    QString name;
    QString column;
    QString parentTable;
    QString parentColumn;
};

struct TableDef {
    QString name;
    QString primaryKeyName;
    QString primaryKeyColumn;
    std::optional<ForeignKeyDef> foreignKey;
    QList<ColumnDef> columns;

    const ColumnDef* column(QStringView columnName) const;
};

// Compact form used by the descriptions: one foreign key per table at most.
struct ForeignKeySpec {
    const char* name = nullptr;
    const char* column = nullptr;
    const char* parentTable = nullptr;
    const char* parentColumn = nullptr;
};

struct TableSpec {
    const char* name;
    const char* primaryKeyName;
    const char* primaryKeyColumn;
    ForeignKeySpec foreignKey;
    const char* columns;  // "A int identity, B varchar(3), C numeric(18,2) default 0"
};

// Parses "varchar(60)", "numeric(18,2)", "int", "datetime", "bit", "image",
// "text", "ntext", "float", "smallint", "char(1)", "nvarchar(40)".
// Throws std::invalid_argument on anything else.
ColumnType parseColumnType(QStringView text);

// Parses one column: "NAME type [identity] [not null|null] [default LITERAL]".
ColumnDef parseColumn(QStringView text);

// Splits a comma separated column list (commas inside parentheses kept).
QList<ColumnDef> parseColumns(QStringView text);

TableDef buildTable(const TableSpec& spec);
QList<TableDef> buildTables(const TableSpec* begin, const TableSpec* end);

}  // namespace kf::schema
