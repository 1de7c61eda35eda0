#include "core/startup/ProgramDosyasiYaz.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <fcntl.h>
#include <unistd.h>

namespace kf {

bool KlasorYazilabilirMi(const QString& klasor)
{
    // access() answers for this process's user, as the rename will be tried.
    return QFileInfo(klasor).isDir() && ::access(QFile::encodeName(klasor).constData(), W_OK | X_OK) == 0;
}

ProgramYazimi ProgramDosyasiYaz(const QString& yol, const QByteArray& icerik, const QDateTime& zaman)
{
    ProgramYazimi s;
    QSaveFile f(yol);
    if (!f.open(QIODevice::WriteOnly) || f.write(icerik) != icerik.size() || !f.flush()) {
        s.hata = f.errorString();
        f.cancelWriting();
        return s;
    }
    // On the temporary file, before the rename: the new program is never seen
    // without its execute bits or with the time of this write.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                     | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
    s.zamanAyarlandi = zaman.isValid() && f.setFileTime(zaman, QFileDevice::FileModificationTime);
    // commit() syncs the file to the disk before it renames it.
    if (!f.commit()) {
        s.hata = f.errorString();
        s.zamanAyarlandi = false;
        return s;
    }
    // The rename itself reaches the disk with the folder.
    const int klasor = ::open(QFile::encodeName(QFileInfo(yol).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (klasor >= 0) {
        ::fsync(klasor);
        ::close(klasor);
    }
    s.yazildi = true;
    return s;
}

} // namespace kf
