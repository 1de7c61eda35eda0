// The demo office of the customs stand-in answers the look-ups once the
// program's own tables are in place.

#include <QDateTime>
#include "DemoVeritabani.h"
#include <QSqlQuery>
#include <gtest/gtest.h>

#include "core/DM1.h"
#include "core/lookup/BelgeAramalari.h"
#include "core/lookup/VeritabaniAramalari.h"

namespace test_lookup_demo {
using namespace kf;

TEST(DemoOfisi, AnswersTheLookUps)
{
    kf::test::DemoOfisi ofis;
    ASSERT_TRUE(ofis.kuruldu());
    {
        Connection& db = ofis.db();

        EXPECT_EQ(KodAdiGetir("BANKALAR", "0064"), "İŞ BANKASI LEVENT");
        EXPECT_EQ(KodAdiGetir("TASIMAARACLARI", "3"), "KARAYOLU");
        EXPECT_EQ(KodAdiGetir("GUMRUKLER", "340100"), "HALKALI GÜMRÜK MÜDÜRLÜĞÜ");

        Money alis, satis;
        EXPECT_TRUE(DolarKuruGetir(alis, satis, QDate::currentDate()));
        EXPECT_LT(alis, satis);
        EXPECT_TRUE(EuroKuruGetir(alis, satis, QDate::currentDate().addDays(-29)));
        EXPECT_LT(alis, satis);

        const int yil = QDate::currentDate().year();
        // The row is read whole before the look-ups run: the server takes no
        // statement while a result is unread.
        QVariantList dosya;
        {
            QSqlQuery q = db.query("SELECT ALICIADRESID, GONDERICIADRESID, TESCILNO, DOSYAID FROM DOSYALAR "
                                   "WHERE DOSYAYIL = :Y AND DOSYANO = 1",
                                   {{"Y", yil}});
            ASSERT_TRUE(q.next());
            for (int i = 0; i < 4; ++i)
                dosya << q.value(i);
        }
        const AdresTekType alici = AdresBilgisiGetir(dosya[0].toLongLong());
        EXPECT_FALSE(alici.Isim.isEmpty());
        EXPECT_EQ(alici.Ulke, "TÜRKİYE");
        EXPECT_EQ(alici.IsoA2Kodu, "TR");
        EXPECT_EQ(AdresBilgisiGetir(dosya[1].toLongLong()).IsoA2Kodu, "DE");
        EXPECT_EQ(TescilNodanDosyaNoGetir(dosya[2].toString()), QString::number(yil) + "/000001");

        // The file's own activity row takes the stamp.
        const QDateTime zaman(QDate::currentDate(), QTime(10, 0));
        FaaliyetRaporEkGuncelle("A-1", yil, 1, zaman);
        EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM FAALIYETRAPOREK WHERE DOSYAID = :D", {{"D", dosya[3]}}).toInt(), 1);
        QSqlQuery ek = db.query("SELECT HIZMETFATURASIKESILMEACIKLAMA, ARACSAYISI FROM FAALIYETRAPOREK "
                                "WHERE DOSYAID = :D",
                                {{"D", dosya[3]}});
        ASSERT_TRUE(ek.next());
        EXPECT_EQ(ek.value(0).toString(), "A-1");
        EXPECT_EQ(ek.value(1).toInt(), 1); // the customs application's row, not a new one
    }
}

} // namespace test_lookup_demo
