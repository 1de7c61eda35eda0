// The program killed (SIGKILL) before each statement of each action of the
// document screens in turn, each time on a copy of a small office database:
// afterwards every header's total equals the sum of its lines, no line is
// without its header, the numbers agree with their pools, and the database
// holds the documents as they were or as the whole action makes them.
#include "Bekle.h"
#include "BelgeIslemleri.h"
#include "ChildProcess.h"
#include "IfadeKesici.h"
#include "TestBackEnd.h"

#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>

namespace test_belge_oldurme {
using namespace kf;
using namespace kf::test;

namespace {

// Run by the test below as a program of its own: the action on the given
// database, killed before the given statement (or run to its end).
KF_CHILD_PROCESS(ActionKilledBeforeAStatement)
{
    const QString dosya = qEnvironmentVariable("KF_OLDURME_DB");
    ASSERT_FALSE(dosya.isEmpty());
    OfisKopyasi kopya(dosya, belgeIslemleri().at(std::size_t(qEnvironmentVariableIntValue("KF_OLDURME_ISLEM"))));
    IfadeKesici k(kopya.db(), IfadeKesici::Ne::Oldur, qEnvironmentVariableIntValue("KF_OLDURME_AN"));
    kopya.calistir();
}

// Two children at a time, each on its own copy.
constexpr int kAyniAnda = 2;

class BelgeOldurme : public ::testing::Test {
protected:
    static QString kopyaAdi(int yer) { return QStringLiteral("is%1.db").arg(yer); }

    std::unique_ptr<QProcess> baslat(int yer, int islem, int an)
    {
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert(QStringLiteral("KF_OLDURME_DB"), ofis.kopyala(kopyaAdi(yer)));
        ortam.insert(QStringLiteral("KF_OLDURME_ISLEM"), QString::number(islem));
        ortam.insert(QStringLiteral("KF_OLDURME_AN"), QString::number(an));
        // What a killed program leaves in its temporary folder goes with ours.
        ortam.insert(QStringLiteral("TMPDIR"), ofis.klasor().path());
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(ortam);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QCoreApplication::applicationFilePath(), childProcessArguments("ActionKilledBeforeAStatement"));
        return p;
    }

    KucukOfis ofis;
};

TEST_F(BelgeOldurme, KilledBeforeEachStatementTheDatabaseHoldsWholeDocuments)
{
    int oldurulen = 0;
    const auto& islemler = belgeIslemleri();
    for (std::size_t i = 0; i < islemler.size(); ++i) {
        SCOPED_TRACE(islemler[i].ad.toStdString());
        QStringList kalanlar; // what each kill left
        QString sonra;        // the whole action's work
        for (int an = 1; sonra.isEmpty() && an < 100; an += kAyniAnda) {
            std::vector<std::unique_ptr<QProcess>> cocuklar;
            for (int yer = 0; yer < kAyniAnda; ++yer)
                cocuklar.push_back(baslat(yer, int(i), an + yer));
            for (int yer = 0; yer < kAyniAnda; ++yer) {
                QProcess& p = *cocuklar[std::size_t(yer)];
                SCOPED_TRACE(an + yer);
                ASSERT_TRUE(kf::test::bitti(p));
                const bool olduruldu = p.exitStatus() == QProcess::CrashExit;
                ASSERT_TRUE(olduruldu || p.exitCode() == 0) << p.readAll().toStdString();
                auto c = openTestConnection(ofis.klasor().filePath(kopyaAdi(yer)), false);
                const QStringList h = tutarsizliklar(*c);
                EXPECT_TRUE(h.isEmpty()) << h.join(" | ").toStdString();
                if (olduruldu) {
                    ++oldurulen;
                    kalanlar << belgeDokumu(*c);
                } else if (sonra.isEmpty()) {
                    sonra = belgeDokumu(*c);
                }
            }
        }
        ASSERT_FALSE(sonra.isEmpty()) << "the action never ran to its end";
        ASSERT_NE(sonra, ofis.once()) << "the action changed nothing";
        for (const QString& k : kalanlar)
            EXPECT_TRUE(k == ofis.once() || k == sonra) << "half an action is stored";
    }
    RecordProperty("kills", oldurulen);
    std::printf("killed %d times\n", oldurulen);
}

} // namespace
} // namespace test_belge_oldurme
