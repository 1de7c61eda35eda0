// The stand-in as a service that runs for a long time: what it keeps, how
// long a token lives, the request bodies it takes, idle connections, its log.
#include <gtest/gtest.h>

#include "Bekle.h"
#include "GonderilecekFatura.h"
#include "integrator/VeriTipleri.h"
#include "integrator/service/EFaturaEntegrasyon2Soap.h"
#include "integrator/service/EFaturaEntegrasyon2Tanimi.h"
#include "integrator/service/SoapCagrisi.h"
#include "integrator/service/SoapHatalari.h"
#include "standin/IntegratorStandin.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QNetworkProxy>
#include <QStringEncoder>
#include <QRegularExpression>
#include <QTcpSocket>
#include <atomic>

namespace test_standin_service {
using namespace kf::integrator;
using namespace kf::standin;

namespace {

const QString kKullanici = QStringLiteral("kelvo");
const QString kSifre = QStringLiteral("Dogru.Sifre-1");

class StandinHizmeti : public ::testing::Test {
protected:
    void SetUp() override
    {
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        standin.saatAyarla([this] { return saat.load(); });
    }
    void baslat()
    {
        ASSERT_TRUE(standin.baslat());
        standin.hesapEkle(kKullanici, kSifre);
    }
    std::shared_ptr<EFaturaEntegrasyon2Soap> servis() { return EFaturaEntegrasyon2ServisiGetir(false, standin.adres().toString()); }

    // One request over a raw socket, as a client other than Qt's writes it:
    // the answer up to its end (its length as its header gives it, else the
    // stand-in closing the connection). A client that is still sending is
    // answered before the stand-in closes: it closes only when the client
    // falls idle.
    QByteArray ham(const QByteArray& istek)
    {
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, standin.port());
        EXPECT_TRUE(s.waitForConnected(kf::test::kAskiMs));
        s.write(istek);
        QByteArray yanit;
        static const QRegularExpression uzunluk(QStringLiteral("\r\nContent-Length: *(\\d+)\r\n"),
                                                QRegularExpression::CaseInsensitiveOption);
        const auto tamam = [&] {
            const qsizetype govde = yanit.indexOf("\r\n\r\n");
            if (govde < 0)
                return false;
            const auto m = uzunluk.match(QString::fromLatin1(yanit.left(govde + 2)));
            return m.hasMatch() && yanit.size() - govde - 4 >= m.captured(1).toLongLong();
        };
        while (!tamam() && s.waitForReadyRead(kf::test::kAskiMs))
            yanit += s.readAll();
        return yanit;
    }

    static QByteArray girisGovdesi(const QString& sifre, const char* kodlama = "UTF-8")
    {
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"%2\"?>"
                              "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
                              "<OturumAc xmlns=\"http://tempuri.org/\"><kullaniciAdi>kelvo</kullaniciAdi>"
                              "<kullaniciSifresi>%1</kullaniciSifresi></OturumAc></s:Body></s:Envelope>")
            .arg(sifre, QLatin1String(kodlama))
            .toUtf8();
    }

    // The stand-in's log lines, collected from its thread.
    void gunlukTut()
    {
        standin.gunlukAyarla([this](const QString& satir) {
            QMutexLocker k(&gunlukKilidi_);
            gunluk_ << satir;
        });
    }
    QStringList gunluk()
    {
        QMutexLocker k(&gunlukKilidi_);
        return gunluk_;
    }

    std::atomic<qint64> saat{0};
    IntegratorStandin standin;

private:
    QMutex gunlukKilidi_;
    QStringList gunluk_;
};

QByteArray basliklar(const QByteArray& ek)
{
    return "POST /EFaturaEntegrasyon2.asmx HTTP/1.1\r\nHost: 127.0.0.1\r\n"
           "SOAPAction: \"http://tempuri.org/OturumAc\"\r\n" + ek + "\r\n";
}

} // namespace

TEST_F(StandinHizmeti, TokensExpireWhenUnusedAndAreCapped)
{
    StandinSinirlari s;
    s.oturumOmruMs = 60'000;
    s.enFazlaOturum = 3;
    standin.sinirlariAyarla(s);
    baslat();
    const QString token = servis()->OturumAc(kKullanici, kSifre);
    saat = 50'000;
    EXPECT_EQ(servis()->EFaturaKalanKontorSorgula(token), 100) << "use keeps a token alive";
    saat = 100'000;
    EXPECT_EQ(servis()->EFaturaKalanKontorSorgula(token), 100);
    saat = 160'001;
    EXPECT_THROW(servis()->EFaturaKalanKontorSorgula(token), ERemotableException) << "a minute unused";

    for (int i = 0; i < 5; ++i) {
        saat = 200'000 + i;
        servis()->OturumAc(kKullanici, kSifre);
    }
    EXPECT_EQ(standin.oturumSayisi(), 3) << "the least recently used go first";
}

TEST_F(StandinHizmeti, TheProgramsLimitsBoundWhatItKeeps)
{
    standin.sinirlariAyarla(IntegratorStandin::programSinirlari());
    baslat();
    const QString token = servis()->OturumAc(kKullanici, kSifre);
    Invoice f = kftest::gonderilecekFatura(Profile::TEMELFATURA);
    Document ek;
    ek.Name_ = QStringLiteral("beyanname");
    ek.Extention = QStringLiteral("pdf");
    ek.Data = QByteArray(256 * 1024, 'x');
    f.Attachments = std::vector<Document>{ek};
    const qint64 id = servis()->FaturaGonder(token, f, true);
    for (int i = 0; i < 100; ++i)
        servis()->EFaturaKalanKontorSorgula(token);

    const auto kayitlar = standin.istekler();
    EXPECT_EQ(kayitlar.size(), 100);
    for (const auto& k : kayitlar)
        EXPECT_TRUE(k.govde.isEmpty());
    const auto kayit = standin.fatura(id);
    ASSERT_TRUE(kayit);
    ASSERT_EQ(kayit->gonderilen.Attachments->size(), 1u);
    EXPECT_FALSE(kayit->gonderilen.Attachments->front().Data.has_value()) << "attachment bytes are not kept";
    EXPECT_EQ(kayit->gonderilen.Attachments->front().Name_, QStringLiteral("beyanname"));
}

TEST_F(StandinHizmeti, ChunkedAndUtf16RequestsAreRead)
{
    baslat();
    const QByteArray govde = girisGovdesi(kSifre);
    QByteArray parcali;
    for (qsizetype i = 0; i < govde.size(); i += 100) {
        const QByteArray parca = govde.mid(i, 100);
        parcali += QByteArray::number(parca.size(), 16) + ";uzanti=1\r\n" + parca + "\r\n";
    }
    parcali += "0\r\nX-Son: 1\r\n\r\n";
    const QByteArray cevap = ham(basliklar("Transfer-Encoding: chunked\r\nContent-Type: text/xml\r\n") + parcali);
    EXPECT_TRUE(cevap.startsWith("HTTP/1.1 200")) << cevap.constData();
    EXPECT_TRUE(cevap.contains("OturumAcResult")) << cevap.constData();

    // UTF-16 with a byte-order mark, and without one but with its charset.
    QStringEncoder le(QStringEncoder::Utf16LE);
    const QString metin = QString::fromUtf8(girisGovdesi(kSifre, "UTF-16"));
    const QByteArray bomlu = QByteArray("\xFF\xFE", 2) + QByteArray(le(metin));
    const QByteArray bomsuz = le(metin);
    for (const auto& [govde16, tur] : {std::pair{bomlu, QByteArray("text/xml")},
                                       std::pair{bomsuz, QByteArray("text/xml; charset=utf-16le")}}) {
        const QByteArray y = ham(basliklar("Content-Type: " + tur + "\r\nContent-Length: "
                                           + QByteArray::number(govde16.size()) + "\r\n")
                                 + govde16);
        EXPECT_TRUE(y.startsWith("HTTP/1.1 200")) << tur.constData() << y.constData();
    }

    // A chunk that does not end where its size says is refused.
    EXPECT_TRUE(ham(basliklar("Transfer-Encoding: chunked\r\n") + "5\r\nabcdefgh\r\n0\r\n\r\n").startsWith("HTTP/1.1 400"));
}

TEST_F(StandinHizmeti, IdleConnectionsAreClosed)
{
    StandinSinirlari s;
    s.bostaBaglantiMs = 200;
    standin.sinirlariAyarla(s);
    baslat();
    QTcpSocket sessiz;
    sessiz.connectToHost(QHostAddress::LocalHost, standin.port());
    ASSERT_TRUE(sessiz.waitForConnected(kf::test::kAskiMs));
    sessiz.write("POST /EFaturaEntegrasyon2.asmx HTTP/1.1\r\n"); // and then nothing more
    QElapsedTimer sure;
    sure.start();
    EXPECT_TRUE(sessiz.waitForDisconnected(kf::test::kAskiMs));
    EXPECT_GE(sure.elapsed(), 150);
}

TEST_F(StandinHizmeti, TheLogCanNotBeForgedAndCarriesNoPassword)
{
    baslat();
    gunlukTut();
    try {
        servis()->OturumAc(QStringLiteral("kelvo\n12:00:00 POST /EFaturaEntegrasyon2.asmx OturumAc -> HTTP 200"),
                           QStringLiteral("Yanlis-Parola-55"));
        ADD_FAILURE();
    } catch (const ERemotableException&) {
    }
    const QStringList satirlar = gunluk();
    ASSERT_EQ(satirlar.size(), 1);
    EXPECT_FALSE(satirlar[0].contains(u'\n'));
    EXPECT_TRUE(satirlar[0].contains(QStringLiteral("kelvo\\n12:00:00"))) << satirlar[0].toStdString();
    EXPECT_FALSE(satirlar[0].contains(QStringLiteral("Parola"))) << satirlar[0].toStdString();
}

// The stand-in reads a request as the service does: nil where the
// description does not allow it is a client error naming the element.
TEST_F(StandinHizmeti, NilWhereTheDescriptionForbidsItIsRefused)
{
    baslat();
    const QString token = servis()->OturumAc(kKullanici, kSifre);
    Invoice f = kftest::gonderilecekFatura(Profile::TEMELFATURA);
    f.TotalTaxAmount.reset(); // written nil
    try {
        servis()->FaturaGonder(token, f, false);
        ADD_FAILURE();
    } catch (const ERemotableException& e) {
        EXPECT_EQ(e.FaultCode(), QStringLiteral("soap:Client"));
        EXPECT_TRUE(e.Message().contains(QStringLiteral("\"TotalTaxAmount\""))) << e.Message().toStdString();
    }
    EXPECT_TRUE(standin.faturalar().isEmpty());
}

// A required value parameter sent nil is no default: a nil isDraft would
// otherwise book a real send and spend a credit.
TEST_F(StandinHizmeti, NilOnARequiredParameterIsRefusedAndBooksNothing)
{
    baslat();
    const QString token = servis()->OturumAc(kKullanici, kSifre);
    const SoapArayuzu& arayuz = EFaturaEntegrasyon2Soap_Tanimi();
    const Invoice f = kftest::gonderilecekFatura(Profile::TEMELFATURA);
    QByteArray govde = soapIstekZarfi(arayuz, EntegratorTipleri(), *arayuz.islem(u"FaturaGonder"),
                                      {kf::soap::Value::string(token), kf::soap::toValue(EntegratorTipleri(), f),
                                       kf::soap::Value::boolean(true)});
    ASSERT_TRUE(govde.contains("<isDraft>true</isDraft>")) << govde.right(300).constData();
    govde.replace("<isDraft>true</isDraft>", "<isDraft xsi:nil=\"true\"/>");
    const QByteArray y = ham("POST /EFaturaEntegrasyon2.asmx HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                             "SOAPAction: \"http://tempuri.org/FaturaGonder\"\r\nContent-Type: text/xml\r\n"
                             "Content-Length: " + QByteArray::number(govde.size()) + "\r\n\r\n" + govde);
    EXPECT_TRUE(y.startsWith("HTTP/1.1 500")) << y.constData();
    EXPECT_TRUE(y.contains("soap:Client")) << y.constData();
    EXPECT_TRUE(y.contains("isDraft")) << y.constData();
    EXPECT_TRUE(standin.faturalar().isEmpty());
    EXPECT_EQ(standin.efaturaKontor(kKullanici), 100);
}

// A request larger than the stand-in reads gets a SOAP fault at once, and
// the log says so.
TEST_F(StandinHizmeti, AnOversizedRequestIsAnsweredWithALoggedFault)
{
    baslat();
    gunlukTut();
    const QByteArray y = ham(basliklar("Content-Type: text/xml\r\nContent-Length: 200000000\r\n") + "<s:Envelope");
    EXPECT_TRUE(y.startsWith("HTTP/1.1 500")) << y.constData();
    EXPECT_TRUE(y.contains("<soap:Fault>")) << y.constData();
    EXPECT_TRUE(y.contains("64 MB")) << y.constData();
    const QStringList satirlar = gunluk();
    ASSERT_EQ(satirlar.size(), 1);
    EXPECT_TRUE(satirlar[0].contains(QStringLiteral("HTTP 500"))) << satirlar[0].toStdString();
    EXPECT_TRUE(satirlar[0].contains(QStringLiteral("64 MB"))) << satirlar[0].toStdString();
}

} // namespace test_standin_service
