#include "core/schema/SchemaUpgrade.h"

#include "core/schema/KelvoTablolari.h"
#include "core/schema/SiralamaAnahtarlari.h"
#include "core/schema/UpgradeSteps.h"
#include "core/schema/VarsayilanSatirlar.h"
#include "core/schema/SchemaTables.h"
#include "platform/Clock.h"
#include "platform/Connection.h"
#include "platform/Select.h"
#include "platform/StatementPulse.h"

#include <QLocale>

#include <algorithm>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>
#include <QThread>
#include <mutex>
#include <optional>

namespace kf::schema {

namespace {

// A repair "UPDATE T SET C = … WHERE …": the column it writes, the rows it
// takes, and the rows an index of those still to repair holds (a null
// repair's: those whose column is null, its last condition).
struct Onarim {
    QString column;
    QString where;
    QString indexWhere;
};

std::optional<Onarim> repairOf(const QString& sql)
{
    static const QRegularExpression update(QStringLiteral(R"(^UPDATE\s+\w+\s+SET\s+(\w+)\s*=.*?\bWHERE\b\s*(.+)$)"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression isNull(QStringLiteral(R"(\bWHERE\b(?:.*\bAND)?\s+(\w+)\s+IS\s+NULL\s*$)"),
                                           QRegularExpression::CaseInsensitiveOption);
    const auto m = update.match(sql);
    if (!m.hasMatch())
        return std::nullopt;
    Onarim o{m.captured(1), m.captured(2).trimmed(), m.captured(2).trimmed()};
    if (const auto n = isNull.match(sql); n.hasMatch())
        o.indexWhere = n.captured(1) + QStringLiteral(" IS NULL");
    return o;
}

// The stored sort keys of the lists an index's columns name.
QStringList namedSortKeys(const QString& columns)
{
    QStringList out;
    for (const SortKeyColumn& k : siralamaAnahtarlari())
        if (columns.contains(u'[' + k.key + u']', Qt::CaseInsensitive))
            out << k.key;
    return out;
}

// Rows of a table whose sort keys one write transaction fills: a few tens of
// milliseconds of work, so that the window answers between two of them.
constexpr int kAnahtarParcasi = 5000;

QString quoted(const QString& text)
{
    QString t = text;
    t.replace(u'\'', QStringLiteral("''"));
    return u'\'' + t + u'\'';
}

}  // namespace

SchemaUpgrader::SchemaUpgrader(Connection& db, SchemaSnapshot snapshot, Executor execute)
    : m_db(db), m_snapshot(std::move(snapshot)), m_execute(std::move(execute))
{
}

void SchemaUpgrader::run(const QString& sql)
{
    if (m_execute)
        m_execute(sql);
    else
        m_db.exec(sql);
}

QString SchemaUpgrader::typeText(const ColumnType& type) const
{
    return m_db.dialect().columnType(type.type, type.size, type.scale);
}

void SchemaUpgrader::noteColumn(const QString& table, const QString& column, const ColumnType& type)
{
    ColumnInfo c;
    c.name = column;
    c.typeName = typeText(type);
    c.length = type.size;
    c.precision = type.size;
    c.scale = type.scale;
    m_snapshot.noteColumn(table, c);
}

void SchemaUpgrader::addColumn(const QString& table, const QString& column, const ColumnType& type,
                               const QString& statement)
{
    if (!m_snapshot.hasTable(table) || m_snapshot.column(table, column))
        return;
    try {
        run(statement);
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
              m_db.dialect().addColumnSql(table, m_snapshot.tableId(table), column, typeText(type), extra));
}

void SchemaUpgrader::VarsayilanliKolonEkle(const QString& table, const QString& column, const ColumnType& type,
                                           const QString& nullability, const QString& defaultValue)
{
    addColumn(table, column, type,
              m_db.dialect().addColumnWithDefaultSql(table, m_snapshot.tableId(table), column, typeText(type),
                                                     nullability, defaultValue));
}

void SchemaUpgrader::VarcharKolonDegistir(const QString& table, const QString& column, int oldLength,
                                          int newLength, const QString& extra)
{
    const ColumnInfo* c = m_snapshot.column(table, column);
    if (!c || c->length != oldLength)
        return;
    const QString sql = m_db.dialect().alterVarcharSql(table, m_snapshot.tableId(table), column, oldLength,
                                                       newLength, extra);
    if (sql.isEmpty())
        return;
    run(sql);
    noteColumn(table, column, ColumnType{ColType::Varchar, newLength, 0});
}

void SchemaUpgrader::NumericKolonDegistir(const QString& table, const QString& column, int oldPrecision,
                                          int oldScale, int newPrecision, int newScale, const QString& extra)
{
    const ColumnInfo* c = m_snapshot.column(table, column);
    if (!c || c->precision != oldPrecision || c->scale != oldScale)
        return;
    const QString sql = m_db.dialect().alterNumericSql(table, m_snapshot.tableId(table), column, oldPrecision,
                                                       oldScale, newPrecision, newScale, extra);
    if (sql.isEmpty())
        return;
    run(sql);
    noteColumn(table, column, ColumnType{ColType::Numeric, newPrecision, newScale});
}

void SchemaUpgrader::TamSayiKolonGenislet(const QString& table, const QString& column, const QString& extra)
{
    const ColumnInfo* c = m_snapshot.column(table, column);
    if (!c || c->typeName.compare(QLatin1String("int"), Qt::CaseInsensitive) != 0)
        return;
    const QString sql = m_db.dialect().alterIntToBigintSql(table, m_snapshot.tableId(table), column, extra);
    if (sql.isEmpty())
        return;
    run(sql);
    noteColumn(table, column, ColumnType{ColType::BigInt, 0, 0});
}

void SchemaUpgrader::IndexOlustur(const QString& table, const QString& index, const QString& columns)
{
    // Index names are per table on one back end and per database on the other.
    const QString name = m_db.dialect().indexName(table, index);
    if (!m_snapshot.hasTable(table) || m_snapshot.hasIndex(table, name))
        return;
    const QStringList forms = m_db.dialect().createIndexSql(table, name, columns);
    for (qsizetype i = 0; i < forms.size(); ++i) {
        try {
            run(forms[i]);
            break;
        } catch (const DbError&) {
            // The next, older form; after the last one the index may still
            // have been made by another workstation.
            if (i + 1 < forms.size())
                continue;
            if (!m_db.dialect().indexExists(m_db, table, index))
                throw;
        }
    }
    m_snapshot.noteIndex(table, name);
}

void SchemaUpgrader::IndexKaldir(const QString& table, const QString& index)
{
    const QString name = m_db.dialect().indexName(table, index);
    if (!m_snapshot.hasTable(table) || !m_snapshot.hasIndex(table, name))
        return;
    run(m_db.dialect().dropIndexSql(table, name));
    m_snapshot.forgetIndex(table, name);
}

void siralamaAnahtarlariniBildir()
{
    static std::once_flag once;
    std::call_once(once, [] { addSortKeyColumns(siralamaAnahtarlari()); });
}

void upgradeSchema(Connection& db, const SchemaUpgradeOptions& options)
{
    siralamaAnahtarlariniBildir();
    // The embedded database runs the whole list as one write transaction: one
    // disk sync instead of one per statement, and a second program starting on
    // the same file waits instead of racing. On the shared server every
    // statement commits by itself, so that the customs application's tables
    // are never held locked for the length of the list.
    const bool oneTransaction = db.dialect().schemaChangesInOneTransaction();
    const IslemKipi kip = oneTransaction ? IslemKipi::AcikIslemIcinde : IslemKipi::KendiIslemi;
    std::optional<Transaction> all;
    if (oneTransaction)
        all.emplace(db, true);

    SchemaUpgrader u(db, SchemaSnapshot::read(db));
    const QDate today = options.today.isValid() ? options.today : Clock().today();

    // What the progress shows: the step in hand, and how far a step that
    // works in batches is; a long statement shows it again as it runs.
    const QList<UpgradeStep>& adimlar = yukseltmeAdimlari();
    QString adim;
    int yuzde = -1;
    const auto goster = [&] {
        if (options.ilerleme)
            options.ilerleme(adim, yuzde);
    };
    std::optional<StatementPulse> nabiz;
    if (options.ilerleme)
        nabiz.emplace(db, std::max(1, options.ilerlemeAraligiMs), goster);

    // Index builds on large tables take time; the window answers after each
    // (where the list runs on the window's thread).
    const auto indeksYap = [&](const QString& table, const QString& name, const QString& columns) {
        u.IndexOlustur(table, name, columns);
        if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread())
            QCoreApplication::processEvents();
    };

    for (const UpgradeStep& step : adimlar) {
        adim = QStringLiteral("Veritabanı yükseltiliyor: adım %1 / %2").arg(step.number).arg(adimlar.size());
        yuzde = -1;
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
                case ColumnChange::Op::TamSayiGenislet:
                    u.TamSayiKolonGenislet(step.table, c.column, c.extra);
                    break;
                }
            }
            break;
        case StepKind::Indeksler:
            for (const IndexChange& i : step.indexes) {
                if (i.drop) {
                    u.IndexKaldir(step.table, i.name);
                    continue;
                }
                // An index over a stored sort key is made where the table
                // has the key: the embedded file's, once its text column is
                // there (the server keeps none).
                const QStringList keys = namedSortKeys(i.columns);
                if (std::any_of(keys.begin(), keys.end(), [&](const QString& k) {
                        return !keepsSortKeys(db) || !u.snapshot().column(step.table, k);
                    }))
                    continue;
                indeksYap(step.table, i.name, i.columns);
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
        case StepKind::Guncelleme: {
            if (!u.snapshot().hasTable(step.table))
                break;
            const std::optional<Onarim> o = repairOf(step.sql);
            // A table of another program's making may lack the column.
            if (o && !u.snapshot().column(step.table, o->column))
                break;
            // Where the repair would read its whole table at every start,
            // inside the start's write lock, an index of just the rows still
            // to repair finds them at once.
            const QString index = o ? db.dialect().repairIndexSql(step.table, o->column, o->indexWhere) : QString();
            if (!index.isEmpty()) {
                db.exec(index);
                db.exec(step.sql);
                break;
            }
            // Without one (the shared server: such an index would bind every
            // writer of the customs application's tables to its settings), a
            // read asks first, and the update, with the locks it takes on
            // the rows it passes, is sent only when a row needs it.
            if (!o || db.scalar(Select{.columns = QStringLiteral("1"), .from = {step.table}, .where = {o->where}, .limit = 1})
                          .isValid())
                db.exec(step.sql);
            break;
        }
        case StepKind::YilSayaci:
            if (u.snapshot().hasTable(step.table))
                YilSayacSatiriOlustur(db, today.year(), kip);
            break;
        case StepKind::KelvoIndeksleri:
            // Only where the program made the customs tables itself.
            if (!db.sqliteHandle())
                break;
            for (const KelvoIndeksi& i : kelvoIndeksleri())
                indeksYap(i.tablo, i.ad, i.sutunlar);
            break;
        case StepKind::SiralamaAnahtarlari:
            for (const SortKeyColumn& k : siralamaAnahtarlari()) {
                if (!u.snapshot().hasTable(k.table) || !u.snapshot().column(k.table, k.text))
                    continue;
                const QString index = k.text + QStringLiteral("_IDX");
                if (!keepsSortKeys(db)) {
                    // The customs application's tables keep the indexes it gave them.
                    const bool kelvo = std::any_of(kelvoTablolari().begin(), kelvoTablolari().end(), [&](const TableDef& t) {
                        return t.name.compare(k.table, Qt::CaseInsensitive) == 0;
                    });
                    if (!kelvo)
                        u.IndexOlustur(k.table, index, u'[' + k.text + QStringLiteral("] ASC"));
                    continue;
                }
                // Rows written before (or by another program) get their
                // keys before the index is built over them. On the first
                // start after the keys came that is every row of a large
                // table: it is filled in batches, each committed by itself,
                // with the progress shown between them.
                u.KolonEkle(k.table, k.key, ColumnType{ColType::Image, 0, 0}, QStringLiteral("null"));
                if (hasMissingSortKeys(db, k)) {
                    if (all) {
                        all->commit();
                        all.reset();
                    }
                    const QString baslik = QStringLiteral("Veritabanı yükseltiliyor: %1 tablosunun sıralama anahtarları")
                                               .arg(k.table);
                    fillMissingSortKeysInBatches(db, k, kAnahtarParcasi, [&](qint64 yapilan, qint64 toplam) {
                        adim = baslik + QStringLiteral(" (%1 / %2)").arg(QLocale().toString(yapilan),
                                                                       QLocale().toString(toplam));
                        yuzde = int(yapilan * 100 / std::max<qint64>(1, toplam));
                        goster();
                    });
                    yuzde = -1;
                    if (oneTransaction)
                        all.emplace(db, true);
                }
                u.IndexOlustur(k.table, index, u'[' + k.key + QStringLiteral("] ASC"));
            }
            break;
        }
    }
    if (all)
        all->commit();
    // Columns were added and widened: what the connection remembered of the
    // tables' shapes is out of date.
    db.forgetTableColumns();
}

}  // namespace kf::schema
