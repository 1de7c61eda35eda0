#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>

#include "invoicing/save/FaturaHavuzlari.h"
#include "TestBackEnd.h"
#include "core/numbering/YerelFaturaNoDosyasi.h"
#include "platform/ui/Messages.h"
#include "NumaraVeritabani.h"

namespace test_numara_eszamanli {
using namespace kf;

namespace {

// Each worker is a workstation: its own connection to the shared file, saving
// invoices the way the invoice screen does (take the number, post, advance).
struct Istasyon {
    QString dosya;
    QList<int> turler; // kinds to save, in turn
    int adet = 0;
    std::atomic<int>* hatalar = nullptr;

    void calistir()
    {
        try {
            auto c = numaraVeritabaniAc(dosya);
            for (int i = 0; i < adet; ++i) {
                for (int tur : turler) {
                    FaturaHavuzu(tur)->takeAndSave(*c, 2024, [&](const QString& seri, int no) {
                        faturaEkle(*c, tur, seri, no, 2024);
                    });
                }
            }
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
            ++*hatalar;
        }
    }
};

QList<int> numaralar(Connection& c, int tur)
{
    QList<int> l;
    QSqlQuery q = c.query(u"SELECT FTFATURANO FROM FTFATURA WHERE EFATURATYPE = :T ORDER BY FTFATURANO"_qs, {{u"T"_qs, tur}});
    while (q.next())
        l << q.value(0).toInt();
    return l;
}

void sirayiDogrula(const QList<int>& l, int beklenenAdet)
{
    ASSERT_EQ(l.size(), beklenenAdet);
    for (int i = 0; i < l.size(); ++i)
        ASSERT_EQ(l[i], i + 1) << "duplicate or gap at position " << i;
}

void ikiIstasyon(const QString& dosyaA, const QString& dosyaB, const QList<int>& turler, int adet)
{
    std::atomic<int> hatalar{0};
    Istasyon a{dosyaA, turler, adet, &hatalar};
    Istasyon b{dosyaB, turler, adet, &hatalar};
    std::unique_ptr<QThread> ta(QThread::create([&] { a.calistir(); }));
    std::unique_ptr<QThread> tb(QThread::create([&] { b.calistir(); }));
    ta->start();
    tb->start();
    ta->wait();
    tb->wait();
    EXPECT_EQ(hatalar.load(), 0);
}

TEST(NumaraEszamanli, IkiIstasyonAyniNumarayiAlmaz)
{
    QTemporaryDir dir;
    const QString dosya = dir.filePath(u"ortak.db"_qs);
    auto c = numaraVeritabaniAc(dosya);
    c->exec(u"UPDATE FTSABIT SET EFATURAHARFGRUBU = 'ABC'"_qs);
    ScriptedMessages mesajlar;

    QElapsedTimer sure;
    sure.start();
    ikiIstasyon(dosya, dosya, {0, 1}, 500);
    const qint64 ms = sure.elapsed();

    sirayiDogrula(numaralar(*c, 0), 1000);
    sirayiDogrula(numaralar(*c, 1), 1000);
    EXPECT_EQ(c->scalar(u"SELECT FTFATURABASLANGICNO FROM FTSABIT"_qs).toInt(), 1001);
    EXPECT_EQ(c->scalar(u"SELECT EFATURASIRANO FROM FTEFATURASIRA WHERE EFATURASIRAYIL = 2024"_qs).toInt(), 1001);
    EXPECT_TRUE(mesajlar.shown().isEmpty()) << mesajlar.shown().join(u'\n').toStdString();
    RecordProperty("ms_for_2000_numbers", int(ms));
}

TEST(NumaraEszamanli, YerelDosyaKilitli)
{
    // Two program instances sharing the workstation's pool file but not a
    // database: only the file lock keeps their numbers apart.
    QTemporaryDir dir;
    const QString dosyaA = dir.filePath(u"a.db"_qs);
    const QString dosyaB = dir.filePath(u"b.db"_qs);
    auto a = numaraVeritabaniAc(dosyaA);
    auto b = numaraVeritabaniAc(dosyaB);
    for (Connection* c : {a.get(), b.get()})
        c->exec(u"UPDATE FTSABIT SET FTFATURANOTIPI = 1"_qs);
    QFile::remove(yerelFaturaNoDosyaYolu());
    ScriptedMessages mesajlar;

    ikiIstasyon(dosyaA, dosyaB, {0}, 100);

    QList<int> hepsi = numaralar(*a, 0) + numaralar(*b, 0);
    std::sort(hepsi.begin(), hepsi.end());
    sirayiDogrula(hepsi, 200);
    QFile f(yerelFaturaNoDosyaYolu());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("A\r\n201\r\n"));
    EXPECT_TRUE(mesajlar.shown().isEmpty()) << mesajlar.shown().join(u'\n').toStdString();
}

} // namespace
} // namespace test_numara_eszamanli
