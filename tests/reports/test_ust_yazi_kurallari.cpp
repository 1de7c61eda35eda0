// The cover letters' rules without a window: a debit note's letter row, the
// format-1 account table, and the format-2 documents with their total, on
// the screen and on paper.
#include "LookupFixture.h"

#include "platform/Dataset.h"
#include "platform/UserError.h"
#include "reports/coverletter/rules/UstYazi1Hesabi.h"
#include "reports/coverletter/rules/UstYazi2Belgeleri.h"
#include "reports/coverletter/rules/UstYaziKaydi.h"

#include <gtest/gtest.h>

namespace test_ust_yazi_kurallari {
using namespace kf;
using namespace kf::test;

namespace {

class UstYaziKurallari : public LookupFixture {
protected:
    qint64 dekontId = 0;

    void SetUp() override
    {
        LookupFixture::SetUp();
        dekontId = ekle("FTDEKONT", {{"FTDSIRANO", 7}, {"FTDTARIH", "2024-03-10 00:00:00"}, {"FTDTOPLAMTUTAR", "1000.00"}});
        ekle("FTDEKONT", {{"FTDSIRANO", 15}, {"FTDTARIH", "2024-02-01 00:00:00"}, {"FTDTOPLAMTUTAR", "250.50"}});
        ekle("FTDEKONT", {{"FTDSIRANO", 15}, {"FTDTARIH", "2023-02-01 00:00:00"}, {"FTDTOPLAMTUTAR", "99.00"}});
        ekle("FTFATURA", {{"FTFATURASERI", "A"}, {"FTFATURANO", 12}, {"FTFATURATARIHI", "2024-01-20 10:00:00"},
                          {"FTTOPLAMTUTAR", "500.00"}, {"FTFATURATUTARI", "12000.00"}, {"FTFATURADK", "USD"},
                          {"FTTESCILNO", "24340100IM000123"}, {"FTTESCILTARIHI", "2024-01-18 00:00:00"},
                          {"EFATURATYPE", 0}});
    }
    UstYazi2Dekont dekont() const
    {
        return {{}, {}, 7, QDateTime(QDate(2024, 3, 10), QTime(0, 0)), QStringLiteral("A"), 2024, 12};
    }
};

TEST_F(UstYaziKurallari, YeniUstYaziVeKayitliUstYazi)
{
    Dataset& u = *dm().AQUstYazi;
    EXPECT_TRUE(UstYaziAc(u, dekontId, Money::fromInt(1000), QDate(2024, 6, 14)));
    EXPECT_EQ(u.field("ISEMRITARIHI").asDateTime().date(), QDate(2024, 6, 14));
    EXPECT_EQ(u.field("DEKONTTOPLAM").asMoney(), Money::fromInt(1000));
    for (const char* s : kUstYaziIsaretleri)
        EXPECT_FALSE(u.field(s).asBoolean()) << s;
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM USTYAZI"), 0); // nothing stored until saved
    u.field("ISEMRINO").setString("IE-1");
    u.post();
    EXPECT_FALSE(UstYaziAc(u, dekontId, Money::fromInt(5), QDate(2025, 1, 1)));
    EXPECT_EQ(u.field("ISEMRINO").asString(), "IE-1");
    EXPECT_EQ(u.field("DEKONTTOPLAM").asMoney(), Money::fromInt(1000));
    EXPECT_TRUE(u.isEditing());
    u.cancel();
    EXPECT_THROW(UstYaziAc(u, 0, Money(), QDate(2024, 6, 14)), UserError);
}

TEST_F(UstYaziKurallari, Format1HesapTablosu)
{
    const auto fatura = HizmetFaturasiBul("A", 12, 2024);
    ASSERT_TRUE(fatura);
    EXPECT_FALSE(HizmetFaturasiBul("A", 12, 2023));
    EXPECT_TRUE(HizmetFaturasiBul("A", 12, 0));

    const UstYazi1Metinleri m = UstYazi1Hesapla(true, fatura, Money::fromInt(1000), Money::fromInt(200), 0);
    EXPECT_EQ(m.Toplam, "1.500,00");
    EXPECT_EQ(m.Bakiye, "1.300,00");
    EXPECT_EQ(m.FaturaTutari, "500,00");
    EXPECT_EQ(m.MalKiymeti, "12.000,00 USD");
    EXPECT_EQ(m.TescilTarihi, "18.01.2024");
    EXPECT_EQ(m.TescilNo, "24340100IM000123");

    const UstYazi1Metinleri yok = UstYazi1Hesapla(true, std::nullopt, Money::fromInt(1000), Money::fromInt(200), 0);
    EXPECT_EQ(yok.MalKiymeti, "--- ---");
    EXPECT_EQ(yok.TescilTarihi, "../../....");
    EXPECT_EQ(yok.TescilNo, "...........");
    EXPECT_EQ(yok.Bakiye, "___,__");
    EXPECT_EQ(yok.DekontToplami, "1.000,00");

    const UstYazi1Metinleri referanssiz =
        UstYazi1Hesapla(false, std::nullopt, Money::fromInt(1000), Money::fromInt(200), 0);
    EXPECT_TRUE(referanssiz.Toplam.isEmpty());
    EXPECT_TRUE(referanssiz.MalKiymeti.isEmpty());
    EXPECT_EQ(referanssiz.Avans, "200,00");
}

// Rows 3 to 8 as the user fills them: a number typed and left, a number cleared.
TEST_F(UstYaziKurallari, Format2Belgeleri)
{
    struct Durum {
        const char* ad;
        const char* no;
        const char* tur;
        const char* tarih;
        const char* tutar;
        const char* toplam; // debit note 1000 + invoice row 500 + this row
    };
    const Durum durumlar[] = {
        {"a debit note of the note's year", "15", "BORÇ DEKONTU", "01.02.2024", "250,50", "1.750,50"},
        {"an invoice by series and number", "A12", "FATURA", "20.01.2024", "500,00", "2.000,00"},
        {"letters without a digit: not found", "ABC", "BORÇ DEKONTU", "", "", "1.500,00"},
        {"a number nobody has", "999", "BORÇ DEKONTU", "", "", "1.500,00"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        std::array<UstYazi2Belgesi, 6> b{};
        b[0].no = QString::fromUtf8(d.no);
        UstYazi2NumaraBirakildi(b[0], 2024);
        EXPECT_TRUE(b[0].isaret);
        EXPECT_EQ(b[0].yil, 2024);
        UstYazi2Gorunumu g = UstYazi2Bos();
        UstYazi2Doldur(g, dekont(), QString(), Money::fromInt(1000), b);
        EXPECT_EQ(g.satirlar[0].no, "A12");
        EXPECT_EQ(g.satirlar[0].tutar, "500,00");
        EXPECT_EQ(g.satirlar[1].no, "7");
        EXPECT_EQ(g.satirlar[2].tur, QString::fromUtf8(d.tur));
        EXPECT_EQ(g.satirlar[2].tarih, QString::fromUtf8(d.tarih));
        EXPECT_EQ(g.satirlar[2].tutar, QString::fromUtf8(d.tutar));
        EXPECT_EQ(g.toplam, QString::fromUtf8(d.toplam));

        // Cleared: the mark, the year, the date and the amount go, the total drops.
        b[0].no.clear();
        UstYazi2NumaraBirakildi(b[0], 2024);
        EXPECT_FALSE(b[0].isaret);
        EXPECT_EQ(b[0].yil, 0);
        UstYazi2Doldur(g, dekont(), QString(), Money::fromInt(1000), b);
        EXPECT_TRUE(g.satirlar[2].tarih.isEmpty());
        EXPECT_TRUE(g.satirlar[2].tutar.isEmpty());
        EXPECT_EQ(g.toplam, "1.500,00");
    }
}

TEST_F(UstYaziKurallari, Format2Dokumu)
{
    std::array<UstYazi2Belgesi, 6> b{};
    b[1] = {true, "A12", 2024};
    b[2] = {false, "15", 2024}; // not marked: not printed
    UstYazi2Dekont d = dekont();
    // Without a registration number: no declaration and no kind on row 1, its number still.
    UstYazi2Gorunumu g = UstYazi2Dokumu(d, "2024/000123", Money::fromInt(1000), b);
    EXPECT_TRUE(g.satirlar[0].tur.isEmpty());
    EXPECT_EQ(g.satirlar[0].no, "A12");
    EXPECT_TRUE(g.beyannameNo.isEmpty());
    EXPECT_EQ(g.satirlar[3].tur, "FATURA");
    EXPECT_TRUE(g.satirlar[4].no.isEmpty());
    EXPECT_EQ(g.toplam, "2.000,00");

    // An e-invoice prints its e-invoice number.
    db().exec("UPDATE FTFATURA SET EFATURATYPE = 1, EFATURAINVOICEID = 'EFA2024000000012'");
    d.FTDTESCILNO = "24340100IM000123";
    g = UstYazi2Dokumu(d, "2024/000123", Money::fromInt(1000), b);
    EXPECT_EQ(g.satirlar[3].no, "EFA2024000000012");
    EXPECT_EQ(g.satirlar[0].tur, QStringLiteral("HİZMET FATURASI"));
    EXPECT_EQ(g.beyannameNo, "24340100IM000123");
}

// A lira debit note and a dollar invoice are two amounts, never one sum:
// each prints with its currency, the sum (and the balance, the total) stays
// empty. Old lira and lira are one currency.
TEST_F(UstYaziKurallari, AmountsInTwoCurrenciesAreNotAddedUp)
{
    const struct {
        int dekont;
        int fatura;
        const char* dekontToplami;
        const char* faturaTutari;
        const char* toplam;
        const char* format2Toplam;
        const char* avans; // in the debit note's currency
    } durumlar[] = {
        {1, 2, "1.000,00 TL", "500,00 USD", "", "", "200,00 TL"},
        {2, 2, "1.000,00", "500,00", "1.500,00", "1.500,00", "200,00"},
        // Old lira and lira: the old-lira thousand is a tenth of a kuruş in lira.
        {0, 1, "1.000,00 TL", "500,00 TRY", "500,00 TRY", "500,00 TRY", "200,00 TL"},
        {3, 0, "1.000,00 EUR", "500,00 TL", "", "", "200,00 EUR"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(testing::Message() << d.dekont << " / " << d.fatura);
        db().exec(QStringLiteral("UPDATE FTFATURA SET FTLIRATURU = %1").arg(d.fatura));
        const UstYazi1Metinleri m =
            UstYazi1Hesapla(true, HizmetFaturasiBul("A", 12, 2024), Money::fromInt(1000), Money::fromInt(200), d.dekont);
        EXPECT_EQ(m.DekontToplami, QString::fromUtf8(d.dekontToplami));
        EXPECT_EQ(m.FaturaTutari, QString::fromUtf8(d.faturaTutari));
        EXPECT_EQ(m.Toplam, QString::fromUtf8(d.toplam));
        EXPECT_EQ(m.Avans, QString::fromUtf8(d.avans));
        EXPECT_EQ(m.Bakiye.isEmpty(), m.Toplam.isEmpty());

        UstYazi2Dekont dk = dekont();
        dk.FTDLIRATURU = d.dekont;
        const UstYazi2Gorunumu g = UstYazi2Dokumu(dk, QString(), Money::fromInt(1000), {});
        EXPECT_EQ(g.satirlar[1].tutar, QString::fromUtf8(d.dekontToplami));
        EXPECT_EQ(g.satirlar[0].tutar, QString::fromUtf8(d.faturaTutari));
        EXPECT_EQ(g.toplam, QString::fromUtf8(d.format2Toplam));
        EXPECT_EQ(g.toplamMiktari.has_value(), !g.toplam.isEmpty());
    }
    // An old-lira note of 5 000 000 000 TL beside an invoice of 500 TRY, with an
    // advance of 1 000 000 000 TL: the note's side is taken in lira first, as
    // debit-note layout 3 takes it.
    db().exec(QStringLiteral("UPDATE FTFATURA SET FTLIRATURU = 1"));
    const UstYazi1Metinleri m = UstYazi1Hesapla(true, HizmetFaturasiBul("A", 12, 2024), Money::fromInt(5000000000LL),
                                                Money::fromInt(1000000000), 0);
    EXPECT_EQ(m.DekontToplami, QStringLiteral("5.000.000.000,00 TL"));
    EXPECT_EQ(m.Avans, QStringLiteral("1.000.000.000,00 TL"));
    EXPECT_EQ(m.Toplam, QStringLiteral("5.500,00 TRY"));
    EXPECT_EQ(m.Bakiye, QStringLiteral("4.500,00 TRY"));
    UstYazi2Dekont dk = dekont();
    dk.FTDLIRATURU = 0;
    EXPECT_EQ(UstYazi2Dokumu(dk, QString(), Money::fromInt(5000000000LL), {}).toplam, QStringLiteral("5.500,00 TRY"));
}

} // namespace
} // namespace test_ust_yazi_kurallari
