// The main window's document lists other than the invoices, whose rows show
// texts looked up in other tables (the invoice a collection receipt closes,
// the firms of a transfer, the firm and expense type of an expense invoice, the
// firm of a payment voucher), over an office of N invoices (default 100 000):
// N/4 collection receipts, N/20 transfers, expense invoices, payment vouchers,
// payment receipts and expense slips, 5 000 firms, every column filled.
//
//   bench_belge_listeleri [N] [folder | database file] [lists]
//
// `lists`: the lists to measure, by their names' prefix, comma-separated
// ("GiderFatura,OdemeMakbuzu"); all of them when left out.
//
// A folder keeps the generated office there for the next run of the same N; a
// database file (an office made elsewhere) is copied and the copy used. For
// every list and every sort order, on the whole year: (limit) the list's own
// first page (its window's statement) stepped by the bare driver; (first)
// from choosing the order to the list painted with its first rows; (count)
// from choosing the order to the count in its box, beside (bare count) the
// year's COUNT(*) stepped by the bare driver; the longest stall of the event
// loop until the count shows, while rows far down are selected and while the
// scroll bar is dragged; the look-up statements the display texts ran on the
// window's connection (lookups) and beside it with the pages (beside); (own
// count) the list's own COUNT statement stepped by the bare driver, beside the
// bare count, which tells the statement's cost from the wait around it. Goals:
// first rows < 150 ms, count within 3x the bare count, stall <= 100 ms.
#include "bench_bos_ofis.h"
#include "bench_ana_pencere.h"
#include "bench_fatura_liste_veri.h"

#include "core/DM1.h"
#include "core/helpers/TarihSql.h"
#include "core/mainwindow/ListePaneli.h"
#include "core/mainwindow/ListeSorgusu.h"
#include "core/mainwindow/TfrmMain.h"
#include "core/settings/SabitleriYukle.h"
#include "platform/DatasetWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace kf;

namespace {

constexpr int kFirmaSayisi = 5000;

double ms(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e6; }

// The machine's load (1, 5 and 15 minutes), as the figures were taken under it.
QString yuk()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).section(u' ', 0, 2) : QStringLiteral("?");
}

// Every column of `tablo` but its identity key gets a value of its declared
// type, or the one `ozel` gives for its name (an invalid value: the default).
using Ozel = std::function<QVariant(const QString& sutun, int i)>;

void satirlariUret(Connection& c, const QString& tablo, const QString& anahtar, int adet, int yil, const Ozel& ozel)
{
    QSqlDatabase& db = c.db();
    QList<bench::SutunBilgisi> sutunlar;
    for (const bench::SutunBilgisi& s : bench::sutunlariOku(db, tablo))
        if (s.ad != anahtar && !s.ad.endsWith(QLatin1String("_SIRA")))
            sutunlar << s;
    QStringList adlar, yerler;
    for (const auto& s : sutunlar) {
        adlar << s.ad;
        yerler << QStringLiteral("?");
    }
    QSqlQuery q(db);
    if (!q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tablo, adlar.join(u','), yerler.join(u','))))
        throw std::runtime_error(q.lastError().text().toStdString());
    QRandomGenerator rnd(quint32(adet) ^ quint32(qHash(tablo)));
    const QDate ilkGun(yil, 1, 1);
    db.transaction();
    for (int i = 0; i < adet; ++i) {
        const QString tarih = ilkGun.addDays(i % ilkGun.daysInYear()).toString(QStringLiteral("yyyy-MM-dd")) +
                              QStringLiteral(" 1%1:%2:00").arg(i % 10).arg(i % 60, 2, 10, QLatin1Char('0'));
        for (int k = 0; k < sutunlar.size(); ++k) {
            const bench::SutunBilgisi& s = sutunlar[k];
            QVariant v = ozel(s.ad, i);
            if (!v.isValid()) {
                if (s.tur == QLatin1String("bit"))
                    v = i % 2;
                else if (s.tur.startsWith(QLatin1String("date")))
                    v = tarih;
                else if (s.tur.startsWith(QLatin1String("numeric")) || s.tur.startsWith(QLatin1String("decimal")) ||
                         s.tur.startsWith(QLatin1String("float")) || s.tur.startsWith(QLatin1String("money")))
                    v = QStringLiteral("%1.%2").arg(rnd.bounded(1000000)).arg(rnd.bounded(100), 2, 10, QLatin1Char('0'));
                else if (s.tur.contains(QLatin1String("int")))
                    v = int(rnd.bounded(4));
                else if (s.tur.contains(QLatin1String("char")) || s.tur.contains(QLatin1String("text"))) {
                    QString metin = s.ad + QStringLiteral(" İĞŞ ") + QString::number(i);
                    const int boy = bench::turBoyu(s.tur);
                    v = boy > 0 ? metin.right(boy) : metin;
                }
            }
            q.bindValue(k, v);
        }
        if (!q.exec())
            throw std::runtime_error(q.lastError().text().toStdString());
    }
    db.commit();
}

QString firmaAdi(int firma) { return QStringLiteral("FİRMA %1 ÇAĞDAŞ DIŞ TİCARET A.Ş.").arg(firma); }

void ofisUret(Connection& c, int n, int yil)
{
    satirlariUret(c, QStringLiteral("ADRES"), QStringLiteral("ADRESID"), kFirmaSayisi, yil, [](const QString& s, int i) {
        if (s == QLatin1String("ADI") || s == QLatin1String("ADITRK"))
            return QVariant(firmaAdi(i + 1));
        if (s == QLatin1String("IPTAL"))
            return QVariant(0);
        if (s == QLatin1String("ULKEKODU"))
            return QVariant(QStringLiteral("052"));
        return QVariant();
    });
    for (int i = 1; i <= 20; ++i)
        c.exec(QStringLiteral("INSERT INTO FTGIDERFISITURU (KODU, ADI, IPTAL) VALUES (:K, :A, 0)"),
               {{QStringLiteral("K"), QStringLiteral("T%1").arg(i)}, {QStringLiteral("A"), QStringLiteral("GİDER TÜRÜ %1").arg(i)}});
    bench::faturalariUret(c, yil, n);
    const auto firma = [](int i) { return 1 + (i * 7919) % kFirmaSayisi; };
    satirlariUret(c, QStringLiteral("FTTAHSILMAKBUZU"), QStringLiteral("FTTAHSILMAKBUZUID"), n / 4, yil,
                  [&](const QString& s, int i) {
                      if (s == QLatin1String("FTTAHSILMAKBUZUSIRANO"))
                          return QVariant(i + 1);
                      if (s == QLatin1String("FTTFATURAID"))
                          return QVariant(i % 5 == 0 ? 0 : 1 + (i * 3) % n);
                      if (s == QLatin1String("FTTMFIRMA"))
                          return QVariant(firma(i));
                      if (s == QLatin1String("FTTMADI"))
                          return QVariant(firmaAdi(firma(i)));
                      return QVariant();
                  });
    const int az = n / 20;
    satirlariUret(c, QStringLiteral("FTVIRMAN"), QStringLiteral("FTVIRMANID"), az, yil, [&](const QString& s, int i) {
        if (s == QLatin1String("FTVSIRANO"))
            return QVariant(i + 1);
        if (s == QLatin1String("FTVAKTARANFIRMAID"))
            return QVariant(firma(i));
        if (s == QLatin1String("FTVAKTARILANFIRMAID"))
            return QVariant(firma(i + 1));
        return QVariant();
    });
    satirlariUret(c, QStringLiteral("FTGIDERFATURASI"), QStringLiteral("GIDERFATURASIID"), az, yil,
                  [&](const QString& s, int i) {
                      if (s == QLatin1String("ADRESID"))
                          return QVariant(firma(i));
                      if (s == QLatin1String("GIDERTURU"))
                          return QVariant(QStringLiteral("T%1").arg(1 + i % 20));
                      if (s == QLatin1String("FATURANO"))
                          return QVariant(QStringLiteral("GF%1").arg(i + 1, 8, 10, QLatin1Char('0')));
                      return QVariant();
                  });
    satirlariUret(c, QStringLiteral("FTODEMEMAKBUZU"), QStringLiteral("FTODEMEMAKBUZUID"), az, yil,
                  [&](const QString& s, int i) { return s == QLatin1String("ADRESID") ? QVariant(firma(i)) : QVariant(); });
    satirlariUret(c, QStringLiteral("FTTEDIYEMAKBUZU"), QStringLiteral("FTTEDIYEMAKBUZUID"), az, yil,
                  [&](const QString& s, int i) {
                      if (s == QLatin1String("FTTEDIYEMAKBUZUSIRANO"))
                          return QVariant(i + 1);
                      if (s == QLatin1String("FTTDFIRMA"))
                          return QVariant(firma(i));
                      if (s == QLatin1String("FTTDADI"))
                          return QVariant(firmaAdi(firma(i)));
                      return QVariant();
                  });
    satirlariUret(c, QStringLiteral("FTGIDERFISI"), QStringLiteral("GIDERFISIID"), az, yil, [&](const QString& s, int i) {
        if (s == QLatin1String("FISTURU"))
            return QVariant(QStringLiteral("T%1").arg(1 + i % 20));
        if (s == QLatin1String("FISNO"))
            return QVariant(QStringLiteral("GP%1").arg(i + 1, 8, 10, QLatin1Char('0')));
        return QVariant();
    });
    // The sort keys of the rows written above, as the program's next start fills them.
    schema::upgradeSchema(c);
    c.exec(QStringLiteral("ANALYZE"));
}

// The list's statement stepped by the driver for the rows of one page.
double sinirMs(Connection& c, const QString& sql, int satir)
{
    QElapsedTimer t;
    t.start();
    QSqlQuery q(c.db());
    q.setForwardOnly(true);
    q.exec(c.dialect().translate(sql));
    for (int n = 0; n < satir && q.next(); ++n)
        for (int k = 0; k < q.record().count(); ++k)
            q.value(k);
    return ms(t);
}

// The list's own count statement, with its parameters, stepped by the driver.
double sayimMs(Connection& c, const QString& sql, const QVariantMap& parametreler)
{
    QElapsedTimer t;
    t.start();
    QSqlQuery q = c.query(sql, parametreler);
    if (q.next())
        q.value(0);
    return ms(t);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const int n = argc > 1 ? std::max(1000, atoi(argv[1])) : 100000;
    const int yil = QDate::currentDate().year();
    const QString yer = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();

    QTemporaryDir dir;
    QString dosya;
    std::unique_ptr<Connection> baglanti;
    if (!yer.isEmpty() && QFileInfo(yer).isFile()) {
        dosya = dir.filePath(QStringLiteral("ofis.db"));
        if (!QFile::copy(yer, dosya))
            return std::printf("cannot copy %s\n", qPrintable(yer)), 1;
        baglanti = Connection::openSqlite(dosya);
        QElapsedTimer t;
        t.start();
        schema::TablolariOlustur(*baglanti);
        schema::upgradeSchema(*baglanti);
        std::printf("using a copy of %s (upgraded in %.1f s)\n", qPrintable(yer), t.elapsed() / 1000.0);
    } else {
        dosya = yer.isEmpty() ? dir.filePath(QStringLiteral("ofis.db"))
                              : QDir(yer).absoluteFilePath(QStringLiteral("belge-listeleri-%1-%2.db").arg(n).arg(yil));
        if (QFileInfo::exists(dosya)) {
            baglanti = Connection::openSqlite(dosya);
            schema::upgradeSchema(*baglanti);
            std::printf("using the office of %d invoices kept in %s\n", n, qPrintable(dosya));
        } else {
            QDir().mkpath(QFileInfo(dosya).absolutePath());
            baglanti = bench::bosOfis(dosya);
            QElapsedTimer t;
            t.start();
            ofisUret(*baglanti, n, yil);
            std::printf("generated an office of %d invoices in %.1f s\n", n, t.elapsed() / 1000.0);
        }
    }

    TDM1 dm(std::move(baglanti));
    SabitleriYukle();
    dm.Sabit.AcilisKacGunluk = 0;
    TfrmMain w(dm);
    if (!bench::anaPencereyiAc(w))
        return 1;

    // The event loop's pulse: the longest gap between two turns.
    double enUzun = 0;
    QElapsedTimer aralik;
    aralik.start();
    QTimer nabiz;
    QObject::connect(&nabiz, &QTimer::timeout, [&] {
        enUzun = std::max(enUzun, ms(aralik));
        aralik.restart();
    });

    std::printf("%-20s %-22s %8s %10s %11s %7s %9s %9s %7s %9s %7s %9s %8s %7s\n", "list", "order", "rows", "limit-ms",
                "first-ms", "ratio", "count-ms", "bare-cnt", "ratio", "own-cnt", "ratio", "stall-ms", "lookups", "beside");
    double enKotuIlk = 0, enKotuDurak = 0, enKotuSayi = 0, enKotuKendi = 0;
    int durakAsan = 0, olcum = 0;
    for (Liste liste : {Liste::Fatura, Liste::Tahsilat, Liste::Dekont, Liste::Tediye, Liste::Virman,
                        Liste::GiderFaturasi, Liste::OdemeMakbuzu, Liste::GiderPusulasi}) {
        const ListeTanimi& t = ListeTanimiGetir(liste);
        if (argc > 3 && !QString::fromLocal8Bit(argv[3]).split(u',').contains(QString::fromLatin1(t.ad)))
            continue;
        ListePaneli* panel = w.Panel(liste);
        auto* sekmeler = qobject_cast<QTabWidget*>(panel->parentWidget()->parentWidget());
        w.SayfaKontrol->setCurrentWidget(sekmeler);
        sekmeler->setCurrentWidget(panel);
        app.processEvents();
        for (int s = 0; s < int(t.siralamalar.size()); ++s) {
            // From the last 7 days in another order, as the user would come.
            panel->DonemKutusu->setCurrentIndex(0);
            panel->SiralamaKutusu->setCurrentIndex((s + 1) % int(t.siralamalar.size()));
            app.processEvents();
            const QString ciplakSayim = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2")
                                            .arg(QLatin1String(t.tablo),
                                                 YilAraligiSql(dm.ADOConnection1->dialect(), QLatin1String(t.tarihAlani), yil));
            sinirMs(*dm.ADOConnection1, ciplakSayim, 1);
            const double sayimSiniri = sinirMs(*dm.ADOConnection1, ciplakSayim, 1);

            const int aramaOnce = dm.AramaSorguSayisi(), yandaOnce = dm.YandaAramaSorguSayisi();
            QElapsedTimer ilk;
            ilk.start();
            {
                const QSignalBlocker b(panel->SiralamaKutusu);
                panel->SiralamaKutusu->setCurrentIndex(s);
            }
            panel->DonemKutusu->setCurrentIndex(DonemTumYil);
            panel->Grid->viewport()->repaint();
            const double ilkMs = ms(ilk);

            // The count, then rows far down selected, then the scroll bar dragged.
            enUzun = 0;
            nabiz.start(5);
            aralik.restart();
            while (panel->KayitSayisi->text().isEmpty() && ilk.elapsed() < 600000)
                app.processEvents(QEventLoop::WaitForMoreEvents, 5);
            const double sayiMs = ms(ilk);
            const int satir = panel->KayitSayisi->text().remove(u'.').toInt();
            QScrollBar* kaydirma = panel->Grid->verticalScrollBar();
            for (bool secerek : {true, false}) {
                int adim = 0;
                QTimer kullanici;
                QObject::connect(&kullanici, &QTimer::timeout, [&] {
                    kaydirma->setValue(kaydirma->maximum() * (adim % 20) / 19);
                    if (secerek)
                        panel->Grid->selectRow(std::min(adim * std::max(1, satir / 20), std::max(0, satir - 1)));
                    ++adim;
                });
                kullanici.start(50);
                QTimer::singleShot(secerek ? 1500 : 1100, &app, [&app] { app.exit(0); });
                aralik.restart();
                app.exec();
            }
            nabiz.stop();
            const double durak = enUzun;
            // The list's own first page (its window's statement), stepped bare.
            Dataset* ds = w.ListeDataset(liste);
            const QString ilkSayfa = ds->isWindowed() ? ds->window()->firstPageSql() : ds->sql();
            sinirMs(*dm.ADOConnection1, ilkSayfa, DatasetWindow::defaultPageRows()); // its pages in memory, as the list found them
            const double sinir = sinirMs(*dm.ADOConnection1, ilkSayfa, DatasetWindow::defaultPageRows());
            const double sayiOrani = sayiMs / std::max(0.1, sayimSiniri);
            double kendiSayim = 0;
            if (ds->isWindowed()) {
                sayimMs(*dm.ADOConnection1, ds->window()->countSql(), ds->params());
                kendiSayim = sayimMs(*dm.ADOConnection1, ds->window()->countSql(), ds->params());
            }
            const double kendiOrani = kendiSayim / std::max(0.1, sayimSiniri);
            std::printf("%-20s %-22s %8d %10.1f %11.1f %7.2f %9.1f %9.1f %7.2f %9.1f %7.2f %9.1f %8d %7d\n", t.sekme,
                        t.siralamalar[std::size_t(s)].baslik, satir, sinir, ilkMs, ilkMs / std::max(0.1, sinir), sayiMs,
                        sayimSiniri, sayiOrani, kendiSayim, kendiOrani, durak, dm.AramaSorguSayisi() - aramaOnce,
                        dm.YandaAramaSorguSayisi() - yandaOnce);
            enKotuKendi = std::max(enKotuKendi, kendiOrani);
            enKotuIlk = std::max(enKotuIlk, ilkMs);
            enKotuDurak = std::max(enKotuDurak, durak);
            enKotuSayi = std::max(enKotuSayi, sayiOrani);
            durakAsan += durak > 100;
            ++olcum;
        }
    }
    std::printf("worst first rows %.1f ms (goal < 150), worst count %.2fx its bare count (goal <= 3; its own statement "
                "%.2fx), worst stall %.1f ms (goal <= 100; %d of %d runs over it); load %s\n",
                enKotuIlk, enKotuSayi, enKotuKendi, enKotuDurak, durakAsan, olcum, qPrintable(yuk()));
    w.GirisEkrani = nullptr;
    return 0;
}
