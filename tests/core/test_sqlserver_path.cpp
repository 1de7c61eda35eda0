// The program's own code on the SQL Server dialect, through the recording
// stand-in for FreeTDS without multiple active result sets: tables and the
// upgrade list on an empty and on an old catalogue, the settings load, every
// main-window list, the look-ups, every numbering routine and a dataset's
// insert, update and delete. What reached the "server" is checked afterwards.
#include "Bekle.h"
#include "RecordingOdbc.h"

#include "DbFixture.h"
#include "core/DM1.h"
#include "core/lookup/BelgeAramalari.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "core/mainwindow/ListeSorgusu.h"
#include "core/mainwindow/ListeTanimlari.h"
#include "documents/debitnote/rules/DekontKaydet.h"
#include "invoicing/save/FaturaHavuzlari.h"
#include "core/schema/KelvoTablolari.h"
#include "core/schema/TablolariOlustur.h"
#include "core/settings/SabitleriYukle.h"
#include "core/startup/VeritabaniHazirla.h"
#include "reports/coverletter/rules/UstYaziKaydi.h"
#include "reports/coverletter/rules/UstYazi1Hesabi.h"
#include "documents/expense/rules/MasrafFirmaAktarimi.h"
#include "documents/expense/rules/GiderTutarlari.h"
#include "documents/expense/TfrmGiderFaturasi.h"
#include "documents/debitnotetypes/rules/DekontBelgesi.h"
#include "documents/debitnote/TfrmDekont.h"
#include "documents/receipt/rules/FaturaSecimSorgusu.h"
#include "documents/receipt/rules/MakbuzKaydet.h"
#include "documents/receipt/rules/MakbuzKurallari.h"
#include "documents/receipt/rules/MakbuzTanimi.h"
#include "documents/voucher/rules/VirmanKurallari.h"
#include "../export/PaketOrnekleri.h"
#include "../reports/CariOrnekleri.h"
#include "../invoicing/KelvoDosyalari.h"
#include "invoicing/copy/DosyaOku.h"
#include "invoicing/copy/KelvoDosyaSorgusu.h"
#include "invoicing/copy/OncekiFatura.h"
#include "invoicing/copy/ReferansAktarimi.h"
#include "core/lookup/AramaSorgusu.h"
#include "export/packages/VeriPaketi.h"
#include "reports/balance/rules/CariGenelListesi.h"
#include "reports/incomeexpense/rules/GelirGiderSatirlari.h"
#include "reports/statement/rules/CariDevir.h"
#include "reports/statement/rules/CariHareketSatirlari.h"
#include "reports/docsearch/rules/DekontBelgeArama.h"
#include "reports/engine/Preparer.h"
#include "reports/expense/rules/GiderRaporu.h"
#include "reports/itemreport/rules/FaturaKalemRaporu.h"
#include "reports/lists/ListeRaporlari.h"
#include "reports/lists/ListeRaporu.h"
#include "reports/run/RaporOrtami.h"
#include "platform/BackgroundQuery.h"
#include "platform/Dataset.h"
#include "platform/ui/Messages.h"
#include "platform/Select.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QBuffer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace test_sqlserver_path {
using namespace kf;
using namespace kf::test;

namespace {

const QDate kBugun(2024, 6, 15);

class SqlServerPath : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("server.db"));
    ScriptedMessages messages;
    std::unique_ptr<TDM1> dm;

    RecordingServer& server() { return RecordingServer::instance(); }
    Connection& c() { return *dm->ADOConnection1; }

    void SetUp() override { server().clear(); }
    void TearDown() override
    {
        dm.reset();
        EXPECT_TRUE(messages.shown().isEmpty()) << messages.shown().join(u" | ").toStdString();
        EXPECT_TRUE(messages.unexpected().isEmpty()) << messages.unexpected().join(u" | ").toStdString();
    }

    // The customs application's tables (its own on a real server), then the
    // program's start: tables, upgrade list, settings row.
    void start()
    {
        auto conn = openRecording(file);
        schema::KelvoTablolariniOlustur(*conn);
        dm = std::make_unique<TDM1>(std::move(conn));
        ASSERT_EQ(VeritabaniniHazirla(*dm), BaslangicSonucu::Devam);
    }

    void seed()
    {
        c().exec(QStringLiteral("INSERT INTO ADRES (ADRESSAHIBICINSI, ADI, VERGINO, ULKEKODU) VALUES (1, 'ŞİRKET A.Ş.', '123', '052')"));
        c().exec(QStringLiteral("INSERT INTO ULKELER (KODU, ADI, ISO_KOD_A2, IPTAL) VALUES ('052', 'TÜRKİYE', 'TR', 0)"));
        c().exec(QStringLiteral("INSERT INTO FTFATURA (FTFATURASERI, FTFATURANO, FTFATURATARIHI, FTADRESID, FTADI, "
                                "FTTOPLAMTUTAR, FTLIRATURU, FTIPTAL, EFATURATYPE, FTFATURATIPKODU) "
                                "VALUES ('A', 7, :T, 1, 'ŞİRKET A.Ş.', :TUTAR, 1, 0, 0, 0)"),
                 {{QStringLiteral("T"), QDateTime(kBugun, QTime(23, 59, 59, 500))},
                  {QStringLiteral("TUTAR"), QVariant::fromValue(Money::fromRaw(1234500))}});
        c().exec(QStringLiteral("INSERT INTO FTDEKONT (FTDSIRANO, FTDTARIH, FTDFIRMA, FTDADI) VALUES (3, :T, 1, 'ŞİRKET A.Ş.')"),
                 {{QStringLiteral("T"), QDateTime(kBugun.addDays(-2), QTime(9, 0))}});
    }

    QList<RecordedStatement> statements() const
    {
        QList<RecordedStatement> out;
        for (const RecordedStatement& s : RecordingServer::instance().log)
            if (s.kind == RecordedStatement::Statement)
                out << s;
        return out;
    }

    // Nothing refused or failed, nothing of SQLite's dialect, no @@IDENTITY.
    void expectServerWasHappy()
    {
        static const QRegularExpression sqliteOnly(QStringLiteral(
            R"(\bLIMIT\s+\d|\bIFNULL\s*\(|\|\||\bAUTOINCREMENT\b|\bsqlite_|\bPRAGMA\b|\bBEGIN\s+IMMEDIATE\b|\bTR_UPPER\b|\bCOLLATE\s+TURKISH\b)"),
            QRegularExpression::CaseInsensitiveOption);
        for (const RecordedStatement& s : server().log) {
            EXPECT_FALSE(s.refused) << s.text.toStdString() << " in transaction " << s.transaction;
            EXPECT_TRUE(s.error.isEmpty()) << s.text.toStdString() << ": " << s.error.toStdString();
            EXPECT_NE(s.kind, RecordedStatement::IdentityQuery) << "the driver was asked for @@IDENTITY";
            EXPECT_FALSE(s.text.contains(QLatin1String("@@IDENTITY"), Qt::CaseInsensitive)) << s.text.toStdString();
            EXPECT_FALSE(unquoted(s.text).contains(sqliteOnly)) << s.text.toStdString();
            EXPECT_FALSE(unquoted(s.text).contains(u'"')) << "double-quoted name: " << s.text.toStdString();
        }
    }

    // The statement with its literals blanked out.
    static QString unquoted(const QString& sql)
    {
        QString out;
        bool inside = false;
        for (const QChar ch : sql) {
            if (ch == u'\'')
                inside = !inside;
            out += inside || ch == u'\'' ? QChar(u' ') : ch;
        }
        return out;
    }
};

TEST_F(SqlServerPath, EmptyCatalogueGetsTablesUpgradesAndSettings)
{
    start();
    expectServerWasHappy();
    const QStringList texts = server().texts();
    EXPECT_TRUE(texts.contains(QStringLiteral(
        "CREATE TABLE [dbo].[FTEFATURASIRA] ([EFATURASIRAYIL] int NOT NULL, [EFATURASIRANO] int NULL, "
        "[EARSIVSIRANO] int NULL, CONSTRAINT [PK_FTEFATURASIRA] PRIMARY KEY ([EFATURASIRAYIL]))")));
    // The settings row was made and read back.
    EXPECT_EQ(c().scalar(QStringLiteral("SELECT COUNT(*) FROM FTSABIT")).toInt(), 1);
    // A second start finds everything made and changes nothing.
    server().log.clear();
    ASSERT_EQ(VeritabaniniHazirla(*dm), BaslangicSonucu::Devam);
    expectServerWasHappy();
    for (const QString& t : server().texts())
        EXPECT_FALSE(t.startsWith(QLatin1String("CREATE")) || t.contains(QLatin1String("ALTER TABLE"))) << t.toStdString();
}

TEST_F(SqlServerPath, ListsLookUpsAndDatasets)
{
    start();
    seed();
    server().log.clear();

    for (const ListeTanimi& t : ListeTanimlari()) {
        Dataset* ds = (*dm).*(t.dataset);
        for (int sira = 0; sira < int(t.siralamalar.size()); ++sira) {
            for (int donem : {0, DonemTumYil}) {
                ListeFiltresi f;
                f.yil = kBugun.year();
                f.siralama = sira;
                f.donem = donem;
                ds->close();
                ds->setSql(SorguMetni(SorguParcalariOlustur(t, f, kBugun), c().dialect()));
                ASSERT_NO_THROW(ds->open()) << t.ad;
                // Calculated fields look things up while rows are read.
                for (ds->first(); !ds->eof(); ds->next())
                    for (int i = 0; i < ds->fieldCount(); ++i)
                        ds->fields()[i]->value();
            }
        }
        ds->close();
    }
    EXPECT_EQ(FirmaAdiGetir(QStringLiteral("1")), QStringLiteral("ŞİRKET A.Ş."));
    FirmaVergiNoGetir(QStringLiteral("1"));
    UlkeIsoKoduGetir(QStringLiteral("052"));
    AdresBilgisiGetir(1);
    EFaturaUlkeKoduGetir(QStringLiteral("052"));
    KodAdiGetir(QStringLiteral("ULKELER"), QStringLiteral("052"));
    Money alis, satis;
    DolarKuruGetir(alis, satis, kBugun);
    EuroKuruGetir(alis, satis, kBugun);
    FirmaKontroleTabi(1);
    FirmaVeriCikarAyarlari ayar;
    FirmaVeriCikarAyarlariGetir(1, ayar);
    TescilNodanDosyaNoGetir(QStringLiteral("24340100IM000001"));
    TescilNodanFaturaTutariGetir(QStringLiteral("24340100IM000001"));
    EXPECT_FALSE(FaturaNoYaziGetir(QStringLiteral("A"), kBugun.year(), 7).isEmpty());
    FaturaTarihiGetir(QStringLiteral("A"), kBugun.year(), 7);
    EXPECT_EQ(FaturaTutariGetir(QStringLiteral("A"), kBugun.year(), 7), Money::fromRaw(1234500));
    FirmayaOzelKomisyonKartiVar(QStringLiteral("1"));
    PdTablolariVar();
    KalemIndirimOraniGetir(QStringLiteral("K1"), 1, kBugun.year(), 1);
    BelgeBilgisi bilgi;
    BelgeBilgisiGetir(kBugun.year(), QStringLiteral("A7"), bilgi);
    BelgeBilgisiGetir(kBugun.year(), QStringLiteral("3"), bilgi);
    expectServerWasHappy();
}

// An old database: program columns missing, a varchar and a numeric column at
// their old sizes, a row waiting for its null repair.
TEST_F(SqlServerPath, OldCatalogueIsBroughtUpToDate)
{
    {
        auto old = openRecording(file);
        schema::KelvoTablolariniOlustur(*old);
        schema::TablolariOlustur(*old);
    }
    {
        auto raw = Connection::openSqlite(file, false);
        for (const char* col : {"FTGERCEKKISI", "EFAKSIRKETADI", "FTEFGIDENXML"})
            raw->exec(QStringLiteral("ALTER TABLE FTFATURA DROP COLUMN %1").arg(QLatin1String(col)));
        raw->exec(QStringLiteral("INSERT INTO kf_altered VALUES ('FTFATURA', 'FTTESCILNO', 'varchar(16)'), "
                                 "('FTFATURA', 'FTCIFKIYMETI', 'numeric(18,5)'), ('FTDEKONTBELGE', 'FTDEKONTBELGEADI', 'varchar(30)')"));
        raw->exec(QStringLiteral("INSERT INTO FTFATURA (FTFATURASERI, FTFATURANO, FTIPTAL) VALUES ('A', 1, NULL)"));
    }
    server().clear();
    start();
    expectServerWasHappy();
    const QString texts = server().texts().join(u'\n');
    for (const char* change : {"ALTER TABLE FTFATURA ADD EFAKSIRKETADI varchar(60) null",
                               "ALTER TABLE FTFATURA ADD FTGERCEKKISI bit null DEFAULT 0 WITH VALUES",
                               "ALTER TABLE FTFATURA ALTER COLUMN FTTESCILNO varchar(18) NULL",
                               "ALTER TABLE FTFATURA ALTER COLUMN FTCIFKIYMETI numeric(18,2) null",
                               "ALTER TABLE FTDEKONTBELGE ALTER COLUMN FTDEKONTBELGEADI varchar(60) null"})
        EXPECT_TRUE(texts.contains(QLatin1String(change))) << change;
    // The customs application's tables keep the indexes that application gave them.
    EXPECT_FALSE(texts.contains(QLatin1String("[dbo].[DOSYALAR]"))) << texts.toStdString();
    EXPECT_EQ(c().scalar(QStringLiteral("SELECT FTIPTAL FROM FTFATURA WHERE FTFATURANO = 1")).toInt(), 0);
    EXPECT_EQ(c().scalar(QStringLiteral("SELECT FTGERCEKKISI FROM FTFATURA WHERE FTFATURANO = 1")).toInt(), 0);
    EXPECT_TRUE(c().dialect().columnExists(c(), QStringLiteral("FTFATURA"), QStringLiteral("FTEFGIDENXML")));
}

// The repairs of rows written by others (nulls, codes stored with blanks)
// have no index behind them on the server: a start that finds nothing to
// repair only reads, and sends an update only for a repair a row needs.
TEST_F(SqlServerPath, RepairsAreSentOnlyWhenARowNeedsThem)
{
    start();
    const auto onarimlar = [&] {
        QStringList u;
        for (const QString& t : server().texts())
            if (t.startsWith(QLatin1String("UPDATE ")) && (t.contains(QLatin1String(" IS NULL")) || t.contains(QLatin1String("LTRIM("))))
                u << t;
        return u;
    };
    const auto yenidenBaslat = [&] {
        dm.reset();
        server().clear();
        start();
        expectServerWasHappy();
    };
    yenidenBaslat();
    EXPECT_EQ(onarimlar(), QStringList()) << "nothing to repair";

    c().exec(QStringLiteral("INSERT INTO FTGIDERFISI (FISNO, FISTURU) VALUES ('S1', ' KRT')"));
    c().exec(QStringLiteral("INSERT INTO FTDEKONT (FTDSIRANO, FTDKAPALI, FTDIPTAL) VALUES (3, 0, NULL)"));
    yenidenBaslat();
    EXPECT_EQ(onarimlar(), (QStringList{QStringLiteral("UPDATE FTDEKONT SET FTDIPTAL = 0 WHERE FTDIPTAL IS NULL"),
                                        QStringLiteral("UPDATE FTGIDERFISI SET FISTURU = LTRIM(RTRIM(FISTURU)) "
                                                       "WHERE FISTURU LIKE ' %' OR FISTURU LIKE '% '")}));
    EXPECT_EQ(c().scalar(QStringLiteral("SELECT FISTURU FROM FTGIDERFISI")).toString(), QStringLiteral("KRT"));
    EXPECT_EQ(c().scalar(QStringLiteral("SELECT COUNT(*) FROM FTDEKONT WHERE FTDIPTAL IS NULL")).toInt(), 0);
}

// Every routine that takes a number reads its counter under the update lock,
// in the same transaction as the conditional UPDATE that moves it on.
TEST_F(SqlServerPath, NumberingReadsCountersUnderLockInTheirTransaction)
{
    start();
    seed();
    const int yil = QDate::currentDate().year();
    server().log.clear();
    const auto kaydet = [&](const char* table) {
        return [&, table](const QString& seri, int no) {
            c().exec(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(QLatin1String(table)));
            Q_UNUSED(seri);
            Q_UNUSED(no);
        };
    };
    const std::pair<const NumaraHavuzu*, const char*> havuzlar[] = {
        {&kKagitFaturaHavuzu, "FTPROJEKODU"},         {&kEFaturaHavuzu, "FTPROJEKODU"},
        {&kEArsivHavuzu, "FTPROJEKODU"},              {&kDekontHavuzu, "FTDPROJEKODU"},
        {kTahsilMakbuzu.havuz, "FTTAHSILMAKBUZU"},    {kTediyeMakbuzu.havuz, "FTTEDIYEMAKBUZU"},
        {&kVirmanHavuzu, "FTVIRMAN"},
    };
    for (const auto& [havuz, tablo] : havuzlar)
        EXPECT_GT(havuz->takeAndSave(c(), yil, kaydet(tablo)).no, 0) << havuz->ad;
    for (const auto& [havuz, tablo] : havuzlar)
        havuz->propose(c(), yil);
    expectServerWasHappy();

    static const QRegularExpression conditional(QStringLiteral(
        R"(^UPDATE (FTSABIT|FTEFATURASIRA) SET (\w+) = \? WHERE \w+ = \? AND \2 (?:= \?|IS NULL)$)"));
    const QList<RecordedStatement> all = statements();
    int updates = 0;
    for (int i = 0; i < all.size(); ++i) {
        const auto m = conditional.match(all[i].text);
        if (!m.hasMatch())
            continue;
        ++updates;
        const QString table = m.captured(1), column = m.captured(2);
        int read = i - 1;
        while (read >= 0 && !(all[read].text.startsWith(QLatin1String("SELECT"))
                              && all[read].text.contains(QLatin1String(" FROM ") + table) && all[read].text.contains(column)))
            --read;
        ASSERT_GE(read, 0) << all[i].text.toStdString();
        EXPECT_TRUE(all[read].text.contains(QLatin1String("WITH(UPDLOCK, HOLDLOCK)"))) << all[read].text.toStdString();
        EXPECT_NE(all[i].transaction, 0) << all[i].text.toStdString();
        EXPECT_EQ(all[read].transaction, all[i].transaction) << all[read].text.toStdString();
    }
    EXPECT_GE(updates, 5);
}

// A session whose language reads dates day first (Turkish) takes a date text
// such as '2026-12-01 …' as 12 January: every connection of the program, the
// one that counts a list's rows in the background too, sets the
// year-month-day reading before anything else (its own date texts read the
// same under any order; others' may not).
TEST_F(SqlServerPath, EveryConnectionReadsDatesYearMonthDayFromItsFirstStatement)
{
    start();
    BackgroundQuery* arkada = c().background();
    ASSERT_TRUE(arkada);
    QObject baglam;
    QVariant sayi;
    bool cevap = false;
    arkada->scalar(QStringLiteral("SELECT COUNT(*) FROM FTSABIT"), {}, &baglam,
                   [&](const QVariant& v, const QString&) { sayi = v, cevap = true; });
    ASSERT_TRUE(kf::test::bekle([&] { return cevap; }));
    EXPECT_EQ(sayi.toInt(), 1);

    QMap<int, QString> ilk;
    for (const RecordedStatement& s : server().log)
        if (!ilk.contains(s.connection))
            ilk.insert(s.connection, s.text);
    ASSERT_EQ(ilk.size(), 2) << "the program's connection and the background one";
    for (const QString& t : ilk)
        EXPECT_EQ(t.toStdString(), kSessionDateFormat);
}

// The stand-in refuses what the server would undo: a SET prepared (FreeTDS
// sends it as sp_prepexec) lapses when the call returns; sent as it stands it
// holds, and so does one for its own batch beside the statement it serves.
// A date text that reads by the session's language fails the test too.
TEST_F(SqlServerPath, PreparedSetAndDateTextsByTheSessionsOrderAreRefused)
{
    start();
    EXPECT_NONFATAL_FAILURE(EXPECT_THROW(c().exec(QStringLiteral("SET DATEFORMAT dmy")), DbError), "was prepared");
    EXPECT_NONFATAL_FAILURE(c().scalar(QStringLiteral("SELECT COUNT(*) FROM FTFATURA WHERE FTFATURATARIHI >= "
                                                      "'2026-01-13 00:00:00'")),
                            "reads by the session's language");
    QSqlQuery direct(c().db());
    direct.setForwardOnly(true);
    EXPECT_TRUE(direct.exec(QStringLiteral("SET DATEFORMAT ymd")));
    c().exec(QStringLiteral("SET NOCOUNT ON; UPDATE FTSABIT SET FTFATURATIPI = FTFATURATIPI"));
    c().scalar(QStringLiteral("SELECT COUNT(*) FROM FTFATURA WHERE FTFATURATARIHI >= ")
               + c().dialect().dateLiteral(QDateTime(QDate(2026, 1, 13), QTime(0, 0))));
}

// A statement the server refuses: its own words reach the caller, and the
// transaction around it is rolled back, not left open.
TEST_F(SqlServerPath, RefusedStatementLeavesNoTransactionOpen)
{
    start();
    server().log.clear();
    try {
        kEFaturaHavuzu.takeAndSave(c(), QDate::currentDate().year(), [&](const QString&, int) {
            c().exec(QStringLiteral("INSERT INTO OLMAYAN_TABLO DEFAULT VALUES"));
        });
        FAIL() << "no error";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.databaseMessage().contains(QLatin1String("OLMAYAN_TABLO"))) << e.databaseMessage().toStdString();
    }
    ASSERT_FALSE(server().log.isEmpty());
    EXPECT_EQ(server().log.last().kind, RecordedStatement::Rollback);
    // The next statement runs outside any transaction.
    c().scalar(QStringLiteral("SELECT COUNT(*) FROM FTSABIT"));
    EXPECT_EQ(server().log.last().transaction, 0);
}

// What a posted amount becomes on each back end: the column's two decimals,
// rounded half to even by the program, in the database and on the screen.
TEST_F(SqlServerPath, AmountsArePostedAtTheirColumnsScale)
{
    start();
    TestVeritabani embedded;
    for (TDM1* module : {dm.get(), &embedded.dm()}) {
        Connection& db = *module->ADOConnection1;
        Dataset* ds = module->AQFatura;
        ds->close();
        ds->open();
        const struct {
            qint64 raw;
            qint64 stored;
        } cases[] = {{123450, 123400}, {123350, 123400}, {123451, 123500}, {-10050, -10000}, {99999, 100000}};
        for (const auto& k : cases) {
            server().log.clear();
            ds->append();
            ds->field(QStringLiteral("FTFATURASERI")).setValue(QStringLiteral("R"));
            ds->field(QStringLiteral("FTTOPLAMTUTAR")).setMoney(Money::fromRaw(k.raw));
            ds->post();
            EXPECT_EQ(ds->field(QStringLiteral("FTTOPLAMTUTAR")).asMoney(), Money::fromRaw(k.stored)) << k.raw;
            const QVariant id = ds->field(QStringLiteral("FTFATURAID")).value();
            const auto stored = db.dialect().readMoney(
                db.scalar(QStringLiteral("SELECT FTTOPLAMTUTAR FROM FTFATURA WHERE FTFATURAID = :ID"), {{QStringLiteral("ID"), id}}));
            EXPECT_EQ(stored, Money::fromRaw(k.stored)) << k.raw;
            if (module == dm.get()) {
                // What went to the server: the rounded amount as exact text.
                const RecordedStatement& insert = server().log.first();
                EXPECT_TRUE(insert.values.contains(Money::fromRaw(k.stored).toString(4))) << insert.text.toStdString();
            }
        }
        // An update of the row posts the rounded amount too.
        ds->edit();
        ds->field(QStringLiteral("FTTOPLAMTUTAR")).setMoney(Money::fromRaw(55555));
        ds->post();
        EXPECT_EQ(ds->field(QStringLiteral("FTTOPLAMTUTAR")).asMoney(), Money::fromRaw(55600));
        ds->remove();
        ds->close();
    }
    expectServerWasHappy();
}

TEST_F(SqlServerPath, DatabaseOfAnotherCodePageIsWarnedAbout)
{
    start();
    EXPECT_TRUE(c().dialect().databaseWarning(c()).isEmpty());
    server().collation = QStringLiteral("SQL_Latin1_General_CP1_CI_AS");
    auto latin = openRecording(file);
    const QString warning = latin->dialect().databaseWarning(*latin);
    EXPECT_TRUE(warning.startsWith(QLatin1String("UYARI: "))) << warning.toStdString();
    EXPECT_TRUE(warning.contains(QLatin1String("SQL_Latin1_General_CP1_CI_AS")));
    EXPECT_TRUE(warning.contains(QLatin1String("1252")));
    EXPECT_TRUE(warning.contains(QStringLiteral("İ, ı, Ş, ş, Ğ, ğ")));
}

} // namespace

// The copy of a customs file into an invoice and the customs-file search: each
// read is finished before the next statement, the references are replaced in
// one transaction, and the typed registration number reaches the server bound.
TEST_F(SqlServerPath, CustomsFileCopyAndSearch)
{
    start();
    seed();
    KelvoDosyalari k(c());
    k.kodlarVeFirmalar();
    const qint64 dosya = k.dosya();
    k.kalemler(dosya, {"845710100000", "520812160000"});
    k.referanslar(dosya, {"PO-2024-11"}, {"PRJ-01"});
    k.cevap(dosya, 1, {{"40", "20850.08"}});
    k.ekle("FAALIYETRAPOREK", {{"DOSYAID", dosya}, {"ARACSAYISI", 2}});
    server().log.clear();

    for (int tur : {0, 2, 3, 4}) {
        const auto g = DosyaAktarimGirdisiOku(*dm, dosya, tur);
        ASSERT_TRUE(g.has_value()) << tur;
        EXPECT_EQ(g->gtipler.size(), 2);
        EXPECT_TRUE(g->beyannameKdv.has_value());
    }
    EXPECT_TRUE(ReferanslariDegistir(*dm, dosya, 1));
    EXPECT_EQ(c().scalar(QStringLiteral("SELECT COUNT(*) FROM FTFIRMAREFERANS WHERE FTFATURAID = 1")).toInt(), 1);
    EXPECT_EQ(OncekiFaturaMetni(dosya, 0), QString());

    const QString tirnakli = QStringLiteral("24340100IM000015' OR '1'='1");
    for (const KelvoDosyaAramasi& a : {KelvoDosyaAramasi{{}, true, 2024, false, k.alici},
                                       KelvoDosyaAramasi{QStringLiteral("24340100im000015"), false, 2024, true, 0},
                                       KelvoDosyaAramasi{tirnakli, false, 2024, true, 0}}) {
        const KelvoDosyaSorgusu s = SorguOlustur(a, c().dialect());
        Dataset& ds = *dm->AQKelvoDosya;
        ds.close();
        ds.setSql(s.sql);
        ds.clearParams();
        for (auto it = s.parametreler.cbegin(); it != s.parametreler.cend(); ++it)
            ds.setParam(it.key(), it.value());
        ASSERT_NO_THROW(ds.open());
        EXPECT_EQ(ds.recordCount(), a.tescilNo == tirnakli ? 0 : 1) << a.tescilNo.toStdString();
        for (ds.first(); !ds.eof(); ds.next())
            EXPECT_EQ(ds.field(QStringLiteral("GondericiAdiStr")).asString(), QStringLiteral("MÜLLER MASCHINENBAU GMBH"));
        ds.close();
    }
    expectServerWasHappy();
    for (const QString& t : server().texts())
        EXPECT_FALSE(t.contains(QLatin1String("24340100"))) << t.toStdString();
    int referansYazimlari = 0;
    for (const RecordedStatement& s : statements())
        if (s.text.contains(QLatin1String("FTFIRMAREFERANS")) || s.text.contains(QLatin1String("FTPROJEKODU")))
            if (!s.text.startsWith(QLatin1String("SELECT"))) {
                ++referansYazimlari;
                EXPECT_NE(s.transaction, 0) << s.text.toStdString();
            }
    EXPECT_GE(referansYazimlari, 2);
}

// The debit-note screen on the server: a new note opened, saved with its
// number, a line's total and delete, and a stored note reopened and closed.
TEST_F(SqlServerPath, DebitNoteScreenSavesTotalsAndDeletesLines)
{
    start();
    seed();
    TDM1* oncekiDM1 = DM1;
    DM1 = dm.get();
    dm->Kullanici.KullaniciLOGON = QStringLiteral("AYSE");
    server().log.clear();
    {
        dm->YeniDekont = true;
        TfrmDekont f(*dm);
        ASSERT_TRUE(f.opened());
        f.show();
        f.Kaydet();
        ASSERT_TRUE(f.Kaydedildi());
        const qint64 id = f.Dekont().field(QStringLiteral("FTDEKONTID")).asInteger();
        c().exec(QStringLiteral("INSERT INTO FTDEKONTDETAIL (FTDEKONTID, FTBELGEADI, FTTUTAR, FTKDV, ODENMIS) "
                                "VALUES (:ID, 'GÜMRÜK VERGİSİ', 100, 18, 0)"),
                 {{QStringLiteral("ID"), id}});
        f.Detay().refresh();
        f.ToplamGuncelle();
        EXPECT_EQ(f.Dekont().field(QStringLiteral("FTDTOPLAMTUTAR")).asMoney(), Money::fromInt(118));
        messages.expectQuestion(QStringLiteral("Dekonta ait belgeyi silmek istiyor musunuz?"), true);
        f.DetaySil();
        f.reject();
    }
    EXPECT_EQ(c().scalar(QStringLiteral("SELECT COUNT(*) FROM FTDEKONTDETAIL")).toInt(), 0);
    EXPECT_EQ(c().scalar(QStringLiteral("SELECT FTDTOPLAMTUTAR FROM FTDEKONT WHERE FTDSIRANO <> 3")).toInt(), 0);
    {
        Dataset& liste = *dm->AQDekont;
        liste.close();
        liste.setSql(Select{.from = {QStringLiteral("FTDEKONT")}, .orderBy = {{QStringLiteral("FTDEKONTID")}}});
        liste.open();
        dm->YeniDekont = false;
        TfrmDekont f(*dm);
        ASSERT_TRUE(f.opened());
        f.reject();
    }
    DM1 = oncekiDM1;
    messages.clear();
    expectServerWasHappy();
}

// The export packages: every query of both trees reaches the server with its
// values bound, and the files are those of the embedded database.
TEST_F(SqlServerPath, ExportPackagesAsOnTheEmbeddedDatabase)
{
    start();
    const PaketOrnekleri o = PaketOrnekleriniYaz(c());
    server().log.clear();
    for (const auto& [dosya, tur] : {std::pair{"fatura_paketi.xml", PaketTuru::Fatura},
                                     std::pair{"dekont_paketi.xml", PaketTuru::Dekont}}) {
        const VeriPaketi p = VeriPaketiOlustur(o.firma, o.ilkGun, o.sonGun, tur);
        EXPECT_EQ(guidsuz(p.xml).toStdString(), altinPaket(QLatin1String(dosya)).toStdString());
    }
    EXPECT_EQ(PaketBelgeleriniAc(baglanti(), o.firma, o.ilkGun, o.sonGun, PaketTuru::Dekont)->recordCount(), 3);
    expectServerWasHappy();
    for (const QString& t : server().texts())
        EXPECT_FALSE(t.contains(QLatin1String("2024")) || t.contains(QLatin1String("340100"))) << t.toStdString();
}

// Receipts, vouchers and transfers: the first save with its number, line and
// pool advance in one transaction, a line's post, the invoice picker's
// query with the firm bound, the bank list and a transfer's number.
TEST_F(SqlServerPath, ReceiptsVouchersAndTransfers)
{
    start();
    seed();
    c().exec(QStringLiteral("UPDATE FTSABIT SET FTTAHSILMAKBUZUSERINO = 'T', FTTAHSILMAKBUZUBASLANGICNO = 10, "
                            "FTTEDIYEMAKBUZUSERINO = 'Y', FTTEDIYEMAKBUZUBASLANGICNO = 20"));
    c().exec(QStringLiteral("INSERT INTO FTBANKA (FTBANKAADI, FTBANKAHESAPNO) VALUES ('İŞ BANKASI', '1')"));
    server().log.clear();

    for (const MakbuzTanimi* t : {&kTahsilMakbuzu, &kTediyeMakbuzu}) {
        SCOPED_TRACE(t->tablo);
        Dataset& b = *(dm.get()->*(t->belge));
        Dataset& s = *(dm.get()->*(t->satirlar));
        b.setSql(Select{.from = {QString::fromLatin1(t->tablo)}, .where = {QString::fromLatin1(t->anahtar) + QStringLiteral(" = 0")}});
        b.open();
        b.append();
        b.field(QString::fromLatin1(t->firma)).setInteger(1);
        b.field(QString::fromLatin1(t->tarih)).setDateTime(QDateTime(kBugun, QTime(0, 0)));
        const auto no = MakbuzKaydet(c(), b, s, *t,
                                     {.yeni = true, .numarali = true, .kullanici = QStringLiteral("AYSE"),
                                      .simdi = QDateTime(kBugun, QTime(9, 0))});
        ASSERT_TRUE(no.has_value());
        EXPECT_EQ(s.recordCount(), 1);
        s.first();
        s.edit();
        s.field(QString::fromLatin1(t->satirTutar)).setMoney(Money::fromRaw(12345600));
        s.post();
        b.field(QString::fromLatin1(t->toplam)).setMoney(s.field(QString::fromLatin1(t->satirTutar)).asMoney());
        b.post();
        EXPECT_EQ(c().scalar(QStringLiteral("SELECT %1 FROM %2").arg(QString::fromLatin1(t->toplam),
                                                                    QString::fromLatin1(t->tablo)))
                      .toString(),
                  QStringLiteral("1234.56"));
        b.close();
        s.close();
    }
    for (const RecordedStatement& st : statements())
        if (st.text.startsWith(QLatin1String("INSERT INTO FTT"))) {
            EXPECT_NE(st.transaction, 0) << st.text.toStdString();
        }

    const FaturaSecimSorgusu q = FaturaSecimSorgusuOlustur(c().dialect(), 1, kBugun.addDays(-90), kBugun);
    Dataset liste(&c(), QStringLiteral("QryFaturaSec"));
    liste.setSql(q.sql);
    for (auto it = q.parametreler.cbegin(); it != q.parametreler.cend(); ++it)
        liste.setParam(it.key(), it.value());
    liste.open();
    EXPECT_EQ(liste.recordCount(), 1) << "the invoice at 23:59:59.5 of the last day";
    dm->AQFtBanka->open();
    EXPECT_EQ(dm->AQFtBanka->recordCount(), 1);
    dm->AQFtBanka->close();

    Dataset& v = *dm->AQFTVirman;
    v.setSql(Select{.from = {QStringLiteral("FTVIRMAN")}, .where = {QStringLiteral("FTVIRMANID = 0")}});
    v.open();
    v.append();
    v.field(QStringLiteral("FTVAKTARANFIRMAID")).setInteger(1);
    v.field(QStringLiteral("FTVTUTAR")).setMoney(Money::fromInt(5));
    VirmanKaydet(c(), v, {true, QStringLiteral("AYSE"), QDateTime(kBugun, QTime(9, 0))});
    EXPECT_EQ(c().scalar(QStringLiteral("SELECT FTVSIRANO FROM FTVIRMAN")).toInt(), 1);
    v.close();

    Dataset& o = *dm->AQOdemeMakbuzuDetail;
    o.setParam(QStringLiteral("FTODEMEMAKBUZUID"), 0);
    o.open();
    EXPECT_EQ(o.recordCount(), 0);
    o.close();
    expectServerWasHappy();
}

// The account statement and the balance list: every sum, insert and grouped
// query as the server takes it, with the figures of the embedded database.
TEST_F(SqlServerPath, StatementAndBalanceListAsOnTheEmbeddedDatabase)
{
    start();
    const CariOrnekleri o = CariOrnekleriniYaz(c());
    server().log.clear();
    for (int doviz : {1, 2}) {
        const RaporIstegi d{.ilk = o.ilk, .son = o.son, .firma = o.firmaA, .dovizCinsi = doviz};
        const CariDevirTutarlari t = CariDevirHesapla(c(), d);
        EXPECT_EQ(t.bakiye(), *Money::parse(doviz == 1 ? u"1223" : u"77"));
        EXPECT_EQ(CariHareketYaz(c(), 3, d), doviz == 1 ? 11 : 1);
    }
    EXPECT_EQ(CariHareketYaz(c(), 3, {.ilk = o.ilk, .son = o.son, .firma = o.firmaB, .taslakDahil = true}), 4);
    EXPECT_EQ(*c().dialect().readMoney(c().scalar(QStringLiteral("SELECT SUM(FTBORC) FROM FTCARIHAREKET WHERE FTUSERID = 3"))),
              *Money::parse(u"1239.07"));
    EXPECT_EQ(c().scalar(QStringLiteral("SELECT FTDOSYANO FROM FTCARIHAREKET WHERE FTUSERID = 3 AND FTSERINO = 43")).isNull(), true);
    CariHareketSil(c(), 3);

    const QList<CariGenelSatiri> l = CariGenelHesapla(c(), {.ilk = o.ilk, .son = o.son, .sifirBakiyeDahil = true});
    ASSERT_EQ(l.size(), 3);
    CariGenelYaz(c(), 3, l);
    EXPECT_EQ(c().scalar(QStringLiteral("SELECT COUNT(*) FROM FTCARIGENEL WHERE FTCGUSERID = 3")).toInt(), 3);
    expectServerWasHappy();
    for (const QString& t : server().texts())
        EXPECT_FALSE(t.contains(QLatin1String("IM000777"))) << t.toStdString();

    // The income/expense work table of March 2024 from the same documents.
    server().log.clear();
    EXPECT_EQ(GelirGiderSatirlariYaz(c(), 3, {2024, 3, false}), 15);
    EXPECT_EQ(c().scalar(QStringLiteral("SELECT BELGENO FROM FTGELIRGIDERRAPORTEMP WHERE KULLANICIID = 3 AND BELGETIPI = 5")).toString(),
              QStringLiteral("Y7"));
    expectServerWasHappy();
}

TEST_F(SqlServerPath, DocumentListsOfTheReportScreen)
{
    start();
    seed();
    c().exec(QStringLiteral("INSERT INTO KOMISYONTIPI (KODU, ADI, IPTAL) VALUES ('K9', 'KOMİSYON', 0)"));
    c().exec(QStringLiteral("UPDATE FTFATURA SET FTKOMISYONTIPIKODU = 'K9', FTGUMRUGU = '340100', EFATURASERVICE = 0"));
    c().exec(QStringLiteral("INSERT INTO FTTAHSILMAKBUZU (FTTAHSILTURU, FTTAHSILMAKBUZUSERINO, FTTAHSILMAKBUZUSIRANO, "
                            "FTTAHSILMAKBUZUTARIHI, FTTMFIRMA, FTTMADI, FTTMTOPLAMTUTAR, FTTMLIRATURU) "
                            "VALUES (0, 'A', 1, :T, 1, 'ŞİRKET A.Ş.', 5, 1)"),
             {{QStringLiteral("T"), QDateTime(kBugun, QTime(9, 0))}});
    c().exec(QStringLiteral("INSERT INTO FTTEDIYEMAKBUZU (FTTEDIYEMAKBUZUSERINO, FTTEDIYEMAKBUZUSIRANO, "
                            "FTTEDIYEMAKBUZUTARIHI, FTTDFIRMA, FTTDADI, FTTDTOPLAMTUTAR, FTTDLIRATURU) "
                            "VALUES ('A', 1, :T, 1, 'ŞİRKET A.Ş.', 5, 1)"),
             {{QStringLiteral("T"), QDateTime(kBugun, QTime(9, 0))}});
    c().exec(QStringLiteral("UPDATE FTDEKONT SET FTDLIRATURU = 1, FTDIPTAL = 0"));
    server().log.clear();

    RaporOrtami ortam(*dm);
    RaporIstegi istek;
    istek.ilk = kBugun.addDays(-7);
    istek.son = kBugun.addDays(1);
    istek.dovizCinsi = 1;
    istek.firma = 1;
    for (bool filtreli : {false, true}) {
        istek.firmaBazinda = filtreli;
        istek.taslakDahil = filtreli;
        for (int tur = 0; tur <= 4; ++tur) {
            istek.tur = tur;
            ListeRaporu& r = ListeRaporuAc(ortam, istek);
            EXPECT_EQ(r.ds.recordCount(), 1) << tur;
            // The preparation reads every calculated field (the code-name look-ups).
            EXPECT_EQ(report::prepare(r.rapor).pageCount(), 1) << tur;
        }
    }

    // The files, in pages of a row read in the report's moment: each read
    // to its end before the next statement (the code names, the next page).
    c().exec(QStringLiteral("INSERT INTO FTTAHSILMAKBUZU (FTTAHSILTURU, FTTAHSILMAKBUZUSERINO, FTTAHSILMAKBUZUSIRANO, "
                            "FTTAHSILMAKBUZUTARIHI, FTTMFIRMA, FTTMADI, FTTMTOPLAMTUTAR, FTTMLIRATURU) "
                            "VALUES (2, 'A', 1, :T, 1, 'ŞİRKET A.Ş.', 7, 1)"),
             {{QStringLiteral("T"), QDateTime(kBugun, QTime(9, 0))}});
    ortam.dosyaAdiAl = [&](int tur) { return dir.filePath(QStringLiteral("liste%1.xls").arg(tur)); };
    istek.excel = true;
    const int sayfa = ListeRaporu::sayfaBoyu(1);
    for (int tur = 0; tur <= 4; ++tur) {
        istek.tur = tur;
        ListeRaporuCalistir(ortam, istek);
        QFile f(dir.filePath(QStringLiteral("liste%1.xls").arg(tur)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << tur;
        // Title, sub-title, captions, the rows and the empty rest after the last line.
        EXPECT_EQ(f.readAll().split('\n').size(), 3 + (tur == 0 ? 2 : 1) + 1) << tur;
    }
    ListeRaporu::sayfaBoyu(sayfa);
    EXPECT_EQ(messages.shown().size(), 5) << messages.shown().join(u" | ").toStdString();
    messages.clear();
    expectServerWasHappy();
}

TEST_F(SqlServerPath, InvoiceItemReportAndDocumentSearch)
{
    start();
    seed();
    c().exec(QStringLiteral("UPDATE FTFATURA SET FTSERBEST1KODU = 'GUM', FTSERBEST1DEGER = 12, FTSERBEST2STR = 'NOT'"));
    c().exec(QStringLiteral("INSERT INTO FTDEKONTDETAIL (FTDEKONTID, FTBELGEKODU, FTBELGETARIHI, FTBELGEADI, FTTUTAR) "
                            "VALUES (1, 'B-1', :T, 'ARDİYE', 5)"),
             {{QStringLiteral("T"), QDateTime(kBugun, QTime(14, 30))}});
    server().log.clear();

    RaporIstegi istek;
    istek.ilk = kBugun.addDays(-7);
    istek.son = kBugun.addDays(1);
    istek.taslakDahil = true;
    EXPECT_EQ(FaturaKalemSatirlariYaz(c(), 5, istek), 1);
    const KalemPivotu p = FaturaKalemPivotuOku(c(), 5);
    EXPECT_EQ(p.kodlar, (QStringList{QString(), QStringLiteral("GUM")}));
    FaturaKalemSatirlariSil(c(), 5);

    DekontBelgeAra(*dm->AQBelgeArastir, QStringLiteral("B-1"), kBugun);
    EXPECT_EQ(dm->AQBelgeArastir->recordCount(), 1);
    dm->AQBelgeArastir->close();
    expectServerWasHappy();
}

TEST_F(SqlServerPath, ExpenseReportRows)
{
    start();
    c().exec(QStringLiteral("INSERT INTO FTGIDERFATURASI (FATURANO, FATURATARIHI, ADRESID, KAPALI, GIDERTURU, TUTAR, "
                            "TOPLAMTUTAR) VALUES ('F1', :T, 7, 1, '12', 10, 12)"),
             {{QStringLiteral("T"), QDateTime(kBugun, QTime(0, 0))}});
    c().exec(QStringLiteral("INSERT INTO FTGIDERFISI (FISNO, FISTARIHI, FISTURU, TUTAR, TOPLAMTUTAR) VALUES ('S1', :T, '12', 5, 5)"),
             {{QStringLiteral("T"), QDateTime(kBugun, QTime(0, 0))}});
    c().exec(QStringLiteral("INSERT INTO FTODEMEMAKBUZU (TARIHI, ADRESID, TUTAR) VALUES (:T, 7, 50)"),
             {{QStringLiteral("T"), QDateTime(kBugun, QTime(10, 0))}});
    server().log.clear();

    GiderRaporIstegi i;
    i.yil = kBugun.year();
    i.ay = kBugun.month();
    i.kapaliAcik = 2;
    const auto say = [&] {
        return c().scalar(QStringLiteral("SELECT COUNT(*) FROM FTGIDERRAPORTEMP WHERE KULLANICIID = 5")).toInt();
    };
    GiderRaporuSatirlariYaz(c(), 5, i);
    EXPECT_EQ(say(), 3);
    i.zaman = GiderZamani::TumYil;
    i.firma = 7;
    GiderRaporuSatirlariYaz(c(), 5, i);
    EXPECT_EQ(say(), 2);
    i.zaman = GiderZamani::TumYillar;
    i.firma = 0;
    i.giderTuru = QStringLiteral("12");
    i.kapaliAcik = 1;
    GiderRaporuSatirlariYaz(c(), 5, i);
    EXPECT_EQ(say(), 1);
    Dataset ds(&c());
    ds.setSql(GiderRaporuSorgusu(2));
    ds.setParam(QStringLiteral("KULLANICIID"), 5);
    ds.open();
    EXPECT_EQ(ds.recordCount(), 1);
    ds.close();
    expectServerWasHappy();
}

// The expense documents and their code tables: the seller import's bound
// look-up (a code with an apostrophe among them), the code-table rows, and an
// expense invoice saved by its screen, new and then opened again.
TEST_F(SqlServerPath, ExpenseDocumentsAndCodeTables)
{
    start();
    seed();
    c().exec(QStringLiteral("INSERT INTO FTGIDERFISITURU (KODU, ADI, IPTAL) VALUES ('KRT', 'KIRTASİYE', 0)"));
    server().log.clear();

    Dataset& saticilar = *dm->AQFTMasrafFirma;
    saticilar.open();
    QBuffer dosya;
    dosya.setData(QStringLiteral("O'NEIL;;;ŞİRKET;;;;;;;;;;\nO'NEIL;;;ŞİRKET;;;;;;;;;;\n").toUtf8());
    dosya.open(QIODevice::ReadOnly);
    EXPECT_EQ(MasrafFirmalariniAktar(saticilar, dosya, QStringLiteral("saticilar.csv")).yuklenen, 2);
    EXPECT_EQ(c().scalar(QStringLiteral("SELECT COUNT(*) FROM FTMASRAFFIRMA")).toInt(), 1);
    EXPECT_EQ(MasrafFirmaAdiGetir(QStringLiteral("O'NEIL")), QStringLiteral("ŞİRKET"));
    for (const RecordedStatement& s : statements())
        EXPECT_FALSE(s.text.contains(QStringLiteral("O'NEIL"))) << s.text.toStdString();
    saticilar.close();

    for (Dataset* ds : {dm->AQFtBanka, dm->AQQVD_MasrafTipleri, dm->AQGiderFisiTuru}) {
        ds->open();
        ds->append();
        ds->field(ds == dm->AQFtBanka ? QStringLiteral("FTBANKAADI") : QStringLiteral("KODU")).setString(QStringLiteral("YKT"));
        ds->post();
        ds->remove();
        ds->close();
    }
    EXPECT_EQ(KodAdiGetir(QStringLiteral("FTGIDERFISITURU"), QStringLiteral("KRT")), QStringLiteral("KIRTASİYE"));

    // Debit-note document types: two with one code, the first stored is the one found.
    Dataset& belgeler = *dm->AQDekontBelge;
    belgeler.open();
    for (const char* adi : {"İLK", "İKİNCİ"}) {
        belgeler.append();
        belgeler.field(QStringLiteral("FTDEKONTBELGENO")).setInteger(30);
        belgeler.field(QStringLiteral("FTDEKONTBELGEADI")).setString(QString::fromUtf8(adi));
        belgeler.field(QStringLiteral("FTDUCRETTIPI")).setInteger(0);
        belgeler.field(QStringLiteral("FTSTANDARTUCRET")).setMoney(Money::fromInt(10));
        belgeler.post();
    }
    belgeler.close();
    EXPECT_EQ(DekontBelgesiGetir(*dm, 30).BelgeAdi, QStringLiteral("İLK"));

    // Cover letters: the letter row of a debit note and the invoice it names, the year as a bound range.
    EXPECT_TRUE(HizmetFaturasiBul(QStringLiteral("A"), 7, kBugun.year()));
    EXPECT_FALSE(HizmetFaturasiBul(QStringLiteral("A"), 7, kBugun.year() - 1));
    const qint64 dekontId = c().scalar(QStringLiteral("SELECT MAX(FTDEKONTID) FROM FTDEKONT")).toLongLong();
    EXPECT_TRUE(UstYaziAc(*dm->AQUstYazi, dekontId, Money::fromInt(10), kBugun));
    dm->AQUstYazi->post();
    EXPECT_FALSE(UstYaziAc(*dm->AQUstYazi, dekontId, Money::fromInt(10), kBugun));
    dm->AQUstYazi->cancel();
    dm->AQUstYazi->close();

    dm->Kullanici.KullaniciLOGON = QStringLiteral("AYSE");
    dm->AQGiderFaturasi->open();
    for (bool yeni : {true, false}) {
        dm->YeniGiderFaturasi = yeni;
        TfrmGiderFaturasi f(*dm);
        Dataset& d = f.document();
        d.field(QStringLiteral("GIDERTURU")).setString(QStringLiteral("KRT"));
        d.field(QStringLiteral("ADRESID")).setInteger(1);
        d.field(QStringLiteral("TUTAR")).setMoney(Money::fromInt(100));
        d.field(QStringLiteral("KDVORAN")).setMoney(Money::fromInt(18));
        GiderTutarlariniHesapla(d, false);
        EXPECT_TRUE(f.Kaydet());
    }
    EXPECT_EQ(c().scalar(QStringLiteral("SELECT SONGUNCELLEYEN FROM FTGIDERFATURASI")).toString(), QStringLiteral("AYSE"));
    dm->AQGiderFaturasi->close();
    expectServerWasHappy();
}

} // namespace test_sqlserver_path
