// The account statement's data: the carried-over balance and the rows of the
// period in the work table, on one small office of firms A and B.
#include "CariOrnekleri.h"
#include "DbFixture.h"
#include "IfadeKesici.h"

#include "core/DM1.h"
#include "platform/Dataset.h"
#include "reports/balance/rules/CariGenelListesi.h"
#include "reports/statement/rules/CariDevir.h"
#include "reports/statement/rules/CariHareketSatirlari.h"
#include "platform/Select.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

namespace test_cari_hareket {
using namespace kf;
using namespace kf::test;

namespace {

Money tl(const char* s) { return *Money::parse(QString::fromLatin1(s)); }

struct Satir {
    QString turu;
    QString seri;
    int no = 0;
    QDateTime tarih;
    Money borc, alacak, bakiye;
    QVariant dosyaYil, dosyaNo, faturaId;
    QString kapatilan;
    int efatura = 0;
};

class CariHareket : public DbFixture {
protected:
    CariOrnekleri o;
    void SetUp() override
    {
        DbFixture::SetUp();
        o = CariOrnekleriniYaz(db());
    }
    RaporIstegi donem(int firma, int doviz = 1, bool taslak = false) const
    {
        return {.ilk = o.ilk, .son = o.son, .firma = firma, .dovizCinsi = doviz, .taslakDahil = taslak};
    }

    QList<Satir> satirlar(int kullanici)
    {
        QList<Satir> out;
        QSqlQuery q = db().query(
            Select{.columns = QStringLiteral("FTTURU, FTSERI, FTSERINO, FTTARIH, FTBORC, FTALACAK, FTBAKIYE, FTDOSYAYIL, "
                                             "FTDOSYANO, FTFATURAID, FTKAPATILANFATURASTR, FTEFATURATYPE"),
                   .from = {QStringLiteral("FTCARIHAREKET")},
                   .where = {QStringLiteral("FTUSERID = :U")},
                   .orderBy = {{QStringLiteral("FTTARIH")}, OrderTerm::byText(QStringLiteral("FTTURU"))}},
            {{QStringLiteral("U"), kullanici}});
        const Dialect& d = db().dialect();
        while (q.next())
            out << Satir{q.value(0).toString(), q.value(1).toString(), q.value(2).toInt(), d.readDateTime(q.value(3)),
                         *d.readMoney(q.value(4)), *d.readMoney(q.value(5)), *d.readMoney(q.value(6)), q.value(7),
                         q.value(8), q.value(9), q.value(10).toString(), q.value(11).toInt()};
        return out;
    }
};

TEST_F(CariHareket, CarryOverSumsOpenDocumentsAndWholeReceiptsBeforeThePeriod)
{
    struct Durum {
        const char* ad;
        bool firmaB;
        int doviz;
        bool taslak;
        const char* borc;
        const char* alacak;
    };
    const Durum durumlar[] = {
        // 1 000 + 333 + 200 + 50 + 70; 400 + 30. Settled, void and filtered
        // invoices stay out; one whose settled flag was never set is open.
        {"TRY", false, 1, false, "1653", "430"},
        // The box lets the TÜRKKEP status 8 and the integrator-1 invoice in.
        {"TRY with undelivered e-invoices", false, 1, true, "1986", "430"},
        {"USD leaves TRY out", false, 2, false, "77", "0"},
        {"EUR", false, 3, false, "0", "0"},
        // Two old-lira notes of 1 005 000,00: the sum is rounded once (2,01,
        // where each alone would give 1,00); the old-lira transfer is not carried.
        {"old lira", true, 1, false, "2.01", "0"},
        {"old lira never in USD", true, 2, false, "0", "0"},
    };
    for (const Durum& d : durumlar) {
        const CariDevirTutarlari t = CariDevirHesapla(db(), donem(d.firmaB ? o.firmaB : o.firmaA, d.doviz, d.taslak));
        EXPECT_EQ(t.borc, tl(d.borc)) << d.ad;
        EXPECT_EQ(t.alacak, tl(d.alacak)) << d.ad;
        EXPECT_EQ(t.bakiye(), tl(d.borc) - tl(d.alacak)) << d.ad;
    }
}

// A brokerage's carry-over of 10^13 keeps its last cent: the sums are exact
// on both back ends, in the statement and in the balance list alike.
TEST_F(CariHareket, CarryOverOfTenTrillionKeepsItsCents)
{
    using namespace cari_ornekleri;
    const int f = int(ekle(db(), "ADRES", {{"ADRESSAHIBICINSI", 0}, {"ADI", QStringLiteral("BÜYÜK GÜMRÜK A.Ş.")}, {"IPTAL", 0}}));
    fatura(db(), f, an(1, 2), "10000000000000");
    for (int i = 0; i < 29; ++i) {
        fatura(db(), f, an(1, 3), "0.01");
        tahsilat(db(), f, an(1, 4), "0.01");
    }
    fatura(db(), f, an(3, 3), "1");
    const Money beklenen = tl("10000000000000.29");
    const CariDevirTutarlari t = CariDevirHesapla(db(), donem(f));
    EXPECT_EQ(t.borc, beklenen);
    EXPECT_EQ(t.alacak, tl("0.29"));
    const QList<CariGenelSatiri> l = CariGenelHesapla(db(), donem(f));
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].devreden, tl("10000000000000"));
    EXPECT_EQ(l[0].bakiye(), tl("10000000000001"));
}

// The largest amount a document holds is copied into the work table and
// read back to its last cent, as the server keeps it (no double on the way).
TEST_F(CariHareket, AFifteenDigitAmountKeepsItsCents)
{
    using namespace cari_ornekleri;
    const int f = int(ekle(db(), "ADRES", {{"ADRESSAHIBICINSI", 0}, {"ADI", QStringLiteral("EN BÜYÜK A.Ş.")}, {"IPTAL", 0}}));
    fatura(db(), f, an(3, 3), "99999999999999.99");
    ASSERT_EQ(CariHareketYaz(db(), 7, donem(f)), 1);
    const Satir s = satirlar(7).value(0);
    EXPECT_EQ(s.borc.toString(2).toStdString(), "99999999999999.99");
    EXPECT_EQ(s.bakiye.toString(2).toStdString(), "99999999999999.99");
}

TEST_F(CariHareket, OldLiraSumRoundsOnceHalfToEven)
{
    const struct {
        const char* eski;
        const char* yeni;
    } durumlar[] = {{"2010000", "2.01"}, {"1005000", "1.00"}, {"1015000", "1.02"}, {"1234567890", "1234.57"},
                    {"-1005000", "-1.00"}, {"-1015000", "-1.02"}, {"4999.99", "0.00"}};
    for (const auto& d : durumlar)
        EXPECT_EQ(EskiLiraToplami(tl(d.eski)), tl(d.yeni)) << d.eski;
}

TEST_F(CariHareket, PeriodRowsFollowTheKindTable)
{
    EXPECT_EQ(CariHareketYaz(db(), 7, donem(o.firmaA)), 11);
    const QList<Satir> s = satirlar(7);
    ASSERT_EQ(s.size(), 11);
    auto bul = [&](const char* tur, int no) -> const Satir& {
        for (const Satir& x : s)
            if (x.turu == QLatin1String(tur) && x.no == no) return x;
        ADD_FAILURE() << tur << no;
        static Satir bos;
        return bos;
    };
    struct Beklenen {
        const char* tur;
        int no;
        const char* borc;
        const char* alacak;
        const char* bakiye;
    };
    const Beklenen beklenenler[] = {
        {"F", 5, "600", "600", "0"},    // settled: nets to zero
        {"F", 12, "250", "0", "250"},   // last day 18:30
        {"F", 6, "444", "0", "444"},    // settled flag never set: open
        {"D", 31, "120.5", "0", "120.5"}, {"D", 32, "80", "80", "0"},
        {"Y", 7, "45", "0", "45"},
        {"B", 8, "0", "600", "0"},      {"C", 9, "0", "10", "0"}, {"K", 10, "0", "20", "0"},
        {"V", 4, "15", "0", "15"},      {"Z", 5, "0", "25", "0"},
    };
    for (const Beklenen& b : beklenenler) {
        const Satir& x = bul(b.tur, b.no);
        EXPECT_EQ(x.borc, tl(b.borc)) << b.tur << b.no;
        EXPECT_EQ(x.alacak, tl(b.alacak)) << b.tur << b.no;
        EXPECT_EQ(x.bakiye, tl(b.bakiye)) << b.tur << b.no;
    }

    // An invoice keeps only its day; other documents their time.
    EXPECT_EQ(bul("F", 12).tarih, QDateTime(QDate(2024, 3, 31), QTime(0, 0)));
    EXPECT_EQ(bul("D", 31).tarih, QDateTime(QDate(2024, 3, 8), QTime(16, 0)));
    EXPECT_EQ(bul("F", 12).seri, QStringLiteral("ABC"));
    EXPECT_EQ(bul("F", 12).efatura, 1);
    EXPECT_EQ(bul("D", 31).seri, QString());
    // The invoice's own file; a debit note's file by registration number and day,
    // the first of the two files of that day.
    EXPECT_EQ(bul("F", 5).dosyaNo.toInt(), 15);
    EXPECT_EQ(bul("D", 31).dosyaYil.toInt(), 2024);
    EXPECT_EQ(bul("D", 31).dosyaNo.toInt(), 42);
    EXPECT_TRUE(bul("D", 32).dosyaNo.isNull()) << "unknown registration number, typed quotes and all";
    EXPECT_EQ(bul("B", 8).faturaId.toLongLong(), o.kapatilanFatura);
    EXPECT_EQ(bul("B", 8).kapatilan, QStringLiteral("A-5"));
}

TEST_F(CariHareket, PeriodRowsOfOtherCurrenciesAndOldLira)
{
    // USD: only the USD collection.
    EXPECT_EQ(CariHareketYaz(db(), 7, donem(o.firmaA, 2)), 1);
    EXPECT_EQ(satirlar(7).value(0).alacak, tl("33"));

    // Old lira converted per document: 1 005 000,00 twice lists 1,00 twice;
    // an old-lira transfer of the period is listed too.
    EXPECT_EQ(CariHareketYaz(db(), 7, donem(o.firmaB)), 4);
    const QList<Satir> s = satirlar(7);
    ASSERT_EQ(s.size(), 4);
    EXPECT_EQ(s[0].borc, tl("1.00"));
    EXPECT_EQ(s[1].borc, tl("1.00"));
    EXPECT_EQ(s[2].borc, tl("1234.57"));
    EXPECT_EQ(s[2].bakiye, tl("1234.57"));
    EXPECT_EQ(s[3].turu, QStringLiteral("V"));
    EXPECT_EQ(s[3].borc, tl("2.50"));
}

TEST_F(CariHareket, TheBoxLetsUndeliveredEInvoicesIntoThePeriod)
{
    EXPECT_EQ(CariHareketYaz(db(), 7, donem(o.firmaA, 1, true)), 12); // status 15 too; void never
}

TEST_F(CariHareket, EachUserHasOwnRowsAndTextsAreCutToTheirColumns)
{
    // The embedded database keeps a longer text than its column declares.
    cari_ornekleri::tahsilat(db(), o.firmaA, cari_ornekleri::an(3, 30), "1",
                             {{"FTTKAPATILANFATURASTR", QStringLiteral("ÇOK UZUN FATURA METNİ 12345")},
                              {"FTTAHSILMAKBUZUSIRANO", 77}});
    CariHareketYaz(db(), 8, donem(o.firmaB));
    EXPECT_EQ(CariHareketYaz(db(), 7, donem(o.firmaA)), 12);
    EXPECT_EQ(CariHareketYaz(db(), 7, donem(o.firmaA)), 12) << "a second run starts from no rows";
    for (const Satir& x : satirlar(7)) {
        if (x.no == 77) {
            EXPECT_EQ(x.kapatilan, QStringLiteral("ÇOK UZUN FATURA"));
        }
    }
    CariHareketSil(db(), 7);
    EXPECT_TRUE(satirlar(7).isEmpty());
    EXPECT_EQ(satirlar(8).size(), 4);
}

// A period that starts on a day above 12 (13.01.2026–13.02.2026): the same
// rows and carry-over on either back end, its first and last day whole and
// nothing of the days around it. A server session that read the period's
// date texts day first would find no month 13 (or take 2 January for 1 February).
TEST_F(CariHareket, APeriodFromTheThirteenthGivesTheSameRowsOnEitherBackEnd)
{
    using namespace cari_ornekleri;
    const int f = int(ekle(db(), "ADRES", {{"ADRESSAHIBICINSI", 0}, {"ADI", QStringLiteral("ON ÜÇ A.Ş.")}, {"IPTAL", 0}}));
    const auto gun = [](int ay, int gun, int saat = 0, int dakika = 0) {
        return QVariant(QDateTime(QDate(2026, ay, gun), QTime(saat, dakika)));
    };
    fatura(db(), f, gun(1, 12, 23, 59), "1", {{"FTFATURANO", 1}});
    fatura(db(), f, gun(1, 13), "10", {{"FTFATURANO", 2}});
    tahsilat(db(), f, gun(2, 1, 9), "20", {{"FTTAHSILMAKBUZUSIRANO", 3}});
    dekont(db(), f, gun(2, 13, 18, 30), "40", {{"FTDSIRANO", 4}});
    fatura(db(), f, gun(2, 14), "80", {{"FTFATURANO", 5}});
    const RaporIstegi d{.ilk = {2026, 1, 13}, .son = {2026, 2, 13}, .firma = f};
    EXPECT_EQ(CariDevirHesapla(db(), d).borc, tl("1"));
    ASSERT_EQ(CariHareketYaz(db(), 7, d), 3);
    QStringList satir;
    for (const Satir& x : satirlar(7))
        satir << x.tarih.toString(QStringLiteral("dd.MM.yyyy HH:mm")) + u' ' + x.turu + QString::number(x.no);
    EXPECT_EQ(satir, QStringList({"13.01.2026 00:00 F2", "01.02.2026 09:00 T3", "13.02.2026 18:30 D4"}));
}

// A run that fails halfway (its third source's INSERT) leaves the user's rows
// of the last run as they were: never half of a statement.
TEST_F(CariHareket, AFailedRunKeepsTheRowsOfTheLastOne)
{
    ASSERT_EQ(CariHareketYaz(db(), 7, donem(o.firmaA)), 11);
    const auto anahtarlar = [&] {
        QStringList out;
        for (const Satir& x : satirlar(7))
            out << x.turu + QString::number(x.no);
        return out;
    };
    const QStringList once = anahtarlar();
    {
        // BEGIN, DELETE, two sources, then the third breaks.
        IfadeKesici kesici(db(), IfadeKesici::Ne::Bozdur, 5);
        EXPECT_THROW(CariHareketYaz(db(), 7, donem(o.firmaB)), DbError);
    }
    EXPECT_EQ(anahtarlar(), once);
}

} // namespace
} // namespace test_cari_hareket
