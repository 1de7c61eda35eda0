// The third tab of the report screen as a user runs it: the detailed report,
// the summary alone, the spreadsheet file, a preview that fails, and a picture.
#include "CariOrnekleri.h"
#include "DbFixture.h"
#include "IfadeKesici.h"
#include "OnizlemeKaydi.h"
#include "TestBackEnd.h"

#include "core/DM1.h"
#include "platform/BackgroundQuery.h"
#include "platform/Dataset.h"
#include "platform/DatasetWindow.h"
#include "platform/ui/Messages.h"
#include "reports/incomeexpense/GelirGiderRaporu.h"
#include "reports/screen/GelirGiderSekmesi.h"
#include "reports/run/RaporOrtami.h"
#include "reports/screen/TfrmRaporlar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace test_gelir_gider_sekmesi {
using namespace kf;
using namespace kf::test;
using namespace kf::test::cari_ornekleri;


namespace {

class GelirGiderSekmesiTest : public DbFixture {
protected:
    ScriptedMessages mesajlar;
    OnizlemeKaydi onizleme;
    const QStringList& onizlemeler = onizleme.basliklar;
    const QStringList& sonMetinler = onizleme.sonSayfa;

    void SetUp() override
    {
        DbFixture::SetUp();
        const int f = int(ekle(db(), "ADRES", {{"ADRESSAHIBICINSI", 0}, {"ADI", QStringLiteral("ÖRNEK İTHALAT")}, {"IPTAL", 0}}));
        fatura(db(), f, an(3, 5), "1180", {{"FTKDV", 18}, {"FTKDVTUTARI", tl("180")}, {"FTKAPALI", 1}});
        ekle(db(), "FTGIDERFATURASI", {{"FATURANO", "GF-1"}, {"FATURATARIHI", an(3, 6)}, {"ADRESID", f}, {"KAPALI", 1},
                                       {"TUTAR", tl("1000")}, {"KDVORAN", tl("20")}, {"KDVTUTAR", tl("200")},
                                       {"TOPLAMTUTAR", tl("1200")}});
        dm().Kullanici.KullaniciId = 3;
    }
    GelirGiderSekmesi& sekme(TfrmRaporlar& f)
    {
        f.PageControl1->setCurrentIndex(2);
        auto* s = f.findChild<GelirGiderSekmesi*>();
        EXPECT_TRUE(s);
        s->ComboBoxGelirGiderRaporYili->setCurrentIndex(2024 - 1990);
        s->ComboBoxGelirGiderRaporAyi->setCurrentIndex(2);
        return *s;
    }
    // Renames a table in each back end's own words.
    void tabloAdi(const QString& eski, const QString& yeni)
    {
        db().exec(sqlServerRun() ? QStringLiteral("EXEC sp_rename '%1', '%2'").arg(eski, yeni)
                                 : QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(eski, yeni));
    }
};

TEST_F(GelirGiderSekmesiTest, DetailedAndSummaryReports)
{
    TfrmRaporlar f(dm());
    f.show();
    GelirGiderSekmesi& s = sekme(f);
    EXPECT_EQ(f.BitBtn4, s.BitBtn4);
    QTest::mouseClick(s.BitBtn4, Qt::LeftButton);
    EXPECT_EQ(onizlemeler, QStringList{"GELİR-GİDER RAPORU (DETAYLI)"});
    EXPECT_TRUE(sonMetinler.contains(QStringLiteral("TRY  KDV alacağınız var.")));
    EXPECT_TRUE(sonMetinler.contains(QStringLiteral("2024 - Mart Dönemi KDV Farkı:")));
    EXPECT_TRUE(sonMetinler.contains(QStringLiteral("20,00")));
    EXPECT_EQ(s.ProgressBar2->value(), 0);

    // Summary only: "Excel'e Çıkart" unticked and off; back on with the detailed kind.
    s.ChkExcelOrtak->setChecked(true);
    s.RadioGroup3Items->button(1)->click();
    EXPECT_FALSE(s.ChkExcelOrtak->isChecked());
    EXPECT_FALSE(s.ChkExcelOrtak->isEnabled());
    s.RBTumYilR2->click();
    EXPECT_FALSE(s.ComboBoxGelirGiderRaporAyi->isEnabled());
    QTest::mouseClick(s.BitBtn4, Qt::LeftButton);
    EXPECT_EQ(onizlemeler.last(), QStringLiteral("GELİR-GİDER ÖZET RAPORU"));
    EXPECT_TRUE(sonMetinler.contains(QStringLiteral("2024 Dönemi KDV Farkı:")));
    EXPECT_TRUE(sonMetinler.filter(QStringLiteral("GF-1")).isEmpty());
    s.RadioGroup3Items->button(0)->click();
    EXPECT_TRUE(s.ChkExcelOrtak->isEnabled());
    EXPECT_FALSE(s.ChkExcelOrtak->isChecked());
    EXPECT_TRUE(mesajlar.shown().isEmpty()) << mesajlar.shown().join(u'|').toStdString();

    f.resize(f.size());
    EXPECT_LE(f.frameGeometry().width(), 1024);
    EXPECT_LE(f.frameGeometry().height(), 768);
    f.grab().save(QStringLiteral(KF_BINARY_DIR "/raporlar/TfrmRaporlar_gelirgider.png"));
}

// A year of a large office writes a million rows, whose commit alone would
// hold the window still: the window's connection writes none of them. On the
// server they are written and committed on the second connection while the
// window waits, and its own connection reads them back; on the embedded file
// they are the private table of the report's own reading connection.
TEST_F(GelirGiderSekmesiTest, RowsAreWrittenAndCommittedOffTheWindowsConnection)
{
    TfrmRaporlar f(dm());
    f.show();
    GelirGiderSekmesi& s = sekme(f);
    IfadeKesici pencere(db());
    QTest::mouseClick(s.BitBtn4, Qt::LeftButton);
    EXPECT_EQ(onizlemeler, QStringList{"GELİR-GİDER RAPORU (DETAYLI)"});
    EXPECT_TRUE(sonMetinler.contains(QStringLiteral("20,00"))) << "the rows reach the report";
    const QRegularExpression yazan(QStringLiteral(R"(^\s*(INSERT|DELETE|UPDATE|BEGIN|COMMIT)\b)"),
                                   QRegularExpression::CaseInsensitiveOption);
    for (const QString& m : pencere.metinler())
        EXPECT_FALSE(yazan.match(m).hasMatch()) << m.toStdString();
    EXPECT_EQ(pencere.metinler().filter(QStringLiteral("FTGELIRGIDERRAPORTEMP")).isEmpty(), !sqlServerRun())
        << pencere.metinler().join(u'\n').toStdString();
}

// The window knows how many rows were written: a year's million are not
// counted again on its thread before the report starts.
TEST_F(GelirGiderSekmesiTest, RowsWrittenAreNotCountedAgain)
{
    struct Sayfa {
        const int eski = DatasetWindow::defaultPageRows();
        ~Sayfa() { DatasetWindow::setDefaultPageRows(eski); }
    } sayfa;
    DatasetWindow::setDefaultPageRows(1); // the two rows run past the first page
    TfrmRaporlar f(dm());
    f.show();
    GelirGiderSekmesi& s = sekme(f);
    IfadeKesici pencere(db());
    QTest::mouseClick(s.BitBtn4, Qt::LeftButton);
    EXPECT_EQ(onizlemeler, QStringList{"GELİR-GİDER RAPORU (DETAYLI)"});
    EXPECT_TRUE(sonMetinler.contains(QStringLiteral("20,00"))) << "both rows reach the report";
    EXPECT_TRUE(pencere.metinler().filter(QRegularExpression(QStringLiteral(R"(\bCOUNT\s*\()"),
                                                             QRegularExpression::CaseInsensitiveOption))
                    .isEmpty())
        << pencere.metinler().join(u'\n').toStdString();
}

// The second connection may be busy when the report starts (a list's count).
// On the server, whose rows are written there, the window waits with its
// progress, and a stop asked meanwhile writes nothing: the rows of the last
// run stay and no report shows. The embedded file's report needs it not: it
// shows at once.
TEST_F(GelirGiderSekmesiTest, StopAskedWhileTheSecondConnectionIsBusy)
{
    TfrmRaporlar f(dm());
    f.show();
    GelirGiderSekmesi& s = sekme(f);
    QTest::mouseClick(s.BitBtn4, Qt::LeftButton);
    ASSERT_EQ(onizlemeler.size(), 1);
    ekle(db(), "FTGIDERFISI", {{"FISNO", "F-2"}, {"FISTARIHI", an(3, 9)}, {"TUTAR", tl("10")}, {"KDVORAN", tl("0")},
                               {"KDVTUTAR", tl("0")}, {"TOPLAMTUTAR", tl("10")}});

    // Shared with the request: it may begin only after this body has ended
    // (the second connection busy with the report's own reading first).
    const auto birak = std::make_shared<std::atomic<bool>>(false);
    QObject baglam;
    db().background()->run(
        QStringLiteral("meşgul"),
        [birak](Connection&) {
            while (!*birak)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return QVariant();
        },
        &baglam, [](const QVariant&, const QString&) {});
    // Cancelled as soon as the progress shows; the second connection freed
    // once the window has looked at its progress again (its timer every
    // 20 ms): this timer's fifth tick after the cancel comes after the
    // window's next one, timers being served in the order they are due
    // however late a loaded machine serves them.
    bool gordu = false;
    int iptaldenBeri = -1;
    QTimer iptal;
    QObject::connect(&iptal, &QTimer::timeout, [&] {
        if (iptaldenBeri >= 0) {
            *birak = ++iptaldenBeri >= 5;
            return;
        }
        for (QWidget* w : QApplication::allWidgets())
            if (auto* p = qobject_cast<QProgressDialog*>(w); p && p->objectName() == QLatin1String("Progress")) {
                gordu = true;
                p->cancel();
                iptaldenBeri = 0;
            }
    });
    iptal.start(10);
    QTest::mouseClick(s.BitBtn4, Qt::LeftButton);
    *birak = true;
    if (!sqlServerRun()) {
        EXPECT_FALSE(gordu);
        EXPECT_EQ(onizlemeler.size(), 2);
        EXPECT_TRUE(sonMetinler.contains(QStringLiteral("10,00"))) << "the slip saved since is in";
        return;
    }
    EXPECT_TRUE(gordu) << "the progress shows while the window waits";
    EXPECT_EQ(onizlemeler.size(), 1);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM FTGELIRGIDERRAPORTEMP WHERE KULLANICIID = 3")).toInt(), 2);
    EXPECT_EQ(s.ProgressBar2->value(), 0);
    EXPECT_TRUE(s.BitBtn4->isEnabled());
    EXPECT_TRUE(mesajlar.shown().isEmpty()) << mesajlar.shown().join(u'|').toStdString();
}

TEST_F(GelirGiderSekmesiTest, SpreadsheetFile)
{
    QTemporaryDir klasor;
    TfrmRaporlar f(dm());
    f.show();
    GelirGiderSekmesi& s = sekme(f);
    QString oneri;
    f.KaydedilecekDosyaSec = [&](const QString& o) {
        oneri = o;
        return klasor.filePath(QStringLiteral("gg.xls"));
    };
    s.ChkExcelOrtak->setChecked(true);
    QTest::mouseClick(s.BitBtn4, Qt::LeftButton);
    EXPECT_TRUE(oneri.startsWith(QStringLiteral("Export_GelirGiderOrtakRaporDetayli_"))) << oneri.toStdString();
    QFile d(klasor.filePath(QStringLiteral("gg.xls")));
    ASSERT_TRUE(d.open(QIODevice::ReadOnly));
    QByteArray b = d.readAll();
    if (b.startsWith("\xEF\xBB\xBF")) b = b.mid(3);
    const QStringList satirlar = QString::fromUtf8(b).split(QStringLiteral("\r\n"));
    EXPECT_EQ(satirlar.value(0), QStringLiteral("Rapor Adı: Gelir Gider Detaylı Rapor"));
    EXPECT_EQ(satirlar.value(1), QStringLiteral("Rapor Dönemi: 2024 - Mart"));
    EXPECT_TRUE(satirlar.value(3).startsWith(QStringLiteral("Gelir\tGelir Faturası\t"))) << satirlar.value(3).toStdString();
    EXPECT_TRUE(satirlar.value(4).startsWith(QStringLiteral("Gider\tGider Faturası\t"))) << satirlar.value(4).toStdString();
    EXPECT_TRUE(satirlar.value(4).contains(QStringLiteral("\tÖRNEK İTHALAT\tTRY\t")));
    EXPECT_TRUE(satirlar.value(4).endsWith(QStringLiteral("Kapalı\t")));
    EXPECT_TRUE(onizlemeler.isEmpty());

    EXPECT_EQ(s.ProgressBar2->value(), 0);
    EXPECT_TRUE(s.BitBtn4->isEnabled());
}

TEST_F(GelirGiderSekmesiTest, FailingPreviewSaysWhyAndKeepsTheTab)
{
    TfrmRaporlar f(dm());
    f.show();
    GelirGiderSekmesi& s = sekme(f);
    // The rows build; the firm names printed beside them (read in the same
    // moment) cannot be read.
    tabloAdi(QStringLiteral("ADRES"), QStringLiteral("ADRES_YOK"));
    QTest::mouseClick(s.BitBtn4, Qt::LeftButton);
    ASSERT_EQ(mesajlar.shown().size(), 1);
    EXPECT_TRUE(mesajlar.shown().first().startsWith(QStringLiteral("HATA: "))) << mesajlar.shown().first().toStdString();
    EXPECT_TRUE(onizlemeler.isEmpty());
    EXPECT_EQ(s.ProgressBar2->value(), 0);
    EXPECT_TRUE(s.BitBtn4->isEnabled());
    EXPECT_FALSE(dm().AQFTGelirGiderRaporTemp->isOpen());
    // Nothing of the failed run is left: on the server its rows went back
    // with its transaction, the embedded file's with the run's own connection.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM FTGELIRGIDERRAPORTEMP WHERE KULLANICIID = 3")).toInt(), 0);

    tabloAdi(QStringLiteral("ADRES_YOK"), QStringLiteral("ADRES"));
    mesajlar.clear();
    QTest::mouseClick(s.BitBtn4, Qt::LeftButton);
    EXPECT_TRUE(mesajlar.shown().isEmpty());
    EXPECT_EQ(onizlemeler.size(), 1);
}

// An error that carries its own "HATA: " is shown once, as every button shows it.
TEST_F(GelirGiderSekmesiTest, AReportTotalNoAmountHoldsIsRefusedWithOneHata)
{
    for (const char* no : {"GF-2", "GF-3"})
        ekle(db(), "FTGIDERFATURASI", {{"FATURANO", no}, {"FATURATARIHI", an(3, 7)}, {"KAPALI", 1},
                                       {"TUTAR", tl("600000000000000")}, {"KDVORAN", tl("0")}, {"KDVTUTAR", tl("0")},
                                       {"TOPLAMTUTAR", tl("600000000000000")}});
    TfrmRaporlar f(dm());
    f.show();
    GelirGiderSekmesi& s = sekme(f);
    QTest::mouseClick(s.BitBtn4, Qt::LeftButton);
    EXPECT_EQ(mesajlar.shown(), QStringList{QStringLiteral("HATA: Hesaplanan değer tutar alanlarının sınırını aşıyor!")});
    EXPECT_TRUE(onizlemeler.isEmpty());
    EXPECT_EQ(s.ProgressBar2->value(), 0);
    EXPECT_TRUE(s.BitBtn4->isEnabled());
}

} // namespace
} // namespace test_gelir_gider_sekmesi
