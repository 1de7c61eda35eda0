// The main window's e-invoice status and document commands against the
// stand-in integrator: the void marking, the rows skipped, the bulk runs'
// limits and messages, the kept document's folder and the status reset.
#include "../core/MainWindowTestDb.h"

#include "core/DM1.h"
#include "core/mainwindow/ListePaneli.h"
#include "core/mainwindow/MainKomutlari.h"
#include "einvoice/mainwindow/AnaPencereEFatura.h"
#include "einvoice/status/TfrmProgressWait.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ScreenRegistry.h"
#include "standin/IntegratorStandin.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace test_anapencere_efatura {
using namespace kf;
using namespace kf::einvoice;
using namespace kf::test;

namespace {

const QString kUbl = QStringLiteral("<Invoice>imzalı</Invoice>");

class AnaPencereEFatura : public ::testing::Test {
protected:
    AnaPencereDb db;
    ScriptedMessages mesajlar;
    standin::IntegratorStandin entegrator;
    QTemporaryDir kok;
    std::unique_ptr<TfrmMain> w;
    AnaPencereEFaturaOrtami ortam;
    QStringList damgalar;
    qint64 sonrakiId = 5000;

    void SetUp() override
    {
        ASSERT_TRUE(entegrator.baslat());
        entegrator.hesapEkle("kelvo", "gizli");
        TfrmProgressWait::VarsayilanAraligiAyarla(5);
        w = db.pencere(DonemTumYil);
        ASSERT_TRUE(w);
        db.dm->Sabit.EFaturaTURKKEPServiceUrl = entegrator.adres().toString();
        db.dm->Sabit.EFaturaUserNameTKEP = QStringLiteral("kelvo");
        db.dm->Sabit.EFaturaPasswordTKEP = QStringLiteral("gizli");
        ortam.kokKlasor = [this] { return kok.path(); };
        ortam.faaliyetDamgasi = [this](const QString& no, int, qint64, const QDateTime&) { damgalar << no; };
        AnaPencereEFaturaKomutlariniKaydet(ortam);
        w->KomutDurumlariniGuncelle();
    }
    void TearDown() override
    {
        for (const char* k : {komut::EFaturaStatuSorgula, komut::EFaturaTopluStatuSorgula, komut::EFaturaPDFSorgula,
                              komut::EFaturaTopluPDFSorgula, komut::EFaturaStatuSifirla})
            ScreenRegistry::instance().remove(QString::fromLatin1(k));
        TfrmProgressWait::VarsayilanAraligiAyarla(2000);
        EXPECT_TRUE(mesajlar.unexpected().isEmpty()) << mesajlar.unexpected().join(" | ").toStdString();
    }

    // An e-invoice of the kind in the list and at the stand-in (status there
    // `entegratorde`); `servis` 0 or no provider id make it another's.
    qint64 efatura(int tur, const QVariant& durum, qint64 entegratorde, const QDate& gun = AnaPencereDb::Bugun,
                   int servis = 2, bool saglayiciVar = true)
    {
        const qint64 id = db.fatura(gun, tur, durum, false, int(sonrakiId % 1000));
        const qint64 saglayici = ++sonrakiId;
        const QString no = QStringLiteral("EFA2024%1").arg(saglayici, 9, 10, QLatin1Char('0'));
        standin::StandinFatura s;
        s.id = saglayici;
        s.kullanici = QStringLiteral("kelvo");
        s.durum = entegratorde;
        s.uuid = QStringLiteral("uuid-%1").arg(saglayici);
        s.faturaNo = no;
        s.earsiv = tur == 2;
        s.ubl = kUbl;
        s.pdf = "%PDF giden";
        s.imzaliPdf = "%PDF imzali";
        entegrator.faturaEkle(s);
        db.dm->ADOConnection1->exec(
            QStringLiteral("UPDATE FTFATURA SET EFATURASERVICE = :S, EFATURAPROVIDERID = :P, EFATURAUUID = :U, "
                           "EFATURAINVOICEID = :N, EFATURAFILETYPE = 0, EFATURAUBLXML = :X WHERE FTFATURAID = :I"),
            {{"S", servis}, {"P", saglayiciVar ? saglayici : 0}, {"U", s.uuid}, {"N", no}, {"X", QByteArray("eski")},
             {"I", id}});
        return id;
    }
    QVariant sutun(qint64 id, const char* ad)
    {
        return db.dm->ADOConnection1->scalar(
            QStringLiteral("SELECT %1 FROM FTFATURA WHERE FTFATURAID = :I").arg(QLatin1String(ad)), {{"I", id}});
    }
    void satiraGit(qint64 id)
    {
        w->FaturaSorguOlustur();
        ASSERT_TRUE(w->ListeDataset(Liste::Fatura)->locate(QStringLiteral("FTFATURAID"), id));
    }
    void calistir(const char* komutAdi) { ScreenRegistry::instance().open(QString::fromLatin1(komutAdi), w.get()); }
    std::string kutular() const { return mesajlar.shown().join(QStringLiteral(" | ")).toStdString(); }
};

TEST_F(AnaPencereEFatura, TekliSorguIptaliBirKezIsaretlerVeAtlananSatirSessizKalir)
{
    // A rejected e-Fatura: void once, one notice; asked again, no second one.
    const qint64 red = efatura(1, 2, 8);
    satiraGit(red);
    calistir(komut::EFaturaStatuSorgula);
    EXPECT_EQ(kutular(), QString(QStringLiteral("BİLGİ: Faturanız alıcı tarafından reddedilmiştir! Faturanız "
                                                "İPTAL olarak işaretlenmiştir.")).toStdString());
    EXPECT_EQ(sutun(red, "EFATURASTATUS").toInt(), 8);
    EXPECT_TRUE(sutun(red, "FTIPTAL").toBool());
    EXPECT_EQ(sutun(red, "EFATURAUBLXML").toByteArray().contains("imzalı"), true);
    mesajlar.clear();
    satiraGit(red);
    calistir(komut::EFaturaStatuSorgula);
    EXPECT_EQ(kutular(), "");

    // Withdrawn at the integrator: 10 stored, the UBL text left as it was.
    const qint64 geri = efatura(1, 1, 10);
    satiraGit(geri);
    calistir(komut::EFaturaStatuSorgula);
    EXPECT_EQ(sutun(geri, "EFATURASTATUS").toInt(), 10);
    EXPECT_EQ(sutun(geri, "EFATURAUBLXML").toByteArray(), QByteArray("eski"));

    // Delivered: the customs file is stamped once per query.
    const qint64 giden = efatura(2, 1, 4);
    satiraGit(giden);
    calistir(komut::EFaturaStatuSorgula);
    EXPECT_EQ(damgalar.size(), 1);
    EXPECT_EQ(sutun(giden, "EFATURASTATUS").toInt(), 4);

    // Another integrator's invoice or one without an integrator id: nothing asked, nothing said.
    mesajlar.clear();
    for (const qint64 id : {efatura(1, 1, 8, AnaPencereDb::Bugun, 1), efatura(1, 1, 8, AnaPencereDb::Bugun, 2, false)}) {
        satiraGit(id);
        entegrator.istekleriTemizle();
        calistir(komut::EFaturaStatuSorgula);
        calistir(komut::EFaturaPDFSorgula);
        EXPECT_TRUE(entegrator.istekler().isEmpty());
        EXPECT_EQ(sutun(id, "EFATURASTATUS").toInt(), 1);
    }
    EXPECT_EQ(kutular(), "");

    // A refused login is said, and nothing changes.
    db.dm->Sabit.EFaturaPasswordTKEP = QStringLiteral("yanlis");
    const qint64 bekleyen = efatura(1, 1, 5);
    satiraGit(bekleyen);
    calistir(komut::EFaturaStatuSorgula);
    EXPECT_EQ(mesajlar.shown().size(), 1);
    EXPECT_TRUE(mesajlar.shown().value(0).startsWith(QStringLiteral("Exception mesaj = ")) ||
                mesajlar.shown().value(0) == kTokenAlinamadiTurkkep)
        << kutular();
    EXPECT_EQ(sutun(bekleyen, "EFATURASTATUS").toInt(), 1);
}

TEST_F(AnaPencereEFatura, TopluSorguSadeceUygunStatulerle)
{
    db.dm->ADOConnection1->exec(QStringLiteral("DELETE FROM FTFATURA"));
    for (int durum : {3, 6, 7, 8, 9, 15})
        efatura(1, durum, durum);
    w->FaturaSorguOlustur();
    calistir(komut::EFaturaTopluStatuSorgula);
    EXPECT_EQ(kutular(), QString(QStringLiteral("HATA: Toplu fatura durum sorgulama işlemi sadeece 0,1,2,4 ve 5 "
                                                "statüsündeki faturalar için yapılabilir! Listenizde bu statüde "
                                                "fatura yok.")).toStdString());

    // Two that qualify: one query each, the notices collected into one box.
    const qint64 a = efatura(1, 1, 8), b = efatura(1, 4, 5);
    w->FaturaSorguOlustur();
    mesajlar.clear();
    mesajlar.expectQuestion(QStringLiteral("Toplam 2 adet 0,1,2,4 yada 5 statüsündeki"), true);
    calistir(komut::EFaturaTopluStatuSorgula);
    EXPECT_EQ(sutun(a, "EFATURASTATUS").toInt(), 8);
    EXPECT_EQ(sutun(b, "EFATURASTATUS").toInt(), 5);
    ASSERT_EQ(mesajlar.shown().size(), 2);
    const QString toplanan = mesajlar.shown().at(1);
    EXPECT_TRUE(toplanan.contains(QStringLiteral("Sorgulanan Fatura: ")));
    EXPECT_EQ(toplanan.count(QStringLiteral("reddedilmiştir")), 1);
}

TEST_F(AnaPencereEFatura, TopluPDFSiniriVeSaklananBelge)
{
    db.dm->ADOConnection1->exec(QStringLiteral("DELETE FROM FTFATURA"));
    for (int i = 0; i < 101; ++i)
        efatura(1, 4, 4);
    w->FaturaSorguOlustur();
    calistir(komut::EFaturaTopluPDFSorgula);
    ASSERT_EQ(mesajlar.shown().size(), 1);
    EXPECT_TRUE(mesajlar.shown().at(0).startsWith(QStringLiteral("HATA: Toplu fatura PDF getirme işlemi en fazla 100")));
    EXPECT_TRUE(mesajlar.shown().at(0).endsWith(QStringLiteral("\rSorgu Toplamı: 101")));

    // Exactly 100 are allowed (the question comes).
    db.dm->ADOConnection1->exec(QStringLiteral("DELETE FROM FTFATURA WHERE FTFATURAID = (SELECT MAX(FTFATURAID) FROM FTFATURA)"));
    w->FaturaSorguOlustur();
    mesajlar.clear();
    mesajlar.expectQuestion(QStringLiteral("Toplam 100 adet faturanın PDF i"), false);
    calistir(komut::EFaturaTopluPDFSorgula);
    EXPECT_TRUE(mesajlar.unusedAnswers().isEmpty());

    // An e-Arşiv invoice of 5 March 2024: its signed document kept in its dated folder.
    const qint64 ar = efatura(2, 4, 4, QDate(2024, 3, 5));
    satiraGit(ar);
    mesajlar.clear();
    calistir(komut::EFaturaPDFSorgula);
    EXPECT_EQ(kutular(), "");
    const QString no = sutun(ar, "EFATURAINVOICEID").toString();
    QFile dosya(QDir(kok.path()).filePath(QStringLiteral("eArsiv/2024.3/") + no + QStringLiteral(".pdf")));
    ASSERT_TRUE(dosya.open(QIODevice::ReadOnly)) << dosya.fileName().toStdString();
    EXPECT_EQ(dosya.readAll(), QByteArray("%PDF imzali"));
    EXPECT_EQ(sutun(ar, "EFATURAFILETYPE").toInt(), 1);

    // Fetched once: skipped unless "PDF getirilenler dahil" is ticked.
    satiraGit(ar);
    entegrator.istekleriTemizle();
    calistir(komut::EFaturaPDFSorgula);
    EXPECT_TRUE(entegrator.istekler().isEmpty());
    w->Panel(Liste::Fatura)->PdfGetirilenlerDahil->setChecked(true);
    calistir(komut::EFaturaPDFSorgula);
    EXPECT_FALSE(entegrator.istekler().isEmpty());
}

TEST_F(AnaPencereEFatura, StatuSifirlamaSilmeYetkisiIster)
{
    const qint64 id = efatura(1, 0, 0);
    satiraGit(id);
    db.dm->Kullanici.FaturaSilebilir = false;
    calistir(komut::EFaturaStatuSifirla);
    EXPECT_EQ(kutular(), QString(QStringLiteral("HATA: Fatura silme yetkiniz yok! Fatura statüsü değiştirilemez.")).toStdString());
    EXPECT_EQ(sutun(id, "EFATURASTATUS").toInt(), 0);

    db.dm->Kullanici.FaturaSilebilir = true;
    mesajlar.clear();
    mesajlar.expectQuestion(QStringLiteral("statüsü 10 gönderilmedi"), true);
    calistir(komut::EFaturaStatuSifirla);
    EXPECT_EQ(sutun(id, "EFATURASTATUS").toInt(), 10);
    EXPECT_TRUE(mesajlar.shown().contains(QStringLiteral("BİLGİ: Fatura statüsü 10 olarak değiştirilmiştir.")));
}

} // namespace
} // namespace test_anapencere_efatura
