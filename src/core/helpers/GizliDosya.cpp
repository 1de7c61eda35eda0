#include "core/helpers/GizliDosya.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace kf {

bool GizliDosyaOlustur(const QString& yol)
{
    const int fd = ::open(QFile::encodeName(yol).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

} // namespace kf
