#include "SchemaTestDb.h"
#include "TestBackEnd.h"
#include "core/schema/KelvoTablolari.h"
#include "core/schema/SchemaUpgrade.h"
#include "core/schema/TablolariOlustur.h"
#include "core/schema/UpgradeSteps.h"
#include "core/schema/SiralamaAnahtarlari.h"
#include "platform/SortKeys.h"
#include "platform/Transaction.h"
#include "platform/TurkishText.h"
#include "core/mainwindow/ListeSorgusu.h"
#include "platform/DatasetWindow.h"
#include "platform/Dialect.h"
#include "platform/Select.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>
#include <iostream>
#include <tuple>

namespace test_upgrade {
using namespace kf;
using namespace kf::schema;

namespace {

QSet<QString> goldenAddedColumns()
{
    QFile f(QStringLiteral(KF_FIXTURES_DIR "/schema/upgrade_added_columns.txt"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QSet<QString> out;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QString l = QString::fromUtf8(line).trimmed();
        if (!l.isEmpty() && !l.startsWith(u'#'))
            out.insert(l);
    }
    return out;
}

struct FreshDb {
    QTemporaryDir dir;
    std::unique_ptr<Connection> db = test::openTempSqlite(dir);
    explicit FreshDb(bool withCustomsTables = true)
    {
        if (withCustomsTables)
            KelvoTablolariniOlustur(*db);
        TablolariOlustur(*db);
    }
};

SchemaUpgradeOptions on(int year, int month, int day)
{
    SchemaUpgradeOptions a;
    a.today = QDate(year, month, day);
    return a;
}

QStringList rows(Connection& db, const QString& sql)
{
    QStringList out;
    QSqlQuery q = db.query(sql);
    while (q.next()) {
        QStringList v;
        for (int i = 0; i < q.record().count(); ++i)
            v << q.value(i).toString();
        out << v.join(u',');
    }
    return out;
}

}  // namespace

TEST(UpgradeSteps, ListParsesIntoItsSteps)
{
    const QList<UpgradeStep>& steps = yukseltmeAdimlari();
    ASSERT_EQ(steps.size(), 136);
    int indexes = 0, drops = 0;
    QSet<QString> made;
    for (const UpgradeStep& s : steps)
        for (const IndexChange& i : s.indexes) {
            ++(i.drop ? drops : indexes);
            const QString key = s.table + u'.' + i.name;
            // An index the list makes and a later step drops would be built
            // and dropped again at every start.
            if (i.drop)
                EXPECT_FALSE(made.contains(key)) << "step " << s.number << " drops what the list makes: " << key.toStdString();
            else
                made.insert(key);
        }
    EXPECT_EQ(indexes, 49); // the text orders' indexes come with their sort keys
    EXPECT_EQ(drops, 4);

    const ColumnChange widen = parseColumnChange(u"FTTESCILNO varchar(16) to varchar(18) +NULL");
    EXPECT_EQ(widen.op, ColumnChange::Op::VarcharDegistir);
    EXPECT_EQ(widen.oldType.size, 16);
    EXPECT_EQ(widen.type.size, 18);
    EXPECT_EQ(widen.extra, QStringLiteral("NULL"));
    const ColumnChange withDefault = parseColumnChange(u"FTILGISABITI varchar(400) default 'BEYANNAME BEDELİ'");
    EXPECT_EQ(withDefault.op, ColumnChange::Op::VarsayilanliEkle);
    EXPECT_EQ(withDefault.defaultValue, QStringLiteral("'BEYANNAME BEDELİ'"));
    EXPECT_EQ(parseColumnChange(u"FTIPTAL bit +null default 0").extra, QStringLiteral("null default 0"));
    EXPECT_THROW(parseColumnChange(u"X varchar(3) to numeric(18,2)"), std::invalid_argument);
}

TEST(SchemaUpgrade, NumberAndLookUpStatementsProbeAnIndex)
{
    KF_SKIP_ON_SQLSERVER("reads the embedded file's query plans");
    FreshDb f;
    upgradeSchema(*f.db, on(2031, 5, 1));
    // The shapes the numbering and the look-ups send; the planner must find
    // one index entry, not read the table.
    const struct {
        const char* sql;
        const char* index;
    } durumlar[] = {
        {"SELECT FTFATURAID FROM FTFATURA WHERE FTFATURASERI = 'EFA' AND FTFATURANO = 5 AND EFATURATYPE = 1 "
         "AND (FTFATURATARIHI >= '2031-01-01 00:00:00' AND FTFATURATARIHI < '2032-01-01 00:00:00')",
         "FTFATURA_SERINOYIL_IDX"},
        {"SELECT FTFATURAID FROM FTFATURA WHERE EFATURAINVOICEID = 'EFA2031000000005'",
         "FTFATURA_EFATURAINVOICEID_IDX"},
        {"SELECT MAX(FTVSIRANO) AS FTVSIRANO FROM FTVIRMAN", "FTVIRMAN_SIRANO_IDX"},
        // The customs files the program looks up in the tables it made itself.
        {"SELECT DOSYAID FROM DOSYALAR WHERE DOSYAYIL = 2031 AND DOSYANO = 5", "DOSYALAR_YILNO_IDX"},
        {"SELECT DOSYAID FROM DOSYALAR WHERE TESCILNO = '31340100IM000005'", "DOSYALAR_TESCILNO_IDX"},
        {"SELECT * FROM KALEMLER WHERE DOSYAID = 5", "KALEMLER_DOSYAID_IDX"},
        {"SELECT * FROM TCGBACMA WHERE KALEMID = 5", "TCGBACMA_KALEMID_IDX"},
        {"SELECT FAALIYETRAPOREKID FROM FAALIYETRAPOREK WHERE DOSYAID = 5", "FAALIYETRAPOREK_DOSYAID_IDX"},
        {"SELECT FTDSIRANO FROM FTDEKONT WHERE FTDSIRANO = 3 "
         "AND (FTDTARIH >= '2031-01-01 00:00:00' AND FTDTARIH < '2032-01-01 00:00:00')",
         "FTDEKONT_SIRANOYIL_IDX"},
        // A counter set back walks its pool's stored numbers in the index alone.
        {"SELECT FTDSIRANO FROM FTDEKONT WHERE FTDSIRANO >= 3 AND FTDSIRANO <= 10 "
         "AND (FTDTARIH >= '2031-01-01 00:00:00' AND FTDTARIH < '2032-01-01 00:00:00') ORDER BY FTDSIRANO",
         "COVERING INDEX FTDEKONT_SIRANOYIL_IDX"},
        {"SELECT FTFATURANO FROM FTFATURA WHERE FTFATURANO >= 3 AND FTFATURANO <= 10 AND FTFATURASERI = 'A' "
         "AND (EFATURATYPE = 0 OR EFATURATYPE IS NULL) "
         "AND (FTFATURATARIHI >= '2031-01-01 00:00:00' AND FTFATURATARIHI < '2032-01-01 00:00:00') ORDER BY FTFATURANO",
         "COVERING INDEX FTFATURA_SERINOYIL_IDX"},
        {"SELECT FTTAHSILMAKBUZUSIRANO FROM FTTAHSILMAKBUZU WHERE FTTAHSILMAKBUZUSIRANO >= 3 "
         "AND FTTAHSILMAKBUZUSIRANO <= 10 AND FTTAHSILMAKBUZUSERINO = 'T' ORDER BY FTTAHSILMAKBUZUSIRANO",
         "COVERING INDEX FTTAHSILMAKBUZU_SERISIRANO_IDX"},
        {"SELECT FTTEDIYEMAKBUZUSIRANO FROM FTTEDIYEMAKBUZU WHERE FTTEDIYEMAKBUZUSIRANO >= 3 "
         "AND FTTEDIYEMAKBUZUSIRANO <= 10 AND FTTEDIYEMAKBUZUSERINO = 'Y' ORDER BY FTTEDIYEMAKBUZUSIRANO",
         "COVERING INDEX FTTEDIYEMAKBUZU_SERISIRANO_IDX"},
        // The seller import finds each line's seller by its code.
        {"SELECT MIN(MASRAFFIRMAID) FROM FTMASRAFFIRMA WHERE KOD1 = 'S1'", "FTMASRAFFIRMA_KOD1_IDX"},
        // A payment slip's lines, read and deleted by their slip.
        {"SELECT * FROM FTODEMEMAKBUZUDETAIL WHERE FTODEMEMAKBUZUID = 5",
         "FTODEMEMAKBUZUDETAIL_ODEMEMAKBUZUID_IDX"},
    };
    for (const auto& d : durumlar) {
        const QString plan = rows(*f.db, QStringLiteral("EXPLAIN QUERY PLAN ") + QString::fromUtf8(d.sql))
                                 .join(u'|');
        EXPECT_TRUE(plan.contains(QLatin1String(d.index)) && !plan.contains(QLatin1String("SCAN FTFATURA,")))
            << d.sql << "\n" << plan.toStdString();
    }
}

TEST(SchemaUpgrade, ListPagesComeFromAnIndex)
{
    KF_SKIP_ON_SQLSERVER("reads the embedded file's query plans");
    FreshDb f;
    upgradeSchema(*f.db, on(2031, 5, 1));
    // Orders on text sort by their stored keys, the expense lists' order by
    // their firm's name (a name in the address book) by the address book's.
    int bakilan = 0, metin = 0;
    for (const kf::ListeTanimi& t : kf::ListeTanimlari())
        for (int s = 0; s < int(t.siralamalar.size()); ++s) {
            for (const bool artan : {false, true}) {
                const kf::ListeFiltresi filtre{.yil = 2031, .siralama = s, .kucuktenBuyuge = artan, .donem = kf::DonemTumYil};
                const kf::SorguParcalari parcalar = kf::SorguParcalariOlustur(t, filtre, QDate(2031, 5, 1));
                const auto w = kf::DatasetWindow::forQuery(parcalar.Sorgu); // as the main window reads a list of its boxes
                ASSERT_TRUE(w) << kf::SorguMetni(parcalar, f.db->dialect()).toStdString();
                w->followOrderIndex(true); // whose period holds many rows
                w->prepare(*f.db);
                const bool anahtarli = !w->order().first().key.isEmpty();
                metin += anahtarli;
                // The first page, and the pages after a row both ways; a jump
                // reads only the sort values of the rows it passes, and on the
                // invoices (the longest list) those of numbers, dates and the
                // firm's name come from the index alone, no row of the table visited.
                QList<kf::DatasetWindow::Statement> sayfalar = w->firstPageStatements(), siralar;
                const QVariantList satir(w->order().size(), QVariant(5));
                for (const bool ileri : {true, false}) {
                    sayfalar += w->pageStatements(400, ileri, satir, false);
                    siralar += w->pageStatements(20000, ileri, satir, true);
                }
                const bool firmaAdi = w->order().first().joined();
                for (const auto& st : sayfalar + siralar) {
                    const QString& sayfa = st.sql;
                    const QString plan = rows(*f.db, QStringLiteral("EXPLAIN QUERY PLAN ") + sayfa).join(u'|');
                    if (firmaAdi) {
                        // The firms in the order of the address book's index of
                        // the name, each firm's rows by the list's index of the
                        // firm: only the rows of one name (or of none) are sorted.
                        EXPECT_TRUE(plan.contains(QLatin1String("ADRESLISTE_IDX (ADRESID=?"))) << sayfa.toStdString() << "\n" << plan.toStdString();
                        if (st.fixed == 0) {
                            EXPECT_TRUE(plan.contains(QLatin1String("ADRES_ADI_IDX"))) << sayfa.toStdString() << "\n" << plan.toStdString();
                            EXPECT_FALSE(plan.contains(QLatin1String("TEMP B-TREE FOR ORDER BY"))) << sayfa.toStdString() << "\n" << plan.toStdString();
                        }
                    } else {
                        EXPECT_FALSE(plan.contains(QLatin1String("TEMP B-TREE"))) << sayfa.toStdString() << "\n" << plan.toStdString();
                    }
                    if (t.liste == kf::Liste::Fatura && std::any_of(siralar.begin(), siralar.end(), [&](const auto& s) { return s.sql == sayfa; })) {
                        EXPECT_TRUE(plan.contains(QLatin1String("COVERING INDEX"))) << sayfa.toStdString() << "\n" << plan.toStdString();
                    }
                }
                ++bakilan;
            }
        }
    EXPECT_GT(bakilan, 20);
    EXPECT_EQ(metin, 2 * 9); // each text order, both ways
}

// A database upgraded while the invoice list's indexes were narrower: the
// wider ones take their place, the old ones go.
TEST(SchemaUpgrade, ReplacedListIndexesGiveWay)
{
    FreshDb f;
    upgradeSchema(*f.db, on(2031, 5, 1));
    const Dialect& d = f.db->dialect();
    const QString tablo = QStringLiteral("FTFATURA");
    const QStringList yeniler{QStringLiteral("GUNLISTE_IDX"), QStringLiteral("GUNLISTETERS_IDX"), QStringLiteral("NOLISTE_IDX")};
    const QList<std::pair<QString, QString>> eskiler{
        {QStringLiteral("GUN_IDX"), QStringLiteral("cast(FTFATURATARIHI as date) ASC, [EFATURATYPE] ASC, [FTFATURANO] ASC")},
        {QStringLiteral("GUNTERS_IDX"), QStringLiteral("cast(FTFATURATARIHI as date) ASC, [EFATURATYPE] DESC, [FTFATURANO] ASC")},
        {QStringLiteral("FATURANO_IDX"), QStringLiteral("[FTFATURANO] ASC")}};
    for (const QString& ad : yeniler)
        f.db->exec(d.dropIndexSql(tablo, d.indexName(tablo, ad)));
    for (const auto& [ad, sutunlar] : eskiler)
        f.db->exec(d.createIndexSql(tablo, d.indexName(tablo, ad), sutunlar).first());
    ASSERT_TRUE(d.indexExists(*f.db, tablo, QStringLiteral("GUN_IDX")));
    ASSERT_FALSE(d.indexExists(*f.db, tablo, QStringLiteral("GUNLISTE_IDX")));

    upgradeSchema(*f.db, on(2031, 5, 1));
    for (const QString& ad : yeniler)
        EXPECT_TRUE(d.indexExists(*f.db, tablo, ad)) << ad.toStdString();
    for (const auto& [ad, sutunlar] : eskiler)
        EXPECT_FALSE(d.indexExists(*f.db, tablo, ad)) << ad.toStdString();
}

TEST(SchemaUpgrade, FreshDatabaseGetsExactlyTheMissingColumnsIndexesAndRows)
{
    KF_SKIP_ON_SQLSERVER("reads the embedded file's own catalogue; the server's upgrade is checked by test_sqlserver_path");
    FreshDb f;
    const QStringList before = test::columnList(*f.db);

    upgradeSchema(*f.db, on(2031, 5, 1));

    const QStringList after = test::columnList(*f.db);
    const QSet<QString> beforeSet(before.begin(), before.end());
    const QSet<QString> afterSet(after.begin(), after.end());
    EXPECT_TRUE(afterSet.contains(beforeSet));
    EXPECT_EQ(afterSet - beforeSet, goldenAddedColumns());

    // 73 indexes (9 of them on the lists' sort keys, 16 on the customs
    // tables, 2 on the reports' work tables), named per table since SQLite
    // index names are per database.
    const QStringList idx = rows(*f.db, QStringLiteral(
        "SELECT tbl_name || '.' || name FROM sqlite_master WHERE type = 'index' AND name LIKE '%_IDX' ORDER BY 1"));
    EXPECT_EQ(idx.size(), 73);
    EXPECT_TRUE(idx.contains(QStringLiteral("ADRES.ADRES_FIRMAREFERANS_IDX")));
    EXPECT_TRUE(idx.contains(QStringLiteral("FTFATURA.FTFATURA_ADILISTE_IDX")));
    EXPECT_TRUE(idx.contains(QStringLiteral("ADRES.ADRES_ADI_IDX")));
    EXPECT_TRUE(idx.contains(QStringLiteral("FTGIDERFATURASI.FTGIDERFATURASI_ADRESLISTE_IDX")));
    EXPECT_TRUE(idx.contains(QStringLiteral("FTODEMEMAKBUZU.FTODEMEMAKBUZU_ADRESLISTE_IDX")));
    for (const KelvoIndeksi& k : kelvoIndeksleri())
        EXPECT_TRUE(idx.contains(k.tablo + u'.' + f.db->dialect().indexName(k.tablo, k.ad))) << k.ad.toStdString();
    EXPECT_TRUE(idx.contains(QStringLiteral("FTDEKONT.FTDEKONT_ADRESID_IDX")));
    EXPECT_TRUE(idx.contains(QStringLiteral("FTGELIRGIDERRAPORTEMP.FTGELIRGIDERRAPORTEMP_KULLANICI_IDX")));
    EXPECT_TRUE(idx.contains(QStringLiteral("FTVIRMAN.FTVIRMAN_AKTARILANFIRMA_IDX")));
    EXPECT_TRUE(idx.contains(QStringLiteral("FTFATURA.FTFATURA_ADRESID_IDX")));
    EXPECT_TRUE(idx.contains(QStringLiteral("USTYAZI.USTYAZI_DEKONTID_IDX")));

    EXPECT_EQ(rows(*f.db, Select{.columns = QStringLiteral("KODU, ADI, IPTAL"), .from = {QStringLiteral("KOMISYONTIPI")},
                                 .orderBy = {OrderTerm::byText(QStringLiteral("KODU"))}}
                              .sql(f.db->dialect())),
              (QStringList{QStringLiteral("K1,ANTREPO,0"), QStringLiteral("K2,İTHALAT,0"),
                           QStringLiteral("K3,KAYIT TESCİL,0"), QStringLiteral("K4,FAX FATURA,0"),
                           QStringLiteral("K5,ATR TEMİNAT,0"), QStringLiteral("K6,KİMYANE,0")}));
    EXPECT_EQ(rows(*f.db, QStringLiteral("SELECT FTMARJINNO, FTTOPMARJIN, FTLEFTMARJIN, FTRIGHTMARJIN, "
                                         "FTBOTTOMMARJIN, FTLENGTH, FTWIDTH FROM FTMARJIN ORDER BY FTMARJINNO")),
              (QStringList{QStringLiteral("1,10,10,10,10,279.4,215.9"), QStringLiteral("2,10,10,10,10,279.4,215.9"),
                           QStringLiteral("3,10,10,10,10,279.4,215.9")}));
    EXPECT_EQ(rows(*f.db, QStringLiteral("SELECT * FROM FTEFATURASIRA")), QStringList{QStringLiteral("2031,1,1")});
}

TEST(SchemaUpgrade, RepeatedRunsChangeNothingAndANewYearGetsItsCounter)
{
    FreshDb f;
    upgradeSchema(*f.db, on(2031, 5, 1));
    f.db->exec(QStringLiteral("UPDATE FTEFATURASIRA SET EFATURASIRANO = 57"));
    const QString dump = test::schemaDump(*f.db);

    upgradeSchema(*f.db, on(2031, 5, 1));
    upgradeSchema(*f.db, on(2031, 12, 31));
    EXPECT_EQ(test::schemaDump(*f.db), dump);

    upgradeSchema(*f.db, on(2032, 1, 1));
    EXPECT_EQ(rows(*f.db, QStringLiteral("SELECT * FROM FTEFATURASIRA ORDER BY 1")),
              (QStringList{QStringLiteral("2031,57,1"), QStringLiteral("2032,1,1")}));
}

// A start on an up-to-date database changes nothing in its schema: no table,
// column or index is made, dropped or rebuilt. On the embedded file the
// schema's version stays where it was; the server is sent no statement that
// changes a schema, guarded or not.
TEST(SchemaUpgrade, ASecondStartChangesNothingInTheSchema)
{
    FreshDb f;
    upgradeSchema(*f.db, on(2031, 5, 1));
    const auto surum = [&] { return f.db->scalar(QStringLiteral("PRAGMA schema_version")).toLongLong(); };
    const qint64 once = test::sqlServerRun() ? 0 : surum();
    test::forgetRecordedStatements();

    TablolariOlustur(*f.db);
    upgradeSchema(*f.db, on(2031, 5, 1));

    if (test::sqlServerRun()) {
        static const QRegularExpression sema(QStringLiteral(R"(\b(CREATE|ALTER|DROP)\b)"),
                                             QRegularExpression::CaseInsensitiveOption);
        QStringList gonderilen;
        for (const test::ReceivedStatement& r : test::receivedStatements())
            gonderilen << r.text;
        const QStringList degistiren = gonderilen.filter(sema);
        std::cout << "[second start, server's dialect] statements " << gonderilen.size() << ", schema changes "
                  << degistiren.size() << std::endl;
        EXPECT_FALSE(gonderilen.isEmpty());
        EXPECT_TRUE(degistiren.isEmpty()) << degistiren.join(u'\n').toStdString();
    } else {
        std::cout << "[second start, embedded file] schema version " << once << " -> " << surum() << std::endl;
        EXPECT_EQ(surum(), once);
    }
}

TEST(SchemaUpgrade, DefaultRowsOnlyWhereMissing)
{
    KF_SKIP_ON_SQLSERVER("reads the embedded file's own catalogue; the server's upgrade is checked by test_sqlserver_path");
    FreshDb f;
    f.db->exec(QStringLiteral("INSERT INTO KOMISYONTIPI (KODU, ADI, IPTAL) VALUES ('Z9', 'KENDİ TİPİMİZ', 0)"));
    f.db->exec(QStringLiteral("INSERT INTO FTMARJIN (FTMARJINNO, FTTOPMARJIN) VALUES (2, 25)"));

    upgradeSchema(*f.db, on(2031, 5, 1));

    EXPECT_EQ(rows(*f.db, QStringLiteral("SELECT KODU FROM KOMISYONTIPI")), QStringList{QStringLiteral("Z9")});
    EXPECT_EQ(rows(*f.db, QStringLiteral("SELECT FTMARJINNO, FTTOPMARJIN FROM FTMARJIN ORDER BY FTMARJINNO")),
              (QStringList{QStringLiteral("1,10"), QStringLiteral("2,25"), QStringLiteral("3,10")}));
}

// A database of an older build: tables made with fewer columns, holding rows.
TEST(SchemaUpgrade, OldDatabaseGetsColumnsDefaultsAndNullRepairs)
{
    KF_SKIP_ON_SQLSERVER("reads the embedded file's own catalogue; the server's upgrade is checked by test_sqlserver_path");
    QTemporaryDir dir;
    auto db = test::openTempSqlite(dir);
    db->exec(QStringLiteral("CREATE TABLE FTFATURA (FTFATURAID INTEGER PRIMARY KEY AUTOINCREMENT, "
                            "FTFATURASERI varchar(3), FTFATURANO int, FTADRESID int, FTFATURATARIHI datetime, FTKAPALI bit, "
                            "FTTOPLAMTUTAR numeric(18,2))"));
    db->exec(QStringLiteral("INSERT INTO FTFATURA (FTFATURANO) VALUES (1)"));
    db->exec(QStringLiteral("CREATE TABLE FTSABIT (FTSABITID INTEGER PRIMARY KEY AUTOINCREMENT, FTUNVAN varchar(60))"));
    db->exec(QStringLiteral("INSERT INTO FTSABIT (FTUNVAN) VALUES ('OFİS')"));
    db->exec(QStringLiteral("CREATE TABLE FTDEKONTDETAIL (FTDEKONTDETAILID INTEGER PRIMARY KEY AUTOINCREMENT, "
                            "FTDEKONTID int)"));
    db->exec(QStringLiteral("INSERT INTO FTDEKONTDETAIL (FTDEKONTID) VALUES (1)"));
    TablolariOlustur(*db);

    SchemaUpgradeOptions a = on(2031, 5, 1);
    a.serviceAddress = QStringLiteral("https://entegrator.test/o'ffice/EFaturaEntegrasyon2.asmx");
    upgradeSchema(*db, a);

    // Added without filling old rows, then repaired by the null update.
    EXPECT_EQ(rows(*db, QStringLiteral("SELECT FTIPTAL, FTLIRATURU, EFHESAPDOVIZ, EFATURATYPE, FTSERBEST3TC "
                                       "FROM FTFATURA")),
              QStringList{QStringLiteral("0,0,1,0,0")});
    EXPECT_EQ(rows(*db, QStringLiteral("SELECT SOLMENUGELIRACIK, EFATURAHARFGRUBU, EARSIVHARFGRUBU, "
                                       "EFATURAFORMATNAME1, FTILGISABITI, FTACILISKACGUNLUK, FTGVTEVKIFATSABITI, "
                                       "EFATURATURKKEPSERVICEURL, EFATURAFIRMAWEB IS NULL FROM FTSABIT")),
              QStringList{QStringLiteral("1,EFA,EAR,general.xslt,BEYANNAME BEDELİ,3,20,"
                                         "https://entegrator.test/o'ffice/EFaturaEntegrasyon2.asmx,1")});
    EXPECT_EQ(rows(*db, QStringLiteral("SELECT FTKDVORANTIPI, TABLODANCEKILDI, ODENMIS FROM FTDEKONTDETAIL")),
              QStringList{QStringLiteral("-1,0,0")});

    // A row stored with a null later (an older build still at work) is
    // repaired at the next start, which finds it without reading the table.
    db->exec(QStringLiteral("INSERT INTO FTFATURA (FTFATURANO, FTIPTAL, FTKAPALI) VALUES (2, NULL, NULL)"));
    // Empty settled flags, and expense types stored with blanks around them.
    db->exec(QStringLiteral("INSERT INTO FTGIDERFATURASI (FATURANO, KAPALI, GIDERTURU) VALUES ('G1', NULL, ' KRT ')"));
    db->exec(QStringLiteral("INSERT INTO FTGIDERFATURASI (FATURANO, KAPALI, GIDERTURU) VALUES ('G2', 1, 'KRT')"));
    db->exec(QStringLiteral("INSERT INTO FTGIDERFISI (FISNO, FISTURU) VALUES ('S1', 'KRT ')"));
    upgradeSchema(*db, a);
    EXPECT_EQ(rows(*db, QStringLiteral("SELECT FTFATURANO, FTIPTAL, FTKAPALI FROM FTFATURA ORDER BY 1")),
              (QStringList{QStringLiteral("1,0,0"), QStringLiteral("2,0,0")}));
    EXPECT_EQ(rows(*db, QStringLiteral("SELECT FATURANO, KAPALI, GIDERTURU FROM FTGIDERFATURASI ORDER BY 1")),
              (QStringList{QStringLiteral("G1,0,KRT"), QStringLiteral("G2,1,KRT")}));
    EXPECT_EQ(rows(*db, QStringLiteral("SELECT FISTURU FROM FTGIDERFISI")), QStringList{QStringLiteral("KRT")});
    // Neither kind of repair reads its whole table inside the start's write lock.
    for (const char* onarim :
         {"UPDATE FTFATURA SET FTIPTAL = 0 WHERE FTIPTAL IS NULL",
          "UPDATE FTGIDERFATURASI SET GIDERTURU = LTRIM(RTRIM(GIDERTURU)) WHERE GIDERTURU LIKE ' %' OR GIDERTURU LIKE '% '",
          "UPDATE FTGIDERFISI SET FISTURU = LTRIM(RTRIM(FISTURU)) WHERE FISTURU LIKE ' %' OR FISTURU LIKE '% '"})
        EXPECT_TRUE(rows(*db, QStringLiteral("EXPLAIN QUERY PLAN ") + QLatin1String(onarim))
                        .join(u' ')
                        .contains(QStringLiteral("USING INDEX")))
            << onarim;
}

// Earlier builds stored the paper invoices they made without an integrator;
// at the next start those count as paper (0), on both back ends. An
// e-invoice's integrator is not guessed.
TEST(SchemaUpgrade, PaperInvoicesStoredWithoutAnIntegratorGetNone)
{
    FreshDb f;
    upgradeSchema(*f.db, on(2031, 5, 1));
    // Series P paper, N no kind, F e-Fatura, A e-Arşiv; E an e-Fatura with its integrator.
    for (const auto& [seri, tur, servis] : {std::tuple{"P", "0", "NULL"}, std::tuple{"N", "NULL", "NULL"},
                                            std::tuple{"F", "1", "NULL"}, std::tuple{"A", "2", "NULL"},
                                            std::tuple{"E", "1", "2"}})
        f.db->exec(QStringLiteral("INSERT INTO FTFATURA (FTFATURASERI, EFATURATYPE, EFATURASERVICE) VALUES ('%1', %2, %3)")
                       .arg(QLatin1String(seri), QLatin1String(tur), QLatin1String(servis)));

    upgradeSchema(*f.db, on(2031, 5, 2));

    // (A null reads as 0 through the server's driver: asked for by IS NULL.)
    const auto seriler = [&](const char* kosul) {
        return rows(*f.db, QStringLiteral("SELECT FTFATURASERI FROM FTFATURA WHERE %1 ORDER BY FTFATURAID").arg(QLatin1String(kosul)));
    };
    EXPECT_EQ(seriler("EFATURASERVICE = 0"), (QStringList{QStringLiteral("P"), QStringLiteral("N")}));
    EXPECT_EQ(seriler("EFATURASERVICE IS NULL"), (QStringList{QStringLiteral("F"), QStringLiteral("A")}));
    EXPECT_EQ(seriler("EFATURASERVICE = 2"), QStringList{QStringLiteral("E")});
}

TEST(SchemaUpgrade, MissingCustomsTablesAreSkipped)
{
    FreshDb f(false);
    upgradeSchema(*f.db, on(2031, 5, 1));
    EXPECT_FALSE(f.db->dialect().tableExists(*f.db, QStringLiteral("ADRES")));
    EXPECT_TRUE(f.db->dialect().columnExists(*f.db, QStringLiteral("FTFATURA"), QStringLiteral("FTALICI")));
}

TEST(SchemaUpgrade, FailingStepLeavesTheEmbeddedDatabaseAsItWas)
{
    KF_SKIP_ON_SQLSERVER("reads the embedded file's own catalogue; the server's upgrade is checked by test_sqlserver_path");
    QTemporaryDir dir;
    auto db = test::openTempSqlite(dir);
    // An invoice table of a foreign make-up that lacks a column an index needs.
    db->exec(QStringLiteral("CREATE TABLE FTFATURA (FTFATURAID INTEGER PRIMARY KEY AUTOINCREMENT, FTFATURANO int)"));
    TablolariOlustur(*db);
    const QString before = test::schemaDump(*db);

    EXPECT_THROW(upgradeSchema(*db, on(2031, 5, 1)), DbError);
    EXPECT_EQ(test::schemaDump(*db), before);
}

// Rows written without their sort key (by the version before the keys, or by
// another program) get them a batch at a time, each batch committed, with the
// progress said between batches; the upgrade list shows it to 100 %.
TEST(SchemaUpgrade, MissingSortKeysAreFilledInBatchesWithProgress)
{
    KF_SKIP_ON_SQLSERVER("the stored sort keys are the embedded file's; the server orders the column itself");
    FreshDb f;
    Connection& db = *f.db;
    upgradeSchema(db, on(2031, 5, 1));
    const char* const adlar[] = {"ışık", "IŞIK", "Çelik", "Zafer", "İnci", "ömer"};
    for (int i = 0; i < 23; ++i)
        db.exec(QStringLiteral("INSERT INTO FTFATURA (FTFATURANO, FTADI) VALUES (:N, :A)"),
                {{QStringLiteral("N"), i}, {QStringLiteral("A"), i % 7 == 3 ? QVariant() : QString::fromUtf8(adlar[i % 6])}});
    db.exec(QStringLiteral("DELETE FROM FTFATURA WHERE FTFATURANO BETWEEN 5 AND 9"));
    const auto anahtarlar = [&] {
        int eksik = 0;
        QSqlQuery q = db.query(QStringLiteral("SELECT FTADI, FTADI_SIRA FROM FTFATURA"));
        while (q.next()) {
            if (q.value(0).isNull())
                EXPECT_TRUE(q.value(1).isNull());
            else if (q.value(1).isNull())
                ++eksik;
            else
                EXPECT_EQ(q.value(1).toByteArray(), turkishSortKey(q.value(0).toString())) << q.value(0).toString().toStdString();
        }
        return eksik;
    };
    ASSERT_EQ(anahtarlar(), 15);

    SortKeyColumn k;
    for (const SortKeyColumn& c : siralamaAnahtarlari())
        if (c.table == QLatin1String("FTFATURA"))
            k = c;
    QList<QPair<qint64, qint64>> adimlar;
    EXPECT_EQ(fillMissingSortKeysInBatches(db, k, 5, [&](qint64 yapilan, qint64 toplam) {
                  EXPECT_FALSE(Transaction::active(db));
                  adimlar.append({yapilan, toplam});
              }),
              15);
    // 18 rows in batches of 5: four batches after the first word.
    ASSERT_EQ(adimlar.size(), 5);
    EXPECT_EQ(adimlar.first(), qMakePair(qint64(0), qint64(15)));
    EXPECT_EQ(adimlar.last(), qMakePair(qint64(15), qint64(15)));
    for (int i = 1; i < adimlar.size(); ++i)
        EXPECT_GT(adimlar[i].first, adimlar[i - 1].first);
    EXPECT_EQ(anahtarlar(), 0);
    EXPECT_EQ(fillMissingSortKeysInBatches(db, k, 5), 0);

    // The upgrade list at a start: the fill's progress, the keys all there.
    db.exec(QStringLiteral("UPDATE FTFATURA SET FTADI_SIRA = NULL"));
    SchemaUpgradeOptions secenek = on(2031, 5, 1);
    QStringList gosterilen;
    int sonYuzde = -1;
    secenek.ilerleme = [&](const QString& adim, int yuzde) {
        gosterilen << adim;
        if (adim.contains(QStringLiteral("FTFATURA tablosunun sıralama anahtarları")))
            sonYuzde = yuzde;
    };
    upgradeSchema(db, secenek);
    EXPECT_EQ(sonYuzde, 100);
    EXPECT_TRUE(gosterilen.contains(QStringLiteral("Veritabanı yükseltiliyor: FTFATURA tablosunun sıralama "
                                                   "anahtarları (15 / 15)")))
        << gosterilen.join(u'\n').toStdString();
    EXPECT_EQ(anahtarlar(), 0);
    EXPECT_FALSE(Transaction::active(db));
}

// Beside the start-up window the list works on the file's second connection;
// what it says and the error it ends with reach the thread that waits, and a
// failed list leaves the file as it was, as on the window's own thread.
TEST(SchemaUpgrade, ListBesideTheWindowReportsToTheWaitingThread)
{
    KF_SKIP_ON_SQLSERVER("the list runs beside the window on the embedded file only");
    FreshDb f;
    Connection& db = *f.db;
    upgradeSchema(db, on(2031, 5, 1));
    for (int i = 0; i < 12; ++i)
        db.exec(QStringLiteral("INSERT INTO FTFATURA (FTFATURANO, FTADI) VALUES (:N, 'Çelik')"), {{QStringLiteral("N"), i}});
    db.exec(QStringLiteral("UPDATE FTFATURA SET FTADI_SIRA = NULL"));
    SchemaUpgradeOptions secenek = on(2031, 5, 1);
    QStringList gosterilen;
    bool buradan = true;
    secenek.ilerleme = [&](const QString& adim, int) {
        gosterilen << adim;
        buradan = buradan && QThread::currentThread() == QCoreApplication::instance()->thread();
    };
    upgradeSchemaAside(db, secenek);
    EXPECT_TRUE(buradan);
    EXPECT_TRUE(gosterilen.contains(QStringLiteral("Veritabanı yükseltiliyor: FTFATURA tablosunun sıralama "
                                                   "anahtarları (12 / 12)")))
        << gosterilen.join(u'\n').toStdString();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM FTFATURA WHERE FTADI_SIRA IS NULL")).toInt(), 0);

    QTemporaryDir dir;
    auto yabanci = test::openTempSqlite(dir);
    yabanci->exec(QStringLiteral("CREATE TABLE FTFATURA (FTFATURAID INTEGER PRIMARY KEY AUTOINCREMENT, FTFATURANO int)"));
    TablolariOlustur(*yabanci);
    const QString once = test::schemaDump(*yabanci);
    EXPECT_THROW(upgradeSchemaAside(*yabanci, on(2031, 5, 1)), DbError);
    EXPECT_EQ(test::schemaDump(*yabanci), once);
}

// The statements as SQL Server runs them.
TEST(SqlServerUpgrade, StatementTexts)
{
    const SqlServerDialect d;
    const struct {
        QString actual;
        QString expected;
    } cases[] = {
        {d.addColumnSql(QStringLiteral("FTFATURA"), 1234, QStringLiteral("FTILCE"), QStringLiteral("varchar(60)"),
                      QStringLiteral("null")),
         QStringLiteral("if not exists (select 1 from syscolumns where name = 'FTILCE' AND id = 1234) "
                        "ALTER TABLE FTFATURA ADD FTILCE varchar(60) null")},
        {d.addColumnSql(QStringLiteral("FTFATURA"), 1234, QStringLiteral("FTIPTAL"), QStringLiteral("bit"),
                      QStringLiteral("null default 0")),
         QStringLiteral("if not exists (select 1 from syscolumns where name = 'FTIPTAL' AND id = 1234) "
                        "ALTER TABLE FTFATURA ADD FTIPTAL bit null default 0")},
        {d.addColumnWithDefaultSql(QStringLiteral("FTSABIT"), 77, QStringLiteral("EFATURAHARFGRUBU"),
                                  QStringLiteral("varchar(3)"), QStringLiteral("null"), QStringLiteral("'EFA'")),
         QStringLiteral("if not exists (select 1 from syscolumns where name = 'EFATURAHARFGRUBU' AND id = 77) "
                        "ALTER TABLE FTSABIT ADD EFATURAHARFGRUBU varchar(3) null DEFAULT 'EFA' WITH VALUES")},
        {d.alterVarcharSql(QStringLiteral("FTDEKONTBELGE"), 5, QStringLiteral("FTDEKONTBELGEADI"), 30, 60,
                                 QStringLiteral("null")),
         QStringLiteral("if exists (select 1 from  syscolumns where  name = 'FTDEKONTBELGEADI' AND id = 5 and "
                        "length = 30) ALTER TABLE FTDEKONTBELGE ALTER COLUMN FTDEKONTBELGEADI varchar(60) null")},
        {d.alterNumericSql(QStringLiteral("FTFATURA"), 9, QStringLiteral("FTCIFKIYMETI"), 18, 5, 18, 2,
                                 QStringLiteral("null")),
         QStringLiteral("if exists (select 1 from  syscolumns where  name = 'FTCIFKIYMETI' AND id = 9 and "
                        "xprec = 18 and xscale = 5) ALTER TABLE FTFATURA ALTER COLUMN FTCIFKIYMETI numeric(18,2) null")},
        {d.createIndexSql(QStringLiteral("FTDEKONT"), QStringLiteral("TARIH_IDX"), QStringLiteral("[FTDTARIH] ASC"))[0],
         QStringLiteral("if not exists (select 1 from sys.indexes where type > 0 and name = 'TARIH_IDX' and "
                        "object_name(object_id) = 'FTDEKONT') CREATE NONCLUSTERED INDEX [TARIH_IDX] ON "
                        "[dbo].[FTDEKONT] ([FTDTARIH] ASC) WITH (PAD_INDEX  = OFF, STATISTICS_NORECOMPUTE  = OFF, "
                        "SORT_IN_TEMPDB = OFF, IGNORE_DUP_KEY = OFF, DROP_EXISTING = OFF, ONLINE = OFF, "
                        "ALLOW_ROW_LOCKS  = ON, ALLOW_PAGE_LOCKS  = ON) ON [PRIMARY]")},
        {d.createIndexSql(QStringLiteral("FTDEKONT"), QStringLiteral("TARIH_IDX"), QStringLiteral("[FTDTARIH] ASC"))[1],
         QStringLiteral("if not exists (select name from sysindexes where name = 'TARIH_IDX' and "
                        "object_name(id) = 'FTDEKONT') CREATE NONCLUSTERED INDEX [TARIH_IDX] ON [dbo].[FTDEKONT] "
                        "([FTDTARIH] ASC) ON [PRIMARY]")},
        // The day of a date is the stored date on the server: named once.
        {d.createIndexSql(QStringLiteral("FTFATURA"), QStringLiteral("GUNLISTE_IDX"),
                          QStringLiteral("cast(FTFATURATARIHI as date) ASC, [EFATURATYPE] ASC, [FTFATURATARIHI] ASC"))[1],
         QStringLiteral("if not exists (select name from sysindexes where name = 'GUNLISTE_IDX' and "
                        "object_name(id) = 'FTFATURA') CREATE NONCLUSTERED INDEX [GUNLISTE_IDX] ON [dbo].[FTFATURA] "
                        "([FTFATURATARIHI] ASC, [EFATURATYPE] ASC) ON [PRIMARY]")},
        {d.dropIndexSql(QStringLiteral("FTFATURA"), QStringLiteral("GUN_IDX")),
         QStringLiteral("if exists (select name from sysindexes where name = 'GUN_IDX' and id = object_id('FTFATURA')) "
                        "DROP INDEX [GUN_IDX] ON [dbo].[FTFATURA]")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

// On SQL Server the routines decide from the database's shape which of their
// guarded statements to run; the statements are collected here instead.
TEST(SqlServerUpgrade, RoutinesRunOnlyWhatTheShapeNeeds)
{
    QTemporaryDir dir;
    auto db = test::openServerStandIn(dir.filePath(QStringLiteral("o.db")));
    SchemaSnapshot shape;
    shape.noteTable(QStringLiteral("FTDEKONTBELGE"), 11);
    shape.noteColumn(QStringLiteral("FTDEKONTBELGE"), {QStringLiteral("FTDEKONTBELGEADI"), QStringLiteral("varchar"), 30});
    shape.noteTable(QStringLiteral("FTDEKONTDETAIL"), 12);
    shape.noteColumn(QStringLiteral("FTDEKONTDETAIL"), {QStringLiteral("FTBELGEADI"), QStringLiteral("varchar"), 40});
    shape.noteTable(QStringLiteral("FTFATURA"), 13);
    shape.noteColumn(QStringLiteral("FTFATURA"), {QStringLiteral("FTCIFKIYMETI"), QStringLiteral("numeric"), 9, 18, 5});
    shape.noteColumn(QStringLiteral("FTFATURA"), {QStringLiteral("FTFATURATUTARI"), QStringLiteral("numeric"), 9, 18, 4});
    shape.noteTable(QStringLiteral("FTDEKONT"), 14);
    shape.noteIndex(QStringLiteral("FTDEKONT"), QStringLiteral("ADRESID_IDX"));

    QStringList ran;
    SchemaUpgrader u(*db, shape, [&](const QString& sql) { ran << sql; });
    u.VarcharKolonDegistir(QStringLiteral("FTDEKONTBELGE"), QStringLiteral("FTDEKONTBELGEADI"), 30, 60);
    u.VarcharKolonDegistir(QStringLiteral("FTDEKONTDETAIL"), QStringLiteral("FTBELGEADI"), 30, 60);  // is 40
    u.NumericKolonDegistir(QStringLiteral("FTFATURA"), QStringLiteral("FTCIFKIYMETI"), 18, 5, 18, 2);
    u.NumericKolonDegistir(QStringLiteral("FTFATURA"), QStringLiteral("FTFATURATUTARI"), 18, 5, 18, 2);  // is 18,4
    // Added at the old width and widened later in the same run.
    u.KolonEkle(QStringLiteral("FTDEKONT"), QStringLiteral("FTDTESCILNO"), ColumnType{ColType::Varchar, 16, 0});
    u.VarcharKolonDegistir(QStringLiteral("FTDEKONT"), QStringLiteral("FTDTESCILNO"), 16, 18, QStringLiteral("NULL"));
    u.KolonEkle(QStringLiteral("FTDEKONT"), QStringLiteral("FTDTESCILNO"), ColumnType{ColType::Varchar, 16, 0});
    u.KolonEkle(QStringLiteral("ULKELER"), QStringLiteral("EFATURAULKEKOD"), ColumnType{ColType::Varchar, 3, 0});
    u.IndexOlustur(QStringLiteral("FTDEKONT"), QStringLiteral("ADRESID_IDX"), QStringLiteral("[FTDFIRMA] ASC"));
    u.IndexOlustur(QStringLiteral("FTDEKONT"), QStringLiteral("TARIH_IDX"), QStringLiteral("[FTDTARIH] ASC"));

    const SqlServerDialect d;
    EXPECT_EQ(ran,
              (QStringList{
                  d.alterVarcharSql(QStringLiteral("FTDEKONTBELGE"), 11, QStringLiteral("FTDEKONTBELGEADI"), 30,
                                          60, QStringLiteral("null")),
                  d.alterNumericSql(QStringLiteral("FTFATURA"), 13, QStringLiteral("FTCIFKIYMETI"), 18, 5, 18, 2,
                                          QStringLiteral("null")),
                  d.addColumnSql(QStringLiteral("FTDEKONT"), 14, QStringLiteral("FTDTESCILNO"),
                               QStringLiteral("varchar(16)"), QStringLiteral("null")),
                  d.alterVarcharSql(QStringLiteral("FTDEKONT"), 14, QStringLiteral("FTDTESCILNO"), 16, 18,
                                          QStringLiteral("NULL")),
                  d.createIndexSql(QStringLiteral("FTDEKONT"), QStringLiteral("TARIH_IDX"),
                                  QStringLiteral("[FTDTARIH] ASC"))[0],
              }));
}

} // namespace test_upgrade
