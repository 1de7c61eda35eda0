// The service-item chooser on a database: whose items it lists, the CIF$ sum
// by tariff chapters, what it hands back to the invoice, and the two windows
// of the calculation log.

#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include "IfadeKesici.h"
#include "LookupFixture.h"
#include "ParaYazdir.h"
#include "invoicing/dialogs/TfrmFaturaKalemSec.h"
#include "invoicing/dialogs/TfrmFormulDetayGosterOnayla.h"
#include "invoicing/dialogs/TfrmHesapAciklama.h"
#include "invoicing/pricing/VeritabaniFiyatKaynagi.h"
#include "platform/Dataset.h"
#include "platform/ui/Messages.h"

namespace test_kalem_secimi {
using namespace kf;

namespace {

// Exercises the invoice service-item chooser against a LookupFixture database. SetUp seeds one
// customs file (2024/15) with three tariff lines, kalem() adds catalogue items, faturaAc() opens
// one invoice row in DM1->AQFatura, and yanitHazirla() clears DM1's Secilen* answer fields.
// Chooser tests keep that order (items and invoice, then cleared answer, then show()), because the
// dialog reads the open invoice and the preset name and writes its choice back into DM1. Other
// tests call VeritabaniFiyatKaynagi directly for the chapter sum, and drive the transfer question
// and the log window on their own. m() parses a decimal literal into Money for comparisons.
Money m(const char* t) { return *Money::parse(QString::fromLatin1(t)); }

class KalemSecimi : public test::LookupFixture {
protected:
    void SetUp() override
    {
        test::LookupFixture::SetUp();
        // Customs file 2024/15 with 12 declared items; the price source finds it by year and
        // number, which is why 2024/16 below stands for a missing file.
        dosyaId = ekle("DOSYALAR", {{"DOSYAYIL", 2024}, {"DOSYANO", 15}, {"KALEMSAYISI", 12},
                                    {"BEYANTURU", "IM"}, {"TESCILNO", "24341300IM000123"}});
        // CIF$ per tariff line: 72… gives 1000, 74… gives 2000 and 85… gives 4000, so 7000 in all.
        // Every chapter-sum case below is a sum of these three.
        const char* kalemler[][2] = {{"7208100000", "1000"}, {"7408110000", "2000"}, {"8501100000", "4000"}};
        for (auto& k : kalemler)
            ekle("KALEMLER", {{"DOSYAID", dosyaId}, {"GTIP", k[0]}, {"CIFDOLAR", k[1]}});
    }

    // Adds an FTFATURAKALEM row. Firm 0 marks a general item, which the firm test shows to any
    // firm without items of its own; formul is the pricing method and standart the fixed fee as
    // text.
    qint64 kalem(const char* adi, const char* kodu, qint64 firma, int formul, const char* standart = "0")
    {
        return ekle("FTFATURAKALEM", {{"FTFATURAKALEMADI", QString::fromUtf8(adi)}, {"FTFATURAKALEMKODU", kodu},
                                      {"FTFIRMAID", firma}, {"FORMULTIPI", formul},
                                      {"FTFATURAKALEMSTANDARTUCRET", standart}, {"FTFORMULTOPLAMATIPI", 0}});
    }

    // The invoice the screen would hold open.
    void faturaAc(const QVariantMap& degerler)
    {
        // The new invoice row is the only row AQFatura holds, so whatever the chooser or the
        // pricing reads from it comes from the values given here.
        const qint64 id = ekle("FTFATURA", degerler);
        DM1->AQFatura->close();
        DM1->AQFatura->setSql(QStringLiteral("SELECT * FROM FTFATURA WHERE FTFATURAID = ") + QString::number(id));
        DM1->AQFatura->open();
    }

    // Empties every answer field so each check sees only this run's answer. adi is the name the
    // chooser starts on: "GENEL NAK" puts it on GENEL NAKLİYE, record 1.
    void yanitHazirla(const QString& adi = {})
    {
        DM1->SecilenFaturaKalemAdi = adi;
        DM1->SecilenFaturaKalemKodu.clear();
        DM1->SecilenFaturaKalemUcret = Money();
        DM1->SecilenFaturaKalemFormul.clear();
        DM1->SecilenFaturaKalemFormul_DetayAciklama.clear();
        DM1->SecilenFaturaKalemFormul_DetayKodu.clear();
        DM1->SecilenFaturaKalemFormul_DetayDeger.clear();
    }

    qint64 dosyaId = 0;
};

} // namespace

// Each piece is a literal prefix of GTIP. Included {72,74} gives 1000+2000 = 3000 and excluded
// gives 4000. " 74" matches nothing, so included gives 1000 and excluded 2000+4000 = 6000. "72'"
// matches nothing, leaving 2000 from 74.
TEST_F(KalemSecimi, ChapterSumUsesTheTypedPiecesAsBoundPrefixes)
{
    VeritabaniFiyatKaynagi k;
    struct Durum { QStringList parcalar; bool dahil; const char* cif; };
    // The SQL-like piece, "99", "7_" and "%" match no line, so included sums are 0 and excluded
    // sums are the full 7000.
    const Durum durumlar[] = {
        {{"72", "74"}, true, "3000"},
        {{"72", "74"}, false, "4000"},
        {{"72", " 74"}, true, "1000"},  // the blank stays part of the chapter
        {{"72", " 74"}, false, "6000"},
        {{"72'", "74"}, true, "2000"},  // an apostrophe is only compared
        {{"'); DELETE FROM KALEMLER; --"}, false, "7000"},
        {{"99"}, true, "0"},
        {{"7_"}, true, "0"},     // "_" and "%" are characters of the chapter, not wildcards
        {{"%"}, false, "7000"},
    };
    for (const Durum& c : durumlar)
        EXPECT_EQ(k.fasilCifDolari(2024, 15, c.parcalar, c.dahil), m(c.cif)) << c.parcalar.join('|').toStdString();
    // The quoted piece was only compared, so all three lines are still in KALEMLER.
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM KALEMLER"), 3);
    // A missing customs file sums to an empty Money, not an error.
    EXPECT_EQ(k.fasilCifDolari(2024, 16, {"72"}, true), Money()) << "no such customs file";
    EXPECT_EQ(k.dosyaKalemSayisi(2024, 15), 12);
    // A missing file gives no count at all, unlike 2024/15, which gives its stored 12.
    EXPECT_FALSE(k.dosyaKalemSayisi(2024, 16).has_value());
}

// Firm 5 owns O1 and sees only that row. Firm 6 owns nothing and firm 0 is general, so each sees
// the two general items. FirmaID is set before show(), and the row count is checked right after
// it.
TEST_F(KalemSecimi, AFirmWithItsOwnItemsSeesOnlyThem)
{
    kalem("GENEL MÜŞAVİRLİK", "G1", 0, 0, "100");
    kalem("GENEL NAKLİYE", "G2", 0, 0, "200");
    kalem("ÖZEL MÜŞAVİRLİK", "O1", 5, 0, "300");
    faturaAc({{"FTADRESID", 5}});
    struct Durum { const char* firma; int satir; };
    for (const Durum& c : {Durum{"5", 1}, Durum{"6", 2}, Durum{"0", 2}}) {
        yanitHazirla();
        TfrmFaturaKalemSec secim;
        secim.FirmaID = QString::fromLatin1(c.firma);
        secim.show();
        EXPECT_EQ(secim.grid()->model()->rowCount(), c.satir) << c.firma;
    }
}

// Every letter of the list shows: the column titles whole, and an item
// whose name wraps in its column with the dots of its capitals.
TEST_F(KalemSecimi, TheListShowsItsTitlesAndWrappedNamesWhole)
{
    // The name is long enough to wrap in its column, so row 0 must grow taller than row 1.
    kalem("GÜMRÜK MÜŞAVİRLİK HİZMET BEDELİ ÖZET BEYAN ÜZERİNDEN ÖDEME ÖNCESİ ÖN İNCELEME VE ÜRÜN UYGUNLUK DENETİMİ",
          "G1", 0, 1, "100");
    kalem("ÖNCEDEN ÖDENMİŞ ÜCRETLER", "G2", 0, 0, "250.5");
    faturaAc({{"FTDOSYAYIL", 2024}, {"FTDOSYANO", 15}});
    yanitHazirla();
    TfrmFaturaKalemSec secim;
    secim.show();
    // Lets the layout settle before widths and heights are measured.
    QCoreApplication::processEvents();
    QTableView* g = secim.grid();
    QHeaderView* baslik = g->horizontalHeader();
    for (int c = 0; c < g->model()->columnCount(); ++c)
        EXPECT_GE(g->columnWidth(c), baslik->sectionSizeHint(c)) << g->model()->headerData(c, Qt::Horizontal).toString().toStdString();
    EXPECT_GE(baslik->height(), baslik->sizeHint().height());
    // The header's total width fits the viewport, so the last title is not clipped at the right
    // edge.
    EXPECT_LE(baslik->length(), g->viewport()->width()) << "the last title is not cut at the edge";
    // The long name wraps to its column and its row shows every line of it.
    ASSERT_TRUE(g->wordWrap());
    for (int r = 0; r < g->model()->rowCount(); ++r)
        EXPECT_GE(g->rowHeight(r), static_cast<QAbstractItemView*>(g)->sizeHintForRow(r)) << r;
    EXPECT_GT(g->rowHeight(0), g->rowHeight(1));
}

TEST_F(KalemSecimi, ChoosingAnItemAnswersThroughTheDataModule)
{
    kalem("GENEL MÜŞAVİRLİK", "G1", 0, 0, "100");
    kalem("GENEL NAKLİYE", "G2", 0, 0, "250.5");
    faturaAc({{"FTDOSYAYIL", 2024}, {"FTDOSYANO", 15}});

    // The preset partial name positions the list when the dialog opens; the check below shows
    // positions are zero-based.
    yanitHazirla(QStringLiteral("GENEL NAK"));
    TfrmFaturaKalemSec secim;
    secim.show();
    EXPECT_EQ(DM1->AQFaturaKalem->recNo(), 1) << "stands on the item the row names";
    // Sec copies name, code and fee of the current row into DM1. A method-0 item produces no
    // formula lines.
    QTest::mouseClick(secim.secDugmesi(), Qt::LeftButton);
    EXPECT_EQ(secim.result(), QDialog::Accepted);
    EXPECT_EQ(DM1->SecilenFaturaKalemAdi, QStringLiteral("GENEL NAKLİYE"));
    EXPECT_EQ(DM1->SecilenFaturaKalemKodu, QStringLiteral("G2"));
    EXPECT_EQ(DM1->SecilenFaturaKalemUcret, m("250.5"));
    EXPECT_TRUE(DM1->SecilenFaturaKalemFormul.isEmpty());
    EXPECT_FALSE(DM1->AQFaturaKalem->isOpen()) << "closing the chooser closes its list";

    // "&Kapat" leaves without a choice, whatever the row held.
    yanitHazirla(QStringLiteral("GENEL NAK"));
    TfrmFaturaKalemSec vazgec;
    vazgec.show();
    // Kapat rejects the dialog and leaves the cleared answer fields untouched, although the preset
    // matched a row.
    QTest::mouseClick(vazgec.kapatDugmesi(), Qt::LeftButton);
    EXPECT_EQ(vazgec.result(), QDialog::Rejected);
    EXPECT_TRUE(DM1->SecilenFaturaKalemAdi.isEmpty());
    EXPECT_TRUE(DM1->SecilenFaturaKalemKodu.isEmpty());
    EXPECT_EQ(DM1->SecilenFaturaKalemUcret, Money());
}

// Typed letters are upper-cased by Turkish rules ("i" becomes "İ"). The match lands on record 2,
// ÖZEL İTHALAT, so the search finds text anywhere in a name, not just at its start.
TEST_F(KalemSecimi, TypingSearchesTheItemNamesInTurkishCapitals)
{
    kalem("GENEL MÜŞAVİRLİK", "G1", 0, 0);
    kalem("GENEL NAKLİYE", "G2", 0, 0);
    kalem("ÖZEL İTHALAT", "G3", 0, 0);
    faturaAc({{"FTADRESID", 5}});
    yanitHazirla();
    TfrmFaturaKalemSec secim;
    secim.show();
    Dataset& liste = *DM1->AQFaturaKalem;

    QTest::keyClicks(secim.aramaEdit(), "ithal");
    EXPECT_EQ(secim.aramaEdit()->text(), QStringLiteral("İTHAL"));
    EXPECT_EQ(liste.recNo(), 2);
    secim.aramaEdit()->setText(QStringLiteral("GENEL"));
    // Araştır searches from the start and finds GENEL MÜŞAVİRLİK (0); Sonraki moves on to the next
    // match, GENEL NAKLİYE (1).
    QTest::mouseClick(secim.arastirDugmesi(), Qt::LeftButton);
    EXPECT_EQ(liste.recNo(), 0);
    QTest::mouseClick(secim.sonrakiDugmesi(), Qt::LeftButton);
    EXPECT_EQ(liste.recNo(), 1);
}

TEST_F(KalemSecimi, CifItemWithoutTheDaysRatesKeepsTheChooserOpen)
{
    const qint64 id = kalem("CIF ÜCRETİ", "C1", 0, 1);
    // One bracket from 0 to 50000 CIF$ charging a percentage (DEGERTIPI 1) of 0.5.
    ekle("FTFKFORMULCIF", {{"FTFTFATURAKALEMID", id}, {"KURALSIRANO", 1}, {"ALTKOD", "A"}, {"BASLANGICCIF", 0},
                           {"BITISCIF", 50000}, {"DEGERTIPI", 1}, {"CIFYZD", 0.5}});
    faturaAc({{"FTDOSYAYIL", 2024}, {"FTDOSYANO", 15}, {"FTCIFKIYMETI", 915000},
              {"FTTESCILTARIHI", "2024-03-15 00:00:00"}, {"FTTESCILNO", "24341300IM000123"}});
    // Records every message shown, so the counts below see what Sec() reported.
    ScriptedMessages mesajlar;

    yanitHazirla();
    TfrmFaturaKalemSec secim;
    secim.show();
    // With no KURLAR row for the registration date, Sec() reports it, naming the date from
    // FTTESCILTARIHI as dd.MM.yyyy, and the dialog stays open.
    secim.Sec();
    EXPECT_TRUE(secim.isVisible());
    ASSERT_EQ(mesajlar.shown().size(), 1);
    EXPECT_TRUE(mesajlar.shown().first().contains(QStringLiteral("15.03.2024 tarihine ait döviz kurlarının")));

    // A stored selling rate of zero is no rate either.
    ekle("KURLAR", {{"KURTARIHI", "2024-03-15 00:00:00"}, {"ALIS01", 0}, {"SATIS01", 0}});
    // A row whose SATIS01 is 0 is refused the same way, adding a second message.
    secim.Sec();
    EXPECT_TRUE(secim.isVisible());
    EXPECT_EQ(mesajlar.shown().size(), 2);

    // At 30.5 the invoice's 915000 is 30000 $. That falls in the 0–50000 bracket, and 0.5 % of it
    // is 150 $, which at 30.5 gives 4575.
    db().exec("UPDATE KURLAR SET SATIS01 = 30.5");
    secim.Sec();
    EXPECT_FALSE(secim.isVisible());
    EXPECT_EQ(DM1->SecilenFaturaKalemUcret, m("4575")); // 30 000 $ × 0.5 % at 30.5
    EXPECT_EQ(DM1->SecilenFaturaKalemFormul_DetayKodu, QStringList({"C1", "XINFO"}));
    EXPECT_EQ(DM1->SecilenFaturaKalemFormul.at(1), QStringLiteral("Beyanname Tescil No   : 24341300IM000123"));
}

TEST_F(KalemSecimi, ADatabaseErrorWhilePricingIsShownAsHataAndTheChooserStaysOpen)
{
    kalem("CIF ÜCRETİ", "C1", 0, 1);
    faturaAc({{"FTDOSYAYIL", 2024}, {"FTDOSYANO", 15}, {"FTCIFKIYMETI", 915000},
              {"FTTESCILTARIHI", "2024-03-15 00:00:00"}, {"FTTESCILNO", "24341300IM000123"}});
    ScriptedMessages mesajlar;
    yanitHazirla();
    TfrmFaturaKalemSec secim;
    secim.show();
    // The message the helper reports the database gives; it must be "HATA: " followed by some text
    // for the comparison below to mean anything.
    const QString beklenen = test::IfadeKesici::gosterilenMesaj(db());
    ASSERT_TRUE(beklenen.startsWith(QStringLiteral("HATA: ")) && beklenen.size() > 6) << beklenen.toStdString();
    {
        // The block confines k to this single Sec() call, so nothing after it is affected.
        test::IfadeKesici k(db(), test::IfadeKesici::Ne::Bozdur, 1);
        secim.Sec();
    }
    EXPECT_TRUE(secim.isVisible());
    ASSERT_EQ(mesajlar.shown().size(), 1);
    // The database's words, once behind "HATA: " (a reading call adds what it was reading to them).
    const QString m = mesajlar.shown().first();
    // The prefix appears once, so the database text is not wrapped twice.
    EXPECT_FALSE(m.startsWith(QStringLiteral("HATA: HATA")));
    EXPECT_TRUE(beklenen.startsWith(m) || m.startsWith(beklenen)) << m.toStdString() << " / " << beklenen.toStdString();
    // A failed pricing gives no answer back to the invoice.
    EXPECT_TRUE(DM1->SecilenFaturaKalemAdi.isEmpty());
}

TEST_F(KalemSecimi, TransferQuestionAnswers)
{
    // Set before the dialog is built; the memo already shows these lines before show(), joined by
    // "\n".
    DM1->SecilenFaturaKalemFormul = QStringList{"satır 1", "satır 2"};
    // Member-function pointers let one loop click each button and check its OnaySonuc: 1 for one
    // line, 2 for every line, 0 for cancel.
    struct Durum { QPushButton* (TfrmFormulDetayGosterOnayla::*dugme)() const; int sonuc; };
    const Durum durumlar[] = {{&TfrmFormulDetayGosterOnayla::tekSatirDugmesi, 1},
                              {&TfrmFormulDetayGosterOnayla::herSatirDugmesi, 2},
                              {&TfrmFormulDetayGosterOnayla::vazgecDugmesi, 0}};
    for (const Durum& c : durumlar) {
        TfrmFormulDetayGosterOnayla onay;
        EXPECT_EQ(onay.windowTitle(), QStringLiteral("Onay"));
        EXPECT_EQ(onay.memo()->toPlainText(), QStringLiteral("satır 1\nsatır 2"));
        EXPECT_TRUE(onay.memo()->isReadOnly());
        onay.show();
        QTest::mouseClick((onay.*c.dugme)(), Qt::LeftButton);
        EXPECT_EQ(onay.OnaySonuc, c.sonuc);
        EXPECT_FALSE(onay.isVisible());
    }
    // Closing the window without a button leaves OnaySonuc at 0, the same as cancel.
    TfrmFormulDetayGosterOnayla kapat;
    kapat.show();
    kapat.close();
    EXPECT_EQ(kapat.OnaySonuc, 0);
}

TEST_F(KalemSecimi, LogViewerWritesHesapLogDocAndOpensIt)
{
    // The stored log uses CRLF line ends and holds a brace pair, both of which the checks below
    // follow.
    faturaAc({{"HESAPACIKLAMA", "------ o ------\r\nİşlem {1}\r\n"}});
    TfrmHesapAciklama pencere;
    // The memo shows the log with plain "\n" line ends.
    EXPECT_EQ(pencere.memo()->toPlainText(), QStringLiteral("------ o ------\nİşlem {1}\n"));
    QStringList acilan;
    // The opener is replaced, so the click records the path instead of starting another program.
    pencere.setDosyaAcici([&](const QString& yol) { acilan << yol; });
    // Removing the old file makes the read below see only this click's output.
    QFile::remove(TfrmHesapAciklama::LogDosyasi());
    QTest::mouseClick(pencere.wordeAktarDugmesi(), Qt::LeftButton);
    ASSERT_EQ(acilan, QStringList{TfrmHesapAciklama::LogDosyasi()});
    EXPECT_TRUE(acilan.first().endsWith(QStringLiteral("/KelvoFatura/HesapLog.doc")));
    QFile f(acilan.first());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray rtf = f.readAll();
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    EXPECT_TRUE(rtf.contains("------ o ------\\par\r\n\\u304?\\u351?lem \\{1\\}\\par")) << rtf.constData();
}

} // namespace test_kalem_secimi
