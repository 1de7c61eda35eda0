// Debit-note layout 3: one band per line, the summary of the accompanying
// invoice (looked up bound by series, number and year), old and new lira in
// one grand total, the stationery's dropped items, a note of seven lines on
// two pages through the print commands, and both forms as PDF and PNG.
#include "DekontOrnekleri.h"
#include "PdfYazici.h"
#include "SayfaModeli.h"

#include "reports/debitnote/DekontFaturaOzeti.h"
#include "reports/debitnote/DekontYazdirmaKomutlari.h"
#include "reports/engine/PreviewWindow.h"

#include <QRegularExpression>

namespace test_dekont_fatura_ozeti {
using namespace kf;
using report::Form;
using report::PageModel;
using test::ogeSatirlari;
using test::dekontYazisi;
using test::DekontKalemi;

namespace {

// Two lines whose printed amounts are amount plus KDV: 100 + 18 = 118,00 TL and 50 + 9 = 59,00 TL.
// By default the note total counts only the line with the flag set (59,00 TL); the tests below get
// 177,00 TL for both when sayfa's fourth argument is true.
const std::vector<DekontKalemi> kIkiSatir{{"GÜMRÜK VERGİSİ", "100", "18"}, {"ARDİYE", "50", "9", true}};

// Fixture that adds, on top of DekontOrnekleri's note builders, a ready-made service invoice and a
// check for whether an element printed.
class DekontFaturaOzeti : public test::DekontOrnekleri {
protected:
    // Inserts invoice number 12 dated 30 June of the given year, with commission 100, KDV 18 at 18
    // %, and fee rows 1 and 3 named (DOSYA MASRAFI 25, TERCÜME 0). The series and year let each
    // case below pick exactly one invoice.
    qint64 hizmetFaturasi(int liraTuru, const char* toplam, int yil = 2024, const char* seri = "ABC")
    {
        return fatura({{"FTFATURASERI", seri},
                       {"FTFATURANO", 12},
                       {"FTFATURATARIHI", QDateTime(QDate(yil, 6, 30), QTime(23, 0))},
                       {"FTLIRATURU", liraTuru},
                       {"FTKOMISYONTUTARI", "100"},
                       {"FTKDV", "18"},
                       {"FTKDVTUTARI", "18"},
                       {"FTTOPLAMTUTAR", toplam},
                       {"FTSERBEST1STR", "DOSYA MASRAFI"},
                       {"FTSERBEST1DEGER", "25"},
                       {"FTSERBEST3STR", "TERCÜME"},
                       {"FTSERBEST3DEGER", "0"}});
    }
    // True when the page has at least one primitive of that name, whatever its text, so it also
    // covers rules and shapes.
    static bool basiliMi(const PageModel& m, const char* ad, int sayfa = 0)
    {
        return !m.from(sayfa, QLatin1String(ad)).empty();
    }
};

TEST_F(DekontFaturaOzeti, SummaryWithAndWithoutTheAccompanyingInvoice)
{
    // One invoice per series: USD in kind 2, TRY in kind 1, ESK in kind 0 at 118000000 and ONC
    // dated 2023. A note finds an invoice only by series, number and year together.
    hizmetFaturasi(2, "143", 2024, "USD");
    hizmetFaturasi(1, "143", 2024, "TRY");
    hizmetFaturasi(0, "118000000", 2024, "ESK");
    hizmetFaturasi(1, "143", 2023, "ONC");
    // An empty faturaToplami or genelToplam means that block must not print at all; an empty yazi3
    // means LblYazi3 must be absent.
    const struct {
        const char* ad;
        int dekontTuru;
        QVariant seri, no, yil;
        const char* faturaToplami; // "" : no invoice block
        const char* genelToplam;   // "" : no grand total
        const char* yazi3;
    } durumlar[] = {
        {"no reference", 0, {}, {}, {}, "", "", ""},
        {"number 0", 0, "USD", 0, 2024, "", "", ""},
        {"not found", 0, "XYZ", 12, 2024, "", "", ""},
        {"a quote in the series", 0, "A'B", 12, 2024, "", "", ""},
        {"another year", 1, "ONC", 12, 2024, "", "", ""},
        {"any year", 1, "ONC", 12, 0, "143,00 TL", "202,00 TL", "İKİYÜZİKİ  TL  dir"},
        {"note TL, invoice USD", 0, "USD", 12, 2024, "143,00 USD", "", ""},
        {"both kind 1", 1, "TRY", 12, 2024, "143,00 TL", "202,00 TL", "İKİYÜZİKİ  TL  dir"},
        {"note new lira, invoice old lira", 1, "ESK", 12, 2024, "118.000.000,00 TL", "177,00 TL",
         "YÜZYETMİŞYEDİ  TL  dir"},
    };
    // Worked case: note kind 1 with invoice ESK in kind 0 gives 118.000.000,00 TL for the invoice
    // and a grand total of 59 + 118000000 / 1000000 = 177,00 TL. Year 0 matches the 2023 invoice,
    // but 2024 does not.
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Only the lira kind is set; when seri is null the reference fields stay out of the note
        // entirely.
        QVariantMap k{{"FTDLIRATURU", d.dekontTuru}};
        if (!d.seri.isNull())
            k.insert({{"FTDFATURASERI", d.seri}, {"FTDFATURANO", d.no}, {"FTDFATURAYIL", d.yil}});
        const PageModel m = sayfa(3, Form::Full, dekont(k, kIkiSatir));
        ASSERT_EQ(m.pageCount(), 1);
        // The note's part always prints.
        EXPECT_EQ(dekontYazisi(m, "LblDekontToplami"), QStringLiteral("59,00 TL"));
        EXPECT_TRUE(basiliMi(m, "CizgiToplam"));
        EXPECT_TRUE(dekontYazisi(m, "LblYazi1").startsWith(QStringLiteral("HARCAMA TOPLAM: YALNIZ: ELLİDOKUZ")));
        // An invoice was found exactly when the case expects an invoice total.
        const bool fatura = *d.faturaToplami;
        EXPECT_EQ(dekontYazisi(m, "LblFaturaToplami"), QString::fromUtf8(d.faturaToplami));
        // Every item of the invoice block prints together with the invoice total or not at all.
        for (const char* ad : {"CizgiKisa1", "CizgiKisa2", "LblKomisyonBaslik", "LblKdvBaslik",
                               "LblFaturaToplamiBaslik", "LblYazi2", "LblUcretAdlari", "LblKdvOrani"})
            EXPECT_EQ(basiliMi(m, ad), fatura) << ad;
        EXPECT_EQ(dekontYazisi(m, "LblGenelToplam"), QString::fromUtf8(d.genelToplam));
        EXPECT_EQ(basiliMi(m, "LblGenelToplamBaslik"), *d.genelToplam != 0);
        EXPECT_TRUE(dekontYazisi(m, "LblYazi3").contains(QString::fromUtf8(d.yazi3)));
        EXPECT_EQ(basiliMi(m, "LblYazi3"), *d.yazi3 != 0);
        if (fatura) {
            // The rate comes from the invoice's FTKDV of 18.
            EXPECT_EQ(dekontYazisi(m, "LblKdvOrani"), QStringLiteral("(%18)"));
            EXPECT_TRUE(dekontYazisi(m, "LblYazi2").startsWith(QStringLiteral("FATURA TUTARI.: YALNIZ: ")));
        }
    }
}

// The year of the reference runs to the last moment of 31 December.
TEST_F(DekontFaturaOzeti, AnInvoiceOfTheLastSecondOfTheYearIsThatYears)
{
    // Half a second after 23:59:59 on 31 December must still count as 2024.
    fatura({{"FTFATURASERI", "SON"}, {"FTFATURANO", 12}, {"FTFATURATARIHI", "2024-12-31 23:59:59.500"},
            {"FTLIRATURU", 1}, {"FTTOPLAMTUTAR", "143"}});
    EXPECT_TRUE(DekontFaturasiBul(dm(), QStringLiteral("SON"), 12, 2024).has_value());
    EXPECT_FALSE(DekontFaturasiBul(dm(), QStringLiteral("SON"), 12, 2025).has_value());
}

TEST_F(DekontFaturaOzeti, OldLiraOnEitherSideOfTheGrandTotal)
{
    // Plain rules: old lira on the note's side, and the same kinds as they stand.
    DekontFaturasi f;
    f.liraTuru = 1;
    f.toplam = Money::fromInt(100);
    // The first argument is the note's lira kind, the second its total. 18000000 old lira become
    // 18 TL; plus the invoice's 100 new lira this gives 118,00 TL.
    DekontOzeti o = DekontOzetiYap(0, Money::fromInt(18000000), f);
    EXPECT_EQ(o.genelToplam, QStringLiteral("118,00 TL"));
    EXPECT_TRUE(o.yazi3.endsWith(QStringLiteral("YÜZONSEKİZ  TL  dir"))) << o.yazi3.toStdString();
    f.liraTuru = 0;
    o = DekontOzetiYap(0, Money::fromInt(18000000), f);
    // Both sides are kind 0, so they add unconverted: 18000000 + 100 = 18.000.100,00.
    EXPECT_EQ(o.genelToplam, QStringLiteral("18.000.100,00 TL"));
    EXPECT_TRUE(o.yazi3.endsWith(QStringLiteral("TL'dır."))) << o.yazi3.toStdString();
    // Half a kuruş of old lira rounds to even.
    f.liraTuru = 0;
    f.toplam = Money::fromInt(5000);
    // 5000 old lira are 0,005 TL, exactly half a kuruş, which rounds to 0 and leaves the note's
    // 1,00 TL.
    o = DekontOzetiYap(1, Money::fromInt(1), f);
    EXPECT_EQ(o.genelToplam, QStringLiteral("1,00 TL"));
}

TEST_F(DekontFaturaOzeti, FeeRowsLinesCifAndResumming)
{
    hizmetFaturasi(1, "143");
    // Blanks fee row 2 and gives row 5 an amount of 7 with no name. The result is two names
    // against three amounts: 25 and 0 from rows 1 and 3, then 7.
    db().exec(QStringLiteral("UPDATE FTFATURA SET FTSERBEST2STR = '', FTSERBEST2DEGER = 0, FTSERBEST5DEGER = 7"));
    const qint64 id = dekont({{"FTDFATURASERI", "ABC"}, {"FTDFATURANO", 12}, {"FTDFATURAYIL", 2024},
                              {"FTDCIFKIYMETI", "0"}, {"FTDLIRATURU", 1}},
                             kIkiSatir);
    PageModel m = sayfa(3, Form::Full, id);
    // An empty row leaves no line; a named row of 0 prints 0,00; an amount without a name prints.
    EXPECT_EQ(ogeSatirlari(m, QStringLiteral("LblUcretAdlari")),
              (QStringList{"DOSYA MASRAFI", "TERCÜME"}));
    EXPECT_EQ(ogeSatirlari(m, QStringLiteral("LblUcretTutarlari")),
              (QStringList{"25,00 TL", "0,00 TL", "7,00 TL"}));
    const auto adlar = m.from(0, QStringLiteral("LblUcretAdlari"));
    const auto tutarlar = m.from(0, QStringLiteral("LblUcretTutarlari"));
    // The second name (TERCÜME) and the second amount (0,00 TL) must sit on the same line.
    EXPECT_NEAR(adlar[1]->rect.top(), tutarlar[1]->rect.top(), 0.01);
    EXPECT_EQ(dekontYazisi(m, "LblCif"), QStringLiteral("0 TL"));
    // The package count is empty until FTDKAPADETI is set further down, when it reads "7 - …".
    EXPECT_EQ(dekontYazisi(m, "LblKapMiktar"), QStringLiteral(" - 1.234,50 KİLOGRAM"));
    EXPECT_EQ(dekontYazisi(m, "LblGumruk"), QStringLiteral("HALKALI GÜMRÜK"));
    // The number is series, year, and the invoice number padded to nine digits: ABC + 2024 +
    // 000000012.
    EXPECT_EQ(dekontYazisi(m, "LblFaturaNo"), QStringLiteral("ABC2024000000012"));
    EXPECT_EQ(dekontYazisi(m, "FTDTARIH"), QStringLiteral("05.03.2024"));
    // One band per line.
    EXPECT_EQ(ogeSatirlari(m, QStringLiteral("LblTutar")), (QStringList{"118,00 TL", "59,00 TL"}));
    EXPECT_EQ(ogeSatirlari(m, QStringLiteral("FTBELGEADI")), (QStringList{"GÜMRÜK VERGİSİ", "ARDİYE"}));
    EXPECT_EQ(ogeSatirlari(m, QStringLiteral("FTBELGETARIHI")), (QStringList{"01.03.2024", "01.03.2024"}));
    EXPECT_EQ(dekontYazisi(m, "LblDekontToplami"), QStringLiteral("59,00 TL"));
    // Counting both lines, the note totals 118 + 59 = 177 and the grand total is 177 + 143 = 320.
    m = sayfa(3, Form::Full, id, true);
    EXPECT_EQ(dekontYazisi(m, "LblDekontToplami"), QStringLiteral("177,00 TL"));
    EXPECT_EQ(dekontYazisi(m, "LblGenelToplam"), QStringLiteral("320,00 TL"));
    // A CIF value prints with the note's currency; the letterhead joins the address parts with blanks.
    db().exec(QStringLiteral("UPDATE FTDEKONT SET FTDCIFKIYMETI = 98765.4, FTDKAPADETI = 7"));
    m = sayfa(3, Form::Full, id);
    EXPECT_EQ(dekontYazisi(m, "LblCif"), QStringLiteral("98.765,40 TL"));
    EXPECT_EQ(dekontYazisi(m, "LblKapMiktar"), QStringLiteral("7 - 1.234,50 KİLOGRAM"));
    EXPECT_EQ(dekontYazisi(m, "LblAdres"), QStringLiteral("ADRES 1 ADRES 2  ADRES 4"));
    // Printing must leave the settings dataset closed.
    EXPECT_FALSE(dm().AQSabit->isOpen());
}

TEST_F(DekontFaturaOzeti, StationeryDropsTheLetterheadAndKeepsEveryValue)
{
    hizmetFaturasi(1, "143");
    const qint64 id = dekont({{"FTDFATURASERI", "ABC"}, {"FTDFATURANO", 12}, {"FTDFATURAYIL", 2024},
                              {"FTDLIRATURU", 1}, {"FTDVERGIDAIRESI", "BOĞAZİÇİ"}, {"FTDTESCILNO", "24340100IM000123"}},
                             kIkiSatir);
    // For each element: whether it prints in the full form and whether it prints on the
    // stationery.
    const struct {
        const char* ad;
        bool tam, dokum;
    } ogeler[] = {
        {"ShpUstSerit", true, false},       {"LblUnvan", true, false},          {"LblAdres", true, false},
        {"ShpMusteriKutusu", true, false},  {"LblSiraNo", true, false},         {"CizgiBaslik1", true, false},
        {"CizgiBaslik2", true, false},      {"FTDADI", true, true},             {"FTDVERGIDAIRESI", true, true},
        {"LblFaturaNo", true, true},        {"FTDTARIH", true, true},           {"LblKapMiktar", true, true},
        {"LblGumruk", true, true},          {"LblTescil", true, true},          {"LblCif", true, true},
        {"CizgiHarcamalar", true, true},    {"CizgiAciklama", true, true},      {"CizgiTutar", true, true},
        {"FTBELGEADI", true, true},         {"FTBELGEKODU", true, true},        {"LblTutar", true, true},
        {"LblDekontToplami", true, true},   {"CizgiToplam", true, true},        {"LblUcretAdlari", true, true},
        {"CizgiKisa1", true, true},         {"LblKomisyonBaslik", true, true},  {"LblKdv", true, true},
        {"LblGenelToplam", true, true},     {"LblYazi1", true, true},           {"LblYazi3", true, true},
    };
    const PageModel tam = sayfa(3, Form::Full, id);
    const PageModel dokum = sayfa(3, Form::Stationery, id);
    for (const auto& o : ogeler) {
        EXPECT_EQ(basiliMi(tam, o.ad), o.tam) << o.ad;
        EXPECT_EQ(basiliMi(dokum, o.ad), o.dokum) << o.ad;
    }
    const QStringList t = dokum.texts(0);
    // Letterhead texts that the stationery must leave to the preprinted paper.
    for (const char* yok : {"SIRA NO:", "DEKONT", "KELVO GÜMRÜK", "42"})
        EXPECT_FALSE(t.contains(QString::fromUtf8(yok))) << yok;
    // Field captions and column heads the stationery still prints.
    for (const char* var : {"Vergi Dairesi:", "F.N:", "TARİH:", "GÖNDERİCİ/ALICI FİRMA:", "CIF KIYMETİ:",
                            "ADINIZA YAPILAN HARCAMALAR İCMALİ", "H A R C A M A L A R", "T U T A RI", "TOPLAM:",
                            "24340100IM000123 - "})
        EXPECT_TRUE(t.contains(QString::fromUtf8(var))) << var;
    EXPECT_TRUE(tam.texts(0).contains(QStringLiteral("DEKONT")));
    // The stationery preview takes this title rather than the note's name.
    EXPECT_EQ(dokum.title, QStringLiteral("Dekont Öngörüntü"));
}

TEST_F(DekontFaturaOzeti, SevenLinesRunOnToASecondPageThroughThePrintCommands)
{
    EXPECT_TRUE(DekontDokumuVar(3, Form::Full));
    EXPECT_TRUE(DekontDokumuVar(3, Form::Stationery));
    // Seven lines of 10 + 1 each; the note total is set directly to 77 = 7 × 11.
    std::vector<DekontKalemi> yedi(7, DekontKalemi{"KALEM", "10", "1"});
    const qint64 id = dekont({{"FTDTOPLAMTUTAR", "77"}}, yedi);
    PageModel onizleme;
    // Captures the preview's page model and closes the window, so the preview command returns
    // instead of waiting for a user.
    report::PreviewWindow::onOpen = [&](report::PreviewWindow& w) {
        onizleme = w.model();
        w.reject();
    };
    test::DekontEkraniVekili ekran(dm(), id, 3, true);
    DekontOngoruntu(ekran);
    // Clears the hook so that later previews open normally.
    report::PreviewWindow::onOpen = {};
    // Seven lines do not fit one page of layout 3 and run onto a second.
    ASSERT_EQ(onizleme.pageCount(), 2);
    for (int p = 0; p < 2; ++p) {
        SCOPED_TRACE(p);
        EXPECT_FALSE(onizleme.from(p, QStringLiteral("ShpUstSerit")).empty());
        EXPECT_TRUE(onizleme.texts(p).contains(QStringLiteral("H A R C A M A L A R")));
    }
    // Every line prints once, split across the two pages.
    EXPECT_EQ(ogeSatirlari(onizleme, QStringLiteral("LblTutar"), 0).size()
                  + ogeSatirlari(onizleme, QStringLiteral("LblTutar"), 1).size(),
              7);
    EXPECT_EQ(dekontYazisi(onizleme, "LblDekontToplami", 1), QStringLiteral("77,00 TL"));
    EXPECT_TRUE(dekontYazisi(onizleme, "LblYazi1", 1).contains(QStringLiteral("YETMİŞYEDİ")));
    EXPECT_TRUE(dekontYazisi(onizleme, "LblDekontToplami", 0).isEmpty());

    // Printing the stationery afterwards gives the same total.
    const QString pdf = QStringLiteral(KF_BINARY_DIR "/dekont-3-yedi.pdf");
    // Sends the following print to this PDF file.
    test::pdfYazicisi(pdf);
    // The print command asks a question first; it must be expected and answered yes before
    // DekontYaz runs.
    mesajlar.expectQuestion(QString::fromUtf8(kDekontYazSorusu), true);
    DekontYaz(ekran);
    EXPECT_EQ(test::pdfSayfaSayisi(pdf), 2);
    EXPECT_TRUE(test::pdfMetni(pdf).contains(QStringLiteral("77,00 TL")));
}

TEST_F(DekontFaturaOzeti, BothFormsWrittenAsPdfThatReadsBack)
{
    // The invoice equals the note's total, so the grand total is 1234,56 × 2 = 2.469,12 TL.
    hizmetFaturasi(1, "1234.56");
    const qint64 id = dekont({{"FTDTOPLAMTUTAR", "1234.56"}, {"FTDCIFKIYMETI", "98765.4"}, {"FTDLIRATURU", 1},
                              {"FTDFATURASERI", "ABC"}, {"FTDFATURANO", 12}, {"FTDFATURAYIL", 2024}},
                             {{"GÜMRÜK VERGİSİ ŞÇĞÜÖİ", "1000", "234.56"}});
    ayar(QStringLiteral("FTDEKONTIMAGE = :L"), {{"L", QByteArray("\x00\x01\x02\x03", 4)}});
    const QString klasor = QStringLiteral(KF_BINARY_DIR "/dekont-dokumleri");
    std::map<QString, QString> modeller;
    for (Form form : {Form::Full, Form::Stationery}) {
        auto d = dokum(3, form, id);
        SCOPED_TRACE(d->SinifAdi().toStdString());
        const PageModel m = test::dokumDosyalariYaz(*d, klasor, QStringLiteral("3-"));
        modeller[QStringLiteral("3-") + d->SinifAdi() + QStringLiteral(".txt")] = test::sayfaModeliMetni(m);
        EXPECT_EQ(m.pageCount(), 1);
        // Runs of whitespace in the extracted PDF text collapse to one blank, so phrases split
        // across lines still match.
        const QString metin = test::pdfMetni(klasor + QStringLiteral("/3-") + d->SinifAdi() + ".pdf")
                                  .replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
        for (const char* s : {"1.234,56 TL", "GÜMRÜK VERGİSİ ŞÇĞÜÖİ", "HARCAMA TOPLAM: YALNIZ:",
                              "FATURA TUTARI.: YALNIZ:", "GENEL TOPLAM..: YALNIZ:", "2.469,12 TL"})
            EXPECT_TRUE(metin.contains(QString::fromUtf8(s))) << s << " in " << metin.toStdString();
    }
    test::altinModellerleKarsilastir(modeller, QStringLiteral(KF_FIXTURES_DIR "/dekont-sayfalari"));
}

} // namespace
} // namespace test_dekont_fatura_ozeti
