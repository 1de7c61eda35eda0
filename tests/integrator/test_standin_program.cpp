// The stand-in as a new user meets it: start the program, talk SOAP with curl.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>

namespace {

const QString kProgram = QStringLiteral(KF_TOOLS_DIR "/integrator-standin");

quint16 bosPort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost);
    return s.serverPort();
}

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
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class StandinProgrami : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("curl")).isEmpty())
            GTEST_SKIP() << "curl is not installed";
        port = bosPort();
        program.start(kProgram, {QStringLiteral("--port"), QString::number(port), QStringLiteral("--user"),
                                 QStringLiteral("demo"), QStringLiteral("--password"), QStringLiteral("demo")});
        ASSERT_TRUE(program.waitForStarted(5000));
        while (!program.canReadLine() && program.state() == QProcess::Running)
            program.waitForReadyRead(5000);
        adres = QString::fromUtf8(program.readLine()).trimmed();
    }
    void TearDown() override
    {
        if (program.state() != QProcess::NotRunning) {
            program.terminate();
            program.waitForFinished(5000);
        }
    }

    QProcess program;
    quint16 port = 0;
    QString adres;
};

} // namespace

TEST_F(StandinProgrami, LoginAndCreditsWithCurl)
{
    EXPECT_EQ(adres, QStringLiteral("http://127.0.0.1:%1/EFaturaEntegrasyon2.asmx").arg(port));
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
    program.waitForFinished(5000);
    const QString gunluk = QString::fromUtf8(program.readAllStandardError());
    EXPECT_TRUE(gunluk.contains(QStringLiteral("OturumAc"))) << "each request is logged";
    EXPECT_FALSE(gunluk.contains(gizli)) << gunluk.toStdString();
    EXPECT_FALSE(QString::fromUtf8(program.readAllStandardOutput()).contains(gizli));
}

TEST(StandinProgramiSecenekleri, RefusesMissingAccount)
{
    QProcess p;
    p.start(kProgram, {QStringLiteral("--port"), QStringLiteral("0")});
    ASSERT_TRUE(p.waitForFinished(5000));
    EXPECT_NE(p.exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError()).startsWith(QStringLiteral("HATA: ")));
}
