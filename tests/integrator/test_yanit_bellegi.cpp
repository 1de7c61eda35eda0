// What a large answer costs: the 50 MB answer of a signed document is read
// with about its own size again in memory (the body, and what it decodes to),
// never a UTF-16 copy of its text. A program of its own, so that the process's
// peak holds nothing but this call.
#include <gtest/gtest.h>

#include "integrator/service/EFaturaEntegrasyon2Soap.h"
#include "integrator/service/SoapHatalari.h"
#include "platform/soap/SoapLargeText.h"
#include "standin/IntegratorStandin.h"

#include <QFile>
#include <QRegularExpression>

using namespace kf::integrator;
using namespace kf::standin;

namespace {

// The process's peak resident memory so far, in bytes.
qint64 tepeBellek()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("VmHWM:\\s+(\\d+) kB")).match(QString::fromLatin1(f.readAll()));
    return m.hasMatch() ? m.captured(1).toLongLong() * 1024 : -1;
}

} // namespace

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
