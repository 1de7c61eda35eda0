// The four code tables of the expense documents: their entry windows (a bank
// needs a name, a type code must be new), the delete question of each list,
// nothing done on an empty list, and the sellers' import from a file.
#include "GiderTestDb.h"

#include "documents/expense/KodTablolari.h"
#include "platform/Dataset.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

using namespace kf;
using namespace kf::test;

namespace {

class GiderKodTablolari : public GiderTestDb {};

TEST_F(GiderKodTablolari, BankaAdiBosOlamaz)
{
    dm().AQFtBanka->open();
    TfrmBankaGir g(dm(), true);
    g.show();
    EXPECT_EQ(g.windowTitle(), QStringLiteral("Banka Giriş & Güncelleme"));
    yaz(g.Edit("FTBANKAHESAPNO"), "12345");
    yaz(g.Edit("FTBANKAADI"), "   ");
    g.Edit("FTBANKAHESAPNO")->setFocus();
    g.BitBtnKaydet->click();
    EXPECT_EQ(mesajlar.shown(), QStringList{QStringLiteral("HATA: Banka adı boş bırakılamaz!")});
    EXPECT_TRUE(g.isVisible());
    EXPECT_EQ(g.focusWidget(), g.Edit("FTBANKAADI"));
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM FTBANKA"), 0);

    g.Edit("FTBANKAADI")->selectAll();
    yaz(g.Edit("FTBANKAADI"), QStringLiteral("iş bankası"));
    g.BitBtnKaydet->click();
    EXPECT_FALSE(g.isVisible());
    EXPECT_EQ(deger("SELECT FTBANKAADI FROM FTBANKA").toString(), QStringLiteral("İŞ BANKASI"));
    EXPECT_EQ(deger("SELECT FTBANKAHESAPNO FROM FTBANKA").toString(), "12345");
}

TEST_F(GiderKodTablolari, TurKoduBosVeyaTekrarReddedilir)
{
    dm().AQGiderFisiTuru->open();
    // A code with blanks around it is the code without them: "KRT " is KRT again.
    for (const char* kod : {"", "KRT", "KRT ", " KRT"}) {
        SCOPED_TRACE(kod);
        mesajlar.clear();
        TfrmGiderFisiTuruGir g(dm(), true);
        g.show();
        EXPECT_FALSE(g.Onay("IPTAL")->isChecked());
        yaz(g.Edit("KODU"), QString::fromLatin1(kod));
        yaz(g.Edit("ADI"), "YENİ");
        g.BitBtnKaydet->click();
        ASSERT_EQ(mesajlar.shown().size(), 1);
        EXPECT_TRUE(mesajlar.shown().first().startsWith("HATA: ")) << mesajlar.shown().first().toStdString();
        EXPECT_TRUE(g.isVisible());
        EXPECT_TRUE(dm().AQGiderFisiTuru->isEditing()); // kept for the user to correct
        g.BitBtnKapat->click();
        EXPECT_FALSE(dm().AQGiderFisiTuru->isEditing());
    }
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM FTGIDERFISITURU"), 3);

    mesajlar.clear();
    TfrmGiderFisiTuruGir g(dm(), true);
    g.show();
    yaz(g.Edit("KODU"), " YOL ");
    yaz(g.Edit("ADI"), "YOL GİDERİ");
    g.BitBtnKaydet->click();
    EXPECT_TRUE(mesajlar.shown().isEmpty()) << mesajlar.shown().join(" | ").toStdString();
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM FTGIDERFISITURU WHERE KODU = 'YOL'"), 1);
}

// Each list's own question before a delete; Cancel deletes nothing, OK the current row.
TEST_F(GiderKodTablolari, SilmeSorulari)
{
    ekle("FTBANKA", {{"FTBANKAADI", "ZİRAAT"}});
    ekle("FTMASRAFFIRMA", {{"KOD1", "S1"}, {"ADI", "SATICI"}});
    ekle("QVD_MASRAFTIPLERI", {{"KODU", "AR"}, {"ADI", "ARDİYE"}, {"IPTAL", 0}});
    struct Durum {
        std::function<std::unique_ptr<KodTablosuListesi>()> ac;
        const char* soru;
        const char* tablo;
    };
    const Durum durumlar[] = {
        {[&] { return std::make_unique<TfrmBanka>(dm()); }, "Banka bilgisini silmek istiyor musunuz?", "FTBANKA"},
        {[&] { return std::make_unique<TfrmGiderFisiTuru>(dm()); }, "Gider Fişi Türü'nü silmek istiyor musunuz?",
         "FTGIDERFISITURU"},
        {[&] { return std::make_unique<TfrmMasrafSatici>(dm()); }, "Masraf Satıcı Firma'yı silmek istiyor musunuz?",
         "FTMASRAFFIRMA"},
        {[&] { return std::make_unique<TfrmMasrafTipleri>(dm()); }, "Kayıtı silmek istiyor musunuz?",
         "QVD_MASRAFTIPLERI"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.tablo);
        const QString say = QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(d.tablo);
        const qint64 once = sayi(say);
        auto liste = d.ac();
        mesajlar.expectQuestion(QString::fromUtf8(d.soru), false);
        liste->BitBtnSil->click();
        EXPECT_EQ(sayi(say), once);
        mesajlar.expectQuestion(QString::fromUtf8(d.soru), true);
        liste->BitBtnSil->click();
        EXPECT_EQ(sayi(say), once - 1);
    }
}

TEST_F(GiderKodTablolari, BosListedeDegistirVeSilBirSeyYapmaz)
{
    TfrmBanka liste(dm());
    EXPECT_EQ(liste.windowTitle(), "Bankalar");
    EXPECT_EQ(liste.BitBtnDegistir->text(), "&Güncelle (F2)");
    liste.BitBtnDegistir->click();
    liste.BitBtnSil->click();
    emit liste.DBGrid1->doubleClicked(QModelIndex());
    EXPECT_TRUE(mesajlar.shown().isEmpty());
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM FTBANKA"), 0);

    TfrmMasrafTipleri tipler(dm());
    EXPECT_EQ(tipler.BitBtnDegistir->text(), "&Değiştir (F2)");
}

TEST_F(GiderKodTablolari, SaticiDosyadanYuklenirSatirSaklanmazsaIptalEdilir)
{
    ekle("FTMASRAFFIRMA", {{"KOD1", "S1"}, {"ADI", "ESKİ"}});
    const QString dosya = klasor().filePath("saticilar.csv");
    {
        QFile f(dosya);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Windows-1254, as the office's older programs write it.
        f.write("S1;;;\xDE\xDD\xD0 LTD;;;;;;;;;;\r\nS2;;;YEN\xDD;;;;;;;;;;\r\n");
    }
    TfrmMasrafSatici liste(dm());
    EXPECT_EQ(liste.BitBtnDosyadanYukle->text(), "Dosyadan Yükle (; .csv)");
    liste.DosyaSec = [] { return QString(); };
    liste.BitBtnDosyadanYukle->click(); // no file chosen: nothing
    liste.DosyaSec = [&] { return dosya; };
    liste.BitBtnDosyadanYukle->click();
    EXPECT_TRUE(mesajlar.shown().isEmpty()) << mesajlar.shown().join(" | ").toStdString();
    EXPECT_EQ(deger("SELECT ADI FROM FTMASRAFFIRMA WHERE KOD1 = 'S1'").toString(), QStringLiteral("ŞİĞ LTD"));
    EXPECT_EQ(deger("SELECT ADI FROM FTMASRAFFIRMA WHERE KOD1 = 'S2'").toString(), QStringLiteral("YENİ"));
    EXPECT_EQ(liste.dataset().recordCount(), 2);

    // A seller row that was never posted goes when its window closes.
    {
        TfrmMasrafFirmaGir g(dm(), true);
        EXPECT_EQ(g.windowTitle(), QStringLiteral("Masraf Satıcı Firma Giriş & Güncelleme"));
        g.show();
        yaz(g.Edit("ADI"), "YARIM");
        g.close();
    }
    EXPECT_FALSE(liste.dataset().isEditing());
    EXPECT_EQ(liste.dataset().recordCount(), 2);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM FTMASRAFFIRMA"), 2);
}

// A file that is no text or is empty is named in the message; a long file
// shows its progress, and cancelling it stores nothing.
TEST_F(GiderKodTablolari, SaticiYuklemesiDosyayiDenetlerIptalEdilebilir)
{
    auto dosyaYaz = [this](const char* ad, const QByteArray& icerik) {
        QFile f(klasor().filePath(QString::fromLatin1(ad)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(icerik);
        return f.fileName();
    };
    QByteArray uzun;
    for (int i = 0; i < 3000; ++i)
        uzun += "S" + QByteArray::number(i) + ";;;SATICI;;;;;;;;;;\r\n";
    const QString zip = dosyaYaz("saticilar.zip", QByteArray("PK\x03\x04\x14\x00\x08\x00", 8) + uzun);
    const QString bos = dosyaYaz("bos.csv", {});
    const QString cok = dosyaYaz("cok.csv", uzun);

    TfrmMasrafSatici liste(dm());
    liste.show();
    QString yuklenen;
    liste.DosyaSec = [&] { return yuklenen; };
    for (const auto& [dosya, mesaj] : {std::pair{zip, "HATA: saticilar.zip bir metin dosyası değil!"},
                                       {bos, "HATA: bos.csv dosyası boş! Yüklenecek masraf satıcı firma bulunamadı."}}) {
        mesajlar.clear();
        yuklenen = dosya;
        liste.BitBtnDosyadanYukle->click();
        ASSERT_EQ(mesajlar.shown().size(), 1);
        EXPECT_TRUE(mesajlar.shown().first().startsWith(QString::fromUtf8(mesaj))) << mesajlar.shown().first().toStdString();
        EXPECT_EQ(sayi("SELECT COUNT(*) FROM FTMASRAFFIRMA"), 0);
    }

    // The first step lets the events through: the user cancels in the progress window.
    mesajlar.clear();
    yuklenen = cok;
    QString baslik;
    int azami = 0;
    QTimer::singleShot(0, &liste, [&] {
        auto* p = liste.findChild<QProgressDialog*>(QStringLiteral("Progress"));
        ASSERT_NE(p, nullptr);
        baslik = p->labelText();
        azami = p->maximum();
        p->cancel();
    });
    liste.BitBtnDosyadanYukle->click();
    EXPECT_EQ(baslik, QStringLiteral("Masraf satıcı firmalar yükleniyor: cok.csv"));
    EXPECT_GT(azami, 0);
    EXPECT_EQ(mesajlar.shown(), QStringList{QStringLiteral("BİLGİ: Yükleme iptal edildi; dosyadan hiçbir kayıt yüklenmedi.")});
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM FTMASRAFFIRMA"), 0);
    EXPECT_EQ(liste.findChild<QProgressDialog*>(), nullptr); // gone with the import

    // Not cancelled: every line, in one go.
    mesajlar.clear();
    liste.BitBtnDosyadanYukle->click();
    EXPECT_TRUE(mesajlar.shown().isEmpty()) << mesajlar.shown().join(" | ").toStdString();
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM FTMASRAFFIRMA"), 3000);
    EXPECT_EQ(liste.dataset().recordCount(), 3000);
}

} // namespace
