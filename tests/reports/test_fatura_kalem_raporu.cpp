// The invoice-item report: which slots become rows, the pivot of them, the
// screen, its workbook, and the user's rows going again.
#include "DbFixture.h"

#include "core/DM1.h"
#include "core/workbook/CalismaKitabiAcici.h"
#include "core/workbook/XlsxOkuyucu.h"
#include "platform/Connection.h"
#include "platform/ui/Messages.h"
#include "reports/engine/Preparer.h"
#include "reports/itemreport/KalemPivotModeli.h"
#include "reports/itemreport/TfrmFaturaKalemRapor.h"
#include "reports/itemreport/rules/FaturaKalemRaporu.h"
#include "reports/screen/TfrmRaporlar.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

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
        dm().KullaniciId = 5;
        dm().FaturaTuru = 4;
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
    int yaz(int doviz = 1, bool taslak = false, int firma = 0)
    {
        KalemRaporIstegi i;
        i.ilk = QDate(2024, 3, 1);
        i.son = QDate(2024, 3, 31);
        i.dovizCinsi = doviz;
        i.taslakDahil = taslak;
        i.firma = firma;
        return FaturaKalemSatirlariYaz(db(), 5, i);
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
    KalemPivotSayfalari::sayfaBoyuAyarla(200);

    KalemRaporIstegi istek;
    istek.ilk = QDate(2024, 3, 1);
    istek.son = QDate(2024, 3, 31);
    int soruldu = 0;
    EXPECT_THROW(FaturaKalemSatirlariYaz(db(), 5, istek, [&](double) { return ++soruldu < 3; }), report::Cancelled);
    EXPECT_EQ(satirSayisi(5), 10);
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
    ekran.DateTimePicker1->setDate(QDate(2024, 3, 1));
    ekran.DateTimePicker2->setDate(QDate(2024, 3, 31));
    ekran.setRaporTuru(8);
    QString onerilen;
    QTimer::singleShot(0, [&] {
        auto* f = qobject_cast<TfrmFaturaKalemRapor*>(QApplication::activeModalWidget());
        ASSERT_TRUE(f);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Fatura Kalem Rapor"));
        EXPECT_FALSE(ekran.BitBtn1->isEnabled());
        EXPECT_EQ(satirSayisi(5), 2);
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
    QTest::mouseClick(ekran.BitBtn1, Qt::LeftButton);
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

TEST_F(FaturaKalemRaporu, RefusedBelowTheItemLayoutsAndWithoutInvoices)
{
    TfrmRaporlar ekran(dm());
    ekran.setRaporTuru(8);
    dm().FaturaTuru = 2;
    QTest::mouseClick(ekran.BitBtn1, Qt::LeftButton);
    dm().FaturaTuru = 3;
    QTest::mouseClick(ekran.BitBtn1, Qt::LeftButton);
    EXPECT_EQ(mesajlar.shown(),
              (QStringList{"HATA: Bu rapor yalnızca fatura tipi 4,5,6 ve 7 gibi kalemli faturalar için alınabilir!",
                           "HATA: Rapora esas fatura kaydı bulunamadı!"}));
    EXPECT_TRUE(ekran.BitBtn1->isEnabled());
}

} // namespace
