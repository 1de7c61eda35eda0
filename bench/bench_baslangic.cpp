// Start-up on an existing, up-to-date embedded database of a working office:
// from the data module's start-up sequence (connection, update checks, tables,
// upgrade list, settings) to the login screen painted, and on to the main
// window painted with its eight lists after a scripted login. Every run is a
// fresh process, as every start of the program is; the figures are measured
// inside it from the start of the sequence. The share of the upgrade list is
// measured by running the table creation and the list once more, warm.
//
//   bench_baslangic [runs=9] [invoices=30000] [firms=3000]
//   (KF_BENCH_SAKLA=1 keeps the database and prints where)
//
// The first start after this version's upgrade, on a database the version
// before left (the lists' stored sort keys and their indexes not there yet):
//
//   bench_baslangic --ilk [invoices=1000000] [firms=5000]
//
// from the sequence's start to the login painted, the longest stall of the
// event loop in between (the start-up window not repainted), and what the
// start-up window showed (the texts and percentages seen); the limit is the
// same keys filled and indexed by bare statements in one transaction.

#include "bench_fatura_liste_veri.h"

#include "core/DM1.h"
#include "core/dm/DatasetTanimlari.h"
#include "core/login/LoginAyarlari.h"
#include "core/login/TfrmLogon.h"
#include "core/mainwindow/TfrmMain.h"
#include "core/schema/SchemaUpgrade.h"
#include "core/schema/SiralamaAnahtarlari.h"
#include "core/schema/TablolariOlustur.h"
#include "core/startup/BaglantiAyarlari.h"
#include "core/startup/DataModuleCreate.h"
#include "integrator/service/ServisKaydi.h"
#include "platform/ProgramPaths.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSet>
#include <QSqlQuery>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace kf;

namespace {

const QString kKullanici = QStringLiteral("BENCH");
const QString kSifre = QStringLiteral("GIZLI");

BaslangicOrtami sessizOrtam()
{
    BaslangicOrtami o = varsayilanBaslangicOrtami();
    o.guncellemeSor = [](const QStringList&, bool) { return false; };
    return o;
}

// The log-in window as the clerk meets it: painted, then filled and confirmed;
// `gorundu` notes the moment it first showed.
std::function<void(TDM1&, QWidget*)> girisiYap(std::function<void()> gorundu)
{
    return [gorundu = std::move(gorundu)](TDM1&, QWidget* ust) {
        TfrmLogon ekran(ust);
        QTimer::singleShot(0, &ekran, [&] {
            ekran.repaint();
            gorundu();
            ekran.kullaniciEdit()->setText(kKullanici);
            ekran.sifreEdit()->setText(kSifre);
            ekran.tamamDugmesi()->click();
        });
        ekran.exec();
    };
}

// The office: a first start makes the database as the program does, then a
// user, firms, invoices and debit notes are added.
int veritabaniHazirla(const QString& dosya, int faturaAdedi, int firmaAdedi)
{
    {
        QSettings s(configFilePath(), QSettings::IniFormat);
        s.setValue(QStringLiteral("Database/Driver"), QStringLiteral("SQLITE"));
        s.setValue(QStringLiteral("Database/Database"), dosya);
    }
    {
        TDM1 dm;
        DM1 = &dm;
        if (DataModuleCreate(dm, sessizOrtam()) != BaslangicSonucu::Devam)
            return 1;
        DM1 = nullptr;
    }
    // The rows are written on a connection of their own: the data module's
    // hands the copying of a large save into the file to its second
    // connection, and the next save would wait for all of it.
    const auto baglanti = Connection::openSqlite(dosya);
    Connection& c = *baglanti;
    const int yil = QDate::currentDate().year();

    Transaction tr(c, true);
    c.exec(QStringLiteral("INSERT INTO KULLANICI (LOGONADI, ADISOYADI, SIFRE, SUPERUSER, FATURAUSER, "
                          "FATURASILEBILIR, WINDOWSYETKILENDIRME) VALUES (:A, 'BENCH', :S, 1, 1, 1, 0)"),
           {{QStringLiteral("A"), kKullanici}, {QStringLiteral("S"), KullaniciSifresiSifrele(kSifre)}});
    for (int i = 1; i <= firmaAdedi; ++i)
        c.exec(QStringLiteral("INSERT INTO ADRES (ADRESSAHIBICINSI, ADI, ADITRK, CADDE, ILILCE, ULKEKODU, "
                              "VERGINO, IPTAL) VALUES (:K, :A, :A, 'SANAYİ CADDESİ NO:1', 'MERKEZ / İSTANBUL', "
                              "'052', :V, 0)"),
               {{QStringLiteral("K"), i % 8},
                {QStringLiteral("A"), QStringLiteral("FİRMA %1 DIŞ TİCARET A.Ş.").arg(i)},
                {QStringLiteral("V"), QStringLiteral("%1").arg(1000000000 + i)}});
    const QDate ilk(yil, 1, 1);
    for (int i = 1; i <= faturaAdedi / 3; ++i)
        c.exec(QStringLiteral("INSERT INTO FTDEKONT (FTDFIRMA, FTDADI, FTDSIRANO, FTDTARIH, FTDTOPLAMTUTAR, "
                              "FTDIPTAL, FTDKAPALI, FTDLIRATURU) VALUES (:F, :A, :N, :T, 1250.50, 0, 0, 1)"),
               {{QStringLiteral("F"), i % firmaAdedi + 1},
                {QStringLiteral("A"), QStringLiteral("FİRMA %1 DIŞ TİCARET A.Ş.").arg(i % firmaAdedi + 1)},
                {QStringLiteral("N"), i},
                {QStringLiteral("T"), ilk.addDays(i % ilk.daysInYear()).toString(Qt::ISODate) + QStringLiteral(" 09:00:00")}});
    tr.commit();

    bench::faturalariUret(c, yil, faturaAdedi);
    c.exec(QStringLiteral("ANALYZE"));
    return 0;
}

// One start in this process; prints "login main sequence probe fromMain" in ms.
int tekBaslangic(QApplication& app, const QElapsedTimer& surecBasi)
{
    integrator::EFaturaEntegrasyon2ServisiniKaydet();
    integrator::IntegrationServiceKaydet();

    QElapsedTimer t;
    t.start();
    TDM1 dm;
    DM1 = &dm;
    if (DataModuleCreate(dm, sessizOrtam()) != BaslangicSonucu::Devam)
        return 1;
    const double dizi = t.nsecsElapsed() / 1e6;

    double giris = 0, girisSurectenBeri = 0;
    TfrmMain w(dm);
    w.GirisEkrani = girisiYap([&] {
        giris = t.nsecsElapsed() / 1e6;
        girisSurectenBeri = surecBasi.nsecsElapsed() / 1e6;
    });
    if (!w.FormCreate() || !dm.Kullanici.LogonOK)
        return 1;
    w.show();
    app.processEvents();
    w.repaint();
    const double ana = t.nsecsElapsed() / 1e6;

    // With the window gone, so that the list's pauses for pending events
    // find nothing to paint.
    w.hide();
    app.processEvents();
    QElapsedTimer p;
    p.start();
    schema::TablolariOlustur(*dm.ADOConnection1);
    schema::upgradeSchema(*dm.ADOConnection1);
    const double yoklama = p.nsecsElapsed() / 1e6;

    w.GirisEkrani = nullptr;
    std::printf("%.2f %.2f %.2f %.2f %.2f\n", giris, ana, dizi, yoklama, girisSurectenBeri);
    return 0;
}

// The first start after the upgrade, in this process: prints "login stall
// shown maxPercent" (ms, ms, distinct states of the start-up window, the
// highest percentage its bar showed or -1).
int ilkBaslangic()
{
    integrator::EFaturaEntegrasyon2ServisiniKaydet();
    integrator::IntegrationServiceKaydet();

    double enUzun = 0;
    QElapsedTimer aralik;
    QSet<QString> durumlar;
    int enYuksek = -1;
    QTimer nabiz;
    QObject::connect(&nabiz, &QTimer::timeout, [&] {
        enUzun = std::max(enUzun, aralik.nsecsElapsed() / 1e6);
        aralik.restart();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() != QLatin1String("BaslangicPenceresi") || !w->isVisible())
                continue;
            QString durum;
            for (const QLabel* l : w->findChildren<QLabel*>())
                durum += l->text() + u'|';
            if (const QProgressBar* b = w->findChild<QProgressBar*>()) {
                durum += QString::number(b->maximum() == 0 ? -1 : b->value());
                if (b->maximum() > 0)
                    enYuksek = std::max(enYuksek, b->value() * 100 / b->maximum());
            }
            durumlar.insert(durum);
        }
    });
    QElapsedTimer t;
    t.start();
    aralik.start();
    nabiz.start(5);
    TDM1 dm;
    DM1 = &dm;
    if (DataModuleCreate(dm, sessizOrtam()) != BaslangicSonucu::Devam)
        return 1;
    double giris = 0;
    TfrmMain w(dm);
    w.GirisEkrani = girisiYap([&] {
        giris = t.nsecsElapsed() / 1e6;
        enUzun = std::max(enUzun, aralik.nsecsElapsed() / 1e6);
        nabiz.stop();
    });
    if (!w.FormCreate() || !dm.Kullanici.LogonOK)
        return 1;
    w.GirisEkrani = nullptr;
    std::printf("%.2f %.2f %lld %d\n", giris, enUzun, qint64(durumlar.size()), enYuksek);
    return 0;
}

// The lists' sort keys and their indexes as the version before had them: not at all.
void anahtarlariKaldir(Connection& c)
{
    for (const SortKeyColumn& k : schema::siralamaAnahtarlari()) {
        if (!c.dialect().columnExists(c, k.table, k.key))
            continue;
        QStringList indeksler;
        {
            QSqlQuery q = c.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = :T "
                                                 "AND sql LIKE :K"),
                                  {{QStringLiteral("T"), k.table}, {QStringLiteral("K"), u'%' + k.key + u'%'}});
            while (q.next())
                indeksler << q.value(0).toString();
        }
        for (const QString& i : indeksler)
            c.exec(QStringLiteral("DROP INDEX ") + i);
        c.exec(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(k.table, k.key));
    }
}

// The limit: every key filled by one statement per column and indexed, in one transaction.
double anahtarlarinSiniri(Connection& c)
{
    QElapsedTimer t;
    t.start();
    {
        Transaction tr(c, true);
        for (const SortKeyColumn& k : schema::siralamaAnahtarlari()) {
            if (!c.dialect().columnExists(c, k.table, k.text))
                continue;
            c.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 blob").arg(k.table, k.key));
            c.exec(QStringLiteral("UPDATE %1 SET %2 = TR_SORTKEY(%3) WHERE %3 IS NOT NULL").arg(k.table, k.key, k.text));
            c.exec(QStringLiteral("CREATE INDEX SINIR_%1_%2 ON %1 (%2)").arg(k.table, k.key));
        }
        tr.commit();
    }
    const double ms = t.nsecsElapsed() / 1e6;
    c.forgetTableColumns();
    anahtarlariKaldir(c);
    return ms;
}

int ilkYukseltme(QTemporaryDir& dir, int faturaAdedi, int firmaAdedi)
{
    QDir().mkpath(QFileInfo(configFilePath()).absolutePath());
    const QString dosya = dir.filePath(QStringLiteral("kelvofatura.db"));
    QElapsedTimer uretim;
    uretim.start();
    if (veritabaniHazirla(dosya, faturaAdedi, firmaAdedi) != 0)
        return 1;
    double sinir = 0;
    qint64 satir = 0;
    {
        auto c = Connection::openSqlite(dosya);
        anahtarlariKaldir(*c);
        for (const SortKeyColumn& k : schema::siralamaAnahtarlari())
            if (c->dialect().columnExists(*c, k.table, k.text))
                satir += c->scalar(QStringLiteral("SELECT COUNT(*) FROM ") + k.table).toLongLong();
        sinir = anahtarlarinSiniri(*c);
    }
    std::printf("office database as the version before left it: %d firms, %d invoices, %d debit notes, %.1f MB, "
                "made in %.1f s\n",
                firmaAdedi, faturaAdedi, faturaAdedi / 3, QFileInfo(dosya).size() / 1048576.0, uretim.elapsed() / 1000.0);
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--ilk-tek")});
    if (!p.waitForFinished(1800000) || p.exitCode() != 0) {
        std::printf("the first start failed\n");
        return 1;
    }
    const QStringList f = QString::fromUtf8(p.readAllStandardOutput()).trimmed().split(u' ');
    if (f.size() != 4)
        return 1;
    const double giris = f[0].toDouble();
    std::printf("first start after the upgrade, %lld rows to key: login after %.1f ms; limit (bare fill and "
                "index in one transaction) %.1f ms; ratio %.2f\n",
                satir, giris, sinir, giris / std::max(1.0, sinir));
    std::printf("longest stall of the start-up window: %.1f ms (goal <= 200); it showed %s states, its bar up to %s %%\n",
                f[1].toDouble(), qPrintable(f[2]), qPrintable(f[3]));
    return 0;
}

struct Dagilim {
    double min, medyan, max;
};

Dagilim dagilim(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return {v.front(), v[v.size() / 2], v.back()};
}

} // namespace

int main(int argc, char** argv)
{
    QElapsedTimer surecBasi;
    surecBasi.start();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool tek = argc > 1 && QByteArray(argv[1]) == "--tek";
    const bool ilkTek = argc > 1 && QByteArray(argv[1]) == "--ilk-tek";
    const bool ilk = argc > 1 && QByteArray(argv[1]) == "--ilk";
    QTemporaryDir dir;
    if (!tek && !ilkTek) {
        qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toUtf8());
        qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toUtf8());
    }
    QApplication app(argc, argv);
    if (tek)
        return tekBaslangic(app, surecBasi);
    if (ilkTek)
        return ilkBaslangic();

    std::setvbuf(stdout, nullptr, _IONBF, 0);
    if (qEnvironmentVariableIsSet("KF_BENCH_SAKLA")) {  // keep the office for a closer look
        dir.setAutoRemove(false);
        std::printf("kept in %s\n", qPrintable(dir.path()));
    }
    if (ilk)
        return ilkYukseltme(dir, argc > 2 ? std::atoi(argv[2]) : 1000000, argc > 3 ? std::max(1, std::atoi(argv[3])) : 5000);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    const int faturaAdedi = argc > 2 ? std::atoi(argv[2]) : 30000;
    const int firmaAdedi = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3000;

    QDir().mkpath(QFileInfo(configFilePath()).absolutePath());
    const QString dosya = dir.filePath(QStringLiteral("kelvofatura.db"));
    QElapsedTimer uretim;
    uretim.start();
    if (veritabaniHazirla(dosya, faturaAdedi, firmaAdedi) != 0)
        return 1;
    std::printf("office database: %d firms, %d invoices, %d debit notes, %.1f MB, made in %.1f s\n", firmaAdedi,
                faturaAdedi, faturaAdedi / 3, QFileInfo(dosya).size() / 1048576.0, uretim.elapsed() / 1000.0);

    std::vector<double> giris, ana, dizi, yoklama, surec;
    for (int r = 0; r < runs; ++r) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--tek")});
        if (!p.waitForFinished(60000) || p.exitCode() != 0) {
            std::printf("run %d failed\n", r + 1);
            return 1;
        }
        const QStringList f = QString::fromUtf8(p.readAllStandardOutput()).trimmed().split(u' ');
        if (f.size() != 5)
            return 1;
        giris.push_back(f[0].toDouble());
        ana.push_back(f[1].toDouble());
        dizi.push_back(f[2].toDouble());
        yoklama.push_back(f[3].toDouble());
        surec.push_back(f[4].toDouble());
    }
    auto yaz = [](const char* ad, const std::vector<double>& v) {
        const Dagilim d = dagilim(v);
        std::printf("%-52s min %7.1f  median %7.1f  max %7.1f ms\n", ad, d.min, d.medyan, d.max);
    };
    std::printf("%d starts, each a fresh process:\n", runs);
    yaz("start-up sequence (connection .. settings)", dizi);
    yaz("sequence start to login screen painted (goal < 300)", giris);
    yaz("sequence start to main window painted with lists", ana);
    yaz("process start (main) to login screen painted", surec);
    yaz("tables + upgrade list, warm, repeated", yoklama);
    std::printf("share of the time to the login screen (medians): sequence %.0f %%, tables + upgrade list %.0f %%\n",
                100.0 * dagilim(dizi).medyan / dagilim(giris).medyan,
                100.0 * dagilim(yoklama).medyan / dagilim(giris).medyan);
    return 0;
}
