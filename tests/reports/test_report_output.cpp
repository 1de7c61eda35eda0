// The page model on paper: PDF (read back with pdftotext), PNG and the printer.
#include "QtYazdir.h"
#include "PdfYazici.h"
#include "ReportSamples.h"

#include "platform/ui/Messages.h"
#include "reports/engine/DirectPrint.h"
#include "reports/engine/Preparer.h"
#include "reports/engine/Render.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace test_report_output {
using namespace kf;
using namespace kf::report;

namespace {

// What a reader of the sample invoice's PDF gets back, line by line, blanks squeezed.
const char* const kGolden = R"(ÇAĞDAŞ GÜMRÜK MÜŞAVİRLİĞİ A.Ş.
İstiklal Cad. No: 1 Şişli / İSTANBUL
FATURA
Sayın: ÖZGÜR İTHALAT İHRACAT LTD. ŞTİ.
05.03.2024
Gül Sok. 5/3 Çankaya ANKARA
TASTİKLİ FATURA √
AÇIKLAMA TUTAR
Gümrük müşavirliği hizmet bedeli 1.250,00 TL
Kontrol belgesi işlemleri 350,50 TL
Özet beyan işlemleri 99,99 TL
1.700,49 TL
Yalnız: BİNYEDİYÜZ TÜRK LİRASI KIRKDOKUZ KURUŞ'tur.
çerçeveli ğüşıöç
05.03.2024 10:30:00)";

// Makes extracted PDF text comparable: each line has its ends trimmed and inner runs of blanks
// folded to one space, empty lines are dropped, and the rest are joined with newlines. Column
// spacing from the text extractor then doesn't matter.
QString squeezed(const QString& text)
{
    QStringList lines;
    for (const QString& l : text.split(u'\n')) {
        const QString s = l.simplified();
        if (!s.isEmpty())
            lines << s;
    }
    return lines.join(u'\n');
}

TEST(ReportOutput, SamplePdfReadsBackAsTheExpectedTextWithEmbeddedFonts)
{
    QTemporaryDir dir;
    test::SampleInvoice invoice;
    const PageModel model = prepare(invoice);
    const QString pdf = dir.filePath(QStringLiteral("ornek.pdf"));
    ASSERT_TRUE(writePdf(model, pdf));
    // The text read back must match kGolden exactly, after both are squeezed.
    EXPECT_EQ(squeezed(test::pdfMetni(pdf, true)).toStdString(), kGolden);

    // pdffonts lists one font per line. The families checked here are the three the sample layout
    // uses.
    const QString fonts = test::calistir(QStringLiteral("pdffonts"), {pdf});
    for (const char* family : {"LiberationSans", "LiberationSerif", "LiberationSansNarrow"})
        EXPECT_TRUE(fonts.contains(QLatin1String(family))) << family << "\n" << fonts.toStdString();
    // Every font embedded ("emb" yes), with a Unicode map; only the glyphs used
    // go in, which keeps a page of six fonts small.
    for (const QString& line : fonts.split(u'\n').mid(2))
        if (!line.trimmed().isEmpty()) {
            // In pdffonts output, mid(2) skips the heading line and the dash line. After the
            // encoding come the emb, sub and uni columns. The pattern needs Identity-H, then "yes"
            // for emb, any word for sub, and "yes" for uni.
            EXPECT_TRUE(line.contains(QRegularExpression(QStringLiteral("Identity-H\\s+yes\\s+\\w+\\s+yes\\b"))))
                << line.toStdString();
        }
    // The file must stay under 100 KiB.
    EXPECT_LT(QFileInfo(pdf).size(), 100 * 1024);
    const QString info = test::calistir(QStringLiteral("pdfinfo"), {pdf});
    // pdfinfo prints the page size with "(A4)" after it when the size matches A4.
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)")))
        << info.toStdString();
    // The layout's title is expected to appear in the document info.
    EXPECT_TRUE(info.contains(QStringLiteral("Örnek Fatura")));

    // For a person to look at.
    const QString png = QStringLiteral(KF_BINARY_DIR) + QStringLiteral("/reports-sample-invoice.png");
    // The PNG is rendered at 110 dpi. A4 is 210 × 297 mm, which gives 210/25.4·110 ≈ 909 by
    // 297/25.4·110 ≈ 1286 pixels, the size checked below.
    ASSERT_TRUE(writePng(model, 0, png, 110));
    const QImage img(png);
    EXPECT_EQ(img.size(), QSize(909, 1286));
    // Ink where the title stands, paper-white in the empty corner.
    int ink = 0;
    // Millimetres are turned into pixels at 110 dpi. The title area 130–155 mm across by 35–42 mm
    // down becomes x 562–670 and y 151–180, about 3270 pixels. More than 200 of them must be
    // darker than mid-grey.
    for (int x = int(130 / 25.4 * 110); x < int(155 / 25.4 * 110); ++x)
        for (int y = int(35 / 25.4 * 110); y < int(42 / 25.4 * 110); ++y)
            ink += qGray(img.pixel(x, y)) < 128;
    EXPECT_GT(ink, 200);
    // A pixel 5 px in from the bottom-right corner lies outside every element and must stay pure
    // white.
    EXPECT_EQ(img.pixel(img.width() - 5, img.height() - 5), qRgb(255, 255, 255));
}

TEST(ReportOutput, StationeryFormPrintsTheDataOnly)
{
    QTemporaryDir dir;
    test::SampleInvoice invoice(Form::Stationery);
    const QString pdf = dir.filePath(QStringLiteral("dokum.pdf"));
    ASSERT_TRUE(writePdf(prepare(invoice), pdf));
    const QString text = squeezed(test::pdfMetni(pdf, true));
    // The stationery form leaves out the preprinted caption and title, yet it keeps the customer's
    // name and the total.
    EXPECT_FALSE(text.contains(QStringLiteral("FATURA")));
    EXPECT_FALSE(text.contains(QStringLiteral("Sayın:")));
    EXPECT_TRUE(text.contains(QStringLiteral("ÖZGÜR İTHALAT İHRACAT LTD. ŞTİ.")));
    EXPECT_TRUE(text.contains(QStringLiteral("1.700,49 TL")));
}

// Each test gets its own temporary directory and a ScriptedMessages object. The test reads the
// messages shown back from that object and gives it scripted answers to questions.
class DirectPrinting : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ScriptedMessages messages;
    // The count is handed to test::pdfYazicisi. A single printed report is expected to raise it to
    // 1.
    int printers = 0;
    // TearDown hands setPrinterFactory an empty value, so a printer set up in one test does not
    // carry over into the next.
    void TearDown() override { setPrinterFactory({}); }
    void printToPdf(const QString& path)
    {
        test::pdfYazicisi(path, &printers);
    }
};

TEST_F(DirectPrinting, OneCopyOnTheDefaultPrinterNamedAfterTheLayout)
{
    const QString pdf = dir.filePath(QStringLiteral("yazici.pdf"));
    printToPdf(pdf);
    test::SampleInvoice invoice;
    // Printing straight to the printer has to give the same text as writing the PDF, with one page
    // and the layout's title as the document title.
    ASSERT_TRUE(printReport(invoice));
    EXPECT_EQ(printers, 1);
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(squeezed(test::pdfMetni(pdf, true)).toStdString(), kGolden);
    const QString info = test::calistir(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Örnek Fatura\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
}

TEST_F(DirectPrinting, NoPrinterGivesAnErrorAndPrintsNothing)
{
    // After test::yaziciYok, both entry points must return false, and each must show the same
    // message once.
    test::yaziciYok();
    test::SampleInvoice invoice;
    int prepared = 0;
    invoice.beforePrint = [&](Report&) { ++prepared; };
    EXPECT_FALSE(printReport(invoice));
    EXPECT_FALSE(printModel(prepare(invoice)));
    EXPECT_EQ(messages.shown(), QStringList(2, QString::fromUtf8(kYaziciYokMesaji)));
    // printReport fails before the layout runs, so the beforePrint hook counts only the explicit
    // prepare() call.
    EXPECT_EQ(prepared, 1); // only the explicit preparation ran the layout
}

// A value printed past its box is printed only after a yes; batch printing does not ask.
TEST_F(DirectPrinting, AValueBeyondItsBoxAsksFirst)
{
    const QString pdf = dir.filePath(QStringLiteral("tasan.pdf"));
    printToPdf(pdf);
    Report r;
    // The value is far wider than its 5 mm box. Content::Value marks it as a value that is printed
    // whole past its box rather than cut, so the page counts as over-full.
    Label& l = r.addBand(BandType::Detail, 10).label({0, 0, 5, 5}, QStringLiteral("1.234.567.890,12"));
    l.content = Content::Value;
    l.name = QStringLiteral("TUTAR");
    // The first scripted answer is "no". printReport returns false, and no PDF file is created.
    messages.expectQuestion(QStringLiteral("kutularının dışına taşarak"), false);
    EXPECT_FALSE(printReport(r));
    EXPECT_FALSE(QFileInfo::exists(pdf)) << "nothing went to the printer";
    // With "yes" as the answer, printModel prints the prepared model, and the whole value shows up
    // in the PDF.
    messages.expectQuestion(QStringLiteral("kutularının dışına taşarak"), true);
    EXPECT_TRUE(printModel(prepare(r)));
    EXPECT_TRUE(squeezed(test::pdfMetni(pdf)).contains(QStringLiteral("1.234.567.890,12")));
    // Both scripted answers have been used up, so exactly one question was asked in each of the
    // two print calls.
    EXPECT_TRUE(messages.unusedAnswers().isEmpty());
    QFile::remove(pdf);
    // The value "1,00" fits its box. Printing then succeeds and writes the file again.
    l.text = QStringLiteral("1,00");
    EXPECT_TRUE(printReport(r)) << "a value in its box asks nothing";
    EXPECT_TRUE(QFileInfo::exists(pdf));
}

} // namespace
} // namespace test_report_output
