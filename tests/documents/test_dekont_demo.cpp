// The debit notes of the demo office as a new user meets them: every layout
// of the screen opened on the latest note of the list, fitting 1024×768, one
// picture each in the build folder's "dekont-ekranlari"; the stored totals
// are those the screen computes.
#include "DemoVeritabani.h"

#include "core/DM1.h"
#include "documents/debitnote/TfrmDekont.h"
#include "documents/debitnote/rules/DekontKaydet.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/DocumentWrite.h"
#include "platform/ui/Messages.h"
#include "platform/Select.h"

#include <QApplication>
#include <QDir>
#include <QScrollArea>
#include <gtest/gtest.h>

namespace test_dekont_demo {
using namespace kf;

namespace {

TEST(DekontDemo, EveryLayoutFitsTheScreenOnTheLatestNote)
{
    test::DemoOfisi ofis;
    ASSERT_TRUE(ofis.kuruldu());
    ScriptedMessages mesajlar;
    const QString klasor = QStringLiteral(KF_BINARY_DIR "/dekont-ekranlari");
    QDir().mkpath(klasor);
    for (int tur = 0; tur <= 4; ++tur) {
        ofis.db().exec(QStringLiteral("UPDATE FTSABIT SET FTDEKONTTIPI = :T"), {{QStringLiteral("T"), tur}});
        Dataset& liste = *ofis.dm().AQDekont;
        liste.close();
        liste.setSql(Select{.from = {QStringLiteral("FTDEKONT")},
                            .orderBy = {{QStringLiteral("FTDTARIH"), true}, {QStringLiteral("FTDEKONTID"), true}}});
        liste.open();
        ASSERT_FALSE(liste.isEmpty());
        EXPECT_GE(liste.field(QStringLiteral("FTDTARIH")).asDateTime().date(), QDate::currentDate().addDays(-7));
        ofis.dm().YeniDekont = false;
        TfrmDekont f(ofis.dm());
        ASSERT_TRUE(f.opened()) << tur;
        f.show();
        QCoreApplication::processEvents();
        EXPECT_LE(f.width(), 1024) << tur;
        EXPECT_LE(f.frameGeometry().height(), 768) << tur;
        // The stored total is the screen's: unpaid amounts and VAT.
        EXPECT_EQ(liste.field(QStringLiteral("FTDTOPLAMTUTAR")).asMoney(),
                  DocumentWrite(ofis.db(), kDekontBelgesi, liste).storedLines().total)
            << tur;
        EXPECT_GT(f.Detay().recordCount(), 0);
        EXPECT_TRUE(f.grab().save(klasor + QStringLiteral("/TfrmDekont-%1.png").arg(tur))) << tur;
        f.reject();
    }
    // Some notes keep lines paid from the client's account, some carry VAT.
    EXPECT_GT(ofis.db().scalar(QStringLiteral("SELECT COUNT(*) FROM FTDEKONTDETAIL WHERE ODENMIS = 1")).toInt(), 0);
    EXPECT_GT(ofis.db().scalar(QStringLiteral("SELECT COUNT(*) FROM FTDEKONTDETAIL WHERE ODENMIS = 0")).toInt(), 0);
    EXPECT_GT(ofis.db().scalar(QStringLiteral("SELECT COUNT(*) FROM FTDEKONTDETAIL WHERE FTKDV > 0")).toInt(), 0);
    // Expense notes and answered e-Birlik payments for the files.
    EXPECT_GT(ofis.db().scalar(QStringLiteral("SELECT COUNT(*) FROM GIDERPUSULASI")).toInt(), 1);
    EXPECT_GT(ofis.db().scalar(QStringLiteral("SELECT COUNT(*) FROM EBIRLIKMESAJCEVAP")).toInt(), 0);
    // Cover letters of both formats, on the notes of the last seven days too.
    const QString sonHafta = QStringLiteral("SELECT COUNT(*) FROM USTYAZI U INNER JOIN FTDEKONT D "
                                            "ON D.FTDEKONTID = U.FTDEKONTID WHERE D.FTDTARIH >= :T AND ");
    const QVariantMap t{{QStringLiteral("T"), QDateTime(QDate::currentDate().addDays(-7), QTime(0, 0))}};
    EXPECT_GT(ofis.db().scalar(sonHafta + QStringLiteral("U.BELGEYER IS NOT NULL"), t).toInt(), 0);
    EXPECT_GT(ofis.db().scalar(sonHafta + QStringLiteral("U.ALAN2YIL IS NOT NULL"), t).toInt(), 0);
    EXPECT_TRUE(mesajlar.unexpected().isEmpty()) << mesajlar.unexpected().join(" | ").toStdString();
}

} // namespace
} // namespace test_dekont_demo
