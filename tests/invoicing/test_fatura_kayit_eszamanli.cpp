// Two workstations on one database file, each a process of its own, creating
// and saving new paper invoices through the invoice save at the same time:
// every invoice gets a number of its own and the pool ends past all of them.
#include "ChildProcess.h"
#include "NumaraVeritabani.h"
#include "TestBackEnd.h"

#include "invoicing/save/FaturaKaydet.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/ui/Messages.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace test_fatura_kayit_eszamanli {
using namespace kf;

namespace {

constexpr int kAdet = 200;
const char kVeritabaniOrtami[] = "KF_ISTASYON_VERITABANI";

// One workstation; the test below runs it in two processes of this program.
KF_CHILD_PROCESS(FaturaKayitIstasyonu)
{
    const QString dosya = qEnvironmentVariable(kVeritabaniOrtami);
    ASSERT_FALSE(dosya.isEmpty());
    auto c = numaraVeritabaniAc(dosya);
    ScriptedMessages mesajlar;
    Dataset f(c.get(), QStringLiteral("AQFatura"));
    f.setSql(QStringLiteral("SELECT * FROM FTFATURA WHERE FTFATURAID = 0"));
    f.setUpdateTable(QStringLiteral("FTFATURA"), QStringLiteral("FTFATURAID"));
    for (int i = 0; i < kAdet; ++i) {
        f.close();
        f.open();
        f.append();
        f.field("EFATURATYPE").setInteger(0);
        f.field("FTFATURATARIHI").setDateTime(QDateTime(QDate(2024, 6, 1), QTime(9, 0)));
        // What the screen proposed when it opened: long taken by now.
        f.field("FTFATURASERI").setString("A");
        f.field("FTFATURANO").setInteger(1);
        KayitOrtami o;
        o.yeniFatura = true;
        o.kullanici = QStringLiteral("ISTASYON");
        o.simdi = QDateTime::currentDateTime();
        ASSERT_EQ(FaturaKaydet(*c, f, o), KayitSonucu::Kaydedildi) << i;
    }
    EXPECT_TRUE(mesajlar.shown().isEmpty()) << mesajlar.shown().join(u'\n').toStdString();
}

TEST(FaturaKayitEszamanli, IkiSurecAyniNumarayiAlmaz)
{
    QTemporaryDir dir;
    const QString dosya = dir.filePath(QStringLiteral("ortak.db"));
    auto c = numaraVeritabaniAc(dosya);

    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert(QString::fromLatin1(kVeritabaniOrtami), dosya);
    QElapsedTimer sure;
    sure.start();
    istasyonlariCalistir(ortam, "FaturaKayitIstasyonu");
    if (HasFatalFailure())
        return;
    RecordProperty("ms_for_400_invoices", int(sure.elapsed()));

    QList<int> numaralar;
    QSqlQuery q = c->query(QStringLiteral("SELECT FTFATURANO FROM FTFATURA WHERE FTFATURASERI = 'A' ORDER BY FTFATURANO"));
    while (q.next())
        numaralar << q.value(0).toInt();
    ASSERT_EQ(numaralar.size(), 2 * kAdet);
    for (int i = 0; i < numaralar.size(); ++i)
        ASSERT_EQ(numaralar[i], i + 1) << "duplicate or gap at position " << i;
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT FTFATURABASLANGICNO FROM FTSABIT")).toInt(), 2 * kAdet + 1);
}

} // namespace
} // namespace test_fatura_kayit_eszamanli
