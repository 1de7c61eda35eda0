// The two cover-letter screens as the user meets them, opened from a debit
// note: a new letter, closing without saving, saving and opening the same
// row in the other format, deleting, preview and print, the document table
// of format 2, and a screenshot of each at 1024×768.
#include "PdfYazici.h"
#include "UstYaziTestDb.h"

#include "platform/ui/Command.h"
#include "platform/ui/MoneyEdit.h"
#include "reports/coverletter/TfrmUstYazi.h"
#include "reports/coverletter/TfrmUstYazi2.h"
#include "reports/engine/PreviewWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace test_ust_yazi_ekranlari {
using namespace kf;
using namespace kf::test;

namespace {

QLineEdit* kutu(UstYaziEkrani& e, const char* sutun)
{
    return qobject_cast<QLineEdit*>(e.Alan(QString::fromLatin1(sutun)));
}

QCheckBox* isaret(UstYaziEkrani& e, const char* sutun)
{
    return qobject_cast<QCheckBox*>(e.Alan(QString::fromLatin1(sutun)));
}

// Types into an edit as the user does and leaves it.
void yazVeCik(QLineEdit* e, const QString& metin)
{
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    for (QChar c : metin) {
        // Key clicks know only ASCII; Turkish letters come as the input method sends them.
        if (c.unicode() < 128)
            QTest::keyClick(e, c.toLatin1());
        else
            e->insert(QString(c));
    }
    QMetaObject::invokeMethod(e, "editingFinished");
}

QString sutunu(UstYaziEkrani& e, const char* sutun)
{
    return e.document().field(QString::fromLatin1(sutun)).asString();
}

class UstYaziEkranlari : public UstYaziTest {
protected:
    std::unique_ptr<TfrmDekont> dekont;

    void SetUp() override
    {
        UstYaziTest::SetUp();
        dekont = kayitliAc(dekontId);
        goster(*dekont);
    }
    void TearDown() override
    {
        kapat(*dekont);
        dekont.reset();
        report::PreviewWindow::onOpen = {};
        report::setPrinterFactory({});
        UstYaziTest::TearDown();
    }

    // Opens format 1 or 2 from the debit-note screen and runs `is` on it; the screen is closed after.
    template <class T>
    void ac(std::function<void(T&)> is)
    {
        bool acildi = false;
        modalda<T>([&](T& e) {
            acildi = true;
            is(e);
            if (e.isVisible())
                e.BitBtnKapat->click();
        });
        (std::is_same_v<T, TfrmUstYazi> ? dekont->BitBtnUstYazi : dekont->BitBtnUstYazi2)->click();
        EXPECT_TRUE(acildi);
    }
};

TEST_F(UstYaziEkranlari, ANewLetterIsStoredOnlyWhenSaved)
{
    ASSERT_TRUE(dekont->BitBtnUstYazi->isEnabled());
    ASSERT_TRUE(dekont->BitBtnUstYazi2->isEnabled());
    ac<TfrmUstYazi>([&](TfrmUstYazi& e) {
        EXPECT_EQ(e.windowTitle(), QStringLiteral("Üst Yazı Dökümü"));
        EXPECT_TRUE(e.YeniUstYazi());
        // The letter is dated by the debit-note screen's clock.
        EXPECT_EQ(e.document().field("ISEMRITARIHI").asDateTime().date(), dekont->Saat().today());
        EXPECT_EQ(e.document().field("DEKONTTOPLAM").asMoney(), Money::fromInt(1000));
        EXPECT_EQ(kutu(e, "DEKONTTOPLAM")->text(), QStringLiteral("1.000,00"));
        for (const char* s : {"BEYANNAMESURETI", "ALAN1CHECK", "ALAN6CHECK"})
            EXPECT_FALSE(isaret(e, s)->isChecked()) << s;
        yazVeCik(kutu(e, "ISEMRINO"), QStringLiteral("IE-7"));
        // Delete does nothing on a letter never saved.
        e.BitBtnSil->click();
        EXPECT_TRUE(e.isVisible());
    });
    EXPECT_EQ(ustYaziSayisi(), 0);

    ac<TfrmUstYazi>([&](TfrmUstYazi& e) {
        yazVeCik(kutu(e, "ISEMRINO"), QStringLiteral("IE-7"));
        yazVeCik(kutu(e, "ALINANAVANSTUTARI"), QStringLiteral("200"));
        yazVeCik(kutu(e, "BELGEYER"), QStringLiteral("İZMİR"));
        isaret(e, "HIZMETFATURAMIZ")->click();
        isaret(e, "ALAN2CHECK")->click();
        yazVeCik(kutu(e, "ALAN2STR"), QStringLiteral("ORİJİN BELGESİ"));
        // Letters do not enter an amount; what was typed elsewhere stays.
        yazVeCik(kutu(e, "ALINANAVANSTUTARI"), QStringLiteral("abc"));
        EXPECT_EQ(e.document().field("ALINANAVANSTUTARI").asMoney(), Money());
        yazVeCik(kutu(e, "ALINANAVANSTUTARI"), QStringLiteral("200"));
        mesajlar.clear();
        e.BitBtnKaydet->click();
        EXPECT_EQ(mesajlar.shown(), QStringList{QStringLiteral("Üst yazı bilgileri kaydedildi.")});
        EXPECT_TRUE(e.document().isEditing());
        EXPECT_FALSE(e.YeniUstYazi());
        // Edits after the save are dropped by "&Kapat".
        yazVeCik(kutu(e, "BELGEYER"), QStringLiteral("MERSİN"));
    });
    ASSERT_EQ(ustYaziSayisi(), 1);
    EXPECT_EQ(deger("SELECT BELGEYER FROM USTYAZI").toString(), QStringLiteral("İZMİR"));
    EXPECT_EQ(deger("SELECT ALAN2STR FROM USTYAZI").toString(), QStringLiteral("ORİJİN BELGESİ"));
    EXPECT_EQ(deger("SELECT FTDEKONTID FROM USTYAZI").toLongLong(), dekontId);

    // The other format edits the same row: the work order is its file number,
    // the debit-note total its row 2.
    ac<TfrmUstYazi2>([&](TfrmUstYazi2& e) {
        EXPECT_FALSE(e.YeniUstYazi());
        EXPECT_EQ(kutu(e, "ISEMRINO")->text(), QStringLiteral("IE-7"));
        EXPECT_EQ(kutu(e, "DEKONTTOPLAM")->text(), QStringLiteral("1.000,00"));
        EXPECT_TRUE(isaret(e, "HIZMETFATURAMIZ")->isChecked());
    });
}

TEST_F(UstYaziEkranlari, DeleteAsksAndClosesTheScreen)
{
    ekle("USTYAZI", {{"FTDEKONTID", dekontId}, {"ISEMRINO", "IE-1"}, {"DEKONTTOPLAM", "1000.00"}});
    ac<TfrmUstYazi>([&](TfrmUstYazi& e) {
        mesajlar.expectQuestion(QStringLiteral("Üst Yazı silinsin mi?"), false);
        e.BitBtnSil->click();
        EXPECT_TRUE(e.isVisible());
        mesajlar.expectQuestion(QStringLiteral("Üst Yazı silinsin mi?"), true);
        e.BitBtnSil->click();
        EXPECT_FALSE(e.isVisible());
    });
    EXPECT_EQ(ustYaziSayisi(), 0);
}

TEST_F(UstYaziEkranlari, WithoutAStoredDebitNoteNoLetterOpens)
{
    kapat(*dekont);
    dekont = yeniAc();
    goster(*dekont);
    EXPECT_FALSE(dekont->BitBtnUstYazi->isEnabled());
    EXPECT_FALSE(dekont->BitBtnUstYazi2->isEnabled());
    // Even when asked directly.
    TfrmUstYazi e(dm());
    EXPECT_FALSE(runCommand([&] { e.Ac(0, Money(), QDate::currentDate()); }));
    EXPECT_EQ(mesajlar.shown().value(0), QStringLiteral("HATA: Dekont kaydedilmeden üst yazı girilemez!"));
    EXPECT_FALSE(dm().AQUstYazi->isOpen());
}

// Preview and print store the row, apply the format's margin set and open
// the preview at the format's zoom; printing asks first.
TEST_F(UstYaziEkranlari, PreviewAndPrintStoreTheLetter)
{
    ekle("FTMARJIN", {{"FTMARJINNO", 5}, {"FTLEFTMARJIN", 25}, {"FTRIGHTMARJIN", 5}, {"FTTOPMARJIN", 10},
                      {"FTBOTTOMMARJIN", 10}, {"FTWIDTH", 210}, {"FTLENGTH", 297}});
    std::vector<std::pair<report::OpeningZoom, report::PageModel>> onizlemeler;
    report::PreviewWindow::onOpen = [&](report::PreviewWindow& p) {
        onizlemeler.emplace_back(p.fit(), p.model());
        p.reject();
    };
    QTemporaryDir klasor;
    const QString pdf = klasor.filePath(QStringLiteral("ustyazi.pdf"));
    int yazici = 0;
    pdfYazicisi(pdf, &yazici);

    ac<TfrmUstYazi>([&](TfrmUstYazi& e) {
        yazVeCik(kutu(e, "ALINANAVANSTUTARI"), QStringLiteral("200"));
        e.ActionOngoruntu->trigger();
        EXPECT_EQ(ustYaziSayisi(), 1);
        EXPECT_TRUE(e.document().isEditing());
        EXPECT_FALSE(e.YeniUstYazi());
        mesajlar.expectQuestion(QString::fromUtf8(kUstYaziYazSorusu), false);
        e.ActionYaz->trigger();
        EXPECT_EQ(yazici, 0);
        mesajlar.expectQuestion(QString::fromUtf8(kUstYaziYazSorusu), true);
        e.ActionYaz->trigger();
        EXPECT_EQ(yazici, 1);
    });
    ASSERT_EQ(onizlemeler.size(), 1u);
    EXPECT_EQ(onizlemeler[0].first, report::OpeningZoom::Actual);
    const report::PageModel& m = onizlemeler[0].second;
    ASSERT_EQ(m.pageCount(), 1);
    const auto bakiye = m.from(0, QStringLiteral("LblBakiye"));
    ASSERT_EQ(bakiye.size(), 1u);
    EXPECT_EQ(bakiye.front()->text, QStringLiteral("1.300,00"));
    // Margin set 5: the left margin moves the letter.
    const auto sayin = m.from(0, QStringLiteral("QRLabel1"));
    ASSERT_FALSE(sayin.empty());
    EXPECT_NEAR(sayin.front()->rect.left(), 25 + 19.1, 0.01);
    const QString metin = pdfMetni(pdf);
    for (const char* s : {"Sayın;", "ÇAĞDAŞ DIŞ TİCARET A.Ş.", "1.500,00", "1.300,00", "KALAN BAKİYE"})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(s))) << s << "\n" << metin.toStdString();

    ac<TfrmUstYazi2>([&](TfrmUstYazi2& e) { e.ActionOngoruntu->trigger(); });
    ASSERT_EQ(onizlemeler.size(), 2u);
    EXPECT_EQ(onizlemeler[1].first, report::OpeningZoom::WholePage);
}

// Format 2's rows 3 to 8 as the user fills them (the note is of 2024; row 1
// is invoice A 12 of 500, row 2 this note of 1000).
TEST_F(UstYaziEkranlari, Format2DocumentRows)
{
    ac<TfrmUstYazi2>([&](TfrmUstYazi2& e) {
        EXPECT_EQ(e.windowTitle(), QStringLiteral("Üst Yazı Dökümü (Format 2)"));
        // Derived on opening: the file number of the declaration, the declaration and rows 1 and 2.
        EXPECT_EQ(sutunu(e, "ISEMRINO"), QStringLiteral("2024/000123"));
        EXPECT_EQ(e.EditKiymeti->text(), QStringLiteral("12.345,6 EUR"));
        EXPECT_EQ(e.EditBeyannameNo->text(), QStringLiteral("24340100IM000123"));
        EXPECT_EQ(e.EditBeyannameTarihi->text(), QStringLiteral("28.02.2024"));
        EXPECT_EQ(e.EditTur[0]->text(), QStringLiteral("HİZMET FATURASI"));
        EXPECT_EQ(e.EditNo[0]->text(), QStringLiteral("A12"));
        EXPECT_EQ(e.EditTutar[0]->text(), QStringLiteral("500,00"));
        EXPECT_EQ(e.EditNo[1]->text(), QStringLiteral("7"));
        EXPECT_EQ(e.EditTarih[1]->text(), QStringLiteral("05.03.2024"));
        EXPECT_EQ(e.EditToplam->text(), QStringLiteral("1.500,00"));

        struct Durum {
            const char* yazilan;
            const char* gorunen;
            const char* tur;
            const char* tarih;
            const char* tutar;
            const char* toplam;
        };
        // A row that was not found keeps the kind it showed.
        const Durum durumlar[] = {
            {"ABC", "ABC", "BORÇ DEKONTU", "", "", "1.500,00"},
            {"15", "15", "BORÇ DEKONTU", "01.02.2024", "250,50", "1.750,50"},
            {"a13", "A13", "FATURA", "02.03.2024", "1.234,56", "2.734,56"},
        };
        for (const Durum& d : durumlar) {
            SCOPED_TRACE(d.yazilan);
            yazVeCik(e.EditNo[2], QString::fromUtf8(d.yazilan));
            EXPECT_EQ(e.EditNo[2]->text(), QString::fromUtf8(d.gorunen));
            EXPECT_TRUE(isaret(e, "ALAN1CHECK")->isChecked());
            EXPECT_EQ(kutu(e, "ALAN1YIL")->text(), QStringLiteral("2024"));
            EXPECT_EQ(e.EditTur[2]->text(), QString::fromUtf8(d.tur));
            EXPECT_EQ(e.EditTarih[2]->text(), QString::fromUtf8(d.tarih));
            EXPECT_EQ(e.EditTutar[2]->text(), QString::fromUtf8(d.tutar));
            EXPECT_EQ(e.EditToplam->text(), QString::fromUtf8(d.toplam));
            // Cleared: the mark, the year, the date and the amount go.
            yazVeCik(e.EditNo[2], QString());
            EXPECT_FALSE(isaret(e, "ALAN1CHECK")->isChecked());
            EXPECT_TRUE(e.document().field("ALAN1YIL").isNull());
            EXPECT_TRUE(e.EditTarih[2]->text().isEmpty());
            EXPECT_TRUE(e.EditTutar[2]->text().isEmpty());
            EXPECT_EQ(e.EditToplam->text(), QStringLiteral("1.500,00"));
        }
        // Another year for the row looks in that year.
        yazVeCik(e.EditNo[3], QStringLiteral("15"));
        EXPECT_EQ(e.EditTutar[3]->text(), QStringLiteral("250,50"));
        yazVeCik(kutu(e, "ALAN2YIL"), QStringLiteral("2023"));
        EXPECT_TRUE(e.EditTutar[3]->text().isEmpty());
    });
}

// Each screen fits a 1024×768 screen; the pictures are left in the build folder.
TEST_F(UstYaziEkranlari, ScreensFitTheScreen)
{
    const QString klasor = QStringLiteral(KF_BINARY_DIR "/ust-yazi-ekranlari");
    QDir().mkpath(klasor);
    auto bak = [&](UstYaziEkrani& e, const char* dosya) {
        QCoreApplication::processEvents();
        const QSize boy = e.frameGeometry().size();
        EXPECT_LE(boy.width(), 1024) << dosya;
        EXPECT_LE(boy.height(), 768 - 40) << dosya;
        EXPECT_TRUE(e.grab().save(klasor + u'/' + QLatin1String(dosya)));
        if (QScreen* s = e.screen(); s && s->size() == QSize(1024, 768)) {
            EXPECT_TRUE(s->availableGeometry().contains(e.frameGeometry())) << dosya;
        }
    };
    ac<TfrmUstYazi>([&](TfrmUstYazi& e) { bak(e, "TfrmUstYazi.png"); });
    ac<TfrmUstYazi2>([&](TfrmUstYazi2& e) { bak(e, "TfrmUstYazi2.png"); });
}

} // namespace
} // namespace test_ust_yazi_ekranlari
