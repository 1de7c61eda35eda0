// Pricing a service item: the four methods, the volume discount, floor and
// ceiling, and the calculation log of the CIF$ methods.

#include <QFile>
#include <gtest/gtest.h>

#include "ParaYazdir.h"
#include "SahteFiyatKaynagi.h"
#include "invoicing/pricing/CifHesap.h"
#include "invoicing/pricing/KalemFiyatla.h"

namespace test_kalem_fiyat {
using namespace kf;

namespace {

Money m(const char* t) { return *Money::parse(QString::fromLatin1(t)); }
Decimal d(const char* t) { return *Decimal::parse(QString::fromLatin1(t)); }

// A percentage bracket: a value kind of 1 with a rate and an empty amount.
CifKurali yuzde(int no, const char* alt, const char* bas, const char* bit, const char* oran)
{
    return {no, QString::fromLatin1(alt), m(bas), m(bit), 1, Money(), d(oran)};
}
// A fixed bracket: a value kind of 0 with an amount and no rate.
CifKurali sabit(int no, const char* alt, const char* bas, const char* bit, const char* deger)
{
    return {no, QString::fromLatin1(alt), m(bas), m(bit), 0, m(deger), Decimal()};
}

class KalemFiyat : public ::testing::Test {
protected:
    KalemFiyat()
    {
        kart.Id = 7;
        kart.Adi = QStringLiteral("GÜMRÜK MÜŞAVİRLİK ÜCRETİ");
        kart.Kodu = QStringLiteral("GM-01");
        fatura.TescilNo = QStringLiteral("24341300IM000123");
        fatura.TescilTarihi = QDateTime(QDate(2024, 3, 15), QTime(0, 0));
        fatura.CifKiymeti = m("915000"); // 30 000 $ at 30.5
        fatura.DosyaYil = 2024;
        fatura.DosyaNo = 15;
        // The dollar brackets are A up to 10 000 at 1 %, B from 10 001 to 50 000 at 0.5 %, and C
        // from 50 001 to 100 000 at 0.25 %. The fixture's 30 000 $ lies in B.
        kaynak.kurallar = {yuzde(1, "A", "0", "10000", "1"), yuzde(2, "B", "10001", "50000", "0.5"),
                           yuzde(3, "C", "50001", "100000", "0.25")};
    }
    KalemSecimCevabi fiyatla() { return KalemFiyatla(kart, fatura, kaynak, simdi); }
    // Expects the item to be chosen, prints the refusal message otherwise, and returns only the
    // fee.
    Money ucret()
    {
        const KalemSecimCevabi c = fiyatla();
        EXPECT_TRUE(c.secildi) << c.mesaj.toStdString();
        return c.sonuc.Ucret;
    }
    void indirimVar(const char* oran)
    {
        // Turns on the volume discount at the given rate. The 12 is the value the information line
        // shows after B.S.
        kaynak.indirim = {true, 12, d(oran)};
    }

    FaturaKalemKarti kart;
    FaturaGumrukBilgisi fatura;
    test::SahteFiyatKaynagi kaynak;
    QDateTime simdi{QDate(2024, 3, 20), QTime(14, 5, 9)};
};

// Reads an expected log from the pricing fixtures. A final newline would leave an empty last
// entry, so that entry is dropped.
QStringList golden(const char* ad)
{
    QFile f(QStringLiteral(KF_FIXTURES_DIR "/pricing/") + QString::fromLatin1(ad));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << ad;
    QStringList satirlar = QString::fromUtf8(f.readAll()).split(u'\n');
    if (!satirlar.isEmpty() && satirlar.last().isEmpty())
        satirlar.removeLast();
    return satirlar;
}

void satirSatirAyni(const QStringList& gercek, const QStringList& beklenen)
{
    // The loop runs to the longer list, and value() gives an empty string past the end, so an
    // extra or a missing line fails with its number counted from 1.
    for (qsizetype i = 0; i < std::max(gercek.size(), beklenen.size()); ++i)
        EXPECT_EQ(gercek.value(i).toStdString(), beklenen.value(i).toStdString()) << "line " << i + 1;
}

} // namespace

TEST_F(KalemFiyat, CifBracketsCumulativeAndOnlyTheBracketReached)
{
    kart.FormulTipi = CifDolarFormul;
    EXPECT_EQ(ucret(), m("6100")); // 10 000 × 1 % + 20 000 × 0.5 % dollars, each at 30.5
    kart.FormulToplamaTipi = 1;
    EXPECT_EQ(ucret(), m("4575")); // 30 000 × 0.5 % at 30.5

    struct Durum { const char* cifTl; int toplama; const char* ucret; const char* neden; };
    // Worked at 30.5. 305000 TL is 10 000 $, the end of A, so 100 $ gives 3050. 305030.5 TL is 10
    // 001 $: A's 100 $ plus 0.005 $ is 100.005 $, which gives 3050.1525. Priced by its bracket
    // alone, 10 001 × 0.5 % = 50.005 $ gives 1525.1525. 4 000 000 TL lies past C's end.
    const Durum durumlar[] = {
        {"305000", 0, "3050", "on a bracket's end the bracket counts whole, the next is not reached"},
        {"305030.5", 0, "3050.1525", "one dollar past the end starts the next bracket with a width of 1"},
        {"305000", 1, "3050", "the end belongs to its bracket"},
        {"305030.5", 1, "1525.1525", "the start belongs to its bracket"},
        {"4000000", 1, "0", "a value in no bracket prices nothing"},
    };
    for (const Durum& c : durumlar) {
        fatura.CifKiymeti = m(c.cifTl);
        kart.FormulToplamaTipi = c.toplama;
        EXPECT_EQ(ucret(), m(c.ucret)) << c.neden;
    }
}

TEST_F(KalemFiyat, FixedAndOverlappingBrackets)
{
    kart.FormulTipi = CifDolarFormul;
    // At 30 000 $, brackets 1 and 2 are reached, so 500 + 750 = 1250. Only the bracket holding the
    // value gives 750.
    kaynak.kurallar = {sabit(1, "", "0", "10000", "500"), sabit(2, "", "10001", "50000", "750"),
                       sabit(3, "", "50001", "90000", "900")};
    EXPECT_EQ(ucret(), m("1250")) << "every bracket reached adds its whole amount";
    kart.FormulToplamaTipi = 1;
    EXPECT_EQ(ucret(), m("750"));
    // Overlapping brackets: the first in rule order wins.
    kaynak.kurallar = {sabit(1, "", "20000", "40000", "111"), sabit(2, "", "0", "50000", "222")};
    // 30 000 $ lies in both brackets.
    EXPECT_EQ(ucret(), m("111"));
    // A value in no bracket: no bracket line and no information line.
    fatura.CifKiymeti = m("3050000");
    // 3 050 000 TL is 100 000 $, beyond the last end of 90 000.
    const KalemSecimCevabi c = fiyatla();
    EXPECT_EQ(c.sonuc.Ucret, Money());
    EXPECT_TRUE(c.sonuc.DetayAciklama.isEmpty());
    EXPECT_EQ(c.sonuc.Formul.last(), QStringLiteral("Aktarılacak Tutar: 0 TL"));
}

TEST_F(KalemFiyat, CumulativeLogAndDetailLines)
{
    kart.FormulTipi = CifDolarFormul;
    const KalemSecimCevabi c = fiyatla();
    // The log must match the fixture file line by line.
    satirSatirAyni(c.sonuc.Formul, golden("kumulatif.txt"));
    // There is one detail line per bracket, with its code, dollar width, rate and dollar fee. An
    // XINFO line with the CIF and the rate follows, and it has no value.
    EXPECT_EQ(c.sonuc.DetayAciklama,
              QStringList({QStringLiteral("GM-01/A  10.000 USD %1 - 100 USD"),
                           QStringLiteral("GM-01/B  20.000 USD %0,5 - 100 USD"),
                           QStringLiteral("CIF:30.000 USD  KUR:30,5")}));
    EXPECT_EQ(c.sonuc.DetayKodu, QStringList({"GM-01", "GM-01", "XINFO"}));
    EXPECT_EQ(c.sonuc.DetayDeger, (QList<Money>{m("3050"), m("3050"), Money()}));
}

TEST_F(KalemFiyat, OnlyTheBracketLogWithChaptersAndDiscount)
{
    kart.FormulTipi = CifDolarFormul;
    kart.FormulToplamaTipi = 1;
    kart.Kodu = QStringLiteral("GM-02");
    // The chapters with FasilDahilHaric set to 1 make the source's fasilCif the value that is
    // priced, and a 10 % discount is on.
    kart.Fasillar = QStringLiteral("72,74");
    kart.FasilDahilHaric = 1;
    kaynak.fasilCif = m("30000");
    indirimVar("10");
    const KalemSecimCevabi c = fiyatla();
    satirSatirAyni(c.sonuc.Formul, golden("sadece_dilim.txt"));
    // Bracket B alone: 30 000 × 0.5 % = 150 $, which at 30.5 is 4575; less 10 % it is 4117.5.
    EXPECT_EQ(c.sonuc.Ucret, m("4117.5"));
    EXPECT_EQ(c.sonuc.DetayAciklama,
              QStringList({QStringLiteral("GM-02/B  30.000 USD %0,5 - 150 USD İND:%10"),
                           QStringLiteral("CIF:30.000 USD  KUR:30,5  İND:%10  B.S:12")}));
    EXPECT_EQ(c.sonuc.DetayDeger, (QList<Money>{m("4117.5"), Money()}));
}

TEST_F(KalemFiyat, FixedBracketMarksItsDiscountWithoutTheColonWhenCumulative)
{
    kart.FormulTipi = CifDolarFormul;
    // A single fixed bracket of 1000 is reached by 30 000 $, and 12.5 % off gives 875.
    kaynak.kurallar = {sabit(4, "S", "0", "50000", "1000")};
    indirimVar("12.5");
    const KalemSecimCevabi c = fiyatla();
    EXPECT_EQ(c.sonuc.Ucret, m("875"));
    // The discount mark and "Eklenecek" meet with no space between them, and the line is matched
    // exactly.
    EXPECT_EQ(c.sonuc.Formul.at(12),
              QStringLiteral("Kural 4: GM-01/S  CIF$ Aralığı : 0 - 50.000 Değer Türü-> [Sabit] (1.000 TL) Dilime Giren "
                             "Tutar: 30.000 $  İND%12,5Eklenecek= 875 TL"));
    EXPECT_EQ(c.sonuc.DetayAciklama.first(), QStringLiteral("GM-01/S  (Sabit Tutar) İND%12,5"));
}

TEST_F(KalemFiyat, ChaptersPassedAsTyped)
{
    kart.FormulTipi = CifDolarFormul;
    // The chapter text is split at each comma and passed untrimmed, so "72, 74," asks the source
    // for "72", " 74" and an empty part.
    kart.Fasillar = QStringLiteral("72, 74,");
    kaynak.fasilCif = m("20000");
    EXPECT_EQ(ucret(), m("4575")); // 10 000 × 1 % + 10 000 × 0.5 % dollars at 30.5
    EXPECT_EQ(kaynak.sorulanParcalar, QStringList({"72", " 74", ""}));
    // Without a customs file there is nothing to sum.
    fatura.DosyaNo = 0;
    // With DosyaNo at 0, the source is never asked for chapter parts.
    kaynak.sorulanParcalar.clear();
    EXPECT_EQ(ucret(), Money());
    EXPECT_TRUE(kaynak.sorulanParcalar.isEmpty());
}

TEST_F(KalemFiyat, CifMethodNeedsADateAndANonZeroRate)
{
    kart.FormulTipi = CifDolarFormul;
    // A missing rate and a rate of zero both refuse the item, with a message that names the
    // registration date.
    const std::optional<Decimal> kurlar[] = {std::nullopt, Decimal()};
    for (const auto& kur : kurlar) {
        kaynak.kur = kur;
        const KalemSecimCevabi c = fiyatla();
        EXPECT_FALSE(c.secildi);
        EXPECT_TRUE(c.mesaj.startsWith(QStringLiteral(
            "Formüllü hesaplama yapılabilmesi için faturaya beyannamenin bağlanmış olması, 15.03.2024 tarihine ait")))
            << c.mesaj.toStdString();
        EXPECT_TRUE(c.mesaj.endsWith(QStringLiteral("emin olunuz.Lütfen bu değerleri kontrol edip tekrar deneyiniz")));
    }
    kaynak.kur = d("30.5");
    // An empty registration date also refuses the item, whatever the rate.
    fatura.TescilTarihi = QDateTime();
    EXPECT_FALSE(fiyatla().secildi);
    kart.FormulTipi = 9; // unknown method: nothing, and no message
    const KalemSecimCevabi c = fiyatla();
    EXPECT_FALSE(c.secildi);
    EXPECT_TRUE(c.mesaj.isEmpty());
}

TEST_F(KalemFiyat, PerTruckAndPerDeclarationItem)
{
    kart.FormulTipi = KamyonBasiUcret;
    struct Kamyon { qint64 kamyon, eksik, maks; const char* ucret; const char* adi; };
    // The truck count is trucks minus eksik, capped at maks and kept at 0 or above. 5 − 1 = 4 is
    // capped at 3, giving 600; 3 − 1 = 2 gives 400; maks 0 gives 0; 1 − 2 gives 0. The name gains
    // the fee, count and total only when the number of trucks is not 0.
    const Kamyon kamyonlar[] = {
        {5, 1, 3, "600", "GÜMRÜK MÜŞAVİRLİK ÜCRETİ 200 X 3 = 600"},
        {3, 1, 3, "400", "GÜMRÜK MÜŞAVİRLİK ÜCRETİ 200 X 2 = 400"},
        {5, 1, 0, "0", "GÜMRÜK MÜŞAVİRLİK ÜCRETİ 200 X 0 = 0"},
        {1, 2, 3, "0", "GÜMRÜK MÜŞAVİRLİK ÜCRETİ 200 X 0 = 0"}, // never a negative count
        {0, 0, 3, "0", "GÜMRÜK MÜŞAVİRLİK ÜCRETİ"},             // no trucks: the plain text
    };
    for (const Kamyon& k : kamyonlar) {
        fatura.KonteynerSayisi = k.kamyon;
        kaynak.kamyon = KamyonKurali{k.eksik, k.maks, m("200")};
        const KalemSecimCevabi c = fiyatla();
        EXPECT_EQ(c.sonuc.Ucret, m(k.ucret)) << k.kamyon << "/" << k.eksik << "/" << k.maks;
        EXPECT_EQ(c.sonuc.Adi, QString::fromUtf8(k.adi));
        EXPECT_TRUE(c.sonuc.Formul.isEmpty());
    }
    kaynak.kamyon.reset();
    fatura.KonteynerSayisi = 5;
    EXPECT_EQ(ucret(), Money()) << "an item without its rule row prices 0";

    kart.FormulTipi = BeyannameKalemUcret;
    // Only items above the threshold are charged: (12 − 10) × 25 = 50, exactly 10 items give 0,
    // and no item count gives 0.
    kaynak.beyanname = BeyannameKalemKurali{10, m("25")};
    kaynak.kalemSayisi = 12;
    EXPECT_EQ(ucret(), m("50"));
    kaynak.kalemSayisi = 10;
    EXPECT_EQ(ucret(), Money());
    kaynak.kalemSayisi.reset();
    EXPECT_EQ(ucret(), Money()) << "no customs file";
}

TEST_F(KalemFiyat, VolumeDiscountSparesOnlyThePerItemFee)
{
    indirimVar("10");
    kart.StandartUcret = m("333.33");
    EXPECT_EQ(ucret(), m("299.997")); // round4(333.33 × 0.9)

    kart.FormulTipi = CifDolarFormul;
    EXPECT_EQ(ucret(), m("5490")); // each bracket 3050 less 10 %

    kart.FormulTipi = KamyonBasiUcret;
    fatura.KonteynerSayisi = 4;
    kaynak.kamyon = KamyonKurali{0, 10, m("250")};
    const KalemSecimCevabi kamyon = fiyatla();
    // 4 trucks with nothing deducted and room for 10 give 4 × 250 = 1000, and 10 % off that is
    // 900.
    EXPECT_EQ(kamyon.sonuc.Ucret, m("900"));
    EXPECT_EQ(kamyon.sonuc.Adi, QStringLiteral("GÜMRÜK MÜŞAVİRLİK ÜCRETİ 250 X 4 = 1000")) << "the text keeps the undiscounted fee";
    // indirimSorulari counts the discount lookups made in the source.
    kaynak.indirimSorulari = 0;
    fatura.KonteynerSayisi = 0;
    EXPECT_EQ(ucret(), Money());
    EXPECT_EQ(kaynak.indirimSorulari, 0) << "a fee of 0 asks for no discount";

    kart.FormulTipi = BeyannameKalemUcret;
    kaynak.beyanname = BeyannameKalemKurali{0, m("10")};
    kaynak.kalemSayisi = 3;
    // 3 × 10 = 30 even with the 10 % discount on, because the per-declaration-item fee is not
    // discounted.
    EXPECT_EQ(ucret(), m("30"));
}

TEST_F(KalemFiyat, FloorThenCeiling)
{
    struct Durum { const char* standart; bool taban; bool tavan; const char* ucret; };
    const Durum durumlar[] = {
        {"80", true, false, "100"},  {"120", true, false, "120"}, {"120", false, true, "50"},
        {"30", false, true, "30"},   {"80", true, true, "50"},    {"500", true, true, "50"},
        {"80", false, false, "80"},
    };
    // The ceiling of 50 lies below the floor of 100. With both on, the floor raises the fee first
    // and the ceiling then cuts it, so 80 becomes 100 and then 50.
    kart.TabanUcret = m("100");
    kart.TavanUcret = m("50");
    for (const Durum& c : durumlar) {
        kart.StandartUcret = m(c.standart);
        kart.TabanUcretVar = c.taban;
        kart.TavanUcretVar = c.tavan;
        EXPECT_EQ(ucret(), m(c.ucret)) << c.standart << " " << c.taban << c.tavan;
    }
}

} // namespace test_kalem_fiyat
