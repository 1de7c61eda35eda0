#include "DbFixture.h"

#include <QDate>

#include "core/schema/KelvoTablolari.h"
#include "core/schema/SchemaUpgrade.h"
#include "core/schema/TablolariOlustur.h"
#include "TestBackEnd.h"

namespace kf::test {

TestVeritabani::TestVeritabani() : TestVeritabani(Secenekler{}) {}

TestVeritabani::TestVeritabani(const Secenekler& secenekler)
{
    if (!klasor_.isValid())
        throw std::runtime_error("temporary folder for the test database could not be made");
    yol_ = klasor_.filePath(QStringLiteral("test.db"));
    auto baglanti = openTestConnection(yol_);
    if (secenekler.kelvoTablolari)
        schema::KelvoTablolariniOlustur(*baglanti);
    if (secenekler.programTablolari)
        schema::TablolariOlustur(*baglanti);
    if (secenekler.programTablolari && secenekler.yukselt) {
        schema::SchemaUpgradeOptions ayar;
        ayar.today = QDate(2024, 6, 1); // a fixed year keeps the counter rows predictable
        schema::upgradeSchema(*baglanti, ayar);
    }
    oncekiDM1_ = DM1;
    DM1 = nullptr;
    dm_ = std::make_unique<TDM1>(std::move(baglanti));
    DM1 = dm_.get();
}

TestVeritabani::~TestVeritabani()
{
    dm_.reset();
    DM1 = oncekiDM1_;
}

} // namespace kf::test
