#include "TestBackEnd.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "RecordingOdbc.h"

namespace kf::test {

bool sqlServerRun()
{
    static const bool on = qgetenv("KF_TEST_BACKEND") == "sqlserver";
    return on;
}

std::unique_ptr<Connection> openTestConnection(const QString& file, bool create)
{
    if (sqlServerRun())
        return openRecording(file);
    auto c = Connection::openSqlite(file, create);
    // A throw-away file needs no flush to disk after every statement.
    c->exec(QStringLiteral("PRAGMA synchronous = OFF"));
    return c;
}

std::unique_ptr<Connection> openServerStandIn(const QString& file) { return openRecording(file); }

QList<ReceivedStatement> receivedStatements()
{
    QList<ReceivedStatement> out;
    for (const RecordedStatement& s : RecordingServer::instance().log)
        if (s.kind == RecordedStatement::Statement)
            out.append({s.text, s.values});
    return out;
}

void forgetRecordedStatements() { RecordingServer::instance().clear(); }

void writeStatementRecord(const QString& name)
{
    const auto& seen = RecordingServer::instance().seen;
    if (seen.isEmpty())
        return;
    QJsonArray out;
    for (auto it = seen.cbegin(); it != seen.cend(); ++it)
        out.append(QJsonObject{{QStringLiteral("sql"), it.key()},
                               {QStringLiteral("test"), it->test},
                               {QStringLiteral("count"), it->count}});
    const QString dir = QStringLiteral(KF_BINARY_DIR "/tsql/records");
    QDir().mkpath(dir);
    QFile f(dir + u'/' + name + QStringLiteral(".json"));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(QJsonDocument(out).toJson(QJsonDocument::Compact));
}

} // namespace kf::test
