#include "DbFixture.h"

#include <QDate>
#include <QFile>
#include <QHash>
#include <stdexcept>

#include "core/schema/KelvoTablolari.h"
#include "core/schema/SchemaUpgrade.h"
#include "core/schema/TablolariOlustur.h"
#include "TestBackEnd.h"

namespace kf::test {

namespace {

// The database of the options, built once per test program and back end:
// its tables, indexes and default rows cost a tenth of a second and more,
// which every test paid again. Each test gets a copy of the file (the SQL
// Server run's stand-in keeps what it emulates of the catalogue in the file
// too), so every test still starts on a database of its own.
QString sablon(const TestVeritabani::Secenekler& secenekler)
{
    static QTemporaryDir klasor;
    static QHash<int, QString> yapilanlar;
    const int anahtar = int(secenekler.kelvoTablolari) | int(secenekler.programTablolari) << 1
                        | int(secenekler.yukselt) << 2;
    if (const auto it = yapilanlar.constFind(anahtar); it != yapilanlar.cend())
        return *it;
    if (!klasor.isValid())
        throw std::runtime_error("temporary folder for the test database could not be made");
    const QString yol = klasor.filePath(QStringLiteral("sablon-%1.db").arg(anahtar));
    {
        auto baglanti = openTestConnection(yol);
        if (secenekler.kelvoTablolari)
            schema::KelvoTablolariniOlustur(*baglanti);
        if (secenekler.programTablolari)
            schema::TablolariOlustur(*baglanti);
        if (secenekler.programTablolari && secenekler.yukselt) {
            schema::SchemaUpgradeOptions ayar;
            ayar.today = QDate(2024, 6, 1); // a fixed year keeps the counter rows predictable
            schema::upgradeSchema(*baglanti, ayar);
        }
    } // closed: the log is in the file, which is whole
    yapilanlar.insert(anahtar, yol);
    return yol;
}

} // namespace

TestVeritabani::TestVeritabani() : TestVeritabani(Secenekler{}) {}

TestVeritabani::TestVeritabani(const Secenekler& secenekler)
{
    if (!klasor_.isValid())
        throw std::runtime_error("temporary folder for the test database could not be made");
    yol_ = klasor_.filePath(QStringLiteral("test.db"));
    if (!QFile::copy(sablon(secenekler), yol_) || !QFile::setPermissions(yol_, QFile::ReadOwner | QFile::WriteOwner))
        throw std::runtime_error("the test database could not be copied");
    auto baglanti = openTestConnection(yol_);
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
