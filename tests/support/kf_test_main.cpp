#include "platform/soap/transport/SoapHttpTransport.h"

#include <QApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/helpers/AlanDuzenleyicileri.h"
#include "platform/ui/Command.h"
#include "core/helpers/YerelAyarlar.h"
#include "ChildProcess.h"
#include "EmbeddedStatementCheck.h"
#include "RecordingOdbc.h"
#include "SkipReport.h"
#include "TestBackEnd.h"
#include "TestFileSelection.h"

namespace {

// Each test starts with an empty statement log (the program's record of
// distinct statements stays).
class StatementLogPerTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { kf::test::RecordingServer::instance().log.clear(); }
};

} // namespace

// Every test program runs with the widgets available (offscreen), the
// program's own locale (Turkish, as no configuration file names another), and
// its own throw-away config and data folders so that no test ever reads or
// writes the user's real files.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
    kf::Application app(argc, argv);
    kf::soap::SoapHttpTransport::setLoopbackOnly(true);
    kf::ProgramYerelAyariniUygula();
    kf::AlanDuzenleyicileriniKur();
    kf::test::checkEmbeddedStatements();
    // The statement record of this run: the ctest entry's (one file's cases on one
    // back end), else the program's.
    const QByteArray entry = qgetenv("KF_TEST_ENTRY");
    const QString record = entry.isEmpty() ? QFileInfo(QString::fromLocal8Bit(argv[0])).fileName()
                                                 + (kf::test::sqlServerRun() ? QStringLiteral(".sqlserver") : QString())
                                           : QString::fromUtf8(entry);
    ::testing::InitGoogleTest(&argc, argv);
    if (const std::optional<int> child = kf::test::runChildProcess(argc, argv)) {
        kf::test::writeStatementRecord(record);
        return *child;
    }
    const std::string file = kf::test::testFileArgument(argc, argv);
    if (!file.empty() && !kf::test::selectTestFile(file))
        return 1;
    ::testing::UnitTest::GetInstance()->listeners().Append(new StatementLogPerTest);
    ::testing::UnitTest::GetInstance()->listeners().Append(new kf::test::SkipReport);
    const int result = RUN_ALL_TESTS();
    kf::test::writeStatementRecord(record);
    return kf::test::ranSelectedFile() ? result : 1;
}
