// Invoice lines of the layouts and the maximum-fee check.

#include <gtest/gtest.h>

#include "ParaYazdir.h"
#include "invoicing/lines/AzamiUcretKontrol.h"
#include "invoicing/lines/FaturaSatirlari.h"
#include "invoicing/totals/FaturaToplamlari.h"

namespace test_fatura_satirlari {
using namespace kf;

namespace {

Money m(const char* t) { return *Money::parse(QString::fromLatin1(t)); }
Decimal d(const char* t) { return *Decimal::parse(QString::fromLatin1(t)); }

struct Satir {
    const char* str;
    const char* kodu;
    const char* deger;
};

FaturaTutarlari serbest(int tur, const char* kdv, std::initializer_list<Satir> satirlar)
{
    FaturaTutarlari f;
    f.FTFATURATIPKODU = tur;
    f.FTKDV = d(kdv);
    int n = 0;
    for (const Satir& s : satirlar) {
        SerbestSatir& r = f.satir(++n);
        r.STR = QString::fromUtf8(s.str);
        r.KODU = QString::fromUtf8(s.kodu);
        r.DEGER = m(s.deger);
    }
    return f;
}

Money toplam(const TFaturaLines& l, Money TFaturaLine::*alan)
{
    Money s;
    for (const TFaturaLine& x : l.Satir)
        s += x.*alan;
    return s;
}

} // namespace

TEST(FaturaSatirlari, CommissionLayoutsGiveOneLineAlways)
{
    FaturaTutarlari f;
    f.FTKOMISYONTIPIKODU = QStringLiteral("K1");
    TFaturaLines l0;
    EXPECT_EQ(Tip1FaturaSatirlari(f, QStringLiteral("MÜŞAVİRLİK"), l0), 1);
    EXPECT_EQ(l0.Satir.first().Aciklama, QStringLiteral("MÜŞAVİRLİK"));
    EXPECT_EQ(l0.Satir.first().Kod, QStringLiteral("K1"));
    f.FTFATURATIPKODU = 1;
    f.FTKOMISYONTUTARI = m("1000");
    f.FTKDV = d("18");
    f.FTKDVTUTARI = m("180");
    f.FTSTOPAJ = m("150");
    TFaturaLines l1;
    EXPECT_EQ(FaturaSatirlari(f, QString(), l1), 1);
    EXPECT_EQ(l1.Satir.first().Aciklama, QStringLiteral("KOMİSYON TUTARI"));
    EXPECT_EQ(l1.Satir.first().KDVTutar, m("180"));
    EXPECT_EQ(l1.Satir.first().STOPAJTutar, Money()) << "the old withholding is not carried";
}

TEST(FaturaSatirlari, Layout2LinesSettleTheVatOnTheLast)
{
    FaturaTutarlari f;
    f.FTFATURATIPKODU = 2;
    f.FTKDV = d("18");
    f.FTILGI = QStringLiteral("MÜŞAVİRLİK HİZMETİ");
    f.FTPULSTR = QStringLiteral("PUL-BEYANNAME VE FOTOKOPİ");
    TFaturaLines bos;
    EXPECT_EQ(Tip3FaturaSatirlari(f, bos), 0);

    f.FTKOMISYONTUTARI = m("100.10");
    f.FTPULTUTAR = m("20.05");
    struct Durum { int lira; int efatura; const char* ikinciKdv; };
    for (const Durum& c : {Durum{1, 0, "3.61"}, Durum{0, 0, "3.98"}}) {
        f.FTLIRATURU = c.lira;
        f.EFATURATYPE = c.efatura;
        f.FTSUPALANTUTAR = Money();
        Fatura3Hesap(f); // 21.63, or 22 in whole units
        f.FTSUPALANTUTAR = m("-5"); // not positive: no line
        TFaturaLines l;
        ASSERT_EQ(Tip3FaturaSatirlari(f, l), 2);
        EXPECT_EQ(l.Satir[0].Aciklama, QStringLiteral("MÜŞAVİRLİK HİZMETİ"));
        EXPECT_EQ(l.Satir[1].Aciklama, QStringLiteral("PUL-BEYANNAME VE FOTOKOPİ"));
        EXPECT_EQ(l.Satir[0].KDVTutar, m("18.02"));
        EXPECT_EQ(l.Satir[1].KDVTutar, m(c.ikinciKdv)) << c.lira;
        EXPECT_EQ(l.Satir[1].SatirNo, 2);
        EXPECT_EQ(toplam(l, &TFaturaLine::KDVTutar), f.FTKDVTUTARI);
    }
}

TEST(FaturaSatirlari, FreeRows)
{
    FaturaTutarlari f = serbest(3, "20", {{"MÜŞAVİRLİK", "M1", "100"}, {"", "", "70"}, {"NAKLİYE", "N1", "50"},
                                          {"İADE", "", "-25"}});
    f.FTLIRATURU = 1;
    FaturaMovelkanHesap(f);
    TFaturaLines l;
    ASSERT_EQ(ArrayTipFaturaSatirlari(f, 14, l), 3) << "a row without a text gives no line";
    EXPECT_EQ(l.Count, 3);
    EXPECT_EQ(l.Satir[1].SatirNo, 2) << "numbered without gaps";
    EXPECT_EQ(l.Satir[1].Aciklama, QStringLiteral("NAKLİYE"));
    const TFaturaLine& iade = l.Satir[2];
    EXPECT_EQ(iade.Aciklama, QStringLiteral("İADE (-25 TL)"));
    EXPECT_EQ(iade.Tutar, m("-25"));
    EXPECT_EQ(iade.KDVTutar, Money());
    EXPECT_EQ(iade.KDVOran, Decimal());

    struct Para { int lira; const char* metin; };
    for (const Para& p : {Para{2, "İADE (-25 USD)"}, Para{3, "İADE (-25 EUR)"}, Para{0, "İADE (-25 )"}}) {
        f.FTLIRATURU = p.lira;
        TFaturaLines x;
        ArrayTipFaturaSatirlari(f, 14, x);
        EXPECT_EQ(x.Satir[2].Aciklama, QString::fromUtf8(p.metin));
    }
    f.satir(4).DEGER = m("-25.5");
    f.FTLIRATURU = 1;
    TFaturaLines ondalik;
    ArrayTipFaturaSatirlari(f, 14, ondalik);
    EXPECT_EQ(ondalik.Satir[2].Aciklama, QStringLiteral("İADE (-25,5 TL)"));
}

TEST(FaturaSatirlari, DiscountAndVatSharesAddUp)
{
    // Rows 100 and 50, discount 15 on 150, VAT 20 %.
    FaturaTutarlari f = serbest(3, "20", {{"A", "", "100"}, {"B", "", "50"}});
    f.FTTOPLAMISKONTOORAN = d("10");
    FaturaMovelkanHesap(f);
    TFaturaLines l;
    ArrayTipFaturaSatirlari(f, 14, l);
    EXPECT_EQ(l.Satir[0].ISKONTOTutar, m("10"));
    EXPECT_EQ(l.Satir[1].ISKONTOTutar, m("5"));
    EXPECT_EQ(l.Satir[0].ISKONTOOran, d("10"));
    EXPECT_EQ(l.Satir[0].KDVTutar, m("18"));
    EXPECT_EQ(l.Satir[1].KDVTutar, m("9"));

    // Three thirds: the shares leave a cent over, which the last positive line takes.
    FaturaTutarlari t = serbest(4, "18", {{"A", "", "10"}, {"B", "", "10"}, {"C", "", "10"}, {"D", "", "-1"}});
    t.FTTOPLAMISKONTO = m("1");
    t.EFATURATYPE = 0;
    FaturaMovelkanHesap(t);
    ASSERT_EQ(t.FTONTOPLAMTUTAR, m("29"));
    TFaturaLines u;
    ArrayTipFaturaSatirlari(t, 14, u);
    EXPECT_EQ(toplam(u, &TFaturaLine::ISKONTOTutar), t.FTTOPLAMISKONTO);
    EXPECT_EQ(toplam(u, &TFaturaLine::KDVTutar), t.FTKDVTUTARI);
    EXPECT_EQ(u.Satir[3].ISKONTOTutar, Money()) << "a negative line takes no share";
    EXPECT_EQ(u.Satir[2].ISKONTOOran, Money::percentOf(u.Satir[2].ISKONTOTutar, m("10"), HundredThousandths));

    // Layout 5 with withholding: the withholding of the lines adds up to FTMSF.
    FaturaTutarlari g = serbest(5, "18", {{"A", "", "333.33"}, {"B", "", "333.33"}});
    g.FTMSFORAN = d("20");
    g.FTLIRATURU = 0;
    Fatura6Hesap(g);
    TFaturaLines v;
    ArrayTipFaturaSatirlari(g, 5, v);
    EXPECT_EQ(toplam(v, &TFaturaLine::STOPAJTutar), g.FTMSF);
    EXPECT_EQ(toplam(v, &TFaturaLine::KDVTutar), g.FTKDVTUTARI) << "whole-unit VAT ends up on the last line";
    EXPECT_EQ(v.Satir[0].STOPAJOran, d("20"));

    // Discount without a pre-total: no share, and the last line takes the whole discount.
    FaturaTutarlari h = serbest(3, "20", {{"A", "", "100"}});
    h.FTTOPLAMISKONTO = m("10");
    TFaturaLines w;
    ArrayTipFaturaSatirlari(h, 14, w);
    EXPECT_EQ(w.Satir[0].ISKONTOTutar, m("10"));
    EXPECT_EQ(w.Satir[0].ISKONTOOran, d("10"));
}

namespace {

struct AzamiDurum : ::testing::Test {
    FaturaTutarlari f;
    QStringList sorular;
    bool yanit = true;
    AzamiUcretSonucu calistir(bool kilitli = false, const char* azami = "1000")
    {
        return AzamiUcretKontrol(f, kilitli, m(azami), [&](const QString& s) {
            sorular << s;
            return yanit;
        });
    }
};

} // namespace

TEST_F(AzamiDurum, ExcessTakenFromTheIth13Row)
{
    f = serbest(3, "20", {{"GÜMRÜK", "İTH-1", "800"}, {"EK", "İTH-13", "400"}, {"DİĞER", "", "300"}});
    f.FTILGI = QStringLiteral("KONU ");
    FaturaMovelkanHesap(f);
    const AzamiUcretSonucu s = calistir();
    ASSERT_EQ(sorular.size(), 1);
    EXPECT_EQ(sorular.first(), QStringLiteral("Yapılacak İskonto Tutarı: 200 Bu tutar İTH-13 kodlu satırlara iskonto "
                                              "olarak uygulanacaktır! Onaylıyormusunuz?"));
    EXPECT_EQ(s.tur, AzamiUcretSonucu::Tur::Bilgi);
    EXPECT_EQ(s.mesaj, QStringLiteral("İşlem tamamlandı"));
    EXPECT_EQ(f.satir(2).DEGER, m("200"));
    EXPECT_EQ(f.satir(1).DEGER, m("800"));
    EXPECT_EQ(f.FTILGI, QStringLiteral("KONU İNDİRİM: 200"));
    EXPECT_EQ(f.FTONTOPLAMTUTAR, m("1300")) << "the layout's totals follow";
}

TEST_F(AzamiDurum, SharesAmongIth13Rows)
{
    f = serbest(4, "20", {{"A", "ITH-13", "100"}, {"B", "İTH-13", "200"}, {"C", "İTH-1", "800"}});
    const AzamiUcretSonucu s = calistir();
    EXPECT_EQ(s.mesaj, QStringLiteral("İşlem tamamlandı"));
    EXPECT_EQ(f.satir(1).DEGER, m("66.67")); // 100 − 33.33
    EXPECT_EQ(f.satir(2).DEGER, m("133.33")); // 200 − 66.67
    EXPECT_EQ(f.FTILGI, QStringLiteral("İNDİRİM: 100"));
}

TEST_F(AzamiDurum, NoRowGoesBelowZero)
{
    f = serbest(5, "20", {{"A", "İTH-13", "100"}, {"B", "İTH-1", "2000"}});
    const AzamiUcretSonucu s = calistir();
    EXPECT_EQ(f.satir(1).DEGER, Money());
    EXPECT_EQ(s.mesaj, QStringLiteral("İşlem tamamlandı fakat 1000 tutar için iskonto yapılacak yeterli İTH-13 "
                                      "kalemi bulunamadı! Lütfen kontrol ediniz."));
    EXPECT_EQ(f.FTILGI, QStringLiteral("İNDİRİM: 100")) << "notes what was taken";

    // No İTH-13 row: nothing changes and nothing is noted, the message names the whole excess.
    f = serbest(3, "20", {{"A", "İTH-1", "1500"}});
    const AzamiUcretSonucu yok = calistir();
    EXPECT_EQ(f.satir(1).DEGER, m("1500"));
    EXPECT_TRUE(f.FTILGI.isEmpty());
    EXPECT_TRUE(yok.mesaj.startsWith(QStringLiteral("İşlem tamamlandı fakat 500 tutar")));

    // İTH-13 rows adding up to 0 give no proportion: nothing is taken from them.
    f = serbest(3, "20", {{"A", "İTH-13", "50"}, {"B", "İTH-13", "-50"}, {"C", "İTH-1", "1200"}});
    const AzamiUcretSonucu sifir = calistir();
    EXPECT_EQ(f.satir(1).DEGER, m("50"));
    EXPECT_EQ(f.satir(2).DEGER, m("-50"));
    EXPECT_TRUE(sifir.mesaj.startsWith(QStringLiteral("İşlem tamamlandı fakat 200 tutar")));
}

TEST_F(AzamiDurum, MessagesThatChangeNothing)
{
    f = serbest(2, "20", {{"A", "İTH-13", "5000"}});
    AzamiUcretSonucu s = calistir();
    EXPECT_EQ(s.tur, AzamiUcretSonucu::Tur::Hata);
    EXPECT_EQ(s.mesaj, QStringLiteral("HATA: Bu özellik sadece Fatura Tip 4,5,6,7 için kullanılabilir"));

    f.FTFATURATIPKODU = 3;
    s = calistir(true);
    EXPECT_EQ(s.mesaj, QStringLiteral("HATA: Kilitli faturalarda bu işlem gerçekleştirilemez!"));

    f.satir(1).DEGER = m("900");
    s = calistir();
    EXPECT_EQ(s.mesaj, QStringLiteral("Asgari ücret tarifesine göre azami tutar aşılmamış! İskonto yapılmasına gerek "
                                      "yoktur. Azami Tutar: 1000"));
    // A row without a text is no line, so its amount does not count.
    f.satir(2) = {QString(), QStringLiteral("İTH-1"), m("5000"), false};
    EXPECT_EQ(calistir().mesaj.left(14), QStringLiteral("Asgari ücret t"));

    f.satir(1).DEGER = m("1500");
    yanit = false;
    s = calistir();
    EXPECT_EQ(s.tur, AzamiUcretSonucu::Tur::Yok);
    EXPECT_EQ(f.satir(1).DEGER, m("1500"));
    EXPECT_TRUE(sorular.size() == 1);
    EXPECT_FALSE(s.degisti);
}

} // namespace test_fatura_satirlari
