// Every operation of the interface on the wire, and binding the interface to
// an address.
#include <gtest/gtest.h>

#include <QNetworkProxy>

#include <QTimeZone>
#include <QXmlStreamReader>

#include "integrator/IntegratorNamespaces.h"
#include "integrator/service/EFaturaEntegrasyon2Soap.h"
#include "integrator/service/EFaturaEntegrasyon2Tanimi.h"
#include "integrator/service/SoapHatalari.h"
#include "standin/IntegratorStandin.h"

namespace test_service_wire {
using namespace kf::integrator;
using kf::soap::Value;
using kf::standin::IntegratorStandin;

namespace {

Value ornekDeger(const SoapParametre& p)
{
    switch (p.tur) {
    case SoapDegerTuru::Metin: return Value::string(QStringLiteral("örnek"));
    case SoapDegerTuru::Int64: return Value::int64(9000000000LL);
    case SoapDegerTuru::Int32: return Value::int32(3);
    case SoapDegerTuru::Mantiksal: return Value::boolean(true);
    case SoapDegerTuru::TarihSaat: return Value::dateTime(QDateTime(QDate(2024, 1, 31), QTime(23, 59), QTimeZone::utc()));
    case SoapDegerTuru::Baytlar: return Value::bytes(QByteArray("\x00\x01\xff", 3));
    default: return Value(); // an object, array or enumeration left out: written nil
    }
}

} // namespace

TEST(ServisKablosu, EveryOperationGoesOutAsItsTableSays)
{
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    IntegratorStandin standin;
    ASSERT_TRUE(standin.baslat());
    standin.hesapEkle(QStringLiteral("u"), QStringLiteral("p"));
    auto servis = EFaturaEntegrasyon2ServisiGetir(false, standin.adres().toString());
    const QSet<QString> uygulanan = {"OturumAc", "EtiketGetir", "EFaturaKalanKontorSorgula", "EArsivKalanKontorSorgula",
                                     "FaturaGonder", "GidenFaturaOku", "GidenFaturaOkuByInvoiceRef",
                                     "GidenFaturaDurumSorgula", "GidenFaturaPdfAl", "EarsivImzaliPdfAl",
                                     "EarsivFaturaIptalEt", "TaslakFaturaOnayla", "TaslakFaturaIptalEt",
                                     "HataliFaturaTekrarGonder"};
    int desteklenmeyen = 0;
    for (const SoapIslem& islem : servis->Arayuz().islemler) {
        SCOPED_TRACE(islem.ad.toStdString());
        std::vector<Value> degerler;
        for (const auto& p : islem.parametreler)
            degerler.push_back(ornekDeger(p));
        QString hata;
        try {
            servis->Cagir(islem.ad, degerler);
        } catch (const ESoapHatasi& e) {
            hata = e.ClassName() + u' ' + e.Message();
        }
        const auto istek = standin.sonIstek();
        ASSERT_TRUE(istek);
        EXPECT_EQ(istek->soapAction, QByteArray("http://tempuri.org/") + islem.ad.toUtf8());
        EXPECT_EQ(istek->islem, islem.ad);
        EXPECT_EQ(istek->islemAdAlani, kServisNamespace);
        QStringList ogeler, adAlanlari;
        for (const auto& p : islem.parametreler) {
            ogeler << p.oge;
            adAlanlari << (p.adAlani.isEmpty() ? kServisNamespace : p.adAlani);
        }
        EXPECT_EQ(istek->ogeler, ogeler);
        EXPECT_EQ(istek->ogeAdAlanlari, adAlanlari);
        if (!uygulanan.contains(islem.ad)) {
            EXPECT_TRUE(hata.startsWith(QStringLiteral("ERemotableException")) && hata.contains(QStringLiteral("not implemented")))
                << hata.toStdString();
            ++desteklenmeyen;
        } else {
            EXPECT_FALSE(hata.contains(QStringLiteral("not implemented")));
            EXPECT_FALSE(hata.contains(QStringLiteral("beklenen sırada değil"))) << hata.toStdString();
        }
    }
    EXPECT_EQ(desteklenmeyen, 108);

    // A body the stand-in reads like the service: values under their wire names.
    const auto kayitlar = standin.istekler();
    const auto mail = std::find_if(kayitlar.begin(), kayitlar.end(), [](const auto& k) { return k.islem == u"SendMail"; });
    ASSERT_NE(mail, kayitlar.end());
    EXPECT_TRUE(mail->govde.contains("to>örnek</")) << mail->govde.constData();
}

TEST(ServisKablosu, TheStandInRefusesARequestOutOfOrder)
{
    IntegratorStandin standin;
    ASSERT_TRUE(standin.baslat());
    standin.hesapEkle(QStringLiteral("u"), QStringLiteral("p"));
    auto istemci = std::make_shared<SoapIstemcisi>();
    istemci->URL = standin.adres().toString();
    const QByteArray zarf =
        "<?xml version=\"1.0\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
        "<OturumAc xmlns=\"http://tempuri.org/\"><kullaniciSifresi>p</kullaniciSifresi><kullaniciAdi>u</kullaniciAdi>"
        "</OturumAc></s:Body></s:Envelope>";
    const auto yanit = istemci->Gonder(zarf, "http://tempuri.org/OturumAc");
    EXPECT_EQ(yanit.status, 500);
    EXPECT_TRUE(QString::fromUtf8(yanit.body).contains(QStringLiteral("beklenen sırada değil")));
    const auto yanlisAction = istemci->Gonder(zarf, "http://tempuri.org/EtiketGetir");
    EXPECT_TRUE(QString::fromUtf8(yanlisAction.body).contains(QStringLiteral("SOAPAction")));
}

TEST(ServisBaglama, AddressesAndTheClientObject)
{
    auto bos = EFaturaEntegrasyon2ServisiGetir(false, QString());
    EXPECT_EQ(bos->Istemci().URL, QStringLiteral("https://efintws.turkkep.com.tr/EFaturaEntegrasyon2.asmx"));
    EXPECT_TRUE(bos->Istemci().WSDLLocation.isEmpty());
    // In the tests a client left with the production address fails at once,
    // before the host name is ever looked up: the refusal made before the
    // transport opens anything is the only one that names local addresses.
    try {
        bos->OturumAc(QStringLiteral("u"), QStringLiteral("p"));
        ADD_FAILURE();
    } catch (const ESOAPHTTPException& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("yalnız yerel adreslere"))) << e.Message().toStdString();
    }

    auto wsdl = EFaturaEntegrasyon2ServisiGetir(true, QString());
    EXPECT_EQ(wsdl->Istemci().WSDLLocation, QStringLiteral("https://efintws.turkkep.com.tr/EFaturaEntegrasyon2.asmx?wsdl"));
    EXPECT_EQ(wsdl->Istemci().Service, QStringLiteral("EFaturaEntegrasyon2"));
    EXPECT_EQ(wsdl->Istemci().Port, QStringLiteral("EFaturaEntegrasyon2Soap"));

    // The routine takes an address as given; callers trim the setting first.
    EXPECT_EQ(EFaturaEntegrasyon2ServisiGetir(false, QStringLiteral(" http://a/b "))->Istemci().URL,
              QStringLiteral(" http://a/b "));
    EXPECT_EQ(EFaturaEntegrasyon2ServisiGetir(true, QStringLiteral("http://a/b.wsdl"))->Istemci().WSDLLocation,
              QStringLiteral("http://a/b.wsdl"));
    EXPECT_EQ(EntegratorAdresiKirp(QStringLiteral(" \t http://a/b\r\n ")), QStringLiteral("http://a/b"));
    EXPECT_EQ(EFaturaEntegrasyon2ServisiGetir(false, EntegratorAdresiKirp(QStringLiteral("   ")))->Istemci().URL,
              QStringLiteral("https://efintws.turkkep.com.tr/EFaturaEntegrasyon2.asmx"));

    auto verilen = std::make_shared<SoapIstemcisi>();
    {
        auto s = EFaturaEntegrasyon2ServisiGetir(false, QStringLiteral("http://127.0.0.1:1/x.asmx"), verilen);
        EXPECT_EQ(&s->Istemci(), verilen.get());
    }
    EXPECT_EQ(verilen->URL, QStringLiteral("http://127.0.0.1:1/x.asmx")) << "outlives the interface";
}

TEST(ServisBaglama, ThroughTheServiceDescription)
{
    IntegratorStandin standin;
    ASSERT_TRUE(standin.baslat());
    standin.hesapEkle(QStringLiteral("u"), QStringLiteral("p"));
    auto s = EFaturaEntegrasyon2ServisiGetir(true, standin.adres().toString() + QStringLiteral("?wsdl"));
    EXPECT_TRUE(standin.istekler().isEmpty()) << "binding sends nothing";
    EXPECT_FALSE(s->OturumAc(QStringLiteral("u"), QStringLiteral("p")).isEmpty());
    const auto istekler = standin.istekler();
    ASSERT_EQ(istekler.size(), 2);
    EXPECT_EQ(istekler[0].yontem, QByteArray("GET"));
    EXPECT_EQ(istekler[1].islem, QStringLiteral("OturumAc"));

    // The description served names all 122 operations with their SOAPActions.
    const auto wsdl = kf::soap::SoapHttpTransport().get(QUrl(standin.adres().toString() + QStringLiteral("?wsdl")));
    ASSERT_EQ(wsdl.status, 200);
    QXmlStreamReader r(wsdl.body);
    QStringList islemler;
    while (!r.atEnd())
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == u"operation"
            && r.namespaceUri() == u"http://schemas.xmlsoap.org/wsdl/soap/")
            islemler << r.attributes().value(QStringLiteral("soapAction")).toString();
    ASSERT_FALSE(r.hasError());
    ASSERT_EQ(islemler.size(), 122);
    for (qsizetype i = 0; i < islemler.size(); ++i)
        EXPECT_EQ(islemler[i], QStringLiteral("http://tempuri.org/") + s->Arayuz().islemler[i].ad);

    auto yanlisPort = std::make_shared<SoapIstemcisi>();
    yanlisPort->WSDLLocation = standin.adres().toString() + QStringLiteral("?wsdl");
    yanlisPort->Service = QStringLiteral("EFaturaEntegrasyon2");
    yanlisPort->Port = QStringLiteral("BaskaPort");
    EXPECT_THROW(yanlisPort->UcNokta(), ESOAPDomConvertError);
}

} // namespace test_service_wire
