// Hostile documents against both sides of the integrator binding: answers the
// client must refuse, requests the stand-in must refuse. Each is refused with
// its message, the process's peak memory stays bounded, and nothing of a
// password reaches a fault or a log.
#include <gtest/gtest.h>

#include "AdAlaniYigini.h"
#include "IslemciSuresi.h"
#include "Utf16Kacagi.h"
#include "Utf7Belgesi.h"
#include "integrator/service/EFaturaEntegrasyon2Soap.h"
#include "integrator/service/SoapHatalari.h"
#include "platform/xml/XmlMarkupLimits.h"
#include "platform/soap/transport/SoapHttpTransport.h"
#include "standin/IntegratorStandin.h"

#include <QFile>
#include <QMutex>
#include <QStringEncoder>
#include <QSysInfo>
#include <QXmlStreamReader>
#include <QNetworkProxy>
#include <sys/resource.h>

namespace test_hostile_inputs {
using namespace kf::integrator;
using namespace kf::standin;

namespace {

const QString kKullanici = QStringLiteral("kelvo");
const QString kSifre = QStringLiteral("Dogru.Sifre-1");

// Peak resident memory of the process so far, in MB.
qint64 tepeBellekMb()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss / 1024;
}

// Above this much over the start, a document has been allowed to multiply.
// A refused 65 MB answer may cost up to its 64 MB limit and the buffers in
// flight; read whole, the same answer costs several times its size.
constexpr qint64 kBellekPayiMb = 200;

// A bound no refused document comes near: an answer of 200 000 attributes on
// one element held the reader for minutes, its refusal takes milliseconds.
// Processor time (the stand-in's threads are this process's): the work is
// what is bounded, and a loaded machine stretches only the wall clock.
constexpr qint64 kOkumaSiniriMs = 20000;

// ` a0="" a1="" …`: the attributes of one element.
QString cokOznitelik(int n)
{
    QString s;
    s.reserve(n * 12);
    for (int i = 0; i < n; ++i)
        s += QStringLiteral(" a%1=\"\"").arg(i);
    return s;
}

// ` xmlns:p0="urn:p0" …`: the namespace declarations of one element.
QString adAlanlari(int n)
{
    QString s;
    for (int i = 0; i < n; ++i)
        s += QStringLiteral(" xmlns:p%1=\"urn:p%1\"").arg(i);
    return s;
}

QString zarf(const QString& dtd, const QString& govde)
{
    return QStringLiteral("<?xml version=\"1.0\"?>") + dtd
        + QStringLiteral("<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                         "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><soap:Body>")
        + govde + QStringLiteral("</soap:Body></soap:Envelope>");
}

// One entity of 4 000 characters referenced `kez` times: a few kilobytes
// that expand to tens of millions of characters.
QString karesel(int kez)
{
    return QStringLiteral("<!DOCTYPE soap:Envelope [<!ENTITY e \"%1\">]>").arg(QString(4000, u'A'))
        + QStringLiteral("\x01") + QStringLiteral("&e;").repeated(kez);
}

struct Dtd {
    QString bildirim, icerik;
};

// Documents of a few megabytes that declare namespaces past the limits: 100
// on each of 240 nested elements (one element declares too many), and 40 on
// each (the fourth brings too many into scope). Each is refused at the
// element that crosses the limit, before the reader resolves a name: the
// message names its column. Read whole, such an answer held the reader for
// seconds per megabyte.
struct AdAlaniDurumu {
    const char* ad;
    kf::test::AdAlaniYigini yigin;
    QString neden;
};

QList<AdAlaniDurumu> adAlaniDurumlari()
{
    using namespace kf::xml;
    constexpr qsizetype kDolgu = 3 * 1024 * 1024;
    return {
        {"100 namespaces on each of 240 nested elements",
         {100, 240, kDolgu, kMaxNamespaceDeclarations, kMaxNamespacesInScope},
         QStringLiteral("bir öğede %1 ad alanı bildiriminden fazlası var").arg(kMaxNamespaceDeclarations)},
        {"40 namespaces on each of 240 nested elements",
         {40, 240, kDolgu, kMaxNamespaceDeclarations, kMaxNamespacesInScope},
         QStringLiteral("iç içe öğelerde %1 ad alanı bildiriminden fazlası var").arg(kMaxNamespacesInScope)},
    };
}

// What the refusal of `belge` says: where the first element past the limits
// stands, and why.
QString adAlaniHatasi(const QString& belge, const AdAlaniDurumu& d)
{
    return QStringLiteral("(satır 1, sütun %1): %2")
        .arg(belge.indexOf(QString::fromLatin1(d.yigin.ilkFazla)) + 1)
        .arg(d.neden);
}

// The declarations both sides are given, with what stands where they are used.
QList<std::pair<const char*, Dtd>> bildirimler()
{
    const QString q = karesel(20000);
    const qsizetype ayrac = q.indexOf(u'\x01');
    return {
        {"internal entity", {QStringLiteral("<!DOCTYPE soap:Envelope [<!ENTITY e \"kelvo\">]>"), QStringLiteral("&e;")}},
        {"external entity",
         {QStringLiteral("<!DOCTYPE soap:Envelope [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"), QStringLiteral("&x;")}},
        {"parameter entity",
         {QStringLiteral("<!DOCTYPE soap:Envelope [<!ENTITY % p \"<!ENTITY e 'kelvo'>\"> %p;]>"), QStringLiteral("&e;")}},
        {"quadratic blow-up", {q.left(ayrac), q.mid(ayrac + 1)}},
    };
}

class DusmancaGirdiler : public ::testing::Test {
protected:
    void SetUp() override
    {
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        ASSERT_TRUE(standin.baslat());
        standin.hesapEkle(kKullanici, kSifre);
        standin.gunlukAyarla([this](const QString& satir) {
            QMutexLocker k(&kilit);
            gunluk << satir;
        });
        baslangicMb = tepeBellekMb();
    }

    std::shared_ptr<EFaturaEntegrasyon2Soap> servis() { return EFaturaEntegrasyon2ServisiGetir(false, standin.adres().toString()); }

    void bellekSinirli(const char* durum)
    {
        EXPECT_LT(tepeBellekMb() - baslangicMb, kBellekPayiMb) << durum;
    }

    QStringList gunlukSatirlari()
    {
        QMutexLocker k(&kilit);
        return gunluk;
    }

    IntegratorStandin standin;
    QMutex kilit;
    QStringList gunluk;
    qint64 baslangicMb = 0;
};

} // namespace

TEST_F(DusmancaGirdiler, TheClientRefusesHostileAnswers)
{
    const QString token = servis()->OturumAc(kKullanici, kSifre);
    struct Durum {
        QString ad, islem;
        StandinArizaTanimi ariza;
        QString sinif, metin;
    };
    QList<Durum> durumlar;
    for (const auto& [ad, d] : bildirimler())
        durumlar.append({QLatin1String(ad), QStringLiteral("OturumAc"),
                         {StandinAriza::HamYanit,
                          zarf(d.bildirim, QStringLiteral("<OturumAcResponse xmlns=\"http://tempuri.org/\"><OturumAcResult>")
                                               + d.icerik + QStringLiteral("</OturumAcResult></OturumAcResponse>"))},
                         QStringLiteral("EDOMParseError"), QStringLiteral("DOCTYPE")});
    durumlar.append({QStringLiteral("service description with a DOCTYPE"), QStringLiteral("?wsdl"),
                     {StandinAriza::HamYanit, bildirimler().last().second.bildirim
                                                  + QStringLiteral("<definitions>&e;</definitions>")},
                     QStringLiteral("EDOMParseError"), QStringLiteral("DOCTYPE")});
    StandinArizaTanimi buyuk{StandinAriza::BuyukSonuc};
    buyuk.boyut = 65LL * 1024 * 1024;
    durumlar.append({QStringLiteral("65 MB answer"), QStringLiteral("GidenFaturaPdfAl"), buyuk,
                     QStringLiteral("ESOAPHTTPException"), QStringLiteral("64 MB")});
    buyuk.uzunlukBildir = false;
    durumlar.append({QStringLiteral("65 MB answer, length not declared"), QStringLiteral("GidenFaturaPdfAl"), buyuk,
                     QStringLiteral("ESOAPHTTPException"), QStringLiteral("64 MB")});
    durumlar.append({QStringLiteral("nil required status"), QStringLiteral("GidenFaturaDurumSorgula"),
                     {StandinAriza::HamYanit,
                      zarf({}, QStringLiteral("<GidenFaturaDurumSorgulaResponse xmlns=\"http://tempuri.org/\">"
                                              "<GidenFaturaDurumSorgulaResult><InvoiceId>5</InvoiceId>"
                                              "<Status xsi:nil=\"true\"/></GidenFaturaDurumSorgulaResult>"
                                              "</GidenFaturaDurumSorgulaResponse>"))},
                     QStringLiteral("ESOAPDomConvertError"), QStringLiteral("\"Status\"")});
    durumlar.append({QStringLiteral("nil required amount"), QStringLiteral("GidenFaturaDurumSorgula"),
                     {StandinAriza::HamYanit,
                      zarf({}, QStringLiteral("<GidenFaturaDurumSorgulaResponse xmlns=\"http://tempuri.org/\">"
                                              "<GidenFaturaDurumSorgulaResult><TotalTaxAmount xsi:nil=\"true\"/>"
                                              "</GidenFaturaDurumSorgulaResult></GidenFaturaDurumSorgulaResponse>"))},
                     QStringLiteral("ESOAPDomConvertError"), QStringLiteral("\"TotalTaxAmount\"")});
    durumlar.append({QStringLiteral("result in a foreign namespace"), QStringLiteral("GidenFaturaDurumSorgula"),
                     {StandinAriza::HamYanit,
                      zarf({}, QStringLiteral("<GidenFaturaDurumSorgulaResponse xmlns=\"http://tempuri.org/\">"
                                              "<GidenFaturaDurumSorgulaResult xmlns=\"urn:baska\"><InvoiceId>5</InvoiceId>"
                                              "<Status>8</Status></GidenFaturaDurumSorgulaResult>"
                                              "</GidenFaturaDurumSorgulaResponse>"))},
                     QStringLiteral("ESOAPDomConvertError"), QStringLiteral("urn:baska")});
    durumlar.append({QStringLiteral("answer in a foreign namespace"), QStringLiteral("GidenFaturaDurumSorgula"),
                     {StandinAriza::HamYanit,
                      zarf({}, QStringLiteral("<GidenFaturaDurumSorgulaResponse xmlns=\"urn:baska\">"
                                              "<GidenFaturaDurumSorgulaResult><InvoiceId>5</InvoiceId>"
                                              "<Status>8</Status></GidenFaturaDurumSorgulaResult>"
                                              "</GidenFaturaDurumSorgulaResponse>"))},
                     QStringLiteral("ESOAPDomConvertError"), QStringLiteral("urn:baska")});

    durumlar.append({QStringLiteral("200 000 attributes on one element"), QStringLiteral("OturumAc"),
                     {StandinAriza::HamYanit,
                      zarf({}, QStringLiteral("<OturumAcResponse xmlns=\"http://tempuri.org/\"><OturumAcResult%1>t"
                                              "</OturumAcResult></OturumAcResponse>")
                                   .arg(cokOznitelik(200000)))},
                     QStringLiteral("EDOMParseError"), QStringLiteral("öznitelikten fazlası var")});
    // In UTF-7 the markup is no ASCII: read, the attributes held the reader
    // for minutes, though a byte scan saw none of them.
    durumlar.append({QStringLiteral("20 000 attributes written in UTF-7"), QStringLiteral("OturumAc"),
                     {StandinAriza::HamYanit,
                      QString::fromLatin1(kf::test::utf7Belgesi(
                          zarf({}, QStringLiteral("<OturumAcResponse xmlns=\"http://tempuri.org/\"><OturumAcResult%1>t"
                                                  "</OturumAcResult></OturumAcResponse>")
                                       .arg(cokOznitelik(20000)))
                              .mid(21)
                              .toLatin1()))},
                     QStringLiteral("EDOMParseError"), QStringLiteral("kodlama")});
    // ASCII bytes that declare UTF-16: the reader reads on past the
    // declaration in UTF-16, where a pass over the bytes saw one comment.
    const QString kacakYanit = zarf({}, QStringLiteral("<OturumAcResponse xmlns=\"http://tempuri.org/\"><OturumAcResult%1>"
                                                       "t</OturumAcResult></OturumAcResponse>"));
    durumlar.append({QStringLiteral("200 attributes in UTF-16 behind an ASCII declaration"), QStringLiteral("OturumAc"),
                     {StandinAriza::HamYanit,
                      QString::fromLatin1(kf::test::utf16Kacagi(kacakYanit.arg(cokOznitelik(200))))},
                     QStringLiteral("EDOMParseError"), QStringLiteral("kodlama (UTF-16) baytlarının kodlamasıyla (UTF-8)")});
    durumlar.append({QStringLiteral("80 namespace declarations in UTF-16 behind an ASCII declaration"),
                     QStringLiteral("OturumAc"),
                     {StandinAriza::HamYanit, QString::fromLatin1(kf::test::utf16Kacagi(kacakYanit.arg(adAlanlari(80))))},
                     QStringLiteral("EDOMParseError"), QStringLiteral("uyuşmuyor")});
    durumlar.append({QStringLiteral("service description of 200 attributes in UTF-16 behind an ASCII declaration"),
                     QStringLiteral("?wsdl"),
                     {StandinAriza::HamYanit,
                      QString::fromLatin1(
                          kf::test::utf16Kacagi(QStringLiteral("<definitions%1/>").arg(cokOznitelik(200))))},
                     QStringLiteral("EDOMParseError"), QStringLiteral("uyuşmuyor")});
    durumlar.append({QStringLiteral("service description of 200 000 attributes"), QStringLiteral("?wsdl"),
                     {StandinAriza::HamYanit, QStringLiteral("<definitions%1/>").arg(cokOznitelik(200000))},
                     QStringLiteral("EDOMParseError"), QStringLiteral("öznitelikten fazlası var")});
    for (const AdAlaniDurumu& a : adAlaniDurumlari()) {
        const QString yanit = zarf({}, QStringLiteral("<OturumAcResponse xmlns=\"http://tempuri.org/\"><OturumAcResult>")
                                           + QString::fromLatin1(a.yigin.govde)
                                           + QStringLiteral("</OturumAcResult></OturumAcResponse>"));
        durumlar.append({QLatin1String(a.ad), QStringLiteral("OturumAc"), {StandinAriza::HamYanit, yanit},
                         QStringLiteral("EDOMParseError"), adAlaniHatasi(yanit, a)});
    }
    {
        const AdAlaniDurumu a = adAlaniDurumlari().first();
        const QString tanim = QStringLiteral("<definitions>") + QString::fromLatin1(a.yigin.govde)
            + QStringLiteral("</definitions>");
        durumlar.append({QStringLiteral("service description of 100 namespaces on each of 240 nested elements"),
                         QStringLiteral("?wsdl"), {StandinAriza::HamYanit, tanim}, QStringLiteral("EDOMParseError"),
                         adAlaniHatasi(tanim, a)});
    }
    // Long enough to stand as a placeholder of the reader's; the message quotes the digits.
    durumlar.append({QStringLiteral("integer of 70 000 digits"), QStringLiteral("EFaturaKalanKontorSorgula"),
                     {StandinAriza::SonucMetni, QString(70000, u'9')},
                     QStringLiteral("ESOAPDomConvertError"), QStringLiteral("\"9999999999")});

    for (const Durum& d : std::as_const(durumlar)) {
        SCOPED_TRACE(d.ad.toStdString());
        standin.arizalariTemizle();
        standin.arizaEkle(d.islem, d.ariza);
        const kf::test::IslemciSuresi sure;
        try {
            if (d.islem == u"OturumAc")
                servis()->OturumAc(kKullanici, kSifre);
            else if (d.islem == u"?wsdl")
                EFaturaEntegrasyon2ServisiGetir(true, standin.adres().toString() + d.islem)->OturumAc(kKullanici, kSifre);
            else if (d.islem == u"GidenFaturaPdfAl")
                servis()->GidenFaturaPdfAl(token, 1);
            else if (d.islem == u"EFaturaKalanKontorSorgula")
                servis()->EFaturaKalanKontorSorgula(token);
            else
                servis()->GidenFaturaDurumSorgula(token, 5);
            ADD_FAILURE() << "accepted";
        } catch (const ESoapHatasi& e) {
            EXPECT_EQ(e.ClassName(), d.sinif) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(d.metin)) << e.Message().left(2000).toStdString();
            EXPECT_FALSE(e.Message().contains(QStringLiteral("#kf-run"))) << "the reader's placeholder";
            EXPECT_LT(e.Message().size(), 1000) << "an entity expanded into the message";
        }
        EXPECT_LT(sure.ms(), kOkumaSiniriMs);
        bellekSinirli(d.ad.toUtf8().constData());
    }
}

TEST_F(DusmancaGirdiler, TheStandInRefusesHostileRequests)
{
    auto giris = [](const QString& dtd, const QString& sifre) {
        return zarf(dtd, QStringLiteral("<OturumAc xmlns=\"http://tempuri.org/\"><kullaniciAdi>kelvo</kullaniciAdi>"
                                        "<kullaniciSifresi>%1</kullaniciSifresi></OturumAc>")
                             .arg(sifre))
            .toUtf8();
    };
    struct Durum {
        QString ad;
        QByteArray govde;
        QString metin;
    };
    QList<Durum> durumlar;
    for (const auto& [ad, d] : bildirimler())
        durumlar.append({QLatin1String(ad), giris(d.bildirim, d.icerik), QStringLiteral("DOCTYPE")});
    ASSERT_LE(durumlar.last().govde.size(), 64 * 1024) << "the blow-up fits a small request";
    // A hand-written login that leaves an ampersand unescaped.
    durumlar.append({QStringLiteral("unescaped entity in a password"), giris({}, QStringLiteral("Gizli&Parola9;X")),
                     QStringLiteral("satır 1, sütun")});
    durumlar.append({QStringLiteral("20 000 attributes written in UTF-7"),
                     kf::test::utf7Belgesi(
                         zarf({}, QStringLiteral("<OturumAc xmlns=\"http://tempuri.org/\"><kullaniciAdi%1>kelvo"
                                                 "</kullaniciAdi><kullaniciSifresi>Gizli</kullaniciSifresi></OturumAc>")
                                      .arg(cokOznitelik(20000)))
                             .mid(21)
                             .toLatin1()),
                     QStringLiteral("kodlama")});
    durumlar.append({QStringLiteral("200 attributes in UTF-16 behind an ASCII declaration"),
                     kf::test::utf16Kacagi(
                         zarf({}, QStringLiteral("<OturumAc xmlns=\"http://tempuri.org/\"><kullaniciAdi%1>kelvo"
                                                 "</kullaniciAdi><kullaniciSifresi>Gizli</kullaniciSifresi></OturumAc>")
                                      .arg(cokOznitelik(200)))),
                     QStringLiteral("uyuşmuyor")});
    durumlar.append({QStringLiteral("200 000 attributes on one element"),
                     zarf({}, QStringLiteral("<OturumAc xmlns=\"http://tempuri.org/\"><kullaniciAdi%1>kelvo</kullaniciAdi>"
                                             "<kullaniciSifresi>Gizli</kullaniciSifresi></OturumAc>")
                                  .arg(cokOznitelik(200000)))
                         .toUtf8(),
                     QStringLiteral("öznitelikten fazlası var")});
    for (const AdAlaniDurumu& a : adAlaniDurumlari()) {
        const QString istek = zarf({}, QStringLiteral("<OturumAc xmlns=\"http://tempuri.org/\"><kullaniciAdi>")
                                           + QString::fromLatin1(a.yigin.govde)
                                           + QStringLiteral("</kullaniciAdi><kullaniciSifresi>Gizli</kullaniciSifresi>"
                                                            "</OturumAc>"));
        durumlar.append({QLatin1String(a.ad), istek.toUtf8(), adAlaniHatasi(istek, a)});
    }
    // Nesting no request has is refused before any parameter is read (the
    // flag's text would otherwise be refused as no Boolean first).
    durumlar.append({QStringLiteral("nesting inside a parameter"),
                     zarf({}, QStringLiteral("<EtiketGetir xmlns=\"http://tempuri.org/\"><token>t</token>"
                                             "<kimlikNo>1234567890</kimlikNo><isDespatchAdvice>%1%2</isDespatchAdvice>"
                                             "</EtiketGetir>")
                                  .arg(QStringLiteral("<a>").repeated(300), QStringLiteral("</a>").repeated(300)))
                         .toUtf8(),
                     QStringLiteral("düzeyden derin")});

    kf::soap::SoapHttpTransport http;
    for (const Durum& d : std::as_const(durumlar)) {
        SCOPED_TRACE(d.ad.toStdString());
        const kf::test::IslemciSuresi sure;
        const auto y = http.post(standin.adres(), d.govde, "http://tempuri.org/OturumAc");
        EXPECT_LT(sure.ms(), kOkumaSiniriMs);
        ASSERT_TRUE(y.answered()) << y.errorText.toStdString();
        const QString govde = QString::fromUtf8(y.body);
        EXPECT_EQ(y.status, 500);
        EXPECT_TRUE(govde.contains(QStringLiteral("soap:Client"))) << govde.toStdString();
        EXPECT_TRUE(govde.contains(d.metin)) << govde.toStdString();
        EXPECT_LT(govde.size(), 2000) << "an entity expanded into the fault";
        EXPECT_FALSE(govde.contains(QStringLiteral("Parola9")) || govde.contains(QStringLiteral("Gizli")));
        bellekSinirli(d.ad.toUtf8().constData());
    }
    for (const QString& satir : gunlukSatirlari()) {
        EXPECT_FALSE(satir.contains(QStringLiteral("Parola9")) || satir.contains(QStringLiteral("Gizli")))
            << satir.toStdString();
        EXPECT_LT(satir.size(), 1000);
    }
    EXPECT_FALSE(servis()->OturumAc(kKullanici, kSifre).isEmpty()) << "the stand-in is unharmed";
}

// A fault whose text is long enough to be read from the answer's bytes is
// reported with its text, not with the reader's placeholder.
TEST_F(DusmancaGirdiler, ALongFaultTextIsReportedAsWritten)
{
    const QString metin = QStringLiteral("Sunucu hatası & ayrıntısı ").repeated(3000);
    standin.arizaEkle(QStringLiteral("OturumAc"), {StandinAriza::SoapHatasi, metin});
    try {
        servis()->OturumAc(kKullanici, kSifre);
        ADD_FAILURE() << "accepted";
    } catch (const ERemotableException& e) {
        EXPECT_EQ(e.Message(), metin.trimmed());
    }
}

// The declarations counted are those an XML reader keeps while it reads an
// element: its own and those of the elements around it, not of elements
// already closed. Attributes that only look like declarations do not count.
TEST(MarkupLimits, NamespaceDeclarationsAreCountedOnAnElementAndInScope)
{
    using namespace kf::xml;
    const auto bildirimler = [](int n, const char* onek) {
        QString s;
        for (int i = 0; i < n; ++i)
            s += QStringLiteral(" xmlns:%1%2=\"urn:%1:%2\"").arg(QLatin1String(onek)).arg(i);
        return s;
    };
    const QString tek = QStringLiteral("bir öğede %1 ad alanı").arg(kMaxNamespaceDeclarations);
    const QString kapsam = QStringLiteral("iç içe öğelerde %1 ad alanı").arg(kMaxNamespacesInScope);
    const int enCok = kMaxNamespaceDeclarations;
    const QString kardesler = QStringLiteral("<k%1></k>").arg(bildirimler(enCok, "k")).repeated(50)
        + QStringLiteral("<s%1/>").arg(bildirimler(enCok, "s")).repeated(50);
    const struct {
        const char* ad;
        QString belge;
        QString hata; // empty: read
    } durumlar[] = {
        {"as many as an element may declare", QStringLiteral("<a%1/>").arg(bildirimler(enCok, "a")), {}},
        {"one more", QStringLiteral("<a%1/>").arg(bildirimler(enCok + 1, "a")), tek},
        {"the default namespace counts", QStringLiteral("<a xmlns=\"urn:d\"%1/>").arg(bildirimler(enCok, "a")), tek},
        {"blanks around the equals sign",
         QStringLiteral("<a%1 xmlns:z\n= \"urn:z\"/>").arg(bildirimler(enCok, "a")), tek},
        {"as many as may be in scope",
         QStringLiteral("<a%1><b%2/></a>").arg(bildirimler(enCok, "a"), bildirimler(kMaxNamespacesInScope - enCok, "b")),
         {}},
        {"one more in scope",
         QStringLiteral("<a%1><b%2><c xmlns:c=\"urn:c\"/></b></a>")
             .arg(bildirimler(enCok, "a"), bildirimler(kMaxNamespacesInScope - enCok, "b")),
         kapsam},
        {"closed siblings leave the scope",
         QStringLiteral("<a%1>%2</a>").arg(bildirimler(enCok, "a"), kardesler), {}},
        {"one declaration on each of 129 nested elements",
         QStringLiteral("<e xmlns=\"urn:e\">").repeated(kMaxNamespacesInScope + 1)
             + QStringLiteral("</e>").repeated(kMaxNamespacesInScope + 1),
         kapsam},
        {"look-alikes in values and names",
         QStringLiteral("<xmlns:a xmlnsX=\"1\"%1 b=\" xmlns:q='u'\"/>").arg(bildirimler(enCok, "a")), {}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const std::optional<QString> metin = markupLimitFault(QStringView(d.belge));
        const std::optional<QString> bayt = markupLimitFault(QByteArrayView(d.belge.toUtf8()));
        EXPECT_EQ(metin, bayt);
        if (d.hata.isEmpty())
            EXPECT_FALSE(bayt) << bayt.value_or(QString()).toStdString();
        else
            EXPECT_TRUE(bayt && bayt->contains(d.hata)) << bayt.value_or(QStringLiteral("(read)")).toStdString();
    }
    // A real invoice is far from either limit.
    QFile ubl(QStringLiteral(KF_FIXTURES_DIR "/ubl/temel-efatura/fatura.xml"));
    ASSERT_TRUE(ubl.open(QIODevice::ReadOnly));
    EXPECT_FALSE(markupLimitFault(QByteArrayView(ubl.readAll())));
}

// The reader, given bytes, decodes them again by the encoding their
// declaration names, from their start, and reads on at the character after
// the declaration: the limits let a document through only where that decodes
// the bytes as they were decoded before it, and then the reader reads what
// they counted. Honest UTF-16 and UTF-32 documents are read as ever.
TEST(MarkupLimits, ADeclarationMustNameTheEncodingItsBytesAreIn)
{
    using namespace kf::xml;
    using E = QStringConverter::Encoding;
    const auto belge = [](E kodlama, bool isaret, const char* ad) {
        QStringEncoder e(kodlama, isaret ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
        return QByteArray(e.encode(QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?><a x=\"1\"/>").arg(QLatin1String(ad))));
    };
    const E bizim = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? E::Utf16LE : E::Utf16BE;
    const E oteki = bizim == E::Utf16LE ? E::Utf16BE : E::Utf16LE;
    const struct {
        const char* ad;
        QByteArray belge;
        QString hata; // empty: read
    } durumlar[] = {
        {"UTF-8", belge(E::Utf8, false, "UTF-8"), {}},
        {"UTF-8 with its mark", belge(E::Utf8, true, "utf8"), {}},
        {"UTF-16 with its mark, either order", belge(oteki, true, "UTF-16"), {}},
        {"UTF-16 in this machine's order", belge(bizim, false, "UTF-16"), {}},
        {"UTF-16BE named", belge(E::Utf16BE, false, "UTF-16BE"), {}},
        {"UTF-32 with its mark", belge(E::Utf32BE, true, "UTF-32"), {}},
        {"ASCII declaring UTF-16", belge(E::Utf8, false, "UTF-16"), QStringLiteral("(UTF-16) baytlarının kodlamasıyla (UTF-8)")},
        {"ASCII declaring UTF-32LE", belge(E::Utf8, false, "UTF-32LE"), QStringLiteral("uyuşmuyor")},
        {"UTF-16 without its mark in the other order", belge(oteki, false, "UTF-16"), QStringLiteral("uyuşmuyor")},
        {"UTF-16LE declaring UTF-16BE", belge(E::Utf16LE, false, "UTF-16BE"), QStringLiteral("uyuşmuyor")},
        {"UTF-16 declaring UTF-8", belge(E::Utf16LE, true, "UTF-8"), QStringLiteral("(UTF-8) baytlarının kodlamasıyla (UTF-16LE)")},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const std::optional<QString> hata = markupLimitFault(QByteArrayView(d.belge));
        if (!d.hata.isEmpty()) {
            EXPECT_TRUE(hata && hata->contains(d.hata)) << hata.value_or(QStringLiteral("(read)")).toStdString();
            continue;
        }
        EXPECT_FALSE(hata) << hata->toStdString();
        QXmlStreamReader r(d.belge);
        ASSERT_TRUE(r.readNextStartElement()) << r.errorString().toStdString();
        EXPECT_EQ(r.attributes().value(QLatin1String("x")), u"1");
    }
}

} // namespace test_hostile_inputs
