// The rules of a debit-note line without a window: VAT, the calculator, the
// document code, the e-Birlik amount and receipt number, the declaration
// tax look-up, the e-Birlik read and the duplicate look-up.
#include "DekontEkraniTestDb.h"

#include "documents/debitnote/rules/DekontDetayAramalari.h"
#include "documents/debitnote/rules/DekontDetayKurallari.h"

#include <QLocale>

namespace test_dekont_detay_kurallari {
using namespace kf;

namespace {

Money para(const char* metin) { return *Money::parse(QString::fromLatin1(metin)); }

TEST(DekontDetayKurallari, VatByRateKindRoundsHalfToEven)
{
    struct Durum { const char* tutar; int tip; const char* kdv; };
    const Durum durumlar[] = {{"100.00", 20, "20.00"}, {"250.00", 20, "50.00"}, {"10.25", 10, "1.02"},
                              {"100.50", 1, "1.00"},  {"100.70", 1, "1.01"},  {"999.99", 0, "0.00"}};
    for (const Durum& d : durumlar)
        EXPECT_EQ(KdvTutari(para(d.tutar), d.tip), para(d.kdv)) << d.tutar << " at " << d.tip;
    EXPECT_FALSE(KdvTutari(para("100"), kSerbestRakam));
}

TEST(DekontDetayKurallari, CalculatorSplitsTheGrossAmount)
{
    struct Durum { const char* brut; int oran; const char* net; const char* kdv; };
    const Durum durumlar[] = {{"120", 20, "100.00", "20.00"}, {"100", 1, "99.01", "0.99"},
                              {"100.05", 20, "83.38", "16.67"}, {"50", 0, "50.00", "0.00"}};
    for (const Durum& d : durumlar) {
        const KdvHesabi h = KdvDahildenHesapla(para(d.brut), d.oran);
        EXPECT_EQ(h.kdvsiz, para(d.net)) << d.brut;
        EXPECT_EQ(h.kdv, para(d.kdv)) << d.brut;
    }
    EXPECT_EQ(HesapOrani(kSerbestRakam), 0);
    EXPECT_EQ(HesapOrani(10), 10);
}

TEST(DekontDetayKurallari, DocumentCodeIsAWholeNumber)
{
    EXPECT_EQ(BelgeKoduOku(QStringLiteral("12")), 12);
    EXPECT_EQ(BelgeKoduOku(QStringLiteral(" 7 ")), 7);
    for (const char* m : {"ABC", "12,5", "12.5", "-3", "1 2", "99999999999"})
        EXPECT_FALSE(BelgeKoduOku(QString::fromLatin1(m))) << m;
}

TEST(DekontDetayKurallari, EBirlikAmountReadsEitherDecimalMarkInAnyLocale)
{
    for (const QLocale& yerel : {QLocale(QLocale::Turkish, QLocale::Turkey), QLocale::c()}) {
        const QLocale onceki;
        QLocale::setDefault(yerel);
        EXPECT_EQ(EBirlikTutariOku(QStringLiteral("1234.56")), para("1234.56"));
        EXPECT_EQ(EBirlikTutariOku(QStringLiteral("1234,56")), para("1234.56"));
        EXPECT_EQ(EBirlikTutariOku(QStringLiteral("1234")), para("1234"));
        EXPECT_FALSE(EBirlikTutariOku(QStringLiteral("1.234,56")));
        EXPECT_FALSE(EBirlikTutariOku(QString()));
        QLocale::setDefault(onceki);
    }
    EXPECT_EQ(EBirlikBelgeNo(QStringLiteral("2024ABC123")), QStringLiteral("ABC123"));
    EXPECT_EQ(EBirlikBelgeNo(QStringLiteral("A12")), QStringLiteral("A12"));
}

class DekontDetayAramalari : public test::DekontEkraniTest {
protected:
    qint64 dosya(const char* tescilNo, const char* tarih = "2024-03-01 00:00:00")
    {
        return ekle("DOSYALAR", {{"DOSYAYIL", 2024}, {"DOSYANO", 15}, {"TESCILNO", tescilNo}, {"TESCILTARIHI", tarih}});
    }
};

TEST_F(DekontDetayAramalari, DeclarationTaxGivesEachMessageAndZero)
{
    const QString tescil = QStringLiteral("24340100IM000015");
    auto mesaj = [&](const QString& no, const char* kod) {
        return BeyannameVergidenUcretGetir(db(), no, QString::fromLatin1(kod));
    };
    EXPECT_EQ(mesaj({}, "40").mesaj, QStringLiteral("HATA: Beyanname \"Tescil No\" girilmediği için değer getirilemez!"));
    EXPECT_EQ(mesaj(tescil, "40").mesaj, QStringLiteral("HATA: Girilen \"Tescil No\" lu beyanname bulunamadı!"));
    const qint64 d = dosya("24340100IM000015");
    ekle("DOSYACEVAP", {{"DOSYAID", d}, {"ONAYLI", 0}});
    EXPECT_EQ(mesaj(tescil, "40").mesaj,
              QStringLiteral("HATA: Girilen \"Tescil No\" lu beyannameye ait tescil sonuç bilgisi bulunamadı!"));
    const qint64 cevap = ekle("DOSYACEVAP", {{"DOSYAID", d}, {"ONAYLI", 1}});
    ekle("DOSYAVERGILER", {{"DOSYACEVAPID", cevap}, {"VERGIKODU", "40"}, {"TIPI", "H"}, {"TUTARI", "99.00"}});
    const VergiUcreti yok = mesaj(tescil, "40");
    EXPECT_EQ(yok.mesaj, QStringLiteral("BİLGİ: 24340100IM000015 tescil nolu beyanname vergileri içerisinde 40 kodlu "
                                        "vergi kaydı bulunamadı."));
    EXPECT_EQ(yok.tutar, Money());
    ekle("DOSYAVERGILER", {{"DOSYACEVAPID", cevap}, {"VERGIKODU", "40"}, {"TIPI", "P"}, {"TUTARI", "20850.08"}});
    const VergiUcreti var = mesaj(tescil, "40");
    EXPECT_TRUE(var.mesaj.isEmpty());
    EXPECT_EQ(var.tutar, para("20850.08"));
    // A quote in the number is a value, not SQL.
    EXPECT_EQ(mesaj(QStringLiteral("X' OR '1'='1"), "40").mesaj,
              QStringLiteral("HATA: Girilen \"Tescil No\" lu beyanname bulunamadı!"));
}

TEST_F(DekontDetayAramalari, EBirlikReadsTheLatestAnsweredMessage)
{
    const QString tescil = QStringLiteral("24340100IM000016");
    EXPECT_EQ(EBirlikOdemesiGetir(db(), {}).durum, EBirlikOdemesi::TescilNoYok);
    EXPECT_EQ(EBirlikMesaji(EBirlikOdemesiGetir(db(), tescil), tescil),
              QStringLiteral("HATA: 24340100IM000016 Tescil nolu beyanname bulunamadı!"));
    const qint64 d = dosya("24340100IM000016", "2024-03-04 00:00:00");
    EXPECT_EQ(EBirlikOdemesiGetir(db(), tescil).durum, EBirlikOdemesi::MesajYok);
    EXPECT_TRUE(EBirlikMesaji(EBirlikOdemesiGetir(db(), tescil), tescil).isEmpty());
    const qint64 eski = ekle("EBIRLIKMESAJ", {{"DOSYAID", d}, {"KACINCI", 1}, {"TPS", "T1"}});
    ekle("EBIRLIKMESAJCEVAP", {{"EBIRLIKMESAJID", eski}, {"TPS", "2024000111"}, {"TOTALPAYMENT", "10.00"}, {"CRYPTO", "X"}});
    const qint64 yeni = ekle("EBIRLIKMESAJ", {{"DOSYAID", d}, {"KACINCI", 2}, {"TPS", "T2"}});
    ekle("EBIRLIKMESAJCEVAP", {{"EBIRLIKMESAJID", yeni}, {"TPS", "2024ABC123"}, {"TOTALPAYMENT", "1234,56"}, {"CRYPTO", "X"}});
    const qint64 cevapsiz = ekle("EBIRLIKMESAJ", {{"DOSYAID", d}, {"KACINCI", 3}, {"TPS", "T3"}});
    ekle("EBIRLIKMESAJCEVAP", {{"EBIRLIKMESAJID", cevapsiz}, {"TPS", "X"}, {"TOTALPAYMENT", "1"}, {"CRYPTO", ""}});
    const EBirlikOdemesi o = EBirlikOdemesiGetir(db(), tescil);
    ASSERT_EQ(o.durum, EBirlikOdemesi::Var);
    EXPECT_EQ(o.tps, QStringLiteral("2024ABC123"));
    EXPECT_EQ(o.toplam, QStringLiteral("1234,56"));
    EXPECT_EQ(o.tescilTarihi.date(), QDate(2024, 3, 4));
}

TEST_F(DekontDetayAramalari, DuplicatesAreLinesOfOtherNotesOnTheSameDay)
{
    const qint64 birinci = dekontEkle({{"FTDSIRANO", 11}, {"FTDTARIH", "2024-03-05 00:00:00"}});
    const qint64 ikinci = dekontEkle({{"FTDSIRANO", 12}});
    ekle("FTDEKONTDETAIL", {{"FTDEKONTID", birinci}, {"FTBELGEKODU", "A123"}, {"FTBELGETARIHI", "2024-03-05 16:45:00"}});
    ekle("FTDEKONTDETAIL", {{"FTDEKONTID", ikinci}, {"FTBELGEKODU", "A123"}, {"FTBELGETARIHI", "2024-03-05 00:00:00"}});
    const QDate gun(2024, 3, 5);
    const auto bulunan = AyniBelgeliDekontlar(db(), QStringLiteral("A123"), gun, ikinci);
    ASSERT_EQ(bulunan.size(), 1);
    EXPECT_EQ(bulunan[0].siraNo, 11);
    EXPECT_EQ(MukerrerBelgeSorusu(QStringLiteral("A123"), gun, bulunan),
              QStringLiteral("A123/05.03.2024 No ve tarihli dekont kalemi daha önceden aşağıdaki dekontlar içerisinde "
                             "yer almaktadır:\rDekont Sıra No: 11 Dekont Tarihi: 05.03.2024\rDevam etmek istiyor musunuz?"));
    EXPECT_TRUE(AyniBelgeliDekontlar(db(), QStringLiteral("A123"), gun.addDays(1), ikinci).isEmpty());
    EXPECT_TRUE(AyniBelgeliDekontlar(db(), QStringLiteral("A124"), gun, ikinci).isEmpty());
    EXPECT_TRUE(AyniBelgeliDekontlar(db(), QString(), gun, ikinci).isEmpty());
    EXPECT_TRUE(AyniBelgeliDekontlar(db(), QStringLiteral("A123"), QDate(), ikinci).isEmpty());
    EXPECT_EQ(AyniBelgeliDekontlar(db(), QStringLiteral("A123"), gun, birinci).size(), 1);
    EXPECT_TRUE(MukerrerBelgeSorusu(QStringLiteral("A123"), gun, {}).isEmpty());
}

} // namespace
} // namespace test_dekont_detay_kurallari
