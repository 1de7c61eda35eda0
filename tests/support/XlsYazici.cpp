#include "XlsYazici.h"
#include "Bekle.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace kf::test {

bool xlwtIleYaz(const char* betik, const QStringList& argumanlar, const QByteArray& girdi)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), QString::fromUtf8(betik)} + argumanlar);
    p.write(girdi);
    p.closeWriteChannel();
    const bool tamam = kf::test::bitti(p) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (!tamam)
        ADD_FAILURE() << "python3-xlwt could not write the .xls book (scripts/install-deps.sh installs it): "
                      << p.readAllStandardError().toStdString();
    return tamam;
}

} // namespace kf::test
