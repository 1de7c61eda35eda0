#include "LookupFixture.h"

#include <QStringList>

#include "SchemaTestDb.h"

namespace kf::test {

void LookupFixture::SetUp()
{
    ASSERT_TRUE(klasor_.isValid());
    oncekiDM1_ = DM1;
    DM1 = nullptr; // the data module takes the global only when it is free
    dm_ = std::make_unique<TDM1>(openProgramDb(klasor_));
    ASSERT_EQ(DM1, dm_.get());
}

void LookupFixture::TearDown()
{
    dm_.reset();
    DM1 = oncekiDM1_;
}

qint64 LookupFixture::ekle(const QString& tablo, const QVariantMap& degerler)
{
    return kayitEkle(db(), tablo, degerler);
}

qint64 LookupFixture::sayi(const QString& sql, const QVariantMap& params)
{
    // SQL Server hands a numeric column over as its text ("50.0000"), which
    // reads as no whole number.
    const QVariant v = db().scalar(sql, params);
    bool tam = false;
    const qint64 n = v.toLongLong(&tam);
    return tam ? n : qRound64(v.toDouble());
}

} // namespace kf::test
