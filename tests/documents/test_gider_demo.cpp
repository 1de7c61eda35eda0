// The expense screens and code tables as a new user first meets them: on the
// demo office, logged in through the login screen, opened by the main
// window's commands. Each window fits a 1024 × 768 screen, shows the demo's
// rows, and leaves its picture in the build folder's "gider-ekranlari".
#include "../core/MainWindowTestDb.h"

#include "DemoVeritabani.h"
#include "TestBackEnd.h"
#include "core/mainwindow/MainKomutlari.h"
#include "core/settings/SabitleriYukle.h"
#include "documents/debitnotetypes/DekontBelgeEkranlariKaydi.h"
#include "documents/debitnotetypes/TfrmDekontBelge.h"
#include "documents/expense/GiderEkranlariKaydi.h"
#include "documents/expense/KodTablolari.h"
#include "documents/expense/TfrmGiderFaturasi.h"
#include "documents/expense/TfrmGiderFisi.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ScreenRegistry.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>
#include <gtest/gtest.h>

namespace test_gider_demo {
using namespace kf;
using namespace kf::test;

namespace {

class GiderDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        GiderEkranlariniKaydet();
        DekontBelgeEkranlariniKaydet();
        const QString dosya = dir.filePath(QStringLiteral("kelvofatura.db"));
        ASSERT_TRUE(DemoVeritabaniKur(dosya, QStringLiteral("DEMO"), QStringLiteral("KZ7WQ3HA")));
        dm = std::make_unique<TDM1>(openTestConnection(dosya, false));
        SabitleriYukle();
        w = std::make_unique<TfrmMain>(*dm);
        GirisiYaz(QStringLiteral("demo"), QStringLiteral("kz7wq3ha"));
        ASSERT_TRUE(w->FormCreate()) << mesajlar.shown().join('|').toStdString();
    }
    void TearDown() override
    {
        EXPECT_TRUE(mesajlar.unexpected().isEmpty()) << mesajlar.unexpected().join(" | ").toStdString();
        EXPECT_TRUE(mesajlar.shown().isEmpty()) << mesajlar.shown().join(" | ").toStdString();
    }

    // Runs `ac`, which shows a window modally; `bak` looks at it, its picture
    // is kept under `ad`, and it is closed with "&Kapat".
    void pencerede(const QString& ad, const std::function<void()>& ac, const std::function<void(QDialog*)>& bak)
    {
        bool goruldu = false;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d) {
                ADD_FAILURE() << ad.toStdString() << ": no window";
                return;
            }
            goruldu = true;
            EXPECT_LE(d->frameGeometry().width(), 1024) << ad.toStdString();
            EXPECT_LE(d->frameGeometry().height(), 768) << ad.toStdString();
            EXPECT_GE(d->width(), d->minimumSizeHint().width()) << ad.toStdString();
            bak(d);
            QDir().mkpath(QStringLiteral(KF_BINARY_DIR "/gider-ekranlari"));
            EXPECT_TRUE(d->grab().save(QStringLiteral(KF_BINARY_DIR "/gider-ekranlari/") + ad + QStringLiteral(".png")));
            d->reject();
        });
        ac();
        EXPECT_TRUE(goruldu) << ad.toStdString();
    }

    QTemporaryDir dir;
    ScriptedMessages mesajlar;
    std::unique_ptr<TDM1> dm;
    std::unique_ptr<TfrmMain> w;
};

TEST_F(GiderDemo, BelgeEkranlariDemodanAcilir)
{
    for (Liste l : {Liste::GiderFaturasi, Liste::GiderPusulasi}) {
        w->ListeyeGec(l);
        ASSERT_GT(w->ListeDataset(l)->recordCount(), 0);
    }

    pencerede("TfrmGiderFaturasi", [&] { w->BelgeAc(Liste::GiderFaturasi); }, [](QDialog* d) {
        auto* f = qobject_cast<TfrmGiderFaturasi*>(d);
        ASSERT_TRUE(f);
        EXPECT_FALSE(qobject_cast<QLineEdit*>(f->Alan("EditFirmaAdi"))->text().isEmpty());
        EXPECT_FALSE(qobject_cast<QLineEdit*>(f->Alan("EditGiderTuruAdi"))->text().isEmpty());
        EXPECT_FALSE(qobject_cast<QLineEdit*>(f->Alan("TOPLAMTUTAR"))->text().isEmpty());
    });
    pencerede("TfrmGiderFaturasi-yeni", [&] { w->YeniBelge(Liste::GiderFaturasi); }, [](QDialog* d) {
        auto* f = qobject_cast<TfrmGiderFaturasi*>(d);
        ASSERT_TRUE(f);
        EXPECT_FALSE(f->Alan("VADETARIHI")->isEnabled());
    });
    pencerede("TfrmGiderFisi", [&] { w->BelgeAc(Liste::GiderPusulasi); }, [](QDialog* d) {
        auto* f = qobject_cast<TfrmGiderFisi*>(d);
        ASSERT_TRUE(f);
        EXPECT_FALSE(qobject_cast<QLineEdit*>(f->Alan("EditFisTuruAdi"))->text().isEmpty());
    });
}

TEST_F(GiderDemo, KodTablolariDemodanAcilir)
{
    for (const char* ekran : {komut::TfrmBanka, komut::TfrmGiderFisiTuru, komut::TfrmMasrafSatici,
                              komut::TfrmMasrafTipleri}) {
        const QString ad = QString::fromLatin1(ekran);
        pencerede(ad, [&] { ScreenRegistry::instance().open(ad, w.get()); }, [ad](QDialog* d) {
            auto* l = qobject_cast<KodListesiEkrani*>(d);
            ASSERT_TRUE(l) << ad.toStdString();
            EXPECT_GT(l->DBGrid1->model()->rowCount(), 0) << ad.toStdString();
        });
    }
}

// The debit-note document types: the list from the main window's command,
// its entry window on a demo type, and the picker.
TEST_F(GiderDemo, DekontBelgeleriDemodanAcilir)
{
    pencerede("TfrmDekontBelge", [&] { ScreenRegistry::instance().open(QString::fromLatin1(komut::TfrmDekontBelge), w.get()); },
              [](QDialog* d) {
                  auto* l = qobject_cast<KodListesiEkrani*>(d);
                  ASSERT_TRUE(l);
                  EXPECT_GT(l->DBGrid1->model()->rowCount(), 0);
              });
    dm->AQDekontBelge->open();
    pencerede("TfrmDekontBelgeGir", [&] {
        TfrmDekontBelgeGir g(*dm, false, w.get());
        g.exec();
    }, [](QDialog* d) { EXPECT_FALSE(qobject_cast<QLineEdit*>(d->findChild<QLineEdit*>("EditMasrafTuruAdi"))->text().isEmpty()); });
    dm->AQDekontBelge->close();
    dm->SecilenBelgeAdi.clear();
    pencerede("TfrmDekontBelgeSec", [&] {
        TfrmDekontBelgeSec s(*dm, w.get());
        s.exec();
    }, [](QDialog* d) { EXPECT_GT(qobject_cast<KodSecimEkrani*>(d)->DBGrid1->model()->rowCount(), 0); });
}

} // namespace
} // namespace test_gider_demo
