#include "core/schema/SchemaUpgrade.h"

#include "core/schema/SqlServerUpgradeSql.h"
#include "core/schema/UpgradeSteps.h"
#include "core/schema/VarsayilanSatirlar.h"
#include "platform/Connection.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <optional>

namespace kf::schema {

namespace {

// The default named in an extra text such as "null default 0".
QString defaultInExtra(const QString& extra)
{
    static const QRegularExpression re(QStringLiteral(R"(\bdefault\s+(.+)$)"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(extra);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

// On the embedded database a null repair would read its whole table at every
// start, which grows with the office's documents. An index holding only the
// rows still to repair (empty once they are repaired, so writes of ordinary
// rows never touch it) lets the repair find them at once. Made on the first
// start that runs the repair, with one last full read.
void onarimIndeksiOlustur(Connection& db, const QString& table, const QString& sql)
{
    static const QRegularExpression re(QStringLiteral(R"(\bWHERE\s+(\w+)\s+IS\s+NULL\s*$)"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(sql);
    if (!m.hasMatch())
        return;
    const QString column = m.captured(1);
    db.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS %1_%2_ONARIM ON %1 (%2) WHERE %2 IS NULL").arg(table, column));
}

QString quoted(const QString& text)
{
    QString t = text;
    t.replace(u'\'', QStringLiteral("''"));
    return u'\'' + t + u'\'';
}

}  // namespace

SchemaUpgrader::SchemaUpgrader(Connection& db, SchemaSnapshot snapshot, Executor execute)
    : m_db(db),
      m_snapshot(std::move(snapshot)),
      m_execute(std::move(execute)),
      m_sqlServer(db.dialect().backEnd() == BackEnd::SqlServer)
{
}

void SchemaUpgrader::run(const QString& sql)
{
    if (m_execute)
        m_execute(sql);
    else
        m_db.exec(sql);
}

void SchemaUpgrader::noteColumn(const QString& table, const QString& column, const ColumnType& type)
{
    ColumnInfo c;
    c.name = column;
    c.typeName = sqlServerTypeText(type);
    c.length = type.size;
    c.precision = type.size;
    c.scale = type.scale;
    m_snapshot.noteColumn(table, c);
}

void SchemaUpgrader::addColumn(const QString& table, const QString& column, const ColumnType& type,
                               const QString& sqlServerStatement, const QString& sqliteDefault)
{
    if (!m_snapshot.hasTable(table) || m_snapshot.column(table, column))
        return;
    try {
        if (m_sqlServer) {
            run(sqlServerStatement);
        } else {
            QString sql = QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                              .arg(table, column, m_db.dialect().columnType(type.type, type.size, type.scale));
            if (!sqliteDefault.isEmpty())
                sql += QStringLiteral(" DEFAULT ") + sqliteDefault;
            run(sql);
        }
    } catch (const DbError&) {
        // Another workstation starting at the same moment may have added it.
        if (!m_db.dialect().columnExists(m_db, table, column))
            throw;
    }
    noteColumn(table, column, type);
}

void SchemaUpgrader::KolonEkle(const QString& table, const QString& column, const ColumnType& type,
                               const QString& extra)
{
    addColumn(table, column, type,
              m_sqlServer ? sqlserver::kolonEkleSql(table, m_snapshot.tableId(table), column,
                                                    sqlServerTypeText(type), extra)
                          : QString(),
              defaultInExtra(extra));
}

void SchemaUpgrader::VarsayilanliKolonEkle(const QString& table, const QString& column, const ColumnType& type,
                                           const QString& nullability, const QString& defaultValue)
{
    // SQLite gives existing rows the default of an added column, as WITH VALUES does.
    addColumn(table, column, type,
              m_sqlServer ? sqlserver::varsayilanliKolonEkleSql(table, m_snapshot.tableId(table), column,
                                                                sqlServerTypeText(type), nullability,
                                                                defaultValue)
                          : QString(),
              defaultValue);
}

void SchemaUpgrader::VarcharKolonDegistir(const QString& table, const QString& column, int oldLength,
                                          int newLength, const QString& extra)
{
    // SQLite keeps text of any length in any column: nothing to change there.
    const ColumnInfo* c = m_snapshot.column(table, column);
    if (!m_sqlServer || !c || c->length != oldLength)
        return;
    run(sqlserver::varcharKolonDegistirSql(table, m_snapshot.tableId(table), column, oldLength, newLength,
                                                 extra));
    noteColumn(table, column, ColumnType{ColType::Varchar, newLength, 0});
}

void SchemaUpgrader::NumericKolonDegistir(const QString& table, const QString& column, int oldPrecision,
                                          int oldScale, int newPrecision, int newScale, const QString& extra)
{
    const ColumnInfo* c = m_snapshot.column(table, column);
    if (!m_sqlServer || !c || c->precision != oldPrecision || c->scale != oldScale)
        return;
    run(sqlserver::numericKolonDegistirSql(table, m_snapshot.tableId(table), column, oldPrecision,
                                                 oldScale, newPrecision, newScale, extra));
    noteColumn(table, column, ColumnType{ColType::Numeric, newPrecision, newScale});
}

void SchemaUpgrader::IndexOlustur(const QString& table, const QString& index, const QString& columns)
{
    // Index names are per table on SQL Server but per database on SQLite.
    const QString name = m_db.dialect().indexName(table, index);
    if (!m_snapshot.hasTable(table) || m_snapshot.hasIndex(table, name))
        return;
    if (m_sqlServer) {
        try {
            run(sqlserver::indexOlusturSql(table, name, columns));
        } catch (const DbError&) {
            try {
                run(sqlserver::indexOlusturEskiSql(table, name, columns));
            } catch (const DbError&) {
                if (!m_db.dialect().indexExists(m_db, table, name))
                    throw;
            }
        }
    } else {
        run(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)").arg(name, table, columns));
    }
    m_snapshot.noteIndex(table, name);
}

void upgradeSchema(Connection& db, const SchemaUpgradeOptions& options)
{
    // The embedded database runs the whole list as one write transaction: one
    // disk sync instead of one per statement, and a second program starting on
    // the same file waits instead of racing. On the shared server every
    // statement commits by itself, so that the customs application's tables
    // are never held locked for the length of the list.
    const bool oneTransaction = db.dialect().backEnd() == BackEnd::Sqlite;
    const IslemKipi kip = oneTransaction ? IslemKipi::AcikIslemIcinde : IslemKipi::KendiIslemi;
    std::optional<Transaction> all;
    if (oneTransaction)
        all.emplace(db, true);

    SchemaUpgrader u(db, SchemaSnapshot::read(db));
    const QDate today = options.today.isValid() ? options.today : QDate::currentDate();

    for (const UpgradeStep& step : yukseltmeAdimlari()) {
        switch (step.kind) {
        case StepKind::Kolonlar:
            for (const ColumnChange& c : step.columns) {
                switch (c.op) {
                case ColumnChange::Op::Ekle:
                    u.KolonEkle(step.table, c.column, c.type, c.extra);
                    break;
                case ColumnChange::Op::VarsayilanliEkle: {
                    QString value = c.defaultValue;
                    if (value == QStringView(kServisAdresiYertutucu))
                        value = quoted(options.serviceAddress);
                    u.VarsayilanliKolonEkle(step.table, c.column, c.type, c.extra, value);
                    break;
                }
                case ColumnChange::Op::VarcharDegistir:
                    u.VarcharKolonDegistir(step.table, c.column, c.oldType.size, c.type.size, c.extra);
                    break;
                case ColumnChange::Op::NumericDegistir:
                    u.NumericKolonDegistir(step.table, c.column, c.oldType.size, c.oldType.scale, c.type.size,
                                           c.type.scale, c.extra);
                    break;
                }
            }
            break;
        case StepKind::Indeksler:
            for (const IndexChange& i : step.indexes) {
                u.IndexOlustur(step.table, i.name, i.columns);
                // Index builds on large tables take time; keep the window alive.
                if (QCoreApplication::instance())
                    QCoreApplication::processEvents();
            }
            break;
        case StepKind::KomisyonTipleri:
            if (u.snapshot().hasTable(step.table))
                KomisyonTipleriniOlustur(db, kip);
            break;
        case StepKind::MarjinSatirlari:
            if (u.snapshot().hasTable(step.table))
                for (int set : step.marginSets)
                    VarsayilanMarjinOlustur(db, set, kip);
            break;
        case StepKind::Guncelleme:
            if (u.snapshot().hasTable(step.table)) {
                if (oneTransaction)
                    onarimIndeksiOlustur(db, step.table, step.sql);
                db.exec(step.sql);
            }
            break;
        case StepKind::YilSayaci:
            if (u.snapshot().hasTable(step.table))
                YilSayacSatiriOlustur(db, today.year(), kip);
            break;
        }
    }
    if (all)
        all->commit();
}

}  // namespace kf::schema
