// The debit-note layouts 0, 1, 2 and 4 on the pages they prepare: the line
// list with its total and words, the invoice number, the firm references,
// the stationery switches, layout 4's footer and growing list, the warning
// of an over-full list, and every form written as PDF and PNG.
#include "QtYazdir.h"

#include "DekontOrnekleri.h"
#include "PdfYazici.h"
#include "SayfaModeli.h"

#include "platform/Connection.h"
#include "platform/ui/Messages.h"
#include "reports/debitnote/DekontDokumOrtak.h"
#include "reports/debitnote/DekontDokumu.h"
#include "documents/debitnote/DekontKomutlari.h"
#include "reports/debitnote/DekontYazdirmaKomutlari.h"
#include "reports/engine/Preparer.h"
#include "reports/engine/PreviewWindow.h"

#include <QDateTime>
#include <QRegularExpression>

namespace test_dekont_dokumleri {
using namespace kf;
using report::Form;
using report::PageModel;

namespace {

using test::DekontEkraniVekili;
using test::DekontKalemi;
using test::ogeSatirlari;
using test::dekontYazisi;

// Sets FTADRES3 through ayar before each test, on top of what DekontOrnekleri sets up.
class DekontDokumleri : public test::DekontOrnekleri {
protected:
    void SetUp() override
    {
        DekontOrnekleri::SetUp();
        ayar(QStringLiteral("FTADRES3 = 'ADRES 3'"));
    }
};

// Each line prints the sum of its two amounts: 100 + 18 = 118,00 and 50 + 9 = 59,00. Re-summing
// both lines gives 177,00. The second line has its flag set.
const std::vector<DekontKalemi> kIkiSatir{{"GÜMRÜK VERGİSİ", "100", "18", false}, {"ARDİYE", "50", "9", true}};

TEST_F(DekontDokumleri, LinesTotalAndWordsByCurrencyAndResumming)
{
    // `para` is the expected currency label, `toplam` the total, and `yaziSonu` the expected end
    // of the amount in words. A null `yaziSonu` means the words label must be empty.
    const struct {
        int liraTuru;
        bool tekrarTopla;
        const char* para;
        const char* toplam;
        const char* yaziSonu;
    } durumlar[] = {
        {0, false, "TL", "59,00", "TL'dır."},   // the stored total leaves the paid line out
        {0, true, "TL", "177,00", "TL'dır."},   // re-summed: every printed line
        {1, false, "TL", "59,00", "ELLİDOKUZ  TL  dir"},
        {2, true, "USD", "177,00", "YÜZYETMİŞYEDİ  USD  dir"},
        {5, false, "", "59,00", nullptr}, // no currency: no words either
    };
    // Every case runs on layouts 0, 1, 2 and 4, each with a newly made note.
    for (const auto& d : durumlar)
        for (int tur : {0, 1, 2, 4}) {
            SCOPED_TRACE(testing::Message() << "kind " << d.liraTuru << " layout " << tur);
            const qint64 id = dekont({{"FTDLIRATURU", d.liraTuru}}, kIkiSatir);
            const PageModel m = sayfa(tur, Form::Full, id, d.tekrarTopla);
            const QString p = QString::fromLatin1(d.para);
            // The suffix is trimmed, so with no currency the line reads "118,00" with no trailing
            // space.
            EXPECT_EQ(ogeSatirlari(m, QStringLiteral("MemoTutarlar")),
                      (QStringList{("118,00 " + p).trimmed(), ("59,00 " + p).trimmed()}));
            EXPECT_EQ(dekontYazisi(m, "LblPara"), p);
            EXPECT_EQ(dekontYazisi(m, "LblToplam"), QLatin1String(d.toplam));
            if (d.yaziSonu)
                EXPECT_TRUE(dekontYazisi(m, "LblTutarYazi").contains(QString::fromUtf8(d.yaziSonu)))
                    << dekontYazisi(m, "LblTutarYazi").toStdString();
            else
                EXPECT_EQ(dekontYazisi(m, "LblTutarYazi"), QString());
            EXPECT_EQ(ogeSatirlari(m, QStringLiteral("MemoKodlar")).value(0), QStringLiteral("K1 - 01.03.2024"));
            const QString ad = ogeSatirlari(m, QStringLiteral("MemoAdlar")).value(1);
            // Layouts 2 and 4 add "M1" and "Ödendi" to the flagged line's name; layouts 0 and 1
            // print the name alone.
            EXPECT_EQ(ad, tur >= 2 ? QStringLiteral("ARDİYE  M1    Ödendi") : QStringLiteral("ARDİYE"));
        }
    // Without lines: the stored total and its words.
    const qint64 bos = dekont({{"FTDTOPLAMTUTAR", "12.5"}}, {});
    const PageModel m = sayfa(0, Form::Full, bos, false);
    EXPECT_TRUE(ogeSatirlari(m, QStringLiteral("MemoTutarlar")).isEmpty());
    EXPECT_EQ(dekontYazisi(m, "LblToplam"), QStringLiteral("12,50"));
    EXPECT_EQ(sayfa(0, Form::Full, bos, true).texts(0).contains(QStringLiteral("0,00")), true);
}

TEST_F(DekontDokumleri, InvoiceNumberTextAndHeaderNames)
{
    // A number of 0 gives no text. A year of 0 gives series, space and number. Otherwise the
    // series, the year and the number padded to nine digits: "ABC" + "2024" + "000000012".
    EXPECT_EQ(DekontFaturaNoMetni(QStringLiteral("ABC"), 0, 2024), QString());
    EXPECT_EQ(DekontFaturaNoMetni(QStringLiteral("ABC"), 12, 0), QStringLiteral("ABC 12"));
    EXPECT_EQ(DekontFaturaNoMetni(QStringLiteral("ABC"), 12, 2024), QStringLiteral("ABC2024000000012"));

    const qint64 id = dekont({{"FTDFATURASERI", "ABC"}, {"FTDFATURANO", 12}, {"FTDFATURAYIL", 2024},
                              {"FTDFATURATUTARI", "1234.5"}, {"FTDFATURADK", "EUR"}},
                             kIkiSatir);
    for (int tur : {1, 2, 4}) {
        SCOPED_TRACE(tur);
        const PageModel m = sayfa(tur, Form::Stationery, id);
        EXPECT_EQ(dekontYazisi(m, "LblFaturaNo"), QStringLiteral("ABC2024000000012"));
        EXPECT_EQ(dekontYazisi(m, "LblGumruk"), QStringLiteral("HALKALI GÜMRÜK"));
        // On stationery, FTDFATURATUTARI 1234.5 prints with a decimal comma and no thousands
        // separator, followed by "Kg.".
        EXPECT_EQ(dekontYazisi(m, "LblMiktar"), QStringLiteral("1234,5 Kg."));
    }
    // Layout 1's full form prints the same value with a thousands separator and the FTDFATURADK
    // currency.
    EXPECT_EQ(dekontYazisi(sayfa(1, Form::Full, id), "LblDovizKiymeti"), QStringLiteral("1.234,50 EUR"));
    EXPECT_EQ(dekontYazisi(sayfa(2, Form::Full, id), "LblUlke"), QStringLiteral("ALMANYA"));
}

TEST_F(DekontDokumleri, FirmReferencesOfLayoutZero)
{
    const qint64 id = dekont({}, kIkiSatir);
    // With no reference rows, the label ends after its colon and space.
    EXPECT_EQ(dekontYazisi(sayfa(0, Form::Full, id), "LblFirmaReferans"), QStringLiteral("FİRMA REFERANS: "));
    for (const char* r : {"R1", "R2"})
        db().exec(QStringLiteral("INSERT INTO FTDFIRMAREFERANS (FTDEKONTID, FIRMAREFERANSNO) VALUES (:I, :R)"),
                  {{"I", id}, {"R", QString::fromLatin1(r)}});
    // Two references are joined by a comma with no space.
    EXPECT_EQ(dekontYazisi(sayfa(0, Form::Stationery, id), "LblFirmaReferans"), QStringLiteral("FİRMA REFERANS: R1,R2"));
    // Building the page leaves QryGenel closed.
    EXPECT_FALSE(dm().QryGenel->isOpen());
}

TEST_F(DekontDokumleri, StationerySwitchesForNumberAndCompanyHeader)
{
    const qint64 id = dekont({}, kIkiSatir);
    // `noYaz` and `adresBas` go to FTDEKONTNOYAZ and FTADRESDEKONTABAS. `numara` and `baslik` say
    // whether the number 42 and the company name appear. On stationery, layout 0 follows both
    // switches, layout 1 always prints the number, and layouts 2 and 4 never print the header.
    const struct {
        int tur;
        bool noYaz, adresBas;
        bool numara, baslik;
    } durumlar[] = {
        {0, false, false, false, false}, {0, true, false, true, false}, {0, false, true, false, true},
        {1, false, false, true, false},  {1, false, true, true, true},  {2, true, true, true, false},
        {4, true, true, true, false},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(testing::Message() << d.tur << ' ' << d.noYaz << d.adresBas);
        ayar(QStringLiteral("FTDEKONTNOYAZ = %1, FTADRESDEKONTABAS = %2").arg(int(d.noYaz)).arg(int(d.adresBas)));
        const QStringList t = sayfa(d.tur, Form::Stationery, id).texts(0);
        EXPECT_EQ(t.contains(QStringLiteral("42")), d.numara);
        EXPECT_EQ(t.contains(QStringLiteral("KELVO GÜMRÜK")), d.baslik);
        // No stationery form prints the "DEKONT" title.
        EXPECT_FALSE(t.contains(QStringLiteral("DEKONT")));
    }
    // Full forms: the number always, the header of layouts 0 to 2 always, of layout 4 by its switch.
    ayar(QStringLiteral("FTDEKONTNOYAZ = 0, FTADRESDEKONTABAS = 0"));
    for (int tur : {0, 1, 2, 4}) {
        const QStringList t = sayfa(tur, Form::Full, id).texts(0);
        EXPECT_TRUE(t.contains(QStringLiteral("42"))) << tur;
        EXPECT_EQ(t.contains(QStringLiteral("KELVO GÜMRÜK")), tur != 4) << tur;
    }
}

TEST_F(DekontDokumleri, LayoutFourFooterNoteAndGrowingList)
{
    const qint64 id = dekont({}, kIkiSatir);
    // 279.4 mm less 10 gives 269.4 mm, the line the footer positions are measured up from.
    const double sayfaAlti = 279.4 - 10;
    // Returns -1 when the item is missing, so a missing item fails the EXPECT_NEAR checks instead
    // of crashing.
    auto ust = [](const PageModel& m, const char* ad) {
        const auto p = m.from(0, QLatin1String(ad));
        return p.empty() ? -1.0 : p.front()->rect.top();
    };
    // An empty note: a footer of 21.2 mm at the foot of the page.
    PageModel m = sayfa(4, Form::Full, id);
    // Example: 269.4 − 21.2 + 2.1 = 250.3 mm for the top of the total.
    EXPECT_NEAR(ust(m, "LblToplam"), sayfaAlti - 21.2 + 2.1, 0.2);
    // The column rules run down to the footer's top.
    for (const char* ad : {"CizgiSutun1", "CizgiSutun2", "CizgiSutun3"}) {
        const auto p = m.from(0, QLatin1String(ad));
        ASSERT_EQ(p.size(), 1u) << ad;
        EXPECT_NEAR(p.front()->rect.bottom(), sayfaAlti - 21.2, 0.01) << ad;
    }

    // A note with two leading blank lines, a blank line between A and B, and a trailing space.
    ayar(QStringLiteral("FTDEKONTONGORUNTUALTYAZI = '\r\n\r\nA\r\n\r\nB '"));
    m = sayfa(4, Form::Full, id);
    // Leading blank lines are dropped and the trailing space is trimmed, but the inner blank line
    // is kept as a gap.
    EXPECT_EQ(ogeSatirlari(m, QStringLiteral("LblDipYazi")), (QStringList{"A", "B"}));
    const auto not_ = m.from(0, QStringLiteral("LblDipYazi"));
    ASSERT_EQ(not_.size(), 2u);
    EXPECT_NEAR(not_[1]->rect.top() - not_[0]->rect.top(), 2 * not_[0]->rect.height(), 0.01); // an empty line between
    // Example: 269.4 − 59.3 + 21.2 = 231.3 mm for the note's top.
    EXPECT_NEAR(ust(m, "LblDipYazi"), sayfaAlti - 59.3 + 21.2, 0.2);
    EXPECT_EQ(DekontDipYazisi(QStringLiteral("\r\n\r\nA\r\n\r\nB ")), QStringLiteral("A\n\nB"));

    // Twenty-five lines grow layout 4's band; layout 2's fixed boxes cut forty.
    ayar(QStringLiteral("FTDEKONTONGORUNTUALTYAZI = NULL"));
    const qint64 uzun = dekont({}, std::vector<DekontKalemi>(25, DekontKalemi{"KALEM", "10", "0", false}));
    m = sayfa(4, Form::Full, uzun);
    EXPECT_EQ(ogeSatirlari(m, QStringLiteral("MemoTutarlar")).size(), 25);
    EXPECT_EQ(m.pageCount(), 1);
    // Forty lines on layout 2 are cut to fewer rows, not carried onto a second page.
    const qint64 kirk = dekont({}, std::vector<DekontKalemi>(40, DekontKalemi{"KALEM", "10", "0", false}));
    m = sayfa(2, Form::Full, kirk);
    EXPECT_LT(ogeSatirlari(m, QStringLiteral("MemoTutarlar")).size(), 40);
    EXPECT_EQ(m.pageCount(), 1);
}

TEST_F(DekontDokumleri, OverfullListWarnsBeforePrintingOnePage)
{
    std::vector<DekontKalemi> cok(40, DekontKalemi{"KALEM", "10", "0", false});
    const qint64 id = dekont({}, cok);
    int sayfalar = 0;
    // The hook records the prepared page count and closes the preview at once.
    report::PreviewWindow::onOpen = [&](report::PreviewWindow& w) {
        sayfalar = w.model().pageCount();
        w.reject();
    };
    DekontEkraniVekili ekran(dm(), id, 0);
    mesajlar.expectQuestion(QString::fromUtf8(kDekontSigmiyorSorusu), false);
    DekontOngoruntu(ekran);
    // Answering no opens no preview at all.
    EXPECT_EQ(sayfalar, 0);
    mesajlar.expectQuestion(QString::fromUtf8(kDekontSigmiyorSorusu), true);
    DekontOngoruntu(ekran);
    // The hook is cleared so that later tests open previews normally.
    report::PreviewWindow::onOpen = {};
    EXPECT_EQ(sayfalar, 1);
    // Batch printing asks nothing.
    const QString pdf = QStringLiteral(KF_BINARY_DIR "/dekont-toplu.pdf");
    test::pdfYazicisi(pdf);
    // The flag is set only around DekontYaz and reset afterwards. With no answer queued, the batch
    // print still writes its one page.
    dm().OtomatikDekontDok = true;
    DekontYaz(ekran);
    dm().OtomatikDekontDok = false;
    EXPECT_EQ(test::pdfSayfaSayisi(pdf), 1);
}

TEST_F(DekontDokumleri, EveryFormWrittenAsPdfThatReadsBack)
{
    const qint64 id = dekont({{"FTDTOPLAMTUTAR", "1234.56"}, {"FTDCIFKIYMETI", "98765.4"}},
                             {{"GÜMRÜK VERGİSİ ŞÇĞÜÖİ", "1000", "234.56", false}});
    // FTDEKONTIMAGE gets a small byte value, so every form is drawn with its image setting filled.
    ayar(QStringLiteral("FTADRESDEKONTABAS = 1, FTDEKONTNOYAZ = 1, FTDEKONTIMAGE = :RESIM"),
         {{QStringLiteral("RESIM"), QByteArray::fromHex("00010203")}});
    const QString klasor = QStringLiteral(KF_BINARY_DIR "/dekont-dokumleri");
    for (int tur : {0, 1, 2, 4})
        for (Form form : {Form::Full, Form::Stationery}) {
            auto d = dokum(tur, form, id);
            SCOPED_TRACE(d->SinifAdi().toStdString());
            const PageModel m = test::dokumDosyalariYaz(*d, klasor, QStringLiteral("%1-").arg(tur));
            EXPECT_EQ(m.pageCount(), 1);
            // Whitespace is collapsed, so text the PDF extraction splits across lines still
            // matches.
            const QString metin = test::pdfMetni(klasor + QStringLiteral("/%1-").arg(tur) + d->SinifAdi() + ".pdf")
                                      .replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
            EXPECT_TRUE(metin.contains(QStringLiteral("1.234,56"))) << metin.toStdString();
            EXPECT_TRUE(metin.contains(QStringLiteral("GÜMRÜK VERGİSİ ŞÇĞÜÖİ"))) << metin.toStdString();
        }
}

} // namespace
} // namespace test_dekont_dokumleri
