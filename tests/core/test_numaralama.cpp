#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <functional>
#include <optional>
#include <QTemporaryDir>

#include "core/numbering/Numaralama.h"
#include "core/numbering/YerelFaturaNoDosyasi.h"
#include "platform/Connection.h"
#include "platform/UserError.h"
#include "platform/ui/Messages.h"
#include "NumaraVeritabani.h"

namespace test_numaralama {
using namespace kf;

namespace {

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
    int sayi(const QString& sql) { return c->scalar(sql).toInt(); }
    int pool() { return sayi(u"SELECT FTFATURABASLANGICNO FROM FTSABIT"_qs); }
    int eFaturaSayaci(int yil, const char* kolon = "EFATURASIRANO")
    {
        return sayi(u"SELECT %1 FROM FTEFATURASIRA WHERE EFATURASIRAYIL = %2"_qs.arg(QString::fromLatin1(kolon)).arg(yil));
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

TEST_F(Numaralama, PaylasilanKagitHavuzu)
{
    const struct { const char* seri; int no; int havuz; } durumlar[] = {
        {"A", 41, 42}, {"A", 39, 41}, {"B", 60, 41}, {"A", 50, 51}, {"a", 45, 41}, {"A ", 45, 41},
    };
    for (const auto& d : durumlar) {
        sabit(u"FTFATURABASLANGICNO"_qs, 41);
        QString seri;
        int no = 0;
        ASSERT_TRUE(SiradakiFaturaNo(*c, 0, 2024, seri, no));
        EXPECT_EQ(seri, u"A"_qs);
        EXPECT_EQ(no, 41);
        FaturaNoIlerlet(*c, 0, 2024, QString::fromLatin1(d.seri), d.no);
        EXPECT_EQ(pool(), d.havuz) << d.seri << d.no;
    }
    EXPECT_TRUE(mesajlar.shown().isEmpty());
}

TEST_F(Numaralama, YerelDosyaHavuzu)
{
    sabit(u"FTFATURANOTIPI"_qs, 1);
    QString seri;
    int no = 0;
    ASSERT_TRUE(SiradakiFaturaNo(*c, 0, 2024, seri, no)); // missing file is written first
    EXPECT_EQ(yerelDosya(), QByteArray("A\r\n1\r\n"));
    EXPECT_EQ(seri, u"A"_qs);
    EXPECT_EQ(no, 1);

    yerelDosya("AB \r\n7\r\n");
    ASSERT_TRUE(SiradakiFaturaNo(*c, 0, 2024, seri, no));
    EXPECT_EQ(seri, u"AB "_qs); // line 1 unchanged
    EXPECT_EQ(no, 7);
    FaturaNoIlerlet(*c, 0, 2024, u"AB"_qs, 7); // series compared trimmed
    EXPECT_EQ(yerelDosya(), QByteArray("AB \r\n8\r\n"));
    FaturaNoIlerlet(*c, 0, 2024, u"XY"_qs, 20);
    FaturaNoIlerlet(*c, 0, 2024, u"AB"_qs, 5);
    EXPECT_EQ(yerelDosya(), QByteArray("AB \r\n8\r\n"));
    EXPECT_EQ(pool(), 1); // the shared pool is not touched

    yerelDosya("\xDE\xDD\r\n3\r\n"); // "Şİ" in the Turkish ANSI code page
    ASSERT_TRUE(SiradakiFaturaNo(*c, 0, 2024, seri, no));
    EXPECT_EQ(seri, u"Şİ"_qs);
    FaturaNoIlerlet(*c, 0, 2024, u"Şİ"_qs, 3);
    EXPECT_EQ(yerelDosya(), QByteArray("\xDE\xDD\r\n4\r\n"));
    EXPECT_TRUE(mesajlar.shown().isEmpty());
}

TEST_F(Numaralama, YerelDosyaBozukVeyaKayip)
{
    sabit(u"FTFATURANOTIPI"_qs, 1);
    yerelDosya("A\r\nyedi\r\n");
    QString seri = u"önceki"_qs;
    int no = -3;
    const QString hatalar[] = {
        hata([&] { SiradakiFaturaNo(*c, 0, 2024, seri, no); }),
        hata([&] { FaturaNoIlerlet(*c, 0, 2024, u"A"_qs, 5); }),
        hata([&] { FaturaNoAlKaydet(*c, 0, 2024, [](const QString&, int) { FAIL() << "saved without a number"; }); }),
    };
    for (const QString& m : hatalar) {
        EXPECT_TRUE(m.startsWith(u"HATA: "_qs)) << m.toStdString();
        EXPECT_TRUE(m.contains(u"yerelfaturano.ini"_qs)) << m.toStdString();
    }
    EXPECT_EQ(seri, u"önceki"_qs);
    EXPECT_EQ(no, -3);
    EXPECT_EQ(yerelDosya(), QByteArray("A\r\nyedi\r\n"));

    // The file vanishes between taking number 12 and the advance: the number
    // must not come back, and the save tells the user.
    yerelDosya("A\r\n12\r\n");
    const auto alinan =
        FaturaNoAlKaydet(*c, 0, 2024, [&](const QString&, int) { QFile::remove(yerelFaturaNoDosyaYolu()); });
    ASSERT_TRUE(alinan);
    EXPECT_TRUE(alinan->uyari.startsWith(u"HATA: "_qs));
    EXPECT_TRUE(alinan->uyari.contains(u"yerelfaturano.ini"_qs));
    ASSERT_TRUE(SiradakiFaturaNo(*c, 0, 2024, seri, no));
    EXPECT_EQ(seri, u"A"_qs);
    EXPECT_EQ(no, 13);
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

    QString seri;
    int no = 0;
    ASSERT_TRUE(SiradakiFaturaNo(*c, 1, 2024, seri, no));
    EXPECT_EQ(seri, u"ABC"_qs);
    EXPECT_EQ(no, 7);
    EXPECT_EQ(eFaturaSayaci(2024), 7);
    EXPECT_EQ(eFaturaSayaci(2024, "EARSIVSIRANO"), 1);

    const struct { int havuz; const char* seri; int kullanilan; int sonra; } ilerleme[] = {
        {10, "ABC", 4, 11}, {10, "ABC", 15, 16}, {10, "ABC", 10, 11}, {10, "ARS", 15, 10}, {10, "abc", 15, 10},
    };
    for (const auto& d : ilerleme) {
        c->exec(u"UPDATE FTEFATURASIRA SET EFATURASIRANO = :N WHERE EFATURASIRAYIL = 2024"_qs, {{u"N"_qs, d.havuz}});
        FaturaNoIlerlet(*c, 1, 2024, QString::fromLatin1(d.seri), d.kullanilan);
        EXPECT_EQ(eFaturaSayaci(2024), d.sonra) << d.seri << " " << d.kullanilan;
    }
    EXPECT_TRUE(mesajlar.shown().isEmpty());
}

TEST_F(Numaralama, EksikYilSatiriEklenir)
{
    sabit(u"EARSIVHARFGRUBU"_qs, u"ARS"_qs);
    QString seri;
    int no = 0;
    ASSERT_TRUE(SiradakiFaturaNo(*c, 2, 2025, seri, no));
    EXPECT_EQ(seri, u"ARS"_qs);
    EXPECT_EQ(no, 1);
    EXPECT_EQ(eFaturaSayaci(2025), 1);
    EXPECT_EQ(eFaturaSayaci(2025, "EARSIVSIRANO"), 1);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM FTEFATURASIRA"_qs), 1);
    FaturaNoIlerlet(*c, 2, 2025, u"ARS"_qs, 1);
    EXPECT_EQ(eFaturaSayaci(2025, "EARSIVSIRANO"), 2);
    EXPECT_EQ(eFaturaSayaci(2025), 1);
}

TEST_F(Numaralama, YilSatiriSilinirseNumaraTekrarlanmaz)
{
    sabit(u"EFATURAHARFGRUBU"_qs, u"ABC"_qs);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(FaturaNoAlKaydet(*c, 1, 2024, [&](const QString& s, int n) { faturaEkle(*c, 1, s, n, 2024); }));
    auto alinan = FaturaNoAlKaydet(*c, 1, 2024, [&](const QString& s, int n) {
        faturaEkle(*c, 1, s, n, 2024);
        c->exec(u"DELETE FROM FTEFATURASIRA"_qs);
    });
    // Without the year's row the advance does nothing; the next number still skips the used ones.
    ASSERT_TRUE(alinan);
    EXPECT_EQ(alinan->no, 4);

    alinan = FaturaNoAlKaydet(*c, 1, 2024, [&](const QString& s, int n) { faturaEkle(*c, 1, s, n, 2024); });
    ASSERT_TRUE(alinan);
    EXPECT_EQ(alinan->no, 5); // the recreated row starts at 1 and skips 1..4
    EXPECT_EQ(eFaturaSayaci(2024), 6);
}

TEST_F(Numaralama, AyarSatiriYoksaNumaraVerilmez)
{
    c->exec(u"DELETE FROM FTSABIT"_qs);
    QString seri;
    int no = 0;
    bool kaydedildi = false;
    const QString hatalar[] = {
        hata([&] { SiradakiFaturaNo(*c, 0, 2024, seri, no); }),
        hata([&] { SiradakiFaturaNo(*c, 1, 2024, seri, no); }),
        hata([&] { FaturaNoIlerlet(*c, 0, 2024, u"A"_qs, 1); }),
        hata([&] { DekontSiraNoGetir(*c, QDate(2024, 5, 1)); }),
        hata([&] { TahsilMakbuzuSeriNoGetir(*c, seri, no); }),
        hata([&] { TediyeMakbuzuNoIlerlet(*c, 3); }),
        hata([&] { FaturaNoAlKaydet(*c, 0, 2024, [&](const QString&, int) { kaydedildi = true; }); }),
        hata([&] { DekontNoAlKaydet(*c, QDate(2024, 5, 1), [&](const QString&, int) { kaydedildi = true; }); }),
    };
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
    QString s;
    int no = 0;
    ASSERT_TRUE(SiradakiFaturaNo(*c, 1, 2024, s, no));
    EXPECT_EQ(no, 2);
    FaturaNoIlerlet(*c, 0, 2024, seri, 1);
    EXPECT_EQ(pool(), 2);
    FaturaNoIlerlet(*c, 0, 2024, u"' OR 1=1 --"_qs, 99);
    EXPECT_EQ(pool(), 2);
}

TEST_F(Numaralama, KayitHatasiHavuzuIlerletmez)
{
    EXPECT_THROW(FaturaNoAlKaydet(*c, 0, 2024, [&](const QString& s, int n) {
                     faturaEkle(*c, 0, s, n, 2024);
                     throw DbError(u"kayıt başarısız"_qs);
                 }),
                 DbError);
    EXPECT_EQ(pool(), 1);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM FTFATURA"_qs), 0);
    const auto alinan = FaturaNoAlKaydet(*c, 0, 2024, [&](const QString& s, int n) { faturaEkle(*c, 0, s, n, 2024); });
    ASSERT_TRUE(alinan);
    EXPECT_EQ(alinan->no, 1);
    EXPECT_EQ(pool(), 2);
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
        c->exec(u"INSERT INTO FTDEKONT (FTDSIRANO, FTDTARIH) VALUES (:N, :T)"_qs,
                {{u"N"_qs, n}, {u"T"_qs, QDateTime(QDate(2024, 6, 1), QTime(10, 0))}});
    EXPECT_EQ(DekontSiraNoGetir(*c, QDate(2024, 12, 31)), 3);
    EXPECT_EQ(DekontSiraNoGetir(*c, QDate(2025, 1, 1)), 1);
    EXPECT_EQ(sayi(u"SELECT FTDEKONTBASLANGICNO FROM FTSABIT"_qs), 1); // proposing writes nothing

    const auto alinan = DekontNoAlKaydet(*c, QDate(2024, 7, 1), [&](const QString&, int n) {
        c->exec(u"INSERT INTO FTDEKONT (FTDSIRANO, FTDTARIH) VALUES (:N, :T)"_qs,
                {{u"N"_qs, n}, {u"T"_qs, QDateTime(QDate(2024, 7, 1), QTime(0, 0))}});
    });
    ASSERT_TRUE(alinan);
    EXPECT_EQ(alinan->no, 3);
    EXPECT_EQ(sayi(u"SELECT FTDEKONTBASLANGICNO FROM FTSABIT"_qs), 4);
    EXPECT_EQ(DekontSiraNoGetir(*c, QDate(2024, 7, 1)), 5);
    DekontNoIlerlet(*c, 2);
    EXPECT_EQ(sayi(u"SELECT FTDEKONTBASLANGICNO FROM FTSABIT"_qs), 4);

    // A counter set to 0 hands out 0 like any other number.
    c->exec(u"UPDATE FTSABIT SET FTDEKONTBASLANGICNO = 0"_qs);
    int kaydedilen = -1;
    const auto sifir = DekontNoAlKaydet(*c, QDate(2025, 2, 1), [&](const QString&, int n) { kaydedilen = n; });
    ASSERT_TRUE(sifir);
    EXPECT_EQ(sifir->no, 0);
    EXPECT_EQ(kaydedilen, 0);
    EXPECT_EQ(sayi(u"SELECT FTDEKONTBASLANGICNO FROM FTSABIT"_qs), 1);
}

TEST_F(Numaralama, MakbuzNumaralari)
{
    struct Makbuz {
        const char* seriKolonu;
        const char* sayacKolonu;
        bool (*getir)(Connection&, QString&, int&);
        void (*ilerlet)(Connection&, int);
    };
    const Makbuz makbuzlar[] = {
        {"FTTAHSILMAKBUZUSERINO", "FTTAHSILMAKBUZUBASLANGICNO", TahsilMakbuzuSeriNoGetir, TahsilMakbuzuNoIlerlet},
        {"FTTEDIYEMAKBUZUSERINO", "FTTEDIYEMAKBUZUBASLANGICNO", TediyeMakbuzuSeriNoGetir, TediyeMakbuzuNoIlerlet},
    };
    for (const auto& m : makbuzlar) {
        const QString sayac = QString::fromLatin1(m.sayacKolonu);
        sabit(QString::fromLatin1(m.seriKolonu), u"TM"_qs);
        sabit(sayac, 5);
        QString seri;
        int no = 0;
        ASSERT_TRUE(m.getir(*c, seri, no));
        EXPECT_EQ(seri, u"TM"_qs);
        EXPECT_EQ(no, 5);
        m.ilerlet(*c, 5);
        EXPECT_EQ(sayi(u"SELECT %1 FROM FTSABIT"_qs.arg(sayac)), 6);
        m.ilerlet(*c, 3);
        EXPECT_EQ(sayi(u"SELECT %1 FROM FTSABIT"_qs.arg(sayac)), 6);
        sabit(sayac, QVariant()); // an empty counter counts as 0
        m.ilerlet(*c, 9);
        EXPECT_EQ(sayi(u"SELECT %1 FROM FTSABIT"_qs.arg(sayac)), 10);
    }
    // the two counters are independent
    EXPECT_TRUE(TahsilMakbuzuNoAlKaydet(*c, [](const QString&, int n) { EXPECT_EQ(n, 10); }));
    EXPECT_EQ(sayi(u"SELECT FTTEDIYEMAKBUZUBASLANGICNO FROM FTSABIT"_qs), 10);
    EXPECT_EQ(sayi(u"SELECT FTTAHSILMAKBUZUBASLANGICNO FROM FTSABIT"_qs), 11);
}

// A counter set back in the settings over stored documents (a new year begun
// with the same series, a typing slip) goes on after them: no pool hands out a
// number a stored document holds, and the save moves the counter past it.
TEST_F(Numaralama, GeriAlinanSayacSaklananNumaralariAtlar)
{
    auto ekle = [&](const QString& sql, int n, int yil) {
        c->exec(sql, {{u"N"_qs, n}, {u"T"_qs, c->dialect().bindDateTime(QDateTime(QDate(yil, 3, 1), QTime(0, 0)))}});
    };
    const QString dekont = u"INSERT INTO FTDEKONT (FTDSIRANO, FTDTARIH) VALUES (:N, :T)"_qs;
    const QString tahsil = u"INSERT INTO FTTAHSILMAKBUZU (FTTAHSILMAKBUZUSERINO, FTTAHSILMAKBUZUSIRANO, "
                           "FTTAHSILMAKBUZUTARIHI) VALUES ('T', :N, :T)"_qs;
    const QString tediye = u"INSERT INTO FTTEDIYEMAKBUZU (FTTEDIYEMAKBUZUSERINO, FTTEDIYEMAKBUZUSIRANO, "
                           "FTTEDIYEMAKBUZUTARIHI) VALUES ('Y', :N, :T)"_qs;
    for (int n = 1; n <= 8; ++n) {
        ekle(dekont, n, 2024);
        ekle(tahsil, n, 2024);
        ekle(tediye, n, 2024);
        faturaEkle(*c, 0, u"A"_qs, n, 2024);
    }
    // A gap at 10, and stored numbers that hold nothing of the pool's.
    for (int n : {9, 11}) {
        ekle(dekont, n, 2024);
        faturaEkle(*c, 0, u"A"_qs, n, 2024);
    }
    ekle(tahsil, 9, 2023); // another year: the receipt's number is still taken
    ekle(tediye, 9, 2023);
    ekle(dekont, 10, 2023);              // another year: free for 2024
    faturaEkle(*c, 0, u"A"_qs, 10, 2023);
    faturaEkle(*c, 1, u"A"_qs, 10, 2024); // an e-Fatura of the same series and number
    c->exec(u"INSERT INTO FTTAHSILMAKBUZU (FTTAHSILMAKBUZUSERINO, FTTAHSILMAKBUZUSIRANO) VALUES ('U', 10)"_qs);
    c->exec(u"INSERT INTO FTTAHSILMAKBUZU (FTTAHSILTURU) VALUES (1)"_qs); // a bank transfer has no number
    sabit(u"FTTAHSILMAKBUZUSERINO"_qs, u"T"_qs);
    sabit(u"FTTEDIYEMAKBUZUSERINO"_qs, u"Y"_qs);

    struct Havuz {
        const char* ad;
        const char* sayac;
        std::function<int()> oner;                           // the number proposed
        std::function<std::optional<AlinanNo>()> kaydet;     // the save's number
        int beklenen;
    };
    const Havuz havuzlar[] = {
        {"dekont", "FTDEKONTBASLANGICNO", [&] { return DekontSiraNoGetir(*c, QDate(2024, 12, 1)); },
         [&] { return DekontNoAlKaydet(*c, QDate(2024, 12, 1), [](const QString&, int) {}); }, 10},
        {"tahsil makbuzu", "FTTAHSILMAKBUZUBASLANGICNO",
         [&] { QString s; int n = 0; TahsilMakbuzuSeriNoGetir(*c, s, n); return n; },
         [&] { return TahsilMakbuzuNoAlKaydet(*c, [](const QString&, int) {}); }, 10},
        {"tediye makbuzu", "FTTEDIYEMAKBUZUBASLANGICNO",
         [&] { QString s; int n = 0; TediyeMakbuzuSeriNoGetir(*c, s, n); return n; },
         [&] { return TediyeMakbuzuNoAlKaydet(*c, [](const QString&, int) {}); }, 10},
        {"kağıt fatura", "FTFATURABASLANGICNO",
         [&] { QString s; int n = 0; SiradakiFaturaNo(*c, 0, 2024, s, n); return n; },
         [&] { return FaturaNoAlKaydet(*c, 0, 2024, [](const QString&, int) {}); }, 10},
    };
    for (const Havuz& h : havuzlar) {
        SCOPED_TRACE(h.ad);
        for (int geri : {5, 1}) {
            sabit(QString::fromLatin1(h.sayac), geri);
            EXPECT_EQ(h.oner(), h.beklenen) << geri;
        }
        const auto alinan = h.kaydet();
        ASSERT_TRUE(alinan);
        EXPECT_EQ(alinan->no, h.beklenen);
        EXPECT_EQ(sayi(u"SELECT %1 FROM FTSABIT"_qs.arg(QString::fromLatin1(h.sayac))), h.beklenen + 1);
        // A counter ahead of every stored number is taken as it stands.
        sabit(QString::fromLatin1(h.sayac), 40);
        EXPECT_EQ(h.oner(), 40);
    }

    // The local pool file of a workstation is set back the same way.
    sabit(u"FTFATURANOTIPI"_qs, 1);
    yerelDosya("A\r\n3\r\n");
    QString seri;
    int no = 0;
    ASSERT_TRUE(SiradakiFaturaNo(*c, 0, 2024, seri, no));
    EXPECT_EQ(no, 10);
}

TEST_F(Numaralama, VirmanNumaralari)
{
    EXPECT_EQ(VirmanSiraNoGetir(*c), 1);
    c->exec(u"INSERT INTO FTVIRMAN (FTVSIRANO) VALUES (7)"_qs);
    c->exec(u"INSERT INTO FTVIRMAN (FTVSIRANO) VALUES (3)"_qs);
    EXPECT_EQ(VirmanSiraNoGetir(*c), 8);
    const auto alinan = VirmanNoAlKaydet(*c, [&](const QString&, int n) {
        c->exec(u"INSERT INTO FTVIRMAN (FTVSIRANO) VALUES (:N)"_qs, {{u"N"_qs, n}});
    });
    ASSERT_TRUE(alinan);
    EXPECT_EQ(alinan->no, 8);
    EXPECT_EQ(VirmanSiraNoGetir(*c), 9);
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
        QString seri;
        int no = 0;
        ASSERT_TRUE(SiradakiFaturaNo(*c, 0, 2024, seri, no));
        ASSERT_TRUE(SiradakiFaturaNo(*c, 1, 2024, seri, no));
        EXPECT_FALSE(FaturaNoAlKaydet(*c, 7, 2024, [](const QString&, int) { FAIL() << "no pool for kind 7"; }));
        EXPECT_EQ(VirmanSiraNoGetir(*c), 1);
        EXPECT_EQ(DekontSiraNoGetir(*c, QDate(2024, 1, 2)), sayi(u"SELECT FTDEKONTBASLANGICNO FROM FTSABIT"_qs));
        EXPECT_NO_THROW(t.commit());
    }
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM FTFATURA"_qs), 1);
}

} // namespace test_numaralama
