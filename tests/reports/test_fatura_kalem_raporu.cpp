// The invoice-item report: which slots become rows, the pivot of them, the
// screen, its workbook, and the user's rows going again.
#include "DbFixture.h"
#include "BaskaMasa.h"
#include "IfadeKesici.h"
#include "ModalEkran.h"
#include <optional>
#include "TestBackEnd.h"

#include "core/DM1.h"
#include "core/workbook/CalismaKitabiAcici.h"
#include "core/workbook/XlsxOkuyucu.h"
#include "platform/Connection.h"
#include "platform/StatementPulse.h"
#include "platform/Transaction.h"
#include "platform/ui/Messages.h"
#include "reports/engine/Preparer.h"
#include "reports/itemreport/KalemPivotModeli.h"
#include "reports/itemreport/KalemPivotuKitabi.h"
#include "reports/itemreport/TfrmFaturaKalemRapor.h"
#include "reports/itemreport/rules/FaturaKalemRaporu.h"
#include "reports/screen/TfrmRaporlar.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include "platform/ui/DateEdit.h"
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>

namespace test_fatura_kalem_raporu {
using namespace kf;

namespace {

const QDate kGun(2024, 3, 15);

class FaturaKalemRaporu : public test::DbFixture {
protected:
    ScriptedMessages mesajlar;
    int no = 0;

    void SetUp() override
    {
        DbFixture::SetUp();
        dm().Kullanici.KullaniciId = 5;
        dm().Sabit.FaturaTuru = 4;
    }

    // The report screen set for the item report of March 2024.
    static void martinKalemRaporu(TfrmRaporlar& ekran)
    {
        ekran.DateTimePicker1->setDate(QDate(2024, 3, 1));
        ekran.DateTimePicker2->setDate(QDate(2024, 3, 31));
        ekran.setRaporTuru(8);
    }

    struct Slot {
        int n;
        QVariant kod;
        QVariant metin;
        QVariant deger;
    };
    void fatura(std::initializer_list<Slot> slotlar, int lira = 1, int servis = 0, int statu = -1, int firma = 7,
                const char* tarih = "2024-03-10 00:00:00")
    {
        QVariantMap d{{"FTFATURASERI", "A"},   {"FTFATURANO", ++no},     {"FTFATURATARIHI", tarih},
                      {"FTADRESID", firma},    {"FTADI", "ÇINAR LOJİSTİK"}, {"FTLIRATURU", lira},
                      {"FTIPTAL", 0},          {"EFATURASERVICE", servis}, {"EFATURASTATUS", statu}};
        for (const Slot& s : slotlar) {
            d.insert(QStringLiteral("FTSERBEST%1KODU").arg(s.n), s.kod);
            d.insert(QStringLiteral("FTSERBEST%1STR").arg(s.n), s.metin);
            d.insert(QStringLiteral("FTSERBEST%1DEGER").arg(s.n), s.deger);
        }
        QStringList ad, yer;
        for (auto it = d.cbegin(); it != d.cend(); ++it) {
            ad << it.key();
            yer << u':' + it.key();
        }
        db().exec(QStringLiteral("INSERT INTO FTFATURA (%1) VALUES (%2)").arg(ad.join(u','), yer.join(u',')), d);
    }
    int yaz(int doviz = 1, bool taslak = false, int firma = 0, const std::function<bool(double)>& devam = {})
    {
        RaporIstegi i;
        i.ilk = QDate(2024, 3, 1);
        i.son = QDate(2024, 3, 31);
        i.dovizCinsi = doviz;
        i.taslakDahil = taslak;
        i.firma = firma;
        return FaturaKalemSatirlariYaz(db(), 5, i, devam);
    }
    RaporIstegi mart() const
    {
        RaporIstegi i;
        i.ilk = QDate(2024, 3, 1);
        i.son = QDate(2024, 3, 31);
        i.dovizCinsi = 1;
        return i;
    }
    int satirSayisi(int kullanici)
    {
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM FTFATURAKALEMRAPOR WHERE KULLANICIID = :K"), {{"K", kullanici}}).toInt();
    }
};

TEST_F(FaturaKalemRaporu, WhichSlotsBecomeRowsAndHowThePivotAddsThem)
{
    const QVariant yok;
    fatura({{1, "GUM", yok, "100"},      // a code
            {2, yok, "ARDİYE", yok},     // a text only
            {3, yok, yok, "7.5"},        // an amount only
            {4, yok, yok, "0"},          // nothing but zero: no row
            {5, yok, yok, "-3"},         // a negative amount alone: no row
            {6, "GUM", "İKİNCİ", "50"},  // the same code again adds up
            {7, "", yok, "2"}});         // an empty code shares the uncoded column
    fatura({}); // an invoice without items counts but gives no line
    EXPECT_EQ(yaz(), 2);
    EXPECT_EQ(satirSayisi(5), 5);
    const KalemPivotu p = FaturaKalemPivotuOku(db(), 5);
    EXPECT_EQ(p.kodlar, (QStringList{"", "GUM"}));
    EXPECT_EQ(p.basliklar().mid(8), (QStringList{"[KODSUZ]", "GUM"}));
    ASSERT_EQ(p.satirlar.size(), 1);
    EXPECT_EQ(p.satirlar[0].tutarlar.value(""), Money::parse(u"9.5").value());
    EXPECT_EQ(p.satirlar[0].tutarlar.value("GUM"), Money::fromInt(150));
    EXPECT_EQ(p.satirlar[0].statu, QStringLiteral("Yeni(Gönderilmemiş)"));

    // Read from the invoices themselves, the same pivot.
    KalemPivotSayfalari dogrudan(db(), mart());
    EXPECT_EQ(dogrudan.kodlar(), p.kodlar);
    ASSERT_EQ(dogrudan.satirSayisi(), 1);
    EXPECT_EQ(dogrudan.satir(0).tutarlar, p.satirlar[0].tutarlar);
    EXPECT_EQ(dogrudan.satir(0).statu, p.satirlar[0].statu);
    EXPECT_EQ(dogrudan.satir(0).no, p.satirlar[0].no);
}

// The pivot is read a page at a time: pages of two lines, asked out of order,
// give the lines the whole reading gives; a run stopped half-way keeps the
// rows of the last run.
TEST_F(FaturaKalemRaporu, PagesGiveTheWholePivotAndAStoppedRunKeepsTheLastRows)
{
    for (int i = 1; i <= 5; ++i)
        fatura({{1, "GUM", {}, QVariant(i * 10)}, {2, i % 2 ? QVariant("ARD") : QVariant(), {}, QVariant(i)}});
    fatura({}); // no line
    ASSERT_EQ(yaz(), 6);
    const KalemPivotu butun = FaturaKalemPivotuOku(db(), 5);
    ASSERT_EQ(butun.satirlar.size(), 5);
    KalemPivotSayfalari::sayfaBoyuAyarla(2);
    KalemPivotSayfalari sayfali(db(), 5);
    EXPECT_EQ(sayfali.kodlar(), butun.kodlar);
    ASSERT_EQ(sayfali.satirSayisi(), 5);
    for (const int i : {4, 0, 3, 1, 2, 4}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sayfali.satir(i).faturaId, butun.satirlar[i].faturaId);
        EXPECT_EQ(sayfali.satir(i).no, butun.satirlar[i].no);
        EXPECT_EQ(sayfali.satir(i).tutarlar, butun.satirlar[i].tutarlar);
    }
    // So do pages read from the invoices themselves; their pass ends by
    // telling its count of lines, which the progress shows.
    qint64 sonSayac = -1;
    KalemPivotSayfalari dogrudan(db(), mart(), [&](qint64, qint64, qint64 satirlar) {
        sonSayac = satirlar;
        return true;
    });
    EXPECT_EQ(sonSayac, 5);
    EXPECT_EQ(KalemSayaciMetni(12345), QStringLiteral("Bulunan fatura: 12.345"));
    EXPECT_EQ(dogrudan.kodlar(), butun.kodlar);
    ASSERT_EQ(dogrudan.satirSayisi(), 5);
    for (const int i : {3, 0, 4, 1, 2}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(dogrudan.satir(i).faturaId, butun.satirlar[i].faturaId);
        EXPECT_EQ(dogrudan.satir(i).tarih, butun.satirlar[i].tarih);
        EXPECT_EQ(dogrudan.satir(i).firma, butun.satirlar[i].firma);
        EXPECT_EQ(dogrudan.satir(i).tutarlar, butun.satirlar[i].tutarlar);
    }
    KalemPivotSayfalari::sayfaBoyuAyarla(50);

    // Stopped inside the second range of two invoices: no half of the run
    // stays. On the server the run is one transaction and the rows of the
    // last run stay; on the embedded file the first range, committed, goes
    // again and the user has no rows.
    FaturaKalemParcalariAyarla(2, 1);
    int ikinciAralikta = 0;
    EXPECT_THROW(yaz(1, false, 0, [&](double bitti) { return bitti < 0.3 || ++ikinciAralikta < 3; }),
                 report::Cancelled);
    FaturaKalemParcalariAyarla(2000, 20000);
    EXPECT_GE(ikinciAralikta, 1);
    EXPECT_EQ(satirSayisi(5), test::sqlServerRun() ? 10 : 0);
}

// A year of a large office takes minutes to write and its rows seconds to
// delete: on the embedded file, where a write holds the whole database,
// another workstation saves between the ranges of invoices and of rows.
TEST_F(FaturaKalemRaporu, AnotherDeskSavesWhileTheRowsAreWrittenAndDeleted)
{
    KF_SKIP_ON_SQLSERVER("the write lock over the whole database is the embedded file's");
    for (int i = 1; i <= 6; ++i)
        fatura({{1, "GUM", {}, QVariant(i * 10)}, {2, "ARD", {}, QVariant(i)}});
    test::BaskaMasa masa(db());
    FaturaKalemParcalariAyarla(2, 3);
    int kaydetti = 0;
    EXPECT_EQ(yaz(1, false, 0, [&](double bitti) {
                  if (bitti > 0 && bitti < 1 && masa.kaydedebilir()) ++kaydetti;
                  return true;
              }),
              6);
    EXPECT_GE(kaydetti, 2) << "saves between the three ranges";
    EXPECT_EQ(satirSayisi(5), 12);
    kaydetti = 0;
    test::IfadeKesici silen(db());
    FaturaKalemSatirlariSil(db(), 5, [&] {
        if (masa.kaydedebilir()) ++kaydetti;
    });
    FaturaKalemParcalariAyarla(2000, 20000);
    EXPECT_GE(kaydetti, 2) << "saves between the ranges of rows";
    EXPECT_EQ(satirSayisi(5), 0);
    // Each range is found by its keys, not by walking all of the user's rows
    // through their index (a year's millions for every range).
    const QStringList silmeler = silen.metinler().filter(QRegularExpression(QStringLiteral("^DELETE")));
    ASSERT_FALSE(silmeler.isEmpty());
    for (const QString& sql : silmeler) {
        sqlite3_stmt* plan = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db().sqliteHandle(), ("EXPLAIN QUERY PLAN " + sql).toUtf8().constData(), -1, &plan,
                                     nullptr),
                  SQLITE_OK);
        QString yol;
        while (sqlite3_step(plan) == SQLITE_ROW)
            yol += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(plan, 3)));
        sqlite3_finalize(plan);
        EXPECT_TRUE(yol.contains(QStringLiteral("PRIMARY KEY"))) << yol.toStdString();
    }
}

TEST_F(FaturaKalemRaporu, CurrencyFirmAndEInvoiceDecideTheInvoices)
{
    fatura({{1, "A", {}, "1"}}, 1);
    fatura({{1, "A", {}, "1"}}, 0);            // old lira: never in a TRY report
    fatura({{1, "A", {}, "1"}}, 2);            // USD
    fatura({{1, "A", {}, "1"}}, 1, 2, 0);      // TÜRKKEP draft
    fatura({{1, "A", {}, "1"}}, 1, 1, 6);      // integrator 1
    fatura({{1, "A", {}, "1"}}, 1, 2, 6, 8);   // delivered, another firm
    fatura({{1, "A", {}, "1"}}, 1, 0, -1, 7, "2024-03-31 23:59:59.500"); // the period's last moment
    fatura({{1, "A", {}, "1"}}, 1, 0, -1, 7, "2024-04-01 00:00:00");     // the next month's first
    EXPECT_EQ(yaz(1), 3);
    EXPECT_EQ(yaz(2), 1);
    EXPECT_EQ(yaz(3), 0);
    EXPECT_EQ(satirSayisi(5), 0);
    EXPECT_EQ(yaz(1, true), 5);
    EXPECT_EQ(yaz(1, false, 8), 1);
}

TEST_F(FaturaKalemRaporu, KindEightFromTheReportScreenShowsSavesAndClearsItsRows)
{
    fatura({{1, "GUM", {}, "1234.56"}, {2, {}, "NOT", {}}});
    // Another user's rows stay as they are.
    db().exec("INSERT INTO FTFATURAKALEMRAPOR (FTFATURAID, KULLANICIID, KODU, DEGER) VALUES (1, 9, 'X', 1)");
    QTemporaryDir klasor;
    KayitliCalismaKitabiAcici acici;
    TfrmRaporlar ekran(dm());
    martinKalemRaporu(ekran);
    QString onerilen;
    std::optional<test::IfadeKesici> pencere;
    // The screen comes once the rows are written, the window answering meanwhile.
    test::modalda<TfrmFaturaKalemRapor>([&](TfrmFaturaKalemRapor& ekranda) {
        TfrmFaturaKalemRapor* f = &ekranda;
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Fatura Kalem Rapor"));
        EXPECT_FALSE(ekran.BitBtn1->isEnabled());
        // The server's rows in the work table; the embedded file reads the
        // invoices themselves under the report's moment.
        EXPECT_EQ(satirSayisi(5), test::sqlServerRun() ? 2 : 0);
        EXPECT_TRUE(f->cxGrid1->isColumnHidden(0));
        EXPECT_EQ(f->model->headerData(9, Qt::Horizontal).toString(), QStringLiteral("[KODSUZ]"));
        EXPECT_EQ(f->model->headerData(10, Qt::Horizontal).toString(), QStringLiteral("GUM"));
        EXPECT_EQ(f->model->index(0, 10).data().toString(), QStringLiteral("1.234,56"));
        f->KaydedilecekDosyaSec = [&](const QString& oneri) {
            onerilen = oneri;
            return klasor.filePath(oneri);
        };
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        f->grab().save(QStringLiteral(KF_BINARY_DIR "/TfrmFaturaKalemRapor.png"));
        QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
    });
    pencere.emplace(db());
    QTest::mouseClick(ekran.BitBtn1, Qt::LeftButton);
    // A year's rows take seconds to write, to delete and to commit: on the
    // server that is the second connection's work, the window's connection
    // only reads them; the embedded file writes none.
    const QRegularExpression yazan(QStringLiteral(R"(^\s*(INSERT|DELETE|UPDATE|BEGIN|COMMIT)\b)"),
                                   QRegularExpression::CaseInsensitiveOption);
    for (const QString& m : pencere->metinler())
        EXPECT_FALSE(yazan.match(m).hasMatch()) << m.toStdString();
    if (test::sqlServerRun()) {
        EXPECT_FALSE(pencere->metinler().filter(QStringLiteral("FROM FTFATURAKALEMRAPOR")).isEmpty())
            << "the window reads the server's rows";
    }
    EXPECT_EQ(onerilen, QStringLiteral("FaturaKalemRapor_01.03.2024_31.03.2024.xlsx"));
    EXPECT_EQ(satirSayisi(5), 0);
    EXPECT_EQ(satirSayisi(9), 1);
    EXPECT_TRUE(ekran.BitBtn1->isEnabled());
    const QString dosya = klasor.filePath(onerilen);
    EXPECT_EQ(mesajlar.shown(), QStringList{"BİLGİ: Dosyanız " + dosya + " adıyla kaydedilmiştir."});
    EXPECT_EQ(acici.acilanlar(), QStringList{dosya});

    // The workbook: the captions without the invoice id, typed cells, a blank where no item.
    const auto sayfa = XlsxOku(dosya);
    ASSERT_TRUE(sayfa);
    ASSERT_EQ(sayfa->satirSayisi(), 2);
    EXPECT_EQ(sayfa->satirlar[0], (QStringList{"Fatura Tarihi", "Seri", "Fatura No", "e-Fatura No", "e-Fatura ETTN - UUID",
                                               "Fatura Kesilen Firma", "Firma Vergi No", "e-Fatura Statü", "[KODSUZ]", "GUM"}));
    EXPECT_EQ(sayfa->hucre(2, 1), QStringLiteral("45361")); // 10 March 2024 as a date cell
    EXPECT_TRUE(sayfa->sayiHucreleri.contains(QStringLiteral("A2")));
    EXPECT_TRUE(sayfa->sayiHucreleri.contains(QStringLiteral("C2")));
    EXPECT_EQ(sayfa->hucre(2, 9), QString());
    EXPECT_EQ(sayfa->hucre(2, 10), QStringLiteral("1234.56"));
    EXPECT_TRUE(sayfa->sayiHucreleri.contains(QStringLiteral("J2")));
}

// A year's invoices are read from a disk another program may keep busy, a
// read held for a quarter of a second: on the embedded file the report's
// moment reads them beside the window, whose events turn before the screen
// of the lines opens.
TEST_F(FaturaKalemRaporu, TheInvoicesAreReadBesideTheWindow)
{
    KF_SKIP_ON_SQLSERVER("the moment's own connection that reads the invoices is the embedded file's");
    fatura({{1, "GUM", {}, "10"}});
    TfrmRaporlar ekran(dm());
    martinKalemRaporu(ekran);
    bool dondu = false, ekranAcilmadan = false;
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            dondu = true;
            ekranAcilmadan = !qobject_cast<TfrmFaturaKalemRapor*>(QApplication::activeModalWidget());
        },
        Qt::QueuedConnection);
    bool acildi = false;
    test::modalda<TfrmFaturaKalemRapor>([&](TfrmFaturaKalemRapor& f) {
        acildi = true;
        EXPECT_EQ(f.model->rowCount(), 1);
        QTest::mouseClick(f.BitBtn2, Qt::LeftButton);
    });
    QTest::mouseClick(ekran.BitBtn1, Qt::LeftButton);
    EXPECT_TRUE(acildi);
    EXPECT_TRUE(dondu && ekranAcilmadan) << "the window's events stood still while the invoices were read";
    EXPECT_TRUE(mesajlar.shown().isEmpty()) << mesajlar.shown().join(u'|').toStdString();
}

// The workbook reads the lines' pages from that disk too: on the embedded
// file it is written beside the window, whose events turn before it is
// said saved.
TEST_F(FaturaKalemRaporu, TheWorkbookIsWrittenBesideTheWindow)
{
    KF_SKIP_ON_SQLSERVER("the moment's own connection that the workbook reads on is the embedded file's");
    fatura({{1, "GUM", {}, "10"}});
    QTemporaryDir klasor;
    KayitliCalismaKitabiAcici acici;
    TfrmRaporlar ekran(dm());
    martinKalemRaporu(ekran);
    bool dondu = false, kaydedilmeden = false;
    test::modalda<TfrmFaturaKalemRapor>([&](TfrmFaturaKalemRapor& f) {
        f.KaydedilecekDosyaSec = [&](const QString& oneri) { return klasor.filePath(oneri); };
        QMetaObject::invokeMethod(
            qApp,
            [&] {
                dondu = true;
                kaydedilmeden = mesajlar.shown().isEmpty();
            },
            Qt::QueuedConnection);
        QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
        EXPECT_TRUE(dondu && kaydedilmeden) << "the window's events stood still while the workbook was written";
        QTest::mouseClick(f.BitBtn2, Qt::LeftButton);
    });
    QTest::mouseClick(ekran.BitBtn1, Qt::LeftButton);
    ASSERT_EQ(mesajlar.shown().size(), 1);
    EXPECT_TRUE(mesajlar.shown()[0].startsWith(QStringLiteral("BİLGİ: Dosyanız "))) << mesajlar.shown()[0].toStdString();
    const auto sayfa = XlsxOku(klasor.filePath(QStringLiteral("FaturaKalemRapor_01.03.2024_31.03.2024.xlsx")));
    ASSERT_TRUE(sayfa);
    EXPECT_EQ(sayfa->satirSayisi(), 2);
}

// A year of a large office makes each statement of the rows take seconds:
// the window gets its turn within every one of them, the count and the
// deletions too, and their commits do not wait for the disk (the rows are
// the screen's only), which every other save still does.
TEST_F(FaturaKalemRaporu, EveryStatementOfTheRowsLetsTheWindowInAndNoneWaitsForTheDisk)
{
    KF_SKIP_ON_SQLSERVER("the pulse within a statement and the wait for the disk are the embedded file's");
    fatura({{1, "GUM", {}, "10"}});
    fatura({{1, "ARD", {}, "20"}, {2, "GUM", {}, "5"}});
    sqlite3* h = db().sqliteHandle();
    const auto calisan = [h] {
        for (sqlite3_stmt* s = sqlite3_next_stmt(h, nullptr); s; s = sqlite3_next_stmt(h, s))
            if (sqlite3_stmt_busy(s)) return QString::fromUtf8(sqlite3_sql(s)).simplified().left(20);
        return QString();
    };
    ASSERT_EQ(yaz(), 2); // the rows of a last run, for the deletion
    StatementPulse::setTestSteps(1);
    QStringList yazarken, silerken;
    bool sonuncusuYazdiktanSonra = false; // the last ask: with the rows committed
    EXPECT_EQ(yaz(1, false, 0, [&](double bitti) {
                  yazarken << calisan();
                  sonuncusuYazdiktanSonra = bitti == 1 && !Transaction::active(db());
                  return true;
              }),
              2);
    EXPECT_TRUE(sonuncusuYazdiktanSonra);
    FaturaKalemSatirlariSil(db(), 5, [&] { silerken << calisan(); });
    StatementPulse::setTestSteps(0);
    yazarken.removeDuplicates();
    yazarken.removeAll(QString()); // asked between the statements
    yazarken = yazarken.filter(QRegularExpression(QStringLiteral("^(SELECT|INSERT|DELETE)")));
    EXPECT_EQ(yazarken, (QStringList{"SELECT COUNT(*), MIN", "SELECT MIN(FATURAKAL", "DELETE FROM FTFATURA",
                                     "INSERT INTO FTFATURA"}));
    EXPECT_TRUE(silerken.contains("DELETE FROM FTFATURA")) << silerken.join(u'|').toStdString();

    // The program's connection waits for the disk at every commit; the
    // rows' statements do not, and the wait is back after them.
    db().exec(QStringLiteral("PRAGMA synchronous = FULL"));
    ASSERT_EQ(yaz(), 2);
    test::IfadeKesici k(db());
    ASSERT_EQ(yaz(), 2);
    FaturaKalemSatirlariSil(db(), 5);
    const QStringList& m = k.metinler();
    const auto sira = [&m](const QString& bas, int from = 0) {
        for (int i = from; i < m.size(); ++i)
            if (m[i].startsWith(bas)) return i;
        return -1;
    };
    const int bekleme = sira("PRAGMA synchronous = NORMAL");
    const int ilkYazma = sira("DELETE FROM FTFATURAKALEMRAPOR");
    const int geri = sira("PRAGMA synchronous = 2", ilkYazma);
    const int sonSilme = sira("DELETE FROM FTFATURAKALEMRAPOR", geri);
    EXPECT_TRUE(bekleme >= 0 && bekleme < ilkYazma && geri > sira("INSERT", ilkYazma)) << m.join(u'\n').toStdString();
    EXPECT_GT(sonSilme, sira("PRAGMA synchronous = NORMAL", geri));
    EXPECT_GT(sira("PRAGMA synchronous = 2", sonSilme), sonSilme);
    EXPECT_EQ(db().scalar(QStringLiteral("PRAGMA synchronous")).toInt(), 2);
}

// Many codes: the screen sets the code columns' width once for all of them
// (a width per column walks the header's columns each time), the fixed ones
// one by one.
TEST_F(FaturaKalemRaporu, TheCodeColumnsTakeTheirWidthAtOnce)
{
    for (int f = 0; f < 3; ++f) {
        QVariantMap d{{"FTFATURASERI", "A"}, {"FTFATURANO", ++no}, {"FTFATURATARIHI", "2024-03-10 00:00:00"},
                      {"FTADRESID", 7},      {"FTLIRATURU", 1},     {"FTIPTAL", 0}, {"EFATURASERVICE", 0}};
        QStringList ad, yer;
        for (int n = 1; n <= 14; ++n) {
            d.insert(QStringLiteral("FTSERBEST%1KODU").arg(n), QStringLiteral("K%1").arg(f * 14 + n, 2, 10, QLatin1Char('0')));
            d.insert(QStringLiteral("FTSERBEST%1DEGER").arg(n), n);
        }
        for (auto it = d.cbegin(); it != d.cend(); ++it) {
            ad << it.key();
            yer << u':' + it.key();
        }
        db().exec(QStringLiteral("INSERT INTO FTFATURA (%1) VALUES (%2)").arg(ad.join(u','), yer.join(u',')), d);
    }
    ASSERT_EQ(yaz(), 3);
    TfrmFaturaKalemRapor f(dm());
    int boyutlama = 0;
    QObject::connect(f.cxGrid1->horizontalHeader(), &QHeaderView::sectionResized, [&] { ++boyutlama; });
    f.show();
    ASSERT_TRUE(f.model);
    ASSERT_EQ(f.model->columnCount(), 9 + 42);
    EXPECT_LE(boyutlama, 9); // the hidden id and the eight fixed columns
    const int harf = QFontMetrics(f.cxGrid1->font()).horizontalAdvance(u'0');
    EXPECT_EQ(f.cxGrid1->columnWidth(6), harf * 50 + 8);
    EXPECT_EQ(f.cxGrid1->columnWidth(9), harf * 16 + 8);
    EXPECT_EQ(f.cxGrid1->columnWidth(50), harf * 16 + 8);
    EXPECT_EQ(f.model->headerData(50, Qt::Horizontal).toString(), QStringLiteral("K42"));
    f.close();
}

// Packing a year's workbook into its file takes seconds after the last
// line: the window is asked in again meanwhile, and a stop then still
// leaves no file.
TEST_F(FaturaKalemRaporu, TheWorkbookIsPackedWithTheWindowAnswering)
{
    for (int i = 1; i <= 3; ++i)
        fatura({{1, "GUM", {}, QVariant(i * 10)}});
    ASSERT_EQ(yaz(), 3);
    KalemPivotSayfalari p(db(), 5);
    QTemporaryDir klasor;
    int sonSatirdan = 0;
    EXPECT_TRUE(KalemPivotuKitabiYaz(p, klasor.filePath("a.xlsx"), [&](int bitti, int toplam) {
        sonSatirdan += bitti == toplam;
        return true;
    }));
    EXPECT_GE(sonSatirdan, 2);
    const auto sayfa = XlsxOku(klasor.filePath("a.xlsx"));
    ASSERT_TRUE(sayfa);
    EXPECT_EQ(sayfa->satirSayisi(), 4);

    sonSatirdan = 0;
    EXPECT_FALSE(KalemPivotuKitabiYaz(p, klasor.filePath("b.xlsx"), [&](int bitti, int toplam) {
        return !(bitti == toplam && ++sonSatirdan == 2);
    }));
    EXPECT_FALSE(QFile::exists(klasor.filePath("b.xlsx")));
}

TEST_F(FaturaKalemRaporu, RefusedBelowTheItemLayoutsAndWithoutInvoices)
{
    TfrmRaporlar ekran(dm());
    ekran.setRaporTuru(8);
    dm().Sabit.FaturaTuru = 2;
    QTest::mouseClick(ekran.BitBtn1, Qt::LeftButton);
    dm().Sabit.FaturaTuru = 3;
    QTest::mouseClick(ekran.BitBtn1, Qt::LeftButton);
    EXPECT_EQ(mesajlar.shown(),
              (QStringList{"HATA: Bu rapor yalnızca fatura tipi 4,5,6 ve 7 gibi kalemli faturalar için alınabilir!",
                           "HATA: Rapora esas fatura kaydı bulunamadı!"}));
    EXPECT_TRUE(ekran.BitBtn1->isEnabled());
}

} // namespace
} // namespace test_fatura_kalem_raporu
