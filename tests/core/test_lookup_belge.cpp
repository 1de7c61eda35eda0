// The customs file's service-invoice stamp, the volume discount of a service
// item and the documents a cover letter names.

#include <QDateTime>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include "LookupFixture.h"
#include "core/lookup/BelgeAramalari.h"

namespace test_lookup_belge {
using namespace kf;

namespace {

// ---- service-invoice stamp ------------------------------------------------------

class FaaliyetRaporEk : public test::LookupFixture {
protected:
    qint64 dosya(int yil, int no) { return ekle("DOSYALAR", {{"DOSYAYIL", yil}, {"DOSYANO", no}}); }

    struct Satir {
        int adet = 0;
        int hatDurumu = -1;
        QDateTime kesilme;
        QString aciklama;
        QDateTime teslim;
        QString teslimAciklama;
    };
    Satir satir(qint64 dosyaId)
    {
        Satir s;
        QSqlQuery q = db().query("SELECT HATDURUMU, HIZMETFATURASIKESILMEZAMANI, HIZMETFATURASIKESILMEACIKLAMA, "
                                 "EVRAKTESLIMZAMANI, EVRAKTESLIMACIKLAMA FROM FAALIYETRAPOREK WHERE DOSYAID = :D",
                                 {{"D", dosyaId}});
        while (q.next()) {
            ++s.adet;
            s.hatDurumu = q.value(0).toInt();
            s.kesilme = db().dialect().readDateTime(q.value(1));
            s.aciklama = q.value(2).toString();
            s.teslim = db().dialect().readDateTime(q.value(3));
            s.teslimAciklama = q.value(4).toString();
        }
        return s;
    }
};

TEST_F(FaaliyetRaporEk, DeliveryIsDueAtHalfPastEightOnTheNextWorkingDay)
{
    struct Durum {
        QDateTime zaman;
        QDateTime teslim;
    };
    const Durum durumlar[] = {
        {QDateTime(QDate(2024, 3, 14), QTime(11, 0)), QDateTime(QDate(2024, 3, 15), QTime(8, 30))}, // Thu → Fri
        {QDateTime(QDate(2024, 3, 15), QTime(17, 0)), QDateTime(QDate(2024, 3, 18), QTime(8, 30))}, // Fri → Mon
        {QDateTime(QDate(2024, 3, 16), QTime(9, 15)), QDateTime(QDate(2024, 3, 18), QTime(8, 30))}, // Sat → Mon
        {QDateTime(QDate(2024, 3, 17), QTime(23, 59)), QDateTime(QDate(2024, 3, 18), QTime(8, 30))}, // Sun → Mon
        {QDateTime(QDate(2024, 3, 18), QTime(8, 0)), QDateTime(QDate(2024, 3, 19), QTime(8, 30))},  // Mon → Tue
        {QDateTime(QDate(2024, 12, 31), QTime(16, 0)), QDateTime(QDate(2025, 1, 1), QTime(8, 30))}, // year end
    };
    int no = 0;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.zaman.toString(Qt::ISODate).toStdString());
        const qint64 id = dosya(2024, ++no);
        FaaliyetRaporEkGuncelle("A-" + QString::number(no), 2024, no, d.zaman);
        const Satir s = satir(id);
        EXPECT_EQ(s.adet, 1);
        EXPECT_EQ(s.hatDurumu, 0);
        EXPECT_EQ(s.kesilme, d.zaman);
        EXPECT_EQ(s.aciklama, "A-" + QString::number(no));
        EXPECT_EQ(s.teslim, d.teslim);
    }
}

TEST_F(FaaliyetRaporEk, FirstStampStaysButAnOldOrEmptyOneIsReplaced)
{
    const QDateTime ilk(QDate(2024, 5, 6), QTime(10, 0));
    const QDateTime ikinci(QDate(2024, 5, 9), QTime(15, 0));

    const qint64 yeni = dosya(2024, 1);
    FaaliyetRaporEkGuncelle("A-1", 2024, 1, ilk);
    FaaliyetRaporEkGuncelle("KLV2024000000003", 2024, 1, ikinci);
    Satir s = satir(yeni);
    EXPECT_EQ(s.adet, 1);
    EXPECT_EQ(s.kesilme, ilk);
    EXPECT_EQ(s.aciklama, "A-1");

    // Rows the customs application made itself: a 1999 stamp and none at all.
    // Only the three stamp columns change; its own line state and note stay.
    for (const QVariant& eski : {QVariant(QDateTime(QDate(1999, 12, 31), QTime(23, 0))), QVariant()}) {
        static int no = 1;
        const qint64 id = dosya(2024, ++no);
        ekle("FAALIYETRAPOREK", {{"DOSYAID", id}, {"HATDURUMU", 3}, {"HIZMETFATURASIKESILMEZAMANI", eski},
                                 {"HIZMETFATURASIKESILMEACIKLAMA", "ESKİ"},
                                 {"EVRAKTESLIMZAMANI", QDateTime(QDate(1999, 1, 1), QTime(0, 0))},
                                 {"EVRAKTESLIMACIKLAMA", "KURYE"}});
        FaaliyetRaporEkGuncelle("B-7", 2024, no, ikinci);
        s = satir(id);
        EXPECT_EQ(s.adet, 1);
        EXPECT_EQ(s.hatDurumu, 3);
        EXPECT_EQ(s.kesilme, ikinci);
        EXPECT_EQ(s.aciklama, "B-7");
        EXPECT_EQ(s.teslim, QDateTime(QDate(2024, 5, 10), QTime(8, 30)));
        EXPECT_EQ(s.teslimAciklama, "KURYE");
    }
}

TEST_F(FaaliyetRaporEk, NothingWithoutACustomsFile)
{
    dosya(2024, 1);
    const QDateTime t(QDate(2024, 5, 6), QTime(10, 0));
    FaaliyetRaporEkGuncelle("A-1", 0, 1, t);
    FaaliyetRaporEkGuncelle("A-1", 2024, 0, t);
    FaaliyetRaporEkGuncelle("A-1", 2024, 2, t); // no such file
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM FAALIYETRAPOREK"), 0);
}

// ---- volume discount -------------------------------------------------------------

class KalemIndirim : public test::LookupFixture {
protected:
    static constexpr int kYil = 2024;

    void SetUp() override
    {
        LookupFixture::SetUp();
        gonderen = ekle("ADRES", {{"ADI", "İHRACATÇI"}});
        alan = ekle("ADRES", {{"ADI", "ALICI"}});
        baska = ekle("ADRES", {{"ADI", "BAŞKA"}});
        // Twelve registered exports of the sender, the twelfth being file 112;
        // around them declarations that must not count.
        int no = 100;
        for (int i = 1; i <= 12; ++i) {
            if (i == 6) {
                beyan("EX", ++no, gonderen, alan, "");         // not registered
                beyan("EX", ++no, baska, gonderen, "T-x");     // the firm as receiver
                beyan("IM", ++no, gonderen, alan, "T-y");      // another kind
            }
            beyan("EX", ++no, gonderen, alan, "T-" + QString::number(i));
        }
        hedefNo = no;
        beyan("EX", ++no, gonderen, alan, "T-13");  // after the file
        ekle("DOSYALAR", {{"DOSYAYIL", kYil - 1}, {"DOSYANO", 1}, {"BEYANTURU", "EX"},
                          {"GONDERICIADRESID", gonderen}, {"ALICIADRESID", alan}, {"TESCILNO", "T-old"}});

        kalem = ekle("FTFATURAKALEM", {{"FTFATURAKALEMKODU", "GMH"}, {"FTFATURAKALEMADI", "GÜMRÜK HİZMETİ"}});
        // Imports would get a far larger discount: picking the wrong scales shows.
        kural = ekle("FATURAKALEMINDIRIM",
                     {{"FTFTFATURAKALEMID", kalem}, {"EX_SCOPE1BAS", 1}, {"EX_SCOPE1SON", 10}, {"EX_SCOPE1ORAN", 5},
                      {"EX_SCOPE2BAS", 11}, {"EX_SCOPE2SON", 20}, {"EX_SCOPE2ORAN", 10}, {"EX_SCOPE3BAS", 21},
                      {"EX_SCOPE3SON", 99}, {"EX_SCOPE3ORAN", 15}, {"IM_SCOPE1BAS", 1}, {"IM_SCOPE1SON", 99},
                      {"IM_SCOPE1ORAN", 50}});
    }

    void beyan(const char* tur, int no, qint64 gonderici, qint64 alici, const QString& tescil)
    {
        ekle("DOSYALAR", {{"DOSYAYIL", kYil}, {"DOSYANO", no}, {"BEYANTURU", tur}, {"GONDERICIADRESID", gonderici},
                          {"ALICIADRESID", alici}, {"TESCILNO", tescil}});
    }
    void listele(qint64 firma) { ekle("FATURAKALEMINDIRIMFIRMA", {{"FATURAKALEMINDIRIMID", kural}, {"ADRESID", firma}}); }

    qint64 gonderen = 0, alan = 0, baska = 0, kalem = 0, kural = 0;
    int hedefNo = 0;
};

void beklenen(const KalemIndirimBilgisi& b, bool bulundu, int sayi, double oran)
{
    EXPECT_EQ(b.Bulundu, bulundu);
    EXPECT_EQ(b.BeyannameSayisi, sayi);
    EXPECT_DOUBLE_EQ(b.IndirimOrani, oran);
}

TEST_F(KalemIndirim, ExportCountsTheSendersRegisteredDeclarationsUpToTheFile)
{
    listele(gonderen);
    beklenen(KalemIndirimOraniGetir("", kalem, kYil, hedefNo), true, 12, 10);
    // The item named by its code alone.
    beklenen(KalemIndirimOraniGetir("GMH", 0, kYil, hedefNo), true, 12, 10);
    // The fifth registered export falls in the first scope.
    beklenen(KalemIndirimOraniGetir("", kalem, kYil, 105), true, 5, 5);
}

TEST_F(KalemIndirim, AFirmNotListedWithTheRuleGetsNoDiscountButKeepsTheCount)
{
    listele(alan); // the receiver is listed, not the billed sender
    beklenen(KalemIndirimOraniGetir("", kalem, kYil, hedefNo), false, 12, 0);
}

TEST_F(KalemIndirim, ImportCountsByReceiverOnTheImportScales)
{
    // File 108 is the import of "gonderen" to "alan"; "alan" has one registered import.
    listele(alan);
    const qint64 id = sayi("SELECT DOSYAID FROM DOSYALAR WHERE BEYANTURU = 'IM'");
    const int no = int(sayi("SELECT DOSYANO FROM DOSYALAR WHERE DOSYAID = :I", {{"I", id}}));
    beklenen(KalemIndirimOraniGetir("", kalem, kYil, no), true, 1, 50);
}

TEST_F(KalemIndirim, NothingToCountOrNoRule)
{
    listele(gonderen);
    beklenen(KalemIndirimOraniGetir("", kalem, 0, hedefNo), false, 0, 0);
    beklenen(KalemIndirimOraniGetir("", kalem, kYil, 9999), false, 0, 0);   // no such file
    beklenen(KalemIndirimOraniGetir("YOK", 0, kYil, hedefNo), false, 0, 0); // unknown item code
    beklenen(KalemIndirimOraniGetir("x' OR '1'='1", 0, kYil, hedefNo), false, 0, 0);
    const qint64 kuralsiz = ekle("FTFATURAKALEM", {{"FTFATURAKALEMKODU", "KRL"}});
    beklenen(KalemIndirimOraniGetir("", kuralsiz, kYil, hedefNo), false, 12, 0);
}

// ---- documents a cover letter names ---------------------------------------------------

class BelgeBilgisiTest : public test::LookupFixture {
protected:
    void SetUp() override
    {
        LookupFixture::SetUp();
        fatura("AB", 12, QDateTime(QDate(2024, 5, 10), QTime(14, 0)), "1500.5");
        fatura("AB", 12, QDateTime(QDate(2023, 8, 1), QTime(9, 0)), "99");
        fatura("EFA", 7, QDateTime(QDate(2024, 6, 1), QTime(9, 0)), "250", "EFA2024000000007");
        ekle("FTDEKONT", {{"FTDSIRANO", 125}, {"FTDTARIH", QDateTime(QDate(2024, 2, 3), QTime(0, 0))},
                          {"FTDTOPLAMTUTAR", "780.25"}});
        ekle("FTDEKONT", {{"FTDSIRANO", 125}, {"FTDTARIH", QDateTime(QDate(2023, 2, 3), QTime(0, 0))},
                          {"FTDTOPLAMTUTAR", "12"}});
    }
    void fatura(const char* seri, int no, const QDateTime& t, const char* tutar, const QString& efatura = {})
    {
        ekle("FTFATURA", {{"FTFATURASERI", seri}, {"FTFATURANO", no}, {"FTFATURATARIHI", t},
                          {"FTTOPLAMTUTAR", tutar}, {"EFATURATYPE", efatura.isEmpty() ? 0 : 1},
                          {"EFATURAINVOICEID", efatura}});
    }
};

TEST_F(BelgeBilgisiTest, ReferenceNamesAnInvoiceOrADebitNote)
{
    struct Durum {
        int yil;
        QString referans;
        bool bulundu;
        QDateTime tarih;
        const char16_t* tutar;
        QString noYazi;
    };
    const Durum durumlar[] = {
        {2024, "ab12", true, QDateTime(QDate(2024, 5, 10), QTime(14, 0)), u"1500.5", "AB12"},
        {0, "AB12", true, QDateTime(QDate(2024, 5, 10), QTime(14, 0)), u"1500.5", "AB12"}, // any year: latest
        {2023, "Ab12", true, QDateTime(QDate(2023, 8, 1), QTime(9, 0)), u"99", "AB12"},
        {2024, "efa7", true, QDateTime(QDate(2024, 6, 1), QTime(9, 0)), u"250", "EFA2024000000007"},
        {2024, "125", true, QDateTime(QDate(2024, 2, 3), QTime(0, 0)), u"780.25", ""},      // debit note
        {2023, "125", true, QDateTime(QDate(2023, 2, 3), QTime(0, 0)), u"12", ""},
        {2024, "126", false, {}, u"0", ""},
        {2024, "", false, {}, u"0", ""},
        {2024, "AB13", false, {}, u"0", ""},
        // A decimal separator typed into an invoice number is no part of it.
        {2024, "ab1,2", true, QDateTime(QDate(2024, 5, 10), QTime(14, 0)), u"1500.5", "AB12"},
        {2024, "x'; DROP TABLE FTFATURA; --", false, {}, u"0", ""},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(QString("%1 %2").arg(d.yil).arg(d.referans).toStdString());
        BelgeBilgisi b;
        b.NoYazi = "eski";
        EXPECT_EQ(BelgeBilgisiGetir(d.yil, d.referans, b), d.bulundu);
        EXPECT_EQ(b.Tarih, d.tarih);
        EXPECT_EQ(b.Tutar, *Money::parse(d.tutar));
        EXPECT_EQ(b.NoYazi, d.noYazi);
    }
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM FTFATURA"), 3);
}

TEST(FaturaReferansi, SeriesInAsciiUpperCaseAndDigitsOnlyNumber)
{
    struct Durum {
        QString referans;
        QString seri;
        qint64 no;
    };
    const Durum durumlar[] = {
        {"ab12", "AB", 12},
        {"A1B2", "AB", 12},
        {"ab1,2", "AB", 12},
        {"ab1.2", "AB.", 12}, // "." is no decimal separator here, so it is part of the series
        {"ği12", "ğI", 12},  // ASCII letters only change case
        {"ABC", "ABC", 0},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.referans.toStdString());
        QString seri;
        qint64 no = -1;
        FaturaReferansiAyir(d.referans, seri, no);
        EXPECT_EQ(seri, d.seri);
        EXPECT_EQ(no, d.no);
    }
}

} // namespace
} // namespace test_lookup_belge
