// The balance list of all firms: equal to the statement of every firm, the
// firm list's rules as a table of cases, and the work table it writes.
#include "CariOrnekleri.h"
#include "DbFixture.h"
#include "TestBackEnd.h"

#include "core/DM1.h"
#include "reports/balance/rules/CariGenelListesi.h"
#include "reports/statement/rules/CariDevir.h"
#include "reports/statement/rules/CariHareketSatirlari.h"

#include <QRandomGenerator>
#include <QSqlQuery>
#include <sqlite3.h>
#include <gtest/gtest.h>

namespace test_cari_genel {
using namespace kf;
using namespace kf::test;
using namespace kf::test::cari_ornekleri;

namespace {

Money tl(const char* s) { return *Money::parse(QString::fromLatin1(s)); }

class CariGenel : public DbFixture {
protected:
    CariOrnekleri o;
    void SetUp() override
    {
        DbFixture::SetUp();
        o = CariOrnekleriniYaz(db());
    }
    RaporIstegi istek(int doviz = 1, int firma = 0, bool tum = false, bool sifir = false, bool taslak = false) const
    {
        return {.ilk = o.ilk, .son = o.son, .firma = firma, .dovizCinsi = doviz, .taslakDahil = taslak,
                .sifirBakiyeDahil = sifir, .iptalFirmalarDahil = tum};
    }
    static const CariGenelSatiri* bul(const QList<CariGenelSatiri>& l, int firma)
    {
        for (const CariGenelSatiri& s : l)
            if (s.firma == firma) return &s;
        return nullptr;
    }
};

// Thirty firms with documents of every source, both sides of the period,
// settled, open and never marked, e-invoice statuses, three currencies and
// old lira: each firm's row holds the sums of its statement.
TEST_F(CariGenel, EveryFirmEqualsItsStatement)
{
    QRandomGenerator r(20240301);
    QList<int> firmalar;
    for (int i = 0; i < 30; ++i)
        firmalar << int(ekle(db(), "ADRES", {{"ADRESSAHIBICINSI", 0}, {"ADI", QStringLiteral("FİRMA %1").arg(i)}, {"IPTAL", 0}}));
    const int durumlar[] = {0, 1, 3, 4, 8, 15};
    for (int n = 0; n < 900; ++n) {
        const int f = firmalar[r.bounded(30)];
        const QVariant t = QDateTime(QDate(2024, 1, 1).addDays(r.bounded(120)), QTime(r.bounded(24), r.bounded(60)));
        const QByteArray tutar = QByteArray::number(r.bounded(1, 100000)) + '.' + QByteArray::number(r.bounded(10, 99));
        const int doviz = r.bounded(4);
        const auto bayrak = [&r](int birOlasiligi) -> QVariant {
            const int x = r.bounded(birOlasiligi + 1);
            return x == 0 ? QVariant() : QVariant(x == 1 ? 1 : 0);
        };
        switch (r.bounded(6)) {
        case 0:
            fatura(db(), f, t, tutar.constData(), {{"FTLIRATURU", doviz}, {"FTKAPALI", bayrak(2)}, {"FTIPTAL", bayrak(8)},
                                      {"EFATURASERVICE", r.bounded(3)}, {"EFATURASTATUS", durumlar[r.bounded(6)]}});
            break;
        case 1:
            dekont(db(), f, t, tutar.constData(), {{"FTDLIRATURU", doviz}, {"FTDKAPALI", bayrak(2)}, {"FTDIPTAL", bayrak(8)}});
            break;
        case 2: tediye(db(), f, t, tutar.constData(), n, doviz); break;
        case 3: tahsilat(db(), f, t, tutar.constData(), {{"FTTMLIRATURU", doviz}, {"FTTAHSILTURU", r.bounded(4)}}); break;
        default: virman(db(), f, firmalar[r.bounded(30)], t, tutar.constData(), n, doviz); break;
        }
    }
    for (int doviz : {1, 2, 3})
        for (bool taslak : {false, true}) {
            const QList<CariGenelSatiri> liste = CariGenelHesapla(db(), istek(doviz, 0, false, true, taslak));
            for (int f : firmalar) {
                const RaporIstegi d = istek(doviz, f, false, false, taslak);
                CariHareketYaz(db(), 9, d);
                Money borc, alacak;
                {
                    QSqlQuery q = db().query(QStringLiteral("SELECT SUM(FTBORC), SUM(FTALACAK) FROM FTCARIHAREKET WHERE FTUSERID = 9"));
                    ASSERT_TRUE(q.next());
                    borc = db().dialect().readMoney(q.value(0)).value_or(Money());
                    alacak = db().dialect().readMoney(q.value(1)).value_or(Money());
                }
                const Money devreden = CariDevirHesapla(db(), d).bakiye();
                const CariGenelSatiri* s = bul(liste, f);
                const CariGenelSatiri bos;
                const CariGenelSatiri& x = s ? *s : bos;
                EXPECT_EQ(x.borc, borc) << f << " currency " << doviz;
                EXPECT_EQ(x.alacak, alacak) << f << " currency " << doviz;
                EXPECT_EQ(x.devreden, devreden) << f << " currency " << doviz;
            }
        }
}

// Each source's sums come from an index that holds every column they read,
// in the order of the firms: a year of a million invoices is not read row by row.
TEST_F(CariGenel, EachSourceIsSummedFromAnIndex)
{
    KF_SKIP_ON_SQLSERVER("reads the embedded file's query plans");
    QStringList sorgular;
    sqlite3_trace_v2(db().sqliteHandle(), SQLITE_TRACE_STMT,
                     [](unsigned, void* l, void* st, void*) {
                         const QString sql = QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(st)));
                         if (sql.contains(QLatin1String("GROUP BY")))
                             static_cast<QStringList*>(l)->append(sql);
                         return 0;
                     },
                     &sorgular);
    CariGenelHesapla(db(), istek());
    sqlite3_trace_v2(db().sqliteHandle(), 0, nullptr, nullptr);
    ASSERT_EQ(sorgular.size(), int(CariKaynaklar().size()));
    for (const QString& sql : sorgular) {
        QStringList plan;
        QSqlQuery q = db().query(QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
        while (q.next())
            plan << q.value(3).toString();
        const QString p = plan.join(u'|');
        EXPECT_TRUE(p.contains(QLatin1String(" B USING COVERING INDEX")) && !p.contains(QLatin1String("TEMP B-TREE")))
            << sql.toStdString() << "\n" << p.toStdString();
    }
}

TEST_F(CariGenel, OldLiraOfThePeriodCountsAsTheStatementListsIt)
{
    // Firm B: two old-lira debit notes of 1 005 000,00 in the period list
    // 1,00 + 1,00 on the statement, and so here; its old-lira transfer of the
    // period lists 2,50 and counts 2,50. Before the period both round each
    // source's sum once (2,01) and carry no old-lira transfer.
    const QList<CariGenelSatiri> l = CariGenelHesapla(db(), istek(1, o.firmaB));
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].devreden, tl("2.01"));
    EXPECT_EQ(l[0].borc, tl("1.00") + tl("1.00") + tl("1234.57") + tl("2.50"));
    const QList<CariGenelSatiri> karsi = CariGenelHesapla(db(), istek(1, o.digerFirma, false, true));
    ASSERT_EQ(karsi.size(), 1);
    EXPECT_EQ(karsi[0].alacak, tl("15") + tl("2.50"));
    CariHareketYaz(db(), 9, istek(1, o.firmaB));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM FTCARIHAREKET WHERE FTUSERID = 9 AND FTBORC = 1")).toInt(), 2);
}

TEST_F(CariGenel, WhichFirmsAreListed)
{
    using namespace cari_ornekleri;
    const int usd = int(ekle(db(), "ADRES", {{"ADRESSAHIBICINSI", 0}, {"ADI", "USD LTD"}, {"IPTAL", 0}}));
    fatura(db(), usd, an(3, 3), "10", {{"FTLIRATURU", 2}});
    const int iptal = int(ekle(db(), "ADRES", {{"ADRESSAHIBICINSI", 0}, {"ADI", QStringLiteral("İPTAL A.Ş.")}, {"IPTAL", 1}}));
    dekont(db(), iptal, an(3, 3), "10");
    const int adressiz = 9999;
    tahsilat(db(), adressiz, an(3, 3), "10");
    const int tediyeci = int(ekle(db(), "ADRES", {{"ADRESSAHIBICINSI", 0}, {"ADI", QStringLiteral("TEDİYE LTD")}, {"IPTAL", 0}}));
    tediye(db(), tediyeci, an(3, 3), "10");
    const int sifir = int(ekle(db(), "ADRES", {{"ADRESSAHIBICINSI", 0}, {"ADI", QStringLiteral("SIFIR LTD")}, {"IPTAL", 0}}));
    dekont(db(), sifir, an(2, 3), "100");                       // carried over 100
    tahsilat(db(), sifir, an(3, 3), "100");                     // the period nets −100
    const int filtreli = int(ekle(db(), "ADRES", {{"ADRESSAHIBICINSI", 0}, {"ADI", "FILTRE"}, {"IPTAL", 0}}));
    fatura(db(), filtreli, an(2, 3), "5", {{"EFATURASERVICE", 1}});
    fatura(db(), filtreli, an(3, 3), "7", {{"EFATURASERVICE", 2}, {"EFATURASTATUS", 8}});
    tediye(db(), 0, an(3, 3), "10");                             // no firm
    db().exec(QStringLiteral("INSERT INTO FTTAHSILMAKBUZU (FTTMTOPLAMTUTAR, FTTMLIRATURU, FTTAHSILMAKBUZUTARIHI) "
                             "VALUES (5, 1, :T)"),
              {{QStringLiteral("T"), an(3, 3)}});

    struct Durum {
        const char* ad;
        RaporIstegi istek;
        QList<int> var;
        QList<int> yok;
    };
    const Durum durumlar[] = {
        {"TRY", istek(1), {o.firmaA, o.firmaB, tediyeci}, {usd, iptal, adressiz, sifir, filtreli, 0}},
        {"zero balances kept", istek(1, 0, false, true), {sifir, filtreli, o.digerFirma}, {usd, iptal, adressiz}},
        {"cancelled and unknown firms", istek(1, 0, true), {iptal, adressiz, tediyeci}, {usd, sifir, 0}},
        {"USD", istek(2), {usd, o.firmaA}, {o.firmaB, tediyeci}},
    };
    for (const Durum& d : durumlar) {
        const QList<CariGenelSatiri> l = CariGenelHesapla(db(), d.istek);
        for (int f : d.var) EXPECT_NE(bul(l, f), nullptr) << d.ad << " lists " << f;
        for (int f : d.yok) EXPECT_EQ(bul(l, f), nullptr) << d.ad << " leaves out " << f;
    }
    const QList<CariGenelSatiri> z = CariGenelHesapla(db(), istek(1, 0, false, true));
    EXPECT_EQ(bul(z, sifir)->devreden, tl("100"));
    EXPECT_EQ(bul(z, sifir)->alacak, tl("100"));
    EXPECT_TRUE(bul(z, filtreli)->bakiye().isZero()) << "the filtered e-invoices count on neither side";
    EXPECT_EQ(bul(z, tediyeci)->borc, tl("10"));
    // 1 000 + 333 (settled flag never set) + 200 + 50 + 70 − 400 − 30.
    EXPECT_EQ(bul(z, o.firmaA)->devreden, tl("1223"));

    // A chosen firm: at most one row in every combination.
    for (int doviz : {1, 2, 3})
        for (bool tum : {false, true})
            for (bool sif : {false, true})
                for (int f : {o.firmaA, iptal, usd}) {
                    const QList<CariGenelSatiri> l = CariGenelHesapla(db(), istek(doviz, f, tum, sif));
                    EXPECT_LE(l.size(), 1);
                    for (const CariGenelSatiri& s : l) EXPECT_EQ(s.firma, f);
                }
}

TEST_F(CariGenel, RowsReplaceTheUsersOwnAndLongNamesAreCut)
{
    QList<CariGenelSatiri> satirlar;
    for (int i = 0; i < 250; ++i)
        satirlar << CariGenelSatiri{i + 1, QString(70, u'Ş'), tl("1.5"), tl("2"), tl("0.25")};
    CariGenelYaz(db(), 4, {CariGenelSatiri{1, "B", {}, {}, {}}});
    CariGenelYaz(db(), 3, satirlar);
    CariGenelYaz(db(), 3, satirlar);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM FTCARIGENEL WHERE FTCGUSERID = 3")).toInt(), 250);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM FTCARIGENEL WHERE FTCGUSERID = 4")).toInt(), 1);
    EXPECT_EQ(*db().dialect().readMoney(db().scalar(QStringLiteral("SELECT SUM(FTCGBAKIYE) FROM FTCARIGENEL WHERE FTCGUSERID = 3"))),
              tl("3.25") * 250);
    const QList<CariGenelSatiri> l = CariGenelHesapla(db(), istek(1, o.firmaA));
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].ad, QStringLiteral("ÇAĞ DIŞ TİC. A.Ş."));
}

} // namespace
} // namespace test_cari_genel
