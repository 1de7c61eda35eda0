#include "platform/TemporaryTablesOnly.h"

#include "platform/Connection.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <sqlite3.h>
#include <unistd.h>

namespace kf {

namespace {

const QString kTemporaryTablesOnly = QStringLiteral("kf.temporaryTablesOnly");

bool writableFolder(const QByteArray& path)
{
    return !path.isEmpty() && QFileInfo(QFile::decodeName(path)).isDir() && ::access(path.constData(), W_OK | X_OK) == 0;
}

} // namespace

void markTemporaryTablesOnly(Connection& c) { c.remembered().insert(kTemporaryTablesOnly, true); }

QString sqliteTemporaryFolder()
{
    const QByteArray candidates[] = {sqlite3_temp_directory ? QByteArray(sqlite3_temp_directory) : QByteArray(),
                                     qgetenv("SQLITE_TMPDIR"),
                                     qgetenv("TMPDIR"),
                                     "/var/tmp",
                                     "/usr/tmp",
                                     "/tmp",
                                     "."};
    for (const QByteArray& path : candidates)
        if (writableFolder(path))
            return path == "." ? QDir::currentPath() : QDir::cleanPath(QFile::decodeName(path));
    return QDir::currentPath();
}

QString temporaryFolderFullText()
{
    return QStringLiteral("HATA: Geçici klasöre (%1) yazılamıyor (disk dolu ya da erişilemiyor)! Rapor için gereken "
                          "ara bilgiler bu klasörde tutulur; orada yer açıp tekrar deneyiniz. Veritabanına hiçbir şey "
                          "yazılmadı.")
        .arg(QDir::toNativeSeparators(sqliteTemporaryFolder()));
}

DbError refusedStatement(Connection& c, const QSqlError& error, const QString& statement)
{
    const DbRefusal refusal = c.dialect().refusal(error);
    if (refusal.kind == DbRefusal::Full && c.remembered().value(kTemporaryTablesOnly).toBool())
        return DbError(temporaryFolderFullText(), statement, refusal);
    return DbError(sqlErrorText(error), statement, refusal);
}

} // namespace kf
