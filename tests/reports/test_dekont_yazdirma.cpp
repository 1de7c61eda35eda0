// The debit-note screen's print commands with a small layout of the test's
// own in the layout table: the question, the preview box, margin set 2,
// the paid-lines box, a failing print, batch printing of both kinds through
// the main window into PDFs, and the commands without a layout.
#include "../core/MainWindowTestDb.h"
#include "../documents/DekontEkraniTestDb.h"
#include "Bekle.h"
#include "PdfYazici.h"

#include "core/mainwindow/MainKomutlari.h"
#include "documents/debitnote/TfrmDekont.h"
#include "platform/ui/ScreenRegistry.h"
#include "reports/debitnote/DekontDokumu.h"
#include "reports/debitnote/DekontYazdirmaKomutlari.h"
#include "reports/engine/PreviewWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace test_dekont_yazdirma {
using namespace kf;
using namespace kf::test;

namespace {

// What the layouts saw, across their short lives.
struct DokumIzi {
    int canli = 0;
    int yapilan = 0;
    bool tekrarTopla = false;
    double solMarjin = -1;
    bool bozuk = false; // the next preparation throws
};
DokumIzi iz;

class OrnekDekontDokumu : public DekontDokumu {
public:
    OrnekDekontDokumu(TDM1& dm, const QString& sinif) : DekontDokumu(dm, sinif)
    {
        ++iz.canli;
        ++iz.yapilan;
        title = sinif;
        page = report::PageSetup{report::PaperSize::A4};
        setRows(AQDekont);
        report::Band& b = addBand(report::BandType::Detail, 40);
        b.label({10, 5, 120, 8}, QStringLiteral("DEKONT ÇĞİÖŞÜ çğıöşü"));
        b.field({10, 15, 120, 8}, QStringLiteral("FTDADI"));
        b.field({10, 25, 60, 8}, QStringLiteral("FTDTOPLAMTUTAR"), {}, Qt::AlignRight,
                QStringLiteral("###,###,###,###,###,###.##"));
        beforePrint = [this](report::Report&) {
            iz.tekrarTopla = TekrarTopla;
            iz.solMarjin = page.left;
            if (iz.bozuk)
                throw std::runtime_error("döküm bozuk");
        };
    }
    ~OrnekDekontDokumu() override { --iz.canli; }
};

// The five layouts in both forms, removed again when the test ends.
struct OrnekDokumler {
    explicit OrnekDokumler(std::initializer_list<int> turler = {0, 1, 2, 3, 4}) : turler_(turler)
    {
        iz = {};
        DekontYazdirmaKomutlariniKaydet();
        for (int t : turler_)
            for (auto [form, sinif] : {std::pair{report::Form::Full, "TQrpDekontOrnekOngoruntu"},
                                       std::pair{report::Form::Stationery, "TQrpDekontOrnekDokum"}})
                DekontDokumuKaydet(t, form, QString::fromLatin1(sinif), [s = QString::fromLatin1(sinif)](TDM1& dm) {
                    return std::make_unique<OrnekDekontDokumu>(dm, s);
                });
    }
    ~OrnekDokumler()
    {
        for (int t : turler_)
            for (report::Form form : {report::Form::Full, report::Form::Stationery})
                DekontDokumuKaydet(t, form, {}, {});
        DekontKomutlari::remove({DekontKomutu::MarjinAyar});
        report::setPrinterFactory({});
        report::PreviewWindow::onOpen = {};
    }
    std::vector<int> turler_;
};

class DekontYazdirma : public DekontEkraniTest {
protected:
    QTemporaryDir klasor;
    int yazici = 0;
    int onizleme = 0;

    void SetUp() override
    {
        DekontEkraniTest::SetUp();
        pdfYazicisi(pdf(), &yazici);
        report::PreviewWindow::onOpen = [this](report::PreviewWindow& p) {
            ++onizleme;
            QTimer::singleShot(0, &p, &QDialog::reject);
        };
    }
    QString pdf() const { return klasor.filePath(QStringLiteral("dekont.pdf")); }
};

TEST_F(DekontYazdirma, PrintAsksPreviewBoxOnlyPreviewsAndMarginSetTwoApplies)
{
    OrnekDokumler dokumler;
    if (sayi(QStringLiteral("SELECT COUNT(*) FROM FTMARJIN WHERE FTMARJINNO = 2")) == 0)
        ekle("FTMARJIN", {{"FTMARJINNO", 2}, {"FTWIDTH", 215.9}, {"FTLENGTH", 279.4}, {"FTTOPMARJIN", 10},
                          {"FTRIGHTMARJIN", 10}, {"FTBOTTOMMARJIN", 10}});
    db().exec(QStringLiteral("UPDATE FTMARJIN SET FTLEFTMARJIN = 25 WHERE FTMARJINNO = 2"));
    auto f = kayitliAc(dekontEkle({{"FTDTOPLAMTUTAR", "1234.56"}}));
    goster(*f);
    ASSERT_TRUE(f->AdvGlowButtonYaz->isEnabled());

    mesajlar.expectQuestion(QString::fromUtf8(kDekontYazSorusu), false);
    f->AdvGlowButtonYaz->click();
    EXPECT_EQ(yazici, 0);

    mesajlar.expectQuestion(QString::fromUtf8(kDekontYazSorusu), true);
    f->CheckBoxTekrarTopla->setChecked(true);
    f->AdvGlowButtonYaz->click();
    EXPECT_EQ(yazici, 1);
    EXPECT_TRUE(iz.tekrarTopla);
    EXPECT_EQ(iz.solMarjin, 25);
    const QString metin = pdfMetni(pdf());
    EXPECT_TRUE(metin.contains(QStringLiteral("DEKONT ÇĞİÖŞÜ çğıöşü"))) << metin.toStdString();
    EXPECT_TRUE(metin.contains(QStringLiteral("1.234,56"))) << metin.toStdString();
    EXPECT_TRUE(metin.contains(QStringLiteral("ÇAĞDAŞ DIŞ TİCARET A.Ş."))) << metin.toStdString();

    // "Dekont yazım öngörüntülü" only previews, without the question.
    f->CheckBoxOngoruntuYaz->setChecked(true);
    f->AdvGlowButtonYaz->click();
    EXPECT_EQ(onizleme, 1);
    EXPECT_EQ(yazici, 1);
    // The full form always previews outside batch printing.
    f->AdvGlowButtonOngoruntu->click();
    EXPECT_EQ(onizleme, 2);
    EXPECT_EQ(yazici, 1);
    EXPECT_EQ(iz.canli, 0);
    EXPECT_EQ(iz.yapilan, 4);
    kapat(*f);
}

TEST_F(DekontYazdirma, FailingPrintIsShownAndFreesTheLayout)
{
    OrnekDokumler dokumler;
    auto f = kayitliAc(dekontEkle());
    goster(*f);
    iz.bozuk = true;
    f->AdvGlowButtonOngoruntu->click();
    ASSERT_EQ(mesajlar.shown().size(), 1);
    EXPECT_TRUE(mesajlar.shown().front().startsWith(QStringLiteral("HATA: "))) << mesajlar.shown().front().toStdString();
    EXPECT_EQ(iz.canli, 0);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->Dekont().isEditing());
    kapat(*f);
}

TEST_F(DekontYazdirma, WithoutALayoutOfTheSettingsTheCommandsStayOff)
{
    OrnekDokumler dokumler{0, 1};
    ayar("FTDEKONTTIPI", 3);
    auto f = kayitliAc(dekontEkle());
    goster(*f);
    EXPECT_FALSE(f->AdvGlowButtonYaz->isEnabled());
    EXPECT_FALSE(f->AdvGlowButtonOngoruntu->isEnabled());
    EXPECT_TRUE(f->AdvGlowButtonMarjin->isEnabled());
    kapat(*f);
}

// Shortens each debit-note screen's closing delay as it shows, and closes a
// screen that stays open, so a broken batch fails instead of hanging.
class KisaKapanis : public QObject {
public:
    int acilan = 0;
    int takilan = 0;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show)
            if (auto* f = qobject_cast<TfrmDekont*>(o)) {
                ++acilan;
                EXPECT_EQ(f->TimerClose->interval(), 1000);
                f->TimerClose->setInterval(10);
                QTimer::singleShot(kf::test::kAskiMs, f, [this, f] {
                    ++takilan;
                    f->reject();
                });
            }
        return false;
    }
};

class TopluDekontDokumu : public ::testing::TestWithParam<int> {
protected:
    AnaPencereDb db;
    ScriptedMessages mesajlar;
    std::unique_ptr<TfrmMain> w;
    QTemporaryDir klasor;
    KisaKapanis kapanis;
    int yazici = 0;

    QString pdf(int n) const { return klasor.filePath(QStringLiteral("dekont-%1.pdf").arg(n)); }
    QAction* eylem(const QString& metin)
    {
        for (QAction* a : w->findChildren<QAction*>())
            if (a->text() == metin)
                return a;
        return nullptr;
    }
};

TEST_P(TopluDekontDokumu, EveryListedNoteLandsInItsOwnPdfWithoutAQuestion)
{
    db.dm->ADOConnection1->exec(QStringLiteral("DELETE FROM FTDEKONT WHERE FTDEKONTID = 11"));
    db.dm->ADOConnection1->exec(
        QStringLiteral("UPDATE FTDEKONT SET FTDADI = 'MÜŞTERİ ' + CAST(FTDEKONTID AS varchar(12)), FTDTOPLAMTUTAR = 1234.56"));
    db.dm->ADOConnection1->exec(QStringLiteral("UPDATE FTSABIT SET FTTOPLUDEKONTDOKUMTIP = :T"), {{"T", GetParam()}});
    DekontEkraniniKaydet();
    OrnekDokumler dokumler;
    report::setPrinterFactory([this]() -> std::unique_ptr<QPrinter> {
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(pdf(++yazici));
        return p;
    });
    w = db.pencere(DonemTumYil);
    ASSERT_TRUE(w);
    qApp->installEventFilter(&kapanis);
    QAction* toplu = eylem(QStringLiteral("Toplu Dekont Dök..."));
    ASSERT_TRUE(toplu);
    ASSERT_TRUE(toplu->isEnabled());
    mesajlar.expectQuestion(QStringLiteral("Toplam 3 adet dekont toplu dökümü yapılacaktır."), true);
    toplu->trigger();
    qApp->removeEventFilter(&kapanis);

    EXPECT_EQ(kapanis.acilan, 3);
    EXPECT_EQ(kapanis.takilan, 0);
    EXPECT_EQ(yazici, 3);
    QStringList musteriler;
    for (int n = 1; n <= 3; ++n) {
        ASSERT_TRUE(QFileInfo::exists(pdf(n))) << n;
        const QString metin = pdfMetni(pdf(n));
        EXPECT_TRUE(metin.contains(QStringLiteral("1.234,56"))) << metin.toStdString();
        musteriler << metin.section(QStringLiteral("MÜŞTERİ "), 1, 1).left(2);
    }
    musteriler.sort();
    EXPECT_EQ(musteriler, (QStringList{"10", "12", "13"}));
    EXPECT_EQ(iz.canli, 0);
    EXPECT_FALSE(db.dm->OtomatikDekontDok);
    // The batch's own question, then its closing word, and nothing between them.
    EXPECT_EQ(mesajlar.shown().size(), 2) << mesajlar.shown().join(" | ").toStdString();
    EXPECT_EQ(mesajlar.shown().back(), QStringLiteral("BİLGİ: Toplu dekont döküm işlemi tamamlanmıştır."));
    EXPECT_TRUE(mesajlar.unexpected().isEmpty()) << mesajlar.unexpected().join(" | ").toStdString();
    ScreenRegistry::instance().remove(QStringLiteral("TfrmDekont"));
}

INSTANTIATE_TEST_SUITE_P(IkiTur, TopluDekontDokumu, ::testing::Values(0, 1));

} // namespace
} // namespace test_dekont_yazdirma
