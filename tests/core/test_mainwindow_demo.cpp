// The main window as a new user first sees it: on the demo the customs
// stand-in seeds, logged in with the demo user typed in lower case, on the
// screens offices have. Pictures of it are left in the build folder.
#include "Bekle.h"
#include "MainWindowTestDb.h"

#include "core/mainwindow/ListeModeli.h"
#include "core/mainwindow/ListePaneli.h"
#include "platform/ui/Messages.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include "DemoVeritabani.h"
#include "TestBackEnd.h"
#include <QRegularExpression>
#include <QTabWidget>
#include <QToolButton>
#include <QTableView>
#include <gtest/gtest.h>

namespace test_mainwindow_demo {
using namespace kf;
using namespace kf::test;

namespace {

class DemoAnaPencere : public ::testing::Test {
protected:
    void SetUp() override
    {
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
    }

    // Texts of a list's column as shown.
    // A row far down shows empty until its page, read beside the window,
    // is in: each text as the view shows it once its row came.
    static QStringList sutunMetinleri(ListePaneli* p, const QString& baslik)
    {
        QAbstractItemModel* m = p->Grid->model();
        QStringList metinler;
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString() == baslik)
                for (int r = 0; r < m->rowCount(); ++r) {
                    const QModelIndex i = m->index(r, c);
                    (void)kf::test::bekle([&] { return i.data().isValid(); }); // one that never comes fails below
                    metinler << i.data().toString().trimmed();
                }
        return metinler;
    }

    QTemporaryDir dir;
    ScriptedMessages mesajlar;
    std::unique_ptr<TDM1> dm;
    std::unique_ptr<TfrmMain> w;
};

TEST_F(DemoAnaPencere, EveryListShowsRowsOnItsDefaultView)
{
    for (const ListeTanimi& t : ListeTanimlari()) {
        ListePaneli* p = w->Panel(t.liste);
        w->ListeyeGec(t.liste); // a list reads its rows when its tab is shown
        EXPECT_EQ(p->DonemKutusu->currentText(), QStringLiteral("Son 7 gün")) << t.ad;
        EXPECT_GT(p->Grid->model()->rowCount(), 0) << t.ad;
        EXPECT_EQ(p->KayitSayisi->text(), QString::number(p->Grid->model()->rowCount())) << t.ad;
    }
    // The year holds enough invoices of every kind for sorting and filters to mean something.
    ListePaneli* f = w->Panel(Liste::Fatura);
    // A list longer than a page is counted after its first rows show.
    f->DonemKutusu->setCurrentIndex(DonemTumYil);
    KF_BEKLE(f->KayitSayisi->text().toInt() >= 200);
    for (int tur : {1, 2, 3}) {
        f->FaturaTuruGrubu->button(tur)->click();
        KF_BEKLE(f->KayitSayisi->text().toInt() > 20) << tur;
    }
}

TEST_F(DemoAnaPencere, FitsCommonScreensWithTurkishAmountsAndWholeColumns)
{
    const QRegularExpression tutar(QStringLiteral("^\\d{1,3}(\\.\\d{3})*,\\d{2} (TRY|USD|EUR)$"));
    ListePaneli* p = w->Panel(Liste::Fatura);
    // The columns are measured once, at the list's first rows; the whole
    // year keeps those widths.
    QHeaderView* baslik = p->Grid->horizontalHeader();
    QList<int> olculen;
    for (int c = 0; c < p->Grid->model()->columnCount(); ++c)
        olculen << std::max(static_cast<QAbstractItemView*>(p->Grid)->sizeHintForColumn(c), baslik->sectionSizeHint(c));
    p->DonemKutusu->setCurrentIndex(DonemTumYil);
    KF_BEKLE(!p->KayitSayisi->text().isEmpty());
    w->setWindowState(Qt::WindowNoState);
    w->show();
    const QString klasor = QStringLiteral(KF_BINARY_DIR "/ekran");
    QDir().mkpath(klasor);
    for (QSize ekran : {QSize(1280, 800), QSize(1024, 768)}) {
        SCOPED_TRACE(ekran.width());
        w->resize(ekran);
        QApplication::processEvents();
        EXPECT_EQ(w->size(), ekran) << "the window needs " << w->minimumSizeHint().width() << " px";

        // The count and the user's name are on screen and filled.
        const QRect sayi(p->KayitSayisi->mapTo(w.get(), QPoint(0, 0)), p->KayitSayisi->size());
        EXPECT_TRUE(w->rect().contains(sayi)) << sayi.x() << "," << sayi.y();
        EXPECT_TRUE(p->KayitSayisi->isVisible());
        EXPECT_GE(p->KayitSayisi->text().toInt(), 200);
        EXPECT_EQ(w->DurumPanelleri[2]->text(), QStringLiteral("Kullanıcı: SİSTEM YÖNETİCİSİ"));
        EXPECT_TRUE(w->DurumPanelleri[2]->isVisible());

        // Amounts in the Turkish form, and no column narrower than its caption or the texts it was measured on.
        const QStringList tutarlar = sutunMetinleri(p, QStringLiteral("Fatura Toplam Tutar"));
        ASSERT_FALSE(tutarlar.isEmpty());
        for (const QString& t : tutarlar)
            EXPECT_TRUE(tutar.match(t).hasMatch()) << t.toStdString();
        for (int c = 0; c < p->Grid->model()->columnCount(); ++c) {
            const std::string ad = p->Grid->model()->headerData(c, Qt::Horizontal).toString().toStdString();
            EXPECT_GE(baslik->sectionSize(c), olculen[c]) << ad;
            EXPECT_GE(baslik->sectionSize(c), baslik->sectionSizeHint(c)) << ad;
        }
        w->grab().save(klasor + QStringLiteral("/anapencere-demo-%1x%2.png").arg(ekran.width()).arg(ekran.height()));

        // Every other tab keeps its count and commands on screen too.
        for (const ListeTanimi& t : ListeTanimlari()) {
            ListePaneli* l = w->Panel(t.liste);
            QTabWidget* sekmeler = qobject_cast<QTabWidget*>(l->parentWidget()->parentWidget());
            ASSERT_NE(sekmeler, nullptr) << t.ad;
            w->SayfaKontrol->setCurrentWidget(sekmeler);
            sekmeler->setCurrentWidget(l);
            QApplication::processEvents();
            for (QWidget* k : {static_cast<QWidget*>(l->KayitSayisi), static_cast<QWidget*>(l->YeniDugmesi),
                               static_cast<QWidget*>(l->TazeleDugmesi)}) {
                const QRect r(k->mapTo(w.get(), QPoint(0, 0)), k->size());
                EXPECT_TRUE(k->isVisible() && w->rect().contains(r)) << t.ad;
            }
        }
        w->SayfaKontrol->setCurrentIndex(0);
        w->CariSekmeler->setCurrentIndex(0);
    }
}

} // namespace
} // namespace test_mainwindow_demo
