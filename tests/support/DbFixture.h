#pragma once
// A throw-away database for tests: a temporary SQLite file holding the
// customs application's tables and the program's own tables (created and
// upgraded as at start-up, default rows included), with a data module on it.
//
// gtest fixture:
//     class MyTest : public kf::test::DbFixture {};
//     TEST_F(MyTest, X) {
//         db().exec("INSERT INTO ADRES (ADRESID, ADI) VALUES (5, 'ACME')");
//         DM1->AQFaturaListe->open();   // DM1 is set for the test's duration
//     }
//
// Without gtest (e.g. in a helper):
//     kf::test::TestVeritabani t;   // same database and data module
//     t.dm().AQSabit->open();
//
// The file and the data module go away with the object; DM1 is reset to what
// it was before.

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "core/DM1.h"

namespace kf::test {

class TestVeritabani {
public:
    struct Secenekler {
        bool kelvoTablolari = true;   // the customs application's tables
        bool programTablolari = true; // the program's 41 tables
        bool yukselt = true;          // the upgrade list: added columns, default rows, indexes
    };

    TestVeritabani();
    explicit TestVeritabani(const Secenekler& secenekler);
    ~TestVeritabani();

    TDM1& dm() { return *dm_; }
    Connection& db() { return *dm_->ADOConnection1; }
    // Path of the database file (to open a second connection, e.g.).
    const QString& yol() const { return yol_; }

private:
    QTemporaryDir klasor_;
    QString yol_;
    std::unique_ptr<TDM1> dm_;
    TDM1* oncekiDM1_ = nullptr;
};

class DbFixture : public ::testing::Test {
protected:
    void SetUp() override { vt_ = std::make_unique<TestVeritabani>(); }
    void TearDown() override { vt_.reset(); }

    TDM1& dm() { return vt_->dm(); }
    Connection& db() { return vt_->db(); }
    TestVeritabani& vt() { return *vt_; }

private:
    std::unique_ptr<TestVeritabani> vt_;
};

} // namespace kf::test
