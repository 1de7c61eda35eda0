// The totals of the invoice layouts, the discount amount and rate, and when
// leaving a field recomputes them.

#include <gtest/gtest.h>

#include "ParaYazdir.h"
#include "invoicing/totals/FaturaToplamlari.h"
#include "invoicing/totals/IskontoKurallari.h"
#include "invoicing/totals/ToplamOlaylari.h"

namespace test_fatura_toplamlari {
using namespace kf;

namespace {

Money m(const char* t) { return *Money::parse(QString::fromLatin1(t)); }
Decimal d(const char* t) { return *Decimal::parse(QString::fromLatin1(t)); }

FaturaTutarlari fatura(int tur, int efatura, const char* kdv, std::initializer_list<const char*> satirlar = {})
{
    FaturaTutarlari f;
    f.FTFATURATIPKODU = tur;
    f.EFATURATYPE = efatura;
    f.FTKDV = d(kdv);
    f.FTFATURATARIHI = QDateTime(QDate(2024, 5, 2), QTime(10, 0));
    int n = 0;
    for (const char* s : satirlar) {
        ++n;
        f.satir(n).STR = QStringLiteral("Satır ") + QString::number(n);
        f.satir(n).DEGER = m(s);
    }
    return f;
}

struct Toplamlar {
    const char* komisyon;
    const char* kdv;
    const char* onToplam;
    const char* toplam;
};

void toplamlarAyni(const FaturaTutarlari& f, const Toplamlar& t, const char* durum)
{
    EXPECT_EQ(f.FTKOMISYONTUTARI, m(t.komisyon)) << durum;
    EXPECT_EQ(f.FTKDVTUTARI, m(t.kdv)) << durum;
    EXPECT_EQ(f.FTONTOPLAMTUTAR, m(t.onToplam)) << durum;
    EXPECT_EQ(f.FTTOPLAMTUTAR, m(t.toplam)) << durum;
}

} // namespace

TEST(FaturaToplamlari, GoldenTable)
{
    struct Durum {
        const char* ad;
        FaturaTutarlari f;
        Toplamlar beklenen;
        const char* iskonto;
    };
    auto iskontolu = [](FaturaTutarlari f, const char* oran) {
        f.FTTOPLAMISKONTOORAN = d(oran);
        return f;
    };
    auto lira = [](FaturaTutarlari f, int tur) {
        f.FTLIRATURU = tur;
        return f;
    };
    auto tip2 = [](int efatura, int liraTuru) {
        FaturaTutarlari f = fatura(2, efatura, "18");
        f.FTLIRATURU = liraTuru;
        f.FTKOMISYONTUTARI = m("100.10");
        f.FTPULTUTAR = m("20.05");
        return f;
    };
    const Durum durumlar[] = {
        {"layout 3, paper, discount 10 %", iskontolu(fatura(3, 0, "20", {"100", "50"}), "10"),
         {"0", "27", "150", "162"}, "15"},
        {"layout 3, e-Fatura, discount 10 %", iskontolu(fatura(3, 1, "20", {"100", "50"}), "10"),
         {"0", "27", "150", "162"}, "15"},
        {"layout 4, e-Arşiv, per-row VAT with discount shares", iskontolu(fatura(4, 2, "18", {"33.33", "66.67", "0.01"}), "7"),
         {"0", "16.74", "100.01", "109.75"}, "7"},
        {"currency kind 0, e-invoice rounds each row to whole units", lira(fatura(3, 1, "2", {"25", "25"}), 0),
         {"0", "0", "50", "50"}, "0"},
        {"currency kind 0, paper rounds the whole", lira(fatura(3, 0, "2", {"25", "25"}), 0),
         {"0", "1", "50", "51"}, "0"},
        {"a negative row counts with its sign on an e-invoice", fatura(3, 1, "20", {"100", "-25"}),
         {"0", "15", "75", "90"}, "0"},
        {"rows adding up to 0 or less empty the totals", iskontolu(fatura(3, 1, "20", {"-10", "5"}), "10"),
         {"0", "0", "0", "0"}, "0"},
        {"layout 5 with income-tax withholding 20 %", fatura(5, 0, "18", {"1000", "500"}),
         {"1500", "270", "1770", "1470"}, "0"},
        {"layout 6 with discount 10 %", iskontolu(fatura(6, 0, "20", {"100", "50"}), "10"),
         {"150", "27", "162", "162"}, "15"},
        {"layout 2 with stamp duty 20.05, paper", tip2(0, 1), {"100.10", "21.63", "120.15", "141.78"}, "0"},
        {"layout 2 with stamp duty 20.05, e-Fatura", tip2(1, 1), {"100.10", "21.63", "120.15", "141.78"}, "0"},
        {"layout 2, currency kind 0", tip2(0, 0), {"100.10", "22", "120.15", "142.15"}, "0"},
    };
    for (Durum c : durumlar) {
        if (c.f.FTFATURATIPKODU == 5)
            c.f.FTMSFORAN = d("20");
        FaturaToplamHesapla(c.f);
        toplamlarAyni(c.f, c.beklenen, c.ad);
        EXPECT_EQ(c.f.FTTOPLAMISKONTO, m(c.iskonto)) << c.ad;
    }
}

TEST(FaturaToplamlari, Layout0CommissionAndRate)
{
    FaturaTutarlari f = fatura(0, 0, "18");
    f.FTLIRATURU = 0;
    struct Durum { const char* komisyon; const char* kdv; const char* toplam; };
    for (const Durum& c : {Durum{"1250", "225", "1475"}, Durum{"1253", "226", "1479"}}) {
        f.FTKOMISYONTUTARI = m(c.komisyon);
        Tip0KomisyonDegisti(f);
        EXPECT_EQ(f.FTKDVTUTARI, m(c.kdv));
        EXPECT_EQ(f.FTTOPLAMTUTAR, m(c.toplam));
    }
    // Without a rate the total is the commission and the VAT stays as it was;
    // without a commission the total is 0.
    f.FTKDV = Decimal();
    Tip0KomisyonDegisti(f);
    EXPECT_EQ(f.FTTOPLAMTUTAR, m("1253"));
    EXPECT_EQ(f.FTKDVTUTARI, m("226"));
    f.FTKOMISYONTUTARI = Money();
    Tip0KomisyonDegisti(f);
    EXPECT_EQ(f.FTTOPLAMTUTAR, Money());
    f.FTKOMISYONTUTARI = m("200");
    f.FTLIRATURU = 1;
    f.FTKDV = d("18");
    Tip0KdvOraniDegisti(f);
    EXPECT_EQ(f.FTKDVTUTARI, m("36"));
    EXPECT_EQ(f.FTTOPLAMTUTAR, m("236"));
}

TEST(FaturaToplamlari, Layout1WithholdingEndsOnFirstApril2003)
{
    struct Durum { QDateTime tarih; int lira; const char* stopaj; const char* bakiye; const char* msf; const char* toplam; };
    const Durum durumlar[] = {
        {QDateTime(QDate(2003, 3, 31), QTime(23, 59)), 1, "155", "1025", "11.62", "1013.38"}, // 11.625 to even
        {QDateTime(QDate(2003, 3, 31), QTime(23, 59)), 0, "155", "1025", "12", "1013"},
        {QDateTime(QDate(2003, 4, 1), QTime(0, 0)), 1, "0", "0", "0", "1180"},
        {QDateTime(QDate(2024, 1, 1), QTime(0, 0)), 0, "0", "0", "0", "1180"},
    };
    for (const Durum& c : durumlar) {
        FaturaTutarlari f = fatura(1, 1, "18");
        f.FTFATURATARIHI = c.tarih;
        f.FTLIRATURU = c.lira;
        f.FTKOMISYONTUTARI = m("1000");
        f.FTSTOPAJORAN = d("15.5");
        f.FTMSFORAN = d("7.5");
        Fatura2Hesap(f);
        const std::string ad = c.tarih.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(f.FTKDVTUTARI, m("180")) << ad;
        EXPECT_EQ(f.FTONTOPLAMTUTAR, m("1180")) << ad;
        EXPECT_EQ(f.FTSTOPAJ, m(c.stopaj)) << ad;
        EXPECT_EQ(f.FTSTOPAJBAKIYE, m(c.bakiye)) << ad;
        EXPECT_EQ(f.FTMSF, m(c.msf)) << ad;
        EXPECT_EQ(f.FTTOPLAMTUTAR, m(c.toplam)) << ad;
    }
    FaturaTutarlari bos = fatura(1, 0, "18");
    bos.FTSTOPAJ = bos.FTMSF = bos.FTTOPLAMTUTAR = m("5");
    Fatura2Hesap(bos);
    EXPECT_EQ(bos, [&] { FaturaTutarlari z = bos; z.FTSTOPAJ = z.FTMSF = z.FTTOPLAMTUTAR = Money(); return z; }());
}

TEST(FaturaToplamlari, EmptySumsAndUnknownKind)
{
    FaturaTutarlari f5 = fatura(5, 0, "18", {"-1"});
    f5.FTKOMISYONTUTARI = f5.FTMSF = f5.FTKDVTUTARI = m("9");
    Fatura6Hesap(f5);
    toplamlarAyni(f5, {"0", "0", "0", "0"}, "layout 5");
    EXPECT_EQ(f5.FTMSF, Money());

    FaturaTutarlari f6 = fatura(6, 0, "18");
    f6.FTTOPLAMISKONTO = m("3");
    f6.FTTOPLAMISKONTOORAN = d("2");
    f6.FTKOMISYONTUTARI = m("9");
    Fatura7Hesap(f6);
    toplamlarAyni(f6, {"0", "0", "0", "0"}, "layout 6");
    EXPECT_EQ(f6.FTTOPLAMISKONTO, m("3")) << "the discount keeps its values";

    // An unknown invoice kind leaves the VAT as it was; the totals around it follow.
    FaturaTutarlari f = fatura(3, 7, "20", {"100"});
    f.FTKDVTUTARI = m("3");
    FaturaMovelkanHesap(f);
    EXPECT_EQ(f.FTKDVTUTARI, m("3"));
    EXPECT_EQ(f.FTONTOPLAMTUTAR, m("100"));
    EXPECT_EQ(f.FTTOPLAMTUTAR, m("103"));
}

TEST(FaturaToplamlari, KdvHesapDiscountShare)
{
    EXPECT_EQ(KDVHesap(m("100"), d("20"), 1, m("150"), m("15")), m("18"));
    EXPECT_EQ(KDVHesap(m("100"), d("20"), 1, m("100"), Money()), m("20"));
    // Without an invoice total there is no share to take.
    EXPECT_EQ(KDVHesap(m("100"), d("20"), 1, Money(), m("15")), m("20"));
    EXPECT_EQ(STOPAJHesap(m("1000.10"), d("20"), 0), m("200"));
    EXPECT_EQ(STOPAJHesap(m("1000.10"), d("20"), 2), m("200.02"));
}

TEST(IskontoKurallari, AmountAndRate)
{
    FaturaTutarlari f = fatura(3, 0, "20", {"100", "50"});
    FaturaMovelkanHesap(f);
    f.FTTOPLAMISKONTO = m("20");
    EXPECT_TRUE(IskontoTutariDegisti(f).isEmpty());
    EXPECT_EQ(f.FTTOPLAMISKONTOORAN, d("13.333"));
    EXPECT_EQ(f.FTTOPLAMISKONTO, m("20")); // R2(150 × 13.333 %) = R2(19.9995)
    EXPECT_EQ(f.FTTOPLAMTUTAR, m("156"));

    f.FTTOPLAMISKONTOORAN = d("120");
    EXPECT_EQ(IskontoOraniCikisi(f, d("13.333")), IskontoOraniFazlaMesaji());
    EXPECT_EQ(f.FTTOPLAMISKONTOORAN, d("100"));
    EXPECT_EQ(f.FTTOPLAMISKONTO, m("150"));
    EXPECT_EQ(f.FTTOPLAMTUTAR, Money());
    // The message comes again on leaving the field unchanged above 100.
    f.FTTOPLAMISKONTOORAN = d("100.5");
    EXPECT_EQ(IskontoOraniCikisi(f, d("100.5")), IskontoOraniFazlaMesaji());

    f.FTTOPLAMISKONTO = m("300");
    EXPECT_EQ(IskontoTutariDegisti(f), IskontoOraniFazlaMesaji());
    EXPECT_EQ(f.FTTOPLAMISKONTOORAN, d("100"));
    EXPECT_EQ(f.FTTOPLAMISKONTO, m("150"));

    // Layout 6 takes its base from the commission.
    FaturaTutarlari f6 = fatura(6, 0, "20", {"200"});
    Fatura7Hesap(f6);
    f6.FTTOPLAMISKONTOORAN = d("5");
    IskontoOraniCikisi(f6, Decimal());
    EXPECT_EQ(f6.FTTOPLAMISKONTO, m("10"));
    EXPECT_EQ(f6.FTTOPLAMTUTAR, m("228"));

    // A discount typed while the base is 0 gives rate 0 and changes nothing else.
    FaturaTutarlari bos = fatura(3, 0, "20");
    bos.FTTOPLAMISKONTO = m("20");
    bos.FTTOPLAMISKONTOORAN = d("3");
    bos.FTTOPLAMTUTAR = m("1");
    EXPECT_TRUE(IskontoTutariDegisti(bos).isEmpty());
    EXPECT_EQ(bos.FTTOPLAMISKONTOORAN, Decimal());
    EXPECT_EQ(bos.FTTOPLAMISKONTO, m("20"));
    EXPECT_EQ(bos.FTTOPLAMTUTAR, m("1"));
}

TEST(ToplamOlaylari, LeavingAFieldUnchangedRecomputesNothing)
{
    ToplamOlaylari o;
    FaturaTutarlari f = fatura(3, 0, "20", {"100", "50"});
    f.FTTOPLAMTUTAR = m("1"); // stale on purpose: only a recomputation changes it
    EXPECT_TRUE(o.Girildi(ToplamAlani::SerbestSatir, f));
    ToplamCikisi c = o.Cikildi(ToplamAlani::SerbestSatir, f);
    EXPECT_FALSE(c.Hesaplandi);
    EXPECT_EQ(f.FTTOPLAMTUTAR, m("1"));

    o.Girildi(ToplamAlani::SerbestSatir, f);
    f.satir(2).DEGER = m("60");
    c = o.Cikildi(ToplamAlani::SerbestSatir, f);
    EXPECT_TRUE(c.Hesaplandi);
    EXPECT_FALSE(c.AlanKontrol);
    EXPECT_EQ(f.FTTOPLAMTUTAR, m("192"));

    // Moving an amount between two rows keeps the sum: nothing to recompute.
    o.Girildi(ToplamAlani::SerbestSatir, f);
    f.satir(1).DEGER = m("60");
    f.satir(2).DEGER = m("100");
    EXPECT_FALSE(o.Cikildi(ToplamAlani::SerbestSatir, f).Hesaplandi);

    // The colouring runs after the commission of layouts 0 to 2, changed or not.
    FaturaTutarlari f0 = fatura(0, 0, "18");
    f0.FTKOMISYONTUTARI = m("100");
    o.Girildi(ToplamAlani::KdvTutari, f0);
    c = o.Cikildi(ToplamAlani::KdvTutari, f0);
    EXPECT_FALSE(c.Hesaplandi);
    EXPECT_TRUE(c.AlanKontrol);
    f0.FTKOMISYONTUTARI = m("200");
    c = o.Cikildi(ToplamAlani::KdvTutari, f0);
    EXPECT_TRUE(c.Hesaplandi);
    EXPECT_EQ(f0.FTTOPLAMTUTAR, m("236"));
}

TEST(ToplamOlaylari, GroupsOfLayouts5And6)
{
    ToplamOlaylari o;
    FaturaTutarlari f = fatura(5, 0, "18", {"1000"});
    o.Girildi(ToplamAlani::MsfOrani, f);
    f.FTMSFORAN = d("20");
    EXPECT_TRUE(o.Cikildi(ToplamAlani::MsfOrani, f).Hesaplandi);
    EXPECT_EQ(f.FTMSF, m("200"));
    // Entering a row of layout 5 snapshots its rate too.
    o.Girildi(ToplamAlani::SerbestSatir, f);
    f.FTKDV = d("8");
    EXPECT_TRUE(o.Cikildi(ToplamAlani::SerbestSatir, f).Hesaplandi);
    EXPECT_EQ(f.FTKDVTUTARI, m("80"));

    FaturaTutarlari f6 = fatura(6, 0, "18", {"100"});
    o.Girildi(ToplamAlani::KdvOrani, f6);
    f6.FTKDV = d("20");
    EXPECT_TRUE(o.Cikildi(ToplamAlani::KdvOrani, f6).Hesaplandi);
    EXPECT_EQ(f6.FTTOPLAMTUTAR, m("120"));

    // Discount fields: the amount only when it changed, the rate's check always.
    FaturaTutarlari f3 = fatura(3, 0, "20", {"100", "50"});
    FaturaMovelkanHesap(f3);
    o.Girildi(ToplamAlani::IskontoTutari, f3);
    EXPECT_FALSE(o.Cikildi(ToplamAlani::IskontoTutari, f3).Hesaplandi);
    o.Girildi(ToplamAlani::IskontoOrani, f3);
    f3.FTTOPLAMISKONTOORAN = d("150");
    EXPECT_EQ(o.Cikildi(ToplamAlani::IskontoOrani, f3).Mesaj, IskontoOraniFazlaMesaji());
    EXPECT_EQ(f3.FTTOPLAMISKONTO, m("150"));
}

} // namespace test_fatura_toplamlari
