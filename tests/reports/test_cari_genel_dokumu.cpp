// The balance-list layout on the page model: the balance split into its two
// columns, the grand totals, a second preview from zero, and the PDF and PNG.
#include "DbFixture.h"
#include "PdfYazici.h"

#include "core/DM1.h"
#include "platform/Dataset.h"
#include "reports/balance/TQrpCariGenel.h"
#include "reports/balance/rules/CariGenelListesi.h"
#include "reports/engine/Preparer.h"
#include "reports/engine/Render.h"
#include "reports/statement/rules/CariDokumMetinleri.h"

#include <QDir>
#include <gtest/gtest.h>

namespace test_cari_genel_dokumu {
using namespace kf;
using namespace kf::test;

namespace {

Money tl(const char* s) { return *Money::parse(QString::fromLatin1(s)); }
const RaporIstegi mart{.ilk = QDate(2024, 3, 1), .son = QDate(2024, 3, 31)};

class CariGenelDokumu : public DbFixture {
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        dm().Kullanici.KullaniciId = 2;
    }
    void yaz(const QList<CariGenelSatiri>& s)
    {
        CariGenelYaz(db(), 2, s);
        dm().AQCariGenel->reopen(QStringLiteral("FTCGUSERID"), 2);
    }
    static QStringList metinler(const report::PageModel& m, const char* ad)
    {
        QStringList t;
        for (int p = 0; p < m.pageCount(); ++p)
            for (const auto* x : m.from(p, QLatin1String(ad)))
                t << x->text;
        return t;
    }
};

TEST_F(CariGenelDokumu, BalanceSplitAndGrandTotals)
{
    // Ordered by name: A owes, B is owed, C is even.
    yaz({{1, "A BORÇLU", tl("100"), tl("50"), tl("20")},
         {2, "B ALACAKLI", tl("-300"), tl("10"), tl("0.5")},
         {3, "C SIFIR", tl("40"), tl("0"), tl("40")}});
    TQrpCariGenel r(dm());
    r.Ayarla(mart, 1);
    const report::PageModel m = report::prepare(r);
    EXPECT_EQ(metinler(m, "LblBorcBakiye"), (QStringList{"130,00", "0", "0"}));
    EXPECT_EQ(metinler(m, "LblAlacakBakiye"), (QStringList{"0", "290,50", "0"}));
    EXPECT_EQ(metinler(m, "LblDevredenBakiye"), (QStringList{"100,00", "-300,00", "40,00"}));
    EXPECT_EQ(metinler(m, "LblToplamDevredenBakiye"), QStringList{"-160,00"});
    EXPECT_EQ(metinler(m, "LblToplamBorc"), QStringList{"60,00"});
    EXPECT_EQ(metinler(m, "LblToplamAlacak"), QStringList{"60,50"});
    EXPECT_EQ(metinler(m, "LblToplamBorcBakiye"), QStringList{"130,00"});
    EXPECT_EQ(metinler(m, "LblToplamAlacakBakiye"), QStringList{"290,50"});
    EXPECT_EQ(metinler(m, "LblToplamPara"), QStringList{"TRY"});
    EXPECT_EQ(metinler(m, "LblRaporTarihAraligi"), QStringList{"01.03.2024  -  31.03.2024"});

    // The second preview of the same instance starts its totals from zero.
    const report::PageModel m2 = report::prepare(r);
    EXPECT_EQ(metinler(m2, "LblToplamAlacakBakiye"), QStringList{"290,50"});
}

TEST_F(CariGenelDokumu, ManyFirmsOverPagesAsPdfAndPng)
{
    QList<CariGenelSatiri> s;
    Money borcBakiye, alacakBakiye;
    for (int i = 0; i < 70; ++i) {
        // Whole cents, as the work table's columns keep them on either back end.
        const CariGenelSatiri x{i + 1, QStringLiteral("ÖZGÜR İTHALAT İHRACAT ŞİŞECİLİK TİCARET %1").arg(i, 2, 10, QChar(u'0')),
                                Money::fromInt(1000 * (i % 7) - 2500), tl("12345.67") * (i % 5),
                                tl("9876.54") * (i % 3)};
        s << x;
        (x.bakiye() > Money() ? borcBakiye : alacakBakiye) += x.bakiye() > Money() ? x.bakiye() : -x.bakiye();
    }
    s[0].borc = tl("1234.57") - s[0].devreden + s[0].alacak; // a balance of 1.234,57
    borcBakiye = Money();
    alacakBakiye = Money();
    for (const auto& x : s) (x.bakiye() > Money() ? borcBakiye : alacakBakiye) += x.bakiye() > Money() ? x.bakiye() : -x.bakiye();
    yaz(s);
    TQrpCariGenel r(dm());
    r.Ayarla({.ilk = mart.ilk, .son = mart.son, .dovizCinsi = 2}, 0);
    const report::PageModel m = report::prepare(r);
    ASSERT_GE(m.pageCount(), 2);
    EXPECT_EQ(metinler(m, "LblToplamBorcBakiye"), QStringList{CariTutar(borcBakiye)});
    EXPECT_EQ(metinler(m, "LblToplamAlacakBakiye"), QStringList{CariTutar(alacakBakiye)});
    EXPECT_EQ(metinler(m, "QRSysData2").size(), m.pageCount()) << "the footer on every page";
    EXPECT_EQ(m.paper, report::PaperSize::Letter);
    EXPECT_EQ(m.orientation, report::Orientation::Landscape);

    const QString klasor = QStringLiteral(KF_BINARY_DIR "/raporlar");
    QDir().mkpath(klasor);
    const QString pdf = klasor + QStringLiteral("/TQrpCariGenel.pdf");
    ASSERT_TRUE(report::writePdf(m, pdf));
    ASSERT_TRUE(report::writePng(m, 0, klasor + QStringLiteral("/TQrpCariGenel.png")));
    const QString t = pdfMetni(pdf);
    for (const char* x : {"TÜM FİRMALAR BORÇ,ALACAK,BAKİYE LİSTESİ", "Hesap Türü: USD", "Rapor Tarih Aralığı:",
                          "Firma Adı", "Alacak Bakiye", "GENEL TOPLAM:", "ŞİŞECİLİK", "1.234,57", "Sayfa:", "USD"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(x))) << x;
}

} // namespace
} // namespace test_cari_genel_dokumu
