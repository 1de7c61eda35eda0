// The report screen's frame: defaults, the firm pick list, the firm a kind
// needs, the spreadsheet file name, the buttons a long run switches off.
#include "DbFixture.h"
#include "TestSaati.h"

#include "core/DM1.h"
#include "core/picklist/TfrmSecim.h"
#include "platform/Connection.h"
#include "platform/UserError.h"
#include "platform/ui/Messages.h"
#include "reports/screen/RaporTurleri.h"
#include "reports/screen/TfrmRaporlar.h"
#include "reports/run/rules/RaporEkrani.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include "platform/ui/DateEdit.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>

namespace test_rapor_ekrani {
using namespace kf;

namespace {

class RaporEkrani : public test::DbFixture {
protected:
    ScriptedMessages mesajlar;

    void SetUp() override
    {
        DbFixture::SetUp();
        db().exec("INSERT INTO ADRES (ADRESID, ADRESSAHIBICINSI, ADI, VERGINO, IPTAL) VALUES (7, 0, 'ÇINAR LOJİSTİK', '111', 0)");
    }
};

TEST_F(RaporEkrani, OpensWithItsDefaultsAndTheKindsThatHaveAReport)
{
    TfrmRaporlar f(dm());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Raporlar"));
    EXPECT_EQ(f.size(), QSize(598, 530));
    ASSERT_EQ(f.PageControl1->count(), 3);
    EXPECT_EQ(f.PageControl1->tabText(0), QStringLiteral("Cari Gelir/Gider Raporları"));
    EXPECT_EQ(f.PageControl1->tabText(1), QStringLiteral("Sair Gider Raporları"));
    EXPECT_EQ(f.PageControl1->tabText(2), QStringLiteral("Cari GG - Sair Gider Ortak Raporlar"));
    EXPECT_EQ(f.PageControl1->currentIndex(), 0);
    EXPECT_EQ(f.RaporTuru(), 0);
    EXPECT_EQ(f.HesapTuru(), 1);
    EXPECT_EQ(f.DateTimePicker1->date(), QDate::currentDate());
    EXPECT_EQ(f.DateTimePicker2->date(), QDate::currentDate());
    EXPECT_EQ(f.SecilenFirma, 0);
    for (const RaporTuruTanimi& t : RaporTurleri())
        EXPECT_EQ(f.RadioGroup1Items->button(t.tur)->isEnabled(), t.calistir != nullptr) << t.tur;
}

TEST_F(RaporEkrani, FirmPickListChoosesAndXClears)
{
    TfrmRaporlar f(dm());
    f.show();
    // The list opens on the domestic firms, ordered by name; Enter takes the row.
    QTimer::singleShot(0, [] {
        auto* s = qobject_cast<TfrmSecim*>(QApplication::activeModalWidget());
        ASSERT_TRUE(s);
        EXPECT_EQ(s->windowTitle(), QStringLiteral("Adres Seçimi"));
        QTest::mouseClick(s->tamamDugmesi(), Qt::LeftButton);
    });
    f.Button1->setFocus();
    f.Action2->trigger(); // F4 on ">"
    EXPECT_EQ(f.SecilenFirma, 7);
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("ÇINAR LOJİSTİK"));

    // Cancelled: the choice stays.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    QTest::mouseClick(f.Button1, Qt::LeftButton);
    EXPECT_EQ(f.SecilenFirma, 7);

    // F4 elsewhere does nothing (no modal window would come up to close).
    f.Button2->setFocus();
    f.Action2->trigger();

    QTest::mouseClick(f.Button2, Qt::LeftButton);
    EXPECT_EQ(f.SecilenFirma, 0);
    EXPECT_TRUE(f.Edit1->text().isEmpty());
}

TEST_F(RaporEkrani, AKindThatNeedsAFirmStopsWithoutOne)
{
    int calisti = 0;
    TfrmRaporlar f(dm());
    f.show();
    for (const RaporTuruTanimi& t : RaporTurleri()) {
        if (t.firma != FirmaKosulu::Gerekli || !t.calistir) continue;
        mesajlar.clear();
        f.setRaporTuru(t.tur);
        QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
        EXPECT_EQ(mesajlar.shown(), QStringList{QStringLiteral("HATA: Firma seçimi yapılmamış! Rapor alınamaz...")});
        EXPECT_EQ(f.focusWidget(), f.Button1);
        ++calisti;
    }
    (void)calisti;
}

// A whole date typed over the shown one (after Ctrl+A, or after a click
// beside it once the text is cleared) is the period the report runs for; a
// date typed into the middle of the shown one is no date, and the report
// says so instead of running for the old day.
TEST_F(RaporEkrani, ATypedDateIsThePeriodOrIsRefusedWithWhy)
{
    TfrmRaporlar f(dm());
    f.show();
    QApplication::setActiveWindow(&f);
    f.setRaporTuru(0);
    const struct {
        const char* ad;
        std::function<void(QLineEdit*)> once;
        bool alinir;
    } durumlar[] = {
        {"Ctrl+A", [](QLineEdit* e) { QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier); }, true},
        {"click, cleared", [](QLineEdit* e) {
             QTest::mouseClick(e, Qt::LeftButton);
             QTest::keyClick(e, Qt::Key_End);
             for (int i = 0; i < 10; ++i) QTest::keyClick(e, Qt::Key_Backspace);
         }, true},
        {"click into the middle", [](QLineEdit* e) {
             QTest::mouseClick(e, Qt::LeftButton, {}, e->rect().center());
             QTest::keyClick(e, Qt::Key_Home);
             QTest::keyClick(e, Qt::Key_Right);
         }, false},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        mesajlar.clear();
        f.DateTimePicker1->setDate(QDate(2026, 12, 16));
        f.DateTimePicker1->setFocus();
        d.once(f.DateTimePicker1);
        QTest::keyClicks(f.DateTimePicker1, QStringLiteral("01.12.2026"));
        QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
        if (d.alinir) {
            EXPECT_EQ(f.Istek().ilk, QDate(2026, 12, 1));
            EXPECT_FALSE(mesajlar.shown().join(u'|').contains(QStringLiteral("tarih"))) << mesajlar.shown().join(u'|').toStdString();
        } else {
            ASSERT_EQ(mesajlar.shown().size(), 1);
            EXPECT_TRUE(mesajlar.shown().first().startsWith(QStringLiteral("HATA: '")));
            EXPECT_TRUE(mesajlar.shown().first().endsWith(QStringLiteral("' geçerli bir tarih değil.")));
            EXPECT_EQ(f.focusWidget(), f.DateTimePicker1);
            EXPECT_EQ(f.DateTimePicker1->text().size(), 20) << "the typed text is kept for correction";
        }
    }
    // An emptied box is refused too.
    mesajlar.clear();
    f.DateTimePicker1->setDate(QDate(2026, 12, 1));
    f.DateTimePicker2->setFocus();
    QTest::keyClick(f.DateTimePicker2, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f.DateTimePicker2, Qt::Key_Delete);
    QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
    EXPECT_EQ(mesajlar.shown(), QStringList{QStringLiteral("HATA: Bitiş tarihi girilmemiş!")});
    EXPECT_EQ(f.focusWidget(), f.DateTimePicker2);
}

// One click into a period box and the digits of a date: the date typed
// replaces the shown one, whichever box the focus came from; a further click
// places the cursor for a correction.
TEST_F(RaporEkrani, OneClickAndTheTypedDateReplacesTheShownOne)
{
    TfrmRaporlar f(dm());
    f.show();
    QApplication::setActiveWindow(&f);
    f.setRaporTuru(0);
    f.DateTimePicker1->setDate(QDate(2026, 12, 17));
    f.DateTimePicker2->setDate(QDate(2026, 12, 17));
    f.BitBtn1->setFocus();
    QTest::mouseClick(f.DateTimePicker1, Qt::LeftButton, {}, f.DateTimePicker1->rect().center());
    QTest::keyClicks(f.DateTimePicker1, QStringLiteral("01122026"));
    QTest::mouseClick(f.DateTimePicker2, Qt::LeftButton, {}, f.DateTimePicker2->rect().center());
    QTest::keyClicks(f.DateTimePicker2, QStringLiteral("16122026"));
    EXPECT_EQ(f.DateTimePicker1->text(), QStringLiteral("01.12.2026"));
    EXPECT_EQ(f.DateTimePicker2->text(), QStringLiteral("16.12.2026"));
    QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
    EXPECT_TRUE(mesajlar.shown().filter(QStringLiteral("tarih")).isEmpty()) << mesajlar.shown().join(u'|').toStdString();
    EXPECT_EQ(f.Istek().ilk, QDate(2026, 12, 1));
    EXPECT_EQ(f.Istek().son, QDate(2026, 12, 16));

    // The box has the focus now: a click puts the cursor where it falls.
    f.DateTimePicker2->setFocus();
    QTest::mouseClick(f.DateTimePicker2, Qt::LeftButton, {}, f.DateTimePicker2->rect().center());
    EXPECT_FALSE(f.DateTimePicker2->hasSelectedText());
}

TEST_F(RaporEkrani, SpreadsheetFileNameFromTheKindAndTheClock)
{
    const QDateTime an(QDate(2026, 3, 5), QTime(9, 7, 5, 831));
    const struct {
        int tur;
        const char* ad;
    } durumlar[] = {
        {0, "Export_TahsilatlarListesi_5.3.2026.9.7.5.xls"},
        {4, "Export_FaturaListesi_FirmaTarih_5.3.2026.9.7.5.xls"},
        {11, "Export_GelirGiderOrtakRaporDetayli_5.3.2026.9.7.5.xls"},
        {12, "Export_5.3.2026.9.7.5.xls"},
    };
    for (const auto& d : durumlar) EXPECT_EQ(RaporDosyaAdiOner(d.tur, an), QString::fromLatin1(d.ad)) << d.tur;
    EXPECT_EQ(RaporDosyaAdiOner(7, QDateTime(QDate(2026, 12, 31), QTime(23, 59, 0))),
              QStringLiteral("Export_TumFirmalarBorcAlacak_31.12.2026.23.59.0.xls"));

    TfrmRaporlar f(dm());
    f.Saat = test::TestSaati{an.date(), an.time()}.simdi();
    QString onerilen;
    f.KaydedilecekDosyaSec = [&](const QString& oneri) {
        onerilen = oneri;
        return QString();
    };
    EXPECT_TRUE(f.DosyaAdiAl(2).isEmpty());
    EXPECT_EQ(onerilen, QStringLiteral("Export_DekontListesi_5.3.2026.9.7.5.xls"));
    f.KaydedilecekDosyaSec = [](const QString&) { return QStringLiteral("/tmp/x.xls"); };
    EXPECT_EQ(f.DosyaAdiAl(2), QStringLiteral("/tmp/x.xls"));
}

TEST_F(RaporEkrani, YearListsRunToNextYearAndSelectThisYear)
{
    const QStringList y = RaporYillari(2045);
    EXPECT_EQ(y.first(), QStringLiteral("1990"));
    EXPECT_EQ(y.last(), QStringLiteral("2046"));
    QComboBox yil, ay;
    TfrmRaporlar::YilListesiKur(&yil, QDate(2045, 11, 2));
    TfrmRaporlar::AyListesiKur(&ay, QDate(2045, 11, 2));
    EXPECT_EQ(yil.currentText(), QStringLiteral("2045"));
    EXPECT_EQ(ay.currentText(), QStringLiteral("Kasım"));
    EXPECT_EQ(ay.count(), 12);
}

TEST_F(RaporEkrani, ButtonsSwitchTogetherAndLayoutInstancesAreKeptPerOpening)
{
    TfrmRaporlar f(dm());
    f.ButonlarAcikKapali(false);
    EXPECT_FALSE(f.BitBtn1->isEnabled());
    EXPECT_FALSE(f.BitBtn2->isEnabled());
    f.ButonlarAcikKapali(true);
    EXPECT_TRUE(f.BitBtn1->isEnabled());
    EXPECT_TRUE(f.BitBtn2->isEnabled());

    EXPECT_FALSE(f.RaporAcik(QStringLiteral("QrpDekontListe")));
    RaporNesnesi& a = f.Rapor<RaporNesnesi>(QStringLiteral("QrpDekontListe"));
    EXPECT_TRUE(f.RaporAcik(QStringLiteral("QrpDekontListe")));
    EXPECT_FALSE(f.RaporAcik(QStringLiteral("qrpdekontliste")));
    EXPECT_EQ(&f.Rapor<RaporNesnesi>(QStringLiteral("QrpDekontListe")), &a);
}

TEST_F(RaporEkrani, TheScreenTurnsItsControlsIntoTheRequestTheKindsRunFrom)
{
    TfrmRaporlar f(dm());
    f.setRaporTuru(7);
    f.DateTimePicker1->setDate(QDate(2024, 3, 1));
    f.DateTimePicker2->setDate(QDate(2024, 3, 31));
    f.RGHesapTuruItems->button(2)->setChecked(true);
    f.SecilenFirma = 7;
    for (QCheckBox* c : {f.ChkTaslakDahil, f.ChkExcel, f.CheckBox1, f.CheckBoxTumFirmalariDahilEt})
        c->setChecked(true);
    const RaporIstegi i = f.Istek();
    EXPECT_EQ(i.tur, 7);
    EXPECT_EQ(i.ilk, QDate(2024, 3, 1));
    EXPECT_EQ(i.son, QDate(2024, 3, 31));
    EXPECT_EQ(i.dovizCinsi, 3);
    EXPECT_EQ(i.firma, 7);
    EXPECT_TRUE(i.taslakDahil && i.excel && i.sifirBakiyeDahil && i.iptalFirmalarDahil);
    EXPECT_FALSE(i.firmaBazinda);
    f.CheckBoxListeFirmaBazinda->setChecked(true);
    f.CheckBox1->setChecked(false);
    EXPECT_TRUE(f.Istek().firmaBazinda);
    EXPECT_FALSE(f.Istek().sifirBakiyeDahil);

    // Without a screen, a kind that needs a firm refuses a request without one.
    RaporOrtami ortam(dm());
    RaporIstegi istek;
    istek.tur = 4;
    istek.ilk = istek.son = QDate(2024, 3, 1);
    EXPECT_THROW(RaporCalistir(ortam, istek), UserError);
}

TEST_F(RaporEkrani, EachTabsReportButtonIsTheDefaultWhileItsTabIsShown)
{
    TfrmRaporlar f(dm());
    f.show();
    const struct {
        int sekme;
        QPushButton* dugme;
    } durumlar[] = {{1, f.BitBtn3}, {2, f.BitBtn4}, {0, f.BitBtn1}};
    EXPECT_TRUE(f.BitBtn1->isDefault());
    for (const auto& d : durumlar) {
        f.PageControl1->setCurrentIndex(d.sekme);
        for (QPushButton* b : {f.BitBtn1, f.BitBtn3, f.BitBtn4})
            EXPECT_EQ(b->isDefault(), b == d.dugme) << d.sekme << " " << b->objectName().toStdString();
        EXPECT_EQ(d.dugme->text(), QStringLiteral("&Rapor Hazırla"));
    }
    // The first tab's captions are one line each.
    EXPECT_EQ(f.ChkTaslakDahil->text(), QStringLiteral("Müşteriye ulaşmamış e-Fatura,e-Arşiv rapora dahil"));
    EXPECT_EQ(f.CheckBoxTumFirmalariDahilEt->text(),
              QStringLiteral("\"Tüm Firm. Borç Alacak Bakiye Listesi\" raporunda iptal edilmiş firmaların işlemleride "
                             "rapora dahil edilsin."));
}

// The report kinds take a request and never reach back into the screen.
TEST(RaporTurleri, NoKindReadsTheReportScreen)
{
    const QDir src(QStringLiteral(KF_SOURCE_DIR "/src/reports"));
    QStringList okuyanlar;
    for (QDirIterator it(src.path(), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString yol = src.relativeFilePath(it.next());
        if (yol.startsWith(QStringLiteral("screen/")))
            continue;
        QFile d(src.filePath(yol));
        ASSERT_TRUE(d.open(QIODevice::ReadOnly));
        if (QString::fromUtf8(d.readAll()).contains(QStringLiteral("TfrmRaporlar")))
            okuyanlar << yol;
    }
    EXPECT_TRUE(okuyanlar.isEmpty()) << okuyanlar.join(u' ').toStdString();
}

} // namespace
} // namespace test_rapor_ekrani
