// The debit note's rules without a window: the total, the line look-up, the
// new row's values, and the save's numbering (alone and from two
// workstations at once).
#include "DekontEkraniTestDb.h"
#include "IfadeKesici.h"
#include "NumaraVeritabani.h"

#include "core/helpers/TarihSql.h"
#include "documents/debitnote/rules/DekontKaydet.h"
#include "documents/debitnote/rules/DekontToplami.h"
#include "documents/debitnote/rules/YeniDekont.h"
#include "platform/DocumentWrite.h"
#include "platform/UserError.h"

#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>

namespace test_dekont_kurallari {
using namespace kf;

namespace {

Money para(const char* metin) { return *Money::parse(QString::fromLatin1(metin)); }

class DekontKurallari : public test::DekontEkraniTest {
protected:
    Dataset& satirlar(qint64 dekont)
    {
        Dataset& d = *dm().AQDekontDetay;
        d.reopen(QStringLiteral("FTDEKONTID"), dekont);
        return d;
    }

    // A new note appended to an empty set, as the screen does with a closed list.
    Dataset& yeniSatir(const QDate& tarih, int yazilanNo = 0)
    {
        Dataset& d = *dm().AQDekont;
        d.close();
        d.setSql(QStringLiteral("SELECT * FROM FTDEKONT WITH(NOLOCK) WHERE 1 = 0"));
        d.open();
        d.append();
        d.field(QStringLiteral("FTDTARIH")).setDateTime(QDateTime(tarih, QTime(0, 0)));
        d.field(QStringLiteral("FTDSIRANO")).setInteger(yazilanNo);
        return d;
    }

    int havuz() { return deger(QStringLiteral("SELECT FTDEKONTBASLANGICNO FROM FTSABIT")).toInt(); }
};

// The stored total as every action of the screen writes it: amount and VAT
// of the unpaid lines as stored, to the cent.
TEST_F(DekontKurallari, TotalAddsAmountAndVatOfUnpaidLinesRoundedHalfToEven)
{
    struct Satir { const char* tutar; const char* kdv; bool odenmis; };
    // `duzenlenen`: the last line's amount as the edit buffer holds it, with
    // more places than a stored line keeps; the action stores it rounded.
    struct Durum { const char* ad; std::vector<Satir> satirlar; const char* duzenlenen; const char* toplam; };
    const Durum durumlar[] = {
        {"paid line left out, empty VAT is 0", {{"100.00", "18.00", false}, {"50.00", nullptr, true}}, nullptr, "118.00"},
        {"all paid", {{"100.00", "18.00", true}, {"50.00", nullptr, true}}, nullptr, "0.00"},
        {"no lines", {}, nullptr, "0.00"},
        {"empty amount is 0", {{nullptr, "5.00", false}}, nullptr, "5.00"},
        {"half down to even", {{"1.00", nullptr, false}}, "0.125", "0.12"},
        {"half up to even", {{"1.00", nullptr, false}}, "0.135", "0.14"},
    };
    for (const Durum& d : durumlar) {
        const qint64 id = dekontEkle({{"FTDTOPLAMTUTAR", "999.00"}});
        for (const Satir& s : d.satirlar)
            satirEkle(id, QStringLiteral("X"), s.tutar ? QVariant(QString::fromLatin1(s.tutar)) : QVariant(),
                      s.kdv ? QVariant(QString::fromLatin1(s.kdv)) : QVariant(), s.odenmis);
        Dataset& detay = satirlar(id);
        listeyiAc(id);
        DocumentWrite(db(), kDekontBelgesi, *dm().AQDekont).run([&] {
            if (!d.duzenlenen)
                return;
            detay.last();
            detay.edit();
            detay.field(QStringLiteral("FTTUTAR")).setMoney(para(d.duzenlenen));
            DekontSatiriniYuvarla(detay);
            detay.post();
        });
        EXPECT_EQ(para(deger(QStringLiteral("SELECT FTDTOPLAMTUTAR FROM FTDEKONT WHERE FTDEKONTID = %1").arg(id))
                           .toString()
                           .toLatin1()
                           .constData()),
                  para(d.toplam))
            << d.ad;
        dm().AQDekont->cancel();
    }
}

TEST_F(DekontKurallari, LineLookUpIsExactAndCaseSensitive)
{
    const qint64 id = dekontEkle();
    satirEkle(id, QStringLiteral("GÜMRÜK VERGİSİ"), QStringLiteral("100.00"));
    satirEkle(id, QStringLiteral("ARDİYE"), QStringLiteral("20.50"), QStringLiteral("4.10"), true);
    Dataset& detay = satirlar(id);
    struct Durum { const char* aciklama; const char* tutar; bool var; };
    const Durum durumlar[] = {{"GÜMRÜK VERGİSİ", "100", true},   {"gümrük vergisi", "100", false},
                              {"GÜMRÜK VERGİSİ ", "100", false}, {"GÜMRÜK VERGİSİ", "100.01", false},
                              {"ARDİYE", "20.50", true},         {"ARDİYE", "24.60", false}};
    for (const Durum& d : durumlar)
        EXPECT_EQ(DekontDetayVar(detay, QString::fromUtf8(d.aciklama), para(d.tutar)), d.var)
            << d.aciklama << " " << d.tutar;
}

TEST_F(DekontKurallari, NewNoteProposesTheServiceInvoiceSeriesOfTheDefaultKind)
{
    const QDateTime simdi(QDate(2024, 6, 15), QTime(10, 20, 30));
    const DekontSabitleri sabit{0, QStringLiteral("A"), QStringLiteral("EFA"), QStringLiteral("EAR")};
    struct Durum { int tur; const char* seri; QVariant yil; };
    const Durum durumlar[] = {{0, "A", QVariant()}, {1, "EFA", 2024}, {2, "EAR", 2024}, {5, nullptr, QVariant()}};
    for (const Durum& d : durumlar) {
        DekontSabitleri s = sabit;
        s.defaultFatura = d.tur;
        const SatirAtamalari a = YeniDekontDegerleri(
            {.simdi = simdi, .onerilenNo = 12, .liraTuru = 2, .dekontTuru = 3, .kullanici = "AYSE", .sabitler = s});
        bool var = false;
        const QVariant seri = AtananDeger(a, QStringLiteral("FTDFATURASERI"), &var);
        EXPECT_EQ(var, d.seri != nullptr) << d.tur;
        if (d.seri) {
            EXPECT_EQ(seri.toString(), QLatin1String(d.seri));
        }
        EXPECT_EQ(AtananDeger(a, QStringLiteral("FTDFATURAYIL")), d.yil) << d.tur;
        EXPECT_EQ(AtananDeger(a, QStringLiteral("FTDTARIH")).toDateTime(), QDateTime(simdi.date(), QTime(0, 0)));
        EXPECT_EQ(AtananDeger(a, QStringLiteral("FTDSIRANO")).toInt(), 12);
        EXPECT_EQ(AtananDeger(a, QStringLiteral("FTDLIRATURU")).toInt(), 2);
        EXPECT_EQ(AtananDeger(a, QStringLiteral("FTDTIPKODU")).toInt(), 3);
        EXPECT_EQ(AtananDeger(a, QStringLiteral("FTDOLUSTURMAZAMANI")), AtananDeger(a, QStringLiteral("FTDGUNCELLEMEZAMANI")));
    }
    // Without a settings row no series is proposed.
    bool var = true;
    AtananDeger(YeniDekontDegerleri({.simdi = simdi, .kullanici = {}, .sabitler = {}}), QStringLiteral("FTDFATURASERI"), &var);
    EXPECT_FALSE(var);
}

TEST_F(DekontKurallari, FirstSaveTakesTheNextFreeNumberOfTheYearAndAdvancesThePool)
{
    ayar("FTDEKONTBASLANGICNO", 10);
    for (int no : {10, 11, 13})
        dekontEkle({{"FTDSIRANO", no}, {"FTDTARIH", "2024-02-01 00:00:00"}});
    dekontEkle({{"FTDSIRANO", 12}, {"FTDTARIH", "2023-12-31 00:00:00"}}); // another year

    const QDateTime simdi(QDate(2024, 6, 15), QTime(9, 0));
    // The typed or proposed number gives way to the pool's.
    Dataset& d = yeniSatir(QDate(2024, 6, 15), 99);
    EXPECT_EQ(DekontKaydet(db(), d, {.yeni = true, .kullanici = "AYSE", .simdi = simdi}), 12);
    EXPECT_EQ(havuz(), 13);
    EXPECT_EQ(d.field(QStringLiteral("FTDGUNCELLEYEN")).asString(), QStringLiteral("AYSE"));

    Dataset& e = yeniSatir(QDate(2024, 6, 16));
    EXPECT_EQ(DekontKaydet(db(), e, {.yeni = true, .kullanici = "AYSE", .simdi = simdi}), 14);
    EXPECT_EQ(havuz(), 15);

    // A date moved into another year before the first save numbers there.
    Dataset& f = yeniSatir(QDate(2023, 5, 1), 14);
    EXPECT_EQ(DekontKaydet(db(), f, {.yeni = true, .kullanici = "AYSE", .simdi = simdi}), 15);
    EXPECT_EQ(havuz(), 16);

    // A stored note keeps the number typed into it, unchecked.
    f.edit();
    f.field(QStringLiteral("FTDSIRANO")).setInteger(10);
    EXPECT_EQ(DekontKaydet(db(), f, {.yeni = false, .kullanici = "MEHMET", .simdi = simdi}), 10);
    EXPECT_EQ(havuz(), 16);
    EXPECT_EQ(deger(QStringLiteral("SELECT FTDGUNCELLEYEN FROM FTDEKONT WHERE FTDSIRANO = 10 AND ")
                    + TarihOncesiSql(db().dialect(), QStringLiteral("FTDTARIH"), QDate(2024, 1, 1)))
                  .toString(),
              QStringLiteral("MEHMET"));
}

// A new note without a date, and one naming its invoice with a year by a
// number its sixteen-character e-invoice number cannot hold, are refused
// before anything is written.
TEST_F(DekontKurallari, RefusedNotesMoveNothing)
{
    ayar("FTDEKONTBASLANGICNO", 10);
    const struct {
        const char* ad;
        QVariantMap kolonlar;
        const char* mesaj;
    } durumlar[] = {{"no date", {{"FTDTARIH", QVariant()}}, kDekontTarihiYok},
                    {"ten digits with a year", {{"FTDFATURAYIL", 2024}, {"FTDFATURANO", 1000000000}}, kDekontFaturaNoUzun}};
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        Dataset& d = yeniSatir(QDate(2024, 6, 15));
        for (auto it = c.kolonlar.cbegin(); it != c.kolonlar.cend(); ++it)
            d.field(it.key()).setValue(it.value());
        try {
            DekontKaydet(db(), d, {.yeni = true, .kullanici = "AYSE", .simdi = QDateTime::currentDateTime()});
            ADD_FAILURE() << "saved";
        } catch (const UserError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.mesaj));
        }
        EXPECT_TRUE(d.isEditing());
        EXPECT_EQ(havuz(), 10);
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM FTDEKONT")), 0);
        d.cancel();
    }
    // Nine digits with a year, or any number without one, are saved.
    Dataset& d = yeniSatir(QDate(2024, 6, 15));
    d.field(QStringLiteral("FTDFATURAYIL")).setInteger(2024);
    d.field(QStringLiteral("FTDFATURANO")).setInteger(999999999);
    EXPECT_EQ(DekontKaydet(db(), d, {.yeni = true, .kullanici = "AYSE", .simdi = QDateTime::currentDateTime()}), 10);
}

// A new note's save writes its row once, in the lock every other
// workstation's save waits for: the insert carries the last updater and the
// time (to the millisecond, as the screen's clock reads it), and no second
// statement writes them again over what the insert stored.
TEST_F(DekontKurallari, ANewNotesSaveWritesItsRowOnce)
{
    ayar("FTDEKONTBASLANGICNO", 10);
    const QDateTime simdi(QDate(2024, 6, 15), QTime(9, 41, 27, 385));
    Dataset& d = yeniSatir(QDate(2024, 6, 15));
    test::IfadeKesici ifadeler(db());
    EXPECT_EQ(DekontKaydet(db(), d, {.yeni = true, .kullanici = "AYSE", .simdi = simdi}), 10);
    const QStringList yazanlar = ifadeler.metinler().filter(
        QRegularExpression(QStringLiteral("\\b(INSERT INTO|UPDATE) FTDEKONT\\b"), QRegularExpression::CaseInsensitiveOption));
    EXPECT_EQ(yazanlar.size(), 1) << yazanlar.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(deger(QStringLiteral("SELECT FTDGUNCELLEYEN FROM FTDEKONT")).toString(), QStringLiteral("AYSE"));
    EXPECT_EQ(d.field(QStringLiteral("FTDGUNCELLEMEZAMANI")).asDateTime().toSecsSinceEpoch(), simdi.toSecsSinceEpoch());
}

TEST_F(DekontKurallari, FailingPostLeavesThePoolAsItWas)
{
    ayar("FTDEKONTBASLANGICNO", 10);
    Dataset& d = yeniSatir(QDate(2024, 6, 15));
    // The post fails inside the numbering transaction.
    db().exec(QStringLiteral("CREATE TRIGGER DEKONT_RED BEFORE INSERT ON FTDEKONT BEGIN SELECT RAISE(ABORT, 'red'); END"));
    EXPECT_ANY_THROW(DekontKaydet(db(), d, {.yeni = true, .kullanici = "AYSE", .simdi = QDateTime::currentDateTime()}));
    EXPECT_EQ(havuz(), 10);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM FTDEKONT")), 0);
    EXPECT_TRUE(d.isEditing());
}

// Two workstations, each on its own connection, saving new notes of one year
// as the screen does: no number is stored twice.
TEST(DekontNumaralariEszamanli, TwoWorkstationsNeverStoreTheSameNumber)
{
    QTemporaryDir klasor;
    const QString dosya = klasor.filePath(QStringLiteral("ortak.db"));
    numaraVeritabaniAc(dosya);
    constexpr int kAdet = 200;
    std::atomic<int> hatalar{0};
    auto istasyon = [&] {
        try {
            auto c = numaraVeritabaniAc(dosya);
            Dataset d(c.get());
            d.setSql(QStringLiteral("SELECT * FROM FTDEKONT WITH(NOLOCK) WHERE 1 = 0"));
            d.setUpdateTable(QStringLiteral("FTDEKONT"), QStringLiteral("FTDEKONTID"));
            d.open();
            for (int i = 0; i < kAdet; ++i) {
                d.append();
                d.field(QStringLiteral("FTDTARIH")).setDateTime(QDateTime(QDate(2024, 6, 15), QTime(0, 0)));
                DekontKaydet(*c, d, {.yeni = true, .kullanici = "AYSE", .simdi = QDateTime::currentDateTime()});
            }
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
            ++hatalar;
        }
    };
    std::unique_ptr<QThread> a(QThread::create(istasyon));
    std::unique_ptr<QThread> b(QThread::create(istasyon));
    a->start();
    b->start();
    a->wait();
    b->wait();
    ASSERT_EQ(hatalar, 0);
    auto c = numaraVeritabaniAc(dosya);
    QSet<int> numaralar;
    QSqlQuery q = c->query(QStringLiteral("SELECT FTDSIRANO FROM FTDEKONT"));
    while (q.next())
        numaralar.insert(q.value(0).toInt());
    EXPECT_EQ(numaralar.size(), 2 * kAdet);
}

} // namespace
} // namespace test_dekont_kurallari
