// The stand-in as a new user meets it: start the program, talk SOAP with curl
// and with the program's own client.
#include <gtest/gtest.h>

#include "Bekle.h"
#include "GonderilecekFatura.h"
#include "integrator/service/EFaturaEntegrasyon2Soap.h"

#include <QFile>
#include <QNetworkProxy>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace test_standin_program {
namespace {

const QString kProgram = QStringLiteral(KF_TOOLS_DIR "/integrator-standin");

QByteArray zarf(const QByteArray& islem, const QByteArray& icerik)
{
    return "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><" + islem
        + " xmlns=\"http://tempuri.org/\">" + icerik + "</" + islem + "></soap:Body></soap:Envelope>";
}

QString curl(const QString& adres, const QByteArray& islem, const QByteArray& icerik)
{
    QProcess p;
    p.start(QStringLiteral("curl"), {QStringLiteral("-s"), QStringLiteral("--noproxy"), QStringLiteral("*"),
                                      QStringLiteral("-H"), QStringLiteral("Content-Type: text/xml; charset=utf-8"),
                                      QStringLiteral("-H"), QStringLiteral("SOAPAction: \"http://tempuri.org/%1\"").arg(QString::fromLatin1(islem)),
                                      QStringLiteral("--data-binary"), QString::fromUtf8(zarf(islem, icerik)), adres});
    kf::test::bitti(p);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class StandinProgrami : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("curl")).isEmpty())
            GTEST_SKIP() << "curl is not installed";
        baslat({QStringLiteral("--password"), QStringLiteral("demo")});
    }

    void baslat(const QStringList& sifreSecenekleri, const QProcessEnvironment& ortam = QProcessEnvironment::systemEnvironment(),
                const QByteArray& girdi = {})
    {
        // The program picks a free port itself and names it in its address:
        // a port chosen here could be taken by a parallel test before it listens.
        program.setProcessEnvironment(ortam);
        program.start(kProgram, QStringList{QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--user"),
                                            QStringLiteral("demo")}
                                    + sifreSecenekleri);
        ASSERT_TRUE(kf::test::basladi(program));
        if (!girdi.isEmpty())
            program.write(girdi);
        while (!program.canReadLine() && program.state() == QProcess::Running)
            program.waitForReadyRead(kf::test::kAskiMs);
        adres = QString::fromUtf8(program.readLine()).trimmed();
    }

    // Resident memory of the program, in MB.
    qint64 bellekMb()
    {
        QFile f(QStringLiteral("/proc/%1/status").arg(program.processId()));
        if (!f.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray& satir : f.readAll().split('\n'))
            if (satir.startsWith("VmRSS:"))
                return satir.mid(6).trimmed().split(' ').first().toLongLong() / 1024;
        return -1;
    }
    void TearDown() override
    {
        if (program.state() != QProcess::NotRunning) {
            program.terminate();
            kf::test::bitti(program);
        }
    }

    QProcess program;
    QString adres;
};

} // namespace

TEST_F(StandinProgrami, LoginAndCreditsWithCurl)
{
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^http://127\\.0\\.0\\.1:[1-9][0-9]*/EFaturaEntegrasyon2\\.asmx$"))
                    .match(adres)
                    .hasMatch())
        << adres.toStdString();
    const QString giris = curl(adres, "OturumAc", "<kullaniciAdi>demo</kullaniciAdi><kullaniciSifresi>demo</kullaniciSifresi>");
    const auto m = QRegularExpression(QStringLiteral("<OturumAcResult>([^<]+)</OturumAcResult>")).match(giris);
    ASSERT_TRUE(m.hasMatch()) << giris.toStdString();
    const QString kontor = curl(adres, "EFaturaKalanKontorSorgula", "<token>" + m.captured(1).toUtf8() + "</token>");
    EXPECT_TRUE(kontor.contains(QStringLiteral("<EFaturaKalanKontorSorgulaResult>100</EFaturaKalanKontorSorgulaResult>")))
        << kontor.toStdString();
}

TEST_F(StandinProgrami, AWrongPasswordAppearsNowhere)
{
    const QString gizli = QStringLiteral("Yanlis-Sifre-4711");
    const QString yanit = curl(adres, "OturumAc",
                               "<kullaniciAdi>demo</kullaniciAdi><kullaniciSifresi>" + gizli.toUtf8() + "</kullaniciSifresi>");
    EXPECT_TRUE(yanit.contains(QStringLiteral("faultstring"))) << yanit.toStdString();
    EXPECT_FALSE(yanit.contains(gizli));
    program.terminate();
    kf::test::bitti(program);
    const QString gunluk = QString::fromUtf8(program.readAllStandardError());
    EXPECT_FALSE(gunluk.contains(QStringLiteral("demo)\n"))) << "user names are logged escaped, one line each";
    EXPECT_TRUE(gunluk.contains(QStringLiteral("OturumAc"))) << "each request is logged";
    EXPECT_FALSE(gunluk.contains(gizli)) << gunluk.toStdString();
    EXPECT_FALSE(QString::fromUtf8(program.readAllStandardOutput()).contains(gizli));
}

TEST(StandinProgramiSecenekleri, RefusesMissingAccount)
{
    QProcess p;
    p.start(kProgram, {QStringLiteral("--port"), QStringLiteral("0")});
    ASSERT_TRUE(kf::test::bitti(p));
    EXPECT_NE(p.exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError()).startsWith(QStringLiteral("HATA: ")));
}

TEST_F(StandinProgrami, ThePasswordNeedNotBeOnTheCommandLine)
{
    program.terminate();
    kf::test::bitti(program);
    for (const bool stdinden : {false, true}) {
        SCOPED_TRACE(stdinden ? "standard input" : "environment");
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        if (stdinden)
            baslat({QStringLiteral("--password-stdin")}, ortam, "Ortam-Sifresi-3\n");
        else {
            ortam.insert(QStringLiteral("KF_STANDIN_PASSWORD"), QStringLiteral("Ortam-Sifresi-3"));
            baslat({}, ortam);
        }
        const QString giris = curl(adres, "OturumAc",
                                   "<kullaniciAdi>demo</kullaniciAdi><kullaniciSifresi>Ortam-Sifresi-3</kullaniciSifresi>");
        EXPECT_TRUE(giris.contains(QStringLiteral("<OturumAcResult>"))) << giris.toStdString();
        program.terminate();
        kf::test::bitti(program);
    }

    QProcess yardim;
    yardim.start(kProgram, {QStringLiteral("--help")});
    ASSERT_TRUE(kf::test::bitti(yardim));
    const QString metin = QString::fromUtf8(yardim.readAllStandardOutput());
    EXPECT_TRUE(metin.contains(QStringLiteral("diğer kullanıcılar"))) << metin.toStdString();
    EXPECT_TRUE(metin.contains(QStringLiteral("KF_STANDIN_PASSWORD")));
}

// Running for a long time, the program keeps neither the bodies of requests
// nor the attachments of the invoices sent to it.
TEST_F(StandinProgrami, LargeRequestsLeaveNothingBehind)
{
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    auto servis = kf::integrator::EFaturaEntegrasyon2ServisiGetir(false, adres);
    const QString token = servis->OturumAc(QStringLiteral("demo"), QStringLiteral("demo"));
    kf::integrator::Invoice f = kftest::gonderilecekFatura(kf::integrator::Profile::TEMELFATURA);
    kf::integrator::Document ek;
    ek.Name_ = QStringLiteral("ek");
    ek.Data = QByteArray(2 * 1024 * 1024, 'x');
    f.Attachments = std::vector<kf::integrator::Document>{ek};
    for (int i = 0; i < 2; ++i)
        servis->FaturaGonder(token, f, true);
    const qint64 once = bellekMb();
    ASSERT_GT(once, 0);
    for (int i = 0; i < 4; ++i)
        servis->FaturaGonder(token, f, true);
    EXPECT_LT(bellekMb() - once, 15) << "four more invoices of 2 MB";
}

} // namespace test_standin_program
