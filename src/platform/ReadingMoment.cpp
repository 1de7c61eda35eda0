#include "platform/ReadingMoment.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <utility>

#include "platform/Connection.h"
#include "platform/Dialect.h"
#include "platform/TempFileHold.h"
#include "platform/TemporaryTablesOnly.h"
#include "platform/Transaction.h"

namespace kf {

namespace {

// A statement the reading connection's driver runs as it stands (the
// embedded file's own text, which no translation may touch).
QSqlQuery runAsWritten(Connection& c, const QString& sql, const QString& name = {})
{
    QSqlQuery q(c.db());
    q.setForwardOnly(true);
    const bool ok = q.prepare(sql) && ((name.isEmpty() || (q.bindValue(0, name), true)) && q.exec());
    if (!ok)
        throw refusedStatement(c, q.lastError(), sql);
    return q;
}

} // namespace

MomentTransaction::MomentTransaction(Connection& c) : m_c(c)
{
    Dialect& dialect = c.dialect();
    if (!Transaction::active(c)) {
        m_snapshot = dialect.snapshotIsolation(c) == SnapshotIsolation::On;
        const QString setting = m_snapshot ? dialect.snapshotReadsStatement(true) : dialect.lockTimeoutStatement(-1);
        if (!setting.isEmpty())
            c.execBatch(setting);
        m_own = true;
        dialect.setSnapshotReads(m_snapshot);
    }
    try {
        m_transaction = std::make_unique<Transaction>(c, true);
    } catch (...) {
        asBefore();
        throw;
    }
}

MomentTransaction::~MomentTransaction()
{
    m_transaction.reset();
    try {
        asBefore();
    } catch (const DbError&) {
        // The connection went away: its session with it.
    }
}

void MomentTransaction::commit()
{
    const std::unique_ptr<Transaction> t = std::move(m_transaction);
    if (!t)
        return;
    try {
        t->commit();
    } catch (...) {
        try {
            asBefore();
        } catch (const DbError&) {
        }
        throw;
    }
    asBefore();
}

void MomentTransaction::asBefore()
{
    if (!std::exchange(m_own, false))
        return;
    Dialect& dialect = m_c.dialect();
    dialect.setSnapshotReads(false);
    const QString setting = m_snapshot ? dialect.snapshotReadsStatement(false) : dialect.lockTimeoutStatement(kLockTimeoutMs);
    if (!setting.isEmpty())
        m_c.execBatch(setting);
}

ReadingMoment::ReadingMoment(Connection& c)
    : m_own(c.openAnother()), m_reading(m_own ? m_own.get() : &c)
{
    const QString snapshot = m_reading->dialect().readSnapshotStatement();
    m_lasting = !snapshot.isEmpty();
    // The server's transaction writes the report's work table; the embedded
    // file's only reads the shared file, and takes its snapshot at its first
    // read.
    if (!m_lasting) {
        m_server = std::make_unique<MomentTransaction>(*m_reading);
        return;
    }
    // Its own connection writes nothing of the shared file, only its private
    // tables, which live in the temporary folder.
    if (m_own)
        markTemporaryTablesOnly(*m_own);
    m_transaction = std::make_unique<Transaction>(*m_reading, false);
    runAsWritten(*m_reading, snapshot);
}

bool ReadingMoment::lastsOn(const Connection& c) { return !c.dialect().readSnapshotStatement().isEmpty(); }

ReadingMoment::~ReadingMoment()
{
    // Ended unread: what the hook would read for is gone with the report.
    m_beforeRelease = nullptr;
    try {
        release();
    } catch (const DbError&) {
        // The connection went away: the moment with it.
    }
    // The private work tables' file is freed off this thread: the window's
    // close of a year's preview no longer waits for the disk to free it.
    if (m_own) {
        TempFileHold hold(*m_own);
        m_own.reset();
    }
}

void ReadingMoment::privateTable(const QString& table)
{
    if (!m_lasting)
        return;
    QSqlQuery q = runAsWritten(*m_reading, QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?"),
                               table);
    if (!q.next())
        throw DbError(QStringLiteral("no such table: %1").arg(table));
    static const QRegularExpression create(QStringLiteral(R"(^\s*CREATE\s+TABLE\s+)"),
                                           QRegularExpression::CaseInsensitiveOption);
    QString ddl = q.value(0).toString();
    q.finish();
    ddl.replace(create, QStringLiteral("CREATE TEMP TABLE "));
    runAsWritten(*m_reading, QStringLiteral("DROP TABLE IF EXISTS temp.%1").arg(table));
    runAsWritten(*m_reading, ddl);
    // Its indexes too: a report reads its rows in their order by them.
    static const QRegularExpression index(QStringLiteral(R"(^\s*(CREATE\s+(?:UNIQUE\s+)?INDEX\s+(?:IF\s+NOT\s+EXISTS\s+)?))"),
                                          QRegularExpression::CaseInsensitiveOption);
    QStringList indexes;
    QSqlQuery i = runAsWritten(*m_reading,
                               QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ? "
                                              "AND sql IS NOT NULL"),
                               table);
    while (i.next())
        indexes << i.value(0).toString().replace(index, QStringLiteral("\\1temp."));
    i.finish();
    for (const QString& sql : indexes)
        runAsWritten(*m_reading, sql);
}

void ReadingMoment::readBeforeRelease()
{
    if (!m_transaction && !m_server)
        return;
    if (const auto read = std::exchange(m_beforeRelease, nullptr))
        read(*m_reading);
}

void ReadingMoment::release()
{
    if (!m_transaction && !m_server)
        return;
    readBeforeRelease();
    if (const std::unique_ptr<Transaction> t = std::move(m_transaction))
        t->commit();
    if (const std::unique_ptr<MomentTransaction> t = std::move(m_server))
        t->commit();
}

} // namespace kf
