#include "NumaraVeritabani.h"
#include "Bekle.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QProcess>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "ChildProcess.h"
#include "core/schema/TablolariOlustur.h"
#include "TestBackEnd.h"

using namespace kf;

std::unique_ptr<Connection> numaraVeritabaniAc(const QString& dosya)
{
    auto c = test::openTestConnection(dosya);
    if (!c->dialect().tableExists(*c, QStringLiteral("FTSABIT"))) {
        schema::TablolariOlustur(*c);
        c->exec(QStringLiteral(
            "INSERT INTO FTSABIT (FTFATURASERINO, FTFATURABASLANGICNO, FTTAHSILMAKBUZUBASLANGICNO, FTDEKONTBASLANGICNO, "
            "FTFATURANOTIPI, FTTEDIYEMAKBUZUBASLANGICNO) VALUES ('A', 1, 1, 1, 0, 1)"));
    }
    return c;
}

void faturaEkle(Connection& c, int tur, const QString& seri, int no, int yil)
{
    c.exec(QStringLiteral("INSERT INTO FTFATURA (FTFATURASERI, FTFATURANO, FTFATURATARIHI, EFATURATYPE) "
                          "VALUES (:SERI, :NO, :TARIH, :TUR)"),
           {{QStringLiteral("SERI"), seri},
            {QStringLiteral("NO"), no},
            {QStringLiteral("TARIH"), c.dialect().bindDateTime(QDateTime(QDate(yil, 6, 15), QTime(12, 0)))},
            {QStringLiteral("TUR"), tur}});
}

void istasyonlariCalistir(const QProcessEnvironment& ortam, const char* govde, int adet)
{
    std::vector<std::unique_ptr<QProcess>> surecler;
    for (int i = 0; i < adet; ++i) {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(ortam);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QCoreApplication::applicationFilePath(), kf::test::childProcessArguments(govde));
        surecler.push_back(std::move(p));
    }
    for (auto& p : surecler) {
        ASSERT_TRUE(kf::test::bitti(*p));
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
    }
}
