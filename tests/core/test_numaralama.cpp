#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QSqlQuery>
#include <functional>
#include <QTemporaryDir>

#include "core/numbering/EFaturaNumarasi.h"
#include "core/numbering/NumaraHavuzu.h"
#include "core/numbering/YerelFaturaNoDosyasi.h"
#include "documents/debitnote/rules/DekontKaydet.h"
#include "documents/receipt/rules/MakbuzTanimi.h"
#include "documents/voucher/rules/VirmanKurallari.h"
#include "invoicing/save/FaturaHavuzlari.h"
#include "core/schema/TablolariOlustur.h"
#include "platform/Connection.h"
#include "platform/Select.h"
#include "platform/Transaction.h"
#include "platform/UserError.h"
#include "platform/ui/Messages.h"
#include "NumaraVeritabani.h"
#include "TestBackEnd.h"

namespace test_numaralama {
using namespace kf;

namespace {

// The receipts' pools, read when a case runs (their kinds are constants of another file).
const NumaraHavuzu& tahsil() { return *kTahsilMakbuzu.havuz; }
const NumaraHavuzu& tediye() { return *kTediyeMakbuzu.havuz; }

class Numaralama : public ::testing::Test {
protected:
    void SetUp() override
    {
        c = numaraVeritabaniAc(dir.filePath(u"kf.db"_qs));
        QFile::remove(yerelFaturaNoDosyaYolu());
    }

    void sabit(const QString& kolon, const QVariant& deger)
    {
        c->exec(u"UPDATE FTSABIT SET %1 = :D"_qs.arg(kolon), {{u"D"_qs, deger}});
    }
    qint64 sayi(const QString& sql) { return c->scalar(sql).toLongLong(); }
    qint64 sayac(const NumaraHavuzu& h, int yil = 2024)
    {
        if (h.sayac == NumaraHavuzu::Sayac::YilSatiri)
            return sayi(u"SELECT %1 FROM FTEFATURASIRA WHERE EFATURASIRAYIL = %2"_qs
                            .arg(QString::fromLatin1(h.sayacKolonu))
                            .arg(yil));
        return sayi(u"SELECT %1 FROM FTSABIT"_qs.arg(QString::fromLatin1(h.sayacKolonu)));
    }
    void sayacKoy(const NumaraHavuzu& h, const QVariant& deger, int yil = 2024)
    {
        if (h.sayac == NumaraHavuzu::Sayac::YilSatiri) {
            c->exec(u"DELETE FROM FTEFATURASIRA WHERE EFATURASIRAYIL = %1"_qs.arg(yil));
            c->exec(u"INSERT INTO FTEFATURASIRA (EFATURASIRAYIL, EFATURASIRANO, EARSIVSIRANO) VALUES (%1, :N, :N)"_qs.arg(yil),
                    {{u"N"_qs, deger}});
        } else {
            sabit(QString::fromLatin1(h.sayacKolonu), deger);
        }
    }
    // A stored document of the pool with that number (series from the settings row as the fixture sets it).
    void belgeEkle(const NumaraHavuzu& h, qint64 no, int yil = 2024, const QString& seri = u"S"_qs)
    {
        const QVariant tarih = c->dialect().bindDateTime(QDateTime(QDate(yil, 3, 1), QTime(9, 0)));
        if (&h == &kKagitFaturaHavuzu || &h == &kEFaturaHavuzu || &h == &kEArsivHavuzu) {
            c->exec(u"INSERT INTO FTFATURA (FTFATURASERI, FTFATURANO, FTFATURATARIHI, EFATURATYPE) VALUES (:S, :N, :T, :K)"_qs,
                    {{u"S"_qs, seri}, {u"N"_qs, no}, {u"T"_qs, tarih},
                     {u"K"_qs, &h == &kKagitFaturaHavuzu ? 0 : &h == &kEFaturaHavuzu ? 1 : 2}});
            return;
        }
        QStringList kolonlar{QString::fromLatin1(h.noKolonu)};
        QStringList degerler{u":N"_qs};
        if (h.seriKolonu) {
            kolonlar << QString::fromLatin1(h.seriKolonu);
            degerler << u":S"_qs;
        }
        if (h.tarihKolonu) {
            kolonlar << QString::fromLatin1(h.tarihKolonu);
            degerler << u":T"_qs;
        }
        c->exec(u"INSERT INTO %1 (%2) VALUES (%3)"_qs.arg(QString::fromLatin1(h.tablo), kolonlar.join(u','),
                                                             degerler.join(u',')),
                {{u"N"_qs, no}, {u"S"_qs, seri}, {u"T"_qs, tarih}});
    }
    // The pool's number, its document stored by the save.
    int al(const NumaraHavuzu& h, int yil = 2024)
    {
        return h.takeAndSave(*c, yil, [&](const QString& s, int n) { belgeEkle(h, n, yil, s); }).no;
    }
    void yerelDosya(const QByteArray& icerik)
    {
        QFile f(yerelFaturaNoDosyaYolu());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(icerik);
    }
    QByteArray yerelDosya()
    {
        QFile f(yerelFaturaNoDosyaYolu());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<yok>");
    }

    // The message a routine gives up with; the routines show none themselves.
    template <class F>
    QString hata(F&& f)
    {
        try {
            f();
        } catch (const UserError& e) {
            return e.message();
        }
        return QStringLiteral("<hata yok>");
    }

    QTemporaryDir dir;
    std::unique_ptr<Connection> c;
    ScriptedMessages mesajlar;
};

// Every pool as the fixture below sets its series ("S").
const std::vector<const NumaraHavuzu*>& havuzlar()
{
    static const std::vector<const NumaraHavuzu*> h{&kKagitFaturaHavuzu, &kEFaturaHavuzu, &kEArsivHavuzu,
                                                    &kDekontHavuzu,      &tahsil(),        &tediye(),
                                                    &kVirmanHavuzu};
    return h;
}

class HavuzlarT : public Numaralama {
protected:
    void SetUp() override
    {
        Numaralama::SetUp();
        c->exec(u"UPDATE FTSABIT SET FTFATURASERINO = 'S', EFATURAHARFGRUBU = 'S', EARSIVHARFGRUBU = 'S', "
                "FTTAHSILMAKBUZUSERINO = 'S', FTTEDIYEMAKBUZUSERINO = 'S'"_qs);
    }
};

TEST_F(Numaralama, PaylasilanKagitHavuzu)
{
    sabit(u"FTFATURABASLANGICNO"_qs, 41);
    const Oneri o = kKagitFaturaHavuzu.propose(*c, 2024);
    EXPECT_EQ(o.seri, u"A"_qs);
    EXPECT_EQ(o.no, 41);
    EXPECT_EQ(sayac(kKagitFaturaHavuzu), 41); // proposing writes nothing
    const AlinanNo a = kKagitFaturaHavuzu.takeAndSave(*c, 2024, [&](const QString& s, int n) { faturaEkle(*c, 0, s, n, 2024); });
    EXPECT_EQ(a.seri, u"A"_qs);
    EXPECT_EQ(a.no, 41);
    EXPECT_TRUE(a.uyari.isEmpty());
    EXPECT_EQ(sayac(kKagitFaturaHavuzu), 42);
    EXPECT_TRUE(mesajlar.shown().isEmpty());
}

TEST_F(Numaralama, YerelDosyaHavuzu)
{
    sabit(u"FTFATURANOTIPI"_qs, 1);
    Oneri o = kKagitFaturaHavuzu.propose(*c, 2024); // missing file is written first
    EXPECT_EQ(yerelDosya(), QByteArray("A\r\n1\r\n"));
    EXPECT_EQ(o.seri, u"A"_qs);
    EXPECT_EQ(o.no, 1);

    yerelDosya("AB \r\n7\r\n");
    o = kKagitFaturaHavuzu.propose(*c, 2024);
    EXPECT_EQ(o.seri, u"AB "_qs); // line 1 unchanged
    EXPECT_EQ(o.no, 7);
    EXPECT_EQ(al(kKagitFaturaHavuzu), 7);
    EXPECT_EQ(yerelDosya(), QByteArray("AB \r\n8\r\n"));
    EXPECT_EQ(sayac(kKagitFaturaHavuzu), 1); // the shared pool is not touched

    yerelDosya("\xDE\xDD\r\n3\r\n"); // "Şİ" in the Turkish ANSI code page
    const AlinanNo a = kKagitFaturaHavuzu.takeAndSave(*c, 2024, [&](const QString& s, int n) { faturaEkle(*c, 0, s, n, 2024); });
    EXPECT_EQ(a.seri, u"Şİ"_qs);
    EXPECT_EQ(a.no, 3);
    EXPECT_EQ(yerelDosya(), QByteArray("\xDE\xDD\r\n4\r\n"));
    EXPECT_TRUE(mesajlar.shown().isEmpty());
}

TEST_F(Numaralama, YerelDosyaBozukVeyaKayip)
{
    sabit(u"FTFATURANOTIPI"_qs, 1);
    yerelDosya("A\r\nyedi\r\n");
    const QString hatalar[] = {
        hata([&] { kKagitFaturaHavuzu.propose(*c, 2024); }),
        hata([&] { kKagitFaturaHavuzu.takeAndSave(*c, 2024, [](const QString&, int) { FAIL() << "saved without a number"; }); }),
    };
    for (const QString& m : hatalar) {
        EXPECT_TRUE(m.startsWith(u"HATA: "_qs)) << m.toStdString();
        EXPECT_TRUE(m.contains(u"yerelfaturano.ini"_qs)) << m.toStdString();
    }
    EXPECT_EQ(yerelDosya(), QByteArray("A\r\nyedi\r\n"));

    // The file vanishes between taking number 12 and the advance: the number
    // must not come back, and the save tells the user.
    yerelDosya("A\r\n12\r\n");
    const AlinanNo alinan =
        kKagitFaturaHavuzu.takeAndSave(*c, 2024, [&](const QString&, int) { QFile::remove(yerelFaturaNoDosyaYolu()); });
    EXPECT_TRUE(alinan.uyari.startsWith(u"HATA: "_qs));
    EXPECT_TRUE(alinan.uyari.contains(u"yerelfaturano.ini"_qs));
    const Oneri o = kKagitFaturaHavuzu.propose(*c, 2024);
    EXPECT_EQ(o.seri, u"A"_qs);
    EXPECT_EQ(o.no, 13);
}

TEST_F(Numaralama, EFaturaHavuzuKullanilanlariAtlar)
{
    sabit(u"EFATURAHARFGRUBU"_qs, u"ABC"_qs);
    sabit(u"EARSIVHARFGRUBU"_qs, u"ARS"_qs);
    c->exec(u"INSERT INTO FTEFATURASIRA VALUES (2024, 5, 1)"_qs);
    faturaEkle(*c, 1, u"ABC"_qs, 5, 2024);
    faturaEkle(*c, 1, u"ABC"_qs, 6, 2024);
    faturaEkle(*c, 2, u"ABC"_qs, 7, 2024); // other kind
    faturaEkle(*c, 1, u"ABC"_qs, 7, 2023); // other year
    faturaEkle(*c, 1, u"ABD"_qs, 7, 2024); // other series

    const Oneri o = kEFaturaHavuzu.propose(*c, 2024);
    EXPECT_EQ(o.seri, u"ABC"_qs);
    EXPECT_EQ(o.no, 7);
    // The proposal moved the counter past the stored numbers it stood on.
    EXPECT_EQ(sayac(kEFaturaHavuzu), 7);
    EXPECT_EQ(sayac(kEArsivHavuzu), 1);
    EXPECT_EQ(al(kEFaturaHavuzu), 7);
    EXPECT_EQ(sayac(kEFaturaHavuzu), 8);
    EXPECT_TRUE(mesajlar.shown().isEmpty());
}

TEST_F(Numaralama, EksikYilSatiriEklenir)
{
    sabit(u"EARSIVHARFGRUBU"_qs, u"ARS"_qs);
    const Oneri o = kEArsivHavuzu.propose(*c, 2025);
    EXPECT_EQ(o.seri, u"ARS"_qs);
    EXPECT_EQ(o.no, 1);
    EXPECT_EQ(sayac(kEFaturaHavuzu, 2025), 1);
    EXPECT_EQ(sayac(kEArsivHavuzu, 2025), 1);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM FTEFATURASIRA"_qs), 1);
    EXPECT_EQ(al(kEArsivHavuzu, 2025), 1);
    EXPECT_EQ(sayac(kEArsivHavuzu, 2025), 2);
    EXPECT_EQ(sayac(kEFaturaHavuzu, 2025), 1);
}

TEST_F(Numaralama, YilSatiriSilinirseNumaraTekrarlanmaz)
{
    sabit(u"EFATURAHARFGRUBU"_qs, u"ABC"_qs);
    for (int i = 0; i < 3; ++i)
        al(kEFaturaHavuzu);
    const AlinanNo alinan = kEFaturaHavuzu.takeAndSave(*c, 2024, [&](const QString& s, int n) {
        faturaEkle(*c, 1, s, n, 2024);
        c->exec(u"DELETE FROM FTEFATURASIRA"_qs);
    });
    // Without the year's row the advance does nothing; the next number still skips the used ones.
    EXPECT_EQ(alinan.no, 4);
    EXPECT_EQ(al(kEFaturaHavuzu), 5); // the recreated row starts at 1 and skips 1..4
    EXPECT_EQ(sayac(kEFaturaHavuzu), 6);
}

TEST_F(Numaralama, AyarSatiriYoksaNumaraVerilmez)
{
    c->exec(u"DELETE FROM FTSABIT"_qs);
    bool kaydedildi = false;
    const auto kaydet = [&](const QString&, int) { kaydedildi = true; };
    QStringList hatalar;
    for (const NumaraHavuzu* h : {&kKagitFaturaHavuzu, &kEFaturaHavuzu, &kDekontHavuzu, &tahsil(), &tediye()}) {
        hatalar << hata([&] { h->propose(*c, 2024); });
        hatalar << hata([&] { h->takeAndSave(*c, 2024, kaydet); });
    }
    EXPECT_FALSE(kaydedildi);
    for (const QString& m : hatalar) {
        EXPECT_TRUE(m.startsWith(u"HATA: "_qs)) << m.toStdString();
        EXPECT_TRUE(m.contains(u"FTSABIT"_qs)) << m.toStdString();
    }
    EXPECT_TRUE(mesajlar.shown().isEmpty());
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM FTSABIT"_qs), 0); // nothing invented
}

TEST_F(Numaralama, SeriMetniParametreOlarakGider)
{
    const QString seri = u"X'Y"_qs;
    sabit(u"FTFATURASERINO"_qs, seri);
    sabit(u"EFATURAHARFGRUBU"_qs, seri);
    faturaEkle(*c, 1, seri, 1, 2024);
    EXPECT_EQ(kEFaturaHavuzu.propose(*c, 2024).no, 2);
    faturaEkle(*c, 0, seri, 1, 2024);
    EXPECT_EQ(al(kKagitFaturaHavuzu), 2);
    EXPECT_EQ(sayac(kKagitFaturaHavuzu), 3);
}

TEST_F(Numaralama, KayitHatasiHavuzuIlerletmez)
{
    EXPECT_THROW(kKagitFaturaHavuzu.takeAndSave(*c, 2024,
                                                [&](const QString& s, int n) {
                                                    faturaEkle(*c, 0, s, n, 2024);
                                                    throw DbError(u"kayıt başarısız"_qs);
                                                }),
                 DbError);
    EXPECT_EQ(sayac(kKagitFaturaHavuzu), 1);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM FTFATURA"_qs), 0);
    EXPECT_EQ(al(kKagitFaturaHavuzu), 1);
    EXPECT_EQ(sayac(kKagitFaturaHavuzu), 2);
}

TEST(EFaturaNoOlustur, Metin)
{
    EXPECT_EQ(EFaturaNoOlustur(u"ABC"_qs, 2024, 7), u"ABC2024000000007"_qs);
    EXPECT_EQ(EFaturaNoOlustur(u"ABC"_qs, 2024, 1234567890), u"ABC20241234567890"_qs);
    EXPECT_EQ(EFaturaNoOlustur(u"ÇĞŞ"_qs, 2024, 2147483647), u"ÇĞŞ20242147483647"_qs);
    EXPECT_EQ(EFaturaNoOlustur(u"ABC"_qs, 2024, 999999999), u"ABC2024999999999"_qs);
}

TEST_F(Numaralama, DekontNumaralari)
{
    for (int n : {1, 2, 4})
        belgeEkle(kDekontHavuzu, n);
    EXPECT_EQ(kDekontHavuzu.propose(*c, 2024).no, 3);
    EXPECT_EQ(kDekontHavuzu.propose(*c, 2025).no, 1);
    EXPECT_EQ(sayac(kDekontHavuzu), 1); // proposing writes nothing

    EXPECT_EQ(al(kDekontHavuzu), 3);
    EXPECT_EQ(sayac(kDekontHavuzu), 4);
    EXPECT_EQ(kDekontHavuzu.propose(*c, 2024).no, 5);
}

TEST_F(Numaralama, MakbuzNumaralari)
{
    for (const NumaraHavuzu* h : {&tahsil(), &tediye()}) {
        SCOPED_TRACE(h->ad);
        sabit(QString::fromLatin1(h->havuzSeriKolonu), u"TM"_qs);
        sayacKoy(*h, 5);
        const Oneri o = h->propose(*c, 2024);
        EXPECT_EQ(o.seri, u"TM"_qs);
        EXPECT_EQ(o.no, 5);
        EXPECT_EQ(al(*h), 5);
        EXPECT_EQ(sayac(*h), 6);
        sayacKoy(*h, QVariant()); // an empty counter starts at 1
        EXPECT_EQ(h->propose(*c, 2024).no, 1);
    }
    // the two counters are independent
    sayacKoy(tahsil(), 10);
    sayacKoy(tediye(), 10);
    EXPECT_EQ(al(tahsil()), 10);
    EXPECT_EQ(sayac(tediye()), 10);
    EXPECT_EQ(sayac(tahsil()), 11);
}

// A counter set back in the settings over stored documents (a new year begun
// with the same series, a typing slip) goes on after them: no pool hands out a
// number a stored document holds, and the save moves the counter past it.
TEST_F(Numaralama, GeriAlinanSayacSaklananNumaralariAtlar)
{
    sabit(u"FTTAHSILMAKBUZUSERINO"_qs, u"T"_qs);
    sabit(u"FTTEDIYEMAKBUZUSERINO"_qs, u"Y"_qs);
    for (int n = 1; n <= 8; ++n) {
        belgeEkle(kDekontHavuzu, n);
        belgeEkle(tahsil(), n, 2024, u"T"_qs);
        belgeEkle(tediye(), n, 2024, u"Y"_qs);
        faturaEkle(*c, 0, u"A"_qs, n, 2024);
    }
    // A gap at 10, and stored numbers that hold nothing of the pool's.
    for (int n : {9, 11}) {
        belgeEkle(kDekontHavuzu, n);
        faturaEkle(*c, 0, u"A"_qs, n, 2024);
    }
    belgeEkle(tahsil(), 9, 2023, u"T"_qs); // another year: the receipt's number is still taken
    belgeEkle(tediye(), 9, 2023, u"Y"_qs);
    belgeEkle(kDekontHavuzu, 10, 2023);   // another year: free for 2024
    faturaEkle(*c, 0, u"A"_qs, 10, 2023);
    faturaEkle(*c, 1, u"A"_qs, 10, 2024); // an e-Fatura of the same series and number
    belgeEkle(tahsil(), 10, 2024, u"U"_qs); // another series
    c->exec(u"INSERT INTO FTTAHSILMAKBUZU (FTTAHSILTURU) VALUES (1)"_qs); // a bank transfer has no number

    for (const NumaraHavuzu* h : {&kDekontHavuzu, &tahsil(), &tediye(), &kKagitFaturaHavuzu}) {
        SCOPED_TRACE(h->ad);
        for (int geri : {5, 1}) {
            sayacKoy(*h, geri);
            EXPECT_EQ(h->propose(*c, 2024).no, 10) << geri;
        }
        EXPECT_EQ(h->takeAndSave(*c, 2024, [](const QString&, int) {}).no, 10);
        EXPECT_EQ(sayac(*h), 11);
        // A counter ahead of every stored number is taken as it stands.
        sayacKoy(*h, 40);
        EXPECT_EQ(h->propose(*c, 2024).no, 40);
    }

    // The local pool file of a workstation is set back the same way.
    sabit(u"FTFATURANOTIPI"_qs, 1);
    yerelDosya("A\r\n3\r\n");
    EXPECT_EQ(kKagitFaturaHavuzu.propose(*c, 2024).no, 10);
}

TEST_F(Numaralama, VirmanNumaralari)
{
    EXPECT_EQ(kVirmanHavuzu.propose(*c, 2024).no, 1);
    belgeEkle(kVirmanHavuzu, 7);
    belgeEkle(kVirmanHavuzu, 3);
    EXPECT_EQ(kVirmanHavuzu.propose(*c, 2024).no, 8);
    EXPECT_EQ(al(kVirmanHavuzu), 8);
    EXPECT_EQ(kVirmanHavuzu.propose(*c, 2024).no, 9);
}

// Every pool stops at its top: the last number is given once, then the pool
// says it has none left and gives nothing – never a negative number, never
// one a document holds (the counter stays at the top; a counter a former
// version wrapped below zero starts again at 1, after the stored numbers).
TEST_F(HavuzlarT, HerHavuzUstundeDurur)
{
    for (const NumaraHavuzu* h : havuzlar()) {
        SCOPED_TRACE(h->ad);
        const int ust = h->ust;
        const bool sayacli = h->sayac != NumaraHavuzu::Sayac::EnBuyuk;
        belgeEkle(*h, 1);
        if (sayacli) {
            sayacKoy(*h, ust - 1);
            EXPECT_EQ(h->propose(*c, 2024).no, ust - 1);
            EXPECT_EQ(al(*h), ust - 1);
            EXPECT_EQ(sayac(*h), ust);
        } else {
            belgeEkle(*h, ust - 1);
        }
        EXPECT_EQ(h->propose(*c, 2024).no, ust);
        EXPECT_EQ(al(*h), ust);
        if (sayacli) {
            EXPECT_EQ(sayac(*h), ust) << "the counter stays at the top";
        }
        bool kaydedildi = false;
        const QString bitti = h->bosNumaraKalmadi(u"S"_qs, 2024);
        EXPECT_TRUE(bitti.startsWith(u"HATA: "_qs) && bitti.endsWith(u"boş numara kalmadı!"_qs)) << bitti.toStdString();
        EXPECT_TRUE(bitti.contains(QString::number(ust))) << bitti.toStdString();
        EXPECT_EQ(hata([&] { h->propose(*c, 2024); }), bitti);
        EXPECT_EQ(hata([&] { h->takeAndSave(*c, 2024, [&](const QString&, int) { kaydedildi = true; }); }), bitti);
        EXPECT_FALSE(kaydedildi);
        EXPECT_EQ(sayi(u"SELECT MIN(%1) FROM %2"_qs.arg(QString::fromLatin1(h->noKolonu), QString::fromLatin1(h->tablo))), 1)
            << "no number below 1 was stored";
        if (sayacli) {
            // A counter a former version wrapped starts again at 1, after the stored numbers.
            sayacKoy(*h, std::numeric_limits<int>::min() + 1);
            EXPECT_EQ(h->propose(*c, 2024).no, 2);
        }
    }
    EXPECT_TRUE(mesajlar.shown().isEmpty());
}

// Transfers number after the highest stored one: a transfer stored with the
// top leaves the pool without a number (a former version gave three
// transfers −2 147 483 648 here).
TEST_F(HavuzlarT, VirmanEnBuyukNumaraUsttedir)
{
    belgeEkle(kVirmanHavuzu, 5);
    belgeEkle(kVirmanHavuzu, kNumaraUstu);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(hata([&] { al(kVirmanHavuzu); }), kVirmanHavuzu.bosNumaraKalmadi({}, 2024));
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM FTVIRMAN"_qs), 2);
    EXPECT_EQ(sayi(u"SELECT MIN(FTVSIRANO) FROM FTVIRMAN"_qs), 5);
}

// The local pool file at the top: the same stop, the file never past the top.
TEST_F(HavuzlarT, YerelDosyaUstundeDurur)
{
    sabit(u"FTFATURANOTIPI"_qs, 1);
    yerelDosya("S\r\n2147483646\r\n");
    EXPECT_EQ(al(kKagitFaturaHavuzu), 2147483646);
    EXPECT_EQ(al(kKagitFaturaHavuzu), 2147483647);
    EXPECT_EQ(yerelDosya(), QByteArray("S\r\n2147483647\r\n"));
    EXPECT_EQ(hata([&] { al(kKagitFaturaHavuzu); }), kKagitFaturaHavuzu.bosNumaraKalmadi(u"S"_qs, 2024));
    EXPECT_EQ(yerelDosya(), QByteArray("S\r\n2147483647\r\n"));
}

// A number typed over a stored document's: unchanged it passes (even where
// an earlier version stored it twice); changed, it must lie in 1 … top and be
// no other document's of the pool – its series and, where the pool counts by
// year, its year.
TEST_F(HavuzlarT, YazilanNumaraDenetlenir)
{
    const QString odak = u"NO"_qs;
    const QDateTime tarih(QDate(2024, 5, 1), QTime(10, 0));
    for (const NumaraHavuzu* h : havuzlar()) {
        SCOPED_TRACE(h->ad);
        const QString anahtar = QString::fromLatin1(h->tablo) + u"ID"_qs; // each table's key
        const QByteArray a = anahtar.toLatin1();
        belgeEkle(*h, 5);
        belgeEkle(*h, 5); // stored twice before
        belgeEkle(*h, 6);
        const QVariant benim = c->scalar(u"SELECT MAX(%1) FROM %2"_qs.arg(anahtar, QString::fromLatin1(h->tablo)));
        auto denetle = [&](qint64 no, const QString& seri = u"S"_qs, const QDateTime& t = QDateTime(QDate(2024, 5, 1), QTime(10, 0))) {
            return hata([&] { h->yazilanNoyuDenetle(*c, a.constData(), benim, seri, QVariant(no), t, odak); });
        };
        EXPECT_EQ(denetle(6), u"<hata yok>"_qs) << "unchanged";
        const QString tutulan = denetle(5);
        EXPECT_TRUE(tutulan.startsWith(u"HATA: "_qs)) << tutulan.toStdString();
        EXPECT_TRUE(tutulan.contains(QString::fromUtf8(h->baskaBelgede))) << tutulan.toStdString();
        EXPECT_EQ(denetle(7), u"<hata yok>"_qs);
        for (qint64 disinda : {0LL, -5LL, qint64(h->ust) + 1})
            EXPECT_TRUE(denetle(disinda).contains(u"1 ile %1 arasında"_qs.arg(h->ust))) << disinda;
        if (h->seriKolonu) {
            EXPECT_EQ(denetle(5, u"R"_qs), u"<hata yok>"_qs) << "another series";
        }
        if (h->tarihKolonu)
            EXPECT_EQ(denetle(5, u"S"_qs, QDateTime(QDate(2023, 5, 1), QTime(10, 0))), u"<hata yok>"_qs) << "another year";
        else
            EXPECT_NE(denetle(5, u"S"_qs, QDateTime(QDate(2023, 5, 1), QTime(10, 0))), u"<hata yok>"_qs)
                << "numbers count whatever the year";
        // The refusal names the field that takes the focus.
        try {
            h->yazilanNoyuDenetle(*c, a.constData(), benim, u"S"_qs, QVariant(5), tarih, odak);
            ADD_FAILURE() << "not refused";
        } catch (const UserError& e) {
            EXPECT_EQ(e.field(), odak);
        }
    }
    // A receipt an earlier version stored without a number saves as it is, or with a free number.
    c->exec(u"INSERT INTO FTTAHSILMAKBUZU (FTTAHSILMAKBUZUSERINO) VALUES ('S')"_qs);
    const QVariant numarasiz = c->scalar(u"SELECT MAX(FTTAHSILMAKBUZUID) FROM FTTAHSILMAKBUZU"_qs);
    const auto denetle = [&](const QVariant& no) {
        return hata([&] { tahsil().yazilanNoyuDenetle(*c, "FTTAHSILMAKBUZUID", numarasiz, u"S"_qs, no, tarih, odak); });
    };
    EXPECT_EQ(denetle(QVariant()), u"<hata yok>"_qs);
    EXPECT_EQ(denetle(QVariant(9)), u"<hata yok>"_qs);
}

// A counter set by hand past the int range (the embedded file stores
// 9999999999 in its int column) gives no number and stays as it is: never
// cut to 1410065407 and handed out.
TEST_F(HavuzlarT, AralikDisiSayacNumaraVermez)
{
    KF_SKIP_ON_SQLSERVER("the server's int column cannot hold the counter: the statement that sets it fails");
    const qint64 buyuk = 9999999999LL;
    for (const NumaraHavuzu* h : havuzlar()) {
        if (h->sayac == NumaraHavuzu::Sayac::EnBuyuk)
            continue;
        SCOPED_TRACE(h->ad);
        sayacKoy(*h, buyuk);
        const QString oneri = hata([&] { h->propose(*c, 2024); });
        EXPECT_TRUE(oneri.startsWith(u"HATA: "_qs) && oneri.contains(u"9999999999"_qs)) << oneri.toStdString();
        bool kaydedildi = false;
        EXPECT_EQ(hata([&] { h->takeAndSave(*c, 2024, [&](const QString&, int) { kaydedildi = true; }); }), oneri);
        EXPECT_FALSE(kaydedildi);
        EXPECT_EQ(sayac(*h), buyuk);
    }
}

// On the server nothing but the pool's lock keeps two workstations apart: a
// number typed over a stored document's is checked only after the check has
// taken the lock a save that takes the pool's next number takes (the same
// read of the counter, or of the highest stored number), in the transaction
// that then writes it.
TEST_F(HavuzlarT, YazilanNumaraHavuzKilidindeDenetlenir)
{
    c = test::openServerStandIn(dir.filePath(u"sunucu.db"_qs));
    schema::TablolariOlustur(*c);
    c->exec(u"INSERT INTO FTSABIT (FTFATURASERINO, FTFATURABASLANGICNO, FTTAHSILMAKBUZUBASLANGICNO, FTDEKONTBASLANGICNO, "
            "FTFATURANOTIPI, FTTEDIYEMAKBUZUBASLANGICNO, EFATURAHARFGRUBU, EARSIVHARFGRUBU, FTTAHSILMAKBUZUSERINO, "
            "FTTEDIYEMAKBUZUSERINO) VALUES ('S', 1, 1, 1, 0, 1, 'S', 'S', 'S', 'S')"_qs);
    c->exec(u"INSERT INTO FTEFATURASIRA (EFATURASIRAYIL, EFATURASIRANO, EARSIVSIRANO) VALUES (2024, 1, 1)"_qs);
    const QString kilit = c->dialect().tableHint(TableRead::ForUpdate);
    ASSERT_FALSE(kilit.isEmpty());
    for (const NumaraHavuzu* h : havuzlar()) {
        SCOPED_TRACE(h->ad);
        const QString tablo = QString::fromLatin1(h->tablo);
        const QString anahtar = tablo + u"ID"_qs;
        belgeEkle(*h, 5);
        const QVariant benim = c->scalar(u"SELECT MAX(%1) FROM %2"_qs.arg(anahtar, tablo));
        const QString sayacTablosu = h->sayac == NumaraHavuzu::Sayac::Sabit       ? u"FTSABIT"_qs
                                     : h->sayac == NumaraHavuzu::Sayac::YilSatiri ? u"FTEFATURASIRA"_qs
                                                                                  : tablo;
        test::forgetRecordedStatements();
        {
            Transaction t(*c, true);
            h->yazilanNoyuDenetle(*c, anahtar.toLatin1().constData(), benim, u"S"_qs, QVariant(7),
                                  QDateTime(QDate(2024, 5, 1), QTime(10, 0)), u"NO"_qs);
            c->exec(u"UPDATE %1 SET %2 = 7 WHERE %3 = :A"_qs.arg(tablo, QString::fromLatin1(h->noKolonu), anahtar),
                    {{u"A"_qs, benim}});
            t.commit();
        }
        qsizetype kilitli = -1, denetim = -1, yazim = -1;
        const auto alinan = test::receivedStatements();
        for (qsizetype i = 0; i < alinan.size(); ++i) {
            const QString& metin = alinan[i].text;
            if (kilitli < 0 && metin.contains(u"FROM "_qs + sayacTablosu + kilit))
                kilitli = i;
            else if (denetim < 0 && metin.startsWith(u"SELECT"_qs) && metin.contains(QString::fromLatin1(h->noKolonu) + u" = ?"_qs))
                denetim = i;
            else if (metin.startsWith(u"UPDATE "_qs + tablo))
                yazim = i;
        }
        EXPECT_GE(kilitli, 0) << "the pool's lock was not taken";
        EXPECT_GE(denetim, 0);
        EXPECT_LT(kilitli, denetim) << "checked before the lock";
        EXPECT_LT(denetim, yazim);
    }
}

} // namespace

// Proposing numbers inside a caller's transaction (a save that asks again
// before it posts) must not roll the caller's work back.
TEST_F(Numaralama, OkumalarCagiraninIslemineKatilir)
{
    sabit(u"EFATURAHARFGRUBU"_qs, u"ABC"_qs);
    c->exec(u"INSERT INTO FTEFATURASIRA VALUES (2024, 1, 1)"_qs);
    {
        Transaction t(*c, true);
        faturaEkle(*c, 0, u"A"_qs, 1, 2024);
        EXPECT_EQ(kKagitFaturaHavuzu.propose(*c, 2024).no, 2);
        EXPECT_EQ(kEFaturaHavuzu.propose(*c, 2024).no, 1);
        EXPECT_EQ(kVirmanHavuzu.propose(*c, 2024).no, 1);
        EXPECT_EQ(kDekontHavuzu.propose(*c, 2024).no, sayi(u"SELECT FTDEKONTBASLANGICNO FROM FTSABIT"_qs));
        EXPECT_NO_THROW(t.commit());
    }
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM FTFATURA"_qs), 1);
}

} // namespace test_numaralama
