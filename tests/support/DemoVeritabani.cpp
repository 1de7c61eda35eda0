#include "DemoVeritabani.h"
#include "Bekle.h"
#include <QProcess>

#include "core/DM1.h"
#include "core/schema/SchemaUpgrade.h"
#include "core/schema/TablolariOlustur.h"
#include "platform/Connection.h"
#include "TestBackEnd.h"

namespace kf::test {

::testing::AssertionResult DemoVeritabaniKur(const QString& dosya, const QString& kullanici, const QString& sifre)
{
    QProcess p;
    p.start(QStringLiteral(KF_TOOLS_DIR "/customs-standin"),
            {QStringLiteral("seed-demo"), QStringLiteral("--db"), dosya, QStringLiteral("--user"), kullanici,
             QStringLiteral("--password"), sifre});
    if (!kf::test::bitti(p))
        return ::testing::AssertionFailure() << "seed-demo did not finish";
    if (p.exitCode() != 0)
        return ::testing::AssertionFailure() << "seed-demo exit " << p.exitCode() << ": "
                                             << p.readAllStandardOutput().toStdString()
                                             << p.readAllStandardError().toStdString();
    return ::testing::AssertionSuccess();
}

DemoOfisi::DemoOfisi(const QString& kullanici, const QString& sifre)
    : kuruldu_(DemoVeritabaniKur(dosya(), kullanici, sifre))
{
    if (!kuruldu_)
        return;
    auto c = openTestConnection(dosya(), false);
    schema::TablolariOlustur(*c);
    schema::upgradeSchema(*c);
    onceki_ = DM1;
    DM1 = nullptr;
    dm_ = std::make_unique<TDM1>(std::move(c));
}

DemoOfisi::~DemoOfisi()
{
    if (!dm_)
        return;
    dm_.reset();
    DM1 = onceki_;
}

Connection& DemoOfisi::db() { return *dm_->ADOConnection1; }

} // namespace kf::test
