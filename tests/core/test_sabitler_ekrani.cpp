// The settings screen: every field through the screen into FTSABIT and back
// into the data module, the pool file, the yearly e-invoice numbers, the
// credit query against the integrator stand-in and the FTP test against a
// local FTP server.
#include "FtpSunucusu.h"
#include "SchemaTestDb.h"
#include "standin/IntegratorStandin.h"

#include "core/DM1.h"
#include "core/numbering/YerelFaturaNoDosyasi.h"
#include "core/settings/FtpBaglantiTesti.h"
#include "core/settings/SabitAlanlari.h"
#include "core/settings/SabitleriYukle.h"
#include "core/settings/TfrmSabitEFaturaYil.h"
#include "core/settings/TfrmSabitler.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/ui/IntegerKeys.h"
#include "platform/ui/Messages.h"
#include "platform/ui/MoneyEdit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace test_sabitler_ekrani {
using namespace kf;
using namespace kf::test;

namespace {

class SabitlerEkrani : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::unique_ptr<TDM1> dm;
    Connection* c = nullptr;
    ScriptedMessages mesajlar;

    void SetUp() override
    {
        auto b = openProgramDb(dir);
        c = b.get();
        dm = std::make_unique<TDM1>(std::move(b));
        SabitleriYukle();
        QFile::remove(yerelFaturaNoDosyaYolu());
    }
    void TearDown() override
    {
        EXPECT_TRUE(mesajlar.unexpected().isEmpty()) << mesajlar.unexpected().join(" | ").toStdString();
    }
    static QLineEdit* kutu(TfrmSabitler& f, const char* sutun)
    {
        return qobject_cast<QLineEdit*>(f.kontrol(QString::fromLatin1(sutun)));
    }
    static void yaz(QLineEdit* e, const QString& metin)
    {
        // The test library's key clicks take ASCII only; insert() is typing.
        e->selectAll();
        e->insert(metin);
    }
    QStringList havuzSatirlari()
    {
        QFile f(yerelFaturaNoDosyaYolu());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
};

// Every field goes through its control into the row, and back after the
// reload; a field a control did not reach would show here.
TEST_F(SabitlerEkrani, HerAlanKaydedilirVeGeriOkunur)
{
    std::map<QString, QVariant> beklenen;
    {
        TfrmSabitler f(*dm);
        f.show();
        // The export tab exists for layout 0 only; the layout is set last.
        int sayi = 10;
        for (const SabitAlani& a : SabitAlanlari()) {
            const QString sutun = QString::fromLatin1(a.sutun);
            SCOPED_TRACE(a.sutun);
            if (sutun == QLatin1String("FTFATURATIPI"))
                continue;
            QWidget* w = f.kontrol(sutun);
            ASSERT_TRUE(w);
            w->setEnabled(true);
            Field& alan = dm->AQSabit->field(sutun);
            ++sayi;
            switch (a.kontrol) {
            case SabitKontrolu::Onay: {
                auto* k = qobject_cast<QCheckBox*>(w);
                const bool once = k->isChecked();
                k->click();
                beklenen[sutun] = !once;
                break;
            }
            case SabitKontrolu::Secenek: {
                QAbstractButton* son = f.secenek(sutun)->buttons().last();
                son->click();
                beklenen[sutun] = f.secenek(sutun)->id(son);
                break;
            }
            case SabitKontrolu::Not:
                qobject_cast<QPlainTextEdit*>(w)->insertPlainText(QStringLiteral("dip yazı"));
                beklenen[sutun] = QStringLiteral("dip yazı");
                break;
            case SabitKontrolu::Tutar: {
                auto* e = qobject_cast<MoneyEdit*>(w);
                e->setFocus();
                yaz(e, QString::number(sayi) + QStringLiteral(",5"));
                e->clearFocus();
                beklenen[sutun] = QString::number(sayi) + QStringLiteral(",5");
                break;
            }
            default: {
                auto* e = qobject_cast<QLineEdit*>(w);
                const bool sayiAlani = alan.type() == FieldType::Integer;
                const QString metin = sayiAlani ? QString::number(sayi)
                                      : a.kontrol == SabitKontrolu::Metin ? QStringLiteral("çiğ")
                                                                          : QStringLiteral("çiğ %1").arg(sayi);
                yaz(e, metin);
                // Typed letters of the plain tabs become Turkish capitals.
                beklenen[sutun] = a.kontrol == SabitKontrolu::Metin && !sayiAlani ? QStringLiteral("ÇİĞ") : metin;
                break;
            }
            }
        }
        f.secenek(QStringLiteral("FTFATURATIPI"))->button(3)->click();
        beklenen[QStringLiteral("FTFATURATIPI")] = 3;
        yaz(kutu(f, "EFATURAHARFGRUBU"), QStringLiteral("abc"));
        yaz(kutu(f, "EARSIVHARFGRUBU"), QStringLiteral("def"));
        beklenen[QStringLiteral("EFATURAHARFGRUBU")] = QStringLiteral("ABC");
        beklenen[QStringLiteral("EARSIVHARFGRUBU")] = QStringLiteral("DEF");
        f.KaydetDugmesi->click();
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    EXPECT_TRUE(mesajlar.shown().isEmpty()) << mesajlar.shown().join(" | ").toStdString();

    Dataset satir(c);
    satir.setSql(QStringLiteral("SELECT * FROM FTSABIT"));
    satir.open();
    ASSERT_EQ(satir.recordCount(), 1);
    for (const auto& [sutun, deger] : beklenen) {
        const Field& f = satir.field(sutun);
        if (deger.typeId() == QMetaType::Bool)
            EXPECT_EQ(f.asBoolean(), deger.toBool()) << sutun.toStdString();
        else if (deger.typeId() == QMetaType::Int)
            EXPECT_EQ(f.asInteger(), deger.toInt()) << sutun.toStdString();
        else
            EXPECT_EQ(f.asString(), deger.toString()) << sutun.toStdString();
    }
    // The data module sees them after the reload.
    SabitleriYukle();
    EXPECT_EQ(dm->Sabit.FaturaTuru, 3);
    EXPECT_EQ(dm->Sabit.EFaturaHarfGrubu, QStringLiteral("ABC"));
    EXPECT_EQ(dm->Sabit.EFaturaService, 2);
    EXPECT_EQ(dm->Sabit.AcilisKacGunluk, 5);
}

TEST_F(SabitlerEkrani, SeriKontroluVeKapatKaydetmez)
{
    const QString once = c->scalar(QStringLiteral("SELECT FTUNVAN FROM FTSABIT")).toString();
    {
        TfrmSabitler f(*dm);
        f.show();
        yaz(kutu(f, "EFATURAHARFGRUBU"), QStringLiteral(" AB "));
        yaz(kutu(f, "EARSIVHARFGRUBU"), QStringLiteral("XYZ"));
        yaz(kutu(f, "FTUNVAN"), QStringLiteral("YENİ ÜNVAN"));
        f.KaydetDugmesi->click();
        EXPECT_EQ(mesajlar.shown(),
                  QStringList{QStringLiteral("HATA: eFatura Harf Seri bilgisi en az 3 karakter uzunluğunda olmalıdır!")});
        EXPECT_TRUE(f.isVisible());
        f.KapatDugmesi->click();
    }
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT FTUNVAN FROM FTSABIT")).toString(), once);
    // The pool file was written on opening, even without a save.
    EXPECT_EQ(havuzSatirlari(), (QStringList{"A", "1"}));
}

TEST_F(SabitlerEkrani, YerelHavuzDosyasi)
{
    const struct {
        const char* seri;
        const char* no;
        QStringList satirlar;
    } vakalar[] = {
        {" AB", "", {"AB", "1"}},
        {"ABCD", " 42 ", {"ABC", "42"}},
    };
    for (const auto& v : vakalar) {
        TfrmSabitler f(*dm);
        f.show();
        yaz(kutu(f, "EFATURAHARFGRUBU"), QStringLiteral("EFA"));
        yaz(kutu(f, "EARSIVHARFGRUBU"), QStringLiteral("EAR"));
        f.YerelSeriKutusu->setText(QString::fromLatin1(v.seri));
        f.YerelNoKutusu->setText(QString::fromLatin1(v.no));
        f.KaydetDugmesi->click();
        EXPECT_EQ(havuzSatirlari(), v.satirlar) << v.seri;
    }
    // The screen shows what the file holds.
    TfrmSabitler f(*dm);
    EXPECT_EQ(f.YerelSeriKutusu->text(), QStringLiteral("ABC"));
    EXPECT_EQ(f.YerelNoKutusu->text(), QStringLiteral("42"));
}

TEST_F(SabitlerEkrani, VeriCikarSekmesiSadeceTasarim0)
{
    auto sekmeVar = [this] {
        TfrmSabitler f(*dm);
        for (int i = 0; i < f.Sayfalar->count(); ++i)
            if (f.Sayfalar->tabText(i) == QStringLiteral("Veri Çıkar Ayarlar"))
                return true;
        return false;
    };
    EXPECT_TRUE(sekmeVar());
    c->exec(QStringLiteral("UPDATE FTSABIT SET FTFATURATIPI = 3"));
    EXPECT_FALSE(sekmeVar());
}

// Folders are paths: on this system their case is part of the name, so a
// typed or picked folder is stored exactly as it stands.
TEST_F(SabitlerEkrani, VeriCikarKlasorleriYazildigiGibiKalir)
{
    {
        TfrmSabitler f(*dm);
        f.KlasorSec = [](QWidget*, const QString&) { return QStringLiteral("/home/ali/Yedek/x.xml"); };
        f.show();
        for (int i = 0; i < f.Sayfalar->count(); ++i)
            if (f.Sayfalar->tabText(i) == QStringLiteral("Veri Çıkar Ayarlar"))
                f.Sayfalar->setCurrentIndex(i);
        QLineEdit* ana = kutu(f, "FTEXPORTFOLDER");
        QLineEdit* yedek = kutu(f, "FTEXPORTFOLDER2");
        yaz(ana, QStringLiteral("/home/ali/dışa"));
        EXPECT_EQ(ana->text(), QStringLiteral("/home/ali/dışa"));
        QList<QToolButton*> seciciler;
        for (QToolButton* b : f.findChildren<QToolButton*>())
            if (b->text() == QStringLiteral(". . ."))
                seciciler << b;
        ASSERT_EQ(seciciler.size(), 2);
        seciciler.last()->click();
        EXPECT_EQ(yedek->text(), QStringLiteral("/home/ali/Yedek/"));
        yaz(kutu(f, "EFATURAHARFGRUBU"), QStringLiteral("ABC"));
        yaz(kutu(f, "EARSIVHARFGRUBU"), QStringLiteral("DEF"));
        f.KaydetDugmesi->click();
    }
    Dataset satir(c);
    satir.setSql(QStringLiteral("SELECT FTEXPORTFOLDER, FTEXPORTFOLDER2 FROM FTSABIT"));
    satir.open();
    EXPECT_EQ(satir.field(QStringLiteral("FTEXPORTFOLDER")).asString(), QStringLiteral("/home/ali/dışa"));
    EXPECT_EQ(satir.field(QStringLiteral("FTEXPORTFOLDER2")).asString(), QStringLiteral("/home/ali/Yedek/"));
}

TEST_F(SabitlerEkrani, YeniEFaturaYili)
{
    c->exec(QStringLiteral("INSERT INTO FTEFATURASIRA (EFATURASIRAYIL, EFATURASIRANO, EARSIVSIRANO) VALUES (2025, 7, 8)"));
    const int sonYil = c->scalar(QStringLiteral("SELECT MAX(EFATURASIRAYIL) FROM FTEFATURASIRA")).toInt();
    const int satirlar = c->scalar(QStringLiteral("SELECT COUNT(*) FROM FTEFATURASIRA")).toInt();
    TfrmSabitler f(*dm);
    f.show();
    auto yeniYil = [&](std::function<void(TfrmSabitEFaturaYil*)> yap) {
        auto* z = new QTimer;
        z->setInterval(5);
        QObject::connect(z, &QTimer::timeout, [z, yap] {
            if (auto* d = qobject_cast<TfrmSabitEFaturaYil*>(QApplication::activeModalWidget())) {
                z->stop();
                z->deleteLater();
                yap(d);
            }
        });
        z->start();
        f.EFaturaYilEkleDugmesi->click();
    };
    yeniYil([sonYil](TfrmSabitEFaturaYil* d) {
        EXPECT_EQ(d->YilKutusu->text(), QString::number(sonYil + 1));
        d->KaydetDugmesi->click();
    });
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT EFATURASIRANO + EARSIVSIRANO FROM FTEFATURASIRA WHERE EFATURASIRAYIL = :Y"),
                          {{"Y", sonYil + 1}})
                  .toInt(),
              2);
    // A year that exists is refused and the dialog stays.
    yeniYil([this](TfrmSabitEFaturaYil* d) {
        yaz(d->YilKutusu, QStringLiteral("2025"));
        d->KaydetDugmesi->click();
        EXPECT_TRUE(d->isVisible());
        d->KapatDugmesi->click();
    });
    EXPECT_EQ(mesajlar.shown(),
              QStringList{QStringLiteral("HATA: 2025 Yılı zaten mevcuttur! Tekrar girilemez. Lütfen düzeltiniz.")});
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM FTEFATURASIRA")).toInt(), satirlar + 1);
}

// The start number is followed by nine digits in the e-invoice number: a
// tenth cannot be stored.
TEST_F(SabitlerEkrani, EFaturaYiliBaslangicNoDokuzHaneyiGecemez)
{
    TfrmSabitler f(*dm);
    f.show();
    auto* z = new QTimer;
    z->setInterval(5);
    QObject::connect(z, &QTimer::timeout, [this, z] {
        if (auto* d = qobject_cast<TfrmSabitEFaturaYil*>(QApplication::activeModalWidget())) {
            z->stop();
            z->deleteLater();
            yaz(d->YilKutusu, QStringLiteral("2031"));
            yaz(d->EArsivNoKutusu, QStringLiteral("0"));
            d->KaydetDugmesi->click();
            EXPECT_TRUE(d->isVisible());
            yaz(d->EArsivNoKutusu, QStringLiteral("1234567890"));
            d->KaydetDugmesi->click();
            EXPECT_TRUE(d->isVisible());
            EXPECT_TRUE(d->EArsivNoKutusu->hasFocus() || d->focusWidget() == d->EArsivNoKutusu);
            yaz(d->EArsivNoKutusu, QStringLiteral("999999999"));
            d->KaydetDugmesi->click();
            EXPECT_FALSE(d->isVisible());
        }
    });
    z->start();
    f.EFaturaYilEkleDugmesi->click();
    EXPECT_EQ(mesajlar.shown(),
              (QStringList{QStringLiteral("HATA: \"E-Arşiv Başlangıç No\" 1 ile 999999999 arasında bir sayı olmalıdır! "
                                          "Lütfen düzeltiniz."),
                           QStringLiteral("HATA: \"E-Arşiv Başlangıç No\" en fazla 9 haneli olabilir! Lütfen düzeltiniz.")}));
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT EARSIVSIRANO FROM FTEFATURASIRA WHERE EFATURASIRAYIL = 2031")).toLongLong(),
              999999999);
}

// A pool's counter outside 1 … 2 147 483 647 is refused on its field and
// nothing is saved: past the top the pool could give no number, below 1 a
// number no document may hold. The top itself is taken; an empty counter too
// (its pool starts at 1).
TEST_F(SabitlerEkrani, HavuzSayaciAraliginDisindaysaReddedilir)
{
    const struct {
        const char* sutun; // nullptr: the local pool's number
        const char* yazilan;
        const char* etiket;
    } durumlar[] = {
        {"FTDEKONTBASLANGICNO", "0", "Dekont Baş. No"},
        {"FTTAHSILMAKBUZUBASLANGICNO", "-5", "Tahsil Makbuzu Baş. No"},
        {"FTTEDIYEMAKBUZUBASLANGICNO", "0", "Tediye Makbuzu Baş. No"},
        {"FTFATURABASLANGICNO", "-1", "Fat.Baş. No(Genel)"},
        {nullptr, "99999999999", "Fat.Baş. No(Yerel)"},
        {nullptr, "0", "Fat.Baş. No(Yerel)"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.yazilan);
        mesajlar.clear();
        TfrmSabitler f(*dm);
        f.show();
        yaz(kutu(f, "EFATURAHARFGRUBU"), QStringLiteral("EFA"));
        yaz(kutu(f, "EARSIVHARFGRUBU"), QStringLiteral("EAR"));
        QLineEdit* e = d.sutun ? kutu(f, d.sutun) : f.YerelNoKutusu;
        yaz(e, QString::fromLatin1(d.yazilan));
        f.KaydetDugmesi->click();
        EXPECT_EQ(mesajlar.shown(), QStringList{QStringLiteral("HATA: \"%1\" 1 ile 2147483647 arasında bir sayı "
                                                               "olmalıdır! Lütfen düzeltiniz.")
                                                    .arg(QString::fromUtf8(d.etiket))});
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.focusWidget(), e);
        f.KapatDugmesi->click();
        EXPECT_EQ(c->scalar(QStringLiteral("SELECT FTDEKONTBASLANGICNO FROM FTSABIT")).toInt(), 1);
    }
    {
        // Past the column's top the counter's edit takes no key at all.
        TfrmSabitler f(*dm);
        f.show();
        QLineEdit* e = kutu(f, "FTDEKONTBASLANGICNO");
        yaz(e, QStringLiteral("2147483648"));
        EXPECT_FALSE(integerKeyRefusal(e).isEmpty());
        EXPECT_EQ(e->text(), QStringLiteral("1"));
        f.KapatDugmesi->click();
    }
    {
        TfrmSabitler f(*dm);
        f.show();
        yaz(kutu(f, "EFATURAHARFGRUBU"), QStringLiteral("EFA"));
        yaz(kutu(f, "EARSIVHARFGRUBU"), QStringLiteral("EAR"));
        for (const char* s : {"FTDEKONTBASLANGICNO", "FTTAHSILMAKBUZUBASLANGICNO", "FTTEDIYEMAKBUZUBASLANGICNO",
                              "FTFATURABASLANGICNO"})
            yaz(kutu(f, s), QStringLiteral("2147483647"));
        yaz(f.YerelNoKutusu, QStringLiteral("2147483647"));
        mesajlar.clear();
        f.KaydetDugmesi->click();
        EXPECT_EQ(f.result(), QDialog::Accepted);
        EXPECT_TRUE(mesajlar.shown().isEmpty()) << mesajlar.shown().join(" | ").toStdString();
    }
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT FTDEKONTBASLANGICNO FROM FTSABIT")).toLongLong(), 2147483647);
    EXPECT_EQ(havuzSatirlari().value(1), QStringLiteral("2147483647"));
}

// A whole-number field refuses what is no number as it is typed, saying why
// beside the edit; leaving it raises no box.
TEST_F(SabitlerEkrani, PortAlaniHarfiYazilirkenReddeder)
{
    TfrmSabitler f(*dm);
    f.show();
    QLineEdit* port = kutu(f, "FTFTPPORT");
    yaz(port, QStringLiteral("21"));
    port->setFocus();
    port->end(false);
    QTest::keyClicks(port, QStringLiteral("a"));
    EXPECT_EQ(port->text(), QStringLiteral("21"));
    EXPECT_EQ(integerKeyRefusal(port), QStringLiteral("Bu alana yalnızca sayı girilebilir."));
    QFocusEvent cikis(QEvent::FocusOut); // the user leaves the field
    QCoreApplication::sendEvent(port, &cikis);
    EXPECT_EQ(mesajlar.shown(), QStringList());
    EXPECT_EQ(dm->AQSabit->field(QStringLiteral("FTFTPPORT")).asInteger(), 21);
}

// The credit query uses what the screen shows, saved or not.
TEST_F(SabitlerEkrani, KontorSorgusuEntegratorle)
{
    standin::IntegratorStandin entegrator;
    ASSERT_TRUE(entegrator.baslat());
    entegrator.hesapEkle(QStringLiteral("kullanici"), QStringLiteral("Gizli'Sifre"), 120, 45);
    TfrmSabitler f(*dm);
    f.show();
    yaz(kutu(f, "EFATURATURKKEPSERVICEURL"), QStringLiteral("  ") + entegrator.adres().toString() + QStringLiteral(" "));
    yaz(kutu(f, "EFATURAUSERNAMETKEP"), QStringLiteral("kullanici"));
    yaz(kutu(f, "EFATURAPASSWORDTKEP"), QStringLiteral("Gizli'Sifre"));
    EXPECT_EQ(kutu(f, "EFATURAPASSWORDTKEP")->echoMode(), QLineEdit::Password);
    f.KontorSorgulaDugmesi->click();
    EXPECT_EQ(mesajlar.shown(), QStringList{QStringLiteral("TÜRKKEP\re-Fatura Kalan Kontör Sayısı: 120\re-Arşiv  Kalan "
                                                           "Kontör Sayısı: 45")});

    mesajlar.clear();
    yaz(kutu(f, "EFATURAPASSWORDTKEP"), QStringLiteral("yanlis"));
    f.KontorSorgulaDugmesi->click();
    ASSERT_EQ(mesajlar.shown().size(), 1);
    EXPECT_TRUE(mesajlar.shown().front().contains(QStringLiteral(" hatası oluştu. Hata Mesajı : ")))
        << mesajlar.shown().front().toStdString();
    EXPECT_FALSE(mesajlar.shown().front().contains(QStringLiteral("yanlis")));

    mesajlar.clear();
    entegrator.hataliGirisYaniti(standin::HataliGirisYaniti::BosToken);
    f.KontorSorgulaDugmesi->click();
    EXPECT_EQ(mesajlar.shown(), QStringList{QStringLiteral("HATA: TURKKEP'ten token alınamadı!")});
}

TEST_F(SabitlerEkrani, FtpBaglantiTesti)
{
    FtpSunucusu sunucu(dir.filePath(QStringLiteral("ftp")));
    ASSERT_TRUE(sunucu.hazir());
    TfrmSabitler f(*dm);
    f.show();
    auto dene = [&](const QString& port, const char* sifre, const char* klasor) {
        yaz(kutu(f, "FTFTPHOSTNAME"), QStringLiteral("127.0.0.1"));
        yaz(kutu(f, "FTFTPPORT"), port);
        yaz(kutu(f, "FTFTPUSER"), QStringLiteral("ftpci"));
        yaz(kutu(f, "FTFTPPASSWORD"), QString::fromLatin1(sifre));
        yaz(kutu(f, "FTFTPDIR"), QString::fromLatin1(klasor));
        mesajlar.clear();
        f.FtpTestDugmesi->click();
        return mesajlar.shown().value(0);
    };
    const QString p = QString::number(sunucu.port());
    const QString basarisiz = QStringLiteral("HATA: FTP bağlantısı başarısız! Lütfen ayarlarınızı kontrol edin.");
    EXPECT_EQ(dene(p, "dogru", "gelen"), QStringLiteral("BİLGİ: FTP bağlantısı başarılı"));
    EXPECT_EQ(dene(p, "yanlis", "gelen"), basarisiz);
    EXPECT_EQ(dene(p, "dogru", "olmayan"), basarisiz);

    // A closed port fails; a port that is no number is refused before any try.
    const QString kapaliPort = QString::number(FtpSunucusu::kapaliPort());
    EXPECT_EQ(dene(kapaliPort, "dogru", "gelen"), basarisiz);
    EXPECT_EQ(FtpBaglantiTesti({QStringLiteral("127.0.0.1"), QStringLiteral("21a"), {}, {}, {}}).alan, FtpAlani::Port);

    // A control character is refused before any try, naming the field and
    // putting the focus there: a stored password holding a command, and a
    // password pasted with its line end.
    QFile kurban(dir.filePath(QStringLiteral("ftp/gelen/kurban.txt")));
    ASSERT_TRUE(kurban.open(QIODevice::WriteOnly));
    kurban.write("kalsin");
    kurban.close();
    const QString sifreHatasi = QStringLiteral(
        "HATA: \"FTP Kullanıcı Şifre:\" alanında satır sonu, sekme ya da başka bir kontrol karakteri olamaz! Lütfen alanı "
        "yeniden yazın.");
    EXPECT_EQ(dene(p, "dogru\r\nDELE gelen/kurban.txt", "gelen"), sifreHatasi);
    EXPECT_EQ(f.focusWidget(), kutu(f, "FTFTPPASSWORD"));
    EXPECT_TRUE(kurban.exists());
    kutu(f, "FTFTPPASSWORD")->clear();
    kutu(f, "FTFTPPASSWORD")->insert(QStringLiteral("dogru\n"));
    ASSERT_EQ(kutu(f, "FTFTPPASSWORD")->text(), QStringLiteral("dogru\n"));
    mesajlar.clear();
    f.FtpTestDugmesi->click();
    EXPECT_EQ(mesajlar.shown(), QStringList{sifreHatasi});
    EXPECT_EQ(dene(p, "dogru", "gelen\r\nDELE kurban.txt"),
              QStringLiteral("HATA: \"FTP Klasör:\" alanında satır sonu, sekme ya da başka bir kontrol karakteri olamaz! "
                             "Lütfen alanı yeniden yazın."));
    EXPECT_EQ(f.focusWidget(), kutu(f, "FTFTPDIR"));
    // A tab is refused the same way: no name or password holds one.
    EXPECT_EQ(dene(p, "dogru\t", "gelen"), sifreHatasi);
    EXPECT_EQ(f.focusWidget(), kutu(f, "FTFTPPASSWORD"));

    // Nor are such settings saved.
    yaz(kutu(f, "EFATURAHARFGRUBU"), QStringLiteral("EFT"));
    yaz(kutu(f, "EARSIVHARFGRUBU"), QStringLiteral("EAR"));
    kutu(f, "FTFTPDIR")->setText(QStringLiteral("gelen"));
    kutu(f, "FTFTPUSER")->setText(QStringLiteral("ftpci\r\nDELE gelen/kurban.txt"));
    f.Sayfalar->setCurrentIndex(0);
    mesajlar.clear();
    f.KaydetDugmesi->click();
    EXPECT_EQ(mesajlar.shown(),
              QStringList{QStringLiteral("HATA: \"FTP Kullanıcı Adı:\" alanında satır sonu, sekme ya da başka bir kontrol "
                                         "karakteri olamaz! Lütfen alanı yeniden yazın.")});
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.focusWidget(), kutu(f, "FTFTPUSER"));
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM FTSABIT WHERE FTFTPUSER LIKE 'ftpci%'")).toInt(), 0);
    EXPECT_TRUE(kurban.exists());
}

} // namespace
} // namespace test_sabitler_ekrani
