// The invoice screen on a throw-away database: opening a new and a stored
// invoice, the kinds and layouts, commands of the higher layers, batch
// printing, row locks, status bar and closing.
#include "Bekle.h"
#include "FaturaEkraniTestDb.h"
#include "TestBackEnd.h"

#include "invoicing/screen/FaturaKomutArayuzleri.h"
#include "invoicing/screen/FaturaYerlesimleri.h"
#include "platform/Dialect.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTableView>
#include <QTimer>
#include <gtest/gtest.h>

namespace test_fatura_ekrani {
using namespace kf;
using namespace kf::test;

namespace {

class FaturaEkraniT : public FaturaEkraniTest {
protected:
    void SetUp() override
    {
        FaturaEkraniTest::SetUp();
        // Nothing listens here: an alias question fails at once, never leaves the machine.
        dm().Sabit.EFaturaTURKKEPServiceUrl = QStringLiteral("http://127.0.0.1:9/EFaturaEntegrasyon2.asmx");
    }

    // Every column of a stored invoice as text, to see that nothing was written.
    QString satir(qint64 id)
    {
        QSqlQuery q = db().query(QStringLiteral("SELECT * FROM FTFATURA WHERE FTFATURAID = :ID"), {{"ID", id}});
        QStringList v;
        while (q.next())
            for (int i = 0; i < q.record().count(); ++i)
                v << q.record().fieldName(i) + u'=' + q.value(i).toString();
        return v.join(u'|');
    }
    int faturaSayisi() { return deger(QStringLiteral("SELECT COUNT(*) FROM FTFATURA")).toInt(); }
};

TEST_F(FaturaEkraniT, KayitliFaturaDegistirilmedenKapanincaSormazYazmaz)
{
    // Every layout and kind, sent (locked) and not yet sent (editable): showing
    // a mostly empty row through the bound widgets changes none of its fields.
    for (int yerlesim = 0; yerlesim <= 6; ++yerlesim) {
        for (int tur = 0; tur <= 2; ++tur) {
            SCOPED_TRACE(QStringLiteral("layout %1 kind %2").arg(yerlesim).arg(tur).toStdString());
            const QVariant durum = tur == 0 ? QVariant() : QVariant((yerlesim + tur) % 2 ? 4 : -1);
            // Without a tax number an unsent e-Fatura asks the integrator nothing.
            const qint64 id = faturaEkle(tur, yerlesim, {{"EFATURASTATUS", durum}, {"FTVERGINO", ""}});
            const QString once = satir(id);
            auto f = kayitliAc(id);
            ASSERT_TRUE(f->opened());
            goster(*f);
            EXPECT_TRUE(f->Fatura().isEditing());
            f->close();
            EXPECT_FALSE(f->isVisible());
            EXPECT_FALSE(dm().AQFatura->isOpen());
            EXPECT_EQ(satir(id), once);
            EXPECT_TRUE(mesajlar.shown().isEmpty()) << mesajlar.shown().join('|').toStdString();
        }
    }
}

TEST_F(FaturaEkraniT, OlmayanFaturaHataVerirHicbirSeyAcmaz)
{
    auto f = kayitliAc(999);
    EXPECT_FALSE(f->opened());
    EXPECT_EQ(mesajlar.shown(), QStringList{"HATA: 999 numaralı fatura bulunamadı!"});
    EXPECT_FALSE(dm().AQFatura->isOpen());
    EXPECT_EQ(f->exec(), QDialog::Rejected);
    EXPECT_FALSE(f->isVisible());
}

TEST_F(FaturaEkraniT, YeniFaturaAyarlardakiYerlesimiVeHavuzunNumarasiniAlir)
{
    ayarYerlesimi(3);
    auto f = yeniAc(0);
    ASSERT_TRUE(f->opened());
    EXPECT_EQ(f->FaturaTuru(), 3);
    EXPECT_EQ(dm().Sabit.FaturaTuru, 3);
    Dataset& r = f->Fatura();
    EXPECT_EQ(r.state(), Dataset::State::Insert);
    EXPECT_EQ(r.field("FTFATURATIPKODU").asInteger(), 3);
    EXPECT_GT(r.field("FTFATURANO").asInteger(), 0);
    EXPECT_FALSE(r.field("FTFATURASERI").asString().isEmpty());
    EXPECT_EQ(r.field("FTOLUSTURAN").asString(), "AYSE");
    EXPECT_TRUE(r.field("EFATURASTATUS").isNull());
    EXPECT_EQ(f->LayoutAlani->objectName(), "Panel18");
    // Nothing is stored before a save; preview and print wait for it.
    EXPECT_EQ(faturaSayisi(), 0);
    EXPECT_FALSE(f->AdvGlowButton1->isEnabled());
    EXPECT_FALSE(f->AdvGlowButton2->isEnabled());
    EXPECT_FALSE(f->AdvGlowButton6->isEnabled());

    ayarYerlesimi(0);
    auto g = yeniAc(2);
    EXPECT_EQ(g->FaturaTuru(), 0);
    EXPECT_EQ(g->Fatura().field("EFATURASTATUS").asInteger(), -1);
    EXPECT_EQ(g->Fatura().field("EFATURASERVICE").asInteger(), 2);
    EXPECT_EQ(g->Fatura().field("EFATURAINVOICEID").asString(),
              g->Fatura().field("FTFATURASERI").asString() + QString::number(QDate::currentDate().year()) +
                  QStringLiteral("%1").arg(g->Fatura().field("FTFATURANO").asInteger(), 9, 10, QLatin1Char('0')));
    EXPECT_EQ(g->Fatura().field("FTILGI").asString(), "BEYANNAME BEDELİ");
}

TEST_F(FaturaEkraniT, YeniFaturadaSecilenFirmaKopyalanirBosVeSifirKopyalanmaz)
{
    struct Durum {
        QString secilen;
        bool kopyalanir;
    };
    const Durum durumlar[] = {{"", false}, {"0", false}, {"abc", false}, {QString::number(firmaId), true}};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.secilen.toStdString());
        auto f = yeniAc(2, 0, d.secilen);
        Dataset& r = f->Fatura();
        EXPECT_EQ(r.field("FTADI").asString(), d.kopyalanir ? "ÇAĞDAŞ DIŞ TİCARET A.Ş." : "");
        EXPECT_EQ(r.field("FTILILCE").asString(), d.kopyalanir ? "İZMİR" : "");
        EXPECT_EQ(r.field("FTULKE").asString(), d.kopyalanir ? "TÜRKİYE" : "");
        EXPECT_EQ(r.field("EARSIVEPOSTA").asString(), d.kopyalanir ? "muhasebe@cagdas.com.tr" : "");
        EXPECT_EQ(r.field("FTADRESID").asInteger(), d.kopyalanir ? firmaId : 0);
        f->Fatura().cancel();
    }
}

TEST_F(FaturaEkraniT, KamuEFaturasiHarcamaBiriminiKisiFirmasiAdlariniAlir)
{
    const qint64 kisi = ekle("ADRES", {{"ADRESSAHIBICINSI", 0},
                                       {"ADI", QStringLiteral("AHMET YILMAZ")},
                                       {"VERGINO", "11111111110"},
                                       {"ULKEKODU", "052"},
                                       {"GERCEKKISI", 1},
                                       {"GERCEKKISIADI", "AHMET"},
                                       {"GERCEKKISISOYADI", "YILMAZ"},
                                       {"EFHARCAMABIRIMI", QStringLiteral("İL MİLLİ EĞİTİM MÜDÜRLÜĞÜ")},
                                       {"EFHARCAMABIRIMIVKN", "2222222222"},
                                       {"EFHARCAMABIRIMIIL", QStringLiteral("ANKARA")},
                                       {"EFHARCAMABIRIMIULKE", "052"}});
    for (int senaryo : {2, 0}) {
        SCOPED_TRACE(senaryo);
        auto f = yeniAc(2, senaryo, QString::number(kisi));
        Dataset& r = f->Fatura();
        EXPECT_TRUE(r.field("FTGERCEKKISI").asBoolean());
        EXPECT_EQ(r.field("FTGERCEKKISIADI").asString(), "AHMET");
        EXPECT_EQ(r.field("FTGERCEKKISISOYADI").asString(), "YILMAZ");
        EXPECT_EQ(r.field("EFAKSIRKETADI").asString(), senaryo == 2 ? "İL MİLLİ EĞİTİM MÜDÜRLÜĞÜ" : "");
        EXPECT_EQ(r.field("EFAKVERGINO").asString(), senaryo == 2 ? "2222222222" : "");
        EXPECT_EQ(r.field("EFAKULKEKODU").asString(), senaryo == 2 ? "052" : "");
        EXPECT_EQ(f->Bilesen<QLineEdit>("Edit3")->text(), senaryo == 2 ? "TÜRKİYE" : "");
        r.cancel();
    }
}

TEST_F(FaturaEkraniT, KagitEFaturaVeEArsivFarklari)
{
    struct Durum {
        int tur;
        const char* onizleme;
        const char* epostaEtiketi;
        bool eBlok;
        bool duzenlenebilirKutu;
    };
    const Durum durumlar[] = {{0, "Fatura Ön&görüntü", "ePosta:", false, false},
                              {1, "eFatura Ön&görüntü", "Alıcı Etiket:", true, false},
                              {2, "eArşiv Ön&görüntü", "e-Posta:", true, true}};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.tur);
        auto f = kayitliAc(faturaEkle(d.tur, 0, {{"FTVERGINO", ""}}));
        goster(*f);
        const bool e = d.tur > 0;
        EXPECT_EQ(f->AdvGlowButton1->text(), QString::fromUtf8(d.onizleme));
        EXPECT_EQ(f->LabelEPosta->text(), QString::fromUtf8(d.epostaEtiketi));
        EXPECT_EQ(f->PanelAciklama->isVisible(), d.eBlok);
        EXPECT_EQ(f->DBComboBox1->isVisible(), e);
        if (e) {
            // The alias of an e-Fatura is the program's; an e-Arşiv e-mail is typed.
            EXPECT_EQ(f->DBComboBox1->property("readOnly").toBool(), !d.duzenlenebilirKutu);
            if (d.duzenlenebilirKutu) {
                QTest::keyClicks(f->DBComboBox1->lineEdit(), "a@b.com");
                EXPECT_EQ(f->Fatura().field("EARSIVEPOSTA").asString(), "a@b.com");
                f->Fatura().cancel();
            }
        }
        for (QPushButton* b : {f->BitBtn10, f->BitBtn11, f->BitBtn12, f->BitBtn17})
            EXPECT_EQ(b->isVisible(), e) << b->objectName().toStdString();
        EXPECT_EQ(f->Bilesen<QWidget>("ButtonEFaturaMukellef")->isVisible(), e);
        EXPECT_EQ(f->Bilesen<QWidget>("DBEditIlce")->isVisible(), e);
        EXPECT_EQ(f->Bilesen<QWidget>("DBCheckBoxGercekKisi")->isVisible(), e);
        EXPECT_EQ(f->Bilesen<QLabel>("LabelDBEditIl")->text(), e ? "İl:" : "İl/İlçe:");
        // An e-invoice has no "TL(E)"; a paper invoice keeps one kind and one scenario.
        EXPECT_EQ(f->Bilesen<QRadioButton>("RadioLiraTuru3")->isVisible(), !e);
        EXPECT_EQ(f->Bilesen<QRadioButton>("RadioFaturaTipi1")->isVisible(), e);
        EXPECT_EQ(f->Bilesen<QRadioButton>("RadioSenaryo2")->isVisible(), e);
        EXPECT_EQ(f->Bilesen<QWidget>("DBEditYil")->isVisible(), e);
        EXPECT_EQ(f->Bilesen<QWidget>("DBEditEFaturaNo")->isEnabled(), e);
        // The print side of an e-invoice is off; number and date are frozen.
        EXPECT_FALSE(f->CheckBox1->isEnabled() && e);
        EXPECT_EQ(f->Bilesen<QWidget>("DBEdit3")->isEnabled(), !e);
        EXPECT_EQ(f->Bilesen<QWidget>("DBEditNo")->isEnabled(), !e);
        f->close();
    }
}

TEST_F(FaturaEkraniT, YerlesimlerBlokEtiketVeGizlenenAlanlar)
{
    for (int tip = 0; tip <= 6; ++tip) {
        SCOPED_TRACE(tip);
        auto f = kayitliAc(faturaEkle(1, tip));
        goster(*f);
        const YerlesimTanimi& y = YerlesimTanimiGetir(tip);
        EXPECT_EQ(f->FaturaTuru(), tip);
        EXPECT_EQ(f->LayoutAlani->objectName(), QString::fromLatin1(y.blok.name));
        EXPECT_EQ(f->Bilesen<QLabel>("LabelFaturaTipi")->text(), QStringLiteral("(FATURA TİP %1)").arg(tip + 1));
        EXPECT_EQ(f->AdvGlowButton5->isEnabled(), tip >= 3);
        EXPECT_EQ(f->Bilesen<QWidget>("DBEditBeyannameKdv")->isVisible(), tip == 0);
        EXPECT_EQ(f->Bilesen<QWidget>("DBEditReferansNo")->isVisible(), tip == 0 || tip == 3 || tip == 5);
        EXPECT_EQ(f->Bilesen<QWidget>("DBEsyaYeri30")->isVisible(), tip != 0);
        EXPECT_EQ(f->Bilesen<QWidget>("DBEditCif")->isVisible(), tip != 2);
        EXPECT_EQ(f->Bilesen<QWidget>("DBAciklama")->isVisible(), tip != 0 && tip != 2);
        f->close();
    }
}

TEST_F(FaturaEkraniT, Tip1IzgaralariFaturaninReferansVeProjeKodlari)
{
    const qint64 id = faturaEkle(0, 0);
    const qint64 baska = faturaEkle(0, 0);
    ekle("FTFIRMAREFERANS", {{"FTFATURAID", id}, {"FIRMAREFERANSNO", "PO-1"}});
    ekle("FTFIRMAREFERANS", {{"FTFATURAID", id}, {"FIRMAREFERANSNO", "PO-2"}});
    ekle("FTFIRMAREFERANS", {{"FTFATURAID", baska}, {"FIRMAREFERANSNO", "PO-9"}});
    ekle("FTPROJEKODU", {{"FTFATURAID", id}, {"KODU", "PRJ-7"}});
    auto f = kayitliAc(id);
    goster(*f);
    auto* referanslar = f->Bilesen<QTableView>("DBGrid2");
    auto* projeler = f->Bilesen<QTableView>("DBGrid1");
    ASSERT_TRUE(referanslar && projeler);
    ASSERT_EQ(referanslar->model()->rowCount(), 2);
    EXPECT_EQ(referanslar->model()->index(1, 0).data().toString(), "PO-2");
    ASSERT_EQ(projeler->model()->rowCount(), 1);
    EXPECT_EQ(projeler->model()->index(0, 0).data().toString(), "PRJ-7");
    EXPECT_TRUE(f->Bilesen<QWidget>("Panel13Proje")->isEnabled());
    f->close();
}

TEST_F(FaturaEkraniT, KomutlarKayitOlanaKadarKapaliKayittanSonraCalisir)
{
    auto f = kayitliAc(faturaEkle(0, 0));
    goster(*f);
    EXPECT_FALSE(f->AdvGlowButton1->isEnabled());
    EXPECT_FALSE(f->AdvGlowButton2->isEnabled());
    EXPECT_FALSE(f->AdvGlowButton3->isEnabled());
    EXPECT_FALSE(f->AzamiUcretKontrolMenu->isEnabled());

    int onizleme = 0, yaz = 0;
    FaturaKomutKaydi k1(FaturaKomutu::KagitFaturaOngoruntu, [&](FaturaEkrani& e) {
        ++onizleme;
        EXPECT_FALSE(e.Fatura().isModified()); // the save ran before
    });
    FaturaKomutKaydi k2(FaturaKomutu::FaturaYaz, [&](FaturaEkrani&) { ++yaz; });
    EXPECT_TRUE(f->AdvGlowButton1->isEnabled());
    EXPECT_TRUE(f->AdvGlowButton2->isEnabled());
    EXPECT_FALSE(f->AdvGlowButton3->isEnabled());

    f->Fatura().field("FTFATURANO").setInteger(18);
    QTest::mouseClick(f->AdvGlowButton1, Qt::LeftButton);
    EXPECT_EQ(onizleme, 1);
    EXPECT_EQ(deger(QStringLiteral("SELECT FTFATURANO FROM FTFATURA")).toInt(), 18);

    // A save that does not store stops the command; its error is shown once.
    db().exec(QStringLiteral("CREATE TRIGGER KILIT BEFORE UPDATE ON FTFATURA BEGIN SELECT RAISE(ABORT, 'kilitli'); END"));
    f->Fatura().field("FTFATURANO").setInteger(19);
    QTest::mouseClick(f->AdvGlowButton2, Qt::LeftButton);
    EXPECT_EQ(yaz, 0);
    ASSERT_EQ(mesajlar.shown().size(), 1);
    EXPECT_TRUE(mesajlar.shown().front().startsWith("HATA: ")) << mesajlar.shown().front().toStdString();
    db().exec(QStringLiteral("DROP TRIGGER KILIT"));
    QTest::mouseClick(f->AdvGlowButton2, Qt::LeftButton);
    EXPECT_EQ(yaz, 1);
    f->close();
}

TEST_F(FaturaEkraniT, YeniFaturaIlkKayittanSonraOnizlenir)
{
    FaturaKomutKaydi k(FaturaKomutu::KagitFaturaOngoruntu, [](FaturaEkrani&) {});
    FaturaKomutKaydi y(FaturaKomutu::FaturaYaz, [](FaturaEkrani&) {});
    auto f = yeniAc(0);
    goster(*f);
    EXPECT_FALSE(f->AdvGlowButton1->isEnabled());
    QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
    EXPECT_EQ(mesajlar.shown(), QStringList{"Fatura bilgileri kaydedildi"});
    EXPECT_EQ(faturaSayisi(), 1);
    EXPECT_FALSE(dm().YeniFatura);
    EXPECT_TRUE(f->AdvGlowButton1->isEnabled());
    EXPECT_TRUE(f->AdvGlowButton2->isEnabled());
    EXPECT_EQ(f->Fatura().state(), Dataset::State::Edit);
    f->close();
}

TEST_F(FaturaEkraniT, TopluBasimdaKagitFaturaYazilirEkranBirSaniyeSonraKapanir)
{
    int yaz = 0;
    bool sorulmadanYaz = false;
    FaturaKomutKaydi k(FaturaKomutu::FaturaYaz, [&](FaturaEkrani& e) {
        ++yaz;
        sorulmadanYaz = DM1->OtomatikFaturaDok && !e.OngoruntuYaz();
    });
    dm().OtomatikFaturaDok = true;

    auto kagit = kayitliAc(faturaEkle(0, 2));
    kagit->CheckBox1->setChecked(true);
    kagit->TimerClose->setInterval(20);
    goster(*kagit);
    EXPECT_EQ(yaz, 1);
    EXPECT_TRUE(sorulmadanYaz);
    // Its closing is on its way (a loaded machine may already have served it).
    EXPECT_TRUE(kagit->TimerClose->isActive() || !kagit->isVisible());
    EXPECT_TRUE(kf::test::bekle([&] { return !kagit->isVisible(); }));

    // An e-invoice has no print command: nothing printed, the screen stays open.
    auto e = kayitliAc(faturaEkle(1, 2));
    goster(*e);
    EXPECT_EQ(yaz, 1);
    EXPECT_FALSE(e->TimerClose->isActive());
    EXPECT_TRUE(e->isVisible());
    e->close();
    dm().OtomatikFaturaDok = false;
}

TEST_F(FaturaEkraniT, DurumCubuguOlusturanVeGuncelleyen)
{
    auto f = kayitliAc(faturaEkle(1, 0, {{"EFATURASTATUS", 4}}));
    EXPECT_EQ(f->DurumPaneli1->text(), "Oluşt.: AYSE (05.03.2024 14:30:15)");
    EXPECT_FALSE(f->DurumPaneli0->text().isEmpty());
    f->close();
    auto g = kayitliAc(faturaEkle(0, 0, {{"FTGUNCELLEYEN", "MEHMET"}, {"FTGUNCELLEMEZAMANI", "2024-03-06 09:15:00"}}));
    EXPECT_EQ(g->DurumPaneli1->text(), "Oluşt.: AYSE (05.03.2024 14:30:15) Son Günc.: MEHMET (06.03.2024 09:15:00)");
    g->close();
}

TEST_F(FaturaEkraniT, BosBeyannameVeMalAlanlariLimonRengi)
{
    auto f = kayitliAc(faturaEkle(0, 0, {{"FTTESCILNO", "24340100IM000123"}, {"FTGTIPSATIR2", "8471.30"},
                                         {"FTCIFKIYMETI", "0"}, {"FTMIKTARBIRIMI", " "}}));
    goster(*f);
    auto renk = [&](const char* ad) {
        QWidget* w = f->Bilesen<QWidget>(QString::fromLatin1(ad));
        return w ? w->palette().color(QPalette::Base) : QColor();
    };
    const QColor limon(0, 255, 0), beyaz(255, 255, 255);
    EXPECT_EQ(renk("DBFTTESCILNO"), beyaz);
    EXPECT_EQ(renk("DBEdit12"), limon);           // registration date empty
    EXPECT_EQ(renk("DBEditCif"), beyaz);     // 0,00 is a value
    EXPECT_EQ(renk("DBFTMIKTARBIRIMI"), limon);   // blanks only
    EXPECT_EQ(renk("DBFTGTIPSATIR1"), beyaz);     // the second tariff line is filled
    EXPECT_EQ(renk("DBFTKAPADETI"), limon);

    // Leaving a goods edit colours again.
    auto* kap = f->Bilesen<QLineEdit>("DBFTKAPADETI");
    kap->setFocus();
    QTest::keyClicks(kap, "12");
    f->Bilesen<QWidget>("DBFTTESCILNO")->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(f->Fatura().field("FTKAPADETI").asInteger(), 12);
    EXPECT_EQ(renk("DBFTKAPADETI"), beyaz);
    f->Fatura().cancel();
    f->close();
}

TEST_F(FaturaEkraniT, KatalogdanGelenSatirKilitliXIleAcilir)
{
    auto f = kayitliAc(faturaEkle(0, 3, {{"FTSERBEST2TC", 1}, {"FTSERBEST2STR", "GÜMRÜK MÜŞAVİRLİK ÜCRETİ"}}));
    goster(*f);
    const SerbestSatirWidgetlari* kilitli = f->SerbestSatir(2);
    const SerbestSatirWidgetlari* acik = f->SerbestSatir(1);
    ASSERT_TRUE(kilitli && acik);
    EXPECT_TRUE(kilitli->aciklama->isReadOnly());
    EXPECT_TRUE(kilitli->kod->isReadOnly());
    EXPECT_EQ(kilitli->aciklama->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(kilitli->kilitAc->isVisible());
    EXPECT_FALSE(acik->aciklama->isReadOnly());
    EXPECT_FALSE(acik->kilitAc->isVisible());
    EXPECT_NE(f->SerbestSatir(14), nullptr);
    EXPECT_EQ(f->SerbestSatir(15), nullptr);
    f->close();
}

// Layout 5's column titles stand over their columns, and a locked row's code
// (with its "X" shown) lines up with a free row's.
TEST_F(FaturaEkraniT, Tip5SutunBasliklariSutunlarininUstunde)
{
    auto f = kayitliAc(faturaEkle(0, 4, {{"FTSERBEST1TC", 1}}));
    goster(*f);
    const SerbestSatirWidgetlari* kilitli = f->SerbestSatir(1);
    const SerbestSatirWidgetlari* acik = f->SerbestSatir(2);
    ASSERT_TRUE(kilitli && acik);
    ASSERT_TRUE(kilitli->kilitAc->isVisible());
    QWidget* grup = kilitli->kod->parentWidget();
    auto yatay = [grup](const QWidget* w) {
        const QPoint sol = w->mapTo(grup, QPoint(0, 0));
        return std::pair{sol.x(), sol.x() + w->width()};
    };
    const struct {
        const char* baslik;
        QWidget* sutun;
        bool sagdan;
    } basliklar[] = {{"LabelSutunAciklama", acik->aciklama, false},
                     {"LabelSutunKodu", acik->kod, false},
                     {"LabelSutunTutar", acik->tutar, true}};
    for (const auto& b : basliklar) {
        SCOPED_TRACE(b.baslik);
        auto* etiket = f->Bilesen<QLabel>(b.baslik);
        ASSERT_TRUE(etiket);
        EXPECT_TRUE(etiket->isVisible());
        EXPECT_LT(etiket->mapTo(grup, QPoint(0, 0)).y(), b.sutun->mapTo(grup, QPoint(0, 0)).y());
        if (b.sagdan)
            EXPECT_EQ(yatay(etiket).second, yatay(b.sutun).second);
        else
            EXPECT_EQ(yatay(etiket).first, yatay(b.sutun).first);
    }
    EXPECT_EQ(yatay(kilitli->kod), yatay(acik->kod));
    EXPECT_TRUE(f->Bilesen<QLabel>("LabelSutunNotu")->text().startsWith(u"(Kağıt faturada"));
    f->close();
}

// Group titles leave room above for the dots and accents of Turkish capitals.
TEST_F(FaturaEkraniT, GrupBasliklariBuyukHarflerinNoktalariniKesmez)
{
    auto f = kayitliAc(faturaEkle(1, 4));
    goster(*f);
    int sayi = 0;
    for (QGroupBox* g : f->findChildren<QGroupBox*>()) {
        if (g->title().isEmpty())
            continue;
        SCOPED_TRACE(g->objectName().toStdString());
        QStyleOptionGroupBox o;
        o.initFrom(g);
        o.text = g->title();
        o.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect baslik = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
        const QFontMetrics fm = g->fontMetrics();
        EXPECT_GE(baslik.top() + fm.ascent() + fm.tightBoundingRect(QStringLiteral("ÖİŞ")).top(), 0);
        EXPECT_GE(baslik.width(), fm.horizontalAdvance(g->title()));
        ++sayi;
    }
    EXPECT_TRUE(f->findChild<QGroupBox*>("RadioOdemeSekli"));
    EXPECT_GT(sayi, 0);
    f->close();
}

// A foreign firm's city: on the office's server (Turkish code page) the
// letters it cannot store are named with the field as the screen calls it,
// the focus on it, before anything is written; the embedded file keeps them.
TEST_F(FaturaEkraniT, KodSayfasindaOlmayanHarflerAlaniylaSoylenir)
{
    auto f = yeniAc(0);
    goster(*f);
    auto* il = f->findChild<QLineEdit*>(QStringLiteral("DBEditIl"));
    ASSERT_TRUE(il);
    il->setFocus();
    // Letters beyond the keyboard's reach arrive as an input method commits them.
    QInputMethodEvent yazilan;
    yazilan.setCommitString(QStringLiteral("ŁÓDŹ"));
    QApplication::sendEvent(il, &yazilan);
    QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
    if (sqlServerRun()) {
        EXPECT_EQ(mesajlar.shown(),
                  QStringList{unstorableLettersText(QStringLiteral("İl"), {QStringLiteral("Ł"), QStringLiteral("Ź")})});
        EXPECT_EQ(faturaSayisi(), 0);
        EXPECT_EQ(QApplication::focusWidget(), il);
        mesajlar.expectQuestion("UYARI: Değişiklikler kaydedilsin mi?", false);
    } else {
        EXPECT_EQ(mesajlar.shown(), QStringList{"Fatura bilgileri kaydedildi"});
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT FTILILCE FROM FTFATURA")).toString(), QStringLiteral("ŁÓDŹ"));
    }
    f->close();
}

TEST_F(FaturaEkraniT, YeniFaturaKapanirkenSorarEvetKaydederHayirBirakir)
{
    auto f = yeniAc(0);
    goster(*f);
    mesajlar.expectQuestion("UYARI: Değişiklikler kaydedilsin mi?", false);
    f->close();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(faturaSayisi(), 0);

    auto g = yeniAc(0);
    goster(*g);
    mesajlar.expectQuestion("UYARI: Değişiklikler kaydedilsin mi?", true);
    g->close();
    EXPECT_FALSE(g->isVisible());
    EXPECT_EQ(faturaSayisi(), 1);
    EXPECT_TRUE(mesajlar.unusedAnswers().isEmpty());
}

} // namespace
} // namespace test_fatura_ekrani
