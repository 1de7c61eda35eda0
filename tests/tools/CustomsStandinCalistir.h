#pragma once
// Runs the customs stand-in of the build with its arguments.
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>
#include "Bekle.h"

namespace kf::test {

struct ToolRun {
    int code;
    QString out; // standard output, then standard error
};

inline ToolRun standin(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(KF_TOOLS_DIR "/customs-standin"), args);
    EXPECT_TRUE(kf::test::bitti(p));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError())};
}

} // namespace kf::test
