// The five document lists of the report screen: what they select, the texts
// and totals they print, their spreadsheet files and their pages.
#include "DbFixture.h"
#include "DemoVeritabani.h"
#include "EmbeddedStatementCheck.h"
#include "PdfYazici.h"
#include "TestSaati.h"

#include "core/DM1.h"
#include "core/workbook/XlsxOkuyucu.h"
#include "platform/Connection.h"
#include "platform/StatementPulse.h"
#include "platform/ui/Messages.h"
#include "reports/engine/Preparer.h"
#include "reports/engine/PreviewWindow.h"
#include "reports/engine/Render.h"
#include "reports/lists/ListeRaporlari.h"
#include "reports/lists/ListeRaporu.h"
#include "reports/lists/rules/BelgeListeleri.h"
#include "reports/run/IptalliSorgu.h"
#include "reports/screen/TfrmRaporlar.h"

#include <QButtonGroup>
#include <QCheckBox>
#include "platform/ui/DateEdit.h"
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QDir>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <sqlite3.h>

namespace test_liste_raporlari {
using namespace kf;

namespace {

// Every date in these tests is an offset from this day, and the screen's period defaults to the
// ten days ending on it, so 2026-02-23 to 2026-03-05, the range printed in the titles below.
const QDate kGun(2026, 3, 5);

// Builds a stored date-time text from a day offset and a clock text; gun(-1) gives "2026-03-04
// 10:00:00", and the time can carry milliseconds such as "23:59:59.500".
QString gun(int ekGun, const char* saat = "10:00:00")
{
    return kGun.addDays(ekGun).toString(QStringLiteral("yyyy-MM-dd ")) + QLatin1String(saat);
}

// Fixture holding a report screen on the test database, with its previews captured instead of
// shown, plus helpers that insert the five kinds of document and read what a list selected or
// printed.
class ListeRaporlari : public test::DbFixture {
protected:
    // Collects the messages the code under test shows; tests end by expecting it empty, or by
    // comparing its texts.
    ScriptedMessages mesajlar;
    std::unique_ptr<TfrmRaporlar> ekran;
    // One page model per preview opened, in order, so onizlemeler[i] is the i-th run that reached
    // the preview.
    QList<report::PageModel> onizlemeler;

    void SetUp() override
    {
        DbFixture::SetUp();
        ekran = std::make_unique<TfrmRaporlar>(dm());
        // The start date is ten days before kGun, the end date is kGun itself.
        ekran->DateTimePicker1->setDate(kGun.addDays(-10));
        ekran->DateTimePicker2->setDate(kGun);
        // The preview hook stores the window's page model and closes it at once, so a run never
        // waits on a modal window and the tests inspect the pages instead.
        report::PreviewWindow::onOpen = [this](report::PreviewWindow& w) {
            onizlemeler << w.model();
            w.reject();
        };
        // Firm 7 is the address the invoices point at; its name is the firm sub-title of the firm
        // invoice list and its tax number fills the receipts' tax column.
        db().exec("INSERT INTO ADRES (ADRESID, ADRESSAHIBICINSI, ADI, VERGINO, IPTAL) VALUES (7, 0, 'ÇINAR LOJİSTİK', '111', 0)");
        // Commission type K9, which every invoice inserted by fatura() carries, so the
        // commission-type text column has a name to show.
        db().exec("INSERT INTO KOMISYONTIPI (KODU, ADI, IPTAL) VALUES ('K9', 'İTHALAT KOMİSYONU', 0)");
    }
    void TearDown() override
    {
        // Static hooks are cleared before the screen goes, so a later test never runs a lambda
        // that captured this fixture.
        report::PreviewWindow::onOpen = {};
        report::PreviewWindow::saveFileChooser = {};
        ekran.reset();
        DbFixture::TearDown();
    }

    // Generic insert: each map key becomes a column and a named placeholder of the same name, and
    // the map is passed as the bound values.
    void ekle(const char* tablo, const QVariantMap& d)
    {
        QStringList ad, deger;
        // QVariantMap iterates its keys in one sorted order, so the column list and the
        // placeholder list stay aligned.
        for (auto it = d.cbegin(); it != d.cend(); ++it) {
            ad << it.key();
            deger << u':' + it.key();
        }
        db().exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(QLatin1String(tablo), ad.join(u','), deger.join(u',')), d);
    }
    // Inserts a collection receipt; the holder's name is "FİRMA " plus the firm id, and the bank
    // account and cheque number default to empty.
    void tahsilat(int tur, const char* seri, int no, const QString& tarih, int firma, const char* tutar, int lira,
                  const char* hesap = "", const char* cek = "")
    {
        ekle("FTTAHSILMAKBUZU", {{"FTTAHSILTURU", tur}, {"FTTAHSILMAKBUZUSERINO", seri}, {"FTTAHSILMAKBUZUSIRANO", no},
                                 {"FTTAHSILMAKBUZUTARIHI", tarih}, {"FTTMFIRMA", firma}, {"FTTMADI", QStringLiteral("FİRMA %1").arg(firma)},
                                 {"FTTMTOPLAMTUTAR", tutar}, {"FTTMLIRATURU", lira}, {"FTTMBANKAHESAPNO", hesap}, {"FTTCEKNO", cek}});
    }
    // Inserts a payment receipt with the same "FİRMA n" naming.
    void tediye(const char* seri, int no, const QString& tarih, int firma, const char* tutar, int lira)
    {
        ekle("FTTEDIYEMAKBUZU", {{"FTTEDIYEMAKBUZUSERINO", seri}, {"FTTEDIYEMAKBUZUSIRANO", no}, {"FTTEDIYEMAKBUZUTARIHI", tarih},
                                 {"FTTDFIRMA", firma}, {"FTTDADI", QStringLiteral("FİRMA %1").arg(firma)},
                                 {"FTTDTOPLAMTUTAR", tutar}, {"FTTDLIRATURU", lira}});
    }
    // Inserts a debit note; iptal = 1 marks it void, and such notes are left out of the list.
    void dekont(int no, const QString& tarih, int firma, const char* tutar, int lira, int iptal = 0)
    {
        ekle("FTDEKONT", {{"FTDSIRANO", no}, {"FTDTARIH", tarih}, {"FTDFIRMA", firma}, {"FTDADI", QStringLiteral("FİRMA %1").arg(firma)},
                          {"FTDTOPLAMTUTAR", tutar}, {"FTDLIRATURU", lira}, {"FTDIPTAL", iptal}});
    }
    // Defaults describe a TRY invoice of firm 7, paper, with commission 100, pre-total 250 and
    // total 300; tests override single fields with designated initializers.
    struct Fatura {
        const char* seri = "A";
        int no = 1;
        int tip = 0;      // EFATURATYPE
        int servis = 0;   // EFATURASERVICE
        int statu = -1;   // EFATURASTATUS
        int tipKodu = 0;  // FTFATURATIPKODU
        // Currency as stored: 0 prints as TL and its amounts count in old lira, 1 is TRY, 2 is
        // USD, as the first test's printed units show.
        int lira = 1;
        int iptal = 0;
        int firma = 7;
        const char* komisyon = "100";
        const char* onToplam = "250";
        const char* toplam = "300";
        const char* efaturaNo = "";
    };
    // Inserts an invoice dated one day before kGun by default; the file number repeats the invoice
    // number, and VAT 10, CIF 1000 and commission type K9 are fixed.
    void fatura(const Fatura& f, const QString& tarih = gun(-1))
    {
        ekle("FTFATURA", {{"FTFATURASERI", f.seri}, {"FTFATURANO", f.no}, {"FTFATURATARIHI", tarih}, {"FTADRESID", f.firma},
                          {"FTADI", QStringLiteral("ÇINAR LOJİSTİK")}, {"FTDOSYAYIL", 2026}, {"FTDOSYANO", f.no},
                          {"EFATURATYPE", f.tip}, {"EFATURASERVICE", f.servis}, {"EFATURASTATUS", f.statu},
                          {"FTFATURATIPKODU", f.tipKodu}, {"FTLIRATURU", f.lira}, {"FTIPTAL", f.iptal},
                          {"FTKOMISYONTUTARI", f.komisyon}, {"FTONTOPLAMTUTAR", f.onToplam}, {"FTTOPLAMTUTAR", f.toplam},
                          {"FTBEYANNAMEKDVTUTARI", "10"}, {"FTCIFKIYMETI", "1000"}, {"FTKOMISYONTIPIKODU", "K9"},
                          {"EFATURAINVOICEID", f.efaturaNo}});
    }

    // Runs the chosen kind as the button does; the preview's pages come back.
    void calistir(int tur, int hesap = 0)
    {
        // Selects the list kind, ticks the currency radio button by its id and clicks the run
        // button, so the whole screen path runs: message, spreadsheet file or preview.
        ekran->setRaporTuru(tur);
        ekran->RGHesapTuruItems->button(hesap)->setChecked(true);
        QTest::mouseClick(ekran->BitBtn1, Qt::LeftButton);
    }
    // The list of the screen's request, opened in the screen's environment.
    ListeRaporu& ac(int tur, int hesap = 0)
    {
        // Starts from the screen's current request, so its dates, firm and check boxes all apply;
        // only the kind and currency change.
        RaporIstegi istek = ekran->Istek();
        istek.tur = tur;
        // The request counts currencies from 1, so radio id 0 becomes 1 and id 1 becomes 2, the
        // foreign currency of the demo test.
        istek.dovizCinsi = hesap + 1;
        return ListeRaporuAc(ekran->ortam(), istek);
    }
    QStringList sutun(ListeRaporu& r, const char* alan)
    {
        // Reads one field of every row from the first one; the dataset's cursor is left at its
        // end.
        QStringList out;
        for (r.ds.first(); !r.ds.eof(); r.ds.next()) out << r.ds.field(QLatin1String(alan)).asString();
        return out;
    }
    // The texts an element printed on every page, in order.
    static QStringList basilan(const report::PageModel& m, const QString& kaynak)
    {
        // Walks the pages in order and appends the text of each primitive that came from the named
        // element, so a repeated band yields one text per row.
        QStringList out;
        for (int p = 0; p < m.pageCount(); ++p)
            for (const report::Primitive* x : m.from(p, kaynak)) out << x->text;
        return out;
    }
};

TEST_F(ListeRaporlari, TryCollectionListAddsOldLiraAndNewLiraUsdListOnlyItsOwn)
{
    // An old-lira receipt of 5 000 000, a TRY one of 10 and a USD one of 7; the TRY list takes the
    // first two only.
    tahsilat(0, "A", 1, gun(-2), 7, "5000000", 0);
    tahsilat(0, "A", 2, gun(-1), 7, "10", 1);
    tahsilat(0, "A", 3, gun(-1), 7, "7", 2);
    calistir(0);
    ASSERT_EQ(onizlemeler.size(), 1);
    const report::PageModel& m = onizlemeler[0];
    EXPECT_EQ(m.title, QStringLiteral("Tahsil Makbuzu Listesi"));
    EXPECT_EQ(basilan(m, "LblBaslik"), QStringList{"23.02.2026 - 05.03.2026 TARİHLER ARASI TAHSİLAT LİSTESİ"});
    EXPECT_EQ(basilan(m, "LblHesapTuru"), QStringList{"Hesap Türü: TRY"});
    // One unit per row: the old-lira row prints TL, the TRY row prints TRY.
    EXPECT_EQ(basilan(m, "LblDvz"), (QStringList{"TL", "TRY"}));
    // Old-lira line: 5 000 000 + 10 × 1 000 000 = 15 000 000.
    EXPECT_EQ(basilan(m, "LblToplamBaslik1") + basilan(m, "LblToplam1") + basilan(m, "LblToplamBirim1"),
              (QStringList{"TOPLAM (TL):", "15.000.000,00", "TL"}));
    // New-lira line: 5 000 000 / 1 000 000 + 10 = 15.
    EXPECT_EQ(basilan(m, "LblToplamBaslik2") + basilan(m, "LblToplam2") + basilan(m, "LblToplamBirim2"),
              (QStringList{"(TRY):", "15,00", "TRY"}));

    // Currency radio 1 lists the USD receipt alone, numbered 1, with a single USD total line.
    calistir(0, 1);
    ASSERT_EQ(onizlemeler.size(), 2);
    const report::PageModel& usd = onizlemeler[1];
    EXPECT_EQ(basilan(usd, "QRSysDataNo"), QStringList{"1"});
    EXPECT_EQ(basilan(usd, "LblToplamBaslik1") + basilan(usd, "LblToplam1") + basilan(usd, "LblToplamBirim1"),
              (QStringList{"TOPLAM (USD):", "7,00", "USD"}));
    // A foreign-currency list prints no second total line at all.
    EXPECT_TRUE((basilan(usd, "LblToplamBaslik2") + basilan(usd, "LblToplam2")).isEmpty());
    EXPECT_TRUE(mesajlar.shown().isEmpty()) << mesajlar.shown().join(" | ").toStdString();
}

// A brokerage's year of debit notes passes 922 million TRY, the most a total
// in old lira (a million old lira to the new one) could hold in an amount:
// the old-lira line is kept in a wider total and printed whole.
TEST_F(ListeRaporlari, TryTotalsOfATrillionPrintTheirOldLiraLineWhole)
{
    // Kinds 0, 1 and 2 are collections, payments and debit notes; each receives a trillion in TRY,
    // and the collections also get an old-lira 5 000 000.
    tahsilat(0, "A", 1, gun(-2), 7, "5000000", 0);
    tahsilat(0, "A", 2, gun(-1), 7, "1000000000000", 1);
    tediye("A", 1, gun(-1), 7, "1000000000000", 1);
    dekont(1, gun(-1), 7, "1000000000000", 1);
    for (int tur : {0, 1, 2}) calistir(tur);
    ASSERT_EQ(onizlemeler.size(), 3) << mesajlar.shown().join(" | ").toStdString();
    // Per kind, index 0 is collections: 1 000 000 000 000 × 1 000 000 + 5 000 000 in old lira, 1
    // 000 000 000 000 + 5 in new lira.
    const char* eski[] = {"1.000.000.000.005.000.000,00", "1.000.000.000.000.000.000,00", "1.000.000.000.000.000.000,00"};
    const char* yeni[] = {"1.000.000.000.005,00", "1.000.000.000.000,00", "1.000.000.000.000,00"};
    for (int tur : {0, 1, 2}) {
        EXPECT_EQ(basilan(onizlemeler[tur], "LblToplam1"), QStringList{eski[tur]}) << tur;
        EXPECT_EQ(basilan(onizlemeler[tur], "LblToplam2"), QStringList{yeni[tur]}) << tur;
    }

    // Two invoices of CIF 500 000 000 000 each, in both invoice lists.
    fatura({.no = 1, .toplam = "600000000000"});
    fatura({.no = 2, .toplam = "600000000000"});
    // Sets every invoice's CIF value, both of the just-inserted ones, to 500 000 000 000.
    db().exec("UPDATE FTFATURA SET FTCIFKIYMETI = 500000000000");
    // The firm invoice list, kind 4, lists the chosen firm's invoices, so firm 7 is picked before
    // it runs.
    ekran->SecilenFirma = 7;
    calistir(3);
    calistir(4);
    ASSERT_EQ(onizlemeler.size(), 5) << mesajlar.shown().join(" | ").toStdString();
    for (int i : {3, 4}) {
        // Element 2 sums the CIF values, 2 × 500 000 000 000, and element 4 the totals, 2 × 600
        // 000 000 000; suffix _1 is the old-lira line, ×1 000 000, and _2 the new-lira one.
        EXPECT_EQ(basilan(onizlemeler[i], "LblToplam2_1"), QStringList{"1.000.000.000.000.000.000,00"}) << i;
        EXPECT_EQ(basilan(onizlemeler[i], "LblToplam4_1"), QStringList{"1.200.000.000.000.000.000,00"}) << i;
        EXPECT_EQ(basilan(onizlemeler[i], "LblToplam2_2"), QStringList{"1.000.000.000.000,00"}) << i;
        EXPECT_EQ(basilan(onizlemeler[i], "LblToplam4_2"), QStringList{"1.200.000.000.000,00"}) << i;
    }
    EXPECT_TRUE(mesajlar.shown().isEmpty()) << mesajlar.shown().join(" | ").toStdString();
}

TEST_F(ListeRaporlari, RowTextsAndOrderOfEveryList)
{
    // Collections: cash without a series, credit card, bank transfer, cheque; by date, series, number.
    tahsilat(0, "", 12, gun(-3), 7, "1", 1);
    // Same date for the series-less cash receipt and series B, so the empty series sorts first;
    // the two gun(-2) rows then order by number, 4 before 9.
    tahsilat(3, "B", 5, gun(-3), 7, "1", 1);
    tahsilat(1, "A", 9, gun(-2), 7, "1", 1, "TR-001");
    tahsilat(2, "A", 4, gun(-2), 7, "1", 1, "", "ÇEK-77");
    calistir(0);
    ASSERT_EQ(onizlemeler.size(), 1);
    // Cash without a series prints "-12", the cheque its cheque number and the transfer its
    // account number; the card receipt B - 5 adds no text here, so four rows give three texts.
    EXPECT_EQ(basilan(onizlemeler[0], "LblMakbuzNo"), (QStringList{"-12", "ÇEK-77", "TR-001"}));
    // Likewise three type texts for four rows, in the rows' order.
    EXPECT_EQ(basilan(onizlemeler[0], "DbFTTMTAHSILTURUSTR"), (QStringList{"TAHS.MAKBUZU", "ÇEK", "BANKA HAVALE"}));
    EXPECT_EQ(basilan(onizlemeler[0], "QRSysDataNo"), (QStringList{"1", "2", "3", "4"}));
    ListeRaporu& t = ac(0);
    // The dataset's number column joins series and number with " - ", and a receipt without a
    // series shows its number alone.
    EXPECT_EQ(sutun(t, "FTTMNO"), (QStringList{"12", "B - 5", "A - 4", "A - 9"}));

    // Payments by series and number only; debit notes by number, void ones left out.
    tediye("B", 1, gun(-5), 7, "1", 1);
    tediye("A", 2, gun(-1), 7, "1", 1);
    tediye("A", 1, gun(-2), 7, "1", 1);
    // Payments order by series and number regardless of their dates.
    EXPECT_EQ(sutun(ac(1), "FTTEDIYEMAKBUZNOSTR"), (QStringList{"A - 1", "A - 2", "B - 1"}));
    dekont(30, gun(-5), 7, "1", 1);
    dekont(10, gun(-1), 7, "1", 1);
    dekont(20, gun(-2), 7, "1", 1, 1);
    // Note 20 is void, so only 10 and 30 remain, in number order although 30 is older.
    EXPECT_EQ(sutun(ac(2), "FTDSIRANO"), (QStringList{"10", "30"}));

    // Invoices: net amount by layout, old lira divided, e-invoice number, void left out.
    const struct {
        // Each case pairs an invoice with the number, net amount and unit it should print.
        Fatura f;
        const char* faturaNo;
        const char* net;
        const char* dvz;
    } durumlar[] = {
        {{.seri = "A", .no = 1, .tipKodu = 0}, "A - 1", "100,00", "TRY"},
        {{.seri = "A", .no = 2, .tipKodu = 2}, "A - 2", "250,00", "TRY"},
        {{.seri = "A", .no = 3, .tipKodu = 5}, "A - 3", "100,00", "TRY"},
        {{.seri = "B", .no = 1, .tipKodu = 4, .lira = 0, .komisyon = "0", .onToplam = "3500000", .toplam = "4130000"},
         "B - 1", "3,50", "TL"},
        {{.seri = "", .no = 9}, "9", "100,00", "TRY"},
        {{.seri = "EFA", .no = 4, .tip = 1, .servis = 2, .statu = 6, .efaturaNo = "EFA2026000000004"},
         "EFA2026000000004", "100,00", "TRY"},
    };
    // The six cases, plus a void invoice A - 5 that must not appear anywhere.
    for (const auto& d : durumlar) fatura(d.f);
    fatura({.seri = "A", .no = 5, .iptal = 1});
    // Second preview of this test, after the collections list at the start.
    calistir(3);
    ASSERT_EQ(onizlemeler.size(), 2);
    const report::PageModel& m = onizlemeler[1];
    QStringList no, net, dvz;
    // Ordered by series and number: "" < "A" < "B" < "EFA".
    for (int i : {4, 0, 1, 2, 3, 5}) {
        no << QLatin1String(durumlar[i].faturaNo);
        net << QLatin1String(durumlar[i].net);
        dvz << QLatin1String(durumlar[i].dvz);
    }
    EXPECT_EQ(basilan(m, "DbFTFATURASERINOSTR"), no);
    EXPECT_EQ(basilan(m, "LblNet"), net);
    EXPECT_EQ(basilan(m, "LblDvz"), dvz);
    // The old-lira invoice keeps its stored total.
    EXPECT_TRUE(basilan(m, "DbFTTOPLAMTUTAR").contains(QStringLiteral("4.130.000,00")));
    // The commission-type code K9 is shown by its name from KOMISYONTIPI.
    EXPECT_EQ(sutun(ac(3), "FTKOMISYONTIPISTR").value(0), QStringLiteral("İTHALAT KOMİSYONU"));
    // Only the case with tip 1 reads as e-Fatura; default tip 0 reads as Kağıt.
    EXPECT_EQ(sutun(ac(3), "EFATURATYPESTR"), (QStringList{"Kağıt", "Kağıt", "Kağıt", "Kağıt", "Kağıt", "e-Fatura"}));
    // First line in old lira (new lira × 1 000 000), second in new lira.
    EXPECT_EQ(basilan(m, "LblToplam4_1"), QStringList{"1.504.130.000,00"});
    // Same sum in new lira; the void A - 5 is in neither line.
    EXPECT_EQ(basilan(m, "LblToplam4_2"), QStringList{"1.504,13"});
}

TEST_F(ListeRaporlari, FirmAndEInvoiceFilters)
{
    // For each of firms 7 and 8, one collection, one payment and one debit note, numbered after
    // the firm.
    for (int firma : {7, 8}) {
        tahsilat(0, "A", firma, gun(-1), firma, "1", 1);
        tediye("A", firma, gun(-1), firma, "1", 1);
        dekont(firma, gun(-1), firma, "1", 1);
    }
    // The firm box without a firm lists every firm; with one, only that firm;
    // unticked again on the same layout, every firm once more.
    ekran->CheckBoxListeFirmaBazinda->setChecked(true);
    // The box is ticked, but no firm has been chosen yet in this test, so both firms' documents
    // come back.
    for (int tur : {0, 1, 2}) EXPECT_EQ(ac(tur).ds.recordCount(), 2) << tur;
    ekran->SecilenFirma = 8;
    const char* firmaKolonu[] = {"FTTMFIRMA", "FTTDFIRMA", "FTDFIRMA"};
    // Each kind filters on its own firm column, listed here in kind order.
    for (int tur : {0, 1, 2}) EXPECT_EQ(sutun(ac(tur), firmaKolonu[tur]), QStringList{"8"}) << tur;
    ekran->CheckBoxListeFirmaBazinda->setChecked(false);
    // Unticking the box lifts the filter although SecilenFirma is still 8.
    for (int tur : {0, 1, 2}) EXPECT_EQ(ac(tur).ds.recordCount(), 2) << tur;

    // e-Invoices: TÜRKKEP ones count once delivered; integrator 1 never unless asked for.
    int no = 0;
    // Invoices 1 to 7 use integrator 2 with statuses -1, 0, 3, 8, 9, 10 and 15; none of them is
    // listed without drafts.
    for (int statu : {-1, 0, 3, 8, 9, 10, 15}) fatura({.no = ++no, .servis = 2, .statu = statu});
    // Invoice 8, integrator 2 with status 4, is the only integrator-2 invoice listed without
    // drafts.
    fatura({.no = ++no, .servis = 2, .statu = 4});
    // Invoice 9, integrator 1, is listed only once drafts are included.
    fatura({.no = ++no, .servis = 1, .statu = 6});
    // Invoice 10 and, next, invoice 11 of firm 8 have no integrator; both are listed.
    fatura({.no = ++no, .servis = 0, .statu = -1});
    fatura({.no = ++no, .servis = 0, .firma = 8});
    ekran->SecilenFirma = 8; // kind 3 is not narrowed by the firm
    EXPECT_EQ(sutun(ac(3), "FTFATURANO"), (QStringList{"8", "10", "11"}));
    ekran->SecilenFirma = 7;
    // Kind 4 keeps firm 7's listed invoices only, so invoice 11 of firm 8 drops out.
    EXPECT_EQ(sutun(ac(4), "FTFATURANO"), (QStringList{"8", "10"}));
    ekran->ChkTaslakDahil->setChecked(true);
    // With drafts all eleven invoices appear in kind 3, and the ten of firm 7 in kind 4.
    EXPECT_EQ(ac(3).ds.recordCount(), 11);
    EXPECT_EQ(ac(4).ds.recordCount(), 10);

    // The commission-type columns stay out when the office's layout is not 0.
    dm().Sabit.FaturaTuru = 3;
    EXPECT_FALSE(ac(4).GorunurAlanlar().contains(QStringLiteral("FTKOMISYONTIPISTR")));
}

// A document stamped in the last second of the last day, with milliseconds,
// belongs to the period; one at the first moment of the next day does not.
TEST_F(ListeRaporlari, ThePeriodRunsToTheStartOfTheDayAfterTheLast)
{
    // 2026-03-05 23:59:59.500 is inside the period, 2026-03-06 00:00:00 outside.
    const QString sonAn = gun(0, "23:59:59.500");
    const QString ertesi = gun(1, "00:00:00");
    int no = 0;
    for (const QString& t : {sonAn, ertesi}) {
        ++no;
        tahsilat(0, "A", no, t, 7, "1", 1);
        tediye("A", no, t, 7, "1", 1);
        dekont(no, t, 7, "1", 1);
        // Invoice number follows the loop, so each moment gets its own invoice.
        fatura({.no = no}, t);
    }
    for (int tur = 0; tur <= 4; ++tur) {
        // Set before each kind, since kind 4 lists firm 7's invoices only.
        ekran->SecilenFirma = 7;
        EXPECT_EQ(ac(tur).ds.recordCount(), 1) << tur;
    }
}

TEST_F(ListeRaporlari, NoRowsAndAStartAfterTheEndShowTheMessage)
{
    tahsilat(0, "A", 1, gun(-1), 7, "1", 1);
    // The start date, kGun, now comes after the end date, five days earlier, so no row can match
    // and the receipt of gun(-1) is not listed either.
    ekran->DateTimePicker1->setDate(kGun);
    ekran->DateTimePicker2->setDate(kGun.addDays(-5));
    calistir(0);
    // Exactly one message and no preview: an empty selection stops the run before the preview
    // opens.
    EXPECT_EQ(mesajlar.shown(), QStringList{"Rapora esas kayıt bulunamadı!"});
    EXPECT_TRUE(onizlemeler.isEmpty());
}

TEST_F(ListeRaporlari, SpreadsheetFilesOfTheLists)
{
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(QStringLiteral("liste.xls"));
    // The screen's clock is fixed at 09:07:05 on kGun, which fixes the suggested file name.
    ekran->Saat = test::TestSaati{kGun, QTime(9, 7, 5)}.simdi();
    QString onerilen;
    // Records the suggested name and returns an empty path, which the screen takes as a cancelled
    // save.
    ekran->KaydedilecekDosyaSec = [&](const QString& oneri) {
        onerilen = oneri;
        return QString();
    };
    tahsilat(2, "A", 1, gun(-1), 7, "1234.56", 1, "", "ÇEK-1");
    ekran->ChkExcel->setChecked(true);

    // Cancelled: nothing written, nothing shown.
    calistir(0);
    // The suggestion joins the list's name with day, month, year, hour, minute and second,
    // unpadded and dot-separated.
    EXPECT_EQ(onerilen, QStringLiteral("Export_TahsilatlarListesi_5.3.2026.9.7.5.xls"));
    EXPECT_TRUE(mesajlar.shown().isEmpty());
    // With the spreadsheet box ticked, a run writes a file instead of opening the preview, so
    // nothing is previewed even when a file is written.
    EXPECT_TRUE(onizlemeler.isEmpty());

    ekran->KaydedilecekDosyaSec = [&](const QString&) { return yol; };
    calistir(0);
    EXPECT_TRUE(onizlemeler.isEmpty());
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bayt = f.readAll();
    // The file opens with the UTF-8 byte-order mark.
    ASSERT_TRUE(bayt.startsWith("\xEF\xBB\xBF"));
    // Every line feed is part of a CR LF pair.
    EXPECT_EQ(bayt.count("\n"), bayt.count("\r\n"));
    // The mark's three bytes are skipped; split leaves an empty piece after the final CR LF, hence
    // five pieces for title, sub-title, captions and one row.
    const QStringList satirlar = QString::fromUtf8(bayt.mid(3)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(satirlar.size(), 5);
    EXPECT_EQ(satirlar[0], QStringLiteral("23.02.2026 - 05.03.2026 TARİHLER ARASI TAHSİLAT LİSTESİ"));
    EXPECT_EQ(satirlar[1], QStringLiteral("Hesap Türü: TRY"));
    // Captions are tab-separated and each is followed by a tab; the last two columns are captioned
    // with their field names.
    EXPECT_EQ(satirlar[2], QStringLiteral("Türü\tMakbuz No\tTarih\tFirma Ünvanı\tVergi No\tTutarı\tDvz\tFTTCEKNO\tFTTCEKTAHSILTARIHI\t"));
    EXPECT_TRUE(satirlar[3].startsWith(QStringLiteral("ÇEK\tA - 1\t04.03.2026")));
    // The holder has no tax number, so that column is empty; 1234.56 prints as 1.234,56 and the
    // cheque's collection date is empty.
    EXPECT_TRUE(satirlar[3].endsWith(QStringLiteral("\tFİRMA 7\t\t1.234,56\tTRY\tÇEK-1\t\t"))) << satirlar[3].toStdString();

    // The firm's invoice list: the firm's name as the sub-title.
    fatura({.no = 1});
    ekran->SecilenFirma = 7;
    calistir(4);
    // The file at the same path is reopened to read what the kind-4 run wrote over it.
    f.close();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList fs = QString::fromUtf8(f.readAll().mid(3)).split(QStringLiteral("\r\n"));
    EXPECT_EQ(fs.value(0), QStringLiteral("23.02.2026 - 05.03.2026 TARİHLER ARASI FİRMA BAZINDA KESİLEN FATURALAR LİSTESİ"));
    // The firm list's sub-title names the chosen firm in place of the currency line.
    EXPECT_EQ(fs.value(1), QStringLiteral("Firma: ÇINAR LOJİSTİK"));
    EXPECT_TRUE(fs.value(2).startsWith(QStringLiteral("Fatura No\tTarih\tİthalatçı/İhracatçı Firma\tBeyanname No\tT.Tarih\tDosya No\t")))
        << fs.value(2).toStdString();
}

// The file reads its rows a page at a time: written in pages of one, two and
// three rows it is the file written from one page, byte for byte. The rows
// are saved out of the list's order (a page keeps the list's order, not the
// keys'), with Turkish series ("Ç" between "C" and "D") and rows alike in
// date, series and number that straddle the pages' ends.
TEST_F(ListeRaporlari, AFileWrittenInSmallPagesIsTheFileWrittenWhole)
{
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(QStringLiteral("liste.xls"));
    // Every save goes to the same path; dosya() deletes it before each run so a stale file can
    // never pass.
    ekran->KaydedilecekDosyaSec = [&](const QString&) { return yol; };
    ekran->ChkExcel->setChecked(true);
    ekran->SecilenFirma = 7;
    // D - 1 is the newest row, so it comes last in the collection list.
    tahsilat(0, "D", 1, gun(-1), 7, "1", 1);
    for (int kopya = 0; kopya < 3; ++kopya)
        tahsilat(kopya, "Ç", 5, gun(-2, "11:30:00"), 7, kopya == 1 ? "2" : "3", 1);
    // C - 9 and the series-less no. 2 share the Ç rows' date and time, so series order alone
    // places them: "", C, Ç.
    tahsilat(0, "C", 9, gun(-2, "11:30:00"), 7, "4", 1);
    tahsilat(0, "", 2, gun(-2, "11:30:00"), 7, "5", 1);
    for (int kopya = 0; kopya < 2; ++kopya)
        tahsilat(1, "A", 3, gun(-4), 7, kopya ? "6" : "7", 1);
    for (const char* seri : {"Ç", "D", "C"})
        for (int kopya = 0; kopya < 2; ++kopya)
            fatura({.seri = seri, .no = 4, .komisyon = kopya ? "70" : "80"}, gun(-1 - kopya));
    // C - 2 carries the default date of gun(-1).
    fatura({.seri = "C", .no = 2});

    const auto dosya = [&](int tur, int sayfa) {
        // sayfaBoyu sets how many rows a page reads and returns the previous size, which is put
        // back after the run.
        const int once = ListeRaporu::sayfaBoyu(sayfa);
        QFile::remove(yol);
        calistir(tur);
        ListeRaporu::sayfaBoyu(once);
        QFile f(yol);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // Invoices order by series and number only, so C - 2 precedes both C - 4 rows whatever their
    // dates.
    const QStringList faturalar{"C - 2", "C - 4", "C - 4", "Ç - 4", "Ç - 4", "D - 4", "D - 4"};
    const struct {
        int tur;
        // Column index, counted from 0 among the tab-separated fields, of the number to compare.
        int kolon; // of the receipt or invoice number
        QStringList numaralar;
    } listeler[] = {
        {0, 1, {"A - 3", "A - 3", "2", "C - 9", "Ç - 5", "Ç - 5", "Ç - 5", "D - 1"}},
        {3, 0, faturalar},
        {4, 0, faturalar},
    };
    for (const auto& l : listeler) {
        // A page size of 1000 holds all rows at once; this whole file is the reference.
        const QByteArray butun = dosya(l.tur, 1000);
        const QStringList satirlar = QString::fromUtf8(butun.mid(3)).split(QStringLiteral("\r\n"));
        // Title, sub-title, captions, the rows, the empty rest after the last CR LF.
        ASSERT_EQ(satirlar.size(), 3 + l.numaralar.size() + 1) << l.tur;
        QStringList numaralar;
        // Stops before the final empty piece.
        for (qsizetype i = 3; i + 1 < satirlar.size(); ++i)
            numaralar << satirlar[i].split(u'\t').value(l.kolon);
        EXPECT_EQ(numaralar, l.numaralar) << l.tur;
        if (l.tur == 4) {
            EXPECT_EQ(satirlar[1], QStringLiteral("Firma: ÇINAR LOJİSTİK"));
        }
        for (int sayfa : {1, 2, 3})
            EXPECT_EQ(dosya(l.tur, sayfa), butun) << "kind " << l.tur << ", pages of " << sayfa;
    }
    EXPECT_TRUE(onizlemeler.isEmpty());
}

// The file is the list as it stood when its writing began: another desk that
// deletes, changes and adds receipts once the keys are read changes
// nothing of it; the next file shows what it saved.
TEST_F(ListeRaporlari, AFileReadInPagesIsTheListOfOneMoment)
{
    // The skip text gives the reason this test does not run on SQL Server.
    KF_SKIP_ON_SQLSERVER("the server's moment holds a save into what it read until it ends: a desk of the same process "
                         "would wait for itself");
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(QStringLiteral("liste.xls"));
    ekran->KaydedilecekDosyaSec = [&](const QString&) { return yol; };
    ekran->ChkExcel->setChecked(true);
    // Four receipts A - 1 to A - 4, one day apart, each of 10.
    for (int no = 1; no <= 4; ++no)
        tahsilat(0, "A", no, gun(-no), 7, "10", 1);
    const auto dosya = [&] {
        QFile::remove(yol);
        calistir(0);
        QFile f(yol);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // Pages of one row, so the list is read in four page statements after the keys.
    const int once = ListeRaporu::sayfaBoyu(1);
    // The reference file, written with no other connection at work.
    const QByteArray ilk = dosya();
    int sayfalar = 0;
    // A connection's new statements pass here: the other desk saves as the first page is asked for.
    Connection::setTextCheck([&](const Connection&, const QString& sql) {
        // The other desk acts only at the first page statement; the counter is raised only when
        // that text is seen.
        if (!sql.contains(QStringLiteral("IN (:A0")) || ++sayfalar != 1)
            return;
        // A second connection to the same database plays the other desk.
        std::unique_ptr<Connection> masa = db().openAnother();
        masa->exec(QStringLiteral("DELETE FROM FTTAHSILMAKBUZU WHERE FTTAHSILMAKBUZUSIRANO = 1"));
        masa->exec(QStringLiteral("UPDATE FTTAHSILMAKBUZU SET FTTMTOPLAMTUTAR = 99 WHERE FTTAHSILMAKBUZUSIRANO = 3"));
        // Adds receipt A - 9 inside the period, which the running file must not include.
        masa->exec(QStringLiteral("INSERT INTO FTTAHSILMAKBUZU (FTTAHSILTURU, FTTAHSILMAKBUZUSERINO, FTTAHSILMAKBUZUSIRANO, "
                                  "FTTAHSILMAKBUZUTARIHI, FTTMFIRMA, FTTMLIRATURU, FTTMTOPLAMTUTAR) "
                                  "VALUES (0, 'A', 9, :T, 7, 1, 5)"),
                   {{QStringLiteral("T"), gun(-1)}});
    });
    const QByteArray araya = dosya();
    // Checks the embedded statements after the hook's work, before the page size is restored.
    test::checkEmbeddedStatements();
    ListeRaporu::sayfaBoyu(once);
    // The page statement's text reached the hook exactly once.
    EXPECT_EQ(sayfalar, 1);
    EXPECT_EQ(araya, ilk) << "the file is the list of the moment its writing began";
    // The hook is still set here, but the counter is already past 1, so this run meets no other
    // desk's changes.
    EXPECT_NE(dosya(), ilk) << "the next file shows what the other desk saved";
}

// A year's list of a large office reads for seconds before its first line:
// its progress shows while the statement runs, and İptal stops it with no
// file and no message.
TEST_F(ListeRaporlari, TheListsReadingShowsItsProgressAndIptalStopsIt)
{
    // sqlite3_stmt_busy is used below, so this test needs the SQLite connection.
    KF_SKIP_ON_SQLSERVER("the pulse within a statement is the embedded file's");
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(QStringLiteral("liste.xls"));
    ekran->KaydedilecekDosyaSec = [&](const QString&) { return yol; };
    for (int no = 1; no <= 3; ++no)
        tahsilat(0, "A", no, gun(-1), 7, "10", 1);
    ekran->ChkExcel->setChecked(true);
    // The file reads the list in the report's moment, on the connection its dataset is given.
    const auto okuyor = [this] {
        const QString ad = QStringLiteral("QrpTahsilMakbuzuListe");
        if (!ekran->ortam().RaporAcik(ad))
            return false;
        sqlite3* h = ekran->ortam().Rapor<ListeRaporu>(ad, {}).ds.connection()->sqliteHandle();
        // sqlite3_next_stmt walks every prepared statement of the handle, starting from null.
        for (sqlite3_stmt* s = sqlite3_next_stmt(h, nullptr); s; s = sqlite3_next_stmt(h, s))
            if (sqlite3_stmt_busy(s) && QString::fromUtf8(sqlite3_sql(s)).contains(QStringLiteral("FTTAHSILMAKBUZU")))
                return true;
        return false;
    };
    // setTestSteps and IptalliSorguGecikmesi set test values and return the previous ones, which
    // are restored after the run.
    StatementPulse::setTestSteps(1);
    const int gecikme = IptalliSorguGecikmesi(0);
    bool okurkenGordu = false;
    // A zero-interval timer fires on each pass of the event loop, including the one the progress
    // dialog runs while the statement reads.
    QTimer iptal;
    QObject::connect(&iptal, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* p = qobject_cast<QProgressDialog*>(w); p && p->objectName() == QLatin1String("Progress") &&
                                                             p->labelText() == QStringLiteral("Rapor hazırlanıyor...")) {
                okurkenGordu = okurkenGordu || okuyor();
                // Cancels the dialog whether or not the statement was seen busy; okurkenGordu
                // records whether it was, once true it stays true.
                p->cancel();
            }
    });
    iptal.start(0);
    calistir(0);
    iptal.stop();
    IptalliSorguGecikmesi(gecikme);
    StatementPulse::setTestSteps(0);
    EXPECT_TRUE(okurkenGordu) << "the progress shows while the list is read";
    EXPECT_FALSE(QFile::exists(yol));
    EXPECT_TRUE(mesajlar.shown().isEmpty()) << mesajlar.shown().join(u'|').toStdString();
}

TEST_F(ListeRaporlari, ALongListNumbersOnAcrossPagesAndGivesTheSameTotalsTwice)
{
    // 95 receipts spread over the nine days before and on kGun, all inside the period; the first
    // is 1234.56, the other 94 are 10.
    for (int i = 1; i <= 95; ++i)
        tahsilat(0, "A", i, gun(-(i % 9)), 7, i == 1 ? "1234.56" : "10", 1);
    ListeRaporu& r = ac(0);
    // The list's report is prepared directly, bypassing the screen and its preview.
    const report::PageModel m = report::prepare(r.rapor);
    ASSERT_GE(m.pageCount(), 3);
    QStringList numaralar = basilan(m, "QRSysDataNo");
    ASSERT_EQ(numaralar.size(), 95);
    // Row numbers run 1 to 95 across pages with no restart.
    for (int i = 0; i < 95; ++i) EXPECT_EQ(numaralar[i], QString::number(i + 1));
    for (int p = 0; p < m.pageCount(); ++p) {
        // Each page prints one page number and repeats the column header.
        ASSERT_EQ(m.from(p, "QRSysDataSayfa").size(), 1u) << p;
        EXPECT_EQ(m.from(p, "QRSysDataSayfa")[0]->text, QStringLiteral("Sayfa No: %1").arg(p + 1));
        EXPECT_FALSE(m.from(p, "CapFTTMADI").empty()) << "column header on page " << p + 1;
    }
    const QStringList toplam = basilan(m, "LblToplam1") + basilan(m, "LblToplam2");
    // 1 234,56 + 94 × 10 = 2 174,56 in new lira; the old-lira line is that times 1 000 000.
    EXPECT_EQ(toplam, (QStringList{"2.174.560.000,00", "2.174,56"}));
    // A second prepare of the same report gives the same total, so totals start afresh with each
    // preparation.
    EXPECT_EQ(basilan(report::prepare(r.rapor), "LblToplam2"), QStringList{"2.174,56"});

    // The PDF and PNG stay in the build folder after the test.
    const QString pdf = QStringLiteral(KF_BINARY_DIR "/TQrpTahsilMakbuzuListe.pdf");
    ASSERT_TRUE(report::writePdf(m, pdf));
    ASSERT_TRUE(report::writePng(m, 0, QStringLiteral(KF_BINARY_DIR "/TQrpTahsilMakbuzuListe.png"), 100));
    const QString metin = test::pdfMetni(pdf);
    EXPECT_TRUE(metin.contains(QStringLiteral("TARİHLER ARASI TAHSİLAT LİSTESİ"))) << metin.left(400).toStdString();
    EXPECT_TRUE(metin.contains(QStringLiteral("1.234,56")));
    EXPECT_TRUE(metin.contains(QStringLiteral("FİRMA 7")));
    // The PDF has as many pages as the model.
    EXPECT_EQ(test::pdfSayfaSayisi(pdf), m.pageCount());
}

TEST_F(ListeRaporlari, ThePreviewSavesAsWorkbookTextRtfAndHtml)
{
    tahsilat(0, "A", 1, gun(-2), 7, "1234.56", 1);
    tahsilat(2, "A", 2, gun(-1), 7, "10", 1, "", "ÇEK-9");
    QTemporaryDir klasor;
    QStringList yazilan;
    // This test's hook saves the open preview in five formats and then closes it, in place of the
    // fixture's capturing hook.
    report::PreviewWindow::onOpen = [&](report::PreviewWindow& w) {
        for (const char* uzanti : {"xlsx", "txt", "rtf", "html", "pdf"}) {
            const QString yol = klasor.filePath(QStringLiteral("liste.") + QLatin1String(uzanti));
            report::PreviewWindow::saveFileChooser = [yol](QWidget*, const QString& oneri) {
                // Each save suggests the report's title with a .pdf extension in the home folder,
                // whatever the format chosen.
                EXPECT_EQ(oneri, QDir::home().filePath(QStringLiteral("Tahsil Makbuzu Listesi.pdf")));
                return yol;
            };
            // The format follows the returned path's extension; only saves reporting success are
            // recorded.
            if (w.save()) yazilan << yol;
        }
        // An empty path from the chooser makes save() return false.
        report::PreviewWindow::saveFileChooser = [](QWidget*, const QString&) { return QString(); };
        EXPECT_FALSE(w.save());
        w.reject();
    };
    calistir(0);
    ASSERT_EQ(yazilan.size(), 5);

    // The workbook: the captions of the printed columns, typed cells per row.
    const auto sayfa = XlsxOku(yazilan[0]);
    ASSERT_TRUE(sayfa);
    // A header row and the two receipts.
    ASSERT_EQ(sayfa->satirSayisi(), 3);
    const QStringList baslik = sayfa->satirlar[0];
    // indexOf counts from 0, while hucre takes a 1-based row and column, hence the + 1 below.
    const int tutar = int(baslik.indexOf(QStringLiteral("Tutarı")));
    const int tarih = int(baslik.indexOf(QStringLiteral("Tarih")));
    ASSERT_GE(tutar, 0);
    ASSERT_GE(tarih, 0);
    EXPECT_TRUE(baslik.contains(QStringLiteral("Firma Ünvanı")));
    EXPECT_EQ(sayfa->hucre(2, tutar + 1).toDouble(), 1234.56);
    // Column letter of the amount from 'A' plus its index, then row 2; this covers the first 26
    // columns only.
    const QString hucreAdi = QString(QChar(u'A' + tutar)) + u'2';
    // The amount is stored as a number cell, not as text.
    EXPECT_TRUE(sayfa->sayiHucreleri.contains(hucreAdi));
    // A date cell is a number of days (3 March 2026 = 46084).
    EXPECT_EQ(int(sayfa->hucre(2, tarih + 1).toDouble()), 46084);
    // Row 3 is the cheque receipt of type 2.
    EXPECT_EQ(sayfa->hucre(3, int(baslik.indexOf(QStringLiteral("Türü"))) + 1), QStringLiteral("ÇEK"));

    const auto oku = [](const QString& yol) {
        QFile f(yol);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QString metin = QString::fromUtf8(oku(yazilan[1]).mid(3));
    EXPECT_TRUE(metin.contains(QStringLiteral("TARİHLER ARASI TAHSİLAT LİSTESİ")));
    // The text file has the row number first and prints the receipt number as "A-1", without the
    // spaces of the dataset column.
    EXPECT_TRUE(metin.contains(QStringLiteral("1\tTAHS.MAKBUZU\tA-1\t")));
    EXPECT_TRUE(metin.contains(QStringLiteral("1.234,56")));
    const QByteArray rtf = oku(yazilan[2]);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    EXPECT_TRUE(rtf.contains("\\u199?EK-9")); // "Ç" as its Unicode escape
    EXPECT_TRUE(rtf.contains("1.234,56"));
    const QString html = QString::fromUtf8(oku(yazilan[3]));
    EXPECT_TRUE(html.contains(QStringLiteral(">ÇEK-9</span>")));
    EXPECT_TRUE(html.contains(QStringLiteral(">1.234,56</span>")));
    EXPECT_TRUE(test::pdfMetni(yazilan[4]).contains(QStringLiteral("1.234,56")));
}

// The demo office fills every list; each is written as its layout's PDF and
// PNG in the build folder, and the screen is shown at 1024 x 768.
TEST(ListeRaporlariDemo, EveryListOfTheDemoOfficeAsPdfAndPng)
{
    // The demo office builds its own database; the fixture is not used here.
    test::DemoOfisi ofis;
    ASSERT_TRUE(ofis.kuruldu());
    ScriptedMessages mesajlar;
    TfrmRaporlar ekran(ofis.dm());
    ekran.show();
    ekran.move(0, 0);
    // The screen's frame must fit within 1024 × 768.
    EXPECT_LE(ekran.frameGeometry().width(), 1024);
    EXPECT_LE(ekran.frameGeometry().height(), 768);
    ekran.grab().save(QStringLiteral(KF_BINARY_DIR "/TfrmRaporlar.png"));

    // The lists run from a request, without the screen.
    TDM1& dm = ofis.dm();
    RaporOrtami ortam(dm);
    // The period is the current year to today, since the demo data is dated against the real
    // clock.
    const QDate bugun = QDate::currentDate();
    RaporIstegi istek;
    istek.ilk = QDate(bugun.year(), 1, 1);
    istek.son = bugun;
    Dataset firma(dm.ADOConnection1);
    // The firm of the first non-void invoice, so the firm invoice list has rows.
    firma.setSql(QStringLiteral("SELECT FTADRESID FROM FTFATURA WHERE FTIPTAL <> 1 ORDER BY FTFATURAID"));
    firma.open();
    ASSERT_FALSE(firma.isEmpty());
    istek.firma = int(firma.field(QStringLiteral("FTADRESID")).asInteger());
    // Every document list from BelgeListeleri, each for currency 1 and currency 2.
    for (const BelgeListesi& t : BelgeListeleri()) {
        for (int doviz : {1, 2}) {
            istek.tur = t.tur;
            istek.dovizCinsi = doviz;
            ListeRaporu& r = ListeRaporuAc(ortam, istek);
            // Currency 2 only checks that each row's currency column holds 2, and writes no files.
            if (doviz == 2) {
                // Foreign-currency lists hold their currency only.
                for (r.ds.first(); !r.ds.eof(); r.ds.next())
                    EXPECT_EQ(r.ds.field(QLatin1String(t.liraKolonu)).asInteger(), 2) << t.sinif;
                continue;
            }
            // Each list must have rows in currency 1 before its files are written.
            EXPECT_GT(r.ds.recordCount(), 0) << t.sinif;
            const report::PageModel m = report::prepare(r.rapor);
            const QString ad = QStringLiteral(KF_BINARY_DIR "/") + QLatin1String(t.sinif);
            ASSERT_TRUE(report::writePdf(m, ad + QStringLiteral(".pdf")));
            ASSERT_TRUE(report::writePng(m, 0, ad + QStringLiteral(".png"), 100));
            const QString metin = test::pdfMetni(ad + QStringLiteral(".pdf"));
            EXPECT_TRUE(metin.contains(QStringLiteral("Firma Ünvanı")) || metin.contains(QStringLiteral("İthalatçı")))
                << t.sinif;
            // At least one amount in the form 1.234,56: dotted thousands, comma, two decimals.
            EXPECT_TRUE(metin.contains(QRegularExpression(QStringLiteral("\\d{1,3}(\\.\\d{3})*,\\d{2}")))) << t.sinif;
            EXPECT_TRUE(metin.contains(QStringLiteral("Sayfa No: 1"))) << t.sinif;
            // Nothing printed runs out of its box unnoticed: a cut text is marked clipped.
            for (int p = 0; p < m.pageCount(); ++p)
                for (const report::Primitive& x : m.pages[std::size_t(p)].items)
                    if (x.type == report::Primitive::Type::Text && !x.clipped) {
                        // The right edge of any text not marked clipped stays within 10 mm of the
                        // paper's right edge, allowing 0.5 mm.
                        EXPECT_LE(x.rect.right(), m.paperMm.width() - 10 + 0.5) << t.sinif << " " << x.text.toStdString();
                    }
        }
    }
    EXPECT_TRUE(mesajlar.shown().isEmpty()) << mesajlar.shown().join(" | ").toStdString();
}

} // namespace
} // namespace test_liste_raporlari
