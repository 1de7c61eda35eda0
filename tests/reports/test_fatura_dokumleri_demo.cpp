// The fourteen invoice layouts on the demo office's invoices, as a user gets
// them: the preview command and the print command's preview ("Fatura öngt.
// yaz"), each saved as PDF from the preview. The PDFs and a PNG of each page
// stay in the build folder (fatura-dokumleri/) to be looked at.
#include "QtYazdir.h"

#include "DemoFaturalari.h"
#include "PdfYazici.h"
#include "SahteFaturaEkrani.h"

#include "platform/Dataset.h"
#include "reports/engine/PreviewWindow.h"
#include "reports/engine/Render.h"
#include "reports/invoice/FaturaDokumOrtak.h"
#include "reports/invoice/FaturaDokumTablosu.h"
#include "reports/invoice/FaturaYazdirmaKomutlari.h"

#include <QDir>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace test_fatura_dokumleri_demo {
using namespace kf;

namespace {

// Text taken from a PDF breaks lines and spaces differently from the source. Collapsing every run
// of whitespace to one space lets contains match captions and words across those breaks.
QString tekBosluk(QString s)
{
    return s.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed();
}

// One layout's expectations: some captions of its full form, and the ones its stationery form must
// keep.
struct Beklenen {
    int tur;
    QStringList tamForm;   // captions of the full form
    QStringList dokum;     // captions the stationery form keeps
};

// A few captions of each form that show the layout is the right one.
const Beklenen kBeklenenler[] = {
    {0, {"FATURA", "SERİ", "SIRA NO:", "BEYANNAMENİN", "EŞYANIN", "KOMİSYON TİPİ:", "FİRMA REFERANS:",
         "Komisyon Tutarı:", "Yalnız:"},
     {"KOMİSYON TİPİ:"}},
    {1, {"FATURA", "Getiren Vasıtanın Adı", "Döviz Kıymeti", "Beyan Olunan CIF Kıymeti", "Daralı Kilosu", "CİNSİ",
         "FİATI", "Komisyon", "YALNIZ"},
     {"KAP", "Kg."}},
    {2, {"FATURA / INVOICE", "TARİH/DATE:", "Açıklama - Eksplanation - Erklarungen", "GENEL TOPLAM - Gesamt Summe",
         "SUPALAN İŞLEMLERİ İÇİN", "DAMGA VERGİSİ"},
     {"Y.", "SUPALAN İŞLEMLERİ İÇİN", "DAMGA VERGİSİ"}},
    {3, {"FATURA / INVOICE", "(A)", "VERGİ D.NO.", "REFERANSIMIZ & DOSYA NO", "TESLİM ŞEKLİ", "AÇIKLAMA",
         "TOPLAM / Total amount:", "YALNIZ", "İSK.ORAN%:"},
     {"( CIF )", "TOPLAM / AMOUNT :", "KDV / V.A.T.", "İSK.TUTARI:"}},
    {4, {"İRSALİYELİ FATURA", "RECHNUNG", "INVOICE", "DÜZENLEME SAATİ", "ARAÇ PLAKA NO.", "EKSİKSİZ TESLİM ALAN",
         "HALİNDE AYRICA SEVK İRSALİYESİ ARANMAZ", "Net / Only"},
     {"Sayın:"}},
    {5, {"SERİ", "SIRA NO", "ÜCRETİN NE İÇİN ALINDIĞI", "GELİR VERGİSİ TEVKİFATI %", "NET TAHSİL EDİEN", "YALNIZ"},
     {"Bey.No:", "Bey.Tarihi:"}},
    {6, {"FATURA", "SIRA NO:", "İRSALİYE TARİH VE NO:", "GÖNDERİCİ/ALICI FİRMA:", "DÖVİZİN MİKTARI - CİNSİ:",
         "======================", "Yalnız:", "CUSTOMS CLEARANCE SERVICE"},
     {"Vergi Dairesi:", "KAP - MİKTAR:", "======================", "Yalnız:", "USD"}},
};

class FaturaDokumleriDemo : public ::testing::Test {
protected:
    // The demo invoices are built once per suite and shared by the test, then deleted in
    // TearDownTestSuite.
    static void SetUpTestSuite() { demo = new test::DemoFaturalari; }
    static void TearDownTestSuite()
    {
        delete demo;
        demo = nullptr;
    }
    static test::DemoFaturalari* demo;
};

test::DemoFaturalari* FaturaDokumleriDemo::demo = nullptr;

TEST_F(FaturaDokumleriDemo, EachLayoutInBothFormsSavedAsPdfFromItsPreview)
{
    // Files stay in the build folder under names from the layout table, so each layout has its own
    // PDF and PNGs.
    const QString klasor = QStringLiteral(KF_BINARY_DIR "/fatura-dokumleri");
    QDir().mkpath(klasor);
    TDM1& dm = demo->dm();
    QString hedef;
    int sayfalar = 0;
    // Replaces the save dialog. Every PDF goes to the current hedef, captured by reference, so the
    // path set before each command is the one used.
    report::PreviewWindow::pdfFileChooser = [&](QWidget*, const QString&) { return hedef + QStringLiteral(".pdf"); };
    // Runs when a preview opens. It saves the PDF and records the page count, then writes PNGs
    // (page 1 as hedef.png, later pages with -2, -3 and so on) and closes the preview so the
    // command returns.
    report::PreviewWindow::onOpen = [&](report::PreviewWindow& w) {
        EXPECT_TRUE(w.saveAsPdf());
        sayfalar = w.model().pageCount();
        for (int p = 0; p < sayfalar; ++p)
            report::writePng(w.model(), p, hedef + (p ? QStringLiteral("-%1.png").arg(p + 1) : QStringLiteral(".png")));
        w.reject();
    };

    for (const Beklenen& b : kBeklenenler) {
        SCOPED_TRACE(b.tur);
        // Dereferenced without a check, so each tur in kBeklenenler needs an entry in the layout
        // table.
        const FaturaDokumTanimi& t = *FaturaDokumTanimiBul(b.tur);
        Dataset fatura(dm.ADOConnection1);
        fatura.setSql(QStringLiteral("SELECT * FROM FTFATURA WHERE FTFATURAID = :ID"));
        fatura.setParam(QStringLiteral("ID"), demo->faturaId(b.tur));
        fatura.open();
        ASSERT_FALSE(fatura.isEmpty());
        test::SahteFaturaEkrani ekran(fatura);
        ekran.tur = b.tur;
        const QString musteri = fatura.field(QStringLiteral("FTADI")).asString();
        // The expected words come from the same function the layouts use, given the invoice's
        // currency type and total.
        const QString yazi = TutarYazisiMetni(int(fatura.field(QStringLiteral("FTLIRATURU")).asInteger()),
                                               fatura.field(QStringLiteral("FTTOPLAMTUTAR")).asMoney());

        // The full form from the preview command.
        hedef = klasor + QStringLiteral("/%1-%2").arg(b.tur).arg(QLatin1String(t.tamForm));
        // Reset before each command, so a preview that never opens leaves 0 and fails the check.
        sayfalar = 0;
        KagitFaturaOngoruntu(dm, ekran);
        EXPECT_EQ(sayfalar, 1);
        QString metin = tekBosluk(test::pdfMetni(hedef + QStringLiteral(".pdf")));
        for (const QString& s : b.tamForm)
            EXPECT_TRUE(metin.contains(s)) << s.toStdString() << " not in " << metin.toStdString();
        EXPECT_TRUE(metin.contains(musteri)) << metin.toStdString();
        EXPECT_TRUE(metin.contains(tekBosluk(yazi))) << yazi.toStdString();

        // The stationery form from the print command's preview.
        hedef = klasor + QStringLiteral("/%1-%2").arg(b.tur).arg(QLatin1String(t.dokum));
        sayfalar = 0;
        // With this flag set, the print command goes through a preview, where onOpen saves the
        // stationery PDF.
        ekran.ongoruntuYaz = true;
        FaturaYaz(dm, ekran);
        EXPECT_EQ(sayfalar, 1);
        metin = tekBosluk(test::pdfMetni(hedef + QStringLiteral(".pdf")));
        for (const QString& s : b.dokum)
            EXPECT_TRUE(metin.contains(s)) << s.toStdString() << " not in " << metin.toStdString();
        EXPECT_TRUE(metin.contains(musteri)) << metin.toStdString();
        EXPECT_TRUE(metin.contains(tekBosluk(yazi))) << yazi.toStdString();
        // Pre-printed forms carry their own number and captions.
        for (const char* yok : {"SIRA NO", "SERİ", "FATURA /", "GENEL TOPLAM", "EKSİKSİZ"})
            EXPECT_FALSE(metin.contains(QString::fromUtf8(yok))) << yok;
    }
    // The hooks are static, so they are cleared before any other test opens a preview.
    report::PreviewWindow::onOpen = {};
    report::PreviewWindow::pdfFileChooser = {};
}

} // namespace
} // namespace test_fatura_dokumleri_demo
