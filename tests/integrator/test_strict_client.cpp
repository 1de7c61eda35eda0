// A generic SOAP client (Debian's python3-zeep, strict parsing, every answer
// validated against the served description's schemas) calls the stand-in
// through its WSDL: what the stand-in answers, the real service's clients
// can read.
#include <gtest/gtest.h>

#include "Bekle.h"
#include "standin/IntegratorStandin.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace test_strict_client {
using namespace kf::standin;

namespace {

const QString kPython = QStringLiteral("/usr/bin/python3");
const QString kBetik = QStringLiteral(KF_FIXTURES_DIR "/integrator/strict_client.py");
const QString kVkn = QStringLiteral("1234567890");

struct Sonuc {
    int cikis = -1;
    QJsonObject cikti;
    QString hata;
};

class KatiIstemci : public ::testing::Test {
protected:
    void SetUp() override
    {
        QProcess zeep;
        zeep.start(kPython, {QStringLiteral("-c"), QStringLiteral("import zeep, lxml")});
        ASSERT_TRUE(kf::test::bitti(zeep));
        ASSERT_EQ(zeep.exitCode(), 0) << "python3-zeep is missing; scripts/install-deps.sh installs it";
        ASSERT_TRUE(standin.baslat());
        standin.hesapEkle(QStringLiteral("kelvo"), QStringLiteral("Gizli Şifre&<7>"));
        standin.etiketleriAyarla(kVkn, {QStringLiteral("urn:mail:defaultpk@alici.com.tr")});
    }

    Sonuc calistir()
    {
        QProcess p;
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert(QStringLiteral("KF_STANDIN_PASSWORD"), QStringLiteral("Gizli Şifre&<7>"));
        ortam.insert(QStringLiteral("no_proxy"), QStringLiteral("*"));
        p.setProcessEnvironment(ortam);
        p.start(kPython, {kBetik, standin.adres().toString() + QStringLiteral("?wsdl"), QStringLiteral("kelvo"), kVkn});
        Sonuc s;
        if (!kf::test::bitti(p))
            return s;
        s.cikis = p.exitCode();
        s.cikti = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
        s.hata = QString::fromUtf8(p.readAllStandardError());
        return s;
    }

    IntegratorStandin standin;
};

} // namespace

TEST_F(KatiIstemci, CallsTheUsedOperationsThroughTheDescription)
{
    const Sonuc s = calistir();
    ASSERT_EQ(s.cikis, 0) << s.hata.toStdString();
    const QJsonObject& o = s.cikti;
    EXPECT_TRUE(o[u"token"].toBool());
    EXPECT_EQ(o[u"aliases"].toArray().first().toString(), QStringLiteral("urn:mail:defaultpk@alici.com.tr"));
    const qint64 id = o[u"invoiceId"].toInteger();
    ASSERT_GT(id, 0);
    EXPECT_EQ(o[u"readId"].toInteger(), id);
    EXPECT_EQ(o[u"readReference"].toString(), QStringLiteral("KVF2024000000123"));
    EXPECT_EQ(o[u"readStatus"].toInteger(), 4);
    EXPECT_EQ(o[u"status"].toInteger(), 4);
    EXPECT_TRUE(o[u"readHasUbl"].toBool());
    EXPECT_EQ(o[u"readPayable"].toString(), QStringLiteral("1800.00"));
    EXPECT_EQ(o[u"readCustomer"].toString(), QStringLiteral("ÖRNEK GÜMRÜK A.Ş."));
    EXPECT_EQ(o[u"validated"].toInt(), 5) << "every answer checked against the schemas";

    const auto kayit = standin.fatura(id);
    ASSERT_TRUE(kayit);
    EXPECT_EQ(kayit->gonderilen.InvoiceReference, QStringLiteral("KVF2024000000123"));
    EXPECT_EQ(kayit->aliciVkn, kVkn);
}

// The check is not a formality: an invoice answer written by hand with only
// the elements a lenient reader takes fails it.
TEST_F(KatiIstemci, AHandWrittenPartialAnswerFails)
{
    standin.arizaEkle(QStringLiteral("GidenFaturaDurumSorgula"),
                      {StandinAriza::HamYanit,
                       QStringLiteral("<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                                      "<GidenFaturaDurumSorgulaResponse xmlns=\"http://tempuri.org/\">"
                                      "<GidenFaturaDurumSorgulaResult><InvoiceId>1001</InvoiceId><Status>4</Status>"
                                      "</GidenFaturaDurumSorgulaResult></GidenFaturaDurumSorgulaResponse>"
                                      "</soap:Body></soap:Envelope>")});
    const Sonuc s = calistir();
    EXPECT_NE(s.cikis, 0);
    EXPECT_TRUE(s.hata.contains(QStringLiteral("answer of GidenFaturaDurumSorgula does not match the description")))
        << s.hata.toStdString();
}

} // namespace test_strict_client
