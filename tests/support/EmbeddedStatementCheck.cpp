#include "EmbeddedStatementCheck.h"

#include <QSet>
#include <QStringList>

#include "SqlTranslate.h"
#include "core/schema/KelvoTablolari.h"
#include "core/schema/SchemaTables.h"
#include "core/schema/UpgradeSteps.h"
#include "platform/Connection.h"
#include "platform/Dialect.h"

namespace kf::test {

namespace {

using namespace schema;

// The columns that hold text in every table of the program and of the
// customs application that has them, from their definitions: the check runs
// no statement of its own, which a test counting a connection's statements
// would see.
QSet<QString> textColumns()
{
    QSet<QString> text, other;
    const auto note = [&](const QString& name, ColType type) {
        const bool isText = type == ColType::Varchar || type == ColType::NVarchar || type == ColType::Char ||
                            type == ColType::Text || type == ColType::NText;
        (isText ? text : other).insert(name.toUpper());
    };
    for (const QList<TableDef>* tables : {&schema::programTablolari(), &schema::kelvoTablolari()})
        for (const TableDef& t : *tables)
            for (const ColumnDef& c : t.columns)
                note(c.name, c.type.type);
    for (const UpgradeStep& s : schema::yukseltmeAdimlari())
        for (const ColumnChange& c : s.columns)
            note(c.column, c.type.type);
    return text - other;
}

} // namespace

void checkEmbeddedStatements()
{
    Connection::setTextCheck([](const Connection& c, const QString& sql) {
        if (!c.sqliteHandle())
            return;
        static const QSet<QString> text = textColumns();
        const bool turkishOrder = !c.dialect().forms().textOrder.isEmpty();
        const QString own = translateToSqlite(sql, turkishOrder, [&text](const QString& column) {
            return text.contains(column.toUpper());
        });
        if (own != sql)
            throw DbError(QStringLiteral("A statement not written for the embedded database:\n%1\nwhich it reads as:\n%2")
                              .arg(sql, own),
                          sql);
    });
}

} // namespace kf::test
