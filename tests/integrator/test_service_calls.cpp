// The client of the integrator service against the loopback stand-in: the
// operations the program calls, their answers and every way a call can fail.
#include <gtest/gtest.h>

#include <functional>
#include <QTimeZone>

#include "GonderilecekFatura.h"
#include "integrator/service/EFaturaEntegrasyon2Soap.h"
#include "integrator/service/ServisKaydi.h"
#include "integrator/service/SoapHatalari.h"
#include "integrator/service/YanitSiniri.h"
#include "platform/ProgramPaths.h"
#include "standin/IntegratorStandin.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkProxy>
#include <QSettings>
#include <QTcpServer>
#include <QTimer>

namespace test_service_calls {
using namespace kf::integrator;
using kf::standin::IntegratorStandin;
using kf::standin::StandinAriza;
using kf::standin::StandinArizaTanimi;
using kf::standin::StandinFatura;

namespace {

const QString kKullanici = QStringLiteral("kelvo");
const QString kSifre = QStringLiteral("Gizli.Sifre-7");
const QString kAlici = QStringLiteral("1234567890");

class ServisCagrilari : public ::testing::Test {
protected:
    void SetUp() override
    {
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        ASSERT_TRUE(standin.baslat());
        standin.hesapEkle(kKullanici, kSifre, 12, 7);
        standin.etiketleriAyarla(kAlici, {QStringLiteral("urn:mail:defaultpk@alici.com.tr"),
                                          QStringLiteral("urn:mail:ikincipk@alici.com.tr")});
    }

    std::shared_ptr<EFaturaEntegrasyon2Soap> servis() { return EFaturaEntegrasyon2ServisiGetir(false, standin.adres().toString()); }
    QString giris() { return servis()->OturumAc(kKullanici, kSifre); }

    Invoice fatura(Profile profil, const QString& no = {}) { return kftest::gonderilecekFatura(profil, no, kAlici); }

    template <class F>
    void hataBekle(F&& cagri, const QString& sinif, const QString& metinParcasi)
    {
        try {
            cagri();
            ADD_FAILURE() << "no error, expected " << sinif.toStdString();
        } catch (const ESoapHatasi& e) {
            EXPECT_EQ(e.ClassName(), sinif) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(metinParcasi)) << e.Message().toStdString();
        }
    }

    IntegratorStandin standin;
};

} // namespace

TEST_F(ServisCagrilari, LoginWithRightAndWrongPassword)
{
    const QString token = giris();
    EXPECT_FALSE(token.isEmpty());
    const auto istek = standin.sonIstek();
    ASSERT_TRUE(istek);
    EXPECT_EQ(istek->soapAction, QByteArray("http://tempuri.org/OturumAc"));
    EXPECT_EQ(istek->ogeler, (QStringList{"kullaniciAdi", "kullaniciSifresi"}));

    try {
        servis()->OturumAc(kKullanici, QStringLiteral("Yanlis-Parola-99"));
        ADD_FAILURE() << "wrong password accepted";
    } catch (const ERemotableException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Kullanıcı adı veya şifre hatalı."));
        EXPECT_FALSE(e.Message().contains(QStringLiteral("Yanlis-Parola-99")));
        EXPECT_FALSE(QString::fromUtf8(e.what()).contains(QStringLiteral("Yanlis-Parola-99")));
    }

    // A service that answers a failed login with an empty token.
    standin.hataliGirisYaniti(kf::standin::HataliGirisYaniti::BosToken);
    EXPECT_TRUE(servis()->OturumAc(kKullanici, QStringLiteral("baska")).isEmpty());
}

TEST_F(ServisCagrilari, AliasesInOrderNoneOrMissing)
{
    const QString token = giris();
    EXPECT_EQ(servis()->EtiketGetir(token, kAlici, false),
              (QStringList{"urn:mail:defaultpk@alici.com.tr", "urn:mail:ikincipk@alici.com.tr"}));
    EXPECT_EQ(standin.sonIstek()->ogeler, (QStringList{"token", "kimlikNo", "isDespatchAdvice"}));
    EXPECT_TRUE(servis()->EtiketGetir(token, QStringLiteral("9999999999"), false).isEmpty());
    standin.arizaEkle(QStringLiteral("EtiketGetir"), {StandinAriza::SonucOgesiYok});
    EXPECT_TRUE(servis()->EtiketGetir(token, kAlici, false).isEmpty());
}

TEST_F(ServisCagrilari, CreditQueriesAndTheirRequiredResult)
{
    const QString token = giris();
    EXPECT_EQ(servis()->EFaturaKalanKontorSorgula(token), 12);
    EXPECT_EQ(servis()->EArsivKalanKontorSorgula(token), 7);
    standin.kontorAyarla(kKullanici, 5000000000LL, 0);
    EXPECT_EQ(servis()->EFaturaKalanKontorSorgula(token), 5000000000LL);
    EXPECT_EQ(servis()->EArsivKalanKontorSorgula(token), 0);

    for (const char* islem : {"EFaturaKalanKontorSorgula", "EArsivKalanKontorSorgula"}) {
        standin.arizaEkle(QLatin1String(islem), {StandinAriza::SonucOgesiYok});
        hataBekle([&] { servis()->Cagir(QLatin1String(islem), {kf::soap::Value::string(token)}); },
                  QStringLiteral("ESOAPDomConvertError"), QLatin1String(islem) + QStringLiteral("Result"));
    }
}

TEST_F(ServisCagrilari, SendAsDraftAndAsInvoice)
{
    const QString token = giris();
    const qint64 taslak = servis()->FaturaGonder(token, fatura(Profile::TEMELFATURA), true);
    ASSERT_GT(taslak, 0);
    auto kayit = standin.fatura(taslak);
    ASSERT_TRUE(kayit);
    EXPECT_EQ(kayit->durum, 0);
    EXPECT_EQ(kayit->aliciVkn, kAlici);
    EXPECT_EQ(kayit->aliciEtiket, QStringLiteral("urn:mail:defaultpk@alici.com.tr"));
    EXPECT_EQ(kayit->duzenlemeTarihi, QDateTime(QDate(2024, 3, 5), QTime(14, 30, 15)));
    EXPECT_EQ(standin.efaturaKontor(kKullanici), 12) << "a draft costs no credit";
    EXPECT_EQ(standin.sonIstek()->ogeler, (QStringList{"token", "invoice", "isDraft"}));

    const qint64 gercek = servis()->FaturaGonder(token, fatura(Profile::EARSIVFATURA, QStringLiteral("KVF2024000000042")), false);
    ASSERT_GT(gercek, taslak);
    kayit = standin.fatura(gercek);
    EXPECT_TRUE(kayit->earsiv);
    EXPECT_EQ(kayit->durum, 4);
    EXPECT_EQ(kayit->faturaNo, QStringLiteral("KVF2024000000042"));
    EXPECT_EQ(standin.earsivKontor(kKullanici), 6);
    hataBekle([&] { servis()->FaturaGonder(token, fatura(Profile::EARSIVFATURA, QStringLiteral("KVF2024000000042")), false); },
              QStringLiteral("ERemotableException"), QStringLiteral("KVF2024000000042"));
    EXPECT_EQ(standin.earsivKontor(kKullanici), 6) << "a refused invoice costs no credit";

    // A result below 1 is an answer, not an error: the invoice was not taken.
    standin.arizaEkle(QStringLiteral("FaturaGonder"), {StandinAriza::SonucMetni, QStringLiteral("0")});
    EXPECT_EQ(servis()->FaturaGonder(token, fatura(Profile::TEMELFATURA), false), 0);
}

TEST_F(ServisCagrilari, StrayCharactersDoNotSpoilTheRequest)
{
    // Pasted text can carry control characters, a cut text half a character;
    // neither may make the request XML that is not well formed.
    const QString token = giris();
    Invoice f = fatura(Profile::TEMELFATURA);
    f.CustomerParty.edit().CompanyName = QStringLiteral("ÖRNEK\x01 GÜMRÜK\x1F A.Ş.") + QChar(char16_t(0xD83D));
    const qint64 no = servis()->FaturaGonder(token, f, true);
    ASSERT_GT(no, 0);
    EXPECT_EQ(standin.fatura(no)->gonderilen.CustomerParty->CompanyName, QStringLiteral("ÖRNEK GÜMRÜK A.Ş."));
}

TEST_F(ServisCagrilari, CredentialsArriveAsGivenOrAreNotSent)
{
    // A carriage return is written as a reference and arrives as it was typed.
    standin.hesapEkle(QStringLiteral("ofis\r"), QStringLiteral("Gizli\r\nSifre"));
    EXPECT_FALSE(servis()->OturumAc(QStringLiteral("ofis\r"), QStringLiteral("Gizli\r\nSifre")).isEmpty());

    // What XML cannot carry would be left out, and a changed credential sent:
    // the call is refused before anything goes out.
    standin.istekleriTemizle();
    const struct {
        QString kullanici, sifre, alan;
    } durumlar[] = {
        {kKullanici, QStringLiteral("Gizli\x01Sifre"), QStringLiteral("Şifre (kullaniciSifresi)")},
        {kKullanici + QChar(char16_t(0xD83D)), kSifre, QStringLiteral("Kullanıcı adı (kullaniciAdi)")},
    };
    for (const auto& d : durumlar) {
        try {
            servis()->OturumAc(d.kullanici, d.sifre);
            ADD_FAILURE() << "sent";
        } catch (const ESOAPDomConvertError& e) {
            EXPECT_TRUE(e.Message().startsWith(d.alan)) << e.Message().toStdString();
            EXPECT_FALSE(e.Message().contains(QStringLiteral("Gizli")));
        }
    }
    EXPECT_TRUE(standin.istekler().isEmpty());
}

TEST_F(ServisCagrilari, ReadStatusAndDocumentsOfASentInvoice)
{
    const QString token = giris();
    const Invoice gonderilen = fatura(Profile::TEMELFATURA, QStringLiteral("KVF2024000000007"));
    const qint64 id = servis()->FaturaGonder(token, gonderilen, false);
    const StandinFatura kayit = *standin.fatura(id);

    const auto oku = servis()->GidenFaturaOku(token, id);
    ASSERT_TRUE(oku);
    EXPECT_EQ(oku->InvoiceId, id);
    EXPECT_EQ(oku->UUID.value_or(QString()), kayit.uuid);
    EXPECT_EQ(oku->Status, 4);
    EXPECT_EQ(oku->XMLContent.value_or(QString()), kayit.ubl);
    EXPECT_TRUE(kayit.ubl.contains(QStringLiteral("<cbc:ID>KVF2024000000007</cbc:ID>")));
    EXPECT_TRUE(kayit.ubl.contains(QStringLiteral("GÜMRÜK MÜŞAVİRLİK HİZMETİ")));
    EXPECT_TRUE(kayit.ubl.contains(QStringLiteral(">1800.00</cbc:PayableAmount>"))) << kayit.ubl.toStdString();
    ASSERT_TRUE(oku->IssueDate && oku->IssueTime);
    EXPECT_EQ(oku->IssueDate->toLocalTime().date(), QDate(2024, 3, 5));
    EXPECT_EQ(oku->IssueTime->toUTC().time(), QTime(14, 30, 15));

    const auto ref = servis()->GidenFaturaOkuByInvoiceRef(token, QStringLiteral("KVF2024000000007"));
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->InvoiceId, id);
    EXPECT_EQ(standin.sonIstek()->ogeler, (QStringList{"token", "invoiceRef"}));

    standin.faturaDurumuAyarla(id, 6);
    EXPECT_EQ(servis()->GidenFaturaDurumSorgula(token, id)->Status, 6);

    const QByteArray pdf = servis()->GidenFaturaPdfAl(token, id);
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_EQ(pdf, kayit.pdf);
    hataBekle([&] { servis()->EarsivImzaliPdfAl(token, id); }, QStringLiteral("ERemotableException"),
              QStringLiteral("e-Arşiv"));

    const qint64 earsiv = servis()->FaturaGonder(token, fatura(Profile::EARSIVFATURA), false);
    const QByteArray imzali = servis()->EarsivImzaliPdfAl(token, earsiv);
    EXPECT_EQ(imzali, standin.fatura(earsiv)->imzaliPdf);
    EXPECT_NE(imzali, standin.fatura(earsiv)->pdf);

    // An answer without its result element means no invoice.
    standin.arizaEkle(QStringLiteral("GidenFaturaOku"), {StandinAriza::SonucOgesiYok});
    EXPECT_FALSE(servis()->GidenFaturaOku(token, id).has_value());
    hataBekle([&] { servis()->GidenFaturaDurumSorgula(token, 987654); }, QStringLiteral("ERemotableException"),
              QStringLiteral("987654"));
}

TEST_F(ServisCagrilari, OperationsWithoutResultMoveTheStatus)
{
    const QString token = giris();
    const qint64 taslak = servis()->FaturaGonder(token, fatura(Profile::TEMELFATURA), true);
    servis()->TaslakFaturaOnayla(token, taslak);
    EXPECT_EQ(standin.sonIstek()->ogeler, (QStringList{"token", "faturaNo"}));
    EXPECT_EQ(standin.fatura(taslak)->durum, 4);
    EXPECT_EQ(standin.efaturaKontor(kKullanici), 11);
    EXPECT_FALSE(standin.fatura(taslak)->faturaNo.isEmpty()) << "approval numbers the invoice";

    const qint64 silinecek = servis()->FaturaGonder(token, fatura(Profile::TEMELFATURA), true);
    servis()->TaslakFaturaIptalEt(token, silinecek);
    EXPECT_EQ(standin.fatura(silinecek)->durum, 10);

    const qint64 earsiv = servis()->FaturaGonder(token, fatura(Profile::EARSIVFATURA), false);
    servis()->EarsivFaturaIptalEt(token, earsiv);
    EXPECT_EQ(standin.fatura(earsiv)->durum, 15);
    hataBekle([&] { servis()->EarsivFaturaIptalEt(token, taslak); }, QStringLiteral("ERemotableException"),
              QStringLiteral("e-Arşiv"));

    standin.faturaDurumuAyarla(taslak, 9);
    servis()->HataliFaturaTekrarGonder(token, taslak);
    EXPECT_EQ(standin.sonIstek()->ogeler, (QStringList{"token", "invoiceId"}));
    EXPECT_EQ(standin.fatura(taslak)->durum, 0);
    hataBekle([&] { servis()->HataliFaturaTekrarGonder(token, taslak); }, QStringLiteral("ERemotableException"),
              QStringLiteral("durum 0"));
}

TEST_F(ServisCagrilari, EveryFailureKindMapsToItsError)
{
    const QString token = giris();
    struct Durum {
        const char* ad;
        StandinArizaTanimi ariza;
        const char* sinif;
        const char* metin;
    };
    const QList<Durum> durumlar = {
        {"fault", {StandinAriza::SoapHatasi, QStringLiteral("Sistem bakımda, lütfen sonra deneyiniz.")},
         "ERemotableException", "Sistem bakımda, lütfen sonra deneyiniz."},
        {"500 without body", {StandinAriza::Http500Govdesiz}, "ESOAPHTTPException", "500"},
        {"connection reset", {StandinAriza::BaglantiKopar}, "ESOAPHTTPException", ""},
        {"malformed xml", {StandinAriza::BozukXml}, "EDOMParseError", "EFaturaKalanKontorSorgula"},
        {"malformed number", {StandinAriza::SonucMetni, QStringLiteral("on iki")}, "ESOAPDomConvertError",
         "EFaturaKalanKontorSorgulaResult"},
        {"missing required result", {StandinAriza::SonucOgesiYok}, "ESOAPDomConvertError", "EFaturaKalanKontorSorgulaResult"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        standin.arizaEkle(QStringLiteral("EFaturaKalanKontorSorgula"), d.ariza);
        hataBekle([&] { servis()->EFaturaKalanKontorSorgula(token); }, QLatin1String(d.sinif), QString::fromUtf8(d.metin));
    }
    standin.arizalariTemizle();
    EXPECT_EQ(servis()->EFaturaKalanKontorSorgula(token), 12) << "the service is unharmed";

    hataBekle([&] { servis()->EFaturaKalanKontorSorgula(QStringLiteral("eski-token")); },
              QStringLiteral("ERemotableException"), QStringLiteral("Oturum"));

    // Wrong path on a live server: an HTTP status without a fault.
    QUrl yanlis = standin.adres();
    yanlis.setPath(QStringLiteral("/baska.asmx"));
    try {
        EFaturaEntegrasyon2ServisiGetir(false, yanlis.toString())->OturumAc(kKullanici, kSifre);
        ADD_FAILURE();
    } catch (const ESOAPHTTPException& e) {
        EXPECT_EQ(e.StatusCode(), 404);
    }
}

// What the SOAP layer cannot read reaches callers only as the client's own kinds,
// with the layer's message naming the element.
TEST(SoapDonusumHatasi, LayerErrorsBecomeTheClientsKinds)
{
    using kf::soap::SoapParseError;
    const struct {
        std::function<void()> at;
        const char* sinif;
    } durumlar[] = {
        {[] { throw SoapParseError(SoapParseError::Kind::NotWellFormed, {}, QStringLiteral("XML okunamadı: Total")); },
         "EDOMParseError"},
        {[] { throw SoapParseError(SoapParseError::Kind::BadValue, QStringLiteral("Total"), QStringLiteral("\"Total\" öğesi")); },
         "ESOAPDomConvertError"},
        {[] { throw kf::soap::SoapError(QStringLiteral("Remotable Type Total not registered")); }, "ESOAPDomConvertError"},
    };
    for (const auto& d : durumlar) {
        try {
            try {
                d.at();
            } catch (const kf::soap::SoapError& e) {
                soapDonusumHatasiAt(e);
            }
            ADD_FAILURE();
        } catch (const ESoapHatasi& e) {
            EXPECT_EQ(e.ClassName(), QLatin1String(d.sinif));
            EXPECT_TRUE(e.Message().contains(u"Total")) << e.Message().toStdString();
        }
    }
}

TEST_F(ServisCagrilari, TransportFailuresNeverShowCredentials)
{
    // A port nobody listens on.
    quint16 bos;
    {
        QTcpServer s;
        ASSERT_TRUE(s.listen(QHostAddress::LocalHost));
        bos = s.serverPort();
    }
    // In Turkish, with the address, like the HTTP and time-out texts.
    hataBekle([&] {
        EFaturaEntegrasyon2ServisiGetir(false, QStringLiteral("http://127.0.0.1:%1/EFaturaEntegrasyon2.asmx").arg(bos))
            ->OturumAc(kKullanici, kSifre);
    }, QStringLiteral("ESOAPHTTPException"),
              QStringLiteral("Sunucu bağlantıyı reddetti - URL: http://127.0.0.1:%1/EFaturaEntegrasyon2.asmx").arg(bos));

    QUrl kimlikli = standin.adres();
    kimlikli.setUserName(QStringLiteral("adres-kullanici"));
    kimlikli.setPassword(QStringLiteral("adres-sifresi"));
    kimlikli.setPath(QStringLiteral("/yok.asmx"));
    try {
        EFaturaEntegrasyon2ServisiGetir(false, kimlikli.toString())->OturumAc(kKullanici, kSifre);
        ADD_FAILURE();
    } catch (const ESoapHatasi& e) {
        EXPECT_FALSE(e.Message().contains(QStringLiteral("adres-sifresi"))) << e.Message().toStdString();
        EXPECT_FALSE(e.Message().contains(kSifre));
    }

    // TLS to a plain HTTP server fails as a transport error, never silently.
    QUrl tls = standin.adres();
    tls.setScheme(QStringLiteral("https"));
    hataBekle([&] { EFaturaEntegrasyon2ServisiGetir(false, tls.toString())->OturumAc(kKullanici, kSifre); },
              QStringLiteral("ESOAPHTTPException"), QString());
}

TEST_F(ServisCagrilari, ATimeoutIsATransportError)
{
    auto istemci = std::make_shared<SoapIstemcisi>();
    auto s = EFaturaEntegrasyon2ServisiGetir(false, standin.adres().toString(), istemci);
    const QString token = s->OturumAc(kKullanici, kSifre);
    // The answer is held until the call has given up: it ends by its own
    // time-out, never by the answer. (The short time-out only from here: the
    // login before it is answered, however late a loaded machine answers it.)
    istemci->setZamanAsimiMs(300);
    standin.arizaEkle(QStringLiteral("EFaturaKalanKontorSorgula"), {StandinAriza::Tut});
    hataBekle([&] { s->EFaturaKalanKontorSorgula(token); }, QStringLiteral("ESOAPHTTPException"),
              QStringLiteral("zaman aşımı"));
    standin.tutulanlariBirak();

    // While a call waits, the window keeps being served (timers, painting):
    // the answer is released by a timer of the window, once the question has
    // arrived, so the call can end only after the timer ran.
    istemci->setZamanAsimiMs(60000);
    bool tik = false;
    QTimer pencereSaati;
    QObject::connect(&pencereSaati, &QTimer::timeout, [&] {
        int sorular = 0;
        for (const auto& i : standin.istekler())
            sorular += i.islem == QLatin1String("EFaturaKalanKontorSorgula");
        if (sorular < 2)
            return;
        tik = true;
        pencereSaati.stop();
        standin.tutulanlariBirak();
    });
    pencereSaati.start(10);
    EXPECT_EQ(s->EFaturaKalanKontorSorgula(token), 12);
    EXPECT_TRUE(tik);
    standin.arizalariTemizle();
    EXPECT_EQ(kf::soap::SoapHttpTransport::defaultTimeoutMs(), 60000);
}

TEST(YanitSiniri, ACeilingFromTheConfigurationFile)
{
    const QString dosya = kf::configFilePath();
    QDir().mkpath(QFileInfo(dosya).path());
    const qint64 varsayilan = 64LL * 1024 * 1024;
    const struct {
        const char* deger;
        qint64 sinir;
    } durumlar[] = {{nullptr, varsayilan}, {"1", 1024 * 1024}, {" 128 ", 128LL * 1024 * 1024},
                    {"on", varsayilan},   {"0", varsayilan},   {"-5", varsayilan}};
    for (const auto& d : durumlar) {
        {
            QSettings s(dosya, QSettings::IniFormat);
            if (d.deger)
                s.setValue(QStringLiteral("Entegrator/YanitSiniriMB"), QLatin1String(d.deger));
            else
                s.remove(QStringLiteral("Entegrator/YanitSiniriMB"));
        }
        EXPECT_EQ(EntegratorYanitSiniri(dosya), d.sinir) << (d.deger ? d.deger : "(none)");
    }

    // Applied at start-up to every call of the process.
    QSettings(dosya, QSettings::IniFormat).setValue(QStringLiteral("Entegrator/YanitSiniriMB"), QStringLiteral("1"));
    EFaturaEntegrasyon2ServisiniKaydet();
    IntegratorStandin standin;
    ASSERT_TRUE(standin.baslat());
    standin.hesapEkle(kKullanici, kSifre);
    StandinArizaTanimi buyuk{StandinAriza::BuyukSonuc};
    buyuk.boyut = 2 * 1024 * 1024;
    standin.arizaEkle(QStringLiteral("GidenFaturaPdfAl"), buyuk);
    auto servis = EFaturaEntegrasyon2ServisiGetir(false, standin.adres().toString());
    const QString token = servis->OturumAc(kKullanici, kSifre);
    try {
        servis->GidenFaturaPdfAl(token, 1);
        ADD_FAILURE();
    } catch (const ESOAPHTTPException& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Yanıt 1 MB sınırını aşıyor"))) << e.Message().toStdString();
    }
    QFile::remove(dosya);
    kf::soap::SoapHttpTransport::setDefaultAnswerLimit(varsayilan);
}

} // namespace test_service_calls
