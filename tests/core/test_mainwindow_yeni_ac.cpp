// The new and open commands of the main window's lists, with stand-ins for
// the document screens that other folders register: the flags and fields
// they are handed, and where the list stands after they close.
#include "IfadeKesici.h"
#include "MainWindowTestDb.h"

#include "core/DM1.h"
#include "core/mainwindow/ListePaneli.h"
#include "core/mainwindow/MainKomutlari.h"
#include "core/mainwindow/TfrmMain.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/DatasetWindow.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ScreenRegistry.h"

#include <QToolButton>
#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <functional>
#include <gtest/gtest.h>

namespace test_mainwindow_yeni_ac {
using namespace kf;
using namespace kf::test;

namespace {

class YeniAc : public ::testing::Test {
protected:
    AnaPencereDb db;
    ScriptedMessages mesajlar;

    void TearDown() override
    {
        EXPECT_TRUE(mesajlar.unexpected().isEmpty()) << mesajlar.unexpected().join(" | ").toStdString();
    }
    // The tab's new or open button, as the user presses it.
    static void yeniBas(TfrmMain& w, Liste l) { basildi(w.Panel(l)->YeniDugmesi); }
    static void acBas(TfrmMain& w, Liste l) { basildi(w.Panel(l)->AcDugmesi); }
    static void basildi(QAbstractButton* b)
    {
        ASSERT_TRUE(b->isEnabled()) << b->text().toStdString();
        b->click();
    }
    Dataset* liste(Liste l) { return db.dm.get()->*(ListeTanimiGetir(l).dataset); }
};

struct Cagri {
    QVariantMap alanlar;
    bool yeniFatura = false;
    int calisilanFatura = 0;
    int faturaTipi = 0;
};

TEST_F(YeniAc, YeniFaturaEntegratorsuzVeEntegratorle)
{
    QList<Cagri> fatura, tip;
    ScreenRegistration faturaEkrani(komut::TfrmFatura, [&](QWidget*, QVariantMap& a) {
        fatura.append({a, db.dm->YeniFatura, db.dm->CalisilanFaturaID, db.dm->SecilenYeniFaturaTipi});
        db.fatura(AnaPencereDb::Bugun, 0, {}, false, 500);
        return 1;
    });
    auto w = db.pencere(0);
    ASSERT_TRUE(w);

    // Without an integrator the paper invoice is started at once.
    db.dm->Sabit.EFaturaService = 0;
    yeniBas(*w, Liste::Fatura);
    ASSERT_EQ(fatura.size(), 1);
    EXPECT_TRUE(fatura[0].yeniFatura);
    EXPECT_EQ(fatura[0].faturaTipi, 0);
    EXPECT_FALSE(fatura[0].alanlar.contains("SecilenDosyaYil"));
    // The list is read again; the new invoice stands first when it sorts downwards.
    const qint64 yeni = db.dm->ADOConnection1->scalar(QStringLiteral("SELECT MAX(FTFATURAID) FROM FTFATURA")).toLongLong();
    EXPECT_TRUE(db.anahtarlar(Liste::Fatura).contains(yeni));

    // With one, the kind is chosen first; cancelling it starts nothing.
    db.dm->Sabit.EFaturaService = 2;
    int tipSonucu = -1;
    ScreenRegistration tipEkrani(komut::TfrmFaturaTipiBelirle, [&](QWidget*, QVariantMap& a) {
        tip.append({a});
        db.dm->SecilenYeniFaturaTipi = tipSonucu;
        return 1;
    });
    w->KomutDurumlariniGuncelle();
    yeniBas(*w, Liste::Fatura);
    EXPECT_EQ(tip.size(), 1);
    EXPECT_EQ(fatura.size(), 1);
    tipSonucu = 1;
    yeniBas(*w, Liste::Fatura);
    ASSERT_EQ(fatura.size(), 2);
    EXPECT_EQ(fatura[1].faturaTipi, 1);
}

// "F.K.B": the chosen declaration's firm goes to the kind dialog and its
// customs file to the invoice screen, once.
TEST_F(YeniAc, FaturasizBeyannamedenYeniFatura)
{
    QList<Cagri> fatura, tip;
    int sorguYili = 0;
    ScreenRegistration fkb(komut::TfrmFKB, [&](QWidget*, QVariantMap& a) {
        sorguYili = a.value("SorguYil").toInt();
        a["Sonuc"] = 1;
        a["SecilenFirmaID"] = 42;
        a["SecilenDosyaYil"] = 2024;
        a["SecilenDosyaNo"] = 1234;
        return 1;
    });
    ScreenRegistration tipEkrani(komut::TfrmFaturaTipiBelirle, [&](QWidget*, QVariantMap& a) {
        tip.append({a});
        db.dm->SecilenYeniFaturaTipi = 1;
        return 1;
    });
    ScreenRegistration faturaEkrani(komut::TfrmFatura, [&](QWidget*, QVariantMap& a) {
        fatura.append({a, db.dm->YeniFatura});
        return 1;
    });
    db.dm->Sabit.EFaturaService = 2;
    auto w = db.pencere(0);
    ASSERT_TRUE(w);
    for (QAction* a : w->findChildren<QAction*>())
        if (a->text() == QLatin1String("F.K.B"))
            a->trigger();
    EXPECT_EQ(sorguYili, w->Panel(Liste::Fatura)->secilenYil());
    ASSERT_EQ(tip.size(), 1);
    EXPECT_EQ(tip[0].alanlar.value("SecilenFirmaID").toString(), "42");
    ASSERT_EQ(fatura.size(), 1);
    EXPECT_EQ(fatura[0].alanlar.value("SecilenDosyaYil").toInt(), 2024);
    EXPECT_EQ(fatura[0].alanlar.value("SecilenDosyaNo").toInt(), 1234);
    EXPECT_EQ(w->FKBFirmaID + w->FKBDosyaYil + w->FKBDosyaNo, 0);

    // The next new invoice carries nothing.
    yeniBas(*w, Liste::Fatura);
    ASSERT_EQ(fatura.size(), 2);
    EXPECT_FALSE(fatura[1].alanlar.contains("SecilenDosyaYil"));
    EXPECT_FALSE(tip[1].alanlar.contains("SecilenFirmaID"));
}

TEST_F(YeniAc, FaturaAcSatiriVerirVeSatirdaKalir)
{
    QList<Cagri> fatura;
    ScreenRegistration faturaEkrani(komut::TfrmFatura, [&](QWidget*, QVariantMap& a) {
        fatura.append({a, db.dm->YeniFatura, db.dm->CalisilanFaturaID});
        return 1;
    });
    auto w = db.pencere(0);
    ASSERT_TRUE(w);
    Dataset* ds = liste(Liste::Fatura);
    ds->setRecNo(2);
    const int id = int(ds->field("FTFATURAID").asInteger());
    db.dm->YeniFatura = true;
    acBas(*w, Liste::Fatura);
    ASSERT_EQ(fatura.size(), 1);
    EXPECT_FALSE(fatura[0].yeniFatura);
    EXPECT_EQ(fatura[0].calisilanFatura, id);
    EXPECT_EQ(ds->field("FTFATURAID").asInteger(), id);
}

// Closing the invoice screen: an unchanged invoice costs the one look-up of
// its row, never a reread or a count of the list; a changed one shows its new
// values where it stood, its page read again; one that now sorts elsewhere
// is found in the list read again.
TEST_F(YeniAc, FaturaKapanincaYalnizSatiriOkunur)
{
    std::function<void()> ekranda;
    ScreenRegistration faturaEkrani(komut::TfrmFatura, [&](QWidget*, QVariantMap&) {
        if (ekranda)
            ekranda();
        return 1;
    });
    auto w = db.pencere(0);
    ASSERT_TRUE(w);
    Dataset* ds = liste(Liste::Fatura);
    ASSERT_TRUE(ds->isWindowed());
    ds->setRecNo(2);
    const qint64 id = ds->field("FTFATURAID").asInteger();
    auto ac = [&](std::function<void()> degistir) {
        ekranda = std::move(degistir);
        IfadeKesici sayac(*db.dm->ADOConnection1);
        acBas(*w, Liste::Fatura);
        return sayac.metinler();
    };
    // The list is neither counted nor read from its start (its first page,
    // a whole page of rows): past the look-up of the row by its key, only
    // the rows from the first of the row's page on.
    auto listeOkunmadi = [](const QStringList& ifadeler) {
        const QString sayfa = QString::number(DatasetWindow::defaultPageRows());
        for (const QString& s : ifadeler)
            if (s.contains("COUNT(", Qt::CaseInsensitive) || s.contains(" TOP " + sayfa, Qt::CaseInsensitive) ||
                s.contains(" LIMIT " + sayfa, Qt::CaseInsensitive))
                return false;
        return true;
    };

    QStringList ifadeler = ac({});
    ASSERT_EQ(ifadeler.size(), 1) << ifadeler.join("\n").toStdString();
    EXPECT_TRUE(listeOkunmadi(ifadeler)) << ifadeler.join("\n").toStdString();
    EXPECT_EQ(ds->recNo(), 2);
    EXPECT_EQ(ds->field("FTFATURAID").asInteger(), id);

    QSignalSpy gosterim(w->Panel(Liste::Fatura)->Grid->model(), &QAbstractItemModel::dataChanged);
    ifadeler = ac([&] {
        db.dm->ADOConnection1->exec(QStringLiteral("UPDATE FTFATURA SET FTADI = 'YENİ FİRMA', FTTOPLAMTUTAR = 2360 "
                                                   "WHERE FTFATURAID = :ID"),
                                    {{"ID", id}});
    });
    EXPECT_TRUE(listeOkunmadi(ifadeler)) << ifadeler.join("\n").toStdString();
    EXPECT_EQ(ds->recNo(), 2);
    EXPECT_EQ(ds->field("FTFATURAID").asInteger(), id);
    EXPECT_EQ(db.metinler(Liste::Fatura, "FTADI").value(2), QStringLiteral("YENİ FİRMA"));
    EXPECT_EQ(ds->field("FTTOPLAMTUTAR").asMoney(), Money::fromInt(2360));
    EXPECT_GE(gosterim.count(), 1);

    // Another day: the row moves up, the list is read again and keeps it.
    ac([&] {
        db.dm->ADOConnection1->exec(QStringLiteral("UPDATE FTFATURA SET FTFATURATARIHI = :T WHERE FTFATURAID = :ID"),
                                    {{"T", AnaPencereDb::gunOnce(1)}, {"ID", id}});
    });
    EXPECT_EQ(ds->field("FTFATURAID").asInteger(), id);
    EXPECT_EQ(ds->recNo(), 1);
}

// A new debit note is found in the reread list; one outside the period
// leaves the list at its first row (sorted downwards).
TEST_F(YeniAc, YeniDekontBulunurDonemDisindaysaBasa)
{
    int cagri = 0;
    QDate tarih = AnaPencereDb::Bugun.addDays(-1);
    ScreenRegistration dekont("TfrmDekont", [&](QWidget*, QVariantMap&) {
        ++cagri;
        EXPECT_TRUE(db.dm->YeniDekont);
        // As the debit-note screen does: the note is appended to the list's dataset.
        Dataset* ds = db.dm->AQDekont;
        ds->append();
        ds->field("FTDSIRANO").setInteger(99);
        ds->field("FTDTARIH").setDateTime(QDateTime(tarih, QTime(10, 0)));
        ds->field("FTDADI").setString("YENİ");
        ds->field("FTDLIRATURU").setInteger(1);
        ds->post();
        return 1;
    });
    auto w = db.pencere(0);
    ASSERT_TRUE(w);
    Dataset* ds = liste(Liste::Dekont);
    w->ListeyeGec(Liste::Dekont);
    ASSERT_GT(ds->recordCount(), 1);

    yeniBas(*w, Liste::Dekont);
    EXPECT_EQ(cagri, 1);
    EXPECT_EQ(ds->field("FTDSIRANO").asInteger(), 99);

    tarih = QDate(2020, 1, 1);
    ds->last();
    yeniBas(*w, Liste::Dekont);
    EXPECT_EQ(ds->recNo(), 0);
}

// Expense documents reread their list only when the screen saved.
TEST_F(YeniAc, GiderBelgeleriKaydedildiyseTazelenir)
{
    bool kaydet = false;
    ScreenRegistration gider("TfrmGiderFaturasi", [&](QWidget*, QVariantMap& a) {
        EXPECT_TRUE(db.dm->YeniGiderFaturasi);
        db.dm->ADOConnection1->exec(QStringLiteral("INSERT INTO FTGIDERFATURASI (FATURATARIHI, ADRESID) VALUES (:T, 1)"),
                                    {{"T", AnaPencereDb::gunOnce(1)}});
        a["Kaydedildi"] = kaydet;
        return 1;
    });
    QVariantMap virmanAlanlari;
    ScreenRegistration virman("TfrmVirman", [&](QWidget*, QVariantMap& a) {
        virmanAlanlari = a;
        return 1;
    });
    auto w = db.pencere(0);
    ASSERT_TRUE(w);
    w->ListeyeGec(Liste::GiderFaturasi);
    const int once = liste(Liste::GiderFaturasi)->recordCount();
    yeniBas(*w, Liste::GiderFaturasi);
    EXPECT_EQ(liste(Liste::GiderFaturasi)->recordCount(), once);
    kaydet = true;
    yeniBas(*w, Liste::GiderFaturasi);
    EXPECT_EQ(liste(Liste::GiderFaturasi)->recordCount(), once + 2);

    yeniBas(*w, Liste::Virman);
    EXPECT_EQ(virmanAlanlari.value("YeniKayit"), QVariant(true));
    acBas(*w, Liste::Virman);
    EXPECT_EQ(virmanAlanlari.value("YeniKayit"), QVariant(false));
}

// An opened transfer that was saved rereads the list as the expense documents
// do, keeping the transfer the list stood on; one closed unsaved leaves it.
TEST_F(YeniAc, AcilanVirmanKaydedildiyseListeTazelenir)
{
    bool kaydet = false;
    ScreenRegistration virman("TfrmVirman", [&](QWidget*, QVariantMap& a) {
        EXPECT_EQ(a.value("YeniKayit"), QVariant(false));
        // What another desk stored meanwhile shows once the list is read again.
        db.dm->ADOConnection1->exec(QStringLiteral("INSERT INTO FTVIRMAN (FTVTARIH, FTVLIRATURU) VALUES (:T, 1)"),
                                    {{"T", AnaPencereDb::gunOnce(2)}});
        a["Kaydedildi"] = kaydet;
        return 1;
    });
    auto w = db.pencere(0);
    ASSERT_TRUE(w);
    w->ListeyeGec(Liste::Virman);
    Dataset* ds = liste(Liste::Virman);
    const int once = ds->recordCount();
    ASSERT_GE(once, 1);
    ds->last();
    const qint64 id = ds->field("FTVIRMANID").asInteger();
    acBas(*w, Liste::Virman);
    EXPECT_EQ(ds->recordCount(), once);
    kaydet = true;
    acBas(*w, Liste::Virman);
    EXPECT_EQ(ds->recordCount(), once + 2);
    EXPECT_EQ(ds->field("FTVIRMANID").asInteger(), id);
}

} // namespace
} // namespace test_mainwindow_yeni_ac
