#include "core/schema/TablolariOlustur.h"

#include "core/schema/SchemaDdl.h"
#include "core/schema/SchemaSnapshot.h"
#include "core/schema/SchemaTables.h"
#include "platform/Connection.h"

#include <optional>

namespace kf::schema {

QStringList tablolariOlustur(Connection& db, const QList<TableDef>& tables)
{
    const SchemaSnapshot existing = SchemaSnapshot::readTables(db);
    QStringList created;
    std::optional<DbError> firstFailure;

    for (const TableDef& t : tables) {
        if (existing.hasTable(t.name))
            continue;
        try {
            Transaction tr(db, true);
            for (const QString& sql : tableStatements(t, db.dialect()))
                db.exec(sql);
            tr.commit();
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
    if (firstFailure)
        throw *firstFailure;
    return created;
}

QStringList TablolariOlustur(Connection& db)
{
    return tablolariOlustur(db, programTablolari());
}

}  // namespace kf::schema
