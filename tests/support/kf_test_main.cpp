#include "platform/soap/transport/SoapHttpTransport.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/helpers/AlanDuzenleyicileri.h"
#include "platform/ui/Command.h"
#include "core/helpers/YerelAyarlar.h"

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
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
