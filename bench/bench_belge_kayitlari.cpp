// Every document kind of the office (bench_ofis_veri.h) opened new and saved
// as a clerk does it, beside another workstation that saves a small row every
// 100 ms (bench_baska_masa.h): from the main window's "Yeni" command (the
// chosen kind, for the e-invoices) until the window has painted itself, and
// the window's "Ka&ydet" of the filled-in document (for a numbered kind its
// number taken, the row stored and the pool moved on in one write
// transaction), with the time it held the write lock. Goals: every numbered
// save under 10 ms, every window under 150 ms. Their limits, in the same run:
// the same window opened on an empty office, and a bare writer (the kind's
// header row inserted and committed by sqlite3). A first round is not timed
// but for its openings, which read each tab's list first. Then the longest
// save the other workstation waited for meanwhile.
//
// The generated office numbers its documents as one pool of all kinds with
// texts for series; the copy is first given the shape of an office's pools
// (each kind's documents in its pool's series, numbered from 1 within the
// year), and its counters stand just past the stored numbers, as every save
// leaves them. Last, the first save after a counter set back to 1 over the
// year's stored numbers (a new year begun in the settings with the receipts'
// series, a slip) is measured once per pool, beside another workstation: the
// one walk past them. Before it, a stored document of each numbered kind
// (not the e-invoices) opened from its list, a free number typed over its own
// and saved: the check that no other document of its pool holds the number
// runs under the pool's lock; its limit, the row's number updated bare.
// Each save's trace follows: what it did while it held the write lock
// (bench_kayit_izi.h), statement by statement with "liste".
//   bench_belge_kayitlari [invoices] [folder] [rounds] [scratch folder for the copy] [sakla] [liste]
#include "bench_ana_pencere.h"
#include "bench_baska_masa.h"
#include "bench_kayit_izi.h"
#include "bench_ofis_veri.h"
#include "bench_olcum_araci.h"

#include "app/kayit/ProgramEkranlari.h"
#include "core/DM1.h"
#include "core/mainwindow/MainKomutlari.h"
#include "core/settings/SabitleriYukle.h"
#include "invoicing/screen/AliciEtiketleri.h"
#include "platform/Dataset.h"
#include "platform/ui/DocumentScreen.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ScreenRegistry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <map>
#include <vector>

using namespace kf;

namespace {

// Answers every message without a window: go on with a save's questions,
// discard on closing; the errors of a save are kept to be printed.
class Sessiz : public MessageSink {
public:
    QStringList hatalar;
    void show(MessageKind k, const QString& t) override
    {
        if (k == MessageKind::Error)
            hatalar << t;
    }
    bool ask(QuestionKind, const QString& t) override { return !t.contains(QLatin1String("kaydedilsin mi")); }
};

struct Tur {
    const char* ad;
    Liste liste;
    int faturaTipi; // the invoices' kind (0 paper, 1 e-Fatura, 2 e-Arşiv); -1 on the other lists
    const char* noAlani; // the number's column; nullptr for a kind without a pool
    const char* anahtar; // the row's key, for a kind with a pool
    // The bare writer: the header row of the kind, inserted and committed.
    const char* hamEkleme;
    // The fields the save needs beyond what the window proposes.
    std::function<void(Dataset&, int firma)> doldur;
};

void yaz(Dataset& d, const char* alan, const QVariant& v)
{
    d.field(QString::fromLatin1(alan)).setValue(v);
}

const std::vector<Tur>& turler()
{
    static const std::vector<Tur> t = {
        {"fatura (kağıt)", Liste::Fatura, 0, "FTFATURANO", "FTFATURAID", "INSERT INTO FTFATURA (FTADRESID, FTFATURATARIHI, EFATURATYPE) VALUES (2, CURRENT_TIMESTAMP, 0)",
         [](Dataset&, int) {}},
        {"e-Fatura", Liste::Fatura, 1, "FTFATURANO", "FTFATURAID", "INSERT INTO FTFATURA (FTADRESID, FTFATURATARIHI, EFATURATYPE) VALUES (2, CURRENT_TIMESTAMP, 1)",
         [](Dataset&, int) {}},
        {"e-Arşiv", Liste::Fatura, 2, "FTFATURANO", "FTFATURAID", "INSERT INTO FTFATURA (FTADRESID, FTFATURATARIHI, EFATURATYPE) VALUES (2, CURRENT_TIMESTAMP, 2)",
         [](Dataset&, int) {}},
        {"dekont", Liste::Dekont, -1, "FTDSIRANO", "FTDEKONTID", "INSERT INTO FTDEKONT (FTDFIRMA, FTDTARIH) VALUES (2, CURRENT_TIMESTAMP)",
         [](Dataset& d, int firma) { yaz(d, "FTDFIRMA", firma); }},
        {"tahsil makbuzu", Liste::Tahsilat, -1, "FTTAHSILMAKBUZUSIRANO", "FTTAHSILMAKBUZUID",
         "INSERT INTO FTTAHSILMAKBUZU (FTTMFIRMA, FTTAHSILMAKBUZUTARIHI) VALUES (2, CURRENT_TIMESTAMP)",
         [](Dataset& d, int firma) { yaz(d, "FTTMFIRMA", firma); }},
        {"tediye makbuzu", Liste::Tediye, -1, "FTTEDIYEMAKBUZUSIRANO", "FTTEDIYEMAKBUZUID",
         "INSERT INTO FTTEDIYEMAKBUZU (FTTDFIRMA, FTTEDIYEMAKBUZUTARIHI) VALUES (2, CURRENT_TIMESTAMP)",
         [](Dataset& d, int firma) { yaz(d, "FTTDFIRMA", firma); }},
        {"virman", Liste::Virman, -1, "FTVSIRANO", "FTVIRMANID", "INSERT INTO FTVIRMAN (FTVAKTARANFIRMAID, FTVAKTARILANFIRMAID, FTVTARIH) VALUES (2, 3, CURRENT_TIMESTAMP)",
         [](Dataset& d, int firma) {
             yaz(d, "FTVAKTARANFIRMAID", firma);
             yaz(d, "FTVAKTARILANFIRMAID", firma + 1);
             d.field(QStringLiteral("FTVTUTAR")).setMoney(*Money::parse(u"250.00"));
         }},
        {"gider faturası", Liste::GiderFaturasi, -1, nullptr, nullptr,
         "INSERT INTO FTGIDERFATURASI (ADRESID, FATURATARIHI) VALUES (2, CURRENT_TIMESTAMP)",
         [](Dataset& d, int firma) {
             yaz(d, "ADRESID", firma);
             yaz(d, "FATURANO", QStringLiteral("BENCH"));
         }},
        {"ödeme makbuzu", Liste::OdemeMakbuzu, -1, nullptr, nullptr,
         "INSERT INTO FTODEMEMAKBUZU (ADRESID, TARIHI) VALUES (2, CURRENT_TIMESTAMP)",
         [](Dataset& d, int firma) { yaz(d, "ADRESID", firma); }},
        {"gider fişi", Liste::GiderPusulasi, -1, nullptr, nullptr, "INSERT INTO FTGIDERFISI (FISTARIHI) VALUES (CURRENT_TIMESTAMP)",
         [](Dataset& d, int) { yaz(d, "FISNO", QStringLiteral("BENCH")); }},
    };
    return t;
}

struct Olcum {
    double ilk = -1; // the first opening, the tab's list read first
    std::vector<double> acilis, kayit, kilitte, ham;
    // What each save did in the lock (bench_kayit_izi.h).
    std::vector<double> ifadelerde, committe, senkronMs, arada, ifade, hazirlanan, adim, satir, okunan, yazilan, senkron,
        checkpoint, commit;
    std::vector<bench::KayitIzi::Ifade> sonIfadeler; // the last save's statements
    QStringList hatalar;
};

// Opens the kind's new window from the main window as the user does and,
// once it is shown, paints it (the opening's end), fills it, presses
// "Ka&ydet" (timed) and closes it.
class Olcucu : public QObject {
public:
    Olcucu(TfrmMain& w, TDM1& dm, Sessiz& sessiz) : w_(w), dm_(dm), sessiz_(sessiz) { qApp->installEventFilter(this); }
    ~Olcucu() override { qApp->removeEventFilter(this); }

    // The opening's time; with `kaydet` the save's (the click) and the time
    // the save held the write lock, else -1.
    struct Sure {
        double acilis, kayit, kilitte;
        qint64 no; // the number saved
        qint64 id; // the document's key, for a kind with a pool
        std::shared_ptr<bench::KayitIzi> iz; // the save's trace
    };
    Sure calistir(const Tur& t, bool kaydet, int firma)
    {
        yazilan_ = 0;
        return ac(t, kaydet, firma, [&] { w_.YeniBelge(t.liste); });
    }

    // The list's current document opened as the user opens it, the number
    // `no` typed over its own and saved.
    Sure numaraYaz(const Tur& t, qint64 no)
    {
        yazilan_ = no;
        return ac(t, true, 0, [&] { w_.BelgeAc(t.liste); });
    }

private:
    template <class Acici>
    Sure ac(const Tur& t, bool kaydet, int firma, Acici acici)
    {
        tur_ = &t;
        kaydet_ = kaydet;
        firma_ = firma;
        acilis_ = kayit_ = kilitte_ = -1;
        no_ = id_ = 0;
        iz_.reset();
        ekran_ = nullptr;
        sessiz_.hatalar.clear();
        // The e-invoices' kind is chosen in a window of its own first; its answer stands in for it.
        std::optional<ScreenRegistration> tipSecimi;
        if (t.faturaTipi >= 0) {
            dm_.Sabit.EFaturaService = t.faturaTipi == 0 ? 0 : 2;
            tipSecimi.emplace(QString::fromLatin1(komut::TfrmFaturaTipiBelirle), [this](QWidget*, QVariantMap&) {
                dm_.SecilenYeniFaturaTipi = tur_->faturaTipi;
                dm_.SecilenYeniFaturaTemelTicari = 0;
                saat_.start(); // the kind chosen: the invoice window opens from here
                return 1;
            });
        }
        saat_.start();
        acici();
        return {acilis_, kayit_, kilitte_, no_, id_, iz_};
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && !ekran_) {
            if (auto* d = qobject_cast<DocumentScreen*>(o); d && d->isWindow()) {
                ekran_ = d;
                QTimer::singleShot(0, d, [this] { acildi(); });
            }
        }
        return false;
    }

private:
    void acildi()
    {
        QPointer<DocumentScreen> d = ekran_;
        d->repaint(); // painted, not only scheduled
        acilis_ = saat_.nsecsElapsed() / 1e6;
        if (kaydet_) {
            if (yazilan_ > 0) {
                d->document().edit();
                d->document().field(QString::fromLatin1(tur_->noAlani)).setValue(yazilan_);
            } else {
                tur_->doldur(d->document(), firma_);
            }
            auto* dugme = d->findChild<QPushButton*>(QStringLiteral("BitBtnKaydet"));
            if (!dugme)
                dugme = d->findChild<QPushButton*>(QStringLiteral("BitBtn2"));
            iz_ = std::make_shared<bench::KayitIzi>(*dm_.ADOConnection1);
            QElapsedTimer t;
            t.start();
            if (dugme)
                dugme->click();
            kayit_ = sessiz_.hatalar.isEmpty() && dugme ? t.nsecsElapsed() / 1e6 : -1;
            kilitte_ = iz_->kilitte;
            iz_->bitti();
            if (d && tur_->noAlani) {
                no_ = d->document().field(QString::fromLatin1(tur_->noAlani)).asInteger();
                id_ = d->document().field(QString::fromLatin1(tur_->anahtar)).asInteger();
            }
        }
        if (d)
            d->close();
    }

    TfrmMain& w_;
    TDM1& dm_;
    Sessiz& sessiz_;
    const Tur* tur_ = nullptr;
    bool kaydet_ = false;
    int firma_ = 2;
    QElapsedTimer saat_;
    DocumentScreen* ekran_ = nullptr;
    double acilis_ = -1, kayit_ = -1, kilitte_ = -1;
    qint64 no_ = 0;
    qint64 id_ = 0;
    qint64 yazilan_ = 0; // the number typed over a stored document's; 0 for a new one
    std::shared_ptr<bench::KayitIzi> iz_;
};

// The bare writer of a kind: its header row by sqlite3, with the commit.
double hamYaz(Connection& c, const Tur& t)
{
    QElapsedTimer s;
    s.start();
    sqlite3* h = c.sqliteHandle();
    sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_exec(h, t.hamEkleme, nullptr, nullptr, nullptr);
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    return s.nsecsElapsed() / 1e6;
}

// The kind's table, as its bare writer names it.
QString tabloAdi(const Tur& t)
{
    return QString::fromLatin1(t.hamEkleme).section(QLatin1Char(' '), 2, 2);
}

// The bare writer of a typed number: the row's number updated by sqlite3,
// with the commit.
double hamNumara(Connection& c, const Tur& t, qint64 id, qint64 no)
{
    const QByteArray sql = QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %4 = %5")
                               .arg(tabloAdi(t), QLatin1String(t.noAlani))
                               .arg(no)
                               .arg(QLatin1String(t.anahtar))
                               .arg(id)
                               .toLatin1();
    QElapsedTimer s;
    s.start();
    sqlite3* h = c.sqliteHandle();
    sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_exec(h, sql.constData(), nullptr, nullptr, nullptr);
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    return s.nsecsElapsed() / 1e6;
}

struct Pencere {
    TDM1 dm;
    TfrmMain w;
    explicit Pencere(std::unique_ptr<Connection> c) : dm(std::move(c)), w(dm)
    {
        dm.Kullanici.KullaniciLOGON = QStringLiteral("BENCH"); // a clerk logged in, as every save has one
        SabitleriYukle();
        dm.Sabit.EFaturaTURKKEPServiceUrl = QStringLiteral("http://127.0.0.1:9/EFaturaEntegrasyon2.asmx");
        bench::anaPencereyiAc(w);
    }
};

// Each pool's series on its kind's documents, each kind numbered from 1 in
// the order of its ids (the settings row names those series: see sayaclar).
// A range of ids per commit, so that the copy's log stays small (the whole
// of a million invoices in one made a log of gigabytes, and the disk ran
// full); the last id done is kept with each range, so a run stopped midway
// goes on where it stopped instead of renumbering a range twice.
void havuzlaraBol(Connection& c)
{
    QElapsedTimer t;
    t.start();
    constexpr qint64 kParca = 50000;
    c.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS BENCH_HAVUZ (TABLO VARCHAR(40) PRIMARY KEY, SON INT)"));
    const struct {
        const char* tablo;
        const char* anahtar;
        const char* atama;
    } tablolar[] = {
        {"FTFATURA", "FTFATURAID",
         "FTFATURASERI = CASE EFATURATYPE WHEN 1 THEN 'EFA' WHEN 2 THEN 'ARS' ELSE 'A' END, "
         "FTFATURANO = (FTFATURANO - 1 - EFATURATYPE) / 3 + 1"},
        {"FTTAHSILMAKBUZU", "FTTAHSILMAKBUZUID", "FTTAHSILMAKBUZUSERINO = 'T'"},
        {"FTTEDIYEMAKBUZU", "FTTEDIYEMAKBUZUID", "FTTEDIYEMAKBUZUSERINO = 'Y', FTTEDIYEMAKBUZUSIRANO = FTTEDIYEMAKBUZUID"},
    };
    for (const auto& b : tablolar) {
        const QString tablo = QString::fromLatin1(b.tablo), anahtar = QString::fromLatin1(b.anahtar);
        const QVariantMap ad{{QStringLiteral("T"), tablo}};
        const QVariant yapilan = c.scalar(QStringLiteral("SELECT SON FROM BENCH_HAVUZ WHERE TABLO = :T"), ad);
        qint64 son = yapilan.isValid() && !yapilan.isNull() ? yapilan.toLongLong() : 0;
        const qint64 enBuyuk = c.scalar(QStringLiteral("SELECT MAX(%1) FROM %2").arg(anahtar, tablo)).toLongLong();
        while (son < enBuyuk) {
            const qint64 sonraki = std::min(son + kParca, enBuyuk);
            c.exec(QStringLiteral("BEGIN IMMEDIATE"));
            c.exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3 > %4 AND %3 <= %5")
                       .arg(tablo, QString::fromLatin1(b.atama), anahtar)
                       .arg(son)
                       .arg(sonraki));
            c.exec(QStringLiteral("INSERT OR REPLACE INTO BENCH_HAVUZ (TABLO, SON) VALUES (:T, %1)").arg(sonraki), ad);
            c.exec(QStringLiteral("COMMIT"));
            son = sonraki;
        }
    }
    std::printf("pools: each kind in its series, numbered from 1 (%.1f s)\n", t.elapsed() / 1000.0);
}

// The settings row (the program writes it at its first start) naming each
// pool's series, its counters set back to 1 (`geri`) or just past the stored numbers.
void sayaclar(Connection& c, int yil, bool geri)
{
    c.exec(QStringLiteral("UPDATE FTSABIT SET FTFATURANOTIPI = 0, FTFATURASERINO = 'A', EFATURAHARFGRUBU = 'EFA', "
                          "EARSIVHARFGRUBU = 'ARS', FTTAHSILMAKBUZUSERINO = 'T', FTTEDIYEMAKBUZUSERINO = 'Y'"));
    if (c.rowsAffected() != 1)
        throw std::runtime_error("the office has no settings row");
    auto enBuyuk = [&](const QString& sql) { return geri ? 1 : c.scalar(sql).toInt() + 1; };
    const int kagit = enBuyuk(QStringLiteral("SELECT MAX(FTFATURANO) FROM FTFATURA WHERE EFATURATYPE = 0"));
    const int ef = enBuyuk(QStringLiteral("SELECT MAX(FTFATURANO) FROM FTFATURA WHERE EFATURATYPE = 1"));
    const int ea = enBuyuk(QStringLiteral("SELECT MAX(FTFATURANO) FROM FTFATURA WHERE EFATURATYPE = 2"));
    c.exec(QStringLiteral("UPDATE FTSABIT SET FTFATURABASLANGICNO = %1, FTDEKONTBASLANGICNO = %2, "
                          "FTTAHSILMAKBUZUBASLANGICNO = %3, FTTEDIYEMAKBUZUBASLANGICNO = %4")
               .arg(kagit)
               .arg(enBuyuk(QStringLiteral("SELECT MAX(FTDSIRANO) FROM FTDEKONT")))
               .arg(enBuyuk(QStringLiteral("SELECT MAX(FTTAHSILMAKBUZUSIRANO) FROM FTTAHSILMAKBUZU")))
               .arg(enBuyuk(QStringLiteral("SELECT MAX(FTTEDIYEMAKBUZUSIRANO) FROM FTTEDIYEMAKBUZU"))));
    c.exec(QStringLiteral("DELETE FROM FTEFATURASIRA WHERE EFATURASIRAYIL = %1").arg(yil));
    c.exec(QStringLiteral("INSERT INTO FTEFATURASIRA (EFATURASIRAYIL, EFATURASIRANO, EARSIVSIRANO) VALUES (%1, %2, %3)")
               .arg(yil)
               .arg(ef)
               .arg(ea));
}

void izEkle(Olcum& m, const bench::KayitIzi& iz)
{
    m.ifadelerde.push_back(iz.ifadelerde - iz.committe);
    m.committe.push_back(iz.committe);
    m.senkronMs.push_back(iz.senkronMs);
    m.checkpoint.push_back(iz.checkpointSenkronlari);
    m.arada.push_back(iz.kilitte - iz.ifadelerde);
    m.ifade.push_back(double(iz.ifadeler.size()));
    m.hazirlanan.push_back(iz.hazirlanan());
    m.adim.push_back(iz.adimlar());
    m.satir.push_back(iz.satirlar());
    m.okunan.push_back(iz.okunanSayfa);
    m.yazilan.push_back(iz.yazilanSayfa);
    m.senkron.push_back(iz.butunSenkronlar);
    m.commit.push_back(iz.commitler);
    m.sonIfadeler = iz.ifadeler;
}

QString ms(const std::vector<double>& v)
{
    if (v.empty())
        return QStringLiteral("-");
    return QStringLiteral("%1 (%2)").arg(bench::medyan(v), 0, 'f', 2).arg(*std::max_element(v.begin(), v.end()), 0, 'f', 2);
}

// A column of the table, counted in letters (the kinds' names are Turkish).
QString sutun(const QString& metin, int genislik)
{
    return metin.leftJustified(genislik);
}
QString sutun(const char* metin, int genislik)
{
    return sutun(QString::fromUtf8(metin), genislik);
}

// What the saves did in the lock (medians): statements (prepared for the
// run), the virtual machine's steps, rows answered, pages read from the disk
// and written, file syncs of the whole save, commits; the lock's time in the
// statements, in the COMMIT and between the statements (the program's own).
// With `liste`, each statement of each kind's last save.
void izTablosu(std::map<QString, Olcum>& olcum, bool liste)
{
    auto m = [](const std::vector<double>& v, int basamak = 0) {
        return sutun(v.empty() ? QStringLiteral("-") : QString::number(bench::medyan(v), 'f', basamak), 10);
    };
    auto enCok = [](const std::vector<double>& v) {
        return sutun(v.empty() ? QStringLiteral("-") : QString::number(*std::max_element(v.begin(), v.end()), 'f', 0), 10);
    };
    std::printf("\nin the write lock, per save (medians): statements, of them prepared, VM steps, rows, pages read "
                "from the file, pages written, file syncs of the whole save, the database file's of them (a checkpoint's; "
                "the most), commits; ms in the statements but the COMMIT, in the COMMIT, of it in syncs, between the "
                "statements (the program's own)\n");
    std::printf("%s%s%s%s%s%s%s%s%s%s%s%s%s%s\n", qPrintable(sutun("kind", 17)), qPrintable(sutun("stmts", 10)),
                qPrintable(sutun("prepared", 10)), qPrintable(sutun("steps", 10)), qPrintable(sutun("rows", 10)),
                qPrintable(sutun("read pg", 10)), qPrintable(sutun("wrote pg", 10)), qPrintable(sutun("syncs", 10)),
                qPrintable(sutun("ckpt max", 10)), qPrintable(sutun("commits", 10)), qPrintable(sutun("stmt ms", 10)),
                qPrintable(sutun("commit ms", 10)), qPrintable(sutun("sync ms", 10)), qPrintable(sutun("between", 10)));
    for (const Tur& t : turler()) {
        const Olcum& o = olcum[QString::fromUtf8(t.ad)];
        std::printf("%s%s%s%s%s%s%s%s%s%s%s%s%s%s\n", qPrintable(sutun(t.ad, 17)), qPrintable(m(o.ifade)),
                    qPrintable(m(o.hazirlanan)), qPrintable(m(o.adim)), qPrintable(m(o.satir)), qPrintable(m(o.okunan)),
                    qPrintable(m(o.yazilan)), qPrintable(m(o.senkron)), qPrintable(enCok(o.checkpoint)),
                    qPrintable(m(o.commit)), qPrintable(m(o.ifadelerde, 2)), qPrintable(m(o.committe, 2)),
                    qPrintable(m(o.senkronMs, 2)), qPrintable(m(o.arada, 2)));
    }
    if (!liste)
        return;
    for (const Tur& t : turler()) {
        std::printf("%s, the last save's statements in the lock (ms since the one before, ms, steps, rows, p: prepared "
                    "for it):\n", t.ad);
        for (const bench::KayitIzi::Ifade& i : olcum[QString::fromUtf8(t.ad)].sonIfadeler)
            std::printf("  %7.3f %7.3f %7d %5d %s %s\n", i.once, i.ms, i.adim, i.satir, i.yeni ? "p" : " ",
                        i.sql.left(130).constData());
    }
}

} // namespace

int main(int argc, char** argv)
{
    const auto [o, klasor] = bench::ofisKomutu(argc, argv, 100000);
    const int tur = argc > 3 ? atoi(argv[3]) : 5;
    const QString kopyaYeri = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QDir::tempPath();
    // "sakla": the copy is kept in the scratch folder and taken again by the
    // next run (its pools already made); "liste": each statement of the saves.
    bool sakla = false, izListesi = false;
    for (int i = 5; i < argc; ++i) {
        sakla = sakla || qstrcmp(argv[i], "sakla") == 0;
        izListesi = izListesi || qstrcmp(argv[i], "liste") == 0;
    }
    bench::senkronSayaciKur();

    // The office's copy, made in a process of its own before the other
    // workstation starts on it (that one is forked from a process without Qt's application).
    QDir().mkpath(kopyaYeri);
    QTemporaryDir gecici(QDir(kopyaYeri).filePath(QStringLiteral("belge-kayitlari-XXXXXX")));
    const QString saklanan = QDir(kopyaYeri).filePath(QStringLiteral("belge-kayitlari-%1").arg(o.fatura));
    const QString yer = sakla ? saklanan : gecici.path();
    QDir().mkpath(yer);
    const QString dosya = QDir(yer).filePath(QStringLiteral("ofis.db"));
    const QString havuzlarda = QDir(yer).filePath(QStringLiteral("HAVUZLARDA"));
    bench::ayriSurecteOlc("office copied", [&] {
        if (sakla && QFile::exists(havuzlarda)) {
            std::printf("the kept copy %s taken again\n", qPrintable(dosya));
            schema::upgradeSchema(*Connection::openSqlite(dosya, false));
            return QString();
        }
        std::unique_ptr<Connection> c;
        if (sakla && QFile::exists(dosya)) { // copied, not yet in pools
            c = Connection::openSqlite(dosya, false);
            schema::upgradeSchema(*c);
        } else {
            c = bench::ofisiHazirla(gecici, o, klasor);
            if (sakla) {
                c.reset();
                QFile::rename(gecici.filePath(QStringLiteral("ofis.db")), dosya);
                c = Connection::openSqlite(dosya, false);
            }
        }
        havuzlaraBol(*c);
        QFile isaret(havuzlarda);
        isaret.open(QIODevice::WriteOnly);
        return QString();
    });
    const int yil = bench::ofisYili(dosya);

    // The saves and openings at the office's size, beside another workstation.
    {
        bench::BaskaMasa masa(dosya);
        bench::ayriSurecteOlc("saves and openings", [&] {
            ProgramEkranlariniKaydet();
            Sessiz sessiz;
            setMessageSink(&sessiz);
            std::map<QString, Olcum> olcum;
            // A first round, untimed but its openings (each tab's list read
            // first), then the timed rounds: on an empty office (the limit),
            // then on the office.
            auto turlar = [&](Pencere& p, const QString& ek, bool kaydet) {
                for (int r = 0; r <= tur; ++r)
                    for (const Tur& t : turler()) {
                        Olcum& m = olcum[QString::fromUtf8(t.ad) + ek];
                        const Olcucu::Sure s = Olcucu(p.w, p.dm, sessiz).calistir(t, kaydet, 2);
                        if (r == 0) {
                            m.ilk = s.acilis;
                            continue;
                        }
                        m.acilis.push_back(s.acilis);
                        if (!kaydet)
                            continue;
                        if (s.kayit >= 0) {
                            m.kayit.push_back(s.kayit);
                            m.kilitte.push_back(s.kilitte);
                            izEkle(m, *s.iz);
                        } else {
                            m.hatalar << sessiz.hatalar;
                        }
                        m.ham.push_back(hamYaz(*p.dm.ADOConnection1, t));
                    }
            };
            {
                QTemporaryDir bos;
                Pencere p(bench::bosOfis(bos));
                turlar(p, QStringLiteral("/bos"), false);
            }
            {
                Pencere p(Connection::openSqlite(dosya, false));
                sayaclar(*p.dm.ADOConnection1, yil, false);
                turlar(p, QString(), true);
                AliciEtiketSorgulariniBekle();
            }
            setMessageSink(nullptr);

            std::printf("\n%lld invoices, %d rounds after a first; medians in ms (the longest in brackets)\n", o.fatura, tur);
            std::printf("%s%s%s%s%s%s%s\n", qPrintable(sutun("kind", 17)), qPrintable(sutun("first open", 12)),
                        qPrintable(sutun("open \"Yeni\" (< 150)", 23)), qPrintable(sutun("limit: empty office", 23)),
                        qPrintable(sutun("save: click (< 10)", 23)), qPrintable(sutun("in the write lock", 23)),
                        qPrintable(sutun("limit: bare writer", 23)));
            for (const Tur& t : turler()) {
                const Olcum& m = olcum[QString::fromUtf8(t.ad)];
                std::printf("%s%s%s%s%s%s%s%s\n", qPrintable(sutun(t.ad, 17)),
                            qPrintable(sutun(QString::number(m.ilk, 'f', 2), 12)), qPrintable(sutun(ms(m.acilis), 23)),
                            qPrintable(sutun(ms(olcum[QString::fromUtf8(t.ad) + QStringLiteral("/bos")].acilis), 23)),
                            qPrintable(sutun(ms(m.kayit), 23)), qPrintable(sutun(ms(m.kilitte), 23)),
                            qPrintable(sutun(ms(m.ham), 23)),
                            m.hatalar.isEmpty() ? "" : qPrintable(QStringLiteral("  ") + m.hatalar.join(QStringLiteral(" | "))));
            }
            izTablosu(olcum, izListesi);
            return QString();
        });
        std::printf("meanwhile %s\n\n", qPrintable(masa.ozet()));
    }

    // A stored document opened from its list, a free number typed over its
    // own and saved: the check that no other document holds the number runs
    // under the pool's lock, beside another workstation. The limit: the
    // row's number updated bare.
    {
        bench::BaskaMasa masa(dosya);
        bench::ayriSurecteOlc("numbers typed", [&] {
            ProgramEkranlariniKaydet();
            Sessiz sessiz;
            setMessageSink(&sessiz);
            Pencere p(Connection::openSqlite(dosya, false));
            Connection& c = *p.dm.ADOConnection1;
            std::printf("\na stored document's number typed by hand, %d rounds after a first; medians in ms (the longest in brackets)\n", tur);
            std::printf("%s%s%s%s\n", qPrintable(sutun("kind", 17)), qPrintable(sutun("save: click", 23)),
                        qPrintable(sutun("in the write lock", 23)), qPrintable(sutun("limit: bare statement", 23)));
            for (const Tur& t : turler()) {
                if (!t.noAlani || t.faturaTipi > 0)
                    continue;
                p.w.ListeyiHazirla(t.liste);
                const qint64 enBuyuk =
                    c.scalar(QStringLiteral("SELECT MAX(%1) FROM %2").arg(QLatin1String(t.noAlani), tabloAdi(t))).toLongLong();
                std::vector<double> kayit, kilitte, ham;
                QStringList hatalar;
                for (int r = 0; r <= tur; ++r) {
                    const qint64 yazilan = enBuyuk + 1000 + r;
                    const Olcucu::Sure s = Olcucu(p.w, p.dm, sessiz).numaraYaz(t, yazilan);
                    if (s.kayit < 0)
                        hatalar << sessiz.hatalar;
                    else if (s.no != yazilan)
                        hatalar << QStringLiteral("saved as %1, typed %2").arg(s.no).arg(yazilan);
                    if (r == 0 || s.kayit < 0)
                        continue;
                    kayit.push_back(s.kayit);
                    kilitte.push_back(s.kilitte);
                    ham.push_back(hamNumara(c, t, s.id, enBuyuk + 2000 + r));
                }
                std::printf("%s%s%s%s%s\n", qPrintable(sutun(t.ad, 17)), qPrintable(sutun(ms(kayit), 23)),
                            qPrintable(sutun(ms(kilitte), 23)), qPrintable(sutun(ms(ham), 23)),
                            hatalar.isEmpty() ? "" : qPrintable(QStringLiteral("  ") + hatalar.join(QStringLiteral(" | "))));
            }
            AliciEtiketSorgulariniBekle();
            setMessageSink(nullptr);
            return QString();
        });
        std::printf("meanwhile %s\n\n", qPrintable(masa.ozet()));
    }

    // The first save of each pool after its counter was set back over the
    // year's numbers (its list read before), beside another workstation.
    {
        bench::BaskaMasa masa(dosya);
        bench::ayriSurecteOlc("counters set back", [&] {
            ProgramEkranlariniKaydet();
            Sessiz sessiz;
            setMessageSink(&sessiz);
            Pencere p(Connection::openSqlite(dosya, false));
            for (const Tur& t : turler())
                p.w.ListeyiHazirla(t.liste);
            sayaclar(*p.dm.ADOConnection1, yil, true);
            std::printf("first save after the counter was set back to 1 (the one walk past the stored numbers):\n");
            for (const Tur& t : turler()) {
                if (!t.noAlani || t.liste == Liste::Virman)
                    continue;
                const Olcucu::Sure s = Olcucu(p.w, p.dm, sessiz).calistir(t, true, 2);
                std::printf("  %s open %8.2f ms, save %8.2f ms (%.2f ms of it in the write lock), number %lld%s\n",
                            qPrintable(sutun(t.ad, 16)), s.acilis, s.kayit, s.kilitte, s.no,
                            sessiz.hatalar.isEmpty() ? "" : qPrintable(QStringLiteral("  ") + sessiz.hatalar.join(QStringLiteral(" | "))));
            }
            AliciEtiketSorgulariniBekle();
            setMessageSink(nullptr);
            return QString();
        });
        std::printf("meanwhile %s\n", qPrintable(masa.ozet()));
    }
    return 0;
}
