#include "platform/ui/FileDialogs.h"

#include <QDir>
#include <QFileInfo>

namespace kf {

namespace {
QString& lastFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QString dialogFolder(const QString& current)
{
    if (!current.isEmpty()) {
        const QFileInfo f(current);
        if (f.isDir())
            return f.absoluteFilePath();
        if (f.absoluteDir().exists() && f.isAbsolute())
            return f.absolutePath();
    }
    if (!lastFolder().isEmpty() && QFileInfo(lastFolder()).isDir())
        return lastFolder();
    return QDir::homePath();
}

void rememberDialogFolder(const QString& chosen)
{
    if (chosen.isEmpty())
        return;
    const QFileInfo f(chosen);
    lastFolder() = f.isDir() ? f.absoluteFilePath() : f.absolutePath();
}

QString suggestedSavePath(const QString& name)
{
    QString file = name.trimmed();
    for (const QChar c : {u'/', u'\\', u':'})
        file.replace(c, u'-');
    return QDir(dialogFolder()).filePath(file);
}

} // namespace kf
