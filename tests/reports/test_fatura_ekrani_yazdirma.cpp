// The print commands on the real invoice screen: buttons, save first, batch printing.
#include "Bekle.h"
#include "QtYazdir.h"

#include "../invoicing/FaturaEkraniTestDb.h"
#include "PdfYazici.h"

#include "invoicing/screen/FaturaKomutArayuzleri.h"
#include "reports/engine/DirectPrint.h"
#include "reports/engine/PreviewWindow.h"
#include "reports/invoice/FaturaDokumu.h"
#include "reports/invoice/FaturaYazdirmaKomutlari.h"
#include "reports/margins/TfrmMarjin.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <array>

namespace test_fatura_ekrani_yazdirma {
using namespace kf;
using report::Form;

namespace {

// The stored number and customer of the invoice, read by the layout's own query.
void ornekTasarim(FaturaDokumu& d)
{
    d.DetailBand1.field({0, 0, 30, 5}, QStringLiteral("FTFATURANO"));
    report::DataField& adi = d.DetailBand1.field({40, 0, 120, 5}, QStringLiteral("FTADI"));
    adi.on = report::On::FullOnly;
}

// What one preview showed: the form, the paper in millimetres, the texts of page one, and the
// top-left of its first item, where the margins show.
struct Gosterilen {
    Form form;
    QSizeF kagit;
    QStringList metinler;
    QPointF ilk;
};

class FaturaEkraniYazdirma : public test::FaturaEkraniTest {
protected:
    QTemporaryDir klasor;
    QString cikti;
    int yazicilar = 0;
    QList<Gosterilen> onizlemeler;
    // Copies of the program's seven invoice definitions, kinds 0 to 6, each with its design
    // swapped for ornekTasarim, so every kind prints the same two fields.
    std::array<FaturaDokumTanimi, 7> tanimlar{};

    void SetUp() override
    {
        FaturaEkraniTest::SetUp();
        FaturaYazdirmaKomutlariniKaydet();
        for (int i = 0; i < 7; ++i) {
            tanimlar[std::size_t(i)] = *FaturaDokumTanimiBul(i);
            tanimlar[std::size_t(i)].tasarla = ornekTasarim;
        }
        // Builds each invoice from the test's copies; a kind outside 0 to 6 gets nullptr.
        FaturaDokumuYapiciAta([this](TDM1& d, int tur, Form form) -> std::unique_ptr<FaturaDokumu> {
            if (tur < 0 || tur > 6)
                return nullptr;
            return std::make_unique<FaturaDokumu>(d, tanimlar[std::size_t(tur)], form);
        });
        cikti = klasor.filePath(QStringLiteral("yazici.pdf"));
        // Printing goes to cikti as a PDF, and yazicilar counts the printers made; TearDown takes
        // the factory away again.
        test::pdfYazicisi(cikti, &yazicilar);
        report::PreviewWindow::onOpen = [this](report::PreviewWindow& w) {
            const report::PageModel& m = w.model();
            // A full page has the number and the name, so two texts, while a stationery page has
            // one; more than one text means Form::Full.
            const bool tam = m.texts(0).size() > 1;
            onizlemeler << Gosterilen{tam ? Form::Full : Form::Stationery, m.paperMm, m.texts(0),
                                      m.pages[0].items.front().rect.topLeft()};
            // Only the first preview of a test is saved as a picture.
            if (onizlemeler.size() == 1)
                w.grab().save(QStringLiteral(KF_BINARY_DIR) + QStringLiteral("/reports-invoice-preview.png"));
            // Closing the window at once lets the click that opened it return, so the test goes
            // on.
            w.reject();
        };
    }

    void TearDown() override
    {
        // Undoes everything SetUp put in place, so later fixtures see the program's own commands,
        // layouts and printer.
        for (FaturaKomutu k : {FaturaKomutu::KagitFaturaOngoruntu, FaturaKomutu::FaturaYaz, FaturaKomutu::MarjinAyar})
            FaturaKomutlari::remove(k);
        FaturaDokumuYapiciAta({});
        report::setPrinterFactory({});
        report::PreviewWindow::onOpen = {};
        // The batch test turns automatic printing on; it must not carry over.
        dm().OtomatikFaturaDok = false;
        FaturaEkraniTest::TearDown();
    }

};

TEST_F(FaturaEkraniYazdirma, PreviewAndPrintTheInvoiceAsSavedOnItsPaperWithMarginSetOne)
{
    // Margin set one, the one whose left 12 and top 8 the preview must show.
    db().exec(QStringLiteral("UPDATE FTMARJIN SET FTLEFTMARJIN = 12, FTTOPMARJIN = 8 WHERE FTMARJINNO = 1"));
    auto f = kayitliAc(faturaEkle(0, 5));
    goster(*f);
    ASSERT_TRUE(f->AdvGlowButton1->isEnabled());
    ASSERT_TRUE(f->AdvGlowButton2->isEnabled());
    ASSERT_TRUE(f->AdvGlowButton3->isEnabled());
    f->grab().save(QStringLiteral(KF_BINARY_DIR) + QStringLiteral("/reports-invoice-screen.png"));

    // The preview saves first and shows what was stored, in the full form on A5.
    f->Fatura().field("FTFATURANO").setInteger(18);
    QTest::mouseClick(f->AdvGlowButton1, Qt::LeftButton);
    ASSERT_EQ(onizlemeler.size(), 1);
    EXPECT_EQ(onizlemeler[0].form, Form::Full);
    EXPECT_EQ(onizlemeler[0].kagit, QSizeF(148, 210));
    EXPECT_EQ(onizlemeler[0].metinler, (QStringList{"18", QStringLiteral("ÇAĞDAŞ DIŞ TİCARET A.Ş.")}));
    EXPECT_EQ(onizlemeler[0].ilk, QPointF(12, 8));

    // "Fatura öngt. yaz": the stationery form previewed instead of printed.
    f->CheckBox1->setChecked(true);
    QTest::mouseClick(f->AdvGlowButton2, Qt::LeftButton);
    ASSERT_EQ(onizlemeler.size(), 2);
    EXPECT_EQ(onizlemeler[1].form, Form::Stationery);
    EXPECT_EQ(onizlemeler[1].kagit, QSizeF(148, 210));
    EXPECT_EQ(yazicilar, 0);

    f->CheckBox1->setChecked(false);
    // Answering no prints nothing; the yes below prints once, and the PDF holds only "18", because
    // the stationery form leaves out the name.
    mesajlar.expectQuestion(QString::fromUtf8(kFaturaYazSorusu), false);
    QTest::mouseClick(f->AdvGlowButton2, Qt::LeftButton);
    EXPECT_EQ(yazicilar, 0);
    mesajlar.expectQuestion(QString::fromUtf8(kFaturaYazSorusu), true);
    QTest::mouseClick(f->AdvGlowButton2, Qt::LeftButton);
    EXPECT_EQ(yazicilar, 1);
    EXPECT_EQ(test::pdfMetni(cikti), QStringLiteral("18"));
    EXPECT_EQ(onizlemeler.size(), 2);
    f->close();
}

TEST_F(FaturaEkraniYazdirma, BatchPrintingPrintsWithoutAskingAndClosesTheScreen)
{
    // With automatic printing on, showing the screen prints at once with no question and no
    // preview, then TimerClose closes it; 20 ms keeps the wait short.
    dm().OtomatikFaturaDok = true;
    auto f = kayitliAc(faturaEkle(0, 2));
    f->TimerClose->setInterval(20);
    goster(*f);
    EXPECT_EQ(yazicilar, 1);
    EXPECT_EQ(test::pdfMetni(cikti), QStringLiteral("17"));
    EXPECT_TRUE(onizlemeler.isEmpty());
    EXPECT_TRUE(kf::test::bekle([&] { return !f->isVisible(); }));
    EXPECT_TRUE(mesajlar.shown().isEmpty());
}

TEST_F(FaturaEkraniYazdirma, MarjinAyarEditsSetOne)
{
    auto f = kayitliAc(faturaEkle(0, 0));
    goster(*f);
    QString baslik;
    // The zero timer runs only once the margin dialog's modal loop is turning; the value "21,5" is
    // typed with a decimal comma and stored as 21.5.
    QTimer::singleShot(0, [&] {
        if (auto* d = qobject_cast<TfrmMarjin*>(QApplication::activeModalWidget())) {
            baslik = d->Label1->text();
            d->EditSol->setText(QStringLiteral("21,5"));
            d->BitBtnKaydet->click();
        }
    });
    QTest::mouseClick(f->AdvGlowButton3, Qt::LeftButton);
    EXPECT_EQ(baslik, QStringLiteral("Fatura Dökümü"));
    EXPECT_EQ(dm().AyarlanacakMarjinId, 1);
    EXPECT_EQ(deger(QStringLiteral("SELECT FTLEFTMARJIN FROM FTMARJIN WHERE FTMARJINNO = 1")).toDouble(), 21.5);
    f->close();
}

TEST_F(FaturaEkraniYazdirma, EachLayoutOfTheProgramPreviewsFromTheScreen)
{
    // With no factory set, the program's own layouts are used instead of ornekTasarim.
    FaturaDokumuYapiciAta({}); // the program's own layouts
    QList<report::PageModel> sayfalar;
    report::PreviewWindow::onOpen = [&](report::PreviewWindow& w) {
        sayfalar << w.model();
        w.grab().save(QStringLiteral(KF_BINARY_DIR "/reports-invoice-preview-%1.png").arg(sayfalar.size() - 1));
        w.reject();
    };
    const struct {
        QSizeF kagit;
        const char* baslik;
    } yerlesimler[] = {{{215.9, 279.4}, "BEYANNAMENİN"},         {{215.9, 279.4}, "Getiren Vasıtanın Adı"},
                       {{210, 297}, "FATURA / INVOICE"},          {{215.9, 279.4}, "REFERANSINIZ"},
                       {{215.9, 279.4}, "İRSALİYELİ FATURA"},     {{148, 210}, "NET TAHSİL EDİEN"},
                       {{215.9, 279.4}, "İRSALİYE TARİH VE NO:"}};
    for (int yerlesim = 0; yerlesim < 7; ++yerlesim) {
        SCOPED_TRACE(yerlesim);
        auto f = kayitliAc(faturaEkle(0, yerlesim));
        goster(*f);
        QTest::mouseClick(f->AdvGlowButton1, Qt::LeftButton);
        // Each click must add exactly one page model, the one for this kind.
        ASSERT_EQ(sayfalar.size(), yerlesim + 1);
        const report::PageModel& m = sayfalar.back();
        EXPECT_EQ(m.pageCount(), 1);
        EXPECT_EQ(m.paperMm, yerlesimler[yerlesim].kagit);
        const QStringList metinler = m.texts(0);
        EXPECT_TRUE(metinler.contains(QString::fromUtf8(yerlesimler[yerlesim].baslik)));
        EXPECT_TRUE(metinler.contains(QStringLiteral("ÇAĞDAŞ DIŞ TİCARET A.Ş.")));
        f->close();
    }
}

} // namespace
} // namespace test_fatura_ekrani_yazdirma
