// The invoice layouts checked on the pages they prepare: the computed texts
// of each layout, the settings switches, and what the stationery forms keep.
#include "QtYazdir.h"

#include "DbFixture.h"
#include "SayfaModeli.h"

#include "platform/Connection.h"
#include "reports/engine/NumberText.h"
#include "reports/engine/Preparer.h"
#include "reports/invoice/FaturaDokumOrtak.h"
#include "reports/invoice/FaturaDokumu.h"

#include <QDateTime>
#include <algorithm>

namespace test_fatura_dokumleri {
using namespace kf;
using report::Form;
using report::PageModel;
using report::Primitive;

namespace {

// Tolerance for EXPECT_NEAR on positions and heights, which the page model holds as doubles.
constexpr double kTol = 1e-6;

// Texts of an element, one per printed line.
QStringList satirlar(const PageModel& m, const QString& ad)
{
    // Tests compare hidden or blank elements with an empty list, or an empty string through yazi,
    // so they rely on this returning no lines for them.
    return test::ogeSatirlari(m, ad);
}

QString yazi(const PageModel& m, const QString& ad)
{
    // Lines are joined with newlines, so a one-line element compares as its plain text. Layout 2's
    // LblHizmetPara with two service lines reads "TL\nTL".
    return satirlar(m, ad).join(u'\n');
}

double solu(const PageModel& m, const QString& ad)
{
    // Only page 0 is searched, and only the first primitive the element produced is used.
    const auto ps = m.from(0, ad);
    // Gives -1 when the element produced nothing, so a missing element fails the EXPECT_NEAR
    // against a positive position instead of calling front() on an empty list.
    return ps.empty() ? -1 : ps.front()->rect.left();
}

// The fixed captions a page prints, sorted.
QStringList basliklar(const PageModel& m)
{
    // Fixed captions are told apart from computed and data-bound texts by a source name starting
    // with QRLabel, so Lbl-prefixed labels are left out. Only the first page is scanned.
    QStringList s;
    for (const Primitive& p : m.pages.front().items)
        if (p.type == Primitive::Type::Text && p.source.startsWith(QLatin1String("QRLabel")))
            s << p.text;
    // Sorting lets callers give their expected captions in any order. Duplicates are kept, so
    // layout 6 must show its rule line and its TOPLAM caption twice each.
    s.sort();
    return s;
}

QString tutar(const char* s)
{
    // Produces the text the engine makes from the "%20.2n" mask, padding included, so tests need
    // not spell it out. It is used where a layout prints a number through that mask, e.g. a
    // quantity with no unit.
    return report::formatN(QStringLiteral("%20.2n"), Money::parse(QString::fromLatin1(s)).value());
}

// Each test starts with exactly one settings row in FTSABIT, with every header and reference
// switch at 1. It also has lookup rows, inserts its own invoices and prepares layouts from them.
class FaturaDokumleri : public test::DbFixture {
protected:
    void SetUp() override
    {
        // The base setup must run first so db() is usable before the tables are touched.
        DbFixture::SetUp();
        // Removes any settings row so the one inserted next is the only one.
        // WithoutASettingsRowTheHeaderIsEmpty deletes it again to test the empty case.
        db().exec(QStringLiteral("DELETE FROM FTSABIT"));
        db().exec(QStringLiteral(
            "INSERT INTO FTSABIT (FTUNVAN, FTADRES1, FTADRES2, FTADRES3, FTADRES4, FTIL, FTVERGIDAIRENO, "
            "FTADRESBAS, FTILBAS, FTVERGIDAIRENOBAS, FT1BYREFERANSNOYAZ, FT1BYREFERANSNOSTRYAZ) VALUES "
            "('ÖRNEK GÜMRÜK', 'ADRES 1', 'ADRES 2', 'ADRES 3', 'ADRES 4', 'İZMİR', 'KONAK V.D. 123', 1, 1, 1, 1, 1)"));
        // Codes the layouts resolve to names: customs office 340100, unit KGM, country 004 and
        // commission type T9. Tests use codes left out here (999999, XXX, YOK) for the not-found
        // path.
        db().exec(QStringLiteral("INSERT INTO GUMRUKLER (KODU, ADI) VALUES ('340100', 'HALKALI GÜMRÜK')"));
        db().exec(QStringLiteral("INSERT INTO OLCUBIRIMLERI (KODU, ADI) VALUES ('KGM', 'KİLOGRAM')"));
        db().exec(QStringLiteral("INSERT INTO ULKELER (KODU, ADI) VALUES ('004', 'ALMANYA')"));
        db().exec(QStringLiteral("INSERT INTO KOMISYONTIPI (KODU, ADI, IPTAL) VALUES ('T9', 'DENEME TİPİ', 0)"));
    }

    // Appends the assignment list to an UPDATE with no WHERE, so every settings row changes. A
    // change lasts for the rest of the test, so a later loop pass sees it unless it assigns the
    // same column again.
    void ayar(const QString& atama) { db().exec(QStringLiteral("UPDATE FTSABIT SET ") + atama); }

    // An invoice with a series and number, a customer and the given columns.
    qint64 fatura(QVariantMap kolonlar)
    {
        // Defaults shared by every invoice: series ABC, number 123, a fixed date and time, the
        // customer name and currency type 0.
        const QVariantMap temel{{QStringLiteral("FTFATURASERI"), QStringLiteral("ABC")},
                                {QStringLiteral("FTFATURANO"), 123},
                                {QStringLiteral("FTFATURATARIHI"), QStringLiteral("2024-03-05 14:30:00")},
                                {QStringLiteral("FTADI"), QStringLiteral("MÜŞTERİ A.Ş.")},
                                {QStringLiteral("FTLIRATURU"), 0}};
        // A default is inserted only when the caller left that column out, so the caller's value
        // wins, e.g. FTLIRATURU 2 stays 2.
        for (auto it = temel.cbegin(); it != temel.cend(); ++it)
            if (!kolonlar.contains(it.key()))
                kolonlar.insert(it.key(), it.value());
        // Column names and ":NAME" placeholders come from one pass over the same map, so they stay
        // in the same order. Values go in as bound parameters, not into the SQL text.
        QStringList k, p;
        for (auto it = kolonlar.cbegin(); it != kolonlar.cend(); ++it) {
            k << it.key();
            p << u':' + it.key();
        }
        // Returns the new row's id as db().insert gives it. Tests pass it to dokum or sayfa.
        return db().insert(QStringLiteral("INSERT INTO FTFATURA (%1) VALUES (%2)").arg(k.join(u','), p.join(u',')),
                           kolonlar);
    }

    // Builds layout tur in the given form and replaces its clock before FaturaAc loads the
    // invoice. The default 09:00 is overridden only by the time-of-printing test.
    std::unique_ptr<FaturaDokumu> dokum(int tur, Form form, qint64 id, QTime saat = QTime(9, 0))
    {
        auto d = FaturaDokumuYap(dm(), tur, form);
        // The clock always returns the same fixed date with the given time. saat is captured by
        // value, so the lambda stays valid after this function returns.
        d->clock = [saat] { return QDateTime(QDate(2024, 3, 5), saat); };
        d->FaturaAc(id);
        return d;
    }

    // The layout object is a temporary destroyed once prepare returns. Tests that read the layout
    // itself (dataField, DetailBand1, page margins) keep dokum's result instead.
    PageModel sayfa(int tur, Form form, qint64 id) { return report::prepare(*dokum(tur, form, id)); }
};

using V = QVariantMap;
const QString kS = QStringLiteral("");

TEST_F(FaturaDokumleri, ZeroAmountsPrintZero)
{
    // Every amount is zero, so the labels below must print a bare "0" rather than a masked 0,00.
    const qint64 id = fatura({{"FTKOMISYONTUTARI", 0}, {"FTKDVTUTARI", 0}, {"FTTOPLAMTUTAR", 0},
                              {"FTONTOPLAMTUTAR", 0}, {"FTCIFKIYMETI", 0}, {"FTMSF", 0}, {"FTKDV", 0},
                              {"FTSERBEST1DEGER", 0}});
    // Label names differ per layout. Layout 5 names its labels after the columns they show.
    const struct {
        int tur;
        QStringList etiketler;
    } durumlar[] = {
        {0, {"LblKomisyon", "LblKdvTutari", "LblToplam"}},
        {2, {"LblKomisyon", "LblAraToplam", "LblKdvTutari", "LblToplam"}},
        {5, {"LblFTSERBEST1DEGER", "LblFTKOMISYONTUTARI", "LblFTKDVTUTARI", "LblFTONTOPLAMTUTAR", "LblFTMSF",
             "LblFTMSF2", "LblFTTOPLAMTUTAR"}},
        {6, {"LblKomisyon", "LblKdvTutari", "LblToplam"}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.tur);
        const PageModel m = sayfa(d.tur, Form::Full, id);
        for (const QString& e : d.etiketler)
            EXPECT_EQ(yazi(m, e), QStringLiteral("0")) << e.toStdString();
        // With a zero total, the words text of currency type 0 is only its suffix, with nothing
        // before " TL'dır.".
        EXPECT_EQ(yazi(m, QStringLiteral("LblTutarYazi")), QStringLiteral(" TL'dır."));
    }
    const PageModel m = sayfa(0, Form::Full, id);
    // Layout 0 still prints the CIF value with its currency at zero, while the foreign amount and
    // quantity stay blank.
    EXPECT_EQ(yazi(m, QStringLiteral("LblCif")), QStringLiteral("0 TL"));
    EXPECT_EQ(yazi(m, QStringLiteral("LblDovizTutar")), kS);
    EXPECT_EQ(yazi(m, QStringLiteral("LblMiktar")), kS);
    // Layout 5 shows no currency beside a net amount of zero.
    EXPECT_EQ(yazi(sayfa(5, Form::Full, id), QStringLiteral("LblPara")), kS);
}

TEST_F(FaturaDokumleri, CurrencyLabelsAndWordsFollowTheInvoiceCurrency)
{
    // Per currency type: the text on the LblPara labels, layout 5's variant (TRY for type 1),
    // layout 1's CIF caption, and the expected start and end of the amount in words.
    const struct {
        int liraTuru;
        const char* para;
        const char* para5; // layout 5
        const char* cif1;  // layout 1's CIF caption
        const char* yaziIci;
        const char* yaziSonu;
    } durumlar[] = {
        {0, "TL", "TL", "TL.:", "BİNİKİYÜZOTUZDÖRT", " TL'dır."},
        {1, "TL", "TRY", "TL.:", "BİNİKİYÜZOTUZDÖRT  TL  ve OTUZBEŞ  Kr", " dir"},
        {2, "USD", "USD", "USD.:", "BİNİKİYÜZOTUZDÖRT  USD  ve OTUZBEŞ  Cent", " dir"},
        {3, "EUR", "EUR", "EUR.:", "BİNİKİYÜZOTUZDÖRT  EUR  ve OTUZBEŞ  EuroCent", " dir"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.liraTuru);
        // The total 1234.35 drives the words. Type 0 ends with " TL'dır." after the whole part,
        // while types 1 to 3 add the fraction with its subunit and end with " dir".
        const qint64 id = fatura({{"FTLIRATURU", d.liraTuru}, {"FTKOMISYONTUTARI", "1000"}, {"FTKDVTUTARI", "200"},
                                  {"FTTOPLAMTUTAR", "1234.35"}, {"FTONTOPLAMTUTAR", "1000"}, {"FTSUPALANTUTAR", "5"},
                                  {"FTSERBEST1DEGER", "7"}, {"FTSERBEST1STR", "A"}, {"FTCIFKIYMETI", "2500.5"}});
        const QString para = QString::fromLatin1(d.para);
        const struct {
            int tur;
            int adet;
        } etiketler[] = {{0, 3}, {1, 3}, {2, 4}, {3, 3}, {6, 3}};
        for (const auto& e : etiketler) {
            SCOPED_TRACE(e.tur);
            const PageModel m = sayfa(e.tur, Form::Full, id);
            for (int i = 1; i <= e.adet; ++i)
                EXPECT_EQ(yazi(m, QStringLiteral("LblPara%1").arg(i)), para) << i;
            // Layout 2 breaks the words within its description column.
            QString kelimeler = satirlar(m, QStringLiteral("LblTutarYazi")).join(u' ');
            QString ici = QString::fromUtf8(d.yaziIci);
            // Only layout 2 needs this. simplified collapses runs of whitespace, such as the
            // double spaces around the currency, which wrapping there does not keep.
            if (e.tur == 2) {
                kelimeler = kelimeler.simplified();
                ici = ici.simplified();
            }
            EXPECT_TRUE(kelimeler.startsWith(ici)) << kelimeler.toStdString();
            EXPECT_TRUE(kelimeler.endsWith(QString::fromUtf8(d.yaziSonu))) << kelimeler.toStdString();
        }
        // FTCIFKIYMETI 2500.5 prints with grouping and two decimals, followed by a space and the
        // currency.
        EXPECT_EQ(yazi(sayfa(0, Form::Full, id), QStringLiteral("LblCif")), QStringLiteral("2.500,50 ") + para);
        EXPECT_EQ(yazi(sayfa(1, Form::Full, id), QStringLiteral("LblCifPara")), QString::fromLatin1(d.cif1));
        // One currency per printed service line; this invoice gives layout 2 two of them.
        EXPECT_EQ(yazi(sayfa(2, Form::Full, id), QStringLiteral("LblHizmetPara")), para + u'\n' + para);
        EXPECT_EQ(yazi(sayfa(5, Form::Full, id), QStringLiteral("LblPara")), QString::fromLatin1(d.para5));
        // Layout 6's item amount comes from FTSERBEST1DEGER 7, with two decimals and the currency.
        EXPECT_EQ(yazi(sayfa(6, Form::Full, id), QStringLiteral("LblKalemTutar")), QStringLiteral("7,00 ") + para);
    }
}

TEST_F(FaturaDokumleri, LayoutZeroReferencesFollowTheirSwitches)
{
    // Only id gets firm references and an FTILGI text. referanssiz has the same declaration
    // reference and no firm rows.
    const qint64 id = fatura({{"FTREFERANSNUMARASI", "BR-9"}, {"FTILGI", "İLGİ METNİ"}});
    const qint64 referanssiz = fatura({{"FTREFERANSNUMARASI", "BR-9"}});
    for (const char* r : {"B-2", "A-1"}) // printed in the order stored, not sorted
        db().exec(QStringLiteral("INSERT INTO FTFIRMAREFERANS (FTFATURAID, FIRMAREFERANSNO) VALUES (:F, :R)"),
                  {{QStringLiteral("F"), id}, {QStringLiteral("R"), QString::fromLatin1(r)}});
    // Per case: the settings to apply, the form, which invoice, the firm line (nullptr when
    // hidden), the declaration line, the expected left offset and the FTILGI box height.
    const struct {
        const char* ayar;
        Form form;
        qint64 fatura;
        const char* firma; // nullptr: the line is hidden
        const char* beyanname;
        double x;
        double ilgiYuksekligi;
    } durumlar[] = {
        {"FT1BYREFERANSNOYAZ = 1", Form::Full, id, "FİRMA REFERANS: B-2,A-1", "BEYANNAME REFERANS NO: BR-9", 2.1,
         38.6},
        {"FT1BYREFERANSNOYAZ = 1", Form::Full, referanssiz, "FİRMA REFERANS: ", "BEYANNAME REFERANS NO: BR-9", 2.1,
         38.6},
        {"FT1BYREFERANSNOYAZ = 0", Form::Full, id, nullptr, "BEYANNAME REFERANS NO: BR-9", 2.1, 42.9},
        {"FT1BYREFERANSNOYAZ = 1, FT1BYREFERANSNOSTRYAZ = 1", Form::Stationery, id, "FİRMA REFERANS: B-2,A-1",
         "BEYANNAME REFERANS NO: BR-9", 2.1, 38.6},
        {"FT1BYREFERANSNOYAZ = 1, FT1BYREFERANSNOSTRYAZ = 0", Form::Stationery, id, "B-2,A-1", "BR-9", 46.3, 38.6},
        {"FT1BYREFERANSNOYAZ = 0, FT1BYREFERANSNOSTRYAZ = 0", Form::Stationery, id, nullptr, "BR-9", 46.3, 42.9},
    };
    // Early cases assign only FT1BYREFERANSNOYAZ. The stationery cases set both switches, since an
    // assignment carries over to later passes.
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ayar);
        ayar(QString::fromLatin1(d.ayar));
        // The layout object is kept because FTILGI's box height is read from it after preparing.
        auto r = dokum(0, d.form, d.fatura);
        const PageModel m = report::prepare(*r);
        EXPECT_EQ(satirlar(m, QStringLiteral("LblFirmaReferans")),
                  d.firma ? QStringList{QString::fromUtf8(d.firma)} : QStringList());
        EXPECT_EQ(yazi(m, QStringLiteral("LblBeyannameReferans")), QString::fromUtf8(d.beyanname));
        // Left edges are 10 plus the offset: 12.1 wherever captions print, and 56.3 when
        // stationery prints the bare values.
        EXPECT_NEAR(solu(m, QStringLiteral("LblBeyannameReferans")), 10 + d.x, kTol);
        if (d.firma) {
            EXPECT_NEAR(solu(m, QStringLiteral("LblFirmaReferans")), 10 + d.x, kTol);
        }
        // Hiding the firm line grows the FTILGI box from 38.6 to 42.9, as the FT1BYREFERANSNOYAZ =
        // 0 cases show on both forms.
        EXPECT_NEAR(r->dataField(QStringLiteral("FTILGI")).box.h, d.ilgiYuksekligi, kTol);
    }
}

TEST_F(FaturaDokumleri, LayoutZeroCommissionTypeIsLookedUpByItsBoundCode)
{
    const struct {
        const char* kodu;
        const char* satir;
    } durumlar[] = {
        {"T9", "KOMİSYON TİPİ: (T9) DENEME TİPİ"},
        {"", "KOMİSYON TİPİ:"},
        {"YOK", "KOMİSYON TİPİ:"},
        {"'OR'1", "KOMİSYON TİPİ:"}, // spliced into the statement this would find every type
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.kodu);
        // The code is stored on the invoice. Only T9 matches a KOMISYONTIPI row and gets "(code)
        // name"; empty and unknown codes leave only the caption.
        const qint64 id = fatura({{"FTKOMISYONTIPIKODU", QString::fromLatin1(d.kodu)}});
        // Both forms must resolve the code the same way.
        for (Form f : {Form::Full, Form::Stationery})
            EXPECT_EQ(yazi(sayfa(0, f, id), QStringLiteral("LblKomisyonTipi")), QString::fromUtf8(d.satir));
    }
}

TEST_F(FaturaDokumleri, LayoutZeroDeclarationAndEnclosureTexts)
{
    const struct {
        V kolonlar;
        const char* etiket;
        QString beklenen;
    } durumlar[] = {
        {{{"FTMIKTARI", "1250.5"}}, "LblMiktar", tutar("1250.5")}, // no unit: the number as it comes
        {{{"FTMIKTARI", "1250.5"}, {"FTMIKTARBIRIMI", "KGM"}}, "LblMiktar", "1.250,50 KİLOGRAM"},
        {{{"FTMIKTARI", "1250.5"}, {"FTMIKTARBIRIMI", "XXX"}}, "LblMiktar", "1.250,50"},
        {{{"FTFATURATUTARI", "1000"}, {"FTFATURADK", "EUR"}}, "LblDovizTutar", "1.000,00 EUR"},
        {{{"FTGUMRUGU", "340100"}}, "LblGumruk", "HALKALI GÜMRÜK"},
        {{{"FTGUMRUGU", "999999"}}, "LblGumruk", ""},
        {{{"FTTASTIKLIFATURA", 1}, {"FTBEYANNAMESURETI", 0}, {"FTDIGER", 1}}, "LblTastikli", "√"},
        {{{"FTTASTIKLIFATURA", 1}, {"FTBEYANNAMESURETI", 0}, {"FTDIGER", 1}}, "LblBeyannameSureti", ""},
        {{{"FTTASTIKLIFATURA", 1}, {"FTBEYANNAMESURETI", 0}, {"FTDIGER", 1}}, "LblDiger", "√"},
        {{{"FTKDV", 18}}, "LblKdvOrani", "(%18)"},
        {{{"FTKOMISYONTUTARI", "1234.5"}}, "LblKomisyon", tutar("1234.5")},
    };
    // Every case inserts its own invoice, so no case sees another's columns.
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.etiket);
        EXPECT_EQ(yazi(sayfa(0, Form::Full, fatura(d.kolonlar)), QString::fromLatin1(d.etiket)), d.beklenen);
    }
}

TEST_F(FaturaDokumleri, HeaderCityAndTaxTextOnStationeryOnlyWithTheirSwitches)
{
    const qint64 id = fatura({});
    const QStringList baslik{QStringLiteral("ÖRNEK GÜMRÜK"), QStringLiteral("ADRES 1"), QStringLiteral("ADRES 2"),
                             QStringLiteral("ADRES 3"), QStringLiteral("ADRES 4")};
    // Gathers the title and the four address lines in order, so one comparison covers the whole
    // header block.
    auto basligi = [](const PageModel& m) {
        QStringList s{yazi(m, QStringLiteral("LblUnvan"))};
        for (int i = 1; i <= 4; ++i)
            s << yazi(m, QStringLiteral("LblAdres%1").arg(i));
        return s;
    };
    const QStringList bos{kS, kS, kS, kS, kS};
    // Layouts 0 to 2 obey the header switches on stationery.
    for (int tur : {0, 1, 2}) {
        SCOPED_TRACE(tur);
        // All switches off: the stationery header, city and tax text print blank.
        ayar(QStringLiteral("FTADRESBAS = 0, FTILBAS = 0, FTVERGIDAIRENOBAS = 0"));
        PageModel m = sayfa(tur, Form::Stationery, id);
        EXPECT_EQ(basligi(m), bos);
        EXPECT_EQ(yazi(m, QStringLiteral("LblIl")), kS);
        EXPECT_EQ(yazi(m, QStringLiteral("LblVergiDaireNo")), kS);
        m = sayfa(tur, Form::Full, id); // the full form ignores the switches
        EXPECT_EQ(basligi(m), baslik);
        // Layout 2 never prints the city, even on the full form.
        EXPECT_EQ(yazi(m, QStringLiteral("LblIl")), tur == 2 ? kS : QStringLiteral("İZMİR"));

        // Address and tax text on, city off. Only layout 0 prints the tax text on stationery.
        ayar(QStringLiteral("FTADRESBAS = 1, FTILBAS = 0, FTVERGIDAIRENOBAS = 1"));
        m = sayfa(tur, Form::Stationery, id);
        EXPECT_EQ(basligi(m), baslik);
        EXPECT_EQ(yazi(m, QStringLiteral("LblIl")), kS);
        EXPECT_EQ(yazi(m, QStringLiteral("LblVergiDaireNo")), tur == 0 ? QStringLiteral("KONAK V.D. 123") : kS);
        // FTVERGIDAIRENOBAS keeps the 1 set above, since this assignment leaves it out.
        ayar(QStringLiteral("FTADRESBAS = 0, FTILBAS = 1"));
        EXPECT_EQ(yazi(sayfa(tur, Form::Stationery, id), QStringLiteral("LblIl")),
                  tur == 2 ? kS : QStringLiteral("İZMİR"));
    }
    // Layouts 3 to 6 have no header on stationery; layout 3 prints the tax text there whatever the switch says.
    ayar(QStringLiteral("FTADRESBAS = 1, FTVERGIDAIRENOBAS = 0"));
    for (int tur : {3, 4, 5, 6}) {
        SCOPED_TRACE(tur);
        const PageModel m = sayfa(tur, Form::Stationery, id);
        EXPECT_EQ(yazi(m, QStringLiteral("LblUnvan")), kS);
        // Layouts name their address label either LblAdres1 or LblAdres. Concatenating both checks
        // whichever exists.
        EXPECT_EQ(yazi(m, QStringLiteral("LblAdres1")) + yazi(m, QStringLiteral("LblAdres")), kS);
    }
    EXPECT_EQ(yazi(sayfa(3, Form::Stationery, id), QStringLiteral("LblVergiDaireNo")), QStringLiteral("KONAK V.D. 123"));
    // Layout 6's full form joins the four address lines and the tax text into one label, separated
    // by spaces.
    EXPECT_EQ(yazi(sayfa(6, Form::Full, id), QStringLiteral("LblAdres")),
              QStringLiteral("ADRES 1 ADRES 2 ADRES 3 ADRES 4 KONAK V.D. 123"));
}

TEST_F(FaturaDokumleri, StationeryFormsKeepOnlyTheirCaptionsAndNeverTheNumber)
{
    // The discount columns make the discount captions appear on layouts 3 and 4 in the expected
    // lists.
    const qint64 id = fatura({{"FTTOPLAMISKONTO", "10"}, {"FTTOPLAMISKONTOORAN", "5"}, {"FTSERBEST1STR", "X"}});
    QStringList satirNolari;
    // Layout 3's stationery form keeps its row numbers 1 to 14 as captions.
    for (int i = 1; i <= 14; ++i)
        satirNolari << QString::number(i);
    const QString cizgi = QStringLiteral("======================");
    const struct {
        int tur;
        QStringList basliklar;
    } durumlar[] = {
        {0, {}},
        {1, {"KAP", "Kg."}},
        {2, {"Y."}},
        {3, QStringList{"( CIF )", "TOPLAM / AMOUNT :", "İSK.ORAN%:", "İSK.TUTARI:", "KDV / V.A.T.", "%"}
                + satirNolari},
        {4, {"Sayın:", "İSK.ORAN%:", "İSK.TUTARI:"}},
        {5, {"Bey.No:", "Bey.Tarihi:"}},
        {6, {"Vergi Dairesi:", "Vergi No:", "GÖNDERİCİ/ALICI FİRMA:", "KAP - MİKTAR:", "GÜMRÜĞÜ:",
             "BEY.TESCİL NO-TARİHİ:", "DÖVİZİN MİKTARI - CİNSİ:", "CIF KIYMETİ:", cizgi, cizgi, "TOPLAM:", "TOPLAM:",
             "İSK.ORAN%:", "İSK.TUTARI:", "K.D.V.", "Yalnız:"}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.tur);
        const PageModel dokumSayfasi = sayfa(d.tur, Form::Stationery, id);
        // Sorted to match basliklar, which sorts what the page prints.
        QStringList beklenen = d.basliklar;
        beklenen.sort();
        EXPECT_EQ(basliklar(dokumSayfasi), beklenen);
        const PageModel tam = sayfa(d.tur, Form::Full, id);
        EXPECT_EQ(yazi(tam, QStringLiteral("FTFATURANO")), QStringLiteral("123"));
        // The stationery forms print neither series nor number, but still print the customer name.
        EXPECT_EQ(yazi(dokumSayfasi, QStringLiteral("FTFATURANO")), kS);
        EXPECT_EQ(yazi(dokumSayfasi, QStringLiteral("FTFATURASERI")), kS);
        EXPECT_EQ(yazi(dokumSayfasi, QStringLiteral("FTADI")), QStringLiteral("MÜŞTERİ A.Ş."));
        // Frames, rules and shapes belong to the full form.
        const auto& items = dokumSayfasi.pages.front().items;
        // Stationery pages hold only text, while the full form must carry more than three frames,
        // rules or shapes.
        EXPECT_TRUE(std::all_of(items.begin(), items.end(),
                                [](const Primitive& p) { return p.type == Primitive::Type::Text; }));
        EXPECT_GT(std::count_if(tam.pages.front().items.begin(), tam.pages.front().items.end(),
                                [](const Primitive& p) { return p.type != Primitive::Type::Text; }),
                  3);
        if (d.tur != 3) {
            EXPECT_EQ(yazi(tam, QStringLiteral("FTFATURASERI")), QStringLiteral("ABC"));
        }
    }
}

TEST_F(FaturaDokumleri, LayoutTwoPrintsTheServiceLinesAboveZeroInTheirFixedOrder)
{
    const struct {
        V kolonlar;
        QStringList aciklama;
        QStringList tutarlar;
    } durumlar[] = {
        {{{"FTKOMISYONTUTARI", "100"}, {"FTPULTUTAR", "12.5"}, {"FTPULSTR", "DAMGA"}}, {"DAMGA"}, {"12,50"}},
        {{{"FTSERBEST2DEGER", "3"}, {"FTSERBEST2STR", "İKİNCİ"}, {"FTPULTUTAR", "2"}, {"FTPULSTR", "PUL"},
          {"FTKONTROLBELGETUTAR", "1000"}, {"FTSUPALANTUTAR", "-5"}, {"FTSERBEST1DEGER", "0"},
          {"FTSERBEST1STR", "BOŞ"}},
         {"KONTROL BELGE İŞLEMLERİ", "PUL", "İKİNCİ"},
         {"1.000,00", "2,00", "3,00"}},
    };
    for (const auto& d : durumlar) {
        const qint64 id = fatura(d.kolonlar);
        for (Form f : {Form::Full, Form::Stationery}) {
            const PageModel m = sayfa(2, f, id);
            // Descriptions and amounts are separate elements, so both are compared line by line,
            // in order.
            EXPECT_EQ(satirlar(m, QStringLiteral("LblHizmetAciklama")), d.aciklama);
            EXPECT_EQ(satirlar(m, QStringLiteral("LblHizmetTutar")), d.tutarlar);
            // One currency line per printed service line.
            EXPECT_EQ(satirlar(m, QStringLiteral("LblHizmetPara")).size(), d.aciklama.size());
        }
    }
}

TEST_F(FaturaDokumleri, DiscountBlockPrintsOnlyWithADiscount)
{
    // indirimsiz keeps a rate but has a zero amount, which shows the block depends on the amount
    // alone.
    const qint64 indirimli = fatura({{"FTTOPLAMISKONTO", "1250.5"}, {"FTTOPLAMISKONTOORAN", "12.5"}});
    const qint64 indirimsiz = fatura({{"FTTOPLAMISKONTO", "0"}, {"FTTOPLAMISKONTOORAN", "12.5"}});
    const QStringList etiketler{"QRLabelIskOran", "QRLabelIskTutar", "LblIskOran", "LblIskTutar", "LblIskPara"};
    for (int tur : {3, 4, 6})
        for (Form f : {Form::Full, Form::Stationery}) {
            SCOPED_TRACE(tur);
            PageModel m = sayfa(tur, f, indirimli);
            EXPECT_EQ(yazi(m, QStringLiteral("QRLabelIskOran")), QStringLiteral("İSK.ORAN%:"));
            EXPECT_EQ(yazi(m, QStringLiteral("QRLabelIskTutar")), QStringLiteral("İSK.TUTARI:"));
            EXPECT_EQ(yazi(m, QStringLiteral("LblIskTutar")), QStringLiteral("1250,5")); // as stored, no grouping
            EXPECT_EQ(yazi(m, QStringLiteral("LblIskOran")), QStringLiteral("12,5"));
            EXPECT_EQ(yazi(m, QStringLiteral("LblIskPara")), QStringLiteral("TL"));
            m = sayfa(tur, f, indirimsiz);
            // Without a discount, captions and values are all hidden, on both forms.
            for (const QString& e : etiketler)
                EXPECT_EQ(yazi(m, e), kS) << e.toStdString();
        }
}

TEST_F(FaturaDokumleri, RowCurrencyOnlyBesideAnAmountAboveZero)
{
    // Rows 1 and 10 are above zero and row 2 is zero, so each case of the currency rule is
    // covered.
    const qint64 id = fatura({{"FTSERBEST1DEGER", "100"}, {"FTSERBEST2DEGER", "0"}, {"FTSERBEST10DEGER", "7"},
                              {"FTONTOPLAMTUTAR", "107"}, {"FTKDVTUTARI", "0"}, {"FTTOPLAMTUTAR", "107"}});
    for (int tur : {3, 4}) {
        SCOPED_TRACE(tur);
        const PageModel m = sayfa(tur, Form::Full, id);
        EXPECT_EQ(yazi(m, QStringLiteral("LblSatirPara1")), QStringLiteral("TL"));
        EXPECT_EQ(yazi(m, QStringLiteral("LblSatirPara2")), kS);
        EXPECT_EQ(yazi(m, QStringLiteral("LblSatirPara10")), QStringLiteral("TL"));
        EXPECT_EQ(yazi(m, QStringLiteral("FTSERBEST1DEGER")), QStringLiteral("100,00"));
        // Layouts 3 and 4 leave a zero row blank, amount and currency alike.
        EXPECT_EQ(yazi(m, QStringLiteral("FTSERBEST2DEGER")), kS); // the mask prints nothing for zero
    }
    // Layout 4's totals show their currency only above zero too; layout 3's always.
    EXPECT_EQ(yazi(sayfa(4, Form::Full, id), QStringLiteral("LblPara2")), kS);
    EXPECT_EQ(yazi(sayfa(4, Form::Full, id), QStringLiteral("LblPara3")), QStringLiteral("TL"));
    EXPECT_EQ(yazi(sayfa(3, Form::Full, id), QStringLiteral("LblPara2")), QStringLiteral("TL"));
}

TEST_F(FaturaDokumleri, LayoutThreeFitsItsTallBandOnOnePage)
{
    const qint64 id = fatura({{"FTSERBEST14STR", "SON SATIR"}, {"FTSERBEST14DEGER", "1"}});
    for (Form f : {Form::Full, Form::Stationery}) {
        auto r = dokum(3, f, id);
        // Precondition: the detail band is taller than 279.4 less the top and bottom margins. That
        // makes the single-page check below meaningful.
        ASSERT_GT(r->DetailBand1.height, 279.4 - r->page.top - r->page.bottom);
        const PageModel m = report::prepare(*r);
        // The band must still land on one page, keeping its last row and the words text.
        ASSERT_EQ(m.pageCount(), 1);
        EXPECT_EQ(yazi(m, QStringLiteral("FTSERBEST14STR")), QStringLiteral("SON SATIR"));
        EXPECT_FALSE(yazi(m, QStringLiteral("LblTutarYazi")).isEmpty());
        for (const Primitive& p : m.pages.front().items)
            EXPECT_LE(p.rect.normalized().top(), 279.4 - r->page.bottom + kTol) << p.source.toStdString();
    }
}

TEST_F(FaturaDokumleri, LayoutFourPrintsTheTimeOfPrinting)
{
    const qint64 id = fatura({});
    for (Form f : {Form::Full, Form::Stationery}) {
        // The time comes from the clock injected in dokum. The second time shows seconds and a
        // zero-padded minute print as hh:mm:ss.
        EXPECT_EQ(yazi(report::prepare(*dokum(4, f, id, QTime(10, 15, 0))), QStringLiteral("LblSaat")),
                  QStringLiteral("10:15:00"));
        EXPECT_EQ(yazi(report::prepare(*dokum(4, f, id, QTime(16, 2, 9))), QStringLiteral("LblSaat")),
                  QStringLiteral("16:02:09"));
    }
}

TEST_F(FaturaDokumleri, LayoutFiveMasksAmountsAboveZeroOnly)
{
    // Currency type 1 makes layout 5 show TRY.
    const qint64 id = fatura({{"FTLIRATURU", 1}, {"FTSERBEST1DEGER", "1234.5"}, {"FTSERBEST2DEGER", "0"},
                              {"FTKOMISYONTUTARI", "1234.5"}, {"FTKDV", "0"}, {"FTKDVTUTARI", "12.5"},
                              {"FTMSFORAN", "20"}, {"FTMSF", "246.9"}, {"FTTOPLAMTUTAR", "987.6"}});
    const PageModel m = sayfa(5, Form::Full, id);
    // An amount above zero gets grouping and two decimals, 1234.5 becoming 1.234,50, while the
    // zero row prints a bare "0".
    EXPECT_EQ(yazi(m, QStringLiteral("LblFTSERBEST1DEGER")), QStringLiteral("1.234,50"));
    EXPECT_EQ(yazi(m, QStringLiteral("LblFTSERBEST2DEGER")), QStringLiteral("0"));
    EXPECT_EQ(yazi(m, QStringLiteral("LblFTKOMISYONTUTARI")), QStringLiteral("1.234,50"));
    EXPECT_EQ(yazi(m, QStringLiteral("LblFTKDVTUTARI")), QStringLiteral("12,5")); // no VAT rate: its plain value
    // LblFTMSF and LblFTMSF2 both show FTMSF 246.9 masked; the rate prints as stored.
    EXPECT_EQ(yazi(m, QStringLiteral("LblFTMSF")), QStringLiteral("246,90"));
    EXPECT_EQ(yazi(m, QStringLiteral("LblFTMSF2")), QStringLiteral("246,90"));
    EXPECT_EQ(yazi(m, QStringLiteral("FTMSFORAN")), QStringLiteral("20"));
    EXPECT_EQ(yazi(m, QStringLiteral("LblFTTOPLAMTUTAR")), QStringLiteral("987,60"));
    EXPECT_EQ(yazi(m, QStringLiteral("LblPara")), QStringLiteral("TRY"));
}

TEST_F(FaturaDokumleri, LayoutSixItemBlockLeavesNoGapForEmptyRows)
{
    // Rows 1 and 3 have descriptions, rows 1, 4 and 5 have values (row 4 is zero), and row 2 is
    // empty.
    const qint64 id = fatura({{"FTLIRATURU", 2}, {"FTSERBEST1STR", "BİRİNCİ"}, {"FTSERBEST1DEGER", "1500"},
                              {"FTSERBEST3STR", "ÜÇÜNCÜ"}, {"FTSERBEST4DEGER", "0"}, {"FTSERBEST5DEGER", "2"},
                              {"FTKAPADETI", 12}, {"FTMIKTARI", "1234.5"}, {"FTMIKTARBIRIMI", "KGM"},
                              {"FTTESCILNO", "24340100IM000001"}, {"FTTESCILTARIHI", "2024-03-01 00:00:00"}});
    for (Form f : {Form::Full, Form::Stationery}) {
        const PageModel m = sayfa(6, f, id);
        EXPECT_EQ(satirlar(m, QStringLiteral("LblKalemAciklama")), (QStringList{"BİRİNCİ", "ÜÇÜNCÜ"}));
        EXPECT_EQ(satirlar(m, QStringLiteral("LblKalemTutar")),
                  (QStringList{"1.500,00 USD", "0,00 USD", "2,00 USD"}));
        // The amounts are stacked with no gap: the second starts exactly one line height below the
        // first.
        const auto tutarlar = m.from(0, QStringLiteral("LblKalemTutar"));
        ASSERT_EQ(tutarlar.size(), 3u);
        EXPECT_NEAR(tutarlar[1]->rect.top() - tutarlar[0]->rect.top(), tutarlar[0]->rect.height(), kTol);
        // Package count and quantity join with " - ", the quantity masked and followed by its
        // unit's name.
        EXPECT_EQ(yazi(m, QStringLiteral("LblKapMiktar")), QStringLiteral("12 - 1.234,50 KİLOGRAM"));
        // The registration date prints as dd.MM.yyyy after the registration number.
        EXPECT_EQ(yazi(m, QStringLiteral("LblBeyanname")), QStringLiteral("24340100IM000001 - 01.03.2024"));
        EXPECT_EQ(yazi(m, QStringLiteral("FTFATURATARIHI")), QStringLiteral("05.03.2024"));
    }
}

TEST_F(FaturaDokumleri, LayoutOnePrintsTheSubtotalButTheWordsOfTheTotal)
{
    const qint64 id = fatura({{"FTKOMISYONTUTARI", "1000"}, {"FTKDV", 20}, {"FTKDVTUTARI", "200"},
                              {"FTONTOPLAMTUTAR", "1000"}, {"FTTOPLAMTUTAR", "1200"}, {"FTCIFKIYMETI", "0"}});
    // The subtotal prints as 1.000 with no decimals, while the words spell the total 1200.
    PageModel m = sayfa(1, Form::Full, id);
    EXPECT_EQ(yazi(m, QStringLiteral("FTONTOPLAMTUTAR")), QStringLiteral("1.000"));
    EXPECT_EQ(yazi(m, QStringLiteral("LblTutarYazi")), QStringLiteral("BİNİKİYÜZ TL'dır."));
    EXPECT_EQ(yazi(m, QStringLiteral("LblCif")), QStringLiteral("0"));
    EXPECT_EQ(yazi(m, QStringLiteral("LblKdvOrani")), QStringLiteral("(%20)"));
    // Stationery drops the VAT rate and the CIF currency caption but keeps the CIF value.
    m = sayfa(1, Form::Stationery, id);
    EXPECT_EQ(yazi(m, QStringLiteral("LblKdvOrani")), kS);
    EXPECT_EQ(yazi(m, QStringLiteral("LblCifPara")), kS);
    EXPECT_EQ(yazi(m, QStringLiteral("LblCif")), QStringLiteral("0"));
}

TEST_F(FaturaDokumleri, WithoutASettingsRowTheHeaderIsEmpty)
{
    // Removes the row SetUp inserted, so the layouts run with no settings at all.
    db().exec(QStringLiteral("DELETE FROM FTSABIT"));
    const qint64 id = fatura({});
    // Every layout, 0 to 6, must still prepare one page with a blank title and the invoice data
    // filled in.
    for (int tur = 0; tur <= 6; ++tur) {
        SCOPED_TRACE(tur);
        const PageModel m = sayfa(tur, Form::Full, id);
        EXPECT_EQ(m.pageCount(), 1);
        EXPECT_EQ(yazi(m, QStringLiteral("LblUnvan")), kS);
        EXPECT_EQ(yazi(m, QStringLiteral("FTADI")), QStringLiteral("MÜŞTERİ A.Ş."));
    }
}

} // namespace
} // namespace test_fatura_dokumleri
