#pragma once
// The upgrade list that runs at every start, right after the table creation:
// column additions, widenings and precision changes, default rows, null
// repairs and indexes. Every step looks at the database first and changes
// nothing when its change is already there; the database's shape is read once
// at the start, so an up-to-date database costs only a few queries.

#include "core/schema/SchemaModel.h"
#include "core/schema/SchemaSnapshot.h"
#include "integrator/service/UretimAdresi.h"

#include <QDate>
#include <QString>
#include <functional>

namespace kf {
class Connection;
}

namespace kf::schema {

struct SchemaUpgradeOptions {
    // The integrator's production service: the address setting is the
    // office's, this is only the value a new database starts with.
    QString serviceAddress = QString::fromLatin1(integrator::kEFaturaVarsayilanAdres);
    QDate today;  // the day whose year gets its counter row; today when not set
    // Says what the list is doing while it takes long (the first start after
    // a new version on a large database): the step and how far it is, 0 to
    // 100 (-1: no measure). Runs between the batches of a long step and, on the
    // embedded database, within a long statement, every `ilerlemeAraligiMs`;
    // it repaints what shows it and lets the window's events through.
    std::function<void(const QString& adim, int yuzde)> ilerleme;
    int ilerlemeAraligiMs = 100;
};

// Runs the whole list in its fixed order. The first failing step ends the run
// with its DbError; the steps before it stay done and the next start repeats
// the list. A table that does not exist turns its steps into no-ops.
void upgradeSchema(Connection& db, const SchemaUpgradeOptions& options = {});

// The same list for a start that shows its progress in a window. On the
// embedded file the list runs on the connection's second connection, on that
// one's thread, while this thread goes on with its events (the progress among
// them) and waits for the end: the copying of a large table's pages that
// the disk may hold up for most of a second never stops the window. The
// list's error comes back here as it would from `upgradeSchema`. Elsewhere,
// and where the file has no second connection, it runs here.
void upgradeSchemaAside(Connection& db, const SchemaUpgradeOptions& options);

// Names the text columns that the embedded file orders by a stored key
// beside them (SortKeys.h). Once per process.
void siralamaAnahtarlariniBildir();

// The column and index routines of the list, usable one by one. They work on
// the snapshot given at construction and keep it up to date. Statements go to
// the connection, or to `execute` when one is given (to see what would run).
class SchemaUpgrader {
public:
    using Executor = std::function<void(const QString& sql)>;
    SchemaUpgrader(Connection& db, SchemaSnapshot snapshot, Executor execute = {});

    void KolonEkle(const QString& table, const QString& column, const ColumnType& type,
                   const QString& extra = QStringLiteral("null"));
    void VarsayilanliKolonEkle(const QString& table, const QString& column, const ColumnType& type,
                               const QString& nullability, const QString& defaultValue);
    void VarcharKolonDegistir(const QString& table, const QString& column, int oldLength, int newLength,
                              const QString& extra = QStringLiteral("null"));
    void NumericKolonDegistir(const QString& table, const QString& column, int oldPrecision, int oldScale,
                              int newPrecision, int newScale, const QString& extra = QStringLiteral("null"));
    void TamSayiKolonGenislet(const QString& table, const QString& column,
                              const QString& extra = QStringLiteral("null"));
    void IndexOlustur(const QString& table, const QString& index, const QString& columns);
    void IndexKaldir(const QString& table, const QString& index);

    const SchemaSnapshot& snapshot() const { return m_snapshot; }

private:
    void addColumn(const QString& table, const QString& column, const ColumnType& type, const QString& statement);
    void noteColumn(const QString& table, const QString& column, const ColumnType& type);
    QString typeText(const ColumnType& type) const;

    void run(const QString& sql);

    Connection& m_db;
    SchemaSnapshot m_snapshot;
    Executor m_execute;
};

}  // namespace kf::schema
