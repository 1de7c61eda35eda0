// On SQL Server a report's moment holds no other workstation's save where the
// database allows its snapshot, and where it does not a save that meets the
// report's locks gives up after the session's lock time-out, saving nothing.
// The statements each sends are printed ("[sunucu] …") as the server gets them.
#include "CariOrnekleri.h"
#include "RecordingOdbc.h"

#include "core/DM1.h"
#include "core/schema/KelvoTablolari.h"
#include "core/startup/AnlikGoruntu.h"
#include "core/startup/VeritabaniHazirla.h"
#include "documents/debitnote/rules/DekontKaydet.h"
#include "platform/Dataset.h"
#include "platform/Select.h"
#include "platform/ui/Command.h"
#include "platform/ui/Messages.h"
#include "reports/engine/Preparer.h"
#include "reports/incomeexpense/GelirGiderRaporu.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iostream>

namespace test_rapor_ani_sunucu {
using namespace kf;
using namespace kf::test;
using namespace kf::test::cari_ornekleri;

namespace {

class RaporAniSunucu : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ScriptedMessages mesajlar;
    std::unique_ptr<TDM1> dm;
    int firma = 0;

    RecordingServer& sunucu() { return RecordingServer::instance(); }
    Connection& c() { return *dm->ADOConnection1; }

    void SetUp() override
    {
        sunucu().clear();
        auto baglanti = openRecording(dir.filePath(QStringLiteral("server.db")));
        schema::KelvoTablolariniOlustur(*baglanti);
        dm = std::make_unique<TDM1>(std::move(baglanti));
        ASSERT_EQ(VeritabaniniHazirla(*dm), BaslangicSonucu::Devam);
        dm->Kullanici.KullaniciId = 6;
        firma = int(ekle(c(), "ADRES", {{"ADRESSAHIBICINSI", 0}, {"ADI", "ANLIK LTD"}, {"IPTAL", 0}}));
        for (int ay = 1; ay <= 12; ay += 3) {
            fatura(c(), firma, an(ay, 5, 9), "100", {{"FTFATURANO", ay}, {"FTKAPALI", 1}});
            tahsilat(c(), firma, an(ay, 6, 15), "40", {{"FTTAHSILMAKBUZUSIRANO", ay}});
            ekle(c(), "FTGIDERFISI", {{"FISNO", QStringLiteral("F-%1").arg(ay)}, {"FISTARIHI", an(ay, 7, 11)},
                                      {"FISTURU", "01"}, {"TUTAR", tl("8")}, {"TOPLAMTUTAR", tl("8")}});
        }
    }

    void TearDown() override
    {
        dm.reset();
        EXPECT_TRUE(mesajlar.unexpected().isEmpty()) << mesajlar.unexpected().join(u" | ").toStdString();
    }

    // The statements and transaction commands of one connection since the log was cleared.
    QList<RecordedStatement> baglantisinin(int baglanti) const
    {
        QList<RecordedStatement> out;
        for (const RecordedStatement& s : RecordingServer::instance().log)
            if (s.connection == baglanti)
                out << s;
        return out;
    }

    static void yazdir(const char* baslik, const QList<RecordedStatement>& ifadeler)
    {
        std::cout << "[sunucu] " << baslik << '\n';
        for (const RecordedStatement& s : ifadeler) {
            const char* tur = s.kind == RecordedStatement::Begin      ? "BEGIN TRANSACTION"
                              : s.kind == RecordedStatement::Commit   ? "COMMIT"
                              : s.kind == RecordedStatement::Rollback ? "ROLLBACK"
                              : s.prepared                            ? "sp_prepexec"
                                                                      : "batch";
            std::cout << "[sunucu]   " << tur;
            if (s.kind == RecordedStatement::Statement)
                std::cout << ": " << s.text.simplified().toStdString();
            if (!s.error.isEmpty())
                std::cout << "  -- " << s.error.toStdString();
            std::cout << '\n';
        }
    }

    // The year's income/expense report, previewed whole: its totals, and the
    // statements of the moment's connection (the one that asked whether the
    // database allows its snapshot).
    QStringList yillikRapor(QList<RecordedStatement>& an)
    {
        sunucu().log.clear();
        GelirGiderIstegi istek;
        istek.donem = {2024, 0, true};
        RaporOrtami ortam(*dm);
        QStringList toplamlar;
        ortam.onizle = [&](report::Report& r) {
            report::Preparation p(r);
            p.advance();
            const report::PageModel m = p.takeModel();
            for (int s = 0; s < m.pageCount(); ++s)
                for (const char* ad : {"LblGelirSum", "LblGiderSum"})
                    for (const report::Primitive* e : m.from(s, QLatin1String(ad)))
                        toplamlar << e->text;
        };
        GelirGiderRaporuCalistir(ortam, istek);
        int baglanti = 0;
        for (const RecordedStatement& s : sunucu().log)
            if (s.text.contains(QLatin1String("snapshot_isolation_state")))
                baglanti = s.connection;
        EXPECT_NE(baglanti, 0) << "the moment did not ask whether the database allows its snapshot";
        an = baglantisinin(baglanti);
        for (const RecordedStatement& s : an)
            EXPECT_TRUE(s.error.isEmpty()) << s.text.toStdString() << ": " << s.error.toStdString();
        return toplamlar;
    }
};

// The moment's statements from the first that reads a document table to the
// commit of its transaction.
QList<RecordedStatement> okumalari(const QList<RecordedStatement>& an)
{
    QList<RecordedStatement> out;
    bool icinde = false;
    for (const RecordedStatement& s : an) {
        if (s.kind == RecordedStatement::Begin)
            icinde = true;
        else if (s.kind == RecordedStatement::Commit && icinde)
            break;
        else if (icinde && s.kind == RecordedStatement::Statement)
            out << s;
    }
    return out;
}

qsizetype konumu(const QList<RecordedStatement>& an, const QString& metin, qsizetype den = 0)
{
    for (qsizetype i = den; i < an.size(); ++i)
        if (an[i].text == metin)
            return i;
    return -1;
}

qsizetype baslangici(const QList<RecordedStatement>& an)
{
    for (qsizetype i = 0; i < an.size(); ++i)
        if (an[i].kind == RecordedStatement::Begin)
            return i;
    return -1;
}

} // namespace

// Allowed, the year's report reads its moment under SNAPSHOT, set by a batch
// of its own before the transaction and set back after it, with no table
// hint: it takes no shared lock. Not allowed, it reads as before, its reads
// keeping their locks (HOLDLOCK) to the end, and waits for saves as long as
// they take. Either way the report is the same.
TEST_F(RaporAniSunucu, AYearsReportReadsUnderTheSnapshotWhereTheDatabaseAllowsIt)
{
    sunucu().snapshotIsolationState = 0;
    QList<RecordedStatement> kilitli;
    const QStringList kilitliToplamlar = yillikRapor(kilitli);
    yazdir("a year's income/expense report, snapshot isolation not allowed (the moment's connection):", kilitli);
    ASSERT_FALSE(kilitliToplamlar.isEmpty());
    const QList<RecordedStatement> kilitliOkumalar = okumalari(kilitli);
    ASSERT_FALSE(kilitliOkumalar.isEmpty());
    bool tutuldu = false;
    for (const RecordedStatement& s : kilitliOkumalar)
        tutuldu = tutuldu || s.text.contains(QLatin1String("FTFATURA WITH(HOLDLOCK)"));
    EXPECT_TRUE(tutuldu) << "the invoices were read without keeping their locks";
    const qsizetype sinirsiz = konumu(kilitli, QStringLiteral("SET LOCK_TIMEOUT -1"));
    ASSERT_GE(sinirsiz, 0);
    EXPECT_FALSE(kilitli[sinirsiz].prepared);
    EXPECT_LT(sinirsiz, baslangici(kilitli));
    EXPECT_GT(konumu(kilitli, QStringLiteral("SET LOCK_TIMEOUT 5000"), sinirsiz), sinirsiz) << "the session's time-out set back";
    EXPECT_EQ(konumu(kilitli, QStringLiteral("SET TRANSACTION ISOLATION LEVEL SNAPSHOT")), -1);

    sunucu().snapshotIsolationState = 1;
    QList<RecordedStatement> anlik;
    EXPECT_EQ(yillikRapor(anlik), kilitliToplamlar);
    yazdir("a year's income/expense report, snapshot isolation allowed (the moment's connection):", anlik);
    const qsizetype acik = konumu(anlik, QStringLiteral("SET TRANSACTION ISOLATION LEVEL SNAPSHOT"));
    ASSERT_GE(acik, 0);
    EXPECT_FALSE(anlik[acik].prepared) << "a SET inside a prepared statement lapses when it returns";
    EXPECT_LT(acik, baslangici(anlik));
    EXPECT_GT(konumu(anlik, QStringLiteral("SET TRANSACTION ISOLATION LEVEL READ COMMITTED")), acik);
    const QList<RecordedStatement> anlikOkumalar = okumalari(anlik);
    ASSERT_FALSE(anlikOkumalar.isEmpty());
    for (const RecordedStatement& s : anlikOkumalar)
        EXPECT_FALSE(s.text.contains(QLatin1String("HOLDLOCK")) || s.text.contains(QLatin1String("NOLOCK")))
            << s.text.toStdString();
    EXPECT_EQ(konumu(anlik, QStringLiteral("SET LOCK_TIMEOUT -1")), -1);
}

// Not allowed, a stored debit note whose save meets the report's locks is
// refused once the session's time-out passes (error 1222): the desk is told
// in Turkish that a report on another workstation holds the rows and that
// nothing was saved; the note is stored as before and stays on the screen as
// typed, to be saved again.
TEST_F(RaporAniSunucu, ASaveMeetingAReportsLocksSavesNothingAndKeepsWhatWasTyped)
{
    const qint64 id = dekont(c(), firma, an(2, 3), "300", {{"FTDSIRANO", 3}, {"FTDADI", "ANLIK LTD"}});
    Dataset& d = *dm->AQDekont;
    d.setSql(Select{.from = {QStringLiteral("FTDEKONT")}, .where = {QStringLiteral("FTDEKONTID = :ID")}});
    d.setParam(QStringLiteral("ID"), id);
    d.open();
    d.edit();
    d.field(QStringLiteral("FTDSIRANO")).setInteger(4);
    d.field(QStringLiteral("FTDADI")).setString(QStringLiteral("YENİ AD LTD"));

    sunucu().log.clear();
    sunucu().intercept = [](const RecordedStatement& s) {
        return s.text.startsWith(QLatin1String("UPDATE FTDEKONT"))
                   ? serverError(1222, QStringLiteral("Lock request time out period exceeded."))
                   : QString();
    };
    QString mesaj;
    try {
        DekontKaydet(c(), d, {.yeni = false, .kullanici = QStringLiteral("AYSE"), .simdi = QDateTime(QDate(2024, 2, 4), QTime(9, 0))});
        ADD_FAILURE() << "saved through the report's locks";
    } catch (const std::exception& e) {
        mesaj = errorText(e);
    }
    sunucu().intercept = nullptr;
    yazdir("a stored debit note's save meeting a report's locks:", sunucu().log);
    std::cout << "[sunucu] the desk is told: " << mesaj.toStdString() << '\n';

    EXPECT_TRUE(mesaj.startsWith(QStringLiteral("HATA: "))) << mesaj.toStdString();
    EXPECT_TRUE(mesaj.contains(QStringLiteral("başka bir iş istasyonunda süren bir rapor"))) << mesaj.toStdString();
    EXPECT_TRUE(mesaj.contains(QStringLiteral("Hiçbir şey kaydedilmedi"))) << mesaj.toStdString();
    EXPECT_TRUE(mesaj.contains(QStringLiteral("5 saniye"))) << mesaj.toStdString();
    bool geriAlindi = false;
    for (const RecordedStatement& s : sunucu().log)
        geriAlindi = geriAlindi || s.kind == RecordedStatement::Rollback;
    EXPECT_TRUE(geriAlindi);
    EXPECT_EQ(c().scalar(QStringLiteral("SELECT FTDADI FROM FTDEKONT WHERE FTDEKONTID = %1").arg(id)).toString(),
              QStringLiteral("ANLIK LTD"));
    EXPECT_EQ(c().scalar(QStringLiteral("SELECT FTDSIRANO FROM FTDEKONT WHERE FTDEKONTID = %1").arg(id)).toInt(), 3);
    EXPECT_TRUE(d.isEditing());
    EXPECT_EQ(d.field(QStringLiteral("FTDADI")).asString(), QStringLiteral("YENİ AD LTD"));
    EXPECT_EQ(d.field(QStringLiteral("FTDSIRANO")).asInteger(), 4);

    // Once the report is done the same save goes through.
    sunucu().log.clear();
    DekontKaydet(c(), d, {.yeni = false, .kullanici = QStringLiteral("AYSE"), .simdi = QDateTime(QDate(2024, 2, 4), QTime(9, 0))});
    yazdir("the same save once the report is done:", sunucu().log);
    EXPECT_EQ(c().scalar(QStringLiteral("SELECT FTDADI FROM FTDEKONT WHERE FTDEKONTID = %1").arg(id)).toString(),
              QStringLiteral("YENİ AD LTD"));
}

// Every connection of the program waits a few seconds at most for another
// workstation's locks: the time-out goes out as a batch of its own, after the
// date order, as each connection starts.
TEST_F(RaporAniSunucu, EveryConnectionStartsWithTheLockTimeOut)
{
    sunucu().log.clear();
    const std::unique_ptr<Connection> masa = c().openAnother();
    ASSERT_TRUE(masa);
    const QList<RecordedStatement> ilk = baglantisinin(recordedConnection(*masa));
    ASSERT_GE(ilk.size(), 2);
    EXPECT_EQ(ilk[0].text, QLatin1String(kSessionDateFormat));
    EXPECT_EQ(ilk[1].text, QStringLiteral("SET LOCK_TIMEOUT 5000"));
    EXPECT_FALSE(ilk[1].prepared);
}

// The administrator's tool says whether the database allows the snapshot and
// turns it on.
TEST_F(RaporAniSunucu, TheAdministratorSeesAndTurnsOnTheSnapshot)
{
    sunucu().snapshotIsolationState = 0;
    const QString kapali = AnlikGoruntuDurumu(c());
    EXPECT_TRUE(kapali.startsWith(QStringLiteral("UYARI: ")) && kapali.contains(QStringLiteral("kapalı"))
                && kapali.contains(QStringLiteral("anlik-goruntu --ac")))
        << kapali.toStdString();
    sunucu().log.clear();
    const QString acildi = AnlikGoruntuAc(c());
    EXPECT_TRUE(acildi.startsWith(QStringLiteral("BİLGİ: ")) && acildi.contains(QStringLiteral("açık")))
        << acildi.toStdString();
    EXPECT_EQ(sunucu().snapshotIsolationState, 1);
    const qsizetype alter = konumu(sunucu().log, QStringLiteral("ALTER DATABASE [KELVO] SET ALLOW_SNAPSHOT_ISOLATION ON"));
    ASSERT_GE(alter, 0);
    EXPECT_FALSE(sunucu().log[alter].prepared);
    EXPECT_EQ(sunucu().log[alter].transaction, 0);
    EXPECT_EQ(AnlikGoruntuDurumu(c()), acildi);

    // The embedded database needs none.
    QTemporaryDir gomulu;
    const auto dosya = Connection::openSqlite(gomulu.filePath(QStringLiteral("kf.db")));
    EXPECT_TRUE(AnlikGoruntuDurumu(*dosya).startsWith(QStringLiteral("BİLGİ: Gömülü")));
    EXPECT_EQ(AnlikGoruntuAc(*dosya), AnlikGoruntuDurumu(*dosya));
}

} // namespace test_rapor_ani_sunucu
