// What the demo office gives a new user to try: the service-item catalogue
// with every pricing method, item-layout invoices whose free rows carry the
// catalogue's codes (the item report shows rows at first start), totals as
// the totals routines make them, and an integrator on loopback that the
// start script may point at its stand-in, while a real office's integrator
// is never touched.
#include "CustomsStandinCalistir.h"
#include "DemoVeritabani.h"

#include "core/DM1.h"
#include "core/settings/SabitleriYukle.h"
#include "invoicing/totals/FaturaToplamlari.h"
#include "invoicing/totals/FaturaTutarlariSatiri.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "reports/itemreport/rules/FaturaKalemRaporu.h"

#include <QDate>
#include <QProcess>
#include <QSet>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace test_demo_ofisi {
using namespace kf;

namespace {

using test::standin;

class DemoOfisiDenemesi : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ofis_ = new test::DemoOfisi(); }
    static void TearDownTestSuite()
    {
        delete ofis_;
        ofis_ = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(ofis_->kuruldu()); }
    Connection& db() { return ofis_->db(); }
    int sayi(const QString& sql) { return db().scalar(sql).toInt(); }

    static test::DemoOfisi* ofis_;
};
test::DemoOfisi* DemoOfisiDenemesi::ofis_ = nullptr;

TEST_F(DemoOfisiDenemesi, CatalogueHasEveryPricingMethodAndItsRules)
{
    EXPECT_EQ(sayi("SELECT COUNT(DISTINCT FORMULTIPI) FROM FTFATURAKALEM WHERE FTFIRMAID = 0"), 4);
    EXPECT_EQ(sayi("SELECT COUNT(DISTINCT FTFORMULTOPLAMATIPI) FROM FTFATURAKALEM WHERE FORMULTIPI = 1"), 2);
    EXPECT_GE(sayi("SELECT COUNT(*) FROM FTFKFORMULCIF WHERE DEGERTIPI = 0"), 1);
    EXPECT_GE(sayi("SELECT COUNT(*) FROM FTFKFORMULCIF WHERE DEGERTIPI = 1"), 1);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM FTFKFORMULKSAYI"), 1);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM FTFKBEYANNAMEKALEM"), 1);
    EXPECT_GE(sayi("SELECT COUNT(*) FROM FTFATURAKALEM WHERE TABANUCRETVAR = 1"), 1);
    EXPECT_GE(sayi("SELECT COUNT(*) FROM FTFATURAKALEM WHERE TAVANUCRETVAR = 1"), 1);
    // A volume discount that applies to a client, and a client's own card.
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM FATURAKALEMINDIRIMFIRMA F JOIN ADRES A ON A.ADRESID = F.ADRESID"), 1);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM FTFATURAKALEM K JOIN ADRES A ON A.ADRESID = K.FTFIRMAID"), 1);
}

TEST_F(DemoOfisiDenemesi, ItemReportShowsCodedRowsOfTheLastWeekAtFirstStart)
{
    SabitleriYukle();
    EXPECT_GE(ofis_->dm().Sabit.FaturaTuru, 3) << "the office's layout lets the item report run";
    const QDate bugun = QDate::currentDate();
    const RaporIstegi istek{.ilk = bugun.addDays(-6), .son = bugun};
    ASSERT_GT(FaturaKalemSatirlariYaz(db(), 1, istek), 0);
    const KalemPivotu p = FaturaKalemPivotuOku(db(), 1);
    FaturaKalemSatirlariSil(db(), 1);
    EXPECT_GE(p.satirlar.size(), 3);
    EXPECT_GE(p.kodlar.size(), 4);
    EXPECT_TRUE(p.kodlar.contains(QString())) << "a row with a text and no code";
    for (const QString& k : p.kodlar)
        if (!k.isEmpty()) {
            EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM FTFATURAKALEM WHERE FTFATURAKALEMKODU = '%1'").arg(k)), 1)
                << k.toStdString();
        }
}

// Each demo invoice holds the totals its layout's routine makes of its amounts.
TEST_F(DemoOfisiDenemesi, InvoiceTotalsAreTheTotalsRoutines)
{
    Dataset d(&db(), QStringLiteral("D"));
    d.setSql(QStringLiteral("SELECT * FROM FTFATURA WHERE EFATURATYPE = 0 AND FTFATURATIPKODU > 0"));
    d.open();
    int bakilan = 0;
    for (d.first(); !d.eof(); d.next()) {
        FaturaTutarlari f = FaturaTutarlariOku(d);
        const FaturaTutarlari okunan = f;
        FaturaToplamHesapla(f);
        EXPECT_EQ(f.FTTOPLAMTUTAR, okunan.FTTOPLAMTUTAR) << d.field(QStringLiteral("FTFATURAID")).asInteger();
        EXPECT_EQ(f.FTKDVTUTARI, okunan.FTKDVTUTARI);
        ++bakilan;
    }
    EXPECT_GT(bakilan, 20);
}

TEST_F(DemoOfisiDenemesi, OnlyTheDemosLoopbackIntegratorIsPointedAtTheStandIn)
{
    EXPECT_EQ(sayi("SELECT EFATURASERVICE FROM FTSABIT"), 2);
    const QString dosya = ofis_->dosya();
    const test::ToolRun etiketler = standin({QStringLiteral("demo-integrator"), QStringLiteral("--db"), dosya});
    ASSERT_EQ(etiketler.code, 0);
    EXPECT_TRUE(etiketler.out.contains(QStringLiteral("=urn:mail:")));

    const QStringList yaz{QStringLiteral("demo-integrator"), QStringLiteral("--db"), dosya,
                          QStringLiteral("--user"), QStringLiteral("DEMO"), QStringLiteral("--password"),
                          QStringLiteral("x"), QStringLiteral("--url")};
    // Only a loopback stand-in's address is taken.
    EXPECT_EQ(standin(yaz + QStringList{QStringLiteral("https://entegrator.example/servis")}).code, 3);
    ASSERT_EQ(standin(yaz + QStringList{QStringLiteral("http://127.0.0.1:45678/EFaturaEntegrasyon2.asmx")}).code, 0);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT EFATURATURKKEPSERVICEURL FROM FTSABIT")).toString(),
              QStringLiteral("http://127.0.0.1:45678/EFaturaEntegrasyon2.asmx"));

    // An office that names its own integrator is left as it is.
    db().exec(QStringLiteral("UPDATE FTSABIT SET EFATURATURKKEPSERVICEURL = 'https://entegrator.example/servis'"));
    EXPECT_EQ(standin({QStringLiteral("demo-integrator"), QStringLiteral("--db"), dosya}).code, 3);
    EXPECT_EQ(standin(yaz + QStringList{QStringLiteral("http://127.0.0.1:45679/EFaturaEntegrasyon2.asmx")}).code, 3);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT EFATURATURKKEPSERVICEURL FROM FTSABIT")).toString(),
              QStringLiteral("https://entegrator.example/servis"));
}

// A new user's e-Arşiv invoice needs a client that is not on e-Fatura; the
// demo's own invoices of each kind go to clients the integrator answers for
// that kind, so reopening one meets no kind warning.
TEST_F(DemoOfisiDenemesi, EArsivInvoicesGoToADomesticClientNotOnEFatura)
{
    // Another case of the suite may have named an office's own integrator.
    db().exec(QStringLiteral("UPDATE FTSABIT SET EFATURATURKKEPSERVICEURL = 'http://127.0.0.1/EFaturaEntegrasyon2.asmx'"));
    const test::ToolRun etiketler = standin({QStringLiteral("demo-integrator"), QStringLiteral("--db"), ofis_->dosya()});
    ASSERT_EQ(etiketler.code, 0);
    QSet<QString> efaturali;
    for (const QString& satir : etiketler.out.split(u'\n', Qt::SkipEmptyParts))
        efaturali << satir.section(u'=', 0, 0).trimmed();
    EXPECT_FALSE(efaturali.isEmpty());

    Dataset d(&db(), QStringLiteral("D"));
    d.setSql(QStringLiteral("SELECT EFATURATYPE, FTVERGINO FROM FTFATURA WHERE EFATURATYPE IN (1, 2)"));
    d.open();
    int sayilar[3] = {};
    for (d.first(); !d.eof(); d.next()) {
        const int tur = int(d.field(QStringLiteral("EFATURATYPE")).asInteger());
        const QString vkn = d.field(QStringLiteral("FTVERGINO")).asString();
        EXPECT_EQ(efaturali.contains(vkn), tur == 1) << "kind " << tur << " to " << vkn.toStdString();
        ++sayilar[tur];
    }
    EXPECT_GT(sayilar[1], 10);
    EXPECT_GT(sayilar[2], 10);
    EXPECT_GE(sayi("SELECT COUNT(DISTINCT FTDOSYANO) FROM FTFATURA WHERE EFATURATYPE = 2"), 1)
        << "e-Arşiv invoices are on the client's customs files";
}

// The main window lists the newest first: the demo's documents of today are
// older than the seeding, so the user's first invoice heads the list.
TEST_F(DemoOfisiDenemesi, NoDocumentIsLaterThanTheSeeding)
{
    const QDateTime simdi = QDateTime::currentDateTime();
    const struct { const char* tablo; const char* kolon; } zamanlar[] = {
        {"FTFATURA", "FTFATURATARIHI"},       {"FTFATURA", "FTOLUSTURMAZAMANI"},
        {"FTTAHSILMAKBUZU", "FTTOLUSTURMAZAMANI"}};
    for (const auto& z : zamanlar) {
        Dataset d(&db(), QStringLiteral("D"));
        d.setSql(QStringLiteral("SELECT %1 AS ZAMAN FROM %2").arg(QLatin1String(z.kolon), QLatin1String(z.tablo)));
        d.open();
        int bugun = 0;
        for (d.first(); !d.eof(); d.next()) {
            const QDateTime t = d.field(QStringLiteral("ZAMAN")).asDateTime();
            ASSERT_LE(t, simdi) << z.tablo << "." << z.kolon << " " << t.toString(Qt::ISODate).toStdString();
            bugun += t.date() == simdi.date();
        }
        EXPECT_GT(bugun, 0) << z.tablo << ": today has documents";
    }
}

} // namespace
} // namespace test_demo_ofisi
