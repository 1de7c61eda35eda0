// Every window the program opens, on a 1024 × 768 screen: the main window,
// each screen its commands show (the document screens new and stored, the
// invoice in each kind, the side tables, settings, reports; the invoice and
// debit-note screens again in every layout, and the windows and tabs that
// only some settings show), every page of their tabs, and the pick lists
// behind their ">" buttons, each at the size
// the program gives it. Each must fit the screen with its frame, and no edit
// or grid column may show less than its largest value needs, nor any caption
// cut its letters (EkranSigmasi.h). Pictures of all of them go to the build
// folder's "ekranlar".
#include "Bekle.h"
#include "DemoVeritabani.h"
#include "GirisYazici.h"
#include "EkranSigmasi.h"
#include "TestEkrani.h"

#include "app/kayit/ProgramEkranlari.h"
#include "core/DM1.h"
#include "core/login/TfrmLogon.h"
#include "core/mainwindow/ListePaneli.h"
#include "core/mainwindow/TfrmMain.h"
#include "core/settings/SabitleriYukle.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ScreenRegistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <deque>
#include <gtest/gtest.h>

namespace test_ekran_sigmasi {
KF_TEST_EKRANI(1024, 768);

using namespace kf;
using namespace kf::test;

namespace {

const QString kKlasor = QStringLiteral(KF_BINARY_DIR "/ekranlar");

// Watches for the windows a command shows. Each new one is checked and
// pictured, page by page; its ">" buttons are pressed one after another
// (each pick list that opens is a new window in turn), then it is closed.
class EkranGezgini : public QObject {
public:
    EkranGezgini()
    {
        QDir(kKlasor).removeRecursively();
        QDir().mkpath(kKlasor);
        connect(&zamanlayici_, &QTimer::timeout, this, &EkranGezgini::bak);
        zamanlayici_.start(15);
    }

    QStringList hatalar;
    QStringList gorulenler;

    // Checks and pictures a window that is on screen now.
    void incele(QWidget* w, const QString& ek = {})
    {
        QCoreApplication::processEvents();
        const QString ad = QStringLiteral("%1-%2%3")
                               .arg(++sayac_, 3, 10, QLatin1Char('0'))
                               .arg(QString::fromLatin1(w->metaObject()->className()), ek);
        gorulenler << ad;
        w->grab().save(kKlasor + u'/' + ad + QStringLiteral(".png"));
        hatalar << sigmayanlar(w);
        // Every page of every tab: each shows its own edits.
        if (!ek.isEmpty())
            return;
        for (QTabWidget* t : w->findChildren<QTabWidget*>()) {
            if (!t->isVisibleTo(w))
                continue;
            const int once = t->currentIndex();
            for (int i = 0; i < t->count(); ++i) {
                if (i == once || !t->isTabEnabled(i))
                    continue;
                t->setCurrentIndex(i);
                incele(w, u'-' + t->tabText(i).remove(u'&').replace(u' ', u'_').replace(u'/', u'_'));
            }
            t->setCurrentIndex(once);
        }
    }

private:
    struct Adim {
        QPointer<QWidget> pencere;
        std::deque<QPointer<QAbstractButton>> secimler;
        bool yolda = false; // a step was posted and has not come back
    };

    static bool acarMi(const QAbstractButton* b)
    {
        const QString metin = b->text().remove(u'&').trimmed();
        return metin == QLatin1String(">") || metin == QLatin1String("Yeni") || metin.startsWith(QLatin1String("Yeni ("))
               || metin == QLatin1String("Ekle");
    }

    void bak()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible())
            return;
        auto it = adimlar_.find(w);
        // A window made where a closed one lay is a new one.
        if (it == adimlar_.end() || !it->pencere) {
            incele(w);
            Adim a{w, {}, false};
            // A pick list's own buttons open nothing new; elsewhere the pick
            // buttons and the buttons that open an entry window for a new row.
            if (QString::fromLatin1(w->metaObject()->className()) != QLatin1String("kf::TfrmSecim"))
                for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
                    if (acarMi(b) && b->isVisibleTo(w) && b->isEnabled())
                        a.secimler.push_back(b);
            it = adimlar_.insert(w, a);
        }
        Adim& a = *it;
        if (a.yolda)
            return;
        a.yolda = true;
        QPointer<QWidget> p = w;
        // Outside this tick: a pick list runs its own loop until it closes.
        QTimer::singleShot(0, this, [this, p] {
            if (!p)
                return;
            Adim& a = adimlar_[p];
            while (!a.secimler.empty() && !a.secimler.front())
                a.secimler.pop_front();
            if (!a.secimler.empty()) {
                QPointer<QAbstractButton> b = a.secimler.front();
                a.secimler.pop_front();
                b->click();
            } else if (auto* d = qobject_cast<QDialog*>(p.data())) {
                d->reject();
            } else {
                p->close();
            }
            if (p)
                adimlar_[p].yolda = false;
        });
    }

    QTimer zamanlayici_;
    QHash<QWidget*, Adim> adimlar_;
    int sayac_ = 0;
};

class EkranSigmasi : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ProgramEkranlariniKaydet(); }

    void SetUp() override
    {
        ASSERT_TRUE(ofis.kuruldu());
        SabitleriYukle();
        w = std::make_unique<TfrmMain>(ofis.dm());
        GirisiYaz(QStringLiteral("demo"), QStringLiteral("x"));
        ASSERT_TRUE(w->FormCreate()) << mesajlar.shown().join('|').toStdString();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get(), kf::test::kAskiMs));
    }

    DemoOfisi ofis;
    ScriptedMessages mesajlar;
    std::unique_ptr<TfrmMain> w;
};

TEST_F(EkranSigmasi, HerPencereEkranaSigarVeDegerleriniGosterir)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1024, 768));
    EkranGezgini gezgin;
    gezgin.incele(w.get());

    // The lists' own commands: new, open (the list's first row) and search.
    for (const ListeTanimi& t : ListeTanimlari()) {
        w->ListeyeGec(t.liste);
        if (t.liste == Liste::Fatura) {
            // The kind is asked first; then a new invoice of each kind.
            w->YeniBelge(t.liste);
            for (int tur = 0; tur <= 2; ++tur) {
                ofis.dm().SecilenYeniFaturaTipi = tur;
                ofis.dm().SecilenYeniFaturaTemelTicari = 0;
                ofis.dm().YeniFatura = true;
                QVariantMap alanlar;
                ScreenRegistry::instance().open(QStringLiteral("TfrmFatura"), w.get(), alanlar);
            }
        } else {
            w->YeniBelge(t.liste);
        }
        w->BelgeAc(t.liste);
        w->ListeAra(t.liste);
    }
    w->FaturaKesilmemisBeyannameler();
    w->ListeyeGec(Liste::Fatura);
    w->FaturaTipiDegistir();

    // The side tables' page and the menus' screens, each once for the
    // settings in force (a setting may hide or show a window or a tab).
    QSet<QString> acilan;
    auto calistir = [&](QAction* a) {
        QString ad = a->text().remove(u'&').remove(QStringLiteral("...")).trimmed();
        if (ad.isEmpty() || !a->isEnabled() || a->menu() || acilan.contains(ad))
            return;
        acilan.insert(ad);
        a->trigger();
    };
    auto menuler = [&] {
        acilan.clear();
        w->SayfaKontrol->setCurrentWidget(w->findChild<QWidget*>(QStringLiteral("TablolarSayfasi")));
        for (QToolButton* b : w->findChild<QWidget*>(QStringLiteral("TablolarSayfasi"))->findChildren<QToolButton*>())
            if (b->defaultAction() && b->isVisibleTo(w.get()))
                calistir(b->defaultAction());
        emit w->DigerMenusu->aboutToShow();
        for (QAction* a : w->DigerMenusu->actions())
            calistir(a);
        for (QAction* a : w->menuBar()->actions())
            if (a->menu() && a->menu() != w->DigerMenusu && a->text().contains(QStringLiteral("Bilgi")))
                for (QAction* b : a->menu()->actions())
                    calistir(b);
    };
    menuler();

    // Whatever the demo chose: every invoice layout gives the invoice screen
    // its own blocks, every debit-note layout the debit-note screen its
    // customs block, and invoice layout 0 brings the export settings' tab
    // and the export window.
    for (int tasarim = 0; tasarim <= 6; ++tasarim) {
        ofis.db().exec(QStringLiteral("UPDATE FTSABIT SET FTFATURATIPI = :F, FTDEKONTTIPI = :D"),
                       {{QStringLiteral("F"), tasarim}, {QStringLiteral("D"), tasarim % 5}});
        SabitleriYukle();
        w->EkranNesneleriniSabitlereGoreTazele();
        ofis.dm().SecilenYeniFaturaTipi = 0;
        ofis.dm().SecilenYeniFaturaTemelTicari = 0;
        ofis.dm().YeniFatura = true;
        QVariantMap alanlar;
        ScreenRegistry::instance().open(QStringLiteral("TfrmFatura"), w.get(), alanlar);
        w->ListeyeGec(Liste::Dekont);
        w->YeniBelge(Liste::Dekont);
        w->BelgeAc(Liste::Dekont);
        if (tasarim == 0)
            menuler();
    }
    for (const char* beklenen : {"-Veri_Çıkar_Ayarlar", "-kf::TfrmVeriCikar"})
        EXPECT_TRUE(std::any_of(gezgin.gorulenler.cbegin(), gezgin.gorulenler.cend(),
                                [&](const QString& g) { return g.contains(QString::fromUtf8(beklenen)); }))
            << beklenen;

    std::printf("[ ekranlar ] %lld pencere/sayfa: %s\n", qlonglong(gezgin.gorulenler.size()),
                qPrintable(kKlasor));
    EXPECT_GE(gezgin.gorulenler.size(), 40) << gezgin.gorulenler.join(u'\n').toStdString();
    EXPECT_TRUE(gezgin.hatalar.isEmpty()) << gezgin.hatalar.join(u'\n').toStdString();
}

} // namespace
} // namespace test_ekran_sigmasi
