#include "DemoVeritabani.h"
#include <QProcess>

namespace kf::test {

::testing::AssertionResult DemoVeritabaniKur(const QString& dosya, const QString& kullanici, const QString& sifre)
{
    QProcess p;
    p.start(QStringLiteral(KF_TOOLS_DIR "/customs-standin"),
            {QStringLiteral("seed-demo"), QStringLiteral("--db"), dosya, QStringLiteral("--user"), kullanici,
             QStringLiteral("--password"), sifre});
    if (!p.waitForFinished(60000))
        return ::testing::AssertionFailure() << "seed-demo did not finish";
    if (p.exitCode() != 0)
        return ::testing::AssertionFailure() << "seed-demo exit " << p.exitCode() << ": "
                                             << p.readAllStandardOutput().toStdString()
                                             << p.readAllStandardError().toStdString();
    return ::testing::AssertionSuccess();
}

} // namespace kf::test
