// The invoice screen's save and field locks, driven through the screen: the
// checks' messages and focus, the commands that save first, closing with
// "Yes", the number of a new invoice, the stamp, and the locks by status.
#include "FaturaEkraniTestDb.h"

#include "invoicing/screen/FaturaKomutArayuzleri.h"
#include "invoicing/screen/KilitBloklari.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace test_fatura_kayit_ekrani {
using namespace kf;
using namespace kf::test;

namespace {

const QString kKaydedildi = QStringLiteral("Fatura bilgileri kaydedildi");
const QString kIstisnaKoduYok =
    QStringLiteral("HATA: Fatura işlem tipi \"İSTİSNA\" olan faturalarda \"KDV İstisna Kodu\" seçilmelidir!");
const QString kKdvSifirSorusu = QStringLiteral("SATIŞ faturalarında KDV 0 ise");
const QString kKapanisSorusu = QStringLiteral("UYARI: Değişiklikler kaydedilsin mi?");

class FaturaKayitEkraniT : public FaturaEkraniTest {
protected:
    void SetUp() override
    {
        FaturaEkraniTest::SetUp();
        dm().Sabit.EFaturaTURKKEPServiceUrl = QStringLiteral("http://127.0.0.1:9/EFaturaEntegrasyon2.asmx");
        db().exec("UPDATE FTSABIT SET FTFATURASERINO = 'A', FTFATURABASLANGICNO = 41, FTFATURANOTIPI = 0");
    }

    int faturaSayisi() { return int(sayi("SELECT COUNT(*) FROM FTFATURA")); }
    int havuz() { return int(sayi("SELECT FTFATURABASLANGICNO FROM FTSABIT")); }
    // The widget that has (or will have, once the window is active) the focus.
    static QWidget* odak(TfrmFatura& f) { return f.focusWidget(); }
    static bool odakta(TfrmFatura& f, QWidget* w)
    {
        QWidget* o = odak(f);
        return o && (o == w || w->isAncestorOf(o));
    }
};

TEST_F(FaturaKayitEkraniT, DurduranKontrolMesajiBirKezGosterirOdagiAlanaVerirHicbirSeyYazmaz)
{
    const qint64 id = faturaEkle(2, 0, {{"FTVERGINO", ""}});
    auto f = kayitliAc(id);
    goster(*f);
    f->Fatura().field("EFFATURAISLEMTIPI").setInteger(3);
    f->Fatura().field("FTCADDE").setString("YENİ ADRES");
    QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
    EXPECT_EQ(mesajlar.shown(), QStringList{kIstisnaKoduYok});
    EXPECT_TRUE(odakta(*f, f->AlanWidget("EFKDVISTISNAKODU")));
    EXPECT_EQ(deger(QStringLiteral("SELECT FTCADDE FROM FTFATURA")).toString(), "");
    EXPECT_TRUE(f->Fatura().isModified());

    // The commands that save first stop after the same message, once each.
    int gonderilen = 0, onizlenen = 0;
    FaturaKomutKaydi g(FaturaKomutu::FaturaGonder, [&](FaturaEkrani&) { ++gonderilen; });
    FaturaKomutKaydi o(FaturaKomutu::EBelgeOngoruntu, [&](FaturaEkrani&) { ++onizlenen; });
    mesajlar.clear();
    QTest::mouseClick(f->BitBtn10, Qt::LeftButton);
    QTest::mouseClick(f->AdvGlowButton1, Qt::LeftButton);
    EXPECT_EQ(gonderilen + onizlenen, 0);
    EXPECT_EQ(mesajlar.shown(), (QStringList{kIstisnaKoduYok, kIstisnaKoduYok}));

    // Mended, the same commands save and run.
    f->Fatura().field("EFKDVISTISNAKODU").setString("301");
    mesajlar.clear();
    QTest::mouseClick(f->BitBtn10, Qt::LeftButton);
    EXPECT_EQ(gonderilen, 1);
    EXPECT_TRUE(mesajlar.shown().isEmpty()) << mesajlar.shown().join('|').toStdString();
    EXPECT_EQ(deger(QStringLiteral("SELECT FTCADDE FROM FTFATURA")).toString(), "YENİ ADRES");
    f->close();
}

TEST_F(FaturaKayitEkraniT, KamuUlkeKoduBagliSorguylaAranir)
{
    // A country code with a quote reaches the look-up as a value, never as SQL.
    auto f = kayitliAc(faturaEkle(2, 0,
                                  {{"EFATURATEMELTICARI", 2}, {"EFIBAN", "TR330006100519786457841326"},
                                   {"EFHESAPDOVIZ", 1}, {"EFODEMESEKLIKODU", "30"}, {"EFAKVERGINO", "2222222222"},
                                   {"EFAKULKEKODU", "05'2"}}));
    goster(*f);
    QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
    ASSERT_EQ(mesajlar.shown().size(), 1);
    EXPECT_TRUE(mesajlar.shown().front().startsWith(
        "HATA: Kamu e-Faturalarında HARCAMA BİRİMİ ÜLKE alanına girilen değerin eFatura ülke kodu karşılığı yok!"));
    EXPECT_TRUE(odakta(*f, f->AlanWidget("EFAKULKEKODU")));

    db().exec("UPDATE ULKELER SET EFATURAULKEKOD = '792' WHERE KODU = '052'");
    f->Fatura().field("EFAKULKEKODU").setString("052");
    mesajlar.clear();
    QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
    EXPECT_EQ(mesajlar.shown(), QStringList{kKaydedildi});
    f->close();
}

TEST_F(FaturaKayitEkraniT, KdvSifirSorusuTamamlaDevamEderIptalleDurur)
{
    // A paper invoice asks too; Cancel stops without a focus on the hidden field.
    auto f = yeniAc(0);
    goster(*f);
    QWidget* onceki = odak(*f);
    f->Fatura().field("FTKDV").setMoney(Money());
    mesajlar.expectQuestion(kKdvSifirSorusu, false);
    EXPECT_FALSE(f->Kaydet());
    EXPECT_EQ(faturaSayisi(), 0);
    EXPECT_EQ(odak(*f), onceki);
    // OK goes on and stores; a save the button did not start confirms nothing.
    mesajlar.expectQuestion(kKdvSifirSorusu, true);
    EXPECT_TRUE(f->Kaydet());
    EXPECT_EQ(faturaSayisi(), 1);
    EXPECT_EQ(mesajlar.shown().filter(kKaydedildi).size(), 0);
    EXPECT_TRUE(mesajlar.unusedAnswers().isEmpty());
    f->close();

    // On an e-invoice Cancel puts the focus on "Fatura İşlem Tipi".
    auto e = yeniAc(2);
    goster(*e);
    e->Fatura().field("FTKDV").setMoney(Money());
    mesajlar.expectQuestion(kKdvSifirSorusu, false);
    QTest::mouseClick(e->BitBtn2, Qt::LeftButton);
    EXPECT_TRUE(odakta(*e, e->Bilesen<QGroupBox>("RadioIslemTipi")));
    mesajlar.expectQuestion(kKapanisSorusu, false);
    e->close();
}

TEST_F(FaturaKayitEkraniT, YeniKagitFaturaIkiKezKaydedilirBirKezNumaralanirDosyasiDamgalanir)
{
    const qint64 dosya = ekle("DOSYALAR", {{"DOSYAYIL", 2024}, {"DOSYANO", 123}});
    auto f = yeniAc(0);
    goster(*f);
    EXPECT_EQ(f->Fatura().field("FTFATURANO").asInteger(), 41);
    f->Fatura().field("FTFATURANO").setInteger(7); // typed over: the pool decides at the save
    f->Fatura().field("FTDOSYAYIL").setInteger(2024);
    f->Fatura().field("FTDOSYANO").setInteger(123);
    QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
    QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
    EXPECT_EQ(mesajlar.shown(), (QStringList{QStringLiteral("BİLGİ: Belge, ekrandaki A/7 numarası yerine numara "
                                                            "havuzunun sıradaki numarası A/41 ile kaydedildi."),
                                             kKaydedildi, kKaydedildi}));
    EXPECT_EQ(faturaSayisi(), 1);
    EXPECT_EQ(deger("SELECT FTFATURANO FROM FTFATURA").toInt(), 41);
    EXPECT_EQ(f->Fatura().field("FTFATURANO").asInteger(), 41);
    EXPECT_EQ(havuz(), 42);
    EXPECT_EQ(deger(QStringLiteral("SELECT HIZMETFATURASIKESILMEACIKLAMA FROM FAALIYETRAPOREK WHERE DOSYAID = %1")
                        .arg(dosya)).toString(), "A-41");
    EXPECT_EQ(deger("SELECT FTGUNCELLEYEN FROM FTFATURA").toString(), "AYSE");
    EXPECT_TRUE(f->DurumPaneli1->text().contains(" Son Günc.: AYSE ("));
    f->close();
}

// A stored invoice whose number (or series, or year) is changed by hand to
// that of another invoice of its kind and year is refused on the number's
// field; nothing is written.
TEST_F(FaturaKayitEkraniT, BaskaFaturaninNumarasiNumaraAlanindaReddedilir)
{
    faturaEkle(0, 0, {{"FTFATURANO", 41}});
    faturaEkle(0, 0, {{"FTFATURASERI", "B"}, {"FTFATURANO", 50}});
    faturaEkle(1, 0, {{"FTFATURASERI", "A"}, {"FTFATURANO", 60}}); // an e-Fatura: another pool
    auto f = kayitliAc(faturaEkle(0, 0, {{"FTFATURANO", 42}}));
    goster(*f);
    QWidget* no = f->AlanWidget("FTFATURANO");
    ASSERT_TRUE(no);
    const struct {
        const char* seri;
        int no;
        const char* mesaj; // nullptr: saved
    } durumlar[] = {
        {"A", 41, "HATA: A/41 numarası 2024 yılında başka bir faturada kayıtlı! Lütfen başka bir numara giriniz."},
        {"B", 50, "HATA: B/50 numarası 2024 yılında başka bir faturada kayıtlı! Lütfen başka bir numara giriniz."},
        {"A", 60, nullptr},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.no);
        f->Fatura().field("FTFATURASERI").setString(QString::fromLatin1(d.seri));
        f->Fatura().field("FTFATURANO").setInteger(d.no);
        f->AlanWidget("FTCADDE")->setFocus();
        mesajlar.clear();
        QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
        EXPECT_EQ(mesajlar.shown(), QStringList{d.mesaj ? QString::fromUtf8(d.mesaj) : kKaydedildi});
        if (d.mesaj)
            EXPECT_TRUE(odakta(*f, no));
    }
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM FTFATURA WHERE FTFATURANO = 41"), 1);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM FTFATURA WHERE FTFATURANO = 60"), 2);
    f->close();
}

TEST_F(FaturaKayitEkraniT, KapatirkenEvetTamKayitYaparKontrolTutmazsaEkranAcikKalir)
{
    // "Yes" numbers the invoice and moves the pool: the next one gets the next number.
    auto f = yeniAc(0);
    goster(*f);
    mesajlar.expectQuestion(kKapanisSorusu, true);
    f->close();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(deger("SELECT FTFATURANO FROM FTFATURA").toInt(), 41);
    EXPECT_EQ(havuz(), 42);
    auto g = yeniAc(0);
    EXPECT_EQ(g->Fatura().field("FTFATURANO").asInteger(), 42);
    g->Fatura().cancel();
    g->close();

    // A check that fails keeps the screen open on its field; nothing is stored.
    auto e = yeniAc(1);
    goster(*e);
    e->Fatura().field("EFFATURAISLEMTIPI").setInteger(3);
    mesajlar.clear();
    mesajlar.expectQuestion(kKapanisSorusu, true);
    e->close();
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(mesajlar.shown(), (QStringList{kKapanisSorusu, kIstisnaKoduYok}));
    EXPECT_TRUE(odakta(*e, e->AlanWidget("EFKDVISTISNAKODU")));
    EXPECT_EQ(faturaSayisi(), 1);
    mesajlar.expectQuestion(kKapanisSorusu, false);
    e->close();
    EXPECT_FALSE(e->isVisible());
}

TEST_F(FaturaKayitEkraniT, TaslakDurumuGonderBasligiKilitVeTarih)
{
    for (int super : {1, 0}) {
        SCOPED_TRACE(super);
        dm().Kullanici.SuperKullanici = super;
        auto f = kayitliAc(faturaEkle(2, 3, {{"EFATURASTATUS", 0}}));
        FaturaKomutKaydi g(FaturaKomutu::FaturaGonder, [](FaturaEkrani&) {});
        FaturaKomutKaydi i(FaturaKomutu::EArsivIptalEt, [](FaturaEkrani&) {});
        goster(*f);
        EXPECT_EQ(f->BitBtn10->text(), "Taslak Onay / Sil");
        EXPECT_TRUE(f->BitBtn10->isEnabled());
        EXPECT_FALSE(f->BitBtn12->isEnabled());
        EXPECT_EQ(f->Bilesen("DBEdit3")->isEnabled(), super == 1);
        EXPECT_EQ(f->Bilesen("SpeedButton8")->isEnabled(), super == 1);
        EXPECT_FALSE(f->Bilesen("DBEditNo")->isEnabled());
        EXPECT_FALSE(f->Bilesen("DBEditSeri")->isEnabled());
        EXPECT_TRUE(f->Bilesen<QLineEdit>("DBFTCADDE")->isReadOnly());
        EXPECT_EQ(f->Bilesen<QLineEdit>("DBEditDurum")->text(), "0-Taslak");
        // The draft approved from the screen: its date is frozen at once, and
        // its status reads as it will when the invoice is opened again.
        f->Fatura().field("EFATURASTATUS").setInteger(4);
        f->eFaturaStatusSettings();
        EXPECT_FALSE(f->Bilesen("DBEdit3")->isEnabled());
        EXPECT_FALSE(f->Bilesen("SpeedButton8")->isEnabled());
        EXPECT_EQ(f->Bilesen<QLineEdit>("DBEditDurum")->text(), "4-Gitti");
        EXPECT_EQ(f->DurumPaneli0->text(), "4-Gitti");
        mesajlar.expectQuestion(kKapanisSorusu, false); // the status was set here, not read
        f->close();
    }
    dm().Kullanici.SuperKullanici = 0;
}

TEST_F(FaturaKayitEkraniT, KilitliAlanlarDenetimSinifinaGore)
{
    // A sent e-Arşiv invoice of layout 0: its data fields are frozen by class.
    auto f = kayitliAc(faturaEkle(2, 0, {{"EFATURASTATUS", 4}, {"EFKDVISTISNAKODU", "301"}}));
    goster(*f);
    ASSERT_EQ(f->BitBtn10->text(), "Fatura &Gönder");
    struct Beklenen {
        const char* ad;
        bool etkin;
        int saltOkunur; // -1: not an edit
        bool kilitRengi;
    };
    const Beklenen tablo[] = {
        {"DBFTCADDE", true, 1, true},               // data edit: read-only
        {"DBEditDosyaNo", true, 1, true},           // file row
        {"DBEdit27", true, 1, true},                // layout block
        {"DBEdit254", true, 1, true},               // e-invoice block
        {"Edit4", false, 1, true},                  // name beside a code: disabled
        {"EditKomisyonTipiAdi", true, 1, false},    // left alone by its block
        {"DBEditFirmaAdi", true, 1, false},         // left alone by its block
        {"DBFTILGI", false, -1, true},              // memo: disabled
        {"DBComboBox1", false, -1, true},           // combo box: disabled
        {"Button1", false, -1, false},              // button: disabled
        {"DBFTTASTIKLIFATURA", false, -1, false},   // check box: disabled
        {"BitBtn5", false, -1, false},              // customs-file commands
        {"BitBtn4", false, -1, false},
        {"RadioLiraTuru", false, -1, false},        // currency and type code: read-only
        {"RadioIslemTipi", false, -1, false},
        {"DBCheckBoxEPosta", false, -1, false},
        {"RadioHesapDoviz", true, -1, false},       // another radio group: left as it is
        {"BitBtn8", true, -1, false},               // project block: not switched
        {"DBEditSeri", false, 0, false},            // header: frozen by number and date only
        {"SpeedButton8", false, -1, false},         // the date's today button goes with the date
    };
    for (const Beklenen& b : tablo) {
        SCOPED_TRACE(b.ad);
        QWidget* w = f->Bilesen(QString::fromLatin1(b.ad));
        ASSERT_TRUE(w);
        EXPECT_EQ(w->isEnabled(), b.etkin);
        if (b.saltOkunur >= 0) {
            EXPECT_EQ(qobject_cast<QLineEdit*>(w)->isReadOnly(), bool(b.saltOkunur));
        }
        if (b.kilitRengi) {
            EXPECT_EQ(w->palette().color(QPalette::Base), lockColour(true));
        }
    }
    EXPECT_EQ(lockClassOf(f->Bilesen("DBFTCADDE")), LockClass::DataEdit);
    EXPECT_EQ(lockClassOf(f->Bilesen("RadioHesapDoviz")), LockClass::Other);
    EXPECT_EQ(lockClassOf(f->Bilesen("DBFTTASTIKLIFATURA")), LockClass::DataCheck);
    f->close();
}

TEST_F(FaturaKayitEkraniT, KilidiAcmakSatirKilitleriniVeSaltOkunurToplamlariKorur)
{
    auto f = kayitliAc(faturaEkle(2, 3, {{"EFATURASTATUS", 5}, {"FTSERBEST2TC", 1},
                                         {"FTSERBEST2STR", "GÜMRÜK MÜŞAVİRLİK ÜCRETİ"}}));
    goster(*f);
    auto* cadde = f->Bilesen<QLineEdit>("DBFTCADDE");
    auto* toplam = f->Bilesen<QLineEdit>("DBFTTOPLAMTUTAR");
    const SerbestSatirWidgetlari* kilitli = f->SerbestSatir(2);
    const SerbestSatirWidgetlari* acik = f->SerbestSatir(1);
    EXPECT_TRUE(cadde->isReadOnly());
    EXPECT_TRUE(acik->aciklama->isReadOnly());
    // A free row of a sent invoice is frozen and shows it, its amount too.
    for (QWidget* w : std::initializer_list<QWidget*>{acik->aciklama, acik->kod, acik->tutar}) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_TRUE(qobject_cast<QLineEdit*>(w)->isReadOnly());
        EXPECT_EQ(w->palette().color(QPalette::Base), lockColour(true));
    }
    EXPECT_FALSE(kilitli->kilitAc->isEnabled());
    EXPECT_TRUE(f->Bilesen("Edit8")->isEnabled()); // the country name, left alone

    f->KontrolleriAcKapa(false);
    EXPECT_FALSE(cadde->isReadOnly());
    EXPECT_EQ(cadde->palette().color(QPalette::Base), lockColour(false));
    EXPECT_TRUE(toplam->isReadOnly());
    EXPECT_FALSE(acik->aciklama->isReadOnly());
    EXPECT_TRUE(kilitli->aciklama->isReadOnly()); // the catalogue row keeps its own lock
    EXPECT_TRUE(kilitli->kilitAc->isEnabled());
    // A command button stays with its command's rule: nobody answers "?" here.
    EXPECT_FALSE(f->Bilesen("ButtonEFaturaMukellef")->isEnabled());
    // The empty-field colouring comes back.
    EXPECT_EQ(f->Bilesen("DBEditCif")->palette().color(QPalette::Base), QColor(0, 255, 0));
    f->close();
}

TEST_F(FaturaKayitEkraniT, KilitBloklariVeHaricDenetimlerHerYerlesimdeVar)
{
    for (int yerlesim = 0; yerlesim <= 6; ++yerlesim) {
        SCOPED_TRACE(yerlesim);
        auto f = kayitliAc(faturaEkle(2, yerlesim, {{"EFATURASTATUS", 4}}));
        goster(*f);
        for (const LockBlock& b : KilitBloklari(yerlesim)) {
            QWidget* blok = f->Bilesen(QString::fromLatin1(b.name));
            ASSERT_TRUE(blok) << b.name;
            // A sent invoice: every edit the block switches is frozen and shows it.
            for (auto* e : blok->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
                if (!isListed(QString::fromLatin1(b.except), e->objectName())) {
                    EXPECT_TRUE(e->isReadOnly() || !e->isEnabled()) << b.name << " " << e->objectName().toStdString();
                    EXPECT_EQ(e->palette().color(QPalette::Base), lockColour(true))
                        << b.name << " " << e->objectName().toStdString();
                }
            for (const QString& ad : QString::fromLatin1(b.except).split(u';', Qt::SkipEmptyParts))
                EXPECT_TRUE(blok->findChild<QWidget*>(ad, Qt::FindDirectChildrenOnly)) << b.name << " " << ad.toStdString();
            // Unlocking never makes a display writable: every read-only field of the block is left alone.
            for (const form::BuiltField& k : f->Form().fields())
                if (k.group == blok && (k.def->flags & form::ReadOnly)) {
                    EXPECT_TRUE(isListed(QString::fromLatin1(b.except), k.widget->objectName()))
                        << b.name << " " << k.widget->objectName().toStdString();
                }
        }
        f->close();
    }
}

TEST_F(FaturaKayitEkraniT, HarcamaBirimiYalnizKamuEFaturasindaAcik)
{
    for (int senaryo : {0, 2}) {
        SCOPED_TRACE(senaryo);
        auto f = kayitliAc(faturaEkle(1, 3, {{"EFATURATEMELTICARI", senaryo}, {"FTVERGINO", ""}}));
        goster(*f);
        const bool kamu = senaryo == 2;
        for (const char* sutun : {"EFAKSIRKETADI", "EFAKVERGINO", "EFAKSEHIR", "EFAKULKEKODU"}) {
            SCOPED_TRACE(sutun);
            const auto alanlar = f->Form().fieldsOf(QString::fromLatin1(sutun));
            ASSERT_EQ(alanlar.size(), 1u);
            auto* e = qobject_cast<QLineEdit*>(alanlar.front()->widget);
            EXPECT_EQ(e->isReadOnly(), !kamu);
            EXPECT_EQ(e->focusPolicy() == Qt::NoFocus, !kamu);
            EXPECT_EQ(alanlar.front()->label->isEnabled(), kamu);
        }
        for (const char* ad : {"Button53", "BitBtn15", "BitBtn16"})
            EXPECT_EQ(f->Bilesen(QString::fromLatin1(ad))->isEnabled(), kamu) << ad;
        // Layouts other than 0 and 2 keep the e-invoice block's "Açıklama: " line.
        EXPECT_TRUE(f->Bilesen("DBAciklama")->isVisibleTo(f.get()));
        f->close();
    }
}

} // namespace
} // namespace test_fatura_kayit_ekrani
