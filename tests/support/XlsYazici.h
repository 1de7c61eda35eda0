#pragma once
// Old-format .xls books for tests, written by Debian's python3-xlwt (the
// system interpreter's, which is where Debian installs it). `betik` is Python
// that imports xlwt itself; it gets `argumanlar` as sys.argv[1:] and `girdi`
// on its standard input. A failure is reported to the running test.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kf::test {

bool xlwtIleYaz(const char* betik, const QStringList& argumanlar, const QByteArray& girdi = {});

} // namespace kf::test
