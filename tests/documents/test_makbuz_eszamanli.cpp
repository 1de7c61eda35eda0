// Two workstations on one database file, each a process of its own, saving
// new collection receipts, payment receipts and transfers at the same time:
// every document gets a number of its own, none is lost, and the receipt
// pools end past all of them.
#include "ChildProcess.h"
#include "NumaraVeritabani.h"
#include "TestBackEnd.h"

#include "documents/receipt/rules/MakbuzKaydet.h"
#include "documents/receipt/rules/MakbuzTanimi.h"
#include "documents/voucher/rules/VirmanKurallari.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/ui/Messages.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace test_makbuz_eszamanli {
using namespace kf;

namespace {

constexpr int kAdet = 200;
const char kVeritabani[] = "KF_ISTASYON_VERITABANI";
const char kBelge[] = "KF_ISTASYON_BELGESI";

struct Belge {
    const char* ad;
    const MakbuzTanimi* makbuz; // nullptr: a transfer
    const char* tablo;
    const char* noSutunu;
    const char* havuz; // the pool's column; nullptr: highest number plus one
};

const Belge kBelgeler[] = {
    {"tahsil", &kTahsilMakbuzu, "FTTAHSILMAKBUZU", "FTTAHSILMAKBUZUSIRANO", "FTTAHSILMAKBUZUBASLANGICNO"},
    {"tediye", &kTediyeMakbuzu, "FTTEDIYEMAKBUZU", "FTTEDIYEMAKBUZUSIRANO", "FTTEDIYEMAKBUZUBASLANGICNO"},
    {"virman", nullptr, "FTVIRMAN", "FTVSIRANO", nullptr},
};

const Belge& belge(const QString& ad)
{
    for (const Belge& b : kBelgeler)
        if (ad == QLatin1String(b.ad))
            return b;
    throw std::runtime_error("unknown document");
}

// One workstation; the test below runs it in two processes of this program.
KF_CHILD_PROCESS(MakbuzIstasyonu)
{
    const QString dosya = qEnvironmentVariable(kVeritabani);
    const Belge& b = belge(qEnvironmentVariable(kBelge));
    auto c = numaraVeritabaniAc(dosya);
    ScriptedMessages mesajlar;
    Dataset d(c.get(), QStringLiteral("Belge"));
    Dataset s(c.get(), QStringLiteral("Satirlar"));
    const QString tablo = QString::fromLatin1(b.tablo);
    if (b.makbuz) {
        d.setUpdateTable(tablo, QString::fromLatin1(b.makbuz->anahtar));
        s.setSql(QStringLiteral("SELECT * FROM %1 WHERE %2 = :%2")
                     .arg(QString::fromLatin1(b.makbuz->satirTablosu), QString::fromLatin1(b.makbuz->anahtar)));
        s.setUpdateTable(QString::fromLatin1(b.makbuz->satirTablosu),
                         QString::fromLatin1(b.makbuz == &kTahsilMakbuzu ? "FTTMDETAILID" : "FTTDDETAILID"));
    } else {
        d.setUpdateTable(tablo, QStringLiteral("FTVIRMANID"));
    }
    d.setSql(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(tablo));
    for (int i = 0; i < kAdet; ++i) {
        d.close();
        d.open();
        d.append();
        // What the screen proposed when it opened: long taken by now.
        d.field(QString::fromLatin1(b.noSutunu)).setInteger(1);
        if (b.makbuz) {
            d.field(QString::fromLatin1(b.makbuz->firma)).setInteger(0);
            MakbuzKaydet(*c, d, s, *b.makbuz,
                         {.yeni = true, .numarali = true, .kullanici = QStringLiteral("ISTASYON"),
                          .simdi = QDateTime::currentDateTime()});
        } else {
            d.field(QStringLiteral("FTVTUTAR")).setMoney(Money::fromInt(5));
            VirmanKaydet(*c, d, {true, QStringLiteral("ISTASYON"), QDateTime::currentDateTime()});
        }
        d.cancel();
    }
    EXPECT_TRUE(mesajlar.shown().isEmpty()) << mesajlar.shown().join(u'\n').toStdString();
}

TEST(MakbuzEszamanli, IkiSurecAyniNumarayiAlmaz)
{
    for (const Belge& b : kBelgeler) {
        SCOPED_TRACE(b.ad);
        QTemporaryDir dir;
        const QString dosya = dir.filePath(QStringLiteral("ortak.db"));
        auto c = numaraVeritabaniAc(dosya);
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert(QString::fromLatin1(kVeritabani), dosya);
        ortam.insert(QString::fromLatin1(kBelge), QString::fromLatin1(b.ad));
        istasyonlariCalistir(ortam, "MakbuzIstasyonu");
        if (HasFatalFailure())
            return;
        QList<int> nolar;
        QSqlQuery q = c->query(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(QString::fromLatin1(b.noSutunu),
                                                                                  QString::fromLatin1(b.tablo)));
        while (q.next())
            nolar << q.value(0).toInt();
        ASSERT_EQ(nolar.size(), 2 * kAdet);
        for (int i = 0; i < nolar.size(); ++i)
            ASSERT_EQ(nolar[i], nolar.first() + i) << "duplicate or gap at position " << i;
        if (b.havuz) {
            EXPECT_EQ(c->scalar(QStringLiteral("SELECT %1 FROM FTSABIT").arg(QString::fromLatin1(b.havuz))).toInt(),
                      nolar.last() + 1);
        }
        if (b.makbuz) {
            EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(b.makbuz->satirTablosu)))
                          .toInt(),
                      2 * kAdet)
                << "one first line each";
        }
    }
}

} // namespace
} // namespace test_makbuz_eszamanli
