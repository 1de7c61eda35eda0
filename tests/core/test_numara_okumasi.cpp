// How the number pools find their first free number: the stored numbers are
// read a stretch at a time from the counter on, so that a run of used
// numbers ends exactly where the first gap is whatever stretch it falls in,
// and a save whose counter stands past the stored numbers reads a bounded
// number of rows however many documents its year holds.
#include <gtest/gtest.h>

#include <QDateTime>
#include <functional>

#include "AdimSayaci.h"
#include "DbFixture.h"
#include "NumaraVeritabani.h"
#include "TestBackEnd.h"
#include "documents/debitnote/rules/DekontKaydet.h"
#include "documents/receipt/rules/MakbuzTanimi.h"
#include "invoicing/save/FaturaHavuzlari.h"
#include "platform/Connection.h"
#include "platform/Transaction.h"

namespace test_numara_okumasi {
using namespace kf;

namespace {

constexpr int Yil = 2031;

// A pool as these tests drive it: a stored document of the pool (or, with
// `sayilir` false, one that holds the same number without counting for it:
// another year, another series), its counter, the number it proposes and the
// number a save takes (storing the document).
struct Havuz {
    const char* ad;
    std::function<void(Connection&, int no, bool sayilir)> ekle;
    std::function<void(Connection&, int sayac)> sayacKoy;
    std::function<int(Connection&)> oner;
    std::function<int(Connection&)> kaydet;
};

QVariant tarih(Connection& c, int yil)
{
    return c.dialect().bindDateTime(QDateTime(QDate(yil, 6, 15), QTime(12, 0)));
}

void sabit(Connection& c, const QString& kolon, const QVariant& deger)
{
    c.exec(QStringLiteral("UPDATE FTSABIT SET %1 = :D").arg(kolon), {{QStringLiteral("D"), deger}});
}

void dekontEkle(Connection& c, int no, int yil)
{
    c.exec(QStringLiteral("INSERT INTO FTDEKONT (FTDSIRANO, FTDTARIH) VALUES (:N, :T)"),
           {{QStringLiteral("N"), no}, {QStringLiteral("T"), tarih(c, yil)}});
}

// A receipt of `tablo` ("FTTAHSILMAKBUZU" or "FTTEDIYEMAKBUZU"), whose columns are named after it.
void makbuzEkle(Connection& c, const QString& tablo, const QString& seri, int no, int yil)
{
    c.exec(QStringLiteral("INSERT INTO %1 (%1SERINO, %1SIRANO, %1TARIHI) VALUES (:S, :N, :T)").arg(tablo),
           {{QStringLiteral("S"), seri}, {QStringLiteral("N"), no}, {QStringLiteral("T"), tarih(c, yil)}});
}

// The proposal and the save of pool `h`, the save storing its document with `ekle`.
Havuz havuz(const char* ad, const NumaraHavuzu& h, std::function<void(Connection&, int, bool)> ekle,
            std::function<void(Connection&, int)> sayacKoy)
{
    return {ad, ekle, sayacKoy, [&h](Connection& c) { return h.propose(c, Yil).no; },
            [&h, ekle](Connection& c) { return h.takeAndSave(c, Yil, [&](const QString&, int n) { ekle(c, n, true); }).no; }};
}

// The receipt pools: a number of the series whatever its year (the rows that
// must not count are of another series).
Havuz makbuzHavuzu(const char* ad, const MakbuzTanimi& m, const char* seri, const char* baskaSeri)
{
    const QString t = QString::fromLatin1(m.tablo);
    const QString s = QString::fromLatin1(seri);
    const QString baska = QString::fromLatin1(baskaSeri);
    return havuz(ad, *m.havuz,
                 [=](Connection& c, int no, bool sayilir) { makbuzEkle(c, t, sayilir ? s : baska, no, Yil - int(no % 2)); },
                 [=](Connection& c, int sayac) { sabit(c, t + QStringLiteral("BASLANGICNO"), sayac); });
}

// The e-invoice pools: a number of the year, kind and series.
Havuz eFaturaHavuzu(const char* ad, const NumaraHavuzu& h, int tur, const char* seri)
{
    const QString s = QString::fromLatin1(seri);
    return havuz(ad, h, [=](Connection& c, int no, bool sayilir) { faturaEkle(c, tur, s, no, sayilir ? Yil : Yil - 1); },
                 [=](Connection& c, int sayac) {
                     c.exec(QStringLiteral("DELETE FROM FTEFATURASIRA WHERE EFATURASIRAYIL = %1").arg(Yil));
                     c.exec(QStringLiteral("INSERT INTO FTEFATURASIRA (EFATURASIRAYIL, EFATURASIRANO, EARSIVSIRANO) "
                                           "VALUES (%1, :N, :N)").arg(Yil),
                            {{QStringLiteral("N"), sayac}});
                 });
}

// Every pool that is checked against stored documents; the settings row must
// name their series ("A", "EFA", "ARS", "T", "Y"), as the fixture below does.
const std::vector<Havuz>& havuzlar()
{
    static const std::vector<Havuz> h = {
        havuz("dekont", kDekontHavuzu,
              [](Connection& c, int no, bool sayilir) { dekontEkle(c, no, sayilir ? Yil : Yil - 1); },
              [](Connection& c, int sayac) { sabit(c, QStringLiteral("FTDEKONTBASLANGICNO"), sayac); }),
        havuz("kağıt fatura", kKagitFaturaHavuzu,
              [](Connection& c, int no, bool sayilir) { faturaEkle(c, 0, QStringLiteral("A"), no, sayilir ? Yil : Yil - 1); },
              [](Connection& c, int sayac) { sabit(c, QStringLiteral("FTFATURABASLANGICNO"), sayac); }),
        eFaturaHavuzu("e-Fatura", kEFaturaHavuzu, 1, "EFA"),
        eFaturaHavuzu("e-Arşiv", kEArsivHavuzu, 2, "ARS"),
        makbuzHavuzu("tahsil makbuzu", kTahsilMakbuzu, "T", "U"),
        makbuzHavuzu("tediye makbuzu", kTediyeMakbuzu, "Y", "Z"),
    };
    return h;
}

// The pool's documents numbered 1 to `son`, in one transaction.
void sakla(Connection& c, const Havuz& h, int son)
{
    Transaction t(c, true);
    for (int no = 1; no <= son; ++no)
        h.ekle(c, no, true);
    t.commit();
}

class NumaraOkumasi : public test::DbFixture {
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        if (db().scalar(QStringLiteral("SELECT COUNT(*) FROM FTSABIT")).toInt() == 0)
            db().exec(QStringLiteral("INSERT INTO FTSABIT (FTFATURANOTIPI) VALUES (0)"));
        db().exec(QStringLiteral("UPDATE FTSABIT SET FTFATURANOTIPI = 0, FTFATURASERINO = 'A', EFATURAHARFGRUBU = 'EFA', "
                                 "EARSIVHARFGRUBU = 'ARS', FTTAHSILMAKBUZUSERINO = 'T', FTTEDIYEMAKBUZUSERINO = 'Y'"));
    }
};

// The year's numbers 1 to 250 are stored but for a few gaps, two of them
// twice; documents of another year or series hold every number up to 260.
// Runs of used numbers end at each stretch's edge and inside stretches.
TEST_F(NumaraOkumasi, IlkBoslukHerParcaSinirindaBulunur)
{
    const QList<int> bosluklar{2, 4, 9, 17, 40, 200};
    const struct {
        int sayac;
        int beklenen;
    } durumlar[] = {
        {1, 2},   {2, 2},     {3, 4},     {5, 9}, // 5 stored twice
        {10, 17},                                 // 10..16: three stretches used whole (1 + 2 + 4)
        {18, 40}, {41, 200},  {201, 251},         // past the last stored one
        {300, 300}, {0, 2},   {-3, 2},          // a counter below 1 starts at 1
    };
    for (const Havuz& h : havuzlar()) {
        SCOPED_TRACE(h.ad);
        {
            Transaction t(db(), true);
            for (int no = 1; no <= 260; ++no) {
                h.ekle(db(), no, false);
                if (no <= 250 && !bosluklar.contains(no))
                    h.ekle(db(), no, true);
            }
            h.ekle(db(), 5, true);
            h.ekle(db(), 16, true);
            t.commit();
        }
        for (const auto& d : durumlar) {
            h.sayacKoy(db(), d.sayac);
            EXPECT_EQ(h.oner(db()), d.beklenen) << "counter " << d.sayac;
        }
        h.sayacKoy(db(), 10);
        EXPECT_EQ(h.kaydet(db()), 17);
        EXPECT_EQ(h.oner(db()), 40) << "the save moved the counter past 17";
    }
}

// A save whose counter stands past the stored numbers (every save leaves it
// there) reads one number's rows, not the year's: the embedded database steps
// through a few hundred rows at most for any one statement, with 3 000
// documents of the pool in the year and 6 000 of the year before, numbered
// from 1 in each year and series.
TEST_F(NumaraOkumasi, KayitYilinBoyuOlcusundeOkumaz)
{
    KF_SKIP_ON_SQLSERVER("counts the embedded database's own steps; the server plans the probe itself");
    constexpr int Bu = 3000;
    for (const Havuz& h : havuzlar()) {
        SCOPED_TRACE(h.ad);
        {
            Transaction t(db(), true);
            for (int no = 1; no <= 2 * Bu; ++no) {
                h.ekle(db(), no, false);
                if (no <= Bu)
                    h.ekle(db(), no, true);
            }
            t.commit();
        }
        h.sayacKoy(db(), Bu + 1);
        test::AdimSayaci sayac(db(), true);
        EXPECT_EQ(h.oner(db()), Bu + 1);
        EXPECT_EQ(h.kaydet(db()), Bu + 1);
        EXPECT_EQ(h.oner(db()), Bu + 2);
        EXPECT_LT(sayac.enCok, 200) << sayac.enUzunu.toStdString();
    }
}

// A counter set back over the year's 3 000 stored numbers is walked past
// them before the write lock: the window's proposal (or the save's own read
// before it locks) walks, and the save under the lock probes the number it
// found. Every other workstation's save waits only for that probe.
TEST_F(NumaraOkumasi, SayacGeriAlininiKilittenOnceYurur)
{
    KF_SKIP_ON_SQLSERVER("counts the embedded database's own steps; the server plans the probe itself");
    constexpr int Bu = 3000;
    for (const Havuz& h : havuzlar()) {
        SCOPED_TRACE(h.ad);
        sakla(db(), h, Bu);
        h.sayacKoy(db(), 1);
        test::AdimSayaci kilitte(db(), true, true);
        EXPECT_EQ(h.oner(db()), Bu + 1);
        {
            // The save, its own read before the lock included, goes on from
            // where the window's walk stopped: the run is walked once.
            test::AdimSayaci kayit(db(), true);
            EXPECT_EQ(h.kaydet(db()), Bu + 1);
            EXPECT_LT(kayit.enCok, 200) << kayit.enUzunu.toStdString();
        }
        EXPECT_LT(kilitte.enCok, 200) << kilitte.enUzunu.toStdString();
        // The save's own read before the lock does the walk where no window proposed.
        h.sayacKoy(db(), 1);
        EXPECT_EQ(h.kaydet(db()), Bu + 2);
        EXPECT_LT(kilitte.enCok, 200) << kilitte.enUzunu.toStdString();
    }
}

// A save under the lock reads its pool's counter once: the settings row (and
// the e-invoices' year row) as read for the number is what the counter's
// conditional write checks, no second reading of them before it.
TEST_F(NumaraOkumasi, KayitSayaciniBirKezOkur)
{
    KF_SKIP_ON_SQLSERVER("reads the embedded database's own statements");
    for (const Havuz& h : havuzlar()) {
        SCOPED_TRACE(h.ad);
        h.sayacKoy(db(), 5);
        test::AdimSayaci kilitte(db(), true, true);
        EXPECT_EQ(h.kaydet(db()), 5);
        EXPECT_EQ(kilitte.tablolar.value(QStringLiteral("FTSABIT")), 1);
        EXPECT_LE(kilitte.tablolar.value(QStringLiteral("FTEFATURASIRA")), 1);
        EXPECT_EQ(h.oner(db()), 6) << "the counter moved past the number taken";
    }
}

// Two workstations on one database: A reads its pool (the walk before the
// lock) and is held there while B saves – through the pool, and by storing
// numbers past it without moving the counter (a document typed with its
// number). A, released, never takes a number B holds.
TEST_F(NumaraOkumasi, IkiMasaAyniNumarayiAlmaz)
{
    for (const Havuz& h : havuzlar()) {
        SCOPED_TRACE(h.ad);
        auto b = test::openTestConnection(vt().yol(), false);
        sakla(db(), h, 300);
        // B saves through the pool while A holds.
        h.sayacKoy(db(), 1);
        EXPECT_EQ(h.oner(db()), 301);
        EXPECT_EQ(h.kaydet(*b), 301);
        h.ekle(*b, 302, true);
        EXPECT_EQ(h.kaydet(db()), 303);
        // B stores the numbers A found free, the counter left where it was.
        h.sayacKoy(db(), 1);
        EXPECT_EQ(h.oner(db()), 304);
        h.ekle(*b, 304, true);
        h.ekle(*b, 305, true);
        EXPECT_EQ(h.kaydet(db()), 306);
        EXPECT_EQ(h.kaydet(*b), 307);
    }
}

} // namespace
} // namespace test_numara_okumasi
