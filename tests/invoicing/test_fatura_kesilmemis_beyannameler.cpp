// The declarations that still want an invoice: which are listed for a year, a
// type or a registration number, the firm "&Fatura Kes" hands back, and the
// list written to a workbook and read back with its Turkish text.
#include "FaturaEkraniTestDb.h"

#include "core/workbook/CalismaKitabiAcici.h"
#include "core/workbook/XlsxOkuyucu.h"
#include "invoicing/dialogs/RadioGrubu.h"
#include "invoicing/sidetables/TfrmFKB.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <gtest/gtest.h>

namespace test_fatura_kesilmemis_beyannameler {
using namespace kf;
using namespace kf::test;

namespace {

// Adds a sender address and eight declarations that differ in year, type, registration and
// cancellation. It also adds two invoices: a live one on 2024/104 and a void one on 2024/105.
class FaturaKesilmemisBeyannameler : public FaturaEkraniTest {
protected:
    // Address id the fixture gives the sender; an export selection must hand it back.
    qint64 gonderen = 0;

    void SetUp() override
    {
        FaturaEkraniTest::SetUp();
        // Turkish capitals in the name, checked later after the round trip through the workbook.
        gonderen = ekle("ADRES", {{"ADRESSAHIBICINSI", 0}, {"ADI", QStringLiteral("İĞNEADA ŞİŞE ÜRETİM LTD. ŞTİ.")}});
        struct Beyanname {
            int yil, no;
            const char* tescil;
            const char* tur;
            const char* rejim;
            int iptal;
        };
        // The list should come out as 105, 103, 102, 101 for 2024; 104, 106 and 107 drop out.
        const Beyanname beyannameler[] = {
            {2024, 101, "24340100IM000101", "IM", "4000", 0}, // import
            {2024, 102, "24340100EX000102", "EX", "1000", 0}, // export
            {2024, 103, "24340100TR000103", "TR", "TREX", 0}, // transit out: export by its regime
            {2024, 104, "24340100IM000104", "IM", "4000", 0}, // invoiced
            {2024, 105, "24340100AN000105", "AN", "4000", 0}, // only a void invoice
            {2024, 106, "", "IM", "4000", 0},                 // not registered
            {2024, 107, "24340100IM000107", "IM", "4000", 1}, // cancelled
            {2023, 90, "23340100IM000090", "IM", "4000", 0},  // another year
        };
        for (const Beyanname& b : beyannameler)
            ekle("DOSYALAR", {{"DOSYAYIL", b.yil},
                              {"DOSYANO", b.no},
                              {"TESCILNO", b.tescil},
                              {"TESCILTARIHI", "2024-03-05 00:00:00"},
                              {"BEYANTURU", b.tur},
                              {"REJIMKODU", b.rejim},
                              {"BEYANNAMEIPTAL", b.iptal},
                              {"FATURATUTARI", "12500.50"},
                              {"FATURADK", "EUR"},
                              {"GONDERICIADRESID", gonderen},
                              {"ALICIADRESID", firmaId}});
        // A non-void invoice on file 104 is what keeps that declaration off the list.
        faturaEkle(0, 3, {{"FTDOSYAYIL", 2024}, {"FTDOSYANO", 104}, {"FTIPTAL", 0}});
        // The void invoice on file 105 does not count, so 105 stays listed.
        faturaEkle(0, 3, {{"FTDOSYAYIL", 2024}, {"FTDOSYANO", 105}, {"FTIPTAL", 1}});
    }

    // SorguYil is set before show so the first query uses it. processEvents lets the pending work
    // finish before the test reads the grid.
    std::unique_ptr<TfrmFKB> ac(int yil = 2024)
    {
        auto f = std::make_unique<TfrmFKB>(dm());
        f->SorguYil = yil;
        f->show();
        QCoreApplication::processEvents();
        return f;
    }
    // Column 1 of the grid holds DOSYANO.
    static QList<int> dosyalar(TfrmFKB& f)
    {
        QList<int> v;
        for (int r = 0; r < f.DBGrid1->model()->rowCount(); ++r)
            v << f.DBGrid1->model()->index(r, 1).data().toInt();
        return v;
    }
};

// Option 0 lists every type. Option 1 gives the non-export ones (IM, AN), and option 2 the exports
// (EX, plus TR with regime TREX).
TEST_F(FaturaKesilmemisBeyannameler, YilVeTureGoreListe)
{
    auto f = ac();
    EXPECT_EQ(f->ComboBoxYil->currentText(), "2024");
    EXPECT_EQ(f->RadioGroupTuru->itemIndex(), 0);
    // Newest file first; invoiced, unregistered and cancelled ones never.
    EXPECT_EQ(dosyalar(*f), (QList<int>{105, 103, 102, 101}));
    EXPECT_EQ(f->DBGrid1->model()->headerData(6, Qt::Horizontal).toString(), QStringLiteral("Gönderici"));

    f->RadioGroupTuru->oge(1)->click();
    EXPECT_EQ(dosyalar(*f), (QList<int>{105, 101}));
    f->RadioGroupTuru->oge(2)->click();
    EXPECT_EQ(dosyalar(*f), (QList<int>{103, 102}));

    f->ComboBoxYil->setCurrentIndex(f->ComboBoxYil->findText("2023"));
    // setCurrentIndex does not emit activated in Qt, so the test emits it to make the screen
    // requery.
    f->ComboBoxYil->activated(f->ComboBoxYil->currentIndex());
    EXPECT_TRUE(dosyalar(*f).isEmpty()); // 2023's only file is an import
    f->RadioGroupTuru->oge(0)->click();
    EXPECT_EQ(dosyalar(*f), QList<int>{90});
}

// A registration search trims the number, finds a 2023 file while 2024 is selected, and sets the
// type back to 0.
TEST_F(FaturaKesilmemisBeyannameler, TescilNoYiliVeTuruYokSayar)
{
    auto f = ac();
    f->RadioGroupTuru->oge(2)->click();
    f->EditTescilNo->setText(QStringLiteral("  23340100IM000090 "));
    f->BitBtnSorgula->click();
    EXPECT_EQ(dosyalar(*f), QList<int>{90});
    EXPECT_EQ(f->RadioGroupTuru->itemIndex(), 0);

    // The number is a value, never part of the statement.
    for (const QString& tescil : {QStringLiteral("' OR '1'='1"), QStringLiteral("24340100IM000104")}) {
        f->EditTescilNo->setText(tescil);
        f->BitBtnSorgula->click();
        EXPECT_TRUE(dosyalar(*f).isEmpty()) << tescil.toStdString();
    }
    EXPECT_TRUE(mesajlar.shown().isEmpty());
}

// Exports (102 as EX, 103 as TR with TREX) hand back the sender; the others hand back the receiver
// firmaId.
TEST_F(FaturaKesilmemisBeyannameler, FaturaKesIhracattaGondereniDigerindeAliciyiVerir)
{
    struct Durum {
        int dosyaNo;
        bool ihracat;
    };
    for (const Durum d : {Durum{102, true}, Durum{103, true}, Durum{101, false}, Durum{105, false}}) {
        auto f = ac();
        // The row is found by its file number, since the grid's order comes from the query.
        const int satir = int(dosyalar(*f).indexOf(d.dosyaNo));
        f->DBGrid1->selectRow(satir);
        f->DBGrid1->doubleClicked(f->DBGrid1->model()->index(satir, 0));
        // A double-click chooses the declaration: the form hides, Sonuc becomes 1 and the file's
        // year and number are filled in.
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(f->Sonuc, 1);
        EXPECT_EQ(f->SecilenDosyaYil, 2024);
        EXPECT_EQ(f->SecilenDosyaNo, d.dosyaNo);
        EXPECT_EQ(f->SecilenFirmaID, d.ihracat ? gonderen : firmaId) << d.dosyaNo;
    }

    // 2031 has no declarations, so there is nothing selected.
    auto bos = ac(2031);
    bos->BitBtnFaturaKes->click();
    // With no selection the form shows one error, stays open and keeps Sonuc at 0.
    EXPECT_EQ(mesajlar.shown(), QStringList{"HATA: Beyanname seçimi yapılmamış!"});
    EXPECT_TRUE(bos->isVisible());
    EXPECT_EQ(bos->Sonuc, 0);
}

TEST_F(FaturaKesilmemisBeyannameler, ExceleCikartilanKitapAyniSatirlar)
{
    // Records each workbook it is asked to open instead of opening it.
    KayitliCalismaKitabiAcici acici;
    auto f = ac();
    f->DBGrid1->selectRow(2);
    const QString dosya = klasor().filePath(QStringLiteral("FKB_Liste.xlsx"));
    f->KaydedilecekDosyaSec = [&] { return dosya; };
    f->BitBtnExcel->click();
    EXPECT_EQ(acici.acilanlar(), QStringList{dosya});
    EXPECT_TRUE(mesajlar.shown().isEmpty());
    // The export leaves the current record where the selection put it.
    EXPECT_EQ(f->AQFKB().recNo(), 2);

    const auto kitap = XlsxOku(dosya);
    ASSERT_TRUE(kitap.has_value());
    EXPECT_EQ(kitap->ad, "FKB Liste");
    // A header row plus the four 2024 declarations.
    ASSERT_EQ(kitap->satirSayisi(), 5);
    EXPECT_EQ(kitap->satirlar[0], (QStringList{"DOSYAYIL", "DOSYANO", "TESCILNO", "TESCILTARIHI", "BEYANTURU",
                                               "REJIMKODU", "FATURATUTARI", "FATURADK", "GADI", "AADI"}));
    const QList<int> liste = dosyalar(*f);
    for (int r = 0; r < liste.size(); ++r)
        EXPECT_EQ(kitap->hucre(r + 2, 2), QString::number(liste[r]));
    EXPECT_EQ(kitap->hucre(2, 3), "24340100AN000105");
    // The stored "12500.50" comes back as 12500.5, so the amount is written as a number.
    EXPECT_EQ(kitap->hucre(2, 7), "12500.5");
    EXPECT_EQ(kitap->hucre(2, 9), QStringLiteral("İĞNEADA ŞİŞE ÜRETİM LTD. ŞTİ."));
    EXPECT_EQ(kitap->hucre(2, 10), QStringLiteral("ÇAĞDAŞ DIŞ TİCARET A.Ş."));
    // The header cell H1 is bold and I1 is not.
    EXPECT_TRUE(kitap->kalinHucreler.contains("H1") && !kitap->kalinHucreler.contains("I1"));

    // With no program for workbooks the file is still written and its place named.
    KayitliCalismaKitabiAcici programsiz(false);
    const QString ikinci = klasor().filePath(QStringLiteral("ikinci.xlsx"));
    f->KaydedilecekDosyaSec = [&] { return ikinci; };
    f->BitBtnExcel->click();
    EXPECT_TRUE(XlsxOku(ikinci).has_value());
    ASSERT_EQ(mesajlar.shown().size(), 1);
    EXPECT_TRUE(mesajlar.shown().first().contains(ikinci));

    // A cancelled save dialog writes nothing.
    f->KaydedilecekDosyaSec = [] { return QString(); };
    f->BitBtnExcel->click();
    // Still only the first workbook was opened.
    EXPECT_EQ(acici.acilanlar().size(), 1);
}

} // namespace
} // namespace test_fatura_kesilmemis_beyannameler
