#pragma once
// A data module on a throw-away database with the customs application's tables
// and the program's own (created and upgraded as at start-up), for tests of
// the routines that read and write through DM1.
//
//     class KurTest : public kf::test::LookupFixture {};
//     TEST_F(KurTest, X) {
//         ekle("KURLAR", {{"KURTARIHI", QDateTime(...)}, {"ALIS01", 32.5}});
//         Money a, s; EXPECT_TRUE(DolarKuruGetir(a, s, QDate(...)));
//     }
//
// DM1 points at the fixture's data module for the test's duration and is
// restored afterwards.

#include <QTemporaryDir>
#include <QVariantMap>
#include <gtest/gtest.h>
#include <memory>

#include "core/DM1.h"

namespace kf::test {

class LookupFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    TDM1& dm() { return *dm_; }
    Connection& db() { return *dm_->ADOConnection1; }
    const QTemporaryDir& klasor() const { return klasor_; }

    // One row through a bound INSERT; the new identity key (0 for tables
    // keyed by a code).
    qint64 ekle(const QString& tablo, const QVariantMap& degerler);
    qint64 sayi(const QString& sql, const QVariantMap& params = {});

private:
    QTemporaryDir klasor_;
    std::unique_ptr<TDM1> dm_;
    TDM1* oncekiDM1_ = nullptr;
};

} // namespace kf::test
