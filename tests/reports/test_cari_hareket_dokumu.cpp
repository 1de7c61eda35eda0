// The two statement layouts on the page model: the carried-forward line, the
// running balance, the page totals that carry over from page to page, the
// number texts, and the PDF and PNG a person looks at.
#include "DbFixture.h"
#include "PdfYazici.h"
#include "SayfaModeli.h"

#include "core/DM1.h"
#include "platform/Dataset.h"
#include "reports/engine/Preparer.h"
#include "reports/engine/Render.h"
#include "reports/statement/TQrpCariHareket.h"
#include "reports/statement/rules/CariDokumMetinleri.h"

#include <QDir>
#include <gtest/gtest.h>

namespace test_cari_hareket_dokumu {
using namespace kf;
using namespace kf::test;

namespace {

Money tl(const char* s) { return *Money::parse(QString::fromLatin1(s)); }
// A carry-over of this balance.
CariDevirTutarlari devreden(const char* bakiye) { return {tl(bakiye), Money()}; }

struct Hareket {
    const char* tur;
    const char* seri;
    int no;
    QDate tarih;
    const char* borc;
    const char* alacak;
    int efatura = 0;
    QVariant tescilTarihi = {};
};

class CariHareketDokumuTest : public DbFixture {
protected:
    int firma = 0;
    void SetUp() override
    {
        DbFixture::SetUp();
        dm().Kullanici.KullaniciId = 5;
        firma = int(db().insert(QStringLiteral("INSERT INTO ADRES (ADRESSAHIBICINSI, ADI, IPTAL) VALUES (0, 'ŞİRİN GÜMRÜK İŞLERİ', 0)")));
    }

    void yaz(const QList<Hareket>& h)
    {
        for (const Hareket& x : h)
            db().exec(QStringLiteral("INSERT INTO FTCARIHAREKET (FTUSERID, FTFIRMAKODU, FTTARIH, FTSERI, FTSERINO, FTTURU, "
                                     "FTBORC, FTALACAK, FTBAKIYE, FTEFATURATYPE, FTTESCILTARIHI, FTTESCILNO, FTDOSYAYIL, FTDOSYANO) "
                                     "VALUES (5, :F, :T, :S, :N, :TUR, :B, :A, 0, :E, :TT, :TN, 2024, 15)"),
                      {{"F", firma}, {"T", QDateTime(x.tarih, QTime(0, 0))}, {"S", QString::fromLatin1(x.seri)},
                       {"N", x.no}, {"TUR", QString::fromLatin1(x.tur)}, {"B", QVariant::fromValue(tl(x.borc))},
                       {"A", QVariant::fromValue(tl(x.alacak))}, {"E", x.efatura}, {"TT", x.tescilTarihi},
                       {"TN", QStringLiteral("24340100IM001137")}});
        dm().AQCariHareket->reopen(QStringLiteral("FTUSERID"), 5);
    }

    static QString metin(const report::PageModel& m, int sayfa, const char* ad)
    {
        return metinler(m, sayfa, ad).join(u'|');
    }
    // Every text of one element down a page.
    static QStringList metinler(const report::PageModel& m, int sayfa, const char* ad)
    {
        return test::ogeSatirlari(m, QLatin1String(ad), sayfa);
    }
};

TEST_F(CariHareketDokumuTest, CarriedForwardLineOpensWithTheCarryOverOnItsSide)
{
    yaz({{"F", "A", 1, {2024, 3, 5}, "100", "0"}});
    const struct {
        const char* devreden;
        const char* borc;
        const char* alacak;
        const char* bakiye;
    } durumlar[] = {{"-250", "0,00", "250,00", "-250,00"}, {"0", "0,00", "0,00", "0,00"},
                    {"1234.57", "1.234,57", "0,00", "1.234,57"}};
    for (bool detayli : {false, true})
        for (const auto& d : durumlar) {
            CariHareketDokumu r(dm(), detayli);
            r.Ayarla({}, devreden(d.devreden), 0);
            const report::PageModel m = report::prepare(r);
            EXPECT_EQ(metin(m, 0, "LblDevredenBorc"), QLatin1String(d.borc)) << d.devreden;
            EXPECT_EQ(metin(m, 0, "LblDevredenAlacak"), QLatin1String(d.alacak)) << d.devreden;
            EXPECT_EQ(metin(m, 0, "LblDevredenBakiye"), QLatin1String(d.bakiye)) << d.devreden;
        }
}

TEST_F(CariHareketDokumuTest, RunningBalanceAndPageTotalsCarryFromPageToPage)
{
    QList<Hareket> h;
    for (int i = 0; i < 100; ++i)
        h << Hareket{i % 3 == 2 ? "T" : "F", i % 3 == 2 ? "T" : "A", i + 1, QDate(2024, 1, 1).addDays(i),
                     i % 3 == 2 ? "0" : "120.25", i % 3 == 2 ? "75.5" : "0"};
    yaz(h);
    TQrpCariHareket r(dm());
    r.Ayarla({}, devreden("-250"), 1);
    const report::PageModel m = report::prepare(r);
    ASSERT_GE(m.pageCount(), 3);

    // Carry-over + debits − credits after each row, in the order printed.
    Money bakiye = tl("-250");
    int satir = 0;
    for (int p = 0; p < m.pageCount(); ++p)
        for (const QString& t : metinler(m, p, "LblBakiye")) {
            bakiye += QByteArray(h[satir].borc) == "0" ? -tl(h[satir].alacak) : tl(h[satir].borc);
            EXPECT_EQ(t, CariTutar(bakiye)) << "row " << satir;
            ++satir;
        }
    EXPECT_EQ(satir, 100);

    for (int p = 1; p < m.pageCount(); ++p) {
        EXPECT_EQ(metin(m, p, "LblDevredenBorc"), metin(m, p - 1, "LblToplamBorc")) << p;
        EXPECT_EQ(metin(m, p, "LblDevredenAlacak"), metin(m, p - 1, "LblToplamAlacak")) << p;
        EXPECT_EQ(metin(m, p, "LblDevredenBakiye"), metin(m, p - 1, "LblToplamBakiye")) << p;
        EXPECT_EQ(metin(m, p, "QRSysData2"), QString::number(p + 1));
    }
    EXPECT_EQ(metin(m, m.pageCount() - 1, "LblToplamBakiye"), CariTutar(bakiye));
    EXPECT_EQ(metin(m, 0, "LblToplamPara"), QStringLiteral("TRY"));
    EXPECT_EQ(metin(m, 0, "LblFirmaAdi"), QStringLiteral("ŞİRİN GÜMRÜK İŞLERİ"));
    EXPECT_EQ(metin(m, 0, "LblHesapTuru"), QStringLiteral("Hesap Türü: TRY"));

    // Prepared again (a second preview of the same instance): the same totals.
    const report::PageModel m2 = report::prepare(r);
    EXPECT_EQ(metin(m2, m2.pageCount() - 1, "LblToplamBakiye"), CariTutar(bakiye));
    EXPECT_EQ(metin(m2, 0, "LblDevredenAlacak"), QStringLiteral("250,00"));
}

TEST_F(CariHareketDokumuTest, NumberTextsAndCurrencyLabels)
{
    yaz({{"F", "ABC", 12, {2024, 3, 5}, "1", "0", 1},
         {"F", "A", 12, {2024, 3, 6}, "1", "0", 0, QDateTime(QDate(2024, 3, 4), QTime(0, 0))},
         {"D", "", 7, {2024, 3, 7}, "1", "0"},
         {"Y", "Y", 3, {2024, 3, 8}, "1", "0", 2}});
    TQrpCariHareketDetay r(dm());
    const report::PageModel m = report::prepare(r);
    EXPECT_EQ(metinler(m, 0, "LblBelgeNo"),
              (QStringList{"ABC2024000000012", "A 0000000012", "0000000007", "Y 0000000003"}));
    // Only the row with a registration date prints one (an empty text draws nothing).
    EXPECT_EQ(metinler(m, 0, "LblTescilTarihi"), QStringList{"04.03.2024"});
    EXPECT_EQ(metin(m, 0, "LblDetayPara").section(u'|', 0, 0), QStringLiteral("TL")) << "lira not marked as new";

    RaporIstegi euro;
    euro.dovizCinsi = 3;
    r.Ayarla(euro, {}, 0);
    const report::PageModel eur = report::prepare(r);
    EXPECT_EQ(metin(eur, 0, "LblToplamPara"), QStringLiteral("EUR"));
    EXPECT_EQ(metin(eur, 0, "LblHesapTuru"), QStringLiteral("Hesap Türü: EUR"));
}

TEST_F(CariHareketDokumuTest, BothLayoutsAsPdfAndPng)
{
    QList<Hareket> h;
    h << Hareket{"F", "ABC", 12, {2024, 3, 5}, "1234.57", "0", 1}
      << Hareket{"D", "", 31, {2024, 3, 8}, "120.5", "0", 0, QDateTime(QDate(2024, 3, 6), QTime(0, 0))}
      << Hareket{"B", "T", 8, {2024, 3, 11}, "0", "600"}
      << Hareket{"Z", "", 5, {2024, 3, 15}, "0", "9999999999.99"};
    yaz(h);
    const QString klasor = QStringLiteral(KF_BINARY_DIR "/raporlar");
    QDir().mkpath(klasor);
    for (bool detayli : {false, true}) {
        CariHareketDokumu r(dm(), detayli);
        r.Ayarla({}, devreden("890"), 1);
        const report::PageModel m = report::prepare(r);
        const QString pdf = klasor + u'/' + r.SinifAdi() + QStringLiteral(".pdf");
        ASSERT_TRUE(report::writePdf(m, pdf));
        ASSERT_TRUE(report::writePng(m, 0, klasor + u'/' + r.SinifAdi() + QStringLiteral(".png")));
        const QString t = pdfMetni(pdf);
        for (const char* s : {"CARİ HAREKET DÖKÜMÜ", "FİRMA:", "ŞİRİN GÜMRÜK İŞLERİ", "DEVREDEN:", "TOPLAM:", "1.234,57",
                              "ABC2024000000012", "BANKA HAVALE", "Sayfa No:", "Hesap Türü: TRY"})
            EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << r.SinifAdi().toStdString() << ": " << s;
        if (detayli) {
            for (const char* s : {"Dosya No", "Beyanname Tescil No / Tarihi", "24340100IM001137", "06.03.2024"})
                EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
        }
        EXPECT_EQ(m.paper, detayli ? report::PaperSize::A4 : report::PaperSize::Letter);
        EXPECT_EQ(m.orientation, detayli ? report::Orientation::Landscape : report::Orientation::Portrait);
    }
}

} // namespace
} // namespace test_cari_hareket_dokumu
