// The address book: the entry form's checks, the delete with its rights and
// confirmation, and the import of a spreadsheet written here.
#include "SchemaTestDb.h"
#include "TestBackEnd.h"
#include "XlsYazici.h"

#include "core/DM1.h"
#include "core/address/AdresIceAktarma.h"
#include "core/address/AdresKurallari.h"
#include "core/address/TFrmAdresSilUyari.h"
#include "core/address/TfrmAdres.h"
#include "core/address/TfrmAdresGir.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/DatasetWindow.h"
#include "platform/ui/Messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QHeaderView>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <xlsxwriter.h>

namespace test_adres {
using namespace kf;
using namespace kf::test;

namespace {

// Runs `yap` on the next modal dialog of type T once it is on screen.
template <class T>
void modaldaYap(std::function<void(T*)> yap)
{
    auto* z = new QTimer;
    z->setInterval(5);
    QObject::connect(z, &QTimer::timeout, [z, yap] {
        auto* d = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!d)
            return;
        z->stop();
        z->deleteLater();
        yap(d);
    });
    z->start();
}

// Typing that may hold Turkish letters (the test library's key clicks take
// ASCII only); the edit treats it as typed.
void yaz(QLineEdit* e, const QString& metin)
{
    e->selectAll();
    e->insert(metin);
}

class Adres : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::unique_ptr<TDM1> dm;
    Connection* c = nullptr;
    ScriptedMessages mesajlar;

    void SetUp() override
    {
        auto baglanti = openProgramDb(dir);
        c = baglanti.get();
        dm = std::make_unique<TDM1>(std::move(baglanti));
        dm->Kullanici.SuperKullanici = 1;
        c->exec(QStringLiteral("INSERT INTO ADRES (ADRESSAHIBICINSI, ADI, VERGINO, KIMLIKTURUKODU, FIRMAREFERANS, IPTAL) "
                               "VALUES (0, 'YERLİ A.Ş.', '1234567890', 1, 'R2', 1)"));
        c->exec(QStringLiteral("INSERT INTO ADRES (ADRESSAHIBICINSI, ADI) VALUES (1, 'FOREIGN LTD')"));
    }
    void TearDown() override
    {
        EXPECT_TRUE(mesajlar.unexpected().isEmpty()) << mesajlar.unexpected().join(" | ").toStdString();
    }
    QVariant deger(const QString& sql) { return c->scalar(sql); }
    // The import of `dosya` from its first row, confirmed, as the user starts it.
    void ekrandanYukle(TfrmAdres& liste, const QString& dosya)
    {
        liste.DosyaSec = [dosya](QWidget*) { return dosya; };
        liste.IlkSatirKutusu->setValue(1);
        liste.show();
        mesajlar.expectQuestion(QStringLiteral("Onaylıyor musunuz?"), true);
        liste.ExcelDugmesi->click();
    }
    qint64 adresSayisi() { return deger(QStringLiteral("SELECT COUNT(*) FROM ADRES")).toLongLong(); }
};

TEST(AdresKurallari, PostaKodu)
{
    for (const char* iyi : {"", "34000", "06"})
        EXPECT_TRUE(PostaKoduHatasi(QString::fromLatin1(iyi)).isEmpty()) << iyi;
    for (const char* kotu : {"34A00", "34 000", "ABC"})
        EXPECT_TRUE(PostaKoduHatasi(QString::fromLatin1(kotu)).startsWith(QStringLiteral("Hata: Posta kodu"))) << kotu;
}

// A new foreign firm whose tax number a domestic firm already uses: the
// question lists that firm and Yes saves; editing never asks.
TEST_F(Adres, AyniVergiNoSorulurEvetleKaydedilir)
{
    dm->SecilenAdresTipi = 1;
    TfrmAdres liste(*dm);
    liste.show();
    const qint64 once = adresSayisi();
    mesajlar.expectQuestion(QStringLiteral("YERLİ A.Ş. (Yurt İçi Firma) Vergi No: 1234567890"), true);
    modaldaYap<TfrmAdresGir>([](TfrmAdresGir* f) {
        yaz(f->kutu("ADI"), QStringLiteral("yeni dış firma"));
        yaz(f->kutu("VERGINO"), QStringLiteral("1234567890"));
        f->KaydetDugmesi->click();
    });
    liste.YeniDugmesi->click();
    EXPECT_EQ(adresSayisi(), once + 1);
    EXPECT_TRUE(mesajlar.unusedAnswers().isEmpty());
    EXPECT_EQ(deger(QStringLiteral("SELECT ADRESSAHIBICINSI FROM ADRES WHERE ADI = 'YENİ DIŞ FİRMA'")).toInt(), 1);
    EXPECT_EQ(deger(QStringLiteral("SELECT KIMLIKTURUKODU FROM ADRES WHERE ADI = 'YENİ DIŞ FİRMA'")).toInt(), 1);

    // No keeps the form open on the tax number; nothing is saved.
    mesajlar.expectQuestion(QStringLiteral("Bu yeni adresi yinede kaydetmek istiyor musunuz?"), false);
    bool acikKaldi = false;
    modaldaYap<TfrmAdresGir>([&](TfrmAdresGir* f) {
        yaz(f->kutu("VERGINO"), QStringLiteral("1234567890"));
        f->KaydetDugmesi->click();
        acikKaldi = f->isVisible();
        f->KapatDugmesi->click();
    });
    liste.YeniDugmesi->click();
    EXPECT_TRUE(acikKaldi);
    EXPECT_EQ(adresSayisi(), once + 1);

    // Editing the one just saved asks nothing.
    mesajlar.clear();
    ASSERT_TRUE(dm->DsAdres->locate("ADI", QStringLiteral("YENİ DIŞ FİRMA")));
    modaldaYap<TfrmAdresGir>([](TfrmAdresGir* f) {
        yaz(f->kutu("CADDE"), QStringLiteral("cadde: 1; no+2"));
        f->kutu("CADDE")->editingFinished();
        f->KaydetDugmesi->click();
    });
    liste.GuncelleDugmesi->click();
    EXPECT_TRUE(mesajlar.shown().isEmpty()) << mesajlar.shown().join(" | ").toStdString();
    // Cleaned on leaving: no separators another program would split on.
    EXPECT_EQ(deger(QStringLiteral("SELECT CADDE FROM ADRES WHERE ADI = 'YENİ DIŞ FİRMA'")).toString(),
              QStringLiteral("CADDE  1  NO 2"));
}

TEST_F(Adres, KayitKontrolleri)
{
    dm->SecilenAdresTipi = 0;
    TfrmAdres liste(*dm);
    liste.show();
    const qint64 once = adresSayisi();
    modaldaYap<TfrmAdresGir>([this](TfrmAdresGir* f) {
        yaz(f->kutu("ADI"), QStringLiteral("POSTA"));
        yaz(f->kutu("POSTAKODU"), QStringLiteral("34A00"));
        f->KaydetDugmesi->click();
        EXPECT_EQ(f->focusWidget(), f->kutu("POSTAKODU"));
        // The union needs its secretariat first.
        f->BirlikSecDugmesi->click();
        EXPECT_EQ(mesajlar.shown().value(1),
                  QStringLiteral("HATA: \"Genel Sekreterlik Kodu\" seçilmeden \"Birlik Kodu\" seçilemez!"));
        // Relations need a saved address.
        f->IliskiEkleDugmesi->click();
        f->KapatDugmesi->click();
    });
    liste.YeniDugmesi->click();
    EXPECT_EQ(mesajlar.shown(),
              (QStringList{QStringLiteral("Hata: Posta kodu alanına alfanümerik bilgi girişi yapılmış! Sadece sayısal "
                                          "bilgi giriniz..."),
                           QStringLiteral("HATA: \"Genel Sekreterlik Kodu\" seçilmeden \"Birlik Kodu\" seçilemez!"),
                           QStringLiteral("HATA: Önce adres kaydını yaparak firma ilişkilendirmesi yapın.")}));
    EXPECT_EQ(adresSayisi(), once);
}

// "Kaydet" on a supplier form without a name (nothing typed, or blanks)
// stores nothing: the firm would be a blank line wherever suppliers are picked.
TEST_F(Adres, AdsizAdresKaydedilmez)
{
    dm->SecilenAdresTipi = 7;
    TfrmAdres liste(*dm);
    liste.show();
    const qint64 once = adresSayisi();
    for (const char* ad : {"", "   "}) {
        SCOPED_TRACE(ad);
        mesajlar.clear();
        modaldaYap<TfrmAdresGir>([&](TfrmAdresGir* f) {
            yaz(f->kutu("ADI"), QString::fromLatin1(ad));
            yaz(f->kutu("VERGINO"), QStringLiteral("4840847211"));
            f->KaydetDugmesi->click();
            EXPECT_EQ(f->focusWidget(), f->kutu("ADI"));
            EXPECT_TRUE(f->isVisible());
            f->KapatDugmesi->click();
        });
        liste.YeniDugmesi->click();
        EXPECT_EQ(mesajlar.shown(), QStringList{QStringLiteral("HATA: Adı girilmemiş! Kayıt yapılamaz.")});
        EXPECT_EQ(adresSayisi(), once);
    }
}

// Names are kept in Turkish upper case: "Araştır", "Sonraki" and the search
// as one types find them however the key is typed, and the box shows the
// capitals it searches for.
TEST_F(Adres, AramaKucukHarfleYazilaniBulur)
{
    for (const char* ad : {"ÖZ KIRTASİYE", "İSTANBUL TİC", "ANKARA İSTANBUL NAKLİYE"})
        c->exec(QStringLiteral("INSERT INTO ADRES (ADRESSAHIBICINSI, ADI) VALUES (0, :A)"), {{"A", QString::fromUtf8(ad)}});
    dm->SecilenAdresTipi = 0;
    TfrmAdres liste(*dm);
    liste.show();
    QCoreApplication::processEvents();
    auto bulunan = [&] { return dm->DsAdres->field(QStringLiteral("ADI")).asString(); };
    const struct {
        const char* yazilan;
        const char* bulunan;
        const char* kutuda;
    } durumlar[] = {{"istanbul", "İSTANBUL", "İSTANBUL"},
                    {"öz", "ÖZ KIRTASİYE", "ÖZ"},
                    {"Kırtasiye", "ÖZ KIRTASİYE", "KIRTASİYE"}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.yazilan);
        dm->DsAdres->first();
        yaz(liste.AramaKutusu, QString::fromUtf8(d.yazilan));
        EXPECT_EQ(liste.AramaKutusu->text(), QString::fromUtf8(d.kutuda));
        liste.ArastirDugmesi->click();
        EXPECT_TRUE(bulunan().contains(QString::fromUtf8(d.bulunan))) << bulunan().toStdString();
    }
    // "Sonraki" goes on to the next name holding it.
    yaz(liste.AramaKutusu, QStringLiteral("istanbul"));
    liste.ArastirDugmesi->click();
    const QString ilk = bulunan();
    liste.SonrakiDugmesi->click();
    EXPECT_NE(bulunan(), ilk);
    EXPECT_TRUE(bulunan().contains(QStringLiteral("İSTANBUL"))) << bulunan().toStdString();
}

// The name column takes what the others leave; the short columns keep to
// their texts instead of the last one taking most of the width.
TEST_F(Adres, ListeSutunlariIcerigeGore)
{
    c->exec(QStringLiteral("INSERT INTO ADRES (ADRESSAHIBICINSI, ADI, VERGINO) VALUES (0, :A, '9876543210')"),
            {{"A", QStringLiteral("ÇUKUROVA ULUSLARARASI TAŞIMACILIK VE GÜMRÜK MÜŞAVİRLİĞİ LTD. ŞTİ.")}});
    dm->SecilenAdresTipi = 0;
    TfrmAdres liste(*dm);
    liste.resize(1000, 600);
    liste.show();
    QCoreApplication::processEvents();
    QTableView* g = liste.Grid;
    const int ad = g->columnWidth(0);
    for (int i = 1; i < g->model()->columnCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(ad, g->columnWidth(i));
        EXPECT_GE(g->columnWidth(i), g->horizontalHeader()->sectionSizeHint(i)) << "header cut";
    }
    const int vergiNo = 3;
    EXPECT_LT(g->columnWidth(vergiNo), g->viewport()->width() / 4);
}

TEST_F(Adres, SilmeYetkiVeOnay)
{
    dm->SecilenAdresTipi = 0;
    TfrmAdres liste(*dm);
    liste.show();
    const qint64 once = adresSayisi();

    dm->Kullanici.SuperKullanici = 0;
    liste.SilDugmesi->click();
    EXPECT_EQ(mesajlar.shown(),
              QStringList{QStringLiteral("HATA: Adres bilgisini silebilmeniz için TAM YETKİLİ kullanıcı olmanız gerekir!")});
    mesajlar.clear();

    // Without the box ticked the warning stays; ticked, the address goes.
    dm->Kullanici.SuperKullanici = 1;
    modaldaYap<TFrmAdresSilUyari>([this](TFrmAdresSilUyari* u) {
        u->SilDugmesi->click();
        EXPECT_EQ(mesajlar.shown(),
                  QStringList{QStringLiteral("HATA: Adresi silmek için onay kutucuğunu işaretlemeniz gerekir!")});
        EXPECT_TRUE(u->isVisible());
        u->OnayKutusu->click();
        u->SilDugmesi->click();
    });
    liste.SilDugmesi->click();
    EXPECT_EQ(adresSayisi(), once - 1);

    // The list of that kind is empty now: nothing happens.
    mesajlar.clear();
    liste.SilDugmesi->click();
    liste.GuncelleDugmesi->click();
    EXPECT_TRUE(mesajlar.shown().isEmpty());
}

// A workbook written here, as an office would fill it.
QString kitapYaz(const QString& dosya, const QList<QStringList>& satirlar)
{
    lxw_workbook* k = workbook_new(dosya.toUtf8().constData());
    lxw_worksheet* s = workbook_add_worksheet(k, nullptr);
    for (int r = 0; r < satirlar.size(); ++r)
        for (int col = 0; col < satirlar[r].size(); ++col) {
            const QString& h = satirlar[r][col];
            if (h.isEmpty())
                continue;
            bool sayi = false;
            const double d = h.toDouble(&sayi);
            if (sayi && (col == 9 || col == 12))
                worksheet_write_number(s, lxw_row_t(r), lxw_col_t(col), d, nullptr);
            else
                worksheet_write_string(s, lxw_row_t(r), lxw_col_t(col), h.toUtf8().constData(), nullptr);
        }
    workbook_close(k);
    return dosya;
}

// The sheet an office fills: Turkish text, numbers in the tax-number and
// tax-kind columns, blank rows (two do not end the list, the fourth does), an
// existing reference of another kind, and a row without a reference.
QList<QStringList> ornekAdresSatirlari()
{
    const QStringList bos(13);
    return {
        {"Ref", "Adı", "Adres", "PK", "İlçe", "Şehir", "Tel", "Fax", "VD", "VN", "Posta", "Ülke", "Tip"},
        {"R1", "ŞİRKET İĞDIR", "Çarşı Cad. 5", "76000", "Merkez", "Iğdır", "0476", "0477", "Iğdır VD",
         "9876543210", "a@b.com", "052", "2"},
        bos,
        bos,
        {"R2", "YERLİ A.Ş. YENİ", "", "", "Kadıköy", "İstanbul", "", "", "", "", "", "", ""},
        {"", "REFERANSSIZ", "", "", "", "", "", "", "", "", "", "", ""},
        bos,
        bos,
        bos,
        bos,
        {"R3", "SONRAKİ", "", "", "", "", "", "", "", "", "", "", ""},
    };
}

// The same book as an old-format .xls, written by python3-xlwt with the same
// cells as numbers; empty when it cannot be written.
QString eskiKitapYaz(const QString& dosya, const QList<QStringList>& satirlar)
{
    QJsonArray tablo;
    for (const QStringList& satir : satirlar)
        tablo.append(QJsonArray::fromStringList(satir));
    static const char* betik = R"(
import json, sys, xlwt
satirlar = json.load(sys.stdin)
k = xlwt.Workbook(encoding="utf-8")
s = k.add_sheet("Adresler")
for r, satir in enumerate(satirlar):
    for c, h in enumerate(satir):
        if not h:
            continue
        try:
            s.write(r, c, int(h) if c in (9, 12) else h)
        except ValueError:
            s.write(r, c, h)
k.save(sys.argv[1])
)";
    if (!xlwtIleYaz(betik, {dosya}, QJsonDocument(tablo).toJson(QJsonDocument::Compact)))
        return {};
    return dosya;
}

// Imports the sample sheet in either format; the rows must land alike.
class AdresYukleme : public Adres, public ::testing::WithParamInterface<const char*> {
protected:
    QString ornekKitap()
    {
        const QString uzanti = QString::fromLatin1(GetParam());
        const QString dosya = dir.filePath(QStringLiteral("adresler.") + uzanti);
        return uzanti == u"xls" ? eskiKitapYaz(dosya, ornekAdresSatirlari()) : kitapYaz(dosya, ornekAdresSatirlari());
    }
};

TEST_P(AdresYukleme, SatirlarEslenir)
{
    const QString dosya = ornekKitap();
    ASSERT_FALSE(dosya.isEmpty());
    dm->SecilenAdresTipi = 7;
    TfrmAdres liste(*dm);
    liste.DosyaSec = [dosya](QWidget*) { return dosya; };
    liste.show();
    EXPECT_FALSE(liste.AdresTuruKutusu->isEnabled());
    const qint64 once = adresSayisi();
    mesajlar.expectQuestion(QStringLiteral("Dosyasından adres listesi verileriniz yüklenecektir."), true);
    liste.ExcelDugmesi->click();
    EXPECT_EQ(mesajlar.shown().last(), QStringLiteral("İşlem Tamamlandı."));
    EXPECT_EQ(adresSayisi(), once + 1);

    Dataset r1(c);
    r1.setSql(QStringLiteral("SELECT * FROM ADRES WHERE FIRMAREFERANS = 'R1'"));
    r1.open();
    ASSERT_EQ(r1.recordCount(), 1);
    const struct {
        const char* sutun;
        QString deger;
    } beklenen[] = {{"ADRESSAHIBICINSI", "7"},      {"ADI", "ŞİRKET İĞDIR"},     {"CADDE", "Çarşı Cad. 5"},
                    {"POSTAKODU", "76000"},         {"ILILCE", "Merkez / Iğdır"}, {"EFATURAILCE", "Merkez"},
                    {"EFATURAIL", "Iğdır"},         {"TELEFON1", "0476"},        {"FAKSNO1", "0477"},
                    {"VERGIDAIRESI", "Iğdır VD"},   {"VERGINO", "9876543210"},   {"KIMLIKTURUKODU", "1"},
                    {"EMAIL", "a@b.com"},           {"ULKEKODU", "052"},         {"VERGINOTIPI", "2"},
                    {"MALIMUSAVIRKENDISI", "0"}};
    for (const auto& b : beklenen)
        EXPECT_EQ(r1.field(QString::fromLatin1(b.sutun)).asString(), b.deger) << b.sutun;

    // The existing reference was updated in its own kind and is valid again.
    EXPECT_EQ(deger(QStringLiteral("SELECT ADI FROM ADRES WHERE FIRMAREFERANS = 'R2'")).toString(),
              QStringLiteral("YERLİ A.Ş. YENİ"));
    EXPECT_EQ(deger(QStringLiteral("SELECT ADRESSAHIBICINSI FROM ADRES WHERE FIRMAREFERANS = 'R2'")).toInt(), 0);
    EXPECT_EQ(deger(QStringLiteral("SELECT KIMLIKTURUKODU FROM ADRES WHERE FIRMAREFERANS = 'R2'")).toInt(), 2);
    // Both are valid as stored, not only as read: the pick lists' filter
    // "IPTAL <> 1" would leave out an address whose flag is empty.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM ADRES WHERE FIRMAREFERANS IN ('R1', 'R2') AND IPTAL = 0")).toInt(), 2);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM ADRES WHERE FIRMAREFERANS = 'R3' OR ADI = 'REFERANSSIZ'")).toInt(), 0);
    // The list shows the kind's addresses again.
    EXPECT_EQ(dm->DsAdres->recordCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Bicimler, AdresYukleme, ::testing::Values("xlsx", "xls"),
                         [](const auto& i) { return std::string(i.param); });

// A row the import cannot store stops it, and the file stores nothing: all
// rows go in one transaction (the rows before the error used to stay).
TEST_F(Adres, YuklemeHatasindaHicbirSatirKalmaz)
{
    const QString dosya = kitapYaz(dir.filePath("hatali.xlsx"),
                                   {{"R5", "BİR", "", "", "", "", "", "", "", "", "", "", "0"},
                                    {"R6", "İKİ", "", "", "", "", "", "", "", "", "", "", "AEO"}});
    dm->SecilenAdresTipi = 5;
    TfrmAdres liste(*dm);
    ekrandanYukle(liste, dosya);
    // The question, then the error.
    ASSERT_EQ(mesajlar.shown().size(), 2);
    EXPECT_EQ(mesajlar.shown().last(),
              QStringLiteral("HATA: 2. satırın \"Vergi No Tipi\" (13. sütun) değeri \"AEO\" geçerli bir tamsayı değil!"));
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM ADRES WHERE FIRMAREFERANS IN ('R5', 'R6')")).toInt(), 0);
    EXPECT_TRUE(liste.YeniDugmesi->isEnabled());

    // A file that is no readable workbook, in either format, is refused the
    // same way and imports nothing.
    const QByteArray tamXls = [&] {
        QFile x(eskiKitapYaz(dir.filePath("tam.xls"), ornekAdresSatirlari()));
        return x.open(QIODevice::ReadOnly) ? x.readAll() : QByteArray();
    }();
    ASSERT_FALSE(tamXls.isEmpty());
    const struct {
        const char* ad;
        QByteArray icerik;
    } bozuklar[] = {
        {"bozuk.xlsx", "not a workbook"},
        {"bozuk.xls", QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(600, '\x5A')},
        {"kesik.xls", tamXls.left(tamXls.size() / 2)},
    };
    const qint64 once = adresSayisi();
    for (const auto& b : bozuklar) {
        QFile f(dir.filePath(QString::fromLatin1(b.ad)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b.icerik);
        f.close();
        liste.DosyaSec = [&f](QWidget*) { return f.fileName(); };
        mesajlar.clear();
        mesajlar.expectQuestion(QStringLiteral("Onaylıyor musunuz?"), true);
        liste.ExcelDugmesi->click();
        EXPECT_EQ(mesajlar.shown().last(), QStringLiteral("HATA: %1 okunamadı! Dosya bir Excel çalışma kitabı (.xlsx ya "
                                                          "da .xls) değil ya da bozuk.")
                                               .arg(QString::fromLatin1(b.ad)));
        EXPECT_EQ(adresSayisi(), once) << b.ad;
    }
}

// After an import of a long list the book holds the rows on screen, not the
// list: it is read page by page in the Turkish order of the names, an
// address to show is placed without reading the rows before it, and the
// search asks the database instead of reading every page.
TEST_F(Adres, UzunListeSayfaSayfaOkunur)
{
    QList<QStringList> satirlar;
    for (const char* ad : {"ÖZ", "OZAN", "İNCE", "IŞIK", "ÇAĞDAŞ", "CEYLAN"})
        satirlar << QStringList{QString::fromUtf8(ad), QString::fromUtf8(ad), "", "", "", "", "", "", "", "", "", "", "0"};
    for (int i = 0; i < 3000; ++i)
        satirlar << QStringList{QStringLiteral("F%1").arg(i), QStringLiteral("FİRMA %1").arg(i, 4, 10, QLatin1Char('0')),
                                "", "", "", "", "", "", "", "", "", "", "0"};
    const QString dosya = kitapYaz(dir.filePath("uzun.xlsx"), satirlar);
    dm->SecilenAdresTipi = 0;
    int firma2000 = 0;
    {
        TfrmAdres liste(*dm);
        ekrandanYukle(liste, dosya);
        ASSERT_EQ(mesajlar.shown().last(), QStringLiteral("İşlem Tamamlandı."));
        Dataset& ds = *dm->DsAdres;
        const int son = 3000 + 6; // and the kind's one address before the import
        ASSERT_EQ(ds.recordCount(), son + 1);
        EXPECT_FALSE(DatasetWindow::isRowInMemory(ds, son)) << "the list holds every address";
        auto adi = [&](int satir) {
            ds.setRecNo(satir);
            return ds.field(QStringLiteral("ADI")).asString();
        };
        EXPECT_EQ((QStringList{adi(0), adi(1), adi(2), adi(3002), adi(3003), adi(3004), adi(3005)}),
                  (QStringList{"CEYLAN", "ÇAĞDAŞ", "FİRMA 0000", "IŞIK", "İNCE", "OZAN", "ÖZ"}));
        EXPECT_EQ(adi(son), QStringLiteral("YERLİ A.Ş."));

        auto ara = [&](const char* metin, QPushButton* dugme) {
            yaz(liste.AramaKutusu, QString::fromUtf8(metin));
            dugme->click();
            return ds.field(QStringLiteral("ADI")).asString();
        };
        ds.first();
        EXPECT_EQ(ara("firma 2500", liste.ArastirDugmesi), QStringLiteral("FİRMA 2500"));
        EXPECT_EQ(liste.Grid->currentIndex().row(), 2502);
        EXPECT_FALSE(DatasetWindow::isRowInMemory(ds, 1500)) << "the search read the pages before the row";
        EXPECT_EQ(ara("FİRMA 25", liste.SonrakiDugmesi), QStringLiteral("FİRMA 2501"));
        EXPECT_EQ(ara("IŞIK", liste.SonrakiDugmesi), QStringLiteral("IŞIK"));
        EXPECT_EQ(ara("FİRMA 25", liste.SonrakiDugmesi), QStringLiteral("FİRMA 2500")) << "from the start again";
        EXPECT_EQ(ara("YOK BÖYLE", liste.ArastirDugmesi), QStringLiteral("FİRMA 2500")) << "no match: where it was";
        firma2000 = deger(QStringLiteral("SELECT ADRESID FROM ADRES WHERE FIRMAREFERANS = 'F2000'")).toInt();
    }
    dm->AdresGirID = firma2000;
    TfrmAdres liste(*dm);
    liste.show();
    EXPECT_EQ(dm->DsAdres->field(QStringLiteral("ADI")).asString(), QStringLiteral("FİRMA 2000"));
    EXPECT_EQ(dm->DsAdres->recNo(), 2002);
    EXPECT_FALSE(DatasetWindow::isRowInMemory(*dm->DsAdres, 1000));
}

// A letter the server's code page lacks (a Polish firm's name) refuses the
// file as a bad tax-number type does: by the row and the heading of its
// column in the sheet, nothing stored, never by the column's name in the
// database. The embedded file keeps every letter and stores all three.
TEST_F(Adres, KodSayfasindaOlmayanHarfSatiriVeBasligiylaSoylenir)
{
    const QString dosya = kitapYaz(dir.filePath("lodz.xlsx"),
                                   {{"P1", "BİRİNCİ", "", "", "", "", "", "", "", "", "", "", "0"},
                                    {"P2", "ŁÓDŹ TRANS", "", "", "", "", "", "", "", "", "", "", "0"},
                                    {"P3", "ÜÇÜNCÜ", "", "", "", "", "", "", "", "", "", "", "0"}});
    TfrmAdres liste(*dm);
    ekrandanYukle(liste, dosya);
    const QString sayim = QStringLiteral("SELECT COUNT(*) FROM ADRES WHERE FIRMAREFERANS IN ('P1', 'P2', 'P3')");
    if (!sqlServerRun()) {
        EXPECT_EQ(mesajlar.shown().last(), QStringLiteral("İşlem Tamamlandı."));
        EXPECT_EQ(deger(sayim).toInt(), 3);
        EXPECT_EQ(deger(QStringLiteral("SELECT ADI FROM ADRES WHERE FIRMAREFERANS = 'P2'")).toString(),
                  QStringLiteral("ŁÓDŹ TRANS"));
        return;
    }
    EXPECT_EQ(mesajlar.shown().last(),
              QStringLiteral("HATA: 2. satırın \"Adı\" (2. sütun) değerindeki 'Ł', 'Ź' harfleri veritabanında "
                             "saklanamaz: veritabanının metinleri Türkçe kod sayfasında (Windows-1254) tutulur ve bu "
                             "sayfada bu harfler yok. Dosyadan hiçbir adres yüklenmedi; harfleri değiştirip tekrar "
                             "yükleyiniz."));
    EXPECT_EQ(deger(sayim).toInt(), 0);
    EXPECT_TRUE(liste.YeniDugmesi->isEnabled());
}

// Cancelling in the progress window stores nothing: neither the rows already
// written nor the update of an existing reference.
TEST_F(Adres, YuklemeIptalEdilirseHicbirSatirKalmaz)
{
    QList<QStringList> satirlar{{"R2", "YERLİ A.Ş. DEĞİŞTİ", "", "", "", "", "", "", "", "", "", "", "0"}};
    for (int i = 0; i < 50; ++i)
        satirlar << QStringList{QStringLiteral("Y%1").arg(i), QStringLiteral("YENİ %1").arg(i), "", "", "", "", "", "",
                                "", "", "", "", "0"};
    const QString dosya = kitapYaz(dir.filePath("uzun.xlsx"), satirlar);
    TfrmAdres liste(*dm);
    liste.DosyaSec = [dosya](QWidget*) { return dosya; };
    liste.IlkSatirKutusu->setValue(1);
    liste.show();
    const qint64 once = adresSayisi();
    QString baslik;
    // The first step lets the events through: the user cancels there.
    QTimer::singleShot(0, &liste, [&] {
        auto* p = liste.findChild<QProgressDialog*>(QStringLiteral("Progress"));
        ASSERT_NE(p, nullptr);
        baslik = p->labelText();
        p->cancel();
    });
    mesajlar.expectQuestion(QStringLiteral("Onaylıyor musunuz?"), true);
    liste.ExcelDugmesi->click();
    EXPECT_EQ(baslik, QStringLiteral("Adres listesi yükleniyor: uzun.xlsx"));
    EXPECT_EQ(mesajlar.shown().last(), QStringLiteral("BİLGİ: Yükleme iptal edildi; dosyadan hiçbir adres yüklenmedi."));
    EXPECT_EQ(adresSayisi(), once);
    EXPECT_EQ(deger(QStringLiteral("SELECT ADI FROM ADRES WHERE FIRMAREFERANS = 'R2'")).toString(),
              QStringLiteral("YERLİ A.Ş."));
    EXPECT_EQ(liste.findChild<QProgressDialog*>(), nullptr);
    EXPECT_TRUE(liste.YeniDugmesi->isEnabled());
}

} // namespace
} // namespace test_adres
