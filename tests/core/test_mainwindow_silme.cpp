// The main window's deletes (rights, questions, dependent rows in one
// transaction) and its batch printing through stand-ins for the invoice and
// debit-note screens.
#include "MainWindowTestDb.h"

#include "core/DM1.h"
#include "core/mainwindow/ListePaneli.h"
#include "core/mainwindow/MainKomutlari.h"
#include "core/mainwindow/TfrmMain.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ScreenRegistry.h"

#include <QAction>
#include <QLineEdit>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <stdexcept>

namespace test_mainwindow_silme {
using namespace kf;
using namespace kf::test;

namespace {

class Silme : public ::testing::Test {
protected:
    AnaPencereDb db;
    ScriptedMessages mesajlar;
    std::unique_ptr<TfrmMain> w;

    void SetUp() override
    {
        w = db.pencere(DonemTumYil);
        ASSERT_TRUE(w);
        db.dm->Kullanici.FaturaSilebilir = true;
    }
    void TearDown() override
    {
        EXPECT_TRUE(mesajlar.unexpected().isEmpty()) << mesajlar.unexpected().join(" | ").toStdString();
        EXPECT_TRUE(mesajlar.unusedAnswers().isEmpty()) << mesajlar.unusedAnswers().join(" | ").toStdString();
    }
    // The menu entry, as the user picks it.
    void menu(const QString& baslik)
    {
        for (QAction* a : w->findChildren<QAction*>()) {
            if (a->text() == baslik) {
                ASSERT_TRUE(a->isEnabled()) << baslik.toStdString();
                a->trigger();
                return;
            }
        }
        FAIL() << "no menu entry " << baslik.toStdString();
    }
    QAction* eylem(const QString& baslik)
    {
        for (QAction* a : w->findChildren<QAction*>())
            if (a->text() == baslik)
                return a;
        return nullptr;
    }
    // The boxes shown, without the questions, as one text.
    std::string kutular() const
    {
        QStringList v;
        for (const QString& m : mesajlar.shown())
            if (m.startsWith(QStringLiteral("HATA: ")) || m.startsWith(QStringLiteral("BİLGİ: ")))
                v << m;
        return v.join(QStringLiteral(" | ")).toStdString();
    }
    qint64 say(const QString& sql) { return db.dm->ADOConnection1->scalar(sql).toLongLong(); }
    void exec(const QString& sql) { db.dm->ADOConnection1->exec(sql); }
    // A fault beneath the database: a trigger written straight into the file
    // (the SQL Server stand-in keeps its tables in such a file too).
    void dosyayaYaz(const QString& sql)
    {
        Connection::openSqlite(db.dm->ADOConnection1->db().databaseName(), false)->exec(sql);
    }
    Dataset* liste(Liste l) { return w->ListeDataset(l); }
    void satiraGit(Liste l, qint64 id) { ASSERT_TRUE(liste(l)->locate(ListeTanimiGetir(l).anahtar, id)); }
};

TEST_F(Silme, EFaturaDurumuVeYetkiSorudanOnceBakilir)
{
    struct Durum {
        const char* ad;
        int tur;
        QVariant durum;
        bool yetki;
        const char* mesaj; // nullptr: asked and deleted
    };
    const Durum durumlar[] = {
        {"withdrawn", 1, 10, true, nullptr},
        {"never sent", 2, -1, true, nullptr},
        {"paper", 0, {}, true, nullptr},
        {"draft at the integrator", 1, 0, true, "BİLGİ: Bu fatura e-Fatura yada e-Arşiv faturasıdır ve gönderilmiştir.Silinemez."},
        {"delivered", 2, 6, true, "BİLGİ: Bu fatura e-Fatura yada e-Arşiv faturasıdır ve gönderilmiştir.Silinemez."},
        {"no right", 0, {}, false, "HATA: Fatura silme yetkiniz yok! Fatura silinemez."},
    };
    int no = 700;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const qint64 id = db.fatura(AnaPencereDb::Bugun, d.tur, d.durum, false, ++no);
        w->FaturaSorguOlustur();
        satiraGit(Liste::Fatura, id);
        db.dm->Kullanici.FaturaSilebilir = d.yetki;
        w->SayfaKontrol->setCurrentIndex(1);
        mesajlar.clear();
        if (!d.mesaj)
            mesajlar.expectQuestion(QStringLiteral("A %1 nolu faturayı silmek istiyor musunuz?").arg(no), true);
        menu(QStringLiteral("Fatura &Sil"));
        const bool kaldi = say(QStringLiteral("SELECT COUNT(*) FROM FTFATURA WHERE FTFATURAID = %1").arg(id)) == 1;
        EXPECT_EQ(kaldi, d.mesaj != nullptr);
        EXPECT_EQ(kutular(), d.mesaj ? std::string(d.mesaj) : std::string());
        // A delete that got as far as the question brought its tab forward.
        EXPECT_EQ(w->SayfaKontrol->currentIndex(), d.mesaj ? 1 : 0);
        EXPECT_EQ(w->Panel(Liste::Fatura)->KayitSayisi->text().toInt(), liste(Liste::Fatura)->recordCount());
    }
}

TEST_F(Silme, FaturaBagliSatirlariylaTekIslemdeSilinirYaDaHicSilinmez)
{
    const qint64 id = db.kagit;
    auto bagliEkle = [&](qint64 fatura) {
        exec(QStringLiteral("INSERT INTO FTPROJEKODU (FTFATURAID, KODU) VALUES (%1, 'P1')").arg(fatura));
        exec(QStringLiteral("INSERT INTO FTPROJEKODU (FTFATURAID, KODU) VALUES (%1, 'P2')").arg(fatura));
        exec(QStringLiteral("INSERT INTO FTFIRMAREFERANS (FTFATURAID, FIRMAREFERANSNO) VALUES (%1, 'R')").arg(fatura));
        exec(QStringLiteral("INSERT INTO FTFATURAEK (FTFATURAID, DOSYAADI) VALUES (%1, 'ek.pdf')").arg(fatura));
    };
    bagliEkle(id);
    bagliEkle(db.iptalKagit); // another invoice's rows stay
    auto bagliSayisi = [&](qint64 fatura) {
        return say(QStringLiteral("SELECT (SELECT COUNT(*) FROM FTPROJEKODU WHERE FTFATURAID = %1) * 100 + "
                                  "(SELECT COUNT(*) FROM FTFIRMAREFERANS WHERE FTFATURAID = %1) * 10 + "
                                  "(SELECT COUNT(*) FROM FTFATURAEK WHERE FTFATURAID = %1)")
                       .arg(fatura));
    };
    const int satirlar = liste(Liste::Fatura)->recordCount();

    // The attachment delete fails: codes and references come back, the list keeps its row.
    dosyayaYaz(QStringLiteral("CREATE TRIGGER EK_SILINMEZ BEFORE DELETE ON FTFATURAEK BEGIN SELECT RAISE(ABORT, 'kilitli'); END"));
    satiraGit(Liste::Fatura, id);
    mesajlar.expectQuestion(QStringLiteral("nolu faturayı silmek"), true);
    menu(QStringLiteral("Fatura &Sil"));
    EXPECT_EQ(kutular(), QString(QStringLiteral("HATA: Fatura silinemedi! Tekrar deneyin...")).toStdString());
    EXPECT_EQ(bagliSayisi(id), 211);
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM FTFATURA WHERE FTFATURAID = %1").arg(id)), 1);
    EXPECT_EQ(liste(Liste::Fatura)->recordCount(), satirlar);
    EXPECT_EQ(liste(Liste::Fatura)->field("FTFATURAID").asInteger(), id);

    // Cancel deletes nothing; then the delete goes through.
    dosyayaYaz(QStringLiteral("DROP TRIGGER EK_SILINMEZ"));
    mesajlar.clear();
    mesajlar.expectQuestion(QStringLiteral("nolu faturayı silmek"), false);
    menu(QStringLiteral("Fatura &Sil"));
    EXPECT_EQ(bagliSayisi(id), 211);
    mesajlar.expectQuestion(QStringLiteral("nolu faturayı silmek"), true);
    menu(QStringLiteral("Fatura &Sil"));
    EXPECT_EQ(kutular(), "");
    EXPECT_EQ(bagliSayisi(id), 0);
    EXPECT_EQ(bagliSayisi(db.iptalKagit), 211);
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM FTFATURA WHERE FTFATURAID = %1").arg(id)), 0);
    EXPECT_EQ(liste(Liste::Fatura)->recordCount(), satirlar - 1);
    EXPECT_EQ(w->Panel(Liste::Fatura)->KayitSayisi->text().toInt(), satirlar - 1);
}

TEST_F(Silme, DigerBelgelerKendiSorularıylaSilinir)
{
    exec(QStringLiteral("UPDATE FTVIRMAN SET FTVSIRANO = 41"));
    exec(QStringLiteral("UPDATE FTGIDERFISI SET FISNO = 'GF-7'"));
    exec(QStringLiteral("INSERT INTO FTDEKONTDETAIL (FTDEKONTID, FTBELGEADI) VALUES (10, 'A')"));
    exec(QStringLiteral("INSERT INTO FTDEKONTDETAIL (FTDEKONTID, FTBELGEADI) VALUES (12, 'B')"));
    for (Liste l : {Liste::Virman, Liste::GiderPusulasi, Liste::Dekont})
        w->ListeSorguOlustur(l);
    struct Durum {
        Liste liste;
        const char* menu;
        const char* soru;
        const char* tablo;
    };
    const Durum durumlar[] = {
        {Liste::Virman, "Vi&rman Sil", "41 nolu virman kaydını silmek istiyor musunuz?", "FTVIRMAN"},
        {Liste::GiderPusulasi, "Gider Pusulası/Fişi Sil", "GF-7 nolu gider fişini silmek istiyor musunuz?", "FTGIDERFISI"},
        {Liste::OdemeMakbuzu, "Ödeme Makbuzu &Sil", "Ödeme makbuzunu silmek istiyor musunuz?", "FTODEMEMAKBUZU"},
        {Liste::Dekont, "D&ekont Sil", "10 nolu dekontu silmek istiyor musunuz?", "FTDEKONT"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.menu);
        if (d.liste == Liste::Dekont)
            satiraGit(Liste::Dekont, 10);
        const qint64 once = say(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(d.tablo)));
        mesajlar.expectQuestion(QString::fromUtf8(d.soru), true);
        menu(QString::fromUtf8(d.menu));
        EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(d.tablo))), once - 1);
        EXPECT_EQ(w->Panel(d.liste)->KayitSayisi->text().toInt(), liste(d.liste)->recordCount());
    }
    // The debit note's lines went with it, another note's stayed.
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM FTDEKONTDETAIL WHERE FTDEKONTID = 10")), 0);
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM FTDEKONTDETAIL WHERE FTDEKONTID = 12")), 1);
    EXPECT_EQ(kutular(), "");
}

struct Acilis {
    int faturaId;
    bool otomatik;
    bool yeni;
};

TEST_F(Silme, TopluFaturaDokumuKagitFaturalariBasar)
{
    QList<Acilis> acilanlar;
    bool ikincideHata = false;
    ScreenRegistration ekran(komut::TfrmFatura, [&](QWidget*, QVariantMap&) {
        acilanlar.append({db.dm->CalisilanFaturaID, db.dm->OtomatikFaturaDok, db.dm->YeniFatura});
        if (ikincideHata && acilanlar.size() == 2)
            throw std::runtime_error("HATA: yazıcı yok");
        return 0;
    });
    Dataset* ds = liste(Liste::Fatura);
    std::vector<qint64> kagitlar;
    const int tur = ds->field("EFATURATYPE").index();
    const int anahtar = ds->field("FTFATURAID").index();
    for (int r = 0; r < ds->recordCount(); ++r)
        if (ds->cell(r, tur).toLongLong() == 0)
            kagitlar.push_back(ds->cell(r, anahtar).toLongLong());
    ASSERT_GE(kagitlar.size(), 3u);
    satiraGit(Liste::Fatura, db.earsiv);

    mesajlar.expectQuestion(QStringLiteral("Toplam %1 adet kağıt fatura toplu dökümü yapılacaktır.").arg(kagitlar.size()),
                            true);
    menu(QStringLiteral("Toplu Fatura Dök..."));
    ASSERT_EQ(acilanlar.size(), int(kagitlar.size()));
    for (std::size_t i = 0; i < kagitlar.size(); ++i) {
        EXPECT_EQ(acilanlar[int(i)].faturaId, kagitlar[i]);
        EXPECT_TRUE(acilanlar[int(i)].otomatik);
        EXPECT_FALSE(acilanlar[int(i)].yeni);
    }
    EXPECT_FALSE(db.dm->OtomatikFaturaDok);
    EXPECT_EQ(ds->field("FTFATURAID").asInteger(), db.earsiv);
    EXPECT_EQ(kutular(), "");

    // The second screen fails: the batch stops there and no flag stays set.
    acilanlar.clear();
    ikincideHata = true;
    mesajlar.expectQuestion(QStringLiteral("adet kağıt fatura toplu dökümü"), true);
    menu(QStringLiteral("Toplu Fatura Dök..."));
    EXPECT_EQ(acilanlar.size(), 2);
    EXPECT_FALSE(db.dm->OtomatikFaturaDok);
    EXPECT_EQ(kutular(), "HATA: yazıcı yok");
    EXPECT_EQ(ds->field("FTFATURAID").asInteger(), db.earsiv);

    // No: nothing opens.
    acilanlar.clear();
    mesajlar.expectQuestion(QStringLiteral("adet kağıt fatura toplu dökümü"), false);
    menu(QStringLiteral("Toplu Fatura Dök..."));
    EXPECT_TRUE(acilanlar.isEmpty());
}

TEST_F(Silme, TopluFaturaDokumuBosVeyaKagitsizListedeDurur)
{
    int acilan = 0;
    ScreenRegistration ekran(komut::TfrmFatura, [&](QWidget*, QVariantMap&) { return ++acilan, 0; });
    exec(QStringLiteral("DELETE FROM FTFATURA WHERE EFATURATYPE = 0"));
    w->FaturaSorguOlustur();
    menu(QStringLiteral("Toplu Fatura Dök..."));
    EXPECT_EQ(kutular(), QString(QStringLiteral("HATA: Toplu fatura dökümü sadece kağıt faturalar için yapılabilir! Fatura "
                                         "listesinde herhangi bir kağıt fatura olmadığı için toplu fatura dökümü "
                                         "yapılamaz.")).toStdString());
    exec(QStringLiteral("DELETE FROM FTFATURA"));
    w->FaturaSorguOlustur();
    mesajlar.clear();
    menu(QStringLiteral("Toplu Fatura Dök..."));
    EXPECT_EQ(kutular(), QString(QStringLiteral("HATA: Fatura listesinde herhangi bir fatura olmadığı "
                                                           "için toplu fatura dökümü yapılamaz!")).toStdString());
    EXPECT_EQ(acilan, 0);
}

TEST_F(Silme, TopluDekontDokumuKayitliEkranlaVeAyarlaCalisir)
{
    // Disabled until the debit-note screen is registered …
    ASSERT_TRUE(eylem(QStringLiteral("Toplu Dekont Dök...")));
    EXPECT_FALSE(eylem(QStringLiteral("Toplu Dekont Dök..."))->isEnabled());
    QList<qint64> acilanlar;
    QList<int> tipler;
    ScreenRegistration ekran(QString::fromLatin1(ListeTanimiGetir(Liste::Dekont).ekran), [&](QWidget*, QVariantMap&) {
        EXPECT_TRUE(db.dm->OtomatikDekontDok);
        EXPECT_FALSE(db.dm->YeniDekont);
        acilanlar << liste(Liste::Dekont)->field("FTDEKONTID").asInteger();
        tipler << db.dm->Sabit.TopluDekontDokumTip;
        return 0;
    });
    // … and while no debit-note layout is there to print.
    EXPECT_FALSE(eylem(QStringLiteral("Toplu Dekont Dök..."))->isEnabled());
    ScreenRegistration dokum(QStringLiteral("DekontDokumleri"), [](QWidget*, QVariantMap&) { return 1; });
    EXPECT_TRUE(eylem(QStringLiteral("Toplu Dekont Dök..."))->isEnabled());
    exec(QStringLiteral("UPDATE FTSABIT SET FTTOPLUDEKONTDOKUMTIP = 1"));
    w->ListeyeGec(Liste::Dekont);
    Dataset* ds = liste(Liste::Dekont);
    const int sayi = ds->recordCount();
    ASSERT_GT(sayi, 1);
    mesajlar.expectQuestion(QStringLiteral("Toplam %1 adet dekont toplu dökümü yapılacaktır.").arg(sayi), true);
    menu(QStringLiteral("Toplu Dekont Dök..."));
    EXPECT_EQ(acilanlar.size(), sayi);
    EXPECT_EQ(tipler, QList<int>(sayi, 1));
    EXPECT_FALSE(db.dm->OtomatikDekontDok);
    EXPECT_EQ(kutular(), QString(QStringLiteral("BİLGİ: Toplu dekont döküm işlemi tamamlanmıştır.")).toStdString());

    // An empty list stops before the settings are read.
    exec(QStringLiteral("DELETE FROM FTDEKONT"));
    w->DekontSorguOlustur();
    exec(QStringLiteral("DROP TABLE FTSABIT"));
    mesajlar.clear();
    menu(QStringLiteral("Toplu Dekont Dök..."));
    EXPECT_EQ(kutular(), QString(QStringLiteral("HATA: Dekont listesinde herhangi bir dekont olmadığı "
                                                           "için toplu dekont dökümü yapılamaz!")).toStdString());
}

} // namespace
} // namespace test_mainwindow_silme
