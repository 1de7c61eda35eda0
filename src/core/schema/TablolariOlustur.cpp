#include "core/schema/TablolariOlustur.h"
#include "core/schema/SchemaUpgrade.h"

#include "core/schema/SchemaDdl.h"
#include "core/schema/SchemaSnapshot.h"
#include "core/schema/SchemaTables.h"
#include "platform/Connection.h"

#include <optional>

namespace kf::schema {

QStringList tablolariOlustur(Connection& db, const QList<TableDef>& tables)
{
    // Where the dialect wants schema changes in one write transaction, all
    // tables share it (one disk sync for a new database; a failed statement
    // leaves the others standing). Elsewhere each table and its key get a
    // transaction of their own, so a table never stands without its key.
    const bool singleStatementTables = db.dialect().schemaChangesInOneTransaction();
    std::optional<Transaction> all;
    if (singleStatementTables)
        all.emplace(db, true);

    const SchemaSnapshot existing = SchemaSnapshot::readTables(db);
    QStringList created;
    std::optional<DbError> firstFailure;

    for (const TableDef& t : tables) {
        if (existing.hasTable(t.name))
            continue;
        try {
            std::optional<Transaction> step;
            if (!singleStatementTables)
                step.emplace(db, true);
            for (const QString& sql : tableStatements(t, db.dialect()))
                db.exec(sql);
            if (step)
                step->commit();
            created << t.name;
        } catch (const DbError& e) {
            // Two workstations starting together race for the same table; the
            // loser finds it made and goes on.
            bool madeByOther = false;
            try {
                madeByOther = db.dialect().tableExists(db, t.name);
            } catch (const DbError&) {
            }
            if (!madeByOther && !firstFailure)
                firstFailure = e;
        }
    }
    if (all)
        all->commit();
    if (firstFailure)
        throw *firstFailure;
    return created;
}

QStringList TablolariOlustur(Connection& db)
{
    siralamaAnahtarlariniBildir();
    return tablolariOlustur(db, programTablolari());
}

}  // namespace kf::schema
