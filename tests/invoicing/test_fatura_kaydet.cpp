// The invoice save's writing steps on a throw-away database, without a window:
// the final number of a new invoice, the pool advance, the updater columns,
// the stamp in the customs application and the one transaction around them.
#include "LookupFixture.h"
#include "TestBackEnd.h"

#include "core/lookup/BelgeAramalari.h"
#include "invoicing/save/FaturaHavuzlari.h"
#include "invoicing/save/FaturaKaydet.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/ui/Messages.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

namespace test_fatura_kaydet {
using namespace kf;

namespace {

const QDateTime kIlk(QDate(2024, 5, 6), QTime(10, 0));
const QDateTime kSonra(QDate(2024, 5, 9), QTime(15, 30));

class FaturaKaydetT : public test::LookupFixture {
protected:
    ScriptedMessages mesajlar;

    void SetUp() override
    {
        LookupFixture::SetUp();
        if (sayi("SELECT COUNT(*) FROM FTSABIT") == 0)
            db().exec("INSERT INTO FTSABIT (FTFATURANOTIPI) VALUES (0)");
        db().exec("UPDATE FTSABIT SET FTFATURASERINO = 'A', FTFATURABASLANGICNO = 41, FTFATURANOTIPI = 0, "
                  "EFATURAHARFGRUBU = 'EFA', EARSIVHARFGRUBU = 'EAR'");
    }

    void TearDown() override
    {
        EXPECT_TRUE(mesajlar.shown().isEmpty()) << mesajlar.shown().join(" | ").toStdString();
        LookupFixture::TearDown();
    }

    Dataset& f() { return *dm().AQFatura; }

    // A new row as the screen leaves it: kind, date, the proposed number (typed over here).
    void yeniSatir(int tur, const QVariantMap& ek = {})
    {
        f().setSql("SELECT * FROM FTFATURA WITH(NOLOCK) WHERE FTFATURAID = :FTFATURAID");
        f().reopen("FTFATURAID", 0);
        f().append();
        f().field("EFATURATYPE").setInteger(tur);
        f().field("FTFATURATARIHI").setDateTime(QDateTime(QDate(2024, 3, 5), QTime(14, 30)));
        f().field("FTFATURASERI").setString(tur == 0 ? "A" : "XYZ");
        f().field("FTFATURANO").setInteger(999);
        f().field("FTOLUSTURAN").setString("MEHMET");
        f().field("FTGUNCELLEYEN").setString("MEHMET");
        for (auto it = ek.cbegin(); it != ek.cend(); ++it)
            f().field(it.key()).setValue(it.value());
    }

    KayitSonucu kaydet(bool yeni, const QDateTime& zaman = kIlk)
    {
        KayitOrtami o;
        o.yeniFatura = yeni;
        o.kullanici = "AYSE";
        o.simdi = zaman;
        o.faaliyetDamgasi = FaaliyetRaporEkGuncelle;
        return FaturaKaydet(db(), f(), o);
    }

    int havuz() { return int(sayi("SELECT FTFATURABASLANGICNO FROM FTSABIT")); }
    QStringList numaralar()
    {
        QStringList l;
        QSqlQuery q = db().query("SELECT FTFATURASERI, FTFATURANO, EFATURAINVOICEID FROM FTFATURA ORDER BY FTFATURAID");
        while (q.next())
            l << q.value(0).toString() + u'/' + q.value(1).toString() + u'/' + q.value(2).toString();
        return l;
    }
    QString damga(qint64 dosyaId)
    {
        QSqlQuery q = db().query("SELECT HIZMETFATURASIKESILMEACIKLAMA, HIZMETFATURASIKESILMEZAMANI FROM FAALIYETRAPOREK "
                                 "WHERE DOSYAID = :D", {{"D", dosyaId}});
        QStringList l;
        while (q.next())
            l << q.value(0).toString() + u'@' + db().dialect().readDateTime(q.value(1)).toString("dd.MM.yyyy hh:mm");
        return l.join(u'|');
    }
};

TEST_F(FaturaKaydetT, YeniKagitFaturaIkiKezKaydedilinceBirKezNumaralanir)
{
    yeniSatir(0, {{"FTGERCEKKISI", false}, {"FTGERCEKKISIADI", "ALİ"}, {"FTGERCEKKISISOYADI", "  "}});
    ASSERT_EQ(kaydet(true), KayitSonucu::Kaydedildi);
    EXPECT_EQ(numaralar(), QStringList{"A/41/"}); // the typed 999 gave way to the pool's number
    EXPECT_EQ(havuz(), 42);
    EXPECT_EQ(f().state(), Dataset::State::Browse);
    // The updater is set at the first save; a firm that is no person has no names.
    {
        // The row is read and let go before the next save: the server takes
        // no statement while a result is unread.
        QSqlQuery q = db().query("SELECT FTGUNCELLEYEN, FTGUNCELLEMEZAMANI, FTOLUSTURAN, FTGERCEKKISIADI, "
                                 "FTGERCEKKISISOYADI FROM FTFATURA");
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), "AYSE");
        EXPECT_EQ(db().dialect().readDateTime(q.value(1)), kIlk);
        EXPECT_EQ(q.value(2).toString(), "MEHMET");
        EXPECT_EQ(q.value(3).toString(), "");
        EXPECT_EQ(q.value(4).toString(), "  "); // blanks are left as they are
    }

    // The second save keeps the number and the updater and advances nothing.
    f().edit();
    f().field("FTCADDE").setString("LİMAN CAD.");
    ASSERT_EQ(kaydet(false, kSonra), KayitSonucu::Kaydedildi);
    EXPECT_EQ(numaralar(), QStringList{"A/41/"});
    EXPECT_EQ(havuz(), 42);
    EXPECT_EQ(db().dialect().readDateTime(db().scalar("SELECT FTGUNCELLEMEZAMANI FROM FTFATURA")), kIlk);
    EXPECT_EQ(db().scalar("SELECT FTCADDE FROM FTFATURA").toString(), "LİMAN CAD.");
}

TEST_F(FaturaKaydetT, IlkKayitBaskaIstasyonunAldigiNumarayiYenidenCeker)
{
    yeniSatir(0); // proposed A/41
    auto baska = test::openTestConnection(klasor().filePath("kf.db"), false);
    const auto alinan = kKagitFaturaHavuzu.takeAndSave(*baska, 2024, [&](const QString& seri, int no) {
        baska->exec("INSERT INTO FTFATURA (FTFATURASERI, FTFATURANO, FTFATURATARIHI, EFATURATYPE) "
                    "VALUES (:S, :N, :T, 0)", {{"S", seri}, {"N", no}, {"T", QDateTime(QDate(2024, 3, 5), QTime(10, 0))}});
    });
    EXPECT_EQ(alinan.no, 41);
    ASSERT_EQ(kaydet(true), KayitSonucu::Kaydedildi);
    EXPECT_EQ(numaralar(), (QStringList{"A/41/", "A/42/"}));
    EXPECT_EQ(havuz(), 43);
}

TEST_F(FaturaKaydetT, EFaturaHavuzuKayitliNumaralariAtlar)
{
    db().exec("INSERT INTO FTEFATURASIRA (EFATURASIRAYIL, EFATURASIRANO, EARSIVSIRANO) VALUES (2024, 5, 3)");
    for (int no : {5, 6})
        ekle("FTFATURA", {{"EFATURATYPE", 1}, {"FTFATURASERI", "EFA"}, {"FTFATURANO", no},
                          {"FTFATURATARIHI", "2024-01-10 09:00:00"}});
    yeniSatir(1);
    ASSERT_EQ(kaydet(true), KayitSonucu::Kaydedildi);
    EXPECT_EQ(numaralar().last(), "EFA/7/EFA2024000000007");
    EXPECT_EQ(sayi("SELECT EFATURASIRANO FROM FTEFATURASIRA WHERE EFATURASIRAYIL = 2024"), 8);
    EXPECT_EQ(sayi("SELECT EARSIVSIRANO FROM FTEFATURASIRA WHERE EFATURASIRAYIL = 2024"), 3);
    EXPECT_EQ(havuz(), 41);
}

TEST_F(FaturaKaydetT, DosyasiOlanKagitFaturaGumrukDosyasinaDamgaVurur)
{
    const qint64 dosya = ekle("DOSYALAR", {{"DOSYAYIL", 2024}, {"DOSYANO", 123}});
    const qint64 eDosya = ekle("DOSYALAR", {{"DOSYAYIL", 2024}, {"DOSYANO", 124}});

    // Without a customs file nothing reaches the customs application.
    yeniSatir(0, {{"FTDOSYAYIL", 2024}, {"FTDOSYANO", 0}});
    ASSERT_EQ(kaydet(true), KayitSonucu::Kaydedildi);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM FAALIYETRAPOREK"), 0);

    // Saved again with a file: stamped with the stored number; later saves keep the first stamp.
    f().edit();
    f().field("FTDOSYANO").setInteger(123);
    ASSERT_EQ(kaydet(false, kIlk), KayitSonucu::Kaydedildi);
    EXPECT_EQ(damga(dosya), "A-41@06.05.2024 10:00");
    f().edit();
    f().field("FTCADDE").setString("X");
    ASSERT_EQ(kaydet(false, kSonra), KayitSonucu::Kaydedildi);
    EXPECT_EQ(damga(dosya), "A-41@06.05.2024 10:00");

    // A new invoice stamps with its final number, not the proposed one.
    yeniSatir(0, {{"FTDOSYAYIL", 2024}, {"FTDOSYANO", 124}});
    ASSERT_EQ(kaydet(true, kSonra), KayitSonucu::Kaydedildi);
    EXPECT_EQ(damga(eDosya), "A-42@09.05.2024 15:30");

    // An e-invoice never stamps.
    db().exec("DELETE FROM FAALIYETRAPOREK");
    yeniSatir(2, {{"FTDOSYAYIL", 2024}, {"FTDOSYANO", 123}});
    ASSERT_EQ(kaydet(true), KayitSonucu::Kaydedildi);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM FAALIYETRAPOREK"), 0);
}

TEST_F(FaturaKaydetT, BirAdimHataVerinceHicbirSeyYazilmazHavuzIlerlemez)
{
    ekle("DOSYALAR", {{"DOSYAYIL", 2024}, {"DOSYANO", 123}});
    db().exec("CREATE TRIGGER DAMGA_YOK BEFORE INSERT ON FAALIYETRAPOREK BEGIN SELECT RAISE(ABORT, 'kilitli'); END");
    yeniSatir(0, {{"FTDOSYAYIL", 2024}, {"FTDOSYANO", 123}});
    EXPECT_THROW(kaydet(true), DbError);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM FTFATURA"), 0);
    EXPECT_EQ(havuz(), 41);
    EXPECT_EQ(f().state(), Dataset::State::Insert); // the row stays unsaved on the screen

    // Once the cause is gone the same row saves, and the number is still free.
    db().exec("DROP TRIGGER DAMGA_YOK");
    ASSERT_EQ(kaydet(true), KayitSonucu::Kaydedildi);
    EXPECT_EQ(numaralar(), QStringList{"A/41/"});
    EXPECT_EQ(havuz(), 42);
}

} // namespace
} // namespace test_fatura_kaydet
