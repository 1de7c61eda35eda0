// Bands a handler shrinks to nothing: no element drawn, no room taken, no
// page broken, while their handlers and the sums over their rows still run.
#include "platform/Money.h"
#include "reports/engine/Preparer.h"
#include "reports/engine/Report.h"

#include <gtest/gtest.h>

namespace test_report_zero_bands {
using namespace kf;
using namespace kf::report;

TEST(ZeroHeightBands, PrintNothingYetRunTheirHandlersAndSums)
{
    std::vector<QVariantList> satirlar;
    for (int i = 0; i < 200; ++i)
        satirlar.push_back({i + 1, QVariant::fromValue(Money::fromInt(i + 1))});
    TableRows rows({QStringLiteral("NO"), QStringLiteral("TUTAR")}, satirlar);

    Report r;
    r.page.paper = PaperSize::A4;
    r.setRows(&rows);
    Band& kolon = r.addBand(BandType::ColumnHeader, 6);
    kolon.label({0, 0, 40, 5}, QStringLiteral("BAŞLIK")).name = QStringLiteral("Baslik");
    Band& detay = r.addBand(BandType::Detail, 6);
    detay.field({0, 0, 40, 5}, QStringLiteral("NO")).name = QStringLiteral("No");
    Band& ozet = r.addBand(BandType::Summary, 8);
    ozet.sum({0, 0, 40, 5}, QStringLiteral("TUTAR"), QStringLiteral("#,##0")).name = QStringLiteral("Toplam");
    ozet.label({50, 0, 40, 5}, QStringLiteral("ÖZET")).name = QStringLiteral("Ozet");

    int oncesi = 0, sonrasi = 0, kolonlar = 0;
    double toplam = 0;
    kolon.beforePrint = [&](Band& b, bool&) {
        ++kolonlar;
        b.height = 0;
    };
    detay.beforePrint = [&](Band& b, bool&) {
        ++oncesi;
        b.height = 0;
    };
    detay.afterPrint = [&](Band&, bool basildi) {
        if (basildi) {
            ++sonrasi;
            toplam += rows.value(QStringLiteral("TUTAR")).value<Money>().toDouble();
        }
    };

    const PageModel m = prepare(r);
    EXPECT_EQ(m.pageCount(), 1) << "200 rows of no height break no page";
    EXPECT_EQ(oncesi, 200);
    EXPECT_EQ(sonrasi, 200);
    EXPECT_EQ(kolonlar, 1);
    EXPECT_EQ(toplam, 20100);
    EXPECT_TRUE(m.from(0, QStringLiteral("No")).empty());
    EXPECT_TRUE(m.from(0, QStringLiteral("Baslik")).empty());
    ASSERT_EQ(m.from(0, QStringLiteral("Toplam")).size(), 1u);
    EXPECT_EQ(m.from(0, QStringLiteral("Toplam")).front()->text, QStringLiteral("20.100"));
    // The summary sits where the first band would have: nothing above it took room.
    EXPECT_NEAR(m.from(0, QStringLiteral("Ozet")).front()->rect.top(), r.page.top, 0.01);
}

} // namespace test_report_zero_bands
