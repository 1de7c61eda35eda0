// The debit-note document types: the entry window's value-kind rule and what
// a save keeps, the expense type beside its code, the picker's position and
// answer on every way out, the search, the delete question, and the look-up
// by code that the debit-note lines use.
#include "GiderTestDb.h"

#include "documents/debitnotetypes/TfrmDekontBelge.h"
#include "platform/Dataset.h"
#include "platform/ui/FormBuilder.h"

#include "platform/ui/MoneyEdit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

namespace test_dekont_belgeleri {
using namespace kf;
using namespace kf::test;

namespace {

class DekontBelgeleri : public GiderTestDb {
protected:
    void SetUp() override
    {
        GiderTestDb::SetUp();
        ekle("QVD_MASRAFTIPLERI", {{"KODU", "ARD"}, {"ADI", QStringLiteral("ARDİYE")}, {"IPTAL", 0}});
    }
    qint64 belge(int no, const QString& adi, int tur, const QVariant& ucret = {}, const QString& vergi = {},
                 const QString& masraf = {})
    {
        return ekle("FTDEKONTBELGE", {{"FTDEKONTBELGENO", no}, {"FTDEKONTBELGEADI", adi}, {"FTDUCRETTIPI", tur},
                                      {"FTSTANDARTUCRET", ucret}, {"FTDBEYANNAMEVERGIKODU", vergi},
                                      {"FTMASRAFTIPI", masraf}, {"FTKELVOFRDAHIL", 0}});
    }
    void ornekler()
    {
        belge(10, QStringLiteral("ARDİYE ÜCRETİ"), 0, "150.00", {}, "ARD");
        belge(20, QStringLiteral("GÜMRÜK VERGİSİ (İTHALAT)"), 1, {}, "20", "ARD");
        belge(21, QStringLiteral("GÜMRÜK VERGİSİ EK"), 1, {}, "21");
        belge(40, QStringLiteral("KATMA DEĞER VERGİSİ"), 1, {}, "40");
    }
    static QWidget* alan(TfrmDekontBelgeGir& g, const char* sutun)
    {
        return g.Form().fieldsOf(QString::fromLatin1(sutun)).front()->widget;
    }
    static QRadioButton* tur(TfrmDekontBelgeGir& g, int n)
    {
        return g.findChild<QRadioButton*>(QStringLiteral("DBFTDUCRETTIPI%1").arg(n));
    }
};

TEST_F(DekontBelgeleri, DegerTuruKuraliVeKayit)
{
    dm().AQDekontBelge->open();
    {
        TfrmDekontBelgeGir g(dm(), true);
        g.show();
        EXPECT_EQ(g.windowTitle(), QStringLiteral("Dekont Belgeleri Giriş & Güncelleme"));
        EXPECT_TRUE(tur(g, 0)->isChecked());
        EXPECT_FALSE(g.Onay("FTKELVOFRDAHIL")->isChecked());
        // Kind 0: the fee open, the tax code closed; kind 1 the reverse.
        EXPECT_TRUE(alan(g, "FTSTANDARTUCRET")->isEnabled());
        EXPECT_FALSE(alan(g, "FTDBEYANNAMEVERGIKODU")->isEnabled());
        yaz(g.Edit("FTDEKONTBELGEADI"), QStringLiteral("gümrük vergisi"));
        yazVeAyril(alan(g, "FTSTANDARTUCRET"), "250");
        tur(g, 1)->click();
        EXPECT_FALSE(alan(g, "FTSTANDARTUCRET")->isEnabled());
        EXPECT_TRUE(alan(g, "FTDBEYANNAMEVERGIKODU")->isEnabled());
        yaz(g.Edit("FTDBEYANNAMEVERGIKODU"), "20");
        g.BitBtnKaydet->click();
        EXPECT_FALSE(g.isVisible());
    }
    EXPECT_EQ(deger("SELECT FTDEKONTBELGEADI FROM FTDEKONTBELGE").toString(), QStringLiteral("GÜMRÜK VERGİSİ"));
    EXPECT_EQ(deger("SELECT FTDUCRETTIPI FROM FTDEKONTBELGE").toInt(), 1);
    EXPECT_TRUE(deger("SELECT FTSTANDARTUCRET FROM FTDEKONTBELGE").isNull()); // kind 1 keeps no fee

    // Switched back to kind 0 the fee stays empty until one is typed.
    TfrmDekontBelgeGir g(dm(), false);
    g.show();
    EXPECT_FALSE(alan(g, "FTSTANDARTUCRET")->isEnabled());
    tur(g, 0)->click();
    EXPECT_TRUE(alan(g, "FTSTANDARTUCRET")->isEnabled());
    EXPECT_TRUE(g.Edit("FTSTANDARTUCRET")->text().isEmpty());
    // Letters in the fee are refused and nothing is lost.
    yazVeAyril(alan(g, "FTSTANDARTUCRET"), "75");
    yazVeAyril(alan(g, "FTSTANDARTUCRET"), "yetmiş");
    EXPECT_EQ(qobject_cast<MoneyEdit*>(alan(g, "FTSTANDARTUCRET"))->refusal(),
              QStringLiteral("Tutar alanlarına yalnızca sayı girilebilir."));
    g.BitBtnKaydet->click();
    EXPECT_EQ(deger("SELECT FTSTANDARTUCRET FROM FTDEKONTBELGE").toDouble(), 75.0);
    EXPECT_EQ(deger("SELECT FTDBEYANNAMEVERGIKODU FROM FTDEKONTBELGE").toString(), "20");
}

// The entry window opens as wide as its fields need, even where a window is
// first sized to two thirds of a small screen: both value kinds side by side
// stay whole.
TEST_F(DekontBelgeleri, GirisPenceresiIcerigiKadarGenisAcilir)
{
    dm().AQDekontBelge->open();
    TfrmDekontBelgeGir g(dm(), true);
    g.show();
    QCoreApplication::processEvents();
    EXPECT_GE(g.width(), g.minimumSizeHint().width());
    EXPECT_GE(g.width(), 480);
    for (int n : {0, 1}) {
        QRadioButton* r = tur(g, n);
        ASSERT_TRUE(r);
        EXPECT_LE(r->mapTo(&g, QPoint(r->sizeHint().width(), 0)).x(), g.width()) << n;
    }
    g.reject();
}

TEST_F(DekontBelgeleri, MasrafTuruAdiVeBilgi)
{
    dm().AQDekontBelge->open();
    TfrmDekontBelgeGir g(dm(), true);
    g.show();
    g.findChild<QAbstractButton*>("BitBtnVergiKoduBilgi")->click();
    EXPECT_EQ(mesajlar.shown(), QStringList{QStringLiteral(
                                    "BİLGİ: Bu alana aktarılmak istenen gümrükten dönen ilgili verginin kodu yazılacaktır.")});
    auto* ad = g.findChild<QLineEdit*>("EditMasrafTuruAdi");
    QString sorulan = "-";
    g.MasrafTuruSecici = [&](const QString& mevcut) {
        sorulan = mevcut;
        return QStringLiteral("ARD");
    };
    g.findChild<QAbstractButton*>("BitBtnMasrafTuru")->click();
    EXPECT_TRUE(sorulan.isEmpty());
    EXPECT_EQ(ad->text(), QStringLiteral("ARDİYE"));
    // A typed code shows its name when the edit is left; an unknown one none.
    for (const auto& [kod, adi] : {std::pair{"xyz", ""}, {"ard", "ARDİYE"}}) {
        g.Edit("FTMASRAFTIPI")->selectAll();
        yaz(g.Edit("FTMASRAFTIPI"), QString::fromLatin1(kod));
        emit g.Edit("FTMASRAFTIPI")->editingFinished();
        EXPECT_EQ(ad->text(), QString::fromUtf8(adi)) << kod;
    }
}

// Where the picker stands and what it answers, on every way out.
TEST_F(DekontBelgeleri, SeciciKonumuVeCevabi)
{
    ornekler();
    struct Durum {
        const char* ad;
        const char* aciklama; // the line's description
        const char* konum;    // the name it stands on
        std::function<void(TfrmDekontBelgeSec&)> cikis;
        DekontBelgesi cevap;
    };
    const DekontBelgesi yok;
    const DekontBelgesi ardiye{QStringLiteral("ARDİYE ÜCRETİ"), 0, Money::fromInt(150), {}, "ARD"};
    const DekontBelgesi gumruk{QStringLiteral("GÜMRÜK VERGİSİ (İTHALAT)"), 1, {}, "20", "ARD"};
    auto sec = [](TfrmDekontBelgeSec& s) { s.BitBtnSec->click(); };
    const Durum durumlar[] = {
        {"name prefix, kind 1 answers the tax code", "GÜMRÜK", "GÜMRÜK VERGİSİ (İTHALAT)", sec, gumruk},
        {"empty description: first row, kind 0 answers the fee", "", "ARDİYE ÜCRETİ", sec, ardiye},
        {"lower case does not match", "gümrük", "ARDİYE ÜCRETİ", sec, ardiye},
        {"Kapat", "GÜMRÜK", "GÜMRÜK VERGİSİ (İTHALAT)", [](TfrmDekontBelgeSec& s) { s.BitBtnKapat->click(); }, yok},
        {"Esc", "GÜMRÜK", "GÜMRÜK VERGİSİ (İTHALAT)",
         [](TfrmDekontBelgeSec& s) { QTest::keyClick(&s, Qt::Key_Escape); }, yok},
        {"close box", "GÜMRÜK", "GÜMRÜK VERGİSİ (İTHALAT)", [](TfrmDekontBelgeSec& s) { s.close(); }, yok},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        dm().SecilenBelgeAdi = QString::fromUtf8(d.aciklama);
        dm().SecilenBeyannameVergiKodu = "ESKİ";
        TfrmDekontBelgeSec s(dm());
        s.show();
        EXPECT_EQ(s.windowTitle(), QStringLiteral("Dekont Belge Seçimi"));
        EXPECT_EQ(s.dataset().field("FTDEKONTBELGEADI").asString(), QString::fromUtf8(d.konum));
        d.cikis(s);
        EXPECT_FALSE(s.isVisible());
        EXPECT_EQ(s.Secim, d.cevap);
        EXPECT_EQ(dm().SecilenBelgeAdi, d.cevap.BelgeAdi);
        EXPECT_EQ(dm().SecilenUcretTipi, d.cevap.UcretTipi);
        EXPECT_EQ(dm().SecilenBelgeUcret, d.cevap.BelgeUcret);
        EXPECT_EQ(dm().SecilenBeyannameVergiKodu, d.cevap.BeyannameVergiKodu);
        EXPECT_FALSE(dm().AQDekontBelge->isOpen());
    }
    // "&SEÇ" on an empty list is no choice either, and says nothing.
    db().exec("DELETE FROM FTDEKONTBELGE");
    TfrmDekontBelgeSec s(dm());
    s.show();
    s.BitBtnSec->click();
    EXPECT_FALSE(s.isVisible());
    EXPECT_FALSE(s.Secim.secildi());
    EXPECT_TRUE(mesajlar.shown().isEmpty());
}

TEST_F(DekontBelgeleri, AramaListedeVeSecicide)
{
    ornekler();
    TfrmDekontBelge liste(dm());
    EXPECT_EQ(liste.windowTitle(), "Dekont Belgeleri");
    Dataset& ds = liste.dataset();
    yaz(liste.EditAra, "vergi");
    EXPECT_EQ(ds.field("FTDEKONTBELGENO").asInteger(), 20);
    liste.BitBtnSonraki->click();
    EXPECT_EQ(ds.field("FTDEKONTBELGENO").asInteger(), 21);
    liste.BitBtnSonraki->click();
    EXPECT_EQ(ds.field("FTDEKONTBELGENO").asInteger(), 40);
    liste.BitBtnSonraki->click(); // wraps to the first match
    EXPECT_EQ(ds.field("FTDEKONTBELGENO").asInteger(), 20);
    yaz(liste.EditAra, "xx"); // no match: stays
    EXPECT_EQ(ds.field("FTDEKONTBELGENO").asInteger(), 20);
    liste.close();

    dm().SecilenBelgeAdi.clear();
    TfrmDekontBelgeSec s(dm());
    yaz(s.Arama.metin, QStringLiteral("değer"));
    EXPECT_EQ(s.dataset().field("FTDEKONTBELGENO").asInteger(), 40);
}

TEST_F(DekontBelgeleri, SilmeVeBosListe)
{
    {
        TfrmDekontBelge liste(dm());
        liste.BitBtnDegistir->click();
        liste.BitBtnSil->click();
        EXPECT_TRUE(mesajlar.shown().isEmpty());
    }
    ornekler();
    TfrmDekontBelge liste(dm());
    mesajlar.expectQuestion("Belgeyi silmek istiyor musunuz?", false);
    liste.BitBtnSil->click();
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM FTDEKONTBELGE"), 4);
    mesajlar.expectQuestion("Belgeyi silmek istiyor musunuz?", true);
    liste.BitBtnSil->click();
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM FTDEKONTBELGE"), 3);
    EXPECT_EQ(liste.DBGrid1->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Belge  Adı"));
}

TEST_F(DekontBelgeleri, AyniKodIlkKaydiVerir)
{
    belge(30, QStringLiteral("İLK"), 0, "10.00");
    belge(30, QStringLiteral("İKİNCİ"), 1, {}, "40");
    EXPECT_EQ(DekontBelgesiGetir(dm(), 30).BelgeAdi, QStringLiteral("İLK"));
    EXPECT_EQ(DekontBelgesiGetir(dm(), 30).BelgeUcret, Money::fromInt(10));
    EXPECT_FALSE(DekontBelgesiGetir(dm(), 31).secildi());
}

} // namespace
} // namespace test_dekont_belgeleri
