// Direct printing through a real print system, as an office prints: a CUPS
// daemon of the test's own (its configuration, spool and socket in a
// temporary folder) with the cups-pdf printer as the default destination.
// Three paper invoices go out in a batch and one from its screen, with no
// dialog; each arrives as one job named after its layout's title (its name
// where it has none), on its layout's paper, with the page count and paper of
// the same print made to a PDF file. The daemon listens on a socket of its own
// only. Without CUPS the test is skipped with its reason.
#include "Bekle.h"
#include "../core/MainWindowTestDb.h"
#include "KisaKapanis.h"
#include "PdfYazici.h"

#include "core/mainwindow/MainKomutlari.h"
#include "invoicing/screen/FaturaEkraniAc.h"
#include "invoicing/screen/FaturaKomutArayuzleri.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ScreenRegistry.h"
#include "reports/invoice/FaturaYazdirmaKomutlari.h"

#include <QAction>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

namespace test_cups_dokum {
using namespace kf;
using namespace kf::test;

namespace {

// A print job as it came out: its name, pages and paper.
struct Is {
    QString ad;
    int sayfa = 0;
    QString kagit;
    bool operator==(const Is&) const = default;
};

void PrintTo(const Is& i, std::ostream* os)
{
    *os << '{' << i.ad.toStdString() << ", " << i.sayfa << " page(s), " << i.kagit.toStdString() << '}';
}

// "A4", or the size in whole points where pdfinfo names none.
QString kagitOf(const QString& pdf)
{
    const QString bilgi = calistir(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts(?: \\((\\w+)\\))?")).match(bilgi);
    if (!m.hasMatch())
        return QStringLiteral("?");
    if (!m.captured(3).isEmpty())
        return m.captured(3);
    return QStringLiteral("%1x%2").arg(qRound(m.captured(1).toDouble())).arg(qRound(m.captured(2).toDouble()));
}

QString baslikOf(const QString& pdf)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Title:\\s+(.*)\\n"))
                                          .match(calistir(QStringLiteral("pdfinfo"), {pdf}));
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

// cupsd with a configuration of its own; cups-pdf writes where its own
// configuration says (the job owner's ~/PDF by default).
class CupsSunucusu {
public:
    QString neden; // why it could not start; empty when running

    CupsSunucusu()
    {
        if (::geteuid() != 0) {
            neden = QStringLiteral("cups-pdf writes its files only when CUPS runs its backend as root");
            return;
        }
        for (const char* p : {"/usr/sbin/cupsd", "/usr/sbin/lpadmin", "/usr/lib/cups/backend/cups-pdf"})
            if (!QFileInfo::exists(QLatin1String(p))) {
                neden = QStringLiteral("%1 is not installed (Debian: cups, printer-driver-cups-pdf)").arg(QLatin1String(p));
                return;
            }
        const QString ppd = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");
        if (!QFileInfo::exists(ppd)) {
            neden = ppd + QStringLiteral(" is missing");
            return;
        }
        const QDir d(kok_.path());
        for (const char* alt : {"etc", "spool/tmp", "cache", "run", "log"})
            d.mkpath(QLatin1String(alt));
        // The daemon's filters run as lp: they read the spool below a folder made for root alone.
        const auto herkesGirer = QFileDevice::Permissions(0x7755);
        QFile::setPermissions(kok_.path(), herkesGirer);
        QFile::setPermissions(d.filePath(QStringLiteral("spool")), herkesGirer);
        QFile::setPermissions(d.filePath(QStringLiteral("spool/tmp")), QFileDevice::Permissions(0x7777));
        soket_ = d.filePath(QStringLiteral("run/cups.sock"));
        yaz(QStringLiteral("etc/cups-files.conf"),
            QStringLiteral("ServerRoot %1/etc\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/run\n"
                           "TempDir %1/spool/tmp\nAccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                           "PageLog %1/log/page_log\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
                           "FileDevice No\nUser lp\nGroup lp\nSystemGroup root\n")
                .arg(kok_.path()));
        yaz(QStringLiteral("etc/cupsd.conf"),
            QStringLiteral("Listen %1\nLogLevel debug\nBrowsing No\nDefaultAuthType None\nWebInterface No\n"
                           "PageLogFormat \"%j|%{job-name}|%P|%C\"\n"
                           "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                           "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                .arg(soket_));
        daemon_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        daemon_.start(QStringLiteral("/usr/sbin/cupsd"),
                      {QStringLiteral("-f"), QStringLiteral("-c"), d.filePath(QStringLiteral("etc/cupsd.conf")),
                       QStringLiteral("-s"), d.filePath(QStringLiteral("etc/cups-files.conf"))});
        kf::test::bekle([&] { return QFileInfo::exists(soket_) || daemon_.state() == QProcess::NotRunning; });
        if (!QFileInfo::exists(soket_)) {
            neden = QStringLiteral("cupsd did not start");
            return;
        }
        // Every CUPS client of this process (Qt's print support included) talks to this daemon.
        qputenv("CUPS_SERVER", soket_.toLocal8Bit());
        if (!lpadmin({QStringLiteral("-p"), QStringLiteral("KFPDF"), QStringLiteral("-E"), QStringLiteral("-v"),
                      QStringLiteral("cups-pdf:/"), QStringLiteral("-P"), ppd})
            || !lpadmin({QStringLiteral("-d"), QStringLiteral("KFPDF")}))
            neden = QStringLiteral("lpadmin could not set up the cups-pdf printer");
    }
    ~CupsSunucusu()
    {
        for (const QString& pdf : yazilan_)
            QFile::remove(pdf);
        if (daemon_.state() != QProcess::NotRunning) {
            daemon_.terminate();
            if (!daemon_.waitForFinished(5000))
                daemon_.kill();
            daemon_.waitForFinished(5000);
        }
    }

    // "id|job name|…" per finished job.
    QStringList sayfaKaydi() const
    {
        QFile f(QDir(kok_.path()).filePath(QStringLiteral("log/page_log")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    // The options each job reached its filters with.
    QStringList isSecenekleri() const
    {
        QFile f(QDir(kok_.path()).filePath(QStringLiteral("log/error_log")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(u'\n').filter(QRegularExpression(QStringLiteral("Job \\d+\\].*(argv\\[5\\]|rror|denied|stopped)")));
    }

    // The jobs with their files, once `adet` have been written; an empty list on a hang.
    QList<Is> isler(int adet) const
    {
        const struct passwd* pw = ::getpwuid(::geteuid());
        const QDir cikti(QString::fromLocal8Bit(pw ? pw->pw_dir : "/root") + QStringLiteral("/PDF"));
        QList<Is> v;
        const bool tamam = kf::test::bekle([&] {
            v.clear();
            for (QString satir : sayfaKaydi()) {
                satir.remove(u'"');
                const QStringList p = satir.split(u'|');
                if (p.size() < 2)
                    continue;
                // The daemon numbers its jobs from 1: only files of this run count.
                QString pdf;
                for (const QFileInfo& f : cikti.entryInfoList({QStringLiteral("*job_%1.pdf").arg(p[0])}, QDir::Files))
                    if (f.lastModified() >= basladi_)
                        pdf = f.filePath();
                // A file cups-pdf is still writing has no pages yet.
                const int sayfa = pdf.isEmpty() ? 0 : pdfSayfaSayisi(pdf);
                if (sayfa <= 0)
                    break;
                if (!yazilan_.contains(pdf))
                    yazilan_ << pdf;
                v.append({p[1], sayfa, kagitOf(pdf)});
            }
            return v.size() >= adet;
        }, 200);
        return tamam ? v : QList<Is>{};
    }

private:
    void yaz(const QString& ad, const QString& metin)
    {
        QFile f(QDir(kok_.path()).filePath(ad));
        f.open(QIODevice::WriteOnly);
        f.write(metin.toUtf8());
    }
    static bool lpadmin(const QStringList& a)
    {
        QProcess p;
        p.start(QStringLiteral("/usr/sbin/lpadmin"), a);
        return kf::test::bitti(p) && p.exitCode() == 0;
    }

    QTemporaryDir kok_;
    QString soket_;
    mutable QStringList yazilan_; // cups-pdf's files of this run, removed at the end
    QProcess daemon_;
    QDateTime basladi_ = QDateTime::currentDateTime().addSecs(-1);
};

class CupsDokum : public ::testing::Test {
protected:
    // cups-pdf writes every queue's files into one folder under the same
    // names: one run of this test at a time on the machine (the SQL Server
    // dialect's run and other checkouts' included).
    QLockFile kilit{QDir::temp().filePath(QStringLiteral("kelvofatura-cups-pdf.lock"))};
    std::unique_ptr<CupsSunucusu> cups;
    AnaPencereDb db;
    ScriptedMessages mesajlar;
    std::unique_ptr<TfrmMain> w;
    KisaKapanis kapanis;
    QTemporaryDir klasor;
    int pdfNo = 0;

    void SetUp() override
    {
        kilit.setStaleLockTime(0);
        ASSERT_TRUE(kilit.tryLock(kAskiMs)) << "another run of the print-system test holds the lock";
        cups = std::make_unique<CupsSunucusu>();
        if (!cups->neden.isEmpty())
            GTEST_SKIP() << cups->neden.toStdString();
        w = db.pencere(DonemTumYil);
        ASSERT_TRUE(w);
        FaturaEkraniniKaydet();
        FaturaYazdirmaKomutlariniKaydet();
        qApp->installEventFilter(&kapanis);
        db.dm->ADOConnection1->exec(QStringLiteral(
            "DELETE FROM FTFATURA WHERE EFATURATYPE = 0 AND FTFATURANO NOT IN (9, 2, 10)"));
        // Layouts 0 (Letter, a stationery form without a title) and 2 (A4, with one).
        db.dm->ADOConnection1->exec(QStringLiteral("UPDATE FTFATURA SET FTFATURATIPKODU = 2 WHERE FTFATURANO = 2"));
        w->FaturaSorguOlustur();
    }
    void TearDown() override
    {
        FaturaYazdirmaTestiniBitir(kapanis);
    }

    // Each print of `yap` to a PDF file of its own, as the jobs it makes.
    QList<Is> pdfeBas(const std::function<void()>& yap)
    {
        QStringList dosyalar;
        report::setPrinterFactory([&]() -> std::unique_ptr<QPrinter> {
            auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
            p->setOutputFormat(QPrinter::PdfFormat);
            dosyalar << klasor.filePath(QStringLiteral("is-%1.pdf").arg(++pdfNo));
            p->setOutputFileName(dosyalar.back());
            return p;
        });
        yap();
        report::setPrinterFactory({});
        QList<Is> v;
        for (const QString& pdf : dosyalar)
            v.append({baslikOf(pdf), pdfSayfaSayisi(pdf), kagitOf(pdf)});
        return v;
    }

    void topluDok()
    {
        mesajlar.expectQuestion(QStringLiteral("Toplam 3 adet kağıt fatura toplu dökümü yapılacaktır."), true);
        for (QAction* a : w->findChildren<QAction*>())
            if (a->text() == QStringLiteral("Toplu Fatura Dök...")) {
                a->trigger();
                return;
            }
        FAIL() << "no batch print entry";
    }

    void ekrandanYaz()
    {
        mesajlar.expectQuestion(QString::fromUtf8(kFaturaYazSorusu), true);
        db.dm->YeniFatura = false;
        db.dm->CalisilanFaturaID = int(db.kagit);
        TfrmFatura f(*db.dm);
        f.show();
        QCoreApplication::processEvents();
        f.CheckBox1->setChecked(false);
        f.AdvGlowButton2->click();
        f.Fatura().cancel();
    }
};

TEST_F(CupsDokum, ABatchAndAScreenPrintArriveAsJobsNamedAfterTheirLayouts)
{
    QList<Is> beklenen = pdfeBas([&] { topluDok(); });
    beklenen += pdfeBas([&] { ekrandanYaz(); });
    ASSERT_EQ(beklenen.size(), 4);
    for (const Is& i : beklenen) {
        SCOPED_TRACE(i.ad.toStdString());
        ASSERT_TRUE(i.ad == QStringLiteral("TQrpFaturaDokum") || i.ad == QStringLiteral("Fatura Öngörüntü"));
        EXPECT_EQ(i.kagit, i.ad == QStringLiteral("Fatura Öngörüntü") ? QStringLiteral("A4") : QStringLiteral("letter"));
        EXPECT_EQ(i.sayfa, 1);
    }

    topluDok();
    ekrandanYaz();
    const QList<Is> gelen = cups->isler(4);
    ASSERT_EQ(gelen.size(), 4) << cups->sayfaKaydi().join(u'\n').toStdString();
    EXPECT_EQ(gelen, beklenen) << cups->sayfaKaydi().join(u'\n').toStdString() << '\n'
                               << cups->isSecenekleri().join(u'\n').toStdString();
    EXPECT_TRUE(mesajlar.shown().filter(QStringLiteral("HATA")).isEmpty()) << mesajlar.shown().join(" | ").toStdString();
}

} // namespace
} // namespace test_cups_dokum
