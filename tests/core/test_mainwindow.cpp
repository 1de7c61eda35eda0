// The main window on a seeded database: creation after the login, periods,
// filters, sort orders, refresh, row colours, commands, closing, failures.
#include "Bekle.h"
#include "IfadeKesici.h"
#include "MainWindowTestDb.h"
#include "SayfaYoluTutucu.h"

#include "core/DM1.h"
#include "core/helpers/YerelAyarlar.h"
#include "core/mainwindow/ListeModeli.h"
#include "core/mainwindow/ListePaneli.h"
#include "core/mainwindow/TfrmMain.h"
#include "core/mainwindow/KategoriPaneli.h"
#include "platform/DatasetWindow.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ScreenRegistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace test_mainwindow {
using namespace kf;
using namespace kf::test;

namespace {

// The lists read pages of this many rows while the object lives.
struct SayfaBoyu {
    explicit SayfaBoyu(int satir) { DatasetWindow::setDefaultPageRows(satir); }
    ~SayfaBoyu() { DatasetWindow::setDefaultPageRows(onceki); }
    SayfaBoyu(const SayfaBoyu&) = delete;
    SayfaBoyu& operator=(const SayfaBoyu&) = delete;
    int onceki = DatasetWindow::defaultPageRows();
};

class AnaPencere : public ::testing::Test {
protected:
    AnaPencereDb db;
    ScriptedMessages mesajlar;

    void TearDown() override { EXPECT_TRUE(mesajlar.unexpected().isEmpty()) << mesajlar.unexpected().join(" | ").toStdString(); }
};

TEST_F(AnaPencere, AcilistaHerListeAyarliDonemleAcilir)
{
    // Invoices per period: last 7, 15, 30, 60, 90 days, the whole year, and
    // 366 days for a stored preset the box does not hold.
    const std::pair<int, int> faturaSayilari[] = {{0, 5}, {1, 6}, {2, 7}, {3, 8}, {4, 9}, {5, 10}, {9, 11}};
    for (auto [acilis, sayi] : faturaSayilari) {
        SCOPED_TRACE(acilis);
        auto w = db.pencere(acilis);
        ListePaneli* p = w->Panel(Liste::Fatura);
        EXPECT_EQ(p->DonemKutusu->currentIndex(), acilis <= 5 ? acilis : -1);
        EXPECT_EQ(p->YilKutusu->currentText(), "2024");
        EXPECT_EQ(p->KayitSayisi->text(), QString::number(sayi));
        EXPECT_EQ(p->Grid->model()->rowCount(), sayi);
        if (acilis == 0 || acilis == 2) {
            // Every other list has one document 3 days old and one 20 days old
            // (the debit notes three of 3 days).
            for (const ListeTanimi& t : ListeTanimlari()) {
                if (t.liste == Liste::Fatura)
                    continue;
                const int ek = t.liste == Liste::Dekont ? 2 : 0;
                w->ListeyeGec(t.liste); // its rows are read when its tab is shown
                EXPECT_EQ(w->Panel(t.liste)->DonemKutusu->currentIndex(), acilis) << t.ad;
                EXPECT_EQ(w->Panel(t.liste)->KayitSayisi->text(), QString::number((acilis == 0 ? 1 : 2) + ek)) << t.ad;
            }
        }
    }
}

TEST_F(AnaPencere, TurkceSayiVeTarihMakineninDilindenBagimsiz)
{
    // ctest runs every test with LC_ALL=C: the machine speaks no Turkish.
    const QLocale eski;
    QLocale::setDefault(QLocale::system());
    ASSERT_NE(QLocale().language(), QLocale::Turkish);
    ProgramYerelAyariniUygula();
    db.fatura(AnaPencereDb::Bugun, 0, {}, false, 55);
    db.dm->ADOConnection1->exec(QStringLiteral("UPDATE FTFATURA SET FTTOPLAMTUTAR = 3820.55, FTCIFKIYMETI = 12680.5 "
                                               "WHERE FTFATURANO = 55"));
    auto w = db.pencere(DonemTumYil);
    QLocale::setDefault(eski);
    QAbstractItemModel* m = w->Panel(Liste::Fatura)->Grid->model();
    const int satir = int(db.sutun(Liste::Fatura, "FTFATURANO").indexOf(55));
    ASSERT_GE(satir, 0);
    auto hucre = [&](const char* baslik) {
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString() == QString::fromUtf8(baslik))
                return m->index(satir, c).data().toString().trimmed();
        return QString();
    };
    EXPECT_EQ(hucre("Fatura Toplam Tutar"), QStringLiteral("3.820,55 TRY"));
    EXPECT_EQ(hucre("CIF Kıymeti"), QStringLiteral("12.680,50")) << "an amount shows the money format";
    EXPECT_TRUE(hucre("Fatura Tarihi").startsWith(QStringLiteral("15.06.2024"))) << hucre("Fatura Tarihi").toStdString();
}

TEST_F(AnaPencere, OlusturmaDurumCubuguKategorilerVeSaat)
{
    db.dm->Sabit.SolMenuGelirAcik = true;
    db.dm->Sabit.SolMenuGiderAcik = false;
    db.dm->Sabit.SolMenuDigerAcik = true;
    auto w = db.pencere(0);
    EXPECT_EQ(w->windowTitle(), "Velsokard KelvoFatura");
    EXPECT_EQ(w->DurumPanelleri[0]->text(), "Velsokard KelvoFatura");
    EXPECT_EQ(w->DurumPanelleri[1]->text(), "Uyarlama: 1.0 Derleme: 246");
    EXPECT_EQ(w->DurumPanelleri[2]->text(), "Kullanıcı: Deneme Kullanıcı");
    EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(w->Kategoriler->acik(0));
    EXPECT_FALSE(w->Kategoriler->acik(1));
    EXPECT_TRUE(w->Kategoriler->acik(2));
    EXPECT_EQ(w->FKBFirmaID + w->FKBDosyaYil + w->FKBDosyaNo, 0);
    EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d$").match(w->SaatPaneli->text()).hasMatch())
        << w->SaatPaneli->text().toStdString();

    // The years run from 1990 to five years past the current one.
    QComboBox* yil = w->Panel(Liste::Dekont)->YilKutusu;
    EXPECT_EQ(yil->itemText(0), "1990");
    EXPECT_EQ(yil->itemText(yil->count() - 1), "2029");

    // A category item switches page and tab.
    w->show();
    for (QAbstractButton* b : w->Kategoriler->findChildren<QAbstractButton*>()) {
        if (b->text() == "Ödeme M.")
            b->click();
    }
    EXPECT_EQ(w->SayfaKontrol->currentIndex(), 1);
    EXPECT_EQ(w->SairSekmeler->tabText(w->SairSekmeler->currentIndex()), "Ödeme Makbuzu");
}

TEST_F(AnaPencere, GirisYapilmazsaProgramBiter)
{
    // A wrong password is refused by the login screen; the user gives up.
    TfrmMain w(*db.dm, [] { return AnaPencereDb::Bugun; });
    GirisiYaz(QStringLiteral("deneme"), QStringLiteral("YANLIS"), true);
    EXPECT_FALSE(w.FormCreate());
    EXPECT_EQ(mesajlar.shown(), QStringList{"HATA: Hatalı şifre girişi!"});
    EXPECT_FALSE(db.dm->Kullanici.LogonOK);
    EXPECT_FALSE(db.dm->ADOConnection1 && db.dm->ADOConnection1->db().isOpen());
}

TEST_F(AnaPencere, GecmisYilTumYiliGosterir)
{
    auto w = db.pencere(0);
    ListePaneli* p = w->Panel(Liste::Fatura);
    p->YilKutusu->setCurrentText("2023");
    EXPECT_EQ(p->DonemKutusu->currentIndex(), DonemTumYil);
    EXPECT_EQ(p->KayitSayisi->text(), "2");

    // Going back to a day period is undone while the past year stays.
    p->DonemKutusu->setCurrentIndex(0);
    EXPECT_EQ(p->DonemKutusu->currentIndex(), DonemTumYil);
    EXPECT_EQ(p->KayitSayisi->text(), "2");

    // A year without documents: an empty list and a count of 0.
    p->YilKutusu->setCurrentText("2019");
    EXPECT_EQ(p->KayitSayisi->text(), "0");
    EXPECT_EQ(p->Grid->model()->rowCount(), 0);

    // Back in the current year the day periods apply again.
    p->YilKutusu->setCurrentText("2024");
    p->DonemKutusu->setCurrentIndex(0);
    EXPECT_EQ(p->DonemKutusu->currentIndex(), 0);
    EXPECT_EQ(p->KayitSayisi->text(), "5");
}

TEST_F(AnaPencere, FaturaTuruSecimi)
{
    auto w = db.pencere(DonemTumYil);
    ListePaneli* p = w->Panel(Liste::Fatura);
    // 2024 holds 6 paper invoices, 3 e-Fatura and 1 e-Arsiv.
    const std::pair<int, const char*> durumlar[] = {{1, "6"}, {2, "3"}, {3, "1"}, {0, "10"}};
    for (auto [tur, sayi] : durumlar) {
        p->FaturaTuruGrubu->button(tur)->click();
        EXPECT_EQ(p->KayitSayisi->text(), sayi) << tur;
    }
}

TEST_F(AnaPencere, SiralamaSecenekleri)
{
    auto w = db.pencere(DonemTumYil);

    // Debit notes by date: notes of one day follow their id in the same direction.
    ListePaneli* d = w->Panel(Liste::Dekont);
    d->SiralamaKutusu->setCurrentIndex(1);
    EXPECT_EQ(db.anahtarlar(Liste::Dekont), (QList<qint64>{13, 12, 10, 11}));
    d->YonKutusu->setCurrentIndex(1);
    EXPECT_EQ(db.anahtarlar(Liste::Dekont), (QList<qint64>{11, 10, 12, 13}));

    // Invoices by date, kind, number: the day descending, paper first, numbers descending.
    ListePaneli* f = w->Panel(Liste::Fatura);
    const QList<qint64> faturalar = db.anahtarlar(Liste::Fatura);
    const qsizetype i = faturalar.indexOf(db.ayniGunFaturalari[0]);
    ASSERT_GE(i, 0);
    EXPECT_EQ(faturalar.mid(i, 3), db.ayniGunFaturalari);
    f->SiralamaKutusu->setCurrentIndex(1); // by number
    f->YonKutusu->setCurrentIndex(1);
    const QList<qint64> noya = db.sutun(Liste::Fatura, "FTFATURANO");
    EXPECT_TRUE(std::is_sorted(noya.begin(), noya.end()));

    // Expense invoices by firm order by the firm's name, not its id.
    ListePaneli* g = w->Panel(Liste::GiderFaturasi);
    g->SiralamaKutusu->setCurrentIndex(3);
    g->YonKutusu->setCurrentIndex(1);
    EXPECT_EQ(db.metinler(Liste::GiderFaturasi, "ADRESSTR"), (QStringList{"ARMUT LTD.", "ZEYTİN A.Ş."}));
}

TEST_F(AnaPencere, TazeleGecerliSatiriKorur)
{
    auto w = db.pencere(DonemTumYil);
    ListePaneli* p = w->Panel(Liste::Fatura);
    Dataset* ds = db.dm->AQFaturaListe;
    p->Grid->selectRow(4);
    ASSERT_EQ(ds->recNo(), 4);
    const qint64 secili = ds->field("FTFATURAID").asInteger();

    // Another workstation adds an invoice that sorts first.
    db.fatura(AnaPencereDb::Bugun, 0, {}, false, 77);
    p->TazeleDugmesi->click();
    EXPECT_EQ(p->KayitSayisi->text(), "11");
    EXPECT_EQ(ds->field("FTFATURAID").asInteger(), secili);
    EXPECT_EQ(ds->recNo(), 5);
    EXPECT_EQ(p->Grid->currentIndex().row(), 5);
}

// A list already shown is read again with a document whose firm has a longer
// name than any it was measured on: the name column grows to hold it, and
// the columns keep the widths they had where their rows still fit.
TEST_F(AnaPencere, YenidenOkunanListeUzunAdaGenisler)
{
    auto w = db.pencere(DonemTumYil);
    w->show();
    ListePaneli* p = w->Panel(Liste::Fatura);
    QHeaderView* baslik = p->Grid->horizontalHeader();
    int adSutunu = -1;
    for (int c = 0; c < p->Grid->model()->columnCount(); ++c)
        if (p->Grid->model()->headerData(c, Qt::Horizontal).toString() == QStringLiteral("Firma Adı"))
            adSutunu = c;
    ASSERT_GE(adSutunu, 0);
    QList<int> once;
    for (int c = 0; c < p->Grid->model()->columnCount(); ++c)
        once << baslik->sectionSize(c);

    const QString uzun = QStringLiteral("BOĞAZİÇİ LİMAN İŞLETMELERİ VE GÜMRÜKLEME HİZMETLERİ TİC. A.Ş.").left(60);
    const qint64 id = db.fatura(AnaPencereDb::Bugun, 0, {}, false, 78);
    db.dm->ADOConnection1->exec(QStringLiteral("UPDATE FTFATURA SET FTADI = :A WHERE FTFATURAID = :I"),
                                {{"A", uzun}, {"I", id}});
    p->TazeleDugmesi->click();
    EXPECT_GE(baslik->sectionSize(adSutunu), p->Grid->fontMetrics().horizontalAdvance(uzun)) << "the whole name in view";
    for (int c = 0; c < p->Grid->model()->columnCount(); ++c) {
        if (c != adSutunu) {
            EXPECT_EQ(baslik->sectionSize(c), once[c]) << c;
        }
    }
}

TEST_F(AnaPencere, UzunListeSayfaSayfaOkunurSayiArdindanGelir)
{
    const SayfaBoyu sayfa(3);
    auto w = db.pencere(DonemTumYil);
    w->show();
    ListePaneli* p = w->Panel(Liste::Fatura);
    Dataset* ds = db.dm->AQFaturaListe;
    ASSERT_TRUE(ds->isWindowed());
    const QList<qint64> beklenen = [&] {
        QList<qint64> v;
        QSqlQuery q = db.dm->ADOConnection1->query(
            QStringLiteral("SELECT FTFATURAID FROM FTFATURA WHERE FTFATURATARIHI >= :ILK AND FTFATURATARIHI < :SON "
                           "ORDER BY cast(FTFATURATARIHI as date) DESC, EFATURATYPE ASC, FTFATURANO DESC, FTFATURAID DESC"),
            {{QStringLiteral("ILK"), QDateTime(QDate(2024, 1, 1), QTime(0, 0))},
             {QStringLiteral("SON"), QDateTime(QDate(2025, 1, 1), QTime(0, 0))}});
        while (q.next())
            v << q.value(0).toLongLong();
        return v;
    }();
    ASSERT_GT(beklenen.size(), 6);

    // The first page is on screen before the count, which follows without
    // a command.
    p->TazeleDugmesi->click();
    EXPECT_EQ(p->Grid->model()->rowCount(), 3);
    EXPECT_TRUE(p->KayitSayisi->text().isEmpty());
    KF_BEKLE(p->KayitSayisi->text() == QString::number(beklenen.size()));
    EXPECT_EQ(p->Grid->model()->rowCount(), beklenen.size());

    // The last row, the rows in the list's order, a row's colour.
    p->SonDugmesi->click();
    EXPECT_EQ(ds->recNo(), beklenen.size() - 1);
    EXPECT_EQ(p->Grid->currentIndex().row(), beklenen.size() - 1);
    EXPECT_EQ(ds->field("FTFATURAID").asInteger(), beklenen.last());
    EXPECT_EQ(db.anahtarlar(Liste::Fatura), beklenen);
    const int iptal = int(beklenen.indexOf(db.iptalKagit));
    EXPECT_EQ(p->Grid->model()->index(iptal, 3).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));

    // A reread stays on the row (found by its key in its page).
    p->Grid->selectRow(5);
    const qint64 secili = ds->field("FTFATURAID").asInteger();
    EXPECT_EQ(secili, beklenen[5]);
    p->TazeleDugmesi->click();
    EXPECT_EQ(ds->recNo(), 5);
    EXPECT_EQ(ds->field("FTFATURAID").asInteger(), secili);
    EXPECT_EQ(p->Grid->currentIndex().row(), 5);
}

// A list out of sight lets go of what it reads beside the window: with the
// pages' connection held (a disk that does not answer) and the invoice list
// waiting there for a far page, the debit-note list opened next is counted
// meanwhile, the invoices' page is not read once the hold goes, and it is
// asked for again when the invoices are shown again.
TEST_F(AnaPencere, GorunmeyenListeninIsiGorunenListeyiBekletmez)
{
    const SayfaBoyu sayfa(3);
    auto w = db.pencere(DonemTumYil); // not shown: the test asks for the rows a view would show
    ListePaneli* faturalar = w->Panel(Liste::Fatura);
    Dataset* fds = db.dm->AQFaturaListe;
    KF_BEKLE(!faturalar->KayitSayisi->text().isEmpty());
    KF_BEKLE(fds->window()->everyPageKnown());
    const int uzak = fds->knownRecordCount() - 1;
    ASSERT_FALSE(DatasetWindow::isRowInMemory(*fds, uzak));

    test::SayfaYoluTutucu tutucu(*db.dm->ADOConnection1);
    ASSERT_TRUE(tutucu.tutuyor());
    ASSERT_TRUE(DatasetWindow::readLater(*fds, uzak)) << "the far page waits behind the hold";

    w->ListeyeGec(Liste::Dekont);
    ListePaneli* dekontlar = w->Panel(Liste::Dekont);
    ASSERT_TRUE(db.dm->AQDekont->isWindowed());
    KF_BEKLE(dekontlar->KayitSayisi->text() == QStringLiteral("4"));
    EXPECT_TRUE(tutucu.tutuyor());

    tutucu.birak();
    ASSERT_TRUE(tutucu.bosalmasiniBekle());
    EXPECT_FALSE(DatasetWindow::isRowInMemory(*fds, uzak)) << "the list out of sight read its page";
    EXPECT_TRUE(DatasetWindow::readLater(*db.dm->AQDekont, 3));
    KF_BEKLE(DatasetWindow::isRowInMemory(*db.dm->AQDekont, 3));

    w->ListeyeGec(Liste::Fatura);
    EXPECT_TRUE(DatasetWindow::readLater(*fds, uzak));
    KF_BEKLE(DatasetWindow::isRowInMemory(*fds, uzak));
    EXPECT_EQ(fds->cell(uzak, fds->field("FTFATURANO").index()).toInt(), 12); // the year's first invoice
}

// An expense list scrolled far down: the page the grid asks for is read beside
// the window together with what its rows' texts name (the firm, the expense
// type; a firm or a type missing shows empty), so that the window's own
// connection reads nothing while the list scrolls (on a busy machine each
// look-up there would hold the window still while it waits for the disk).
TEST_F(AnaPencere, GiderListesiKaydirilirkenPencereninBaglantisiOkumaz)
{
    const SayfaBoyu sayfa(3);
    Connection& c = *db.dm->ADOConnection1;
    c.exec(QStringLiteral("INSERT INTO FTGIDERFISITURU (KODU, ADI, IPTAL) VALUES ('KR', 'KIRTASİYE', 0)"));
    QHash<qint64, QString> firmalar{{1, QStringLiteral("ZEYTİN A.Ş.")}, {2, QStringLiteral("ARMUT LTD.")}};
    for (int i = 1; i <= 20; ++i) {
        const int firma = 10 + i;
        if (i % 7 != 0) { // some rows name a firm the address book lacks
            firmalar.insert(firma, QStringLiteral("FİRMA %1").arg(i));
            c.exec(QStringLiteral("INSERT INTO ADRES (ADRESID, ADRESSAHIBICINSI, ADI) VALUES (:I, 7, :A)"),
                   {{"I", firma}, {"A", firmalar.value(firma)}});
        }
        c.exec(QStringLiteral("INSERT INTO FTGIDERFATURASI (FATURATARIHI, ADRESID, GIDERTURU) VALUES (:T, :F, :G)"),
               {{"T", AnaPencereDb::gunOnce(30 + i)}, {"F", firma}, {"G", i % 2 ? QStringLiteral("KR") : QStringLiteral("Y%1").arg(i)}});
    }
    auto w = db.pencere(DonemTumYil);
    w->ListeyeGec(Liste::GiderFaturasi);
    ListePaneli* p = w->Panel(Liste::GiderFaturasi);
    Dataset* ds = db.dm->AQGiderFaturasi;
    KF_BEKLE(p->KayitSayisi->text() == QStringLiteral("22"));
    KF_BEKLE(ds->window()->everyPageKnown());
    QAbstractItemModel* model = p->Grid->model();
    const int adres = ds->field("ADRESID").index(), tur = ds->field("GIDERTURU").index();
    const int firmaSutunu = 3;
    ASSERT_EQ(model->headerData(firmaSutunu, Qt::Horizontal).toString(), QStringLiteral("Cari Firma Adı"));
    // The first page as the grid paints it when the list opens.
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(model->index(r, firmaSutunu).data().toString(), firmalar.value(ds->cell(r, adres).toLongLong()));

    IfadeKesici pencereninBaglantisi(c);
    for (const int ilk : {15, 9}) { // the scroll bar dragged down, then up a little
        for (int r = ilk; r < ilk + 3; ++r)
            EXPECT_FALSE(model->index(r, firmaSutunu).data().isValid()) << "row " << r << " read at once";
        KF_BEKLE(DatasetWindow::isRowInMemory(*ds, ilk) && DatasetWindow::isRowInMemory(*ds, ilk + 2));
        for (int r = ilk; r < ilk + 3; ++r) {
            EXPECT_EQ(model->index(r, firmaSutunu).data().toString(), firmalar.value(ds->cell(r, adres).toLongLong()))
                << "row " << r;
            const bool kirtasiye = ds->cell(r, tur).toString() == QStringLiteral("KR");
            EXPECT_EQ(ds->cellText(r, ds->field("GIDERTURUSTR").index()), kirtasiye ? QStringLiteral("KIRTASİYE") : QString())
                << "row " << r;
        }
    }
    EXPECT_EQ(pencereninBaglantisi.sayi(), 0) << pencereninBaglantisi.metinler().join(u'\n').toStdString();
}

TEST_F(AnaPencere, FaturaSatirRenkleri)
{
    auto w = db.pencere(DonemTumYil);
    ListePaneli* p = w->Panel(Liste::Fatura);
    auto renk = [&](qint64 id) {
        const int satir = db.anahtarlar(Liste::Fatura).indexOf(id);
        return p->Grid->model()->index(satir, 3).data(Qt::ForegroundRole).value<QColor>();
    };
    EXPECT_EQ(renk(db.iptalKagit), QColor(Qt::red));
    EXPECT_EQ(renk(db.gonderilmemisEFatura), QColor(128, 128, 0));
    EXPECT_EQ(renk(db.reddedilenEFatura), QColor(Qt::red));
    EXPECT_EQ(renk(db.ulasanEFatura), QColor(Qt::black));
    // The kind column is bold.
    EXPECT_TRUE(p->Grid->model()->index(0, 0).data(Qt::FontRole).value<QFont>().bold());

    // The painted row carries its colour: the cell painter must not reset it.
    w->show();
    p->Grid->resize(1200, 600);
    const QImage resim = p->Grid->viewport()->grab().toImage();
    auto kirmiziVar = [&](qint64 id) {
        const QRect r = p->Grid->visualRect(p->Grid->model()->index(db.anahtarlar(Liste::Fatura).indexOf(id), 0))
                            .united(p->Grid->visualRect(p->Grid->model()->index(
                                db.anahtarlar(Liste::Fatura).indexOf(id), 6)));
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = resim.pixelColor(x, y);
                if (c.red() > 180 && c.green() < 80 && c.blue() < 80)
                    return true;
            }
        return false;
    };
    EXPECT_TRUE(kirmiziVar(db.iptalKagit));
    EXPECT_FALSE(kirmiziVar(db.ulasanEFatura));
}

TEST_F(AnaPencere, EFaturaSorguKomutuSatiraGore)
{
    auto w = db.pencere(DonemTumYil);
    ListePaneli* p = w->Panel(Liste::Fatura);
    auto satiraGit = [&](qint64 id) { p->Grid->selectRow(int(db.anahtarlar(Liste::Fatura).indexOf(id))); };

    satiraGit(db.gonderilmemisEFatura);
    EXPECT_FALSE(w->EFaturaSorguDugmesi->isEnabled()) << "nobody provides the command yet";

    int cagri = 0;
    ScreenRegistration kayit("EFaturaStatuSorgula", [&](QWidget* parent, QVariantMap&) {
        EXPECT_EQ(parent, w.get());
        ++cagri;
        return 1;
    });
    EXPECT_EQ(w->EFaturaSorguDugmesi->text(), "e-Fatura Sorgu [F5]");
    EXPECT_EQ(w->EFaturaDurumuSorgulama->shortcut(), QKeySequence(Qt::Key_F5));
    for (qint64 id : {db.iptalKagit, db.gonderilmemisEFatura, db.earsiv, db.kagit}) {
        satiraGit(id);
        const bool eFatura = id == db.gonderilmemisEFatura || id == db.earsiv;
        EXPECT_EQ(w->EFaturaSorguDugmesi->isEnabled(), eFatura) << id;
        EXPECT_EQ(w->EFaturaDurumuSorgulama->isEnabled(), eFatura) << id;
    }
    satiraGit(db.earsiv);
    w->EFaturaSorguDugmesi->trigger();
    EXPECT_EQ(cagri, 1);
}

TEST_F(AnaPencere, KayitliOlmayanKomutlarKapali)
{
    auto w = db.pencere(0);
    auto eylem = [&](const QString& metin) -> QAction* {
        for (QAction* a : w->findChildren<QAction*>())
            if (a->text() == metin)
                return a;
        return nullptr;
    };
    for (const char* metin : {"Yeni &Fatura", "Toplu Fatura Dök...", "&Sabitler...", "Toplu Dekont Dök..."}) {
        ASSERT_NE(eylem(metin), nullptr) << metin;
        EXPECT_FALSE(eylem(metin)->isEnabled()) << metin;
    }
    EXPECT_EQ(eylem("&Fatura,Makbuz,Dekont Raporları...")->shortcut(), QKeySequence("Ctrl+R"));
    EXPECT_EQ(eylem("Programdan Çı&kış")->shortcut(), QKeySequence(Qt::Key_F10));
    EXPECT_TRUE(eylem("&Program Hakkında...")->isEnabled());

    // A screen that arrives later enables its command; an error it raises is
    // reported with its own text.
    ScreenRegistration rapor("TfrmRaporlar", [](QWidget*, QVariantMap&) -> int { throw std::runtime_error("HATA: rapor yok"); });
    QAction* raporlar = eylem("&Raporlar");
    ASSERT_TRUE(raporlar->isEnabled());
    raporlar->trigger();
    EXPECT_EQ(mesajlar.shown().value(0), "HATA: rapor yok");

    // The export is offered for the first invoice layout only.
    ScreenRegistration veri("TfrmVeriCikar", [](QWidget*, QVariantMap&) { return 1; });
    db.dm->Sabit.FaturaTuru = 3;
    Q_EMIT w->DigerMenusu->aboutToShow();
    EXPECT_FALSE(w->VeriCikarEylemi->isEnabled());
    // Off, it says why and where it is turned on, in the menu's own tool tip.
    EXPECT_TRUE(w->DigerMenusu->toolTipsVisible());
    EXPECT_TRUE(w->VeriCikarEylemi->toolTip().contains(QStringLiteral("\"Fatura Tipi (1)\"")));
    EXPECT_TRUE(w->VeriCikarEylemi->toolTip().contains(QStringLiteral("\"Sabitler\"")));
    db.dm->Sabit.FaturaTuru = 0;
    Q_EMIT w->DigerMenusu->aboutToShow();
    EXPECT_TRUE(w->VeriCikarEylemi->isEnabled());
    EXPECT_FALSE(w->VeriCikarEylemi->toolTip().contains(QStringLiteral("Sabitler")));
}

TEST_F(AnaPencere, EkranNesneleriAyarlara)
{
    auto w = db.pencere(0);
    QComboBox* fatura = w->Panel(Liste::Fatura)->AramaTuruKutusu;
    QComboBox* dekont = w->Panel(Liste::Dekont)->AramaTuruKutusu;
    EXPECT_EQ(fatura->count(), 7);
    EXPECT_TRUE(w->FaturaKalemleriDugmesi->isHidden());

    db.dm->Sabit.FaturaTuru = 4;
    db.dm->Sabit.DekontTuru = 2;
    fatura->setCurrentIndex(1);
    w->EkranNesneleriniSabitlereGoreTazele();
    EXPECT_EQ(fatura->count(), 4);
    EXPECT_EQ(fatura->findText("Proje Kodu"), -1);
    EXPECT_EQ(fatura->currentIndex(), 0);
    EXPECT_EQ(dekont->count(), 2);
    EXPECT_FALSE(w->FaturaKalemleriDugmesi->isHidden());

    // Search boxes take every letter in Turkish upper case.
    QLineEdit* arama = w->Panel(Liste::Tahsilat)->AramaKutusu1;
    for (QChar c : QStringLiteral("çiğdem ılık"))
        QTest::sendKeyEvent(QTest::Click, arama, Qt::Key_unknown, QString(c), Qt::NoModifier);
    EXPECT_EQ(arama->text(), "ÇİĞDEM ILIK");
}

TEST_F(AnaPencere, YalnizcaGorunenListeAcilistaOkunur)
{
    auto w = db.pencere(DonemTumYil);
    // The invoices are on screen; the other lists have their SQL, not their rows.
    EXPECT_TRUE(db.dm->AQFaturaListe->isOpen());
    for (Dataset* ds : {db.dm->AQDekont, db.dm->AQTahsilMakbuzu, db.dm->AQTediyeMakbuzu, db.dm->AQFTVirman,
                        db.dm->AQGiderFaturasi, db.dm->AQOdemeMakbuzu, db.dm->AQGiderFisi})
        EXPECT_FALSE(ds->isOpen()) << ds->objectName().toStdString();
    EXPECT_TRUE(w->Parcalar(Liste::Dekont).Sorgu.period.isSet());

    // A tab reads its list when it is first shown, a page its current tab.
    w->CariSekmeler->setCurrentWidget(w->Panel(Liste::Dekont));
    EXPECT_TRUE(db.dm->AQDekont->isOpen());
    EXPECT_EQ(w->Panel(Liste::Dekont)->KayitSayisi->text(), QString::number(db.dm->AQDekont->recordCount()));
    EXPECT_FALSE(db.dm->AQGiderFaturasi->isOpen());
    w->SayfaKontrol->setCurrentWidget(w->SairSekmeler);
    EXPECT_TRUE(db.dm->AQGiderFaturasi->isOpen());
    EXPECT_FALSE(db.dm->AQGiderFisi->isOpen());

    // The refresh button of a list never shown reads it with the tab's boxes.
    w->Panel(Liste::GiderPusulasi)->TazeleDugmesi->click();
    EXPECT_TRUE(db.dm->AQGiderFisi->isOpen());
    EXPECT_EQ(db.dm->AQGiderFisi->sql(), SorguMetni(w->Parcalar(Liste::GiderPusulasi), db.dm->ADOConnection1->dialect()));
    EXPECT_TRUE(db.dm->AQGiderFisi->isWindowed());
    EXPECT_TRUE(mesajlar.shown().isEmpty()) << mesajlar.shown().join('|').toStdString();
}

TEST_F(AnaPencere, KapanisSorusu)
{
    auto w = db.pencere(0);
    w->show();
    mesajlar.expectQuestion("Programdan çıkmak istiyor musunuz?", false);
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(db.dm->AQFaturaListe->isOpen());

    mesajlar.expectQuestion("Programdan çıkmak istiyor musunuz?", true);
    EXPECT_TRUE(w->close());
    EXPECT_FALSE(w->isVisible());
    for (Dataset* ds : {db.dm->AQFaturaListe, db.dm->AQDekont, db.dm->AQTahsilMakbuzu, db.dm->AQGiderFaturasi,
                        db.dm->AQOdemeMakbuzu, db.dm->AQGiderFisi})
        EXPECT_FALSE(ds->isOpen()) << ds->objectName().toStdString();
}

TEST_F(AnaPencere, LokasyonPaneli)
{
    auto w = db.pencere(0);
    const std::pair<const char*, bool> durumlar[] = {{"   ", false}, {"", false}, {"İZMİR ŞUBE", true}};
    for (auto [lokasyon, gorunur] : durumlar) {
        db.dm->LOKASYONADI = lokasyon;
        w->LokasyonAdiGoster();
        EXPECT_EQ(!w->PanelDatabaseAdi->isHidden(), gorunur) << '"' << lokasyon << '"';
    }
    EXPECT_EQ(w->PanelDatabaseAdi->text(), "İZMİR ŞUBE");
}

TEST_F(AnaPencere, BasarisizSorguOncekiSatirlariBirakir)
{
    auto w = db.pencere(DonemTumYil);
    ListePaneli* p = w->Panel(Liste::Fatura);
    const SorguParcalari onceki = w->Parcalar(Liste::Fatura);
    SorguParcalari bozuk = onceki;
    // The list's statement and its pages come from its description: both broken alike.
    bozuk.Sorgu.period = {};
    bozuk.Sorgu.conditions = {"FTFATURANO = ABC"};
    EXPECT_FALSE(w->ListeAc(Liste::Fatura, bozuk));
    ASSERT_EQ(mesajlar.shown().size(), 1);
    EXPECT_TRUE(mesajlar.shown()[0].startsWith("HATA: ")) << mesajlar.shown()[0].toStdString();
    EXPECT_TRUE(db.dm->AQFaturaListe->isOpen());
    EXPECT_EQ(db.dm->AQFaturaListe->recordCount(), 10);
    EXPECT_EQ(p->KayitSayisi->text(), "10");
    EXPECT_EQ(w->Parcalar(Liste::Fatura).Sorgu.condition(db.dm->ADOConnection1->dialect()),
              onceki.Sorgu.condition(db.dm->ADOConnection1->dialect()));
}

TEST_F(AnaPencere, VeritabaniGidinceTazeleHataVerir)
{
    auto w = db.pencere(0);
    ListePaneli* p = w->Panel(Liste::Fatura);
    db.veritabaniniKaldir();
    p->TazeleDugmesi->click();
    ASSERT_FALSE(mesajlar.shown().isEmpty());
    EXPECT_TRUE(mesajlar.shown()[0].startsWith("HATA: ")) << mesajlar.shown()[0].toStdString();
    EXPECT_EQ(p->KayitSayisi->text(), "0");
    // The window still works: another tab's refresh reports the same way.
    w->Panel(Liste::Dekont)->TazeleDugmesi->click();
    EXPECT_GE(mesajlar.shown().size(), 2);
}

TEST_F(AnaPencere, SutunGenislikleriIlkSatirlaraGoreBirKezOlculur)
{
    auto w = db.pencere(0);
    w->show();
    ListePaneli* p = w->Panel(Liste::Fatura);
    QHeaderView* baslik = p->Grid->horizontalHeader();
    // The first rows size every column to them and its caption.
    for (int c = 0; c < p->Grid->model()->columnCount(); ++c)
        EXPECT_GE(baslik->sectionSize(c), std::max(static_cast<QAbstractItemView*>(p->Grid)->sizeHintForColumn(c),
                                                   baslik->sectionSizeHint(c)))
            << c;
    QList<int> ilk;
    for (int c = 0; c < p->Grid->model()->columnCount(); ++c)
        ilk << baslik->sectionSize(c);

    // The user drags the firm's column wider; rereads (period, year, kind,
    // a wider amount) keep every width.
    const int firma = 6;
    QTest::mousePress(baslik->viewport(), Qt::LeftButton, {}, QPoint(1, 1));
    baslik->resizeSection(firma, 333);
    QTest::mouseRelease(baslik->viewport(), Qt::LeftButton, {}, QPoint(1, 1));
    ilk[firma] = 333;
    db.fatura(AnaPencereDb::Bugun, 0, {}, false, 99);
    db.dm->ADOConnection1->exec(QStringLiteral("UPDATE FTFATURA SET FTTOPLAMTUTAR = 999999999.99 WHERE FTFATURANO = 99"));
    p->DonemKutusu->setCurrentIndex(DonemTumYil);
    p->YilKutusu->setCurrentText("2023");
    p->YilKutusu->setCurrentText("2024");
    p->FaturaTuruGrubu->button(1)->click();
    for (int c = 0; c < p->Grid->model()->columnCount(); ++c)
        EXPECT_EQ(baslik->sectionSize(c), ilk[c]) << c;
}

// An amount read after the columns were measured (a save, a later page)
// shows whole: an amount column holds its column's largest amount from the
// start, its currency included.
TEST_F(AnaPencere, TutarSutunlariEnBuyukTutariBastanTasir)
{
    auto w = db.pencere(5);
    w->show();
    QApplication::processEvents();
    const QString enBuyuk = QStringLiteral("922337203685477.58");
    for (const char* guncelle : {"UPDATE FTFATURA SET FTTOPLAMTUTAR = %1, FTCIFKIYMETI = %1",
                                 "UPDATE FTDEKONT SET FTDTOPLAMTUTAR = %1", "UPDATE FTTAHSILMAKBUZU SET FTTMTOPLAMTUTAR = %1",
                                 "UPDATE FTTEDIYEMAKBUZU SET FTTDTOPLAMTUTAR = %1", "UPDATE FTVIRMAN SET FTVTUTAR = %1",
                                 "UPDATE FTGIDERFATURASI SET TOPLAMTUTAR = %1", "UPDATE FTODEMEMAKBUZU SET TUTAR = %1",
                                 "UPDATE FTGIDERFISI SET TOPLAMTUTAR = %1"})
        db.dm->ADOConnection1->exec(QString::fromLatin1(guncelle).arg(enBuyuk));
    int tutarSutunu = 0;
    for (const ListeTanimi& t : ListeTanimlari()) {
        SCOPED_TRACE(t.ad);
        ListePaneli* p = w->Panel(t.liste);
        w->ListeyeGec(t.liste);
        p->TazeleDugmesi->click();
        QApplication::processEvents();
        ASSERT_GT(p->Grid->model()->rowCount(), 0);
        for (int c = 0; c < p->Grid->model()->columnCount(); ++c) {
            const QModelIndex i = p->Grid->model()->index(0, c);
            if (!i.data().toString().contains(QStringLiteral("922.337.203.685.477,58")))
                continue;
            ++tutarSutunu;
            EXPECT_GE(p->Grid->columnWidth(c), static_cast<QAbstractItemView*>(p->Grid)->sizeHintForIndex(i).width())
                << i.data().toString().toStdString();
        }
    }
    EXPECT_EQ(tutarSutunu, 9);
}

} // namespace
} // namespace test_mainwindow
