// The stored-document print frame on a table other than the invoice's: the
// layout's own query on the table and key column of its kind, the form's
// class name, job title and locking, the detail band bound to the row or
// printed once, and captions over several bands that the stationery form drops.
#include "QtYazdir.h"

#include "DbFixture.h"
#include "SayfaModeli.h"

#include "reports/document/BelgeCizimi.h"
#include "reports/document/BelgeDokumOrtak.h"
#include "reports/document/BelgeDokumu.h"
#include "reports/engine/Preparer.h"
#include "platform/Select.h"

namespace test_belge_dokumu {
using namespace kf;
using report::Form;

namespace {

class OrnekDokum : public TasarliDokum<OrnekDokum> {
public:
    OrnekDokum(TDM1& dm, const Tanim& t, Form form) : TasarliDokum(dm, kaynak(), t, form) { tasarla(); }
    static const BelgeKaynagi& kaynak()
    {
        static const BelgeKaynagi k{"FTDEKONT", "FTDEKONTID", "AQDekont"};
        return k;
    }
    int hazirlik = 0; // a member of the kind, reached by its design function
};

void ornekTasarim(OrnekDokum& d)
{
    report::Band& ust = d.addBand(report::BandType::PageHeader, 20);
    BelgeCizimi u(d, ust);
    u.baslik(0, 0, QStringLiteral("DEKONT"), report::arial(12));
    u.sirketBasligi(100, 0, 5, 80, report::arial(10), report::arial(9), 4, report::On::FullOnly);
    BelgeCizimi c(d);
    c.baslik(0, 0, QStringLiteral("Sayın:"), report::arial(10));
    c.musteri(20, 0, 100, 5, report::arial(10), QStringLiteral("FTD"), 20);
    c.yatay(0, 30, 100);
    d.beforePrint = [&d](report::Report&) {
        ++d.hazirlik;
        AyarSatiriOku(d.dm, [&](const RowReader& a) { SirketBasligiYaz(d, SirketBasligiOku(a)); });
    };
}

// Layout 0 reads with NOLOCK in its full form only and runs over its row;
// layout 1 prints its band once without a row.
const DokumTanimi<OrnekDokum> kTablo[] = {
    {{0, "TOrnekOngoruntu", "TOrnekDokum", report::PaperSize::Letter, 10, 10, 10, 10, 50, "Örnek öngörüntü", "",
      true, false, true},
     ornekTasarim},
    {{1, "TOrnek2Ongoruntu", "TOrnek2Dokum", report::PaperSize::A5, 5, 5, 5, 5, 50, "", "", false, false, false},
     ornekTasarim},
};

class BelgeDokumuTest : public test::DbFixture {
protected:
    qint64 dekont()
    {
        db().exec(QStringLiteral("DELETE FROM FTSABIT"));
        db().exec(QStringLiteral("INSERT INTO FTSABIT (FTUNVAN, FTADRES1) VALUES ('KELVO', 'HALKALI')"));
        return db().insert(QStringLiteral("INSERT INTO FTDEKONT (FTDADI, FTDCADDE, FTDPOSTAKODU, FTDILILCE) "
                                          "VALUES ('ÖZGÜR A.Ş.', 'ÇAMLIK SOK.', '34664', 'ÜSKÜDAR')"),
                           {});
    }
};

TEST_F(BelgeDokumuTest, QueryClassNameAndTitleFollowTheRowAndTheForm)
{
    const struct {
        int tur;
        Form form;
        const char* sinif;
        const char* baslik;
        TableRead okuma;
    } durumlar[] = {
        {0, Form::Full, "TOrnekOngoruntu", "Örnek öngörüntü", TableRead::Dirty},
        {0, Form::Stationery, "TOrnekDokum", "", TableRead::Plain},
        {1, Form::Full, "TOrnek2Ongoruntu", "", TableRead::Plain},
    };
    const qint64 id = dekont();
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.sinif);
        OrnekDokum r(dm(), *DokumTanimiBul(kTablo, d.tur), d.form);
        EXPECT_EQ(r.SinifAdi(), QLatin1String(d.sinif));
        EXPECT_EQ(r.title, QString::fromUtf8(d.baslik));
        EXPECT_EQ(r.Sorgu.objectName(), QStringLiteral("AQDekont"));
        EXPECT_EQ(r.Sorgu.sql(), Select({.from = {QStringLiteral("FTDEKONT"), {}, d.okuma},
                                         .where = {QStringLiteral("FTDEKONTID = :FTDEKONTID")}})
                                     .sql(dm().ADOConnection1->dialect()));
        r.BelgeAc(id);
        EXPECT_EQ(r.Sorgu.field(QStringLiteral("FTDEKONTID")).asInteger(), id);
    }
    EXPECT_EQ(DokumTanimiBul(kTablo, 2), nullptr);
}

TEST_F(BelgeDokumuTest, FullFormPrintsCaptionsOfEveryBandStationeryOnlyTheData)
{
    const qint64 id = dekont();
    OrnekDokum tam(dm(), kTablo[0], Form::Full);
    tam.BelgeAc(id);
    const QStringList t = report::prepare(tam).texts(0);
    EXPECT_EQ(t, (QStringList{"DEKONT", "KELVO", "HALKALI", "Sayın:", "ÖZGÜR A.Ş.", "ÇAMLIK SOK.", "34664",
                              "ÜSKÜDAR"}));
    // Captions are numbered over the whole layout, not per band.
    EXPECT_EQ(tam.label(QStringLiteral("QRLabel2")).text, QStringLiteral("Sayın:"));

    OrnekDokum dokum(dm(), kTablo[0], Form::Stationery);
    dokum.BelgeAc(id);
    EXPECT_EQ(report::prepare(dokum).texts(0), (QStringList{"ÖZGÜR A.Ş.", "ÇAMLIK SOK.", "34664", "ÜSKÜDAR"}));
    // Each preparation runs the handlers again.
    report::prepare(dokum);
    EXPECT_EQ(dokum.hazirlik, 2);
    test::dokumDosyalariYaz(tam, QStringLiteral(KF_BINARY_DIR "/belge-dokumu"));
}

TEST_F(BelgeDokumuTest, MissingDocumentPrintsTheBandOnceOnlyWhenNotBoundToTheRow)
{
    OrnekDokum bagli(dm(), kTablo[0], Form::Full);
    bagli.BelgeAc(999);
    EXPECT_FALSE(report::prepare(bagli).texts(0).contains(QStringLiteral("Sayın:")));
    OrnekDokum bagsiz(dm(), kTablo[1], Form::Full);
    bagsiz.BelgeAc(999);
    EXPECT_TRUE(report::prepare(bagsiz).texts(0).contains(QStringLiteral("Sayın:")));
}

TEST_F(BelgeDokumuTest, FirmReferencesOfTheDocumentInStoredOrder)
{
    const qint64 id = dekont();
    for (const char* r : {"R2", "R1"})
        db().exec(QStringLiteral("INSERT INTO FTDFIRMAREFERANS (FTDEKONTID, FIRMAREFERANSNO) VALUES (:I, :R)"),
                  {{QStringLiteral("I"), id}, {QStringLiteral("R"), QString::fromLatin1(r)}});
    EXPECT_EQ(FirmaReferanslari(dm(), QStringLiteral("FTDFIRMAREFERANS"), QStringLiteral("FTDFIRMAREFERANSID"),
                                QStringLiteral("FTDEKONTID"), id),
              (QStringList{"R2", "R1"}));
    EXPECT_TRUE(FirmaReferanslari(dm(), QStringLiteral("FTDFIRMAREFERANS"), QStringLiteral("FTDFIRMAREFERANSID"),
                                  QStringLiteral("FTDEKONTID"), id + 1)
                    .isEmpty());
    EXPECT_FALSE(dm().QryGenel->isOpen());
}

} // namespace
} // namespace test_belge_dokumu
