// What a large answer costs: the 50 MB answer of a signed document is read
// with about its own size again in memory (the body, and what it decodes to),
// never a UTF-16 copy of its text. A program of its own, so that the process's
// peak holds nothing but this call.
#include <gtest/gtest.h>

#include "integrator/service/EFaturaEntegrasyon2Soap.h"
#include "integrator/service/SoapHatalari.h"
#include "platform/soap/SoapLargeText.h"
#include "platform/soap/SoapReader.h"
#include "standin/IntegratorStandin.h"
#include "TepeBellek.h"

#include <QXmlStreamReader>

namespace test_yanit_bellegi {
using namespace kf::integrator;
using namespace kf::standin;
using kf::test::tepeBellek;

TEST(YanitBellegi, AFiftyMegabyteAnswerCostsAboutTwiceItsSize)
{
    IntegratorStandin standin;
    ASSERT_TRUE(standin.baslat());
    standin.hesapEkle(QStringLiteral("kelvo"), QStringLiteral("gizli"));
    constexpr qint64 kBoyut = 50LL * 1024 * 1024;
    StandinArizaTanimi buyuk{StandinAriza::BuyukSonuc};
    buyuk.boyut = kBoyut; // base64 'A's: decodes to 37.5 MB of zero bytes
    standin.arizaEkle(QStringLiteral("GidenFaturaPdfAl"), buyuk);
    auto servis = EFaturaEntegrasyon2ServisiGetir(false, standin.adres().toString());
    const QString token = servis->OturumAc(QStringLiteral("kelvo"), QStringLiteral("gizli"));

    const qint64 once = tepeBellek();
    ASSERT_GT(once, 0);
    const QByteArray pdf = servis->GidenFaturaPdfAl(token, 1);
    const qint64 artis = tepeBellek() - once;
    EXPECT_EQ(pdf.size(), kBoyut / 4 * 3);
    std::printf("[ figure ] 50 MB answer: peak memory +%.1f MB (%.2f x the answer)\n", double(artis) / (1024 * 1024),
                double(artis) / double(kBoyut));
    EXPECT_LT(artis, kBoyut * 22 / 10) << artis / (1024 * 1024) << " MB";
}

// The runs are read from the body's bytes and decoded exactly; a run that is
// not base64 is an error naming the element, as a short one is.
TEST(YanitBellegi, LongRunsDecodeExactly)
{
    QByteArray veri(200 * 1024, '\0');
    for (qsizetype i = 0; i < veri.size(); ++i)
        veri[i] = char(i * 7 + 3);
    QByteArray b64 = veri.toBase64();
    for (qsizetype i = 76; i < b64.size(); i += 77)
        b64.insert(i, '\n');
    const QByteArray govde = "<a><b>" + b64 + "</b><c>kısa</c></a>";
    kf::soap::LargeTextBody g(govde);
    ASSERT_TRUE(g.hasRuns());
    const QByteArray gorulen = g.device()->readAll();
    EXPECT_LT(gorulen.size(), 200);
    EXPECT_TRUE(gorulen.contains("<c>kısa</c>"));
    const QString yer = QString::fromLatin1(gorulen.mid(6, gorulen.indexOf("</b>") - 6));
    const auto run = g.run(yer);
    ASSERT_TRUE(run);
    EXPECT_EQ(kf::soap::decodeBase64Run(*run), veri);
    EXPECT_FALSE(kf::soap::decodeBase64Run("QUJD=QUJD"));
    EXPECT_FALSE(g.run(QStringLiteral("#kf-run-0-0#")));
}

// A long run of element text that is not base64 (a UBL invoice, escaped) is
// read from the body's bytes as the XML reader reads it: entities and
// character references resolved, line ends read as LF. Text the reader would
// refuse, and what is no element text, stays where it is.
TEST(YanitBellegi, LongTextRunsReadAsTheReaderReadsThem)
{
    const QByteArray kacisli = [&] {
        QByteArray b;
        while (b.size() < 100 * 1024)
            b += "&lt;cbc:Note&gt;G\xC3\x9CMR\xC3\x9CKLEME &amp;amp; ARD\xC4\xB0YE &#x1D11E;&#233;"
                 "&lt;/cbc:Note&gt;\r\n&#13;\r";
        return b;
    }();
    const auto okunan = [](const QByteArray& govde) {
        QXmlStreamReader r(govde);
        while (r.readNextStartElement())
            if (r.name() == u"b")
                return r.readElementText();
        return QString();
    };
    const auto yertutucu = [](kf::soap::LargeTextBody& g) {
        const QByteArray gorulen = g.device()->readAll();
        const qsizetype bas = gorulen.indexOf("<b>") + 3;
        return QString::fromLatin1(gorulen.mid(bas, gorulen.indexOf('<', bas) - bas));
    };

    const QByteArray govde = "<?xml version=\"1.0\" encoding=\"utf-8\"?><a><b>" + kacisli + "</b></a>";
    kf::soap::LargeTextBody g(govde);
    ASSERT_TRUE(g.hasRuns());
    const QString yer = yertutucu(g);
    EXPECT_LT(yer.size(), 60);
    EXPECT_FALSE(g.run(yer)) << "no base64";
    const std::optional<QString> metin = g.text(yer);
    ASSERT_TRUE(metin);
    EXPECT_EQ(*metin, okunan(govde));
    EXPECT_TRUE(metin->startsWith(QStringLiteral("<cbc:Note>GÜMRÜKLEME &amp; ARDİYE 𝄞é</cbc:Note>\n\r\n")));

    // Split by a comment, the pieces are read one by one and joined.
    const QByteArray bolunmus = "<a><b>" + kacisli + "<!--x-->" + kacisli + "</b></a>";
    kf::soap::LargeTextBody iki(bolunmus);
    kf::soap::TypeRegistry tipler;
    tipler.link();
    QXmlStreamReader r(iki.device());
    ASSERT_TRUE(r.readNextStartElement() && r.readNextStartElement());
    kf::soap::ReadOptions secenek;
    secenek.largeText = &iki;
    EXPECT_EQ(kf::soap::readElement(r, tipler.require(QStringLiteral("string")), secenek).asString(), okunan(bolunmus));

    // Left to the reader: an undeclared entity, a control character, text in
    // another declared encoding, and what is no element text.
    for (const QByteArray& kalan :
         {QByteArray("<a><b>" + kacisli + "&nbsp;</b></a>"), QByteArray("<a><b>" + kacisli + "\x01</b></a>"),
          QByteArray("<?xml version='1.0' encoding='ISO-8859-9'?><a><b>" + kacisli + "</b></a>"),
          QByteArray("<a><b><![CDATA[" + kacisli + "]]></b><!--" + kacisli + "--></a>"),
          QByteArray(kacisli + "<a/>")}) {
        kf::soap::LargeTextBody k(kalan);
        EXPECT_FALSE(k.hasRuns()) << kalan.left(80).toStdString();
    }
}

} // namespace test_yanit_bellegi
