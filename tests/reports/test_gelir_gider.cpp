// The income/expense report's work table from its eight sources, and the
// totals, texts and verdict its layouts print.
#include "CariOrnekleri.h"
#include "DbFixture.h"
#include "IfadeKesici.h"
#include "TestBackEnd.h"

#include "core/DM1.h"
#include "core/dm/DegerKumeleri.h"
#include "reports/engine/Preparer.h"
#include "reports/incomeexpense/rules/GelirGiderMetinleri.h"
#include "reports/incomeexpense/rules/GelirGiderSatirlari.h"

#include <QSqlQuery>
#include <algorithm>
#include <gtest/gtest.h>

namespace test_gelir_gider {
using namespace kf;
using namespace kf::test;
using namespace kf::test::cari_ornekleri;

namespace {

Money para(const char* s) { return *Money::parse(QString::fromLatin1(s)); }

struct Satir {
    int gelirGider, belgeTipi;
    QString belgeNo;
    int adres, doviz;
    Money tutar, kdvOran, kdv, toplam;
    bool kapali;
};

class GelirGider : public DbFixture {
protected:
    int firma = 0, diger = 0;
    QList<int> adimlar;
    void SetUp() override
    {
        DbFixture::SetUp();
        firma = int(ekle(db(), "ADRES", {{"ADRESSAHIBICINSI", 0}, {"ADI", "GELİR LTD"}, {"IPTAL", 0}}));
        diger = int(ekle(db(), "ADRES", {{"ADRESSAHIBICINSI", 0}, {"ADI", "KARŞI LTD"}, {"IPTAL", 0}}));
    }
    QMap<QString, Satir> satirlar(int kullanici)
    {
        QMap<QString, Satir> out;
        QSqlQuery q = db().query(QStringLiteral("SELECT GELIRGIDER, BELGETIPI, BELGENO, ADRESID, DOVIZCINSI, TUTAR, KDVORAN, "
                                                "KDVTUTAR, TOPLAMTUTAR, KAPALI FROM FTGELIRGIDERRAPORTEMP WHERE KULLANICIID = :U"),
                                 {{QStringLiteral("U"), kullanici}});
        const Dialect& d = db().dialect();
        while (q.next()) {
            const Satir s{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toString(), q.value(3).toInt(),
                          q.value(4).toInt(), d.readMoney(q.value(5)).value_or(Money()), d.readMoney(q.value(6)).value_or(Money()),
                          d.readMoney(q.value(7)).value_or(Money()), d.readMoney(q.value(8)).value_or(Money()),
                          q.value(9).toBool()};
            out.insert(QString::number(s.belgeTipi) + u'/' + s.belgeNo, s);
        }
        return out;
    }
};

TEST_F(GelirGider, WorkTableFromTheEightSources)
{
    const QVariant mart = an(3, 10, 14, 0);
    fatura(db(), firma, mart, "1180", {{"FTFATURANO", 1}, {"FTKDV", 18}, {"FTKDVTUTARI", tl("180")}, {"FTKAPALI", 1}});
    fatura(db(), firma, mart, "590", {{"FTFATURANO", 2}, {"FTKDV", 18}, {"FTKDVTUTARI", tl("90")}}); // open
    fatura(db(), firma, mart, "100", {{"FTFATURANO", 3}, {"FTIPTAL", 1}});
    fatura(db(), firma, mart, "100", {{"FTFATURANO", 4}, {"FTLIRATURU", 2}});
    fatura(db(), firma, mart, "100", {{"FTFATURANO", 5}, {"EFATURASERVICE", 2}, {"EFATURASTATUS", 4}, {"EFATURATYPE", 1},
                                      {"EFATURAINVOICEID", "EFA2024000000005"}});
    fatura(db(), firma, mart, "100", {{"FTFATURANO", 6}, {"EFATURASERVICE", 2}, {"EFATURASTATUS", 8}});
    fatura(db(), firma, mart, "100", {{"FTFATURANO", 7}, {"EFATURASERVICE", 2}, {"EFATURASTATUS", 15}});
    fatura(db(), firma, mart, "100", {{"FTFATURANO", 8}, {"EFATURASERVICE", QVariant()}});
    fatura(db(), firma, an(4, 1), "100", {{"FTFATURANO", 9}});
    tahsilat(db(), firma, mart, "10", {{"FTTAHSILTURU", 0}, {"FTTAHSILMAKBUZUSIRANO", 21}});
    tahsilat(db(), firma, mart, "20", {{"FTTAHSILTURU", 1}, {"FTTAHSILMAKBUZUSIRANO", 22}, {"FTTMBANKA", "İŞ BANKASI"},
                                       {"FTTMBANKAHESAPNO", "1234-5678901234567"}});
    tahsilat(db(), firma, mart, "30", {{"FTTAHSILTURU", 2}, {"FTTAHSILMAKBUZUSIRANO", 23}, {"FTTCEKNO", "ÇEK-77"}});
    tahsilat(db(), firma, mart, "40", {{"FTTAHSILTURU", 3}, {"FTTAHSILMAKBUZUSIRANO", 24}, {"FTTMBANKA", "GARANTİ"},
                                       {"FTTMBANKAHESAPNO", "9"}});
    dekont(db(), firma, mart, "50", {{"FTDSIRANO", 31}, {"FTDKAPALI", 1}});
    dekont(db(), firma, mart, "50", {{"FTDSIRANO", 32}});                                 // open
    dekont(db(), firma, mart, "50", {{"FTDSIRANO", 33}, {"FTDKAPALI", 1}, {"FTDIPTAL", 1}}); // void
    dekont(db(), firma, mart, "1234567", {{"FTDSIRANO", 34}, {"FTDKAPALI", 1}, {"FTDLIRATURU", 0}});
    tediye(db(), firma, mart, "60", 41);
    virman(db(), firma, diger, mart, "100", 51);
    virman(db(), firma, diger, mart, "100", 52, 3);
    ekle(db(), "FTGIDERFATURASI", {{"FATURANO", "GF-1"}, {"FATURATARIHI", mart}, {"ADRESID", diger}, {"KAPALI", 1},
                                   {"TUTAR", tl("1000")}, {"KDVORAN", tl("20")}, {"KDVTUTAR", tl("200")}, {"TOPLAMTUTAR", tl("1200")}});
    ekle(db(), "FTGIDERFATURASI", {{"FATURANO", "GF-2"}, {"FATURATARIHI", mart}, {"ADRESID", diger}, {"KAPALI", 0},
                                   {"TUTAR", tl("10")}, {"KDVORAN", tl("20")}, {"KDVTUTAR", tl("2")}, {"TOPLAMTUTAR", tl("12")}});
    const qint64 odeme = ekle(db(), "FTODEMEMAKBUZU", {{"TARIHI", mart}, {"ADRESID", diger}, {"TUTAR", tl("70")}});
    ekle(db(), "FTGIDERFISI", {{"FISNO", "F-9"}, {"FISTARIHI", mart}, {"TUTAR", tl("5")}, {"KDVORAN", tl("20")},
                               {"KDVTUTAR", tl("1")}, {"TOPLAMTUTAR", tl("6")}});
    ekle(db(), "FTGIDERFISI", {{"FISNO", "F-10"}, {"FISTARIHI", an(2, 29, 23, 59)}, {"TOPLAMTUTAR", tl("6")}});

    const int n = GelirGiderSatirlariYaz(db(), 3, {2024, 3, false}, [&](int a) { adimlar << a; });
    EXPECT_EQ(adimlar, (QList<int>{1, 2, 3, 4, 5, 6, 7}));
    const QMap<QString, Satir> s = satirlar(3);
    EXPECT_EQ(n, s.size());
    EXPECT_EQ(s.size(), 3 + 4 + 2 + 1 + 2 + 2 + 1 + 1) << QStringList(s.keys()).join(u' ').toStdString();

    struct Beklenen {
        const char* anahtar;
        int gelirGider;
        const char* kdv;
        const char* toplam;
        bool kapali;
    };
    const Beklenen beklenenler[] = {
        {"0/A1", 0, "180", "1180", true},
        {"0/A2", 0, "90", "0", false},                 // open: its VAT counts, its amount not yet
        {"0/EFA2024000000005", 0, "0", "0", false},    // TÜRKKEP status 4 stays (open)
        {"1/T21", 0, "0", "10", true},
        {"2/İŞ BANKASI 1234-56789012", 0, "0", "20", true}, // cut to 24 characters
        {"3/ÇEK-77", 0, "0", "30", true},
        {"2/GARANTİ 9", 0, "0", "40", true},           // credit card as a bank collection
        {"4/31", 0, "0", "50", true},
        {"4/34", 0, "0", "1234567", true},             // TL(E) stored as it is
        {"5/Y41", 0, "0", "60", true},
        {"9/51", 0, "0", "100", true},
        {"10/51", 1, "0", "100", true},
        {"6/GF-1", 1, "200", "1200", true},
        {"6/GF-2", 1, "2", "0", false},
        {"8/F-9", 1, "1", "6", true},
    };
    for (const Beklenen& b : beklenenler) {
        ASSERT_TRUE(s.contains(QString::fromUtf8(b.anahtar))) << b.anahtar;
        const Satir& x = s[QString::fromUtf8(b.anahtar)];
        EXPECT_EQ(x.gelirGider, b.gelirGider) << b.anahtar;
        EXPECT_EQ(x.kdv, para(b.kdv)) << b.anahtar;
        EXPECT_EQ(x.toplam, para(b.toplam)) << b.anahtar;
        EXPECT_EQ(x.kapali, b.kapali) << b.anahtar;
    }
    EXPECT_EQ(s["4/34"].doviz, 0);
    EXPECT_EQ(s["6/GF-1"].tutar, para("1000"));
    EXPECT_EQ(s["10/51"].adres, diger);
    EXPECT_TRUE(s.contains(QStringLiteral("7/") + QString::number(odeme)));
    EXPECT_EQ(s["8/F-9"].adres, 0);

    // The box lets the undelivered e-invoices in (void and USD never).
    EXPECT_EQ(GelirGiderSatirlariYaz(db(), 3, {2024, 3, true}), s.size() + 3);
    // The whole year takes February's slip; another user's rows stay.
    GelirGiderSatirlariYaz(db(), 4, {2024, 0, false});
    EXPECT_EQ(satirlar(4).size(), s.size() + 2);
    EXPECT_EQ(satirlar(3).size(), s.size() + 3);

    // The share done is asked between the sources; stopped there, no half of
    // the run stays: the rows of the user's last run stay.
    QList<double> oranlar;
    EXPECT_THROW(GelirGiderSatirlariYaz(db(), 4, {2024, 0, true}, {},
                                        [&](double bitti) {
                                            oranlar << bitti;
                                            return oranlar.size() < 6;
                                        }),
                 report::Cancelled);
    ASSERT_GE(oranlar.size(), 6);
    EXPECT_TRUE(std::is_sorted(oranlar.begin(), oranlar.end()));
    EXPECT_LT(oranlar.back(), 1.0);
    EXPECT_EQ(satirlar(4).size(), s.size() + 2);
}

// The program's connection waits for the disk at every commit of the
// embedded file; the work table's deletions and parts do not, and the wait is
// back after them. The server is asked nothing of the kind.
TEST_F(GelirGider, TheRowsCommitsDoNotWaitForTheDisk)
{
    const bool gomulu = db().sqliteHandle() != nullptr;
    if (gomulu)
        db().exec(QStringLiteral("PRAGMA synchronous = FULL"));
    fatura(db(), firma, an(3, 10), "100", {{"FTFATURANO", 1}});
    fatura(db(), firma, an(3, 11), "100", {{"FTFATURANO", 2}});
    ASSERT_EQ(GelirGiderSatirlariYaz(db(), 4, {2024, 0, false}), 2);
    test::IfadeKesici k(db());
    EXPECT_EQ(GelirGiderSatirlariYaz(db(), 4, {2024, 0, false}), 2); // the last run's rows go first
    const QStringList& m = k.metinler();
    // The first and the last statement that starts so; -1 for none.
    const auto yer = [&m](const QString& bas, bool sonuncu) {
        int bulunan = -1;
        for (int i = 0; i < m.size() && (sonuncu || bulunan < 0); ++i)
            if (m[i].startsWith(bas))
                bulunan = i;
        return bulunan;
    };
    const auto ilk = [&yer](const QString& bas) { return yer(bas, false); };
    const auto son = [&yer](const QString& bas) { return yer(bas, true); };
    if (!gomulu) {
        EXPECT_TRUE(m.filter(QStringLiteral("synchronous")).isEmpty()) << m.join(u'\n').toStdString();
        return;
    }
    const int bekleme = ilk(QStringLiteral("PRAGMA synchronous = NORMAL"));
    const int geri = son(QStringLiteral("PRAGMA synchronous = 2"));
    EXPECT_TRUE(bekleme >= 0 && bekleme < ilk(QStringLiteral("DELETE FROM FTGELIRGIDERRAPORTEMP")))
        << m.join(u'\n').toStdString();
    EXPECT_GT(geri, son(QStringLiteral("INSERT INTO FTGELIRGIDERRAPORTEMP"))) << m.join(u'\n').toStdString();
    EXPECT_EQ(db().scalar(QStringLiteral("PRAGMA synchronous")).toInt(), 2);
}

TEST(GelirGiderMetinleri, TotalsVerdictAndPeriodTexts)
{
    GelirGiderToplami t;
    t.ekle(0, 1, para("180"), para("1180"));
    t.ekle(1, 1, para("200"), para("1200"));
    t.ekle(0, 0, para("0"), para("1234567"));     // TL(E): adds 1,23
    t.ekle(1, 1, para("0"), para("100"));         // the transfer's expense side
    t.ekle(0, 1, para("0"), para("100"));         // and its income side
    EXPECT_EQ(t.gelir, para("1281.23"));
    EXPECT_EQ(t.gider, para("1300"));
    EXPECT_EQ(t.kdvFarki(), para("20"));
    EXPECT_EQ(t.karar(), QStringLiteral("TRY  KDV alacağınız var."));
    t.ekle(0, 1, para("20"), para("0"));
    EXPECT_EQ(t.kdvFarki(), Money());
    EXPECT_EQ(t.karar(), QStringLiteral("TRY"));
    t.ekle(0, 0, para("1005000"), para("0"));    // 1,005 → 1,00 (half to even)
    EXPECT_EQ(t.gelirKdv, para("201"));
    EXPECT_EQ(t.karar(), QStringLiteral("TRY  KDV borcunuz var."));

    EXPECT_EQ(GelirGiderDonemMetni(0, "2024", "Mart"), QStringLiteral("Rapor Dönemi: 2024 - Mart"));
    EXPECT_EQ(GelirGiderDonemMetni(1, "2024", "Mart"), QStringLiteral("Rapor Dönemi: 2024"));
    EXPECT_EQ(GelirGiderKdvDonemi(0, "2024", "Mart"), QStringLiteral("2024 - Mart Dönemi KDV Farkı:"));
    EXPECT_EQ(GelirGiderKdvDonemi(1, "2024", "Mart"), QStringLiteral("2024 Dönemi KDV Farkı:"));
    EXPECT_EQ(GelirGiderBelgeTipi.metin(10), QStringLiteral("Virman(F.Alacak)"));
    EXPECT_EQ(GelirGiderBelgeTipi.metin(11), QString());
}

} // namespace
} // namespace test_gelir_gider
