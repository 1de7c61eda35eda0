// The operation tables of both integrator interfaces: the names, orders and
// flags that fix the wire form of every call.
#include <gtest/gtest.h>

#include "integrator/IntegratorNamespaces.h"
#include "integrator/service/EFaturaEntegrasyon2Tanimi.h"
#include "integrator/service/IntegrationService.h"
#include "platform/soap/SoapValue.h"
#include "platform/soap/SoapWriter.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>

namespace test_service_catalogue {
using namespace kf::integrator;

namespace {

const SoapArayuzu& tk() { return EFaturaEntegrasyon2Soap_Tanimi(); }

QStringList ogeler(const SoapIslem& i)
{
    QStringList l;
    for (const auto& p : i.parametreler)
        l << p.oge;
    return l;
}

QSet<QString> adlar(const std::function<bool(const SoapIslem&)>& secim)
{
    QSet<QString> s;
    for (const auto& i : tk().islemler)
        if (secim(i))
            s.insert(i.ad);
    return s;
}

} // namespace

TEST(EFaturaEntegrasyon2Catalogue, ShapeOfTheInterface)
{
    const auto& a = tk();
    EXPECT_EQ(a.ad, QStringLiteral("EFaturaEntegrasyon2Soap"));
    EXPECT_EQ(a.kodlama, QStringLiteral("utf-8"));
    ASSERT_EQ(a.islemler.size(), 122);
    EXPECT_EQ(adlar([](const SoapIslem& i) { return i.sonucVar(); }).size(), 99);
    EXPECT_EQ(adlar([](const SoapIslem& i) { return i.sonucKalemAdi.size() > 0; }).size(), 29);

    const QSet<QString> zorunlu = {"GidenFaturaPdfMailGonder", "GetTypeByConnector", "SendMail", "EArsivKalanKontorSorgula",
                                   "EFaturaKalanKontorSorgula", "EIrsaliyeKalanKontorSorgula", "FaturaGonder",
                                   "UBLFaturaGonder"};
    EXPECT_EQ(adlar([](const SoapIslem& i) { return i.sonucZorunlu; }), zorunlu);
    // Required exactly where the result is a 64-bit integer or a Boolean.
    for (const auto& i : a.islemler)
        EXPECT_EQ(i.sonucZorunlu, i.sonucTuru == SoapDegerTuru::Int64 || i.sonucTuru == SoapDegerTuru::Mantiksal) << i.ad.toStdString();

    const QSet<QString> sonucsuz = {
        "GelenIrsaliyeArsiveGonder", "GelenIrsaliyeYanitla", "GelenIrsaliyeManuelYanitla", "GidenIrsaliyeArsivdenGeriAl",
        "GidenIrsaliyeArsiveGonder", "TaslakIrsaliyeIptalEt", "GelenFaturaYanitla", "YeniGelenFaturaAlindiByUUID",
        "YeniGelenFaturaAlindiByFaturaNoVkn", "YeniGelenIrsaliyeAlindiByUUID", "GelenFaturaArsiveGonder",
        "GelenFaturaArsivdenGeriAl", "TaslakFaturaOnayla", "EarsivFaturaIptalEt", "TaslakFaturaIptalEt",
        "YeniGelenFaturaYanitlariAlindiByUUID", "GidenFaturaArsiveGonder", "GidenFaturaArsiveGonderAnaOrganizasyon",
        "GidenFaturaArsivdenGeriAl", "GidenFaturaArsivdenGeriAlAnaOrganizasyon", "HataliFaturaTekrarGonder",
        "TaslakIrsaliyeOnayla", "GelenIrsaliyeArsivdenGeriAl"};
    EXPECT_EQ(adlar([](const SoapIslem& i) { return !i.sonucVar(); }), sonucsuz);

    EXPECT_EQ(adlar([](const SoapIslem& i) { return !i.tokenli; }),
              (QSet<QString>{"OturumAc", "EBaseGetCreditInvoiceTotal", "GetCreditInvoiceTotal", "SendMail", "GetXsltNameWithWs"}));

    QMap<QString, int> aile;
    for (const auto& i : a.islemler)
        ++aile[i.aile];
    const QMap<QString, int> beklenen = {{"despatch", 31}, {"incoming", 22}, {"outgoing", 17}, {"send", 8}, {"document", 7},
                                         {"credits", 6}, {"search", 6}, {"draft", 6}, {"archive", 5}, {"registry", 4},
                                         {"cancel", 4}, {"report", 2}, {"login", 1}, {"receipt", 1}, {"mail", 1},
                                         {"template", 1}};
    EXPECT_EQ(aile, beklenen);
}

TEST(EFaturaEntegrasyon2Catalogue, TheCalledOperationsAtTheirPlaces)
{
    const QList<std::pair<int, const char*>> yerler = {
        {41, "OturumAc"}, {44, "EtiketGetir"}, {49, "EArsivKalanKontorSorgula"}, {50, "EFaturaKalanKontorSorgula"},
        {53, "FaturaGonder"}, {67, "GidenFaturaDurumSorgula"}, {70, "GidenFaturaOku"}, {85, "TaslakFaturaOnayla"},
        {86, "GidenFaturaPdfAl"}, {90, "EarsivImzaliPdfAl"}, {92, "EarsivFaturaIptalEt"}, {96, "TaslakFaturaIptalEt"},
        {99, "GidenFaturaOkuByInvoiceRef"}, {109, "HataliFaturaTekrarGonder"}};
    for (const auto& [sira, ad] : yerler)
        EXPECT_EQ(tk().islemler[sira - 1].ad, QLatin1String(ad));
    EXPECT_EQ(tk().islemler.first().ad, QStringLiteral("GelenIrsaliyeArsiveGonder"));
    EXPECT_EQ(tk().islemler.last().ad, QStringLiteral("GelenIrsaliyeArsivdenGeriAl"));
}

TEST(EFaturaEntegrasyon2Catalogue, WireNamesOfParametersAndResults)
{
    struct Durum {
        const char* islem;
        QStringList ogeler;
    };
    const QList<Durum> durumlar = {
        {"OturumAc", {"kullaniciAdi", "kullaniciSifresi"}},
        {"EtiketGetir", {"token", "kimlikNo", "isDespatchAdvice"}},
        {"EFaturaKalanKontorSorgula", {"token"}},
        {"FaturaGonder", {"token", "invoice", "isDraft"}},
        {"TaslakFaturaOnayla", {"token", "faturaNo"}},
        {"GidenFaturaOkuByInvoiceRef", {"token", "invoiceRef"}},
        {"HataliFaturaTekrarGonder", {"token", "invoiceId"}},
        {"SendMail", {"userName", "password", "to", "subject", "body"}},
        {"GidenIrsaliyeFaturaOku", {"token", "type", "value"}},
        {"GelenIrsaliyeFaturaOku", {"token", "type", "value"}},
        {"GidenIrsaliyePdfHtmlAl", {"token", "type", "value"}},
        {"GelenIrsaliyePdfHtmlAl", {"token", "type", "value"}},
        {"TaslakIrsaliyeIptalEt", {"token", "IrsaliyeNo"}},
        {"TaslakIrsaliyeOnayla", {"token", "irsaliyeNo"}},
        {"GidenFaturaAraAnaOrganizasyon", {"token", "baslangicNo", "kimlikNo", "baslangicTarihi", "bitisTarihi", "alias", "vkn"}},
        {"GelenFaturaAraAnaOrganizasyon", {"token", "baslangicNo", "kimlikNo", "baslangicTarihi", "bitisTarihi", "vkn", "alias"}},
        {"UBLFaturaGonderAnaOrganizasyon",
         {"token", "ublFatura", "receiverAlias", "isDraft", "isEArchiveInvoice", "eArchiveSendMethod", "vknTckn", "alias"}},
        {"GetXsltNameWithWs", {"vkn", "alias"}},
        {"MakbuzGonder", {"token", "CreditNote", "userName", "password"}},
        {"onayBekleyenGelenFaturaListeleByTarih", {"token", "baslangicTarihi", "bitisTarihi"}},
        {"eAarsivRaporHazirla", {"token", "StartDate", "EndDate"}},
    };
    for (const auto& d : durumlar) {
        const SoapIslem* i = tk().islem(QLatin1String(d.islem));
        ASSERT_TRUE(i) << d.islem;
        EXPECT_EQ(ogeler(*i), d.ogeler) << d.islem;
    }
    EXPECT_EQ(tk().islem(u"SendMail")->parametreler[2].ad, QStringLiteral("to_"));
    EXPECT_EQ(tk().islem(u"GidenIrsaliyeFaturaOku")->parametreler[1].ad, QStringLiteral("type_"));

    const SoapIslem* makbuz = tk().islem(u"MakbuzGonder");
    EXPECT_EQ(makbuz->parametreler[1].adAlani, kUblCreditNoteNamespace);
    for (const auto& i : tk().islemler)
        for (const auto& p : i.parametreler)
            if (!(i.ad == u"MakbuzGonder" && p.ad == u"CreditNote")) {
                EXPECT_TRUE(p.adAlani.isEmpty()) << i.ad.toStdString();
            }

    const SoapIslem* yanit = tk().islem(u"GelenIrsaliyeManuelYanitla");
    EXPECT_EQ(yanit->parametreler[1].kalemAdi, QStringLiteral("IncomingDispatchResponseLine"));

    const SoapIslem* etiket = tk().islem(u"EtiketGetir");
    EXPECT_EQ(etiket->sonucOgesi(), QStringLiteral("EtiketGetirResult"));
    EXPECT_EQ(etiket->sonucKalemAdi, QStringLiteral("string"));
    EXPECT_EQ(tk().islem(u"GidenFaturaOkuByInvoiceRef")->sonucOgesi(), QStringLiteral("GidenFaturaOkuByInvoiceRefResult"));
    EXPECT_EQ(tk().islem(u"MakbuzGonder")->sonucKalemAdi, QStringLiteral("EntResponse"));
    EXPECT_EQ(tk().islem(u"FaturaExcel")->sonucKalemAdi, QStringLiteral("InvoiceExportByPercent"));

    // Every SOAPAction is the namespace followed directly by the name.
    EXPECT_EQ(tk().soapAction(*tk().islem(u"OturumAc")), QByteArray("http://tempuri.org/OturumAc"));
    EXPECT_EQ(tk().soapAction(*tk().islem(u"GelenIrsaliyeArsivdenGeriAl")),
              QByteArray("http://tempuri.org/GelenIrsaliyeArsivdenGeriAl"));
}

TEST(IntegrationServiceCatalogue, RegisteredAndNeverBound)
{
    const SoapArayuzu& a = IntegrationServiceSoap_Tanimi();
    ASSERT_EQ(a.islemler.size(), 79);
    EXPECT_EQ(a.islemler.first().ad, QStringLiteral("GetAvailableApplicationResponses"));
    EXPECT_EQ(a.islemler.last().ad, QStringLiteral("GetNewInvoiceId"));
    for (const auto& i : a.islemler) {
        EXPECT_TRUE(i.sonucVar()) << i.ad.toStdString();
        EXPECT_FALSE(i.sonucZorunlu) << i.ad.toStdString();
    }
    const SoapIslem* bilet = a.islem(u"GetFormsAuthenticationTicket");
    EXPECT_EQ(ogeler(*bilet), (QStringList{"CorporateCode", "LoginName", "Password"}));
    EXPECT_EQ(a.soapAction(*bilet), IntegrationServiceHedefAdAlani().toUtf8() + "GetFormsAuthenticationTicket");
    EXPECT_EQ(ogeler(*a.islem(u"CancelEArchiveInvoice")), (QStringList{"Ticket", "Value", "Type", "TotalAmount", "CancelDate"}));
    EXPECT_EQ(ogeler(*a.islem(u"LogServerStatus")), (QStringList{"accessDate", "corpCode", "message", "messageDescriptor"}));
    const SoapIslem* kumulatif = a.islem(u"SendCumulativeInvoiceData");
    EXPECT_EQ(kumulatif->sonucKalemAdi, QStringLiteral("EnvelopeStateResult"));

    const kf::soap::TypeRegistry& r = IntegrationServiceTipleri();
    EXPECT_EQ(r.classes().size(), 28u);
    EXPECT_EQ(r.arrays().size() + r.enums().size(), 13u);
    const auto* dosya = r.findEnum(QStringLiteral("File_"));
    ASSERT_TRUE(dosya);
    EXPECT_EQ(dosya->xmlName, QStringLiteral("File"));
    EXPECT_EQ(dosya->members.size(), 9);
    // Every type a parameter or result names resolves.
    for (const auto& i : a.islemler) {
        if (i.sonucTuru == SoapDegerTuru::Tip) {
            EXPECT_TRUE(r.find(i.sonucTipAdi).isValid()) << i.sonucTipAdi.toStdString();
        }
        for (const auto& p : i.parametreler)
            if (p.tur == SoapDegerTuru::Tip) {
                EXPECT_TRUE(r.find(p.tipAdi).isValid()) << p.tipAdi.toStdString();
            }
    }
}

TEST(IntegrationServiceCatalogue, OptionalPropertiesFollowTheirFlag)
{
    const kf::soap::TypeRegistry& r = IntegrationServiceTipleri();
    kf::soap::Object musteri(*r.findClass(QStringLiteral("EInvoiceCustomerResult")));
    musteri.set(QStringLiteral("TaxIdOrPersonalId"), kf::soap::Value::string(QStringLiteral("1234567890")));
    musteri.set(QStringLiteral("Type_"), kf::soap::Value::string(QStringLiteral("Özel")));
    const QString xml = kf::soap::elementToString(IntegrationServiceHedefAdAlani(), QStringLiteral("EInvoiceCustomerResult"),
                                                  r.require(QStringLiteral("EInvoiceCustomerResult")),
                                                  kf::soap::Value::object(musteri), &r);
    EXPECT_FALSE(xml.contains(QRegularExpression(QStringLiteral("[<:]Alias>"))));
    EXPECT_TRUE(xml.contains(QStringLiteral("IsExist>false<")));
    EXPECT_TRUE(xml.contains(QStringLiteral("Type>Özel<")));
}

} // namespace test_service_catalogue
