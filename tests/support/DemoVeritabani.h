#pragma once
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace kf {
class Connection;
class TDM1;
}

namespace kf::test {

// Seeds `dosya` with the customs stand-in's demo office, its user logging on
// as `kullanici` / `sifre`. A failure carries what the tool printed.
::testing::AssertionResult DemoVeritabaniKur(const QString& dosya, const QString& kullanici, const QString& sifre);

// The demo office in a throw-away file, opened as the program opens it (its
// own tables made and upgraded) with a data module that DM1 points at until
// the object goes:
//
//     test::DemoOfisi ofis;
//     ASSERT_TRUE(ofis.kuruldu());
//     ofis.dm().AQFaturaListe->open();
class DemoOfisi {
public:
    explicit DemoOfisi(const QString& kullanici = QStringLiteral("demo"), const QString& sifre = QStringLiteral("x"));
    ~DemoOfisi();
    DemoOfisi(const DemoOfisi&) = delete;
    DemoOfisi& operator=(const DemoOfisi&) = delete;

    const ::testing::AssertionResult& kuruldu() const { return kuruldu_; }
    TDM1& dm() { return *dm_; }
    Connection& db();
    QString dosya() const { return klasor_.filePath(QStringLiteral("kelvofatura.db")); }

private:
    QTemporaryDir klasor_;
    ::testing::AssertionResult kuruldu_ = ::testing::AssertionSuccess();
    std::unique_ptr<TDM1> dm_;
    TDM1* onceki_ = nullptr;
};

} // namespace kf::test
