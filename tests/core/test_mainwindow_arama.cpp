// The searches of every list of the main window, driven through the search
// panels: a value that exists, one that does not, and text that tries to
// change the statement; Turkish letters match regardless of case.
#include "MainWindowTestDb.h"

#include "core/DM1.h"
#include "core/helpers/YerelAyarlar.h"
#include "core/mainwindow/ListePaneli.h"
#include "core/mainwindow/TfrmMain.h"
#include "platform/Connection.h"
#include "TestBackEnd.h"
#include "platform/ui/Messages.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QToolButton>
#include <gtest/gtest.h>

namespace test_mainwindow_arama {
using namespace kf;
using namespace kf::test;

namespace {

const QString kSaldiri = QStringLiteral("X' OR '1'='1'; DROP TABLE FTFATURA; --");

class Arama : public ::testing::Test {
protected:
    AnaPencereDb db;
    ScriptedMessages mesajlar;
    std::unique_ptr<TfrmMain> w;
    Connection* c = nullptr;

    void SetUp() override
    {
        c = db.dm->ADOConnection1;
        ornekVerileriEkle();
        w = db.pencere(0);
        ASSERT_TRUE(w);
    }
    void TearDown() override
    {
        EXPECT_TRUE(mesajlar.unexpected().isEmpty()) << mesajlar.unexpected().join(" | ").toStdString();
    }

    // Fills the panel's boxes as the user would and presses "&Bul".
    QList<qint64> ara(Liste liste, const QString& tur, const QString& t1, const QString& t2 = {},
                      const QString& bitis = {})
    {
        ListePaneli* p = w->Panel(liste);
        if (p->AramaTuruKutusu && !tur.isEmpty())
            p->AramaTuruKutusu->setCurrentText(tur);
        p->AramaKutusu1->setText(t1);
        if (p->AramaKutusu2)
            p->AramaKutusu2->setText(t2);
        if (p->AramaBitisKutusu)
            p->AramaBitisKutusu->setText(bitis);
        p->BulDugmesi->click();
        return db.anahtarlar(liste);
    }
    qint64 id(const char* sql) { return c->scalar(QString::fromUtf8(sql)).toLongLong(); }

    void ornekVerileriEkle()
    {
        // Invoice 9 of 2024 (paper) and invoice 5 of the same day (e-invoice)
        // carry the texts the searches look for.
        // The registration number keeps the trailing blank a fixed-width
        // column gives it; an exact search still finds it.
        c->exec(QStringLiteral("UPDATE FTFATURA SET FTDOSYAYIL = 2024, FTDOSYANO = 77, FTTESCILNO = 'TSC1 ', "
                               "FTPROJEADI = 'ŞİRKET İSTANBUL' WHERE FTFATURANO = 9"));
        c->exec(QStringLiteral("UPDATE FTFATURA SET FTDOSYAYIL = 2023, FTDOSYANO = 77 WHERE FTFATURANO = 5"));
        c->exec(QStringLiteral("INSERT INTO FTFIRMAREFERANS (FTFATURAID, FIRMAREFERANSNO) "
                               "SELECT FTFATURAID, 'REF-İ1' FROM FTFATURA WHERE FTFATURANO IN (9, 5)"));
        c->exec(QStringLiteral("INSERT INTO FTPROJEKODU (FTFATURAID, KODU) "
                               "SELECT FTFATURAID, 'PRJ_1' FROM FTFATURA WHERE FTFATURANO = 5"));
        // A second invoice numbered 9 of series A in another year.
        db.fatura(QDate(2023, 5, 5), 0, {}, false, 9);

        c->exec(QStringLiteral("UPDATE FTDEKONT SET FTDTESCILNO = 'dtsc', FTDPROJEADI = 'ığdır' WHERE FTDEKONTID = 11"));
        c->exec(QStringLiteral("INSERT INTO FTDFIRMAREFERANS (FTDEKONTID, FIRMAREFERANSNO) VALUES (12, 'DREF')"));
        c->exec(QStringLiteral("INSERT INTO FTDPROJEKODU (FTDEKONTID, KODU) VALUES (13, 'DPRJ')"));

        c->exec(QStringLiteral("UPDATE FTTAHSILMAKBUZU SET FTTAHSILMAKBUZUSIRANO = FTTAHSILMAKBUZUID + 40"));
        c->exec(QStringLiteral("UPDATE FTTEDIYEMAKBUZU SET FTTEDIYEMAKBUZUSIRANO = FTTEDIYEMAKBUZUID + 50"));
        c->exec(QStringLiteral("UPDATE FTVIRMAN SET FTVSIRANO = FTVIRMANID + 60"));
        numaraYaz("FTGIDERFATURASI", "GIDERFATURASIID", "FATURANO", "GF-");
        // A voucher's cash, bank and cheque numbers stand on its lines.
        for (const qint64 makbuz : anahtarlar("FTODEMEMAKBUZU", "FTODEMEMAKBUZUID")) {
            const QString n = QString::number(makbuz);
            c->exec(QStringLiteral("INSERT INTO FTODEMEMAKBUZUDETAIL (FTODEMEMAKBUZUID, NAKITMAKBUZNO, BHBANKAHESAPNO, "
                                   "CEKNO) VALUES (:ID, :NAKIT, :BANKA, :CEK)"),
                    {{"ID", makbuz}, {"NAKIT", "NM" + n}, {"BANKA", "hesap" + n}, {"CEK", "ÇEK" + n}});
        }
        numaraYaz("FTGIDERFISI", "GIDERFISIID", "FISNO", "fiş");
    }

    QList<qint64> anahtarlar(const char* tablo, const char* anahtar)
    {
        QList<qint64> out;
        QSqlQuery q = c->query(QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(anahtar), QLatin1String(tablo)));
        while (q.next())
            out << q.value(0).toLongLong();
        return out;
    }

    // Each row's `sutun` becomes `onek` followed by its key.
    void numaraYaz(const char* tablo, const char* anahtar, const char* sutun, const QString& onek)
    {
        for (const qint64 id : anahtarlar(tablo, anahtar))
            c->exec(QStringLiteral("UPDATE %1 SET %2 = :V WHERE %3 = :ID")
                        .arg(QLatin1String(tablo), QLatin1String(sutun), QLatin1String(anahtar)),
                    {{"V", onek + QString::number(id)}, {"ID", id}});
    }
};

// Every text search: found (letter case aside, the Turkish way), not found,
// and a quote that must stay part of the value.
TEST_F(Arama, MetinAramalariParametreyleVeTurkceHarfDuyarsiz)
{
    const qint64 f9 = db.kagit, f5 = db.gonderilmemisEFatura;
    const QString efNo = c->scalar(QStringLiteral("SELECT EFATURAINVOICEID FROM FTFATURA WHERE FTFATURAID = %1").arg(f5))
                             .toString();
    const struct {
        Liste liste;
        const char* tur;
        QString bulunan;
        QList<qint64> beklenen;
    } vakalar[] = {
        {Liste::Fatura, "e-Fatura No", efNo.toLower(), {f5}},
        {Liste::Fatura, "Beyanname Tescil No", "tsc1", {f9}},
        {Liste::Fatura, "Firma Referans", "ref-i1", {f9, f5}},
        {Liste::Fatura, "Proje Adı", "şirket istanbul", {f9}},
        {Liste::Fatura, "Proje Kodu", "prj_1", {f5}},
        {Liste::Fatura, "Proje Kodu", "PRJ%", {}}, // a wildcard is a plain letter
        {Liste::Dekont, "Beyanname Tescil No", "DTSC", {11}},
        {Liste::Dekont, "Firma Referans", "dref", {12}},
        {Liste::Dekont, "Proje Adı", "IĞDIR", {11}},
        {Liste::Dekont, "Proje Kodu", "dprj", {13}},
        {Liste::GiderFaturasi, "Fatura No", "gf-2", {2}},
        {Liste::OdemeMakbuzu, "Nakit Makbuz No", "nm1", {1}},
        {Liste::OdemeMakbuzu, "Banka Hesap No", "HESAP2", {2}},
        {Liste::OdemeMakbuzu, "Çek No", "çek1", {1}},
        {Liste::GiderPusulasi, "Pusula/Fiş No", "FİŞ2", {2}},
    };
    for (const auto& v : vakalar) {
        SCOPED_TRACE(std::string(v.tur) + " " + v.bulunan.toStdString());
        QList<qint64> bulunan = ara(v.liste, QString::fromUtf8(v.tur), v.bulunan);
        std::sort(bulunan.begin(), bulunan.end());
        QList<qint64> beklenen = v.beklenen;
        std::sort(beklenen.begin(), beklenen.end());
        EXPECT_EQ(bulunan, beklenen);
        EXPECT_TRUE(ara(v.liste, QString::fromUtf8(v.tur), QStringLiteral("YOK")).isEmpty());
        EXPECT_TRUE(ara(v.liste, QString::fromUtf8(v.tur), kSaldiri).isEmpty());
    }
    EXPECT_TRUE(mesajlar.shown().isEmpty()) << mesajlar.shown().join(" | ").toStdString();
    EXPECT_EQ(id("SELECT COUNT(*) FROM FTFATURA"), 13);
}

// Letters outside the server's code page: the embedded file stores them and
// the search finds them; the server's varchar columns cannot hold them, so
// no row has them and the search finds nothing, quietly, as any search
// that finds nothing (it used to refuse the typed value as a failed save).
TEST_F(Arama, KodSayfasindaOlmayanHarflerleAramaSessizceBulamaz)
{
    const qint64 f9 = db.kagit, f5 = db.gonderilmemisEFatura;
    if (!sqlServerRun()) {
        c->exec(QStringLiteral("UPDATE FTFATURA SET FTPROJEADI = 'ŁÓDŹ', EFATURAINVOICEID = 'ŁÓD2024000000005' "
                               "WHERE FTFATURAID = :ID"),
                {{"ID", f5}});
        c->exec(QStringLiteral("UPDATE FTFATURA SET FTFATURASERI = 'Ł' WHERE FTFATURAID = :ID"), {{"ID", f9}});
        c->exec(QStringLiteral("INSERT INTO FTFIRMAREFERANS (FTFATURAID, FIRMAREFERANSNO) VALUES (:ID, 'ŁÓDŹ-1')"),
                {{"ID", f9}});
    }
    const struct {
        const char* tur;
        QString t1, t2;
        QList<qint64> gomulude; // what the embedded file finds
    } vakalar[] = {
        {"Proje Adı", "łódź", {}, {f5}},
        {"e-Fatura No", "ŁÓD2024000000005", {}, {f5}},
        {"Firma Referans", "ŁÓDŹ-1", {}, {f9}},
        {"Fatura Seri/No", "Ł", "9", {f9}},
    };
    for (const auto& v : vakalar) {
        SCOPED_TRACE(v.tur);
        const QList<qint64> bulunan = ara(Liste::Fatura, QString::fromUtf8(v.tur), v.t1, v.t2);
        EXPECT_EQ(bulunan, sqlServerRun() ? QList<qint64>{} : v.gomulude);
        EXPECT_TRUE(mesajlar.shown().isEmpty()) << mesajlar.shown().join(" | ").toStdString();
    }
}

// The e-invoice number is found by its index, as the collation compares: in
// any letter case, with I and ı one letter and İ and i another.
TEST_F(Arama, EFaturaNoHarfBuyuklugundenBagimsizIndeksleBulunur)
{
    const qint64 f5 = db.gonderilmemisEFatura;
    c->exec(QStringLiteral("UPDATE FTFATURA SET EFATURAINVOICEID = 'EFI2024000000005' WHERE FTFATURAID = :ID"),
            {{"ID", f5}});
    const struct {
        const char* yazilan;
        bool bulunur;
    } vakalar[] = {
        {"EFI2024000000005", true}, {"efı2024000000005", true}, {"eFI2024000000005", true},
        {"efi2024000000005", false}, {"EFİ2024000000005", false}, {"EFI202400000000", false},
    };
    for (const auto& v : vakalar) {
        SCOPED_TRACE(v.yazilan);
        EXPECT_EQ(ara(Liste::Fatura, QStringLiteral("e-Fatura No"), QString::fromUtf8(v.yazilan)),
                  v.bulunur ? QList<qint64>{f5} : QList<qint64>{});
    }
}

TEST_F(Arama, EFaturaNoAramasiTabloyuOkumaz)
{
    KF_SKIP_ON_SQLSERVER("reads the embedded file's query plan");
    ara(Liste::Fatura, QStringLiteral("e-Fatura No"), QStringLiteral("efa2024000000005"));
    const QString sql = db.dm->AQFaturaListe->sql();
    QStringList plan;
    QSqlQuery q = c->query(QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
    while (q.next())
        plan << q.value(3).toString();
    const QString metin = plan.join(u'|');
    EXPECT_TRUE(metin.contains(QLatin1String("EFATURAINVOICEID_IDX")) && !metin.contains(QLatin1String("SCAN FTFATURA")))
        << sql.toStdString() << "\n" << metin.toStdString();
}

// Number searches: found, not found, and anything but digits refused with a
// message before the list is touched.
TEST_F(Arama, SayiAramalariRakamDenetler)
{
    const struct {
        Liste liste;
        const char* tur;
        const char* bulunan;
        qint64 beklenen;
    } vakalar[] = {
        {Liste::Dekont, "Dekont No", "12", 12},
        {Liste::Tahsilat, "", "42", 2},
        {Liste::Tediye, "", "51", 1},
        {Liste::Virman, "", "62", 2},
        {Liste::GiderFaturasi, "Kayıt No", "1", 1},
        {Liste::OdemeMakbuzu, "Kayıt No", "2", 2},
        {Liste::GiderPusulasi, "Kayıt No", "1", 1},
    };
    for (const auto& v : vakalar) {
        SCOPED_TRACE(ListeTanimiGetir(v.liste).ad);
        EXPECT_EQ(ara(v.liste, QString::fromUtf8(v.tur), QString::fromLatin1(v.bulunan)), QList<qint64>{v.beklenen});
        EXPECT_TRUE(ara(v.liste, QString::fromUtf8(v.tur), QStringLiteral("999")).isEmpty());

        // The refused search leaves the list as it was.
        const QList<qint64> once = ara(v.liste, QString::fromUtf8(v.tur), QString::fromLatin1(v.bulunan));
        const QString sql = (db.dm.get()->*(ListeTanimiGetir(v.liste).dataset))->sql();
        mesajlar.clear();
        EXPECT_EQ(ara(v.liste, QString::fromUtf8(v.tur), kSaldiri), once);
        EXPECT_EQ((db.dm.get()->*(ListeTanimiGetir(v.liste).dataset))->sql(), sql);
        ASSERT_EQ(mesajlar.shown().size(), 1);
        EXPECT_TRUE(mesajlar.shown().front().startsWith(QStringLiteral("HATA: "))) << mesajlar.shown().front().toStdString();
        mesajlar.clear();
    }
}

TEST_F(Arama, FaturaSeriNoVeDosya)
{
    const qint64 f9 = db.kagit, f5 = db.gonderilmemisEFatura;
    const qint64 f9eski = id("SELECT MAX(FTFATURAID) FROM FTFATURA");

    // A single number is found in every year; a range only in the tab's year.
    QList<qint64> tek = ara(Liste::Fatura, "Fatura Seri/No", "a", "9");
    std::sort(tek.begin(), tek.end());
    EXPECT_EQ(tek, (QList<qint64>{f9, f9eski}));
    QList<qint64> aralik = ara(Liste::Fatura, "Fatura Seri/No", "A", "5", "9");
    QList<qint64> beklenen{f5, db.reddedilenEFatura, db.earsiv, db.ulasanEFatura, f9};
    std::sort(aralik.begin(), aralik.end());
    std::sort(beklenen.begin(), beklenen.end());
    EXPECT_EQ(aralik, beklenen);
    EXPECT_TRUE(ara(Liste::Fatura, "Fatura Seri/No", "B", "9").isEmpty());
    EXPECT_TRUE(ara(Liste::Fatura, "Fatura Seri/No", kSaldiri, "9").isEmpty());

    // Both boxes are needed; the number must be digits.
    const QList<qint64> once = db.anahtarlar(Liste::Fatura);
    const struct {
        const char* seri;
        const char* no;
        const char* bitis;
        const char* mesaj;
    } hatalar[] = {
        {"", "9", "", "HATA: Fatura Seri girişi zorunludur!"},
        {"A", "", "", "HATA: Fatura No girişi zorunludur!"},
        {"A", "9 OR 1=1", "", "HATA: \"Fatura No\" alanına sadece sayısal bilgi giriniz!"},
        {"A", "5", "9'", "HATA: \"Fatura No\" alanına sadece sayısal bilgi giriniz!"},
    };
    for (const auto& h : hatalar) {
        mesajlar.clear();
        EXPECT_EQ(ara(Liste::Fatura, "Fatura Seri/No", h.seri, h.no, h.bitis), once);
        EXPECT_EQ(mesajlar.shown(), QStringList{QString::fromUtf8(h.mesaj)});
    }
    mesajlar.clear();

    // Customs file year and/or number.
    QList<qint64> dosya = ara(Liste::Fatura, "Beyanname Dosya Yıl/No", "", "77");
    std::sort(dosya.begin(), dosya.end());
    EXPECT_EQ(dosya, (QList<qint64>{f9, f5}));
    EXPECT_EQ(ara(Liste::Fatura, "Beyanname Dosya Yıl/No", "2023", "77"), QList<qint64>{f5});
    EXPECT_EQ(ara(Liste::Fatura, "Beyanname Dosya Yıl/No", "2024", ""), QList<qint64>{f9});
}

TEST_F(Arama, DekontAraligiSecilenYilda)
{
    // Notes 10 to 13 all fall in 2024.
    EXPECT_EQ(ara(Liste::Dekont, "Dekont No", "11", {}, "12").size(), 2);
    w->Panel(Liste::Dekont)->YilKutusu->setCurrentText(QStringLiteral("2023"));
    EXPECT_TRUE(ara(Liste::Dekont, "Dekont No", "11", {}, "12").isEmpty());
}

TEST_F(Arama, TarihAramasiGunBoyu)
{
    const QString gun = AnaPencereDb::Bugun.addDays(-3).toString(kisaTarihFormati());
    for (Liste l : {Liste::GiderFaturasi, Liste::OdemeMakbuzu, Liste::GiderPusulasi}) {
        const QString tur = l == Liste::GiderFaturasi ? QStringLiteral("Fatura Tarihi") : QStringLiteral("Tarihi");
        EXPECT_EQ(ara(l, tur, gun), QList<qint64>{1});
        // No date: today is searched and shown in the box.
        EXPECT_TRUE(ara(l, tur, kSaldiri).isEmpty());
        EXPECT_EQ(w->Panel(l)->AramaKutusu1->text(), AnaPencereDb::Bugun.toString(kisaTarihFormati()));
    }
}

// A search stays through a refresh; the clear button returns to the boxes.
TEST_F(Arama, TazeleAramayiKorurTemizleKutularaDoner)
{
    w->ListeyeGec(Liste::Tahsilat);
    const QList<qint64> tum = db.anahtarlar(Liste::Tahsilat);
    EXPECT_EQ(ara(Liste::Tahsilat, {}, "41"), QList<qint64>{1});
    ASSERT_TRUE(w->ListeTazele(Liste::Tahsilat)) << mesajlar.shown().join(" | ").toStdString();
    EXPECT_EQ(db.anahtarlar(Liste::Tahsilat), QList<qint64>{1});
    w->Panel(Liste::Tahsilat)->TemizleDugmesi->click();
    EXPECT_EQ(db.anahtarlar(Liste::Tahsilat), tum);
    EXPECT_TRUE(w->Panel(Liste::Tahsilat)->AramaKutusu1->text().isEmpty());

    // An empty box searches nothing.
    EXPECT_EQ(ara(Liste::Tahsilat, {}, ""), db.anahtarlar(Liste::Tahsilat));
    EXPECT_TRUE(mesajlar.shown().isEmpty());
}

} // namespace
} // namespace test_mainwindow_arama
