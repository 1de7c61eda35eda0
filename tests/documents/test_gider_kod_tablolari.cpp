// The four code tables of the expense documents: their entry windows (a bank
// needs a name, a type code must be new), the delete question of each list,
// nothing done on an empty list, and the sellers' import from a file.
#include "GezginDenetimi.h"
#include "GiderTestDb.h"
#include "TestBackEnd.h"

#include "documents/debitnotetypes/TfrmDekontBelge.h"
#include "documents/expense/KodTablolari.h"
#include "documents/expense/TfrmGiderFisiTuruSec.h"
#include "documents/receipt/TfrmBankaSec.h"
#include "invoicing/sidetables/TfrmKDVIstisna.h"
#include "invoicing/sidetables/TfrmKomisyonTipi.h"
#include "platform/Dataset.h"
#include "platform/DatasetWindow.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

namespace test_gider_kod_tablolari {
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

// Every code table's entry window refuses an empty code and, where the code is
// the table's key, one another row has, in its own words and before the
// database would (which would answer in English); nothing is stored and the
// row stays in the window for the user to correct. A code typed with blanks
// around it is stored without them.
TEST_F(GiderKodTablolari, KodBosVeyaTekrarsaTurkceReddedilir)
{
    ekle("QVD_MASRAFTIPLERI", {{"KODU", "AR"}, {"ADI", "ARDİYE"}, {"IPTAL", 0}});
    ekle("KOMISYONTIPI", {{"KODU", "KOM"}, {"ADI", "KOMİSYON"}, {"IPTAL", 0}});
    ekle("KDVISTISNALARI", {{"KODU", "301"}, {"ADI", "İSTİSNA"}, {"IPTAL", 0}});
    ekle("FTMASRAFFIRMA", {{"KOD1", "S1"}, {"ADI", "SATICI"}});
    struct Durum {
        const char* tablo;
        Dataset* TDM1::*dataset;
        std::function<std::unique_ptr<KayitGir>(TDM1&)> ac;
        const char* kodSutunu;
        const char* bosMesaji;
        const char* kayitliKod; // nullptr: the code need not be one of a kind
    };
    const Durum durumlar[] = {
        {"FTGIDERFISITURU", &TDM1::AQGiderFisiTuru,
         [](TDM1& dm) { return std::make_unique<TfrmGiderFisiTuruGir>(dm, true); }, "KODU",
         "HATA: Kodu boş bırakılamaz!", "KRT"},
        {"QVD_MASRAFTIPLERI", &TDM1::AQQVD_MasrafTipleri,
         [](TDM1& dm) { return std::make_unique<TfrmMasrafTipiGir>(dm, true); }, "KODU",
         "HATA: Masraf Tipi Kodu boş bırakılamaz!", "AR"},
        {"KOMISYONTIPI", &TDM1::AQKomisyonTipi,
         [](TDM1& dm) {
             dm.YeniKomisyonTipi = true;
             return std::make_unique<TfrmKomisyonTipiGir>(dm);
         },
         "KODU", "HATA: Komisyon Tipi Kodu boş bırakılamaz!", "KOM"},
        {"KDVISTISNALARI", &TDM1::AQKDVIstisna,
         [](TDM1& dm) { return std::make_unique<TfrmKDVIstisnaGir>(dm, true); }, "KODU",
         "HATA: Kodu boş bırakılamaz!", "301"},
        {"FTMASRAFFIRMA", &TDM1::AQFTMasrafFirma,
         [](TDM1& dm) { return std::make_unique<TfrmMasrafFirmaGir>(dm, true); }, "KOD1",
         "HATA: Kodu - 1 boş bırakılamaz!", nullptr},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.tablo);
        Dataset& ds = *(dm().*d.dataset);
        if (!ds.isOpen())
            ds.open();
        const int once = sayi(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(d.tablo)));
        std::vector<std::pair<QString, QString>> denemeler{{QStringLiteral("   "), QString::fromUtf8(d.bosMesaji)}};
        if (d.kayitliKod)
            denemeler.push_back({QString::fromLatin1(d.kayitliKod) + u' ', QStringLiteral("HATA: Bu kod zaten kayıtlı!")});
        for (const auto& [kod, mesaj] : denemeler) {
            mesajlar.clear();
            auto g = d.ac(dm());
            g->show();
            yaz(g->Edit(QStringLiteral("ADI")) ? g->Edit(QStringLiteral("ADI")) : g->Edit(QStringLiteral("KOD2")), "YENİ");
            yaz(g->Edit(QString::fromLatin1(d.kodSutunu)), kod);
            g->BitBtnKaydet->click();
            EXPECT_EQ(mesajlar.shown(), QStringList{mesaj});
            EXPECT_TRUE(g->isVisible());
            EXPECT_EQ(g->focusWidget(), g->Edit(QString::fromLatin1(d.kodSutunu)));
            EXPECT_TRUE(ds.isEditing()); // kept for the user to correct
            g->BitBtnKapat->click();
            EXPECT_FALSE(ds.isEditing());
        }
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(d.tablo))), once);

        // A new code typed with blanks goes in without them.
        mesajlar.clear();
        auto g = d.ac(dm());
        g->show();
        yaz(g->Edit(QString::fromLatin1(d.kodSutunu)), QStringLiteral(" YN "));
        g->BitBtnKaydet->click();
        EXPECT_TRUE(mesajlar.shown().isEmpty()) << mesajlar.shown().join(" | ").toStdString();
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = 'YN'").arg(QLatin1String(d.tablo),
                                                                                QLatin1String(d.kodSutunu))),
                  1);
    }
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

// The lists and pickers of the document screens are walked with a navigator
// under their grid; the invoice's commission types and VAT exemptions have none.
TEST_F(GiderKodTablolari, ListelerVeSecicilerGezginleGezilir)
{
    for (int i = 1; i <= 3; ++i) {
        const QString n = QString::number(i);
        ekle("FTBANKA", {{"FTBANKAADI", QStringLiteral("BANKA ") + n}, {"FTBANKAHESAPNO", n}});
        ekle("FTMASRAFFIRMA", {{"KOD1", QStringLiteral("S") + n}, {"ADI", QStringLiteral("SATICI ") + n}});
        ekle("QVD_MASRAFTIPLERI", {{"KODU", QStringLiteral("M") + n}, {"ADI", QStringLiteral("MASRAF ") + n}, {"IPTAL", 0}});
        ekle("FTDEKONTBELGE", {{"FTDEKONTBELGENO", i}, {"FTDEKONTBELGEADI", QStringLiteral("BELGE ") + n},
                               {"FTDUCRETTIPI", 0}, {"FTKELVOFRDAHIL", 0}});
        ekle("KOMISYONTIPI", {{"KODU", QStringLiteral("GZ") + n}, {"ADI", QStringLiteral("KOMİSYON ") + n}, {"IPTAL", 0}});
    }
    struct Durum {
        const char* ad;
        std::function<QDialog*()> ac;
        Dataset* TDM1::*dataset;
        bool gezgin;
    };
    const Durum durumlar[] = {
        {"Bankalar", [&] { return new TfrmBanka(dm()); }, &TDM1::AQFtBanka, true},
        {"Gider Fişi Türleri", [&] { return new TfrmGiderFisiTuru(dm()); }, &TDM1::AQGiderFisiTuru, true},
        {"Masraf Satıcı Firmalar", [&] { return new TfrmMasrafSatici(dm()); }, &TDM1::AQFTMasrafFirma, true},
        {"Masraf Tipleri", [&] { return new TfrmMasrafTipleri(dm()); }, &TDM1::AQQVD_MasrafTipleri, true},
        {"Dekont Belgeleri", [&] { return new TfrmDekontBelge(dm()); }, &TDM1::AQDekontBelge, true},
        {"Gider Türü Seçimi", [&] { return new TfrmGiderFisiTuruSec(dm()); }, &TDM1::AQGiderFisiTuru, true},
        {"Dekont Belge Seçimi", [&] { return new TfrmDekontBelgeSec(dm()); }, &TDM1::AQDekontBelge, true},
        {"Banka Seçimi", [&] { return new TfrmBankaSec(dm()); }, &TDM1::AQFtBanka, true},
        {"Komisyon Tipleri", [&] { return new TfrmKomisyonTipi(dm()); }, &TDM1::AQKomisyonTipi, false},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        std::unique_ptr<QDialog> w(d.ac());
        w->show();
        QApplication::processEvents();
        auto* gezgin = w->findChild<RecordNavigator*>();
        if (d.gezgin)
            GezginiDene(gezgin, *(dm().*d.dataset), w->findChild<QTableView*>());
        else
            EXPECT_EQ(gezgin, nullptr);
        w->reject();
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

// After an import of a long file the sellers' list holds the rows on screen,
// not the file: it is read page by page in the order of the sellers' keys,
// and its search asks the database instead of reading every page.
TEST_F(GiderKodTablolari, SaticiListesiSayfaSayfaOkunur)
{
    QByteArray icerik;
    for (int i = 0; i < 3000; ++i)
        icerik += "S" + QByteArray::number(i) + ";;;SATICI " + QByteArray::number(i) + ";;;;;;;;;;\r\n";
    QFile f(klasor().filePath(QStringLiteral("saticilar.csv")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(icerik);
    f.close();

    TfrmMasrafSatici liste(dm());
    liste.show();
    liste.DosyaSec = [&] { return f.fileName(); };
    liste.BitBtnDosyadanYukle->click();
    ASSERT_TRUE(mesajlar.shown().isEmpty()) << mesajlar.shown().join(" | ").toStdString();
    Dataset& ds = liste.dataset();
    ASSERT_EQ(ds.recordCount(), 3000);
    EXPECT_FALSE(DatasetWindow::isRowInMemory(ds, 2999));

    auto ara = [&](const char* metin, QPushButton* dugme) {
        liste.EditAra->setText(QString::fromUtf8(metin));
        dugme->click();
        return ds.field("KOD1").asString();
    };
    EXPECT_EQ(ara("satıcı 2500", liste.BitBtnAra), "S2500");
    EXPECT_EQ(liste.DBGrid1->currentIndex().row(), 2500);
    EXPECT_FALSE(DatasetWindow::isRowInMemory(ds, 1500)) << "the search read the pages before the row";
    EXPECT_EQ(ara("SATICI 25", liste.BitBtnSonraki), "S2501");
    EXPECT_EQ(ara("SATICI 2999", liste.BitBtnSonraki), "S2999");
    EXPECT_EQ(ara("SATICI 25", liste.BitBtnSonraki), "S25") << "from the start again";
    EXPECT_EQ(ara("YOK BÖYLE", liste.BitBtnAra), "S25") << "no match: where it was";
}

// A seller from Łódź on the server, whose code page has no Ł and no Ź: the
// import refuses the file by the line and the value's label, storing
// nothing, and a search for those letters finds nothing and says nothing,
// as any search that finds nothing (no row of the server can hold them).
// The embedded file keeps every letter: all three stored, and found.
TEST_F(GiderKodTablolari, KodSayfasindaOlmayanHarfler)
{
    const QString dosya = klasor().filePath(QStringLiteral("lodz.csv"));
    {
        QFile f(dosya);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("S1;;;BİRİNCİ;;;;;;;;;;\r\nS2;;;ŁÓDŹ TRANS;;;;;;;;;;\r\nS3;;;ÜÇÜNCÜ;;;;;;;;;;\r\n").toUtf8());
    }
    TfrmMasrafSatici liste(dm());
    liste.show();
    liste.DosyaSec = [&] { return dosya; };
    liste.BitBtnDosyadanYukle->click();
    Dataset& ds = liste.dataset();
    if (sqlServerRun()) {
        EXPECT_EQ(mesajlar.shown(),
                  QStringList{QStringLiteral(
                      "HATA: Masraf satıcı firma dosyasının 2. satırı yüklenemedi! \"Adı\" (4. bilgi) değerindeki 'Ł', "
                      "'Ź' harfleri veritabanında saklanamaz: veritabanının metinleri Türkçe kod sayfasında "
                      "(Windows-1254) tutulur ve bu sayfada bu harfler yok. Dosyadan hiçbir kayıt yüklenmedi.")});
        EXPECT_EQ(sayi("SELECT COUNT(*) FROM FTMASRAFFIRMA"), 0);
        ekle("FTMASRAFFIRMA", {{"KOD1", "S1"}, {"ADI", "BİRİNCİ"}});
        ekle("FTMASRAFFIRMA", {{"KOD1", "S3"}, {"ADI", "ÜÇÜNCÜ"}});
        ds.close();
        ds.open();
    } else {
        EXPECT_TRUE(mesajlar.shown().isEmpty()) << mesajlar.shown().join(" | ").toStdString();
        EXPECT_EQ(deger("SELECT ADI FROM FTMASRAFFIRMA WHERE KOD1 = 'S2'").toString(), QStringLiteral("ŁÓDŹ TRANS"));
    }
    ASSERT_TRUE(ds.isWindowed());
    mesajlar.clear();
    ds.first();
    liste.EditAra->setText(QStringLiteral("łódź"));
    liste.BitBtnAra->click();
    EXPECT_TRUE(mesajlar.shown().isEmpty()) << mesajlar.shown().join(" | ").toStdString();
    EXPECT_EQ(ds.field("KOD1").asString(), sqlServerRun() ? "S1" : "S2");
}

} // namespace
} // namespace test_gider_kod_tablolari
