// The two income/expense layouts on the page model: each page footer with its
// own page's totals, the summary with the whole report's, the summary report's
// shrunk bands leaving neither text nor room, purple expense lines, and the
// PDF and PNG of each.
#include "CariOrnekleri.h"
#include "DbFixture.h"
#include "ParcaParcaOnizleme.h"
#include "PdfYazici.h"
#include "SayfaModeli.h"
#include "TestBackEnd.h"

#include "core/DM1.h"
#include "platform/Dataset.h"
#include "reports/engine/Preparer.h"
#include "reports/engine/Render.h"
#include "reports/incomeexpense/GelirGiderRaporu.h"
#include "reports/incomeexpense/TfrmGelirGiderRaporlari.h"
#include "reports/incomeexpense/rules/GelirGiderSatirlari.h"
#include "reports/run/GunParcalari.h"
#include "reports/run/SayfaliSatirlar.h"
#include "reports/statement/rules/CariDokumMetinleri.h"
#include "platform/Select.h"

#include <QDir>
#include <gtest/gtest.h>

namespace test_gelir_gider_dokumu {
using namespace kf;
using namespace kf::test;

namespace {

Money tl(const char* s) { return *Money::parse(QString::fromLatin1(s)); }

class GelirGiderDokumu : public DbFixture {
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        db().exec(QStringLiteral("INSERT INTO ADRES (ADRESID, ADRESSAHIBICINSI, ADI, IPTAL) VALUES (5, 0, 'ÇAĞRI GÜMRÜK', 0)"));
    }
    // `n` rows alternating income invoices (VAT 18, 118) and expense invoices (VAT 20, 120).
    void yaz(int n)
    {
        for (int i = 0; i < n; ++i) {
            const bool gider = i % 2 == 1;
            db().exec(QStringLiteral("INSERT INTO FTGELIRGIDERRAPORTEMP (KULLANICIID, GELIRGIDER, BELGETIPI, BELGETARIHI, BELGENO, "
                                     "ADRESID, DOVIZCINSI, TUTAR, KDVORAN, KDVTUTAR, TOPLAMTUTAR, KAPALI) "
                                     "VALUES (2, :G, :T, :D, :N, 5, 1, :TU, 18, :K, :TOP, 1)"),
                      {{"G", gider ? 1 : 0}, {"T", gider ? 6 : 0}, {"D", QDateTime(QDate(2024, 3, 1 + i % 28), QTime(0, 0))},
                       {"N", QStringLiteral("B-%1").arg(i)}, {"TU", QVariant::fromValue(gider ? tl("100") : Money())},
                       {"K", QVariant::fromValue(gider ? tl("20") : tl("18"))},
                       {"TOP", QVariant::fromValue(gider ? tl("120") : tl("118"))}});
        }
        Dataset& ds = *dm().AQFTGelirGiderRaporTemp;
        ds.close();
        ds.setSql(Select{.from = {QStringLiteral("FTGELIRGIDERRAPORTEMP")}, .where = {QStringLiteral("KULLANICIID = 2")},
                         .orderBy = {{QStringLiteral("BELGETARIHI")}, {QStringLiteral("TEMPID")}}});
        ds.open();
    }
    static QStringList metinler(const report::PageModel& m, int sayfa, const char* ad)
    {
        return test::ogeSatirlari(m, QLatin1String(ad), sayfa);
    }
};

TEST_F(GelirGiderDokumu, PageFootersHoldTheirPageSummaryTheWholeReport)
{
    yaz(90);
    TfrmGelirGiderRaporlari f(dm());
    f.RaporYili = QStringLiteral("2024");
    f.RaporAyi = QStringLiteral("Mart");
    const report::PageModel m = report::prepare(f.QuickRepDetayli);
    ASSERT_GE(m.pageCount(), 3);
    Money gelirKdv, giderKdv;
    for (int p = 0; p < m.pageCount(); ++p) {
        // Each footer: the sum of the lines on its own page.
        Money sayfaGelirKdv, sayfaGider;
        for (const auto* x : m.from(p, QStringLiteral("LblKdvTutar"))) {
            const bool gider = x->text == QStringLiteral("20,00");
            (gider ? giderKdv : gelirKdv) += gider ? tl("20") : tl("18");
            if (!gider) sayfaGelirKdv += tl("18");
        }
        sayfaGider = Money::fromInt(metinler(m, p, "LblGider").filter(QStringLiteral("120,00")).size() * 120);
        EXPECT_EQ(metinler(m, p, "LblGelirKdvPF"), QStringList{CariTutar(sayfaGelirKdv)}) << p;
        EXPECT_EQ(metinler(m, p, "LblGiderPF"), QStringList{CariTutar(sayfaGider)}) << p;
    }
    const int last = m.pageCount() - 1;
    EXPECT_EQ(metinler(m, last, "LblGelirKdvSum"), QStringList{CariTutar(gelirKdv)});
    EXPECT_EQ(metinler(m, last, "LblGiderKdvSum"), QStringList{CariTutar(giderKdv)});
    EXPECT_EQ(metinler(m, last, "LblKdvFarki"), QStringList{"90,00"});
    EXPECT_EQ(metinler(m, last, "LblKarar"), QStringList{"TRY  KDV alacağınız var."});
    EXPECT_EQ(metinler(m, last, "LblKdvDonemi"), QStringList{"2024 - Mart Dönemi KDV Farkı:"});
    EXPECT_EQ(metinler(m, 0, "LblDonem"), QStringList{"Rapor Dönemi: 2024 - Mart"});

    // Expense lines in purple, income lines in black.
    for (const auto* x : m.from(0, QStringLiteral("LblTur")))
        EXPECT_EQ(m.fonts[x->font].color, x->text == QStringLiteral("Gider-") ? QColor(128, 0, 128) : QColor(Qt::black));

    // The summary report: no line, no room, the same totals.
    f.OzetBantlariniGizle();
    const report::PageModel o = report::prepare(f.QuickRepOzet);
    EXPECT_EQ(o.pageCount(), 1);
    EXPECT_EQ(metinler(o, 0, "LblGelirKdvSum"), QStringList{CariTutar(gelirKdv)});
    EXPECT_EQ(metinler(o, 0, "LblGiderSum"), metinler(m, last, "LblGiderSum"));
    EXPECT_EQ(metinler(o, 0, "LblKarar"), QStringList{"TRY  KDV alacağınız var."});
    EXPECT_TRUE(o.texts(0).filter(QStringLiteral("B-")).isEmpty());
    const double ozetUst = o.from(0, QStringLiteral("LblGelirToplamlari")).front()->rect.top();
    EXPECT_LT(ozetUst, 10 + 27.5 + 4) << "the summary follows the page header directly";

    const QString klasor = QStringLiteral(KF_BINARY_DIR "/raporlar");
    QDir().mkpath(klasor);
    for (const auto& [ad, model] : {std::pair{"QuickRepDetayli", &m}, std::pair{"QuickRepOzet", &o}}) {
        const QString pdf = klasor + QStringLiteral("/TfrmGelirGiderRaporlari_") + QLatin1String(ad) + QStringLiteral(".pdf");
        ASSERT_TRUE(report::writePdf(*model, pdf));
        ASSERT_TRUE(report::writePng(*model, model->pageCount() - 1,
                                     klasor + QStringLiteral("/TfrmGelirGiderRaporlari_") + QLatin1String(ad) + QStringLiteral(".png")));
        const QString t = pdfMetni(pdf);
        for (const char* s : {"GELİR-GİDER", "KDV alacağınız var.", "Gelir Toplamları:", "Bu raporda yabancı dövizle"})
            EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << ad << ": " << s;
    }
}

TEST_F(GelirGiderDokumu, WholeYearAndEqualVat)
{
    yaz(0);
    TfrmGelirGiderRaporlari f(dm());
    f.RaporTuru = 1;
    f.RaporYili = QStringLiteral("2024");
    const report::PageModel m = report::prepare(f.QuickRepDetayli);
    EXPECT_EQ(metinler(m, 0, "LblDonem"), QStringList{"Rapor Dönemi: 2024"});
    EXPECT_EQ(metinler(m, 0, "LblKdvDonemi"), QStringList{"2024 Dönemi KDV Farkı:"});
    EXPECT_EQ(metinler(m, 0, "LblKdvFarki"), QStringList{"0,00"});
    EXPECT_EQ(metinler(m, 0, "LblKarar"), QStringList{"TRY"});
}

// The report read in parts (a few minutes a part as the preview reaches it,
// read seven rows at a time) is page for page the report built whole: parts
// that end on a page's end, a source (the invoices) over several parts,
// several documents at the same moment across the reading's pages, on both
// back ends.
TEST_F(GelirGiderDokumu, PagesReadInPartsAreThoseOfTheReportBuiltWhole)
{
    using namespace cari_ornekleri;
    // Rows a page holds.
    yaz(90);
    TfrmGelirGiderRaporlari olcu(dm());
    const int sayfada = int(report::prepare(olcu.QuickRepDetayli).from(0, QStringLiteral("LblTur")).size());
    ASSERT_GE(sayfada, 20);
    dm().AQFTGelirGiderRaporTemp->close();
    db().exec(QStringLiteral("DELETE FROM FTGELIRGIDERRAPORTEMP"));

    // A page of rows a day: invoices on the first three days, then payment
    // vouchers and transfers (two rows each); the first half of each day at
    // one moment, the second at another, so that a part ends on the page's end.
    for (int g = 1; g <= 5; ++g)
        for (int i = 0; i < sayfada;) {
            const QVariant tarih = QDateTime(QDate(2024, 3, g), QTime(i < sayfada / 2 ? 9 : 17, 0));
            if (g <= 3) {
                fatura(db(), 5, tarih, "118", {{"FTFATURANO", g * 100 + i}, {"FTKAPALI", i % 3 == 0 ? 0 : 1}});
                ++i;
            } else if (i + 1 < sayfada) {
                virman(db(), 5, 5, tarih, "25", g * 100 + i);
                i += 2;
            } else {
                ekle(db(), "FTODEMEMAKBUZU", {{"TARIHI", tarih}, {"ADRESID", 5}, {"TUTAR", QVariant::fromValue(tl("7"))}});
                ++i;
            }
        }
    const GelirGiderDonemi donem{2024, 3, false};
    dm().Kullanici.KullaniciId = 2;

    // Whole: every row written first, read through the report's dataset.
    ASSERT_EQ(GelirGiderSatirlariYaz(db(), 2, donem), 5 * sayfada);
    Dataset& ds = *dm().AQFTGelirGiderRaporTemp;
    ds.close();
    ds.setSql(Select{.from = {QStringLiteral("FTGELIRGIDERRAPORTEMP")}, .where = {QStringLiteral("KULLANICIID = 2")},
                         .orderBy = {{QStringLiteral("BELGETARIHI")}, {QStringLiteral("TEMPID")}}});
    ds.open();
    TfrmGelirGiderRaporlari butun(dm());
    butun.RaporAyi = QStringLiteral("Mart");
    butun.RaporYili = QStringLiteral("2024");
    const report::PageModel beklenen = report::prepare(butun.QuickRepDetayli);
    ds.close();
    db().exec(QStringLiteral("DELETE FROM FTGELIRGIDERRAPORTEMP"));
    ASSERT_EQ(beklenen.pageCount(), 6); // five pages of rows, the summary on its own

    RaporOrtami ortam(dm());
    test::ParcaParcaOnizleme onizleme(ortam);
    GelirGiderIstegi istek;
    istek.donem = donem;
    GelirGiderRaporuCalistir(ortam, istek);
    if (!sqlServerRun()) {
        EXPECT_LE(onizleme.ilkSayfadaOkunan, 2 * sayfada) << "the first page read the first days only";
    }
    ASSERT_EQ(onizleme.okunan.pageCount(), beklenen.pageCount());
    for (int p = 0; p < beklenen.pageCount(); ++p)
        EXPECT_EQ(onizleme.okunan.texts(p), beklenen.texts(p)) << "page " << p + 1;
}

} // namespace
} // namespace test_gelir_gider_dokumu
