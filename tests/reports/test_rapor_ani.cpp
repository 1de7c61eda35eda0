// A report is the documents as they stood at the click: another desk that
// saves while the report is read — a new document on a day already read, on
// a day not yet read and before the period, an edit, a deletion — changes
// nothing of it, and the next run shows what it saved. Each report is run
// three times over the same documents: alone, with the other desk saving
// once its first rows are read, and again after.
#include "CariOrnekleri.h"
#include "DbFixture.h"
#include "DoluDisk.h"
#include "IfadeKesici.h"
#include "TestBackEnd.h"
#include "TestDb.h"

#include "core/DM1.h"
#include "platform/FreeInSteps.h"
#include "platform/ReadingMoment.h"
#include "platform/TempFileHold.h"
#include "platform/Transaction.h"
#include "platform/ui/Command.h"
#include "platform/ui/Messages.h"
#include "ModalEkran.h"
#include "reports/balance/CariGenelRaporu.h"
#include "reports/expense/GiderRaporuCalismasi.h"
#include "reports/itemreport/FaturaKalemListesi.h"
#include "reports/itemreport/KalemPivotModeli.h"
#include "reports/itemreport/TfrmFaturaKalemRapor.h"
#include "reports/itemreport/rules/FaturaKalemRaporu.h"
#include "reports/engine/Preparer.h"
#include "reports/expense/rules/GiderRaporu.h"
#include "reports/incomeexpense/GelirGiderRaporu.h"
#include "reports/incomeexpense/rules/GelirGiderSatirlari.h"
#include "reports/run/ArkaParcalar.h"
#include "reports/run/GunParcalari.h"
#include "reports/run/SayfaliSatirlar.h"
#include "reports/statement/CariHareketParcalari.h"
#include "reports/statement/CariHareketRaporu.h"
#include "reports/statement/rules/CariHareketSatirlari.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <atomic>
#include <functional>
#include <future>
#include <optional>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <gtest/gtest.h>

namespace test_rapor_ani {
using namespace kf;
using namespace kf::test;
using namespace kf::test::cari_ornekleri;

namespace {

// Every part of a report read in parts aims at one row: a day at a time.
struct GununeBir {
    GununeBir() : once(GunParcalari::hedefSiniri(1)) {}
    ~GununeBir() { GunParcalari::hedefSiniri(once); }
    GununeBir(const GununeBir&) = delete;
    GununeBir& operator=(const GununeBir&) = delete;
    int once;
};

class RaporAni : public DbFixture {
protected:
    ScriptedMessages mesajlar;
    int firma = 0;
    int sonFirma = 0;

    void SetUp() override
    {
        DbFixture::SetUp();
        dm().Kullanici.KullaniciId = 6;
        firma = int(ekle(db(), "ADRES", {{"ADRESSAHIBICINSI", 0}, {"ADI", "ANLIK LTD"}, {"IPTAL", 0}}));
        // Ten days of March, an invoice (with an item) and a collection and
        // an expense slip a day, an expense invoice of the firm every third
        // day; a debit note before the period (the statement carries it over).
        ekle(db(), "FTGIDERFISITURU", {{"KODU", "01"}, {"ADI", "KIRTASİYE"}, {"IPTAL", 0}});
        // A firm and an expense type first printed on the last day, long
        // after the other desk renamed them.
        ekle(db(), "FTGIDERFISITURU", {{"KODU", "02"}, {"ADI", "YEMEK"}, {"IPTAL", 0}});
        sonFirma = int(ekle(db(), "ADRES", {{"ADRESSAHIBICINSI", 0}, {"ADI", "SON GÜN LTD"}, {"IPTAL", 0}}));
        ekle(db(), "FTGIDERFATURASI", {{"FATURANO", "G-10"}, {"FATURATARIHI", an(3, 10, 12)}, {"ADRESID", sonFirma},
                                       {"KAPALI", 1}, {"GIDERTURU", "02"}, {"TUTAR", tl("40")}, {"TOPLAMTUTAR", tl("40")}});
        for (int g = 1; g <= 10; ++g) {
            if (g % 3 == 0)
                ekle(db(), "FTGIDERFATURASI", {{"FATURANO", QStringLiteral("G-%1").arg(g)}, {"FATURATARIHI", an(3, g, 12)},
                                               {"ADRESID", firma}, {"KAPALI", 1}, {"GIDERTURU", "01"},
                                               {"TUTAR", tl("30")}, {"TOPLAMTUTAR", tl("30")}});
            fatura(db(), firma, an(3, g, 9), "100",
                   {{"FTFATURANO", g}, {"FTKAPALI", 1}, {"FTSERBEST1KODU", "GUM"}, {"FTSERBEST1DEGER", tl("100")}});
            tahsilat(db(), firma, an(3, g, 15), "40", {{"FTTAHSILMAKBUZUSIRANO", g}});
            ekle(db(), "FTGIDERFISI", {{"FISNO", QStringLiteral("F-%1").arg(g)}, {"FISTARIHI", an(3, g, 11)},
                                       {"FISTURU", "01"}, {"TUTAR", tl("8")}, {"TOPLAMTUTAR", tl("8")}});
        }
        dekont(db(), firma, an(2, 20), "300");
    }

    // The firm's statement of March.
    RaporIstegi martEkstresi() const
    {
        RaporIstegi istek;
        istek.tur = 5;
        istek.ilk = QDate(2024, 3, 1);
        istek.son = QDate(2024, 3, 31);
        istek.firma = firma;
        istek.dovizCinsi = 1;
        return istek;
    }

    // The other desk's saves, on its own connection once the report's first
    // rows are read: a document on the first day (read), one on the ninth
    // (not yet read) and one before the period; the tenth day's invoice
    // changed and the eighth day's collection deleted; the firms and the
    // expense types renamed.
    void baskaMasaKaydeder()
    {
        std::unique_ptr<Connection> masa = db().openAnother();
        ASSERT_TRUE(masa);
        Transaction t(*masa, true);
        fatura(*masa, firma, an(3, 1, 10), "1000", {{"FTFATURANO", 101}, {"FTKAPALI", 1}});
        fatura(*masa, firma, an(3, 9, 10), "2000", {{"FTFATURANO", 109}, {"FTKAPALI", 1}});
        dekont(*masa, firma, an(2, 25), "4000");
        masa->exec(QStringLiteral("UPDATE FTFATURA SET FTTOPLAMTUTAR = 500, FTSERBEST1DEGER = 500 WHERE FTFATURANO = 10"));
        masa->exec(QStringLiteral("DELETE FROM FTTAHSILMAKBUZU WHERE FTTAHSILMAKBUZUSIRANO = 8"));
        masa->exec(QStringLiteral("UPDATE FTGIDERFISI SET TOPLAMTUTAR = 80 WHERE FISNO = 'F-9'"));
        masa->exec(QStringLiteral("UPDATE ADRES SET ADI = 'YENİ UNVAN' WHERE ADRESID IN (:A, :B)"),
                   {{QStringLiteral("A"), firma}, {QStringLiteral("B"), sonFirma}});
        masa->exec(QStringLiteral("UPDATE FTGIDERFISITURU SET ADI = 'YENİ TÜR'"));
        t.commit();
    }

    // The texts of the elements named `ogeler` on every page, in order.
    static QStringList metinler(const report::PageModel& m, const QStringList& ogeler)
    {
        QStringList out;
        for (int s = 0; s < m.pageCount(); ++s)
            for (const QString& ad : ogeler)
                for (const report::Primitive* e : m.from(s, ad))
                    out << e->text;
        return out;
    }

    // A report's run, the elements whose texts are its result, and where the
    // other desk saves: by default once its preview has prepared a few rows
    // (the rest prepared after); `araya` sets the moment up otherwise.
    struct Kosu {
        std::function<void(RaporOrtami&)> calistir;
        QStringList sonuc;
        std::function<void(RaporOrtami&, const std::function<void()>& kaydet)> araya;
    };
    QStringList sonuclar(const Kosu& k, bool masaKaydeder)
    {
        RaporOrtami ortam(dm());
        QStringList out;
        bool kaydetti = false;
        const auto kaydet = [&] {
            if (masaKaydeder && !kaydetti) {
                baskaMasaKaydeder();
                kaydetti = true;
            }
        };
        if (k.araya)
            k.araya(ortam, kaydet);
        ortam.onizle = [&](report::Report& r) {
            report::Preparation p(r);
            if (!k.araya) {
                p.advance([&] { return p.rowsDone() >= 3; });
                EXPECT_FALSE(p.ended()) << "the report ended before the other desk saved";
                kaydet();
            }
            p.advance();
            out = metinler(p.takeModel(), k.sonuc);
        };
        k.calistir(ortam);
        EXPECT_EQ(kaydetti, masaKaydeder);
        EXPECT_FALSE(out.isEmpty()) << k.sonuc.join(u' ').toStdString();
        return out;
    }

    void anindaKalir(const Kosu& k)
    {
        const GununeBir gununeBir;
        const QStringList once = sonuclar(k, false);
        EXPECT_EQ(sonuclar(k, true), once) << "the report is the documents of the click";
        EXPECT_NE(sonuclar(k, false), once) << "the next run shows what the other desk saved";
        EXPECT_TRUE(mesajlar.shown().isEmpty()) << mesajlar.shown().join(u'|').toStdString();
    }
};

TEST_F(RaporAni, IncomeExpenseReport)
{
    GelirGiderIstegi istek;
    istek.donem = {2024, 3, true};
    anindaKalir({[&](RaporOrtami& o) { GelirGiderRaporuCalistir(o, istek); }, {"LblGelirSum", "LblGelirPF", "LblFirmaAdi"}, {}});
}

TEST_F(RaporAni, AccountStatement)
{
    const RaporIstegi istek = martEkstresi();
    anindaKalir({[&](RaporOrtami& o) { CariHareketCalistir(o, istek); }, {"LblToplamBakiye"}, {}});
}

// The balance list sums its sources one after the other: the other desk
// saves once the first two (debit notes, invoices) are summed.
TEST_F(RaporAni, BalanceList)
{
    KF_SKIP_ON_SQLSERVER("the server's moment holds a save into what it read until it ends: a desk of the same process "
                         "would wait for itself");
    RaporIstegi istek;
    istek.tur = 7;
    istek.ilk = QDate(2024, 3, 1);
    istek.son = QDate(2024, 3, 31);
    istek.dovizCinsi = 1;
    anindaKalir({[&](RaporOrtami& o) { CariGenelCalistir(o, istek); },
                 {"LblToplamDevredenBakiye", "LblToplamBorc", "LblToplamAlacak"},
                 [](RaporOrtami& o, const std::function<void()>& kaydet) {
                     o.sureAdim = [kaydet](int adim) {
                         if (adim == 2)
                             kaydet();
                     };
                 }});
}

// The expense list by date: its rows are written at the click; the other
// desk saves while its preview reads them.
// The list by date and the detailed list grouped by type, each read in parts.
TEST_F(RaporAni, ExpenseReport)
{
    const struct {
        int tur;
        QStringList ogeler; // the total, and the names printed
    } turler[] = {{2, {"QRExprGTOPLAMTUTAR", "QRLabelFirmaR3"}},
                  {1, {"QRLabelGrupTOPLAMTUTAR", "QRLabelGiderTuru", "QRLabelFirma"}}};
    for (const auto& t : turler) {
        SCOPED_TRACE(t.tur);
        GiderRaporIstegi istek;
        istek.raporTuru = t.tur;
        istek.yil = 2024;
        istek.ay = 3;
        anindaKalir({[&](RaporOrtami& o) { GiderRaporuCalistir(o, istek); }, t.ogeler, {}});
        // The other desk's changes to the expenses and the names undone for the next kind.
        db().exec(QStringLiteral("UPDATE FTGIDERFISI SET TOPLAMTUTAR = 8 WHERE FISNO = 'F-9'"));
        db().exec(QStringLiteral("UPDATE ADRES SET ADI = 'ANLIK LTD' WHERE ADRESID = :ID"), {{QStringLiteral("ID"), firma}});
        db().exec(QStringLiteral("UPDATE ADRES SET ADI = 'SON GÜN LTD' WHERE ADRESID = :ID"), {{QStringLiteral("ID"), sonFirma}});
        db().exec(QStringLiteral("UPDATE FTGIDERFISITURU SET ADI = 'KIRTASİYE' WHERE KODU = '01'"));
        db().exec(QStringLiteral("UPDATE FTGIDERFISITURU SET ADI = 'YEMEK' WHERE KODU = '02'"));
    }
}

// The same login runs the report again (a second window, another desk) while
// a preview reads its pages, before its first page or once a few rows are
// read: that run removes the first one's rows, alone or with its own written
// in their place (the whole year). The preview ends, with the rows of its own
// run (the embedded file's are the run's own) or with a message; it never
// asks for rows that are gone for ever, and never prints the other run's.
TEST_F(RaporAni, ASecondRunOfTheSameUserNeverFeedsAPreview)
{
    // February's documents: a run of the whole year has rows of them first.
    fatura(db(), firma, an(2, 10, 9), "700", {{"FTFATURANO", 200}, {"FTKAPALI", 1}});
    ekle(db(), "FTGIDERFISI", {{"FISNO", "F-20"}, {"FISTARIHI", an(2, 10, 11)}, {"FISTURU", "01"},
                               {"TUTAR", tl("70")}, {"TOPLAMTUTAR", tl("70")}});
    const int eskiBoy = SayfaliSatirlar::sayfaBoyu(2);
    const auto geriKoy = qScopeGuard([&] { SayfaliSatirlar::sayfaBoyu(eskiBoy); });
    const int kullanici = dm().Kullanici.KullaniciId;

    GelirGiderIstegi gelirGider;
    gelirGider.donem = {2024, 3, true};
    GiderRaporIstegi gider;
    gider.raporTuru = 2;
    gider.yil = 2024;
    gider.ay = 3;
    GiderRaporIstegi giderYili = gider;
    giderYili.zaman = GiderZamani::TumYil;
    const struct {
        const char* ad;
        std::function<void(RaporOrtami&)> calistir;
        const char* tablo;
        std::function<void(Connection&)> yilinSatirlari; // the second run, of the whole year
        QStringList ogeler;
    } raporlar[] = {
        {"income/expense", [&](RaporOrtami& o) { GelirGiderRaporuCalistir(o, gelirGider); }, "FTGELIRGIDERRAPORTEMP",
         [&](Connection& c) { GelirGiderSatirlariYaz(c, kullanici, {2024, 0, true}); },
         {"LblBelgeNo", "LblGelirSum", "LblGiderSum"}},
        {"expense", [&](RaporOrtami& o) { GiderRaporuCalistir(o, gider); }, "FTGIDERRAPORTEMP",
         [&](Connection& c) { GiderRaporuSatirlariYaz(c, kullanici, giderYili); }, {"DbGIDERNO", "QRExprGTOPLAMTUTAR"}},
    };
    const QString gitti = QStringLiteral("HATA: Raporun satırları, aynı kullanıcı adıyla başka bir pencerede ya da "
                                         "bilgisayarda alınan bir raporla silindi! Lütfen raporu yeniden alınız.");
    for (const auto& r : raporlar) {
        // What the preview prints, and the message that ended it.
        const auto bas = [&](const std::function<void()>& ikinciKosu, int satirSonra) {
            RaporOrtami ortam(dm());
            QStringList out;
            QString hata;
            ortam.onizle = [&](report::Report& rapor) {
                // However the run reads, it ends: a statement past any
                // preview of these few rows fails rather than the test hanging.
                IfadeKesici sinir(db(), IfadeKesici::Ne::Bozdur, 400, true);
                try {
                    report::Preparation p(rapor);
                    if (ikinciKosu) {
                        p.advance([&] { return p.rowsDone() >= satirSonra; });
                        ikinciKosu();
                    }
                    p.advance();
                    out = metinler(p.takeModel(), r.ogeler);
                } catch (const std::exception& e) {
                    hata = errorText(e);
                }
            };
            r.calistir(ortam);
            return std::pair(out, hata);
        };
        // Undisturbed.
        const auto [kendi, hataYok] = bas({}, 0);
        ASSERT_TRUE(hataYok.isEmpty()) << r.ad << ": " << hataYok.toStdString();
        ASSERT_FALSE(kendi.isEmpty()) << r.ad;

        const struct {
            const char* ad;
            std::function<void(Connection&)> yap;
        } ikinciler[] = {
            {"removes the rows",
             [&](Connection& c) {
                 c.exec(QStringLiteral("DELETE FROM %1 WHERE KULLANICIID = :K").arg(QLatin1String(r.tablo)),
                        {{QStringLiteral("K"), kullanici}});
             }},
            {"writes the year's rows",
             [&](Connection& c) {
                 // Another user's run meanwhile: its row lies above the first
                 // run's. (The server never gives a deleted identity value
                 // again; the stand-in's file would, to rows written above
                 // every row left.)
                 c.exec(QStringLiteral("INSERT INTO %1 (KULLANICIID) VALUES (99)").arg(QLatin1String(r.tablo)));
                 r.yilinSatirlari(c);
             }},
        };
        for (const auto& ikinci : ikinciler)
            for (const int satirSonra : {0, 3}) {
                SCOPED_TRACE(std::string(r.ad) + ", the second run " + ikinci.ad + " after " + std::to_string(satirSonra)
                             + " rows");
                std::unique_ptr<Connection> masa = db().openAnother();
                ASSERT_TRUE(masa);
                const auto [out, hata] = bas([&] { ikinci.yap(*masa); }, satirSonra);
                if (sqlServerRun()) {
                    EXPECT_EQ(hata, gitti) << out.join(u'|').toStdString();
                } else {
                    EXPECT_TRUE(hata.isEmpty()) << hata.toStdString();
                    EXPECT_EQ(out, kendi) << "the run's private rows";
                }
            }
    }
}

// The invoice-item pivot reads its lines a page at a time while its screen
// is open: the other desk saves once the first page is read, and the lines
// read after are still those of the click.
TEST_F(RaporAni, InvoiceItemReport)
{
    dm().Sabit.FaturaTuru = 4;
    KalemPivotSayfalari::sayfaBoyuAyarla(2);
    const auto okut = [&](bool masaKaydeder) {
        RaporIstegi istek;
        istek.tur = 8;
        istek.ilk = QDate(2024, 3, 1);
        istek.son = QDate(2024, 3, 31);
        istek.dovizCinsi = 1;
        istek.taslakDahil = true;
        RaporOrtami ortam(dm());
        QStringList tutarlar;
        test::modalda<TfrmFaturaKalemRapor>([&](TfrmFaturaKalemRapor& f) {
            const int kolon = 9 + int(f.model->columnCount() - 9) - 1; // GUM, the last code
            tutarlar << f.model->index(0, kolon).data().toString();
            if (masaKaydeder)
                baskaMasaKaydeder();
            for (int i = 1; i < f.model->rowCount(); ++i)
                tutarlar << f.model->index(i, kolon).data().toString();
            f.reject();
        });
        FaturaKalemListesiCalistir(ortam, istek);
        return tutarlar;
    };
    const QStringList once = okut(false);
    ASSERT_EQ(once.size(), 10);
    EXPECT_EQ(okut(true), once) << "the lines are the invoices of the click";
    EXPECT_NE(okut(false), once) << "the next run shows what the other desk saved";
    KalemPivotSayfalari::sayfaBoyuAyarla(50);
    EXPECT_TRUE(mesajlar.shown().isEmpty()) << mesajlar.shown().join(u'|').toStdString();
}

// The statement's parts after the first are written off the window's thread
// too (see ArkaParcalar below): a part that waits on the disk leaves the
// preview's ask with no rows and its turn going on, and the rows, read here
// as each part ends, are those of the whole period in its order.
TEST_F(RaporAni, TheStatementsLaterPartsAreWrittenOffTheWindowsThread)
{
    KF_SKIP_ON_SQLSERVER("the server's statement is written whole at the click: it has no parts");
    const GununeBir gununeBir;
    const RaporIstegi istek = martEkstresi();
    Dataset& ds = *dm().AQCariHareket;
    const auto satirlar = [&] {
        QStringList out;
        for (ds.first(); !ds.eof(); ds.next()) {
            QStringList satir;
            for (Field* f : ds.fields())
                if (f->name() != QLatin1String("FTCARIHAREKETID"))
                    satir << f->value().toString();
            out << satir.join(u'|');
        }
        return out;
    };
    CariHareketYaz(db(), dm().Kullanici.KullaniciId, istek);
    ds.reopen(QStringLiteral("FTUSERID"), dm().Kullanici.KullaniciId);
    const QStringList butun = satirlar();
    ASSERT_EQ(butun.size(), 20);
    CariHareketSil(db(), dm().Kullanici.KullaniciId);

    // A part off the window's thread waits at the gate (the disk) until
    // the test opens it.
    struct Kapi {
        Qt::HANDLE pencere = QThread::currentThreadId();
        std::promise<void> ac;
        std::shared_future<void> acik = ac.get_future().share();
        std::atomic<int> arkada{0};
    } kapi;
    ReadingMoment an(db());
    an.privateTable(QStringLiteral("FTCARIHAREKET"));
    ds.close();
    ds.setConnection(&an.connection());
    const auto geri = qScopeGuard([&] {
        ds.close();
        ds.setConnection(&db());
    });
    sqlite3_trace_v2(an.connection().sqliteHandle(), SQLITE_TRACE_STMT,
                     [](unsigned, void* k, void*, void*) {
                         auto& kp = *static_cast<Kapi*>(k);
                         if (QThread::currentThreadId() != kp.pencere) {
                             ++kp.arkada;
                             kp.acik.wait();
                         }
                         return 0;
                     },
                     &kapi);
    const auto izsiz = qScopeGuard([&] { sqlite3_trace_v2(an.connection().sqliteHandle(), 0, nullptr, nullptr); });
    {
        CariHareketParcalari parcalar(dm(), istek, an);
        parcalar.ilkParca();
        EXPECT_EQ(ds.recordCount(), 2) << "the first day";
        EXPECT_EQ(kapi.arkada, 0) << "the first part is the window's";

        EXPECT_FALSE(parcalar.readMore()) << "the window waited for the part";
        EXPECT_TRUE(parcalar.moreLater());
        EXPECT_EQ(ds.recordCount(), 2);
        EXPECT_TRUE(an.held());

        kapi.ac.set_value();
        while (parcalar.readMore() || parcalar.moreLater()) {
        }
        EXPECT_GT(kapi.arkada, 0);
        EXPECT_FALSE(an.held()) << "the moment goes once every part is read";
        EXPECT_EQ(satirlar(), butun);
    }
}

// A preview's rows after its first part are written on a thread of their own:
// a part that waits (on a disk other work keeps busy) never holds the window,
// whose ask for rows comes back with none while the part runs and the turn
// goes on; the rows then come in order, and the moment goes with the last.
// A preview closed while a part runs stops it, and the connection is free.
class ArkaParcalar : public ::testing::Test {
protected:
    TempDb db{Db::Sqlite};
    const QDateTime bas{QDate(2024, 3, 1), QTime(0, 0)};
    const Qt::HANDLE pencere = QThread::currentThreadId();
    static constexpr SayfaliSatirlar::Tablo kTablo{"PARCA", "KULLANICIID", "TARIH", "TEMPID"};

    void SetUp() override
    {
        db.c().exec(QStringLiteral("CREATE TABLE PARCA (TEMPID INTEGER PRIMARY KEY, KULLANICIID INTEGER, TARIH TEXT)"));
    }
};

TEST_F(ArkaParcalar, APartIsWrittenOffTheWindowsThreadWhileTheWindowGoesOn)
{
    ReadingMoment an(db.c());
    an.privateTable(QStringLiteral("PARCA"));
    std::atomic<int> penceredeYazilan{0};
    std::promise<void> kapi;
    const std::shared_future<void> acik = kapi.get_future().share();
    std::optional<GunParcalari> parcalar;
    // A row a day, a part a day; a part off the window's thread waits at
    // the gate (the disk) until the test opens it.
    parcalar.emplace(bas, bas.addDays(4), 1, 86400, 1, [&](const QDateTime& ilk, const QDateTime& sonraki) {
        if (QThread::currentThreadId() == pencere)
            ++penceredeYazilan;
        else
            acik.wait();
        int n = 0;
        for (QDateTime g = ilk; g < sonraki; g = g.addDays(1), ++n)
            an.connection().exec(QStringLiteral("INSERT INTO PARCA (KULLANICIID, TARIH) VALUES (1, :T)"),
                                 {{QStringLiteral("T"), g.toString(Qt::ISODate)}});
        return n;
    });
    // What the moment reads last (the names its rows print: a walk over a
    // year's rows) is read with the last part, off the window's thread too.
    std::optional<Qt::HANDLE> sonOkuma;
    an.beforeRelease([&](Connection&) { sonOkuma = QThread::currentThreadId(); });
    // The first part before the preview opens, as the reports write it.
    const int ilk = parcalar->yeniSatirlar(0);
    ASSERT_EQ(ilk, 1);
    SayfaliSatirlar satirlar(an.connection(), kTablo, 1, ilk, OnizlemeParcalari(parcalar, an));

    EXPECT_FALSE(satirlar.readMore()) << "the window waited for the part";
    EXPECT_TRUE(satirlar.moreLater());
    EXPECT_EQ(penceredeYazilan, 1) << "a part written on the window's thread";
    EXPECT_TRUE(an.held());

    kapi.set_value();
    while (satirlar.readMore() || satirlar.moreLater()) {
    }
    ASSERT_EQ(satirlar.rowCount(), 4);
    EXPECT_EQ(penceredeYazilan, 1);
    EXPECT_FALSE(an.held()) << "the moment goes once every part is written";
    ASSERT_TRUE(sonOkuma.has_value()) << "the moment went without its last read";
    EXPECT_NE(*sonOkuma, pencere) << "the moment's last read held the window";
    for (int r = 0; r < 4; ++r) {
        satirlar.seek(r);
        EXPECT_EQ(satirlar.value(QStringLiteral("TARIH")).toString(), bas.addDays(r).toString(Qt::ISODate));
    }
}

// The first part too, before the preview opens: the window turns its events
// (a timer of its fires) while the part is written.
TEST_F(ArkaParcalar, TheFirstPartIsWrittenWhileTheWindowTurnsItsEvents)
{
    ReadingMoment an(db.c());
    an.privateTable(QStringLiteral("PARCA"));
    std::atomic<bool> dondu{false};
    QTimer::singleShot(0, [&] { dondu = true; });
    bool penceredeYazildi = false;
    const int satir = ArkadaYaz(an, [&] {
        penceredeYazildi = QThread::currentThreadId() == pencere;
        // Written only once the window has turned (on its own thread it never would).
        while (!penceredeYazildi && !dondu)
            QThread::msleep(1);
        an.connection().exec(QStringLiteral("INSERT INTO PARCA (KULLANICIID, TARIH) VALUES (1, '2024')"));
        return 1;
    });
    EXPECT_FALSE(penceredeYazildi);
    EXPECT_TRUE(dondu);
    EXPECT_EQ(satir, 1);
    EXPECT_THROW(ArkadaYaz(an, [&]() -> int { throw DbError(QStringLiteral("disk")); }), DbError)
        << "what the part threw comes to the window";
}

TEST_F(ArkaParcalar, APreviewClosedWhileAPartRunsStopsIt)
{
    ReadingMoment an(db.c());
    an.privateTable(QStringLiteral("PARCA"));
    std::promise<void> basladi;
    std::optional<GunParcalari> parcalar;
    parcalar.emplace(bas, bas.addDays(2), 1, 86400, 1, [&](const QDateTime&, const QDateTime&) -> int {
        if (QThread::currentThreadId() == pencere)
            return an.connection().exec(QStringLiteral("INSERT INTO PARCA (KULLANICIID, TARIH) VALUES (1, '2024')")), 1;
        basladi.set_value();
        // Work that never ends unless it is stopped: statement after
        // statement, until one is interrupted.
        for (;;)
            an.connection().scalar(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                                  "WHERE i < 100000) SELECT COUNT(*) FROM n"));
    });
    const int ilk = parcalar->yeniSatirlar(0);
    {
        SayfaliSatirlar satirlar(an.connection(), kTablo, 1, ilk, OnizlemeParcalari(parcalar, an));
        EXPECT_FALSE(satirlar.readMore()) << "the part never ends by itself";
        basladi.get_future().wait();
    }
    EXPECT_EQ(an.connection().scalar(QStringLiteral("SELECT COUNT(*) FROM PARCA")).toInt(), 1);
    an.release();
    EXPECT_FALSE(an.held());
}

// The moment's work table lives in SQLite's temporary folder, not beside the
// database: a full disk there is said as that folder's, naming the folder the
// file is in, and the refused rows leave nothing. The same full disk under a
// save of the database's own connection is still the database's.
TEST_F(ArkaParcalar, AFullTemporaryFolderIsNamedNotTheDatabasesDisk)
{
    DoluDisk::kur();
    const auto geri = qScopeGuard([] {
        DoluDisk::bosalt();
        DoluDisk::kaldir();
    });
    const QString satirlar = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
                                            "INSERT INTO PARCA (KULLANICIID, TARIH) SELECT 1, printf('%.200d', i) FROM n");
    const auto reddedilen = [&](Connection& c) {
        try {
            c.exec(satirlar);
        } catch (const DbError& e) {
            return errorText(e);
        }
        return QString();
    };
    ReadingMoment an(db.c());
    an.privateTable(QStringLiteral("PARCA"));
    Connection& c = an.connection();
    // A small cache: the rows go to the table's file, as a year's do.
    c.exec(QStringLiteral("PRAGMA temp.cache_size = 8"));
    c.exec(satirlar);
    QString klasor;
    for (const QFileInfo& fd : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::Files | QDir::System)) {
        const QString hedef = fd.symLinkTarget();
        if (hedef.contains(QLatin1String("/etilqs_")))
            klasor = QFileInfo(hedef).path();
    }
    ASSERT_FALSE(klasor.isEmpty()) << "the work table went to a file";

    DoluDisk::doldur(0);
    const QString metin = reddedilen(c);
    EXPECT_TRUE(metin.startsWith(QStringLiteral("HATA: Geçici klasöre (%1) yazılamıyor").arg(klasor))) << qPrintable(metin);
    EXPECT_FALSE(metin.contains(QStringLiteral("Veritabanı diske"))) << qPrintable(metin);
    DoluDisk::bosalt();
    // None of the refused rows stay (SQLite may take the earlier ones back
    // with them: it may end the transaction at a full disk).
    const int kalan = c.scalar(QStringLiteral("SELECT COUNT(*) FROM PARCA")).toInt();
    EXPECT_TRUE(kalan == 0 || kalan == 5000) << kalan;

    const std::unique_ptr<Connection> masa = db.c().openAnother();
    DoluDisk::doldur(0);
    const QString masaMetni = reddedilen(*masa);
    EXPECT_TRUE(masaMetni.startsWith(QStringLiteral("HATA: Veritabanı diske yazılamıyor"))) << qPrintable(masaMetni);
}

// A year's work table fills a temporary file of gigabytes, which the system
// frees as the moment's connection closes it: that close leaves the file open
// to a handle of its own, closed off the window's thread.
TEST_F(ArkaParcalar, TheWorkTablesFileIsFreedOffTheWindowsThread)
{
    std::vector<int> verilen;
    TempFileHold::closer() = [&](int fd) { verilen.push_back(fd); };
    // Put back however the test ends: later moments must not reach this one's list.
    const auto geriKoy = qScopeGuard([] { TempFileHold::closer() = {}; });
    {
        ReadingMoment an(db.c());
        an.privateTable(QStringLiteral("PARCA"));
        // A small cache: the work table goes to its file, as a year's does.
        an.connection().exec(QStringLiteral("PRAGMA temp.cache_size = 8"));
        an.connection().exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
                                            "INSERT INTO PARCA (KULLANICIID, TARIH) SELECT 1, printf('%.200d', i) FROM n"));
        ASSERT_EQ(an.connection().scalar(QStringLiteral("SELECT COUNT(*) FROM PARCA")).toInt(), 5000);
    }
    ASSERT_EQ(verilen.size(), 1u) << "the file was freed as the connection closed";
    const QString dosya = QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(verilen[0]));
    EXPECT_TRUE(dosya.contains(QLatin1String("etilqs_")) && dosya.endsWith(QLatin1String(" (deleted)"))) << qPrintable(dosya);
    ::close(verilen[0]);
}

// ... and given back a step at a time there: freed in one go, a year's
// gigabytes held the other desks' syncs behind the disk's discard of them.
TEST_F(ArkaParcalar, TheWorkTablesFileIsFreedAStepAtATime)
{
    std::vector<qint64> boylar;
    bool adsiz = true;
    freeStepPause() = [&](int fd) {
        struct stat st {};
        boylar.push_back(::fstat(fd, &st) == 0 ? st.st_size : -1);
        const QString dosya = QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(fd));
        adsiz = adsiz && dosya.contains(QLatin1String("etilqs_")) && dosya.endsWith(QLatin1String(" (deleted)"));
    };
    const auto geriKoy = qScopeGuard([] { freeStepPause() = {}; });
    {
        ReadingMoment an(db.c());
        an.privateTable(QStringLiteral("PARCA"));
        an.connection().exec(QStringLiteral("PRAGMA temp.cache_size = 8"));
        an.connection().exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
                                            "INSERT INTO PARCA (KULLANICIID, TARIH) SELECT 1, printf('%.2000d', i) FROM n"));
    }
    QThreadPool::globalInstance()->waitForDone();
    ASSERT_GE(boylar.size(), 2u) << "freed in one go";
    EXPECT_TRUE(adsiz) << "not the moment's own work file";
    for (std::size_t i = 1; i < boylar.size(); ++i)
        EXPECT_EQ(boylar[i - 1] - boylar[i], kFreeStep);
}

} // namespace
} // namespace test_rapor_ani
