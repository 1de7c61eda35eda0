// The expense invoice and slip on screen: the paid state and the due date,
// the amounts as the user leaves them, the date buttons, the supplier and the
// type, what a save writes and what closing leaves alone; the type picker.
#include "GiderTestDb.h"
#include "TestBackEnd.h"
#include "TestSaati.h"

#include "documents/expense/TfrmGiderFaturasi.h"
#include "documents/expense/TfrmGiderFisi.h"
#include "documents/expense/TfrmGiderFisiTuruSec.h"
#include "platform/Dataset.h"
#include "platform/ui/MoneyEdit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QPushButton>
#include <QTableView>

namespace test_gider_ekranlari {
using namespace kf;
using namespace kf::test;

namespace {

const QDate kBugun(2024, 6, 14);

class GiderEkranlari : public GiderTestDb {
protected:
    std::unique_ptr<TfrmGiderFaturasi> faturaAc(bool yeni)
    {
        dm().YeniGiderFaturasi = yeni;
        Dataset& ds = *dm().AQGiderFaturasi;
        if (!ds.isOpen())
            ds.open();
        auto f = std::make_unique<TfrmGiderFaturasi>(dm());
        f->Saat = test::TestSaati{kBugun}.simdi();
        f->show();
        return f;
    }
    template <class T = QWidget>
    static T* alan(GiderBelgesiEkrani& f, const char* ad)
    {
        return qobject_cast<T*>(f.Alan(QString::fromLatin1(ad)));
    }
    static void tikla(GiderBelgesiEkrani& f, const char* ad) { alan<QAbstractButton>(f, ad)->click(); }
    static QLabel* etiket(GiderBelgesiEkrani& f, const char* sutun)
    {
        return f.Form().fieldsOf(QString::fromLatin1(sutun)).front()->label;
    }
    static QAbstractButton* bugunDugmesi(GiderBelgesiEkrani& f, const char* sutun)
    {
        return f.Form().fieldsOf(QString::fromLatin1(sutun)).front()->todayButton;
    }
};

TEST_F(GiderEkranlari, YeniFaturaOdenmisVadesizKaydedilir)
{
    auto f = faturaAc(true);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Gider Faturası"));
    // A new invoice starts paid: the due date can not be typed.
    EXPECT_TRUE(alan<QCheckBox>(*f, "KAPALI")->isChecked());
    EXPECT_FALSE(alan(*f, "VADETARIHI")->isEnabled());
    EXPECT_FALSE(bugunDugmesi(*f, "VADETARIHI")->isEnabled());

    // Unpaid: the due date opens with a red label, and its button writes tomorrow.
    alan<QCheckBox>(*f, "KAPALI")->click();
    EXPECT_TRUE(alan(*f, "VADETARIHI")->isEnabled());
    EXPECT_TRUE(etiket(*f, "VADETARIHI")->styleSheet().contains("red"));
    bugunDugmesi(*f, "VADETARIHI")->click();
    EXPECT_EQ(alan<QLineEdit>(*f, "VADETARIHI")->text(), "15.06.2024");
    // Over a date already there only after the question; Cancel keeps it.
    mesajlar.expectQuestion("Tarih bilgisi üzerine günün tarihi yeniden yazılsın mı?", false);
    f->TarihYaz("VADETARIHI", 3);
    EXPECT_EQ(alan<QLineEdit>(*f, "VADETARIHI")->text(), "15.06.2024");

    yaz(alan(*f, "FATURANO"), QStringLiteral("gf-ı1"));
    yazVeAyril(alan(*f, "TUTAR"), "100");
    yazVeAyril(alan(*f, "KDVORAN"), "18");
    EXPECT_EQ(alan<QLineEdit>(*f, "KDVTUTAR")->text(), "18,00");
    EXPECT_EQ(alan<QLineEdit>(*f, "TOPLAMTUTAR")->text(), "118,00");
    yazVeAyril(alan(*f, "TOPLAMTUTAR"), "100");
    EXPECT_EQ(alan<QLineEdit>(*f, "TUTAR")->text(), "84,75");
    EXPECT_EQ(alan<QLineEdit>(*f, "KDVTUTAR")->text(), "15,25");

    // Ticked "Demirbaş" leaves the due date as "Kapalı" says; paid again closes it.
    alan<QCheckBox>(*f, "DEMIRBAS")->click();
    EXPECT_TRUE(alan(*f, "VADETARIHI")->isEnabled());
    alan<QCheckBox>(*f, "KAPALI")->click();
    EXPECT_FALSE(alan(*f, "VADETARIHI")->isEnabled());
    EXPECT_TRUE(etiket(*f, "VADETARIHI")->styleSheet().contains("grey"));

    mesajlar.clear();
    tikla(*f, "BitBtnKaydet");
    EXPECT_TRUE(mesajlar.shown().isEmpty()) << mesajlar.shown().join(" | ").toStdString();
    EXPECT_TRUE(f->Kaydedildi);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    // Saved paid: no due date; no date typed: today; a new invoice has no last updater.
    EXPECT_EQ(deger("SELECT FATURANO FROM FTGIDERFATURASI").toString(), QStringLiteral("GF-I1"));
    EXPECT_TRUE(deger("SELECT VADETARIHI FROM FTGIDERFATURASI").isNull());
    EXPECT_EQ(deger("SELECT FATURATARIHI FROM FTGIDERFATURASI").toString().left(10), "2024-06-14");
    EXPECT_TRUE(deger("SELECT SONGUNCELLEYEN FROM FTGIDERFATURASI").isNull());
    EXPECT_EQ(deger("SELECT OLUSTURAN FROM FTGIDERFATURASI").toString(), "AYSE");
    EXPECT_EQ(deger("SELECT DEMIRBAS FROM FTGIDERFATURASI").toInt(), 1);
    EXPECT_EQ(deger("SELECT TOPLAMTUTAR FROM FTGIDERFATURASI").toDouble(), 100.0);
}

TEST_F(GiderEkranlari, KayitliFaturaTedarikciVeSonGuncelleyen)
{
    ekle("FTGIDERFATURASI", {{"FATURANO", "A-1"}, {"FATURATARIHI", "2024-06-01 00:00:00"}, {"ADRESID", tedarikci},
                             {"KAPALI", 0}, {"VADETARIHI", "2024-07-01 00:00:00"}, {"GIDERTURU", "KRT"},
                             {"TUTAR", "10.00"}, {"KDVORAN", 20}, {"KDVTUTAR", "2.00"}, {"TOPLAMTUTAR", "12.00"},
                             {"OLUSTURAN", "MEHMET"}, {"OLUSTURMAZAMANI", "2024-06-01 09:00:00"}, {"DEMIRBAS", 0}});
    {
        auto f = faturaAc(false);
        EXPECT_EQ(alan<QLineEdit>(*f, "EditFirmaAdi")->text(), QStringLiteral("ÖZGÜR KIRTASİYE LTD. ŞTİ."));
        EXPECT_EQ(alan<QLineEdit>(*f, "EditVergiNo")->text(), "4440001112");
        EXPECT_EQ(alan<QLineEdit>(*f, "EditGiderTuruAdi")->text(), QStringLiteral("KIRTASİYE"));
        EXPECT_TRUE(alan(*f, "VADETARIHI")->isEnabled());
        // The entry and update times show their time of day.
        EXPECT_EQ(alan<QLineEdit>(*f, "OLUSTURMAZAMANI")->text(), "01.06.2024 09:00:00");
        // "&Kapat" writes nothing and asks nothing.
        yaz(alan(*f, "ACIKLAMA"), "DEĞİŞEN");
        tikla(*f, "BitBtnFirmaSil");
        tikla(*f, "BitBtnKapat");
        EXPECT_FALSE(f->Kaydedildi);
    }
    EXPECT_EQ(deger("SELECT ADRESID FROM FTGIDERFATURASI").toLongLong(), tedarikci);
    EXPECT_TRUE(deger("SELECT ACIKLAMA FROM FTGIDERFATURASI").isNull());

    auto f = faturaAc(false);
    // "X" clears the supplier; ">" takes the pick list's answer.
    tikla(*f, "BitBtnFirmaSil");
    EXPECT_TRUE(alan<QLineEdit>(*f, "EditFirmaAdi")->text().isEmpty());
    QString sorulan;
    f->FirmaSecici = [&](const QString& mevcut) {
        sorulan = mevcut;
        return QString::number(tedarikci);
    };
    tikla(*f, "BitBtnFirmaSec");
    EXPECT_EQ(sorulan, "0");
    EXPECT_EQ(alan<QLineEdit>(*f, "EditVergiNo")->text(), "4440001112");
    // The type picker's "&Kapat" keeps the type; a choice replaces it and its name follows.
    f->TurSecici = [](const QString&) { return QString(); };
    tikla(*f, "BitBtnGiderTuru");
    EXPECT_EQ(alan<QLineEdit>(*f, "GIDERTURU")->text(), "KRT");
    f->TurSecici = [](const QString&) { return QStringLiteral("YMK"); };
    tikla(*f, "BitBtnGiderTuru");
    EXPECT_EQ(alan<QLineEdit>(*f, "EditGiderTuruAdi")->text(), "YEMEK");

    tikla(*f, "BitBtnKaydet");
    EXPECT_TRUE(f->Kaydedildi);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d$"))
                    .match(alan<QLineEdit>(*f, "SONGUNCELLEMEZAMANI")->text())
                    .hasMatch())
        << alan<QLineEdit>(*f, "SONGUNCELLEMEZAMANI")->text().toStdString();
    EXPECT_EQ(deger("SELECT SONGUNCELLEYEN FROM FTGIDERFATURASI").toString(), "AYSE");
    EXPECT_FALSE(deger("SELECT SONGUNCELLEMEZAMANI FROM FTGIDERFATURASI").isNull());
    EXPECT_EQ(deger("SELECT VADETARIHI FROM FTGIDERFATURASI").toString().left(10), "2024-07-01"); // unpaid keeps it
    EXPECT_EQ(deger("SELECT GIDERTURU FROM FTGIDERFATURASI").toString(), "YMK");
    EXPECT_EQ(deger("SELECT OLUSTURAN FROM FTGIDERFATURASI").toString(), "MEHMET");
}

// A supplier's name of the sixty letters its column holds shows whole in the
// read-only "Cari Firma" box, from its beginning.
TEST_F(GiderEkranlari, CariFirmaKutusuAltmisHarfiBasindanGosterir)
{
    const QString ad = QStringLiteral("BOĞAZİÇİ LİMAN İŞLETMELERİ VE GÜMRÜKLEME HİZMETLERİ TİC. A.Ş.").left(60);
    ASSERT_EQ(ad.size(), 60);
    const qint64 uzun = ekle("ADRES", {{"ADRESSAHIBICINSI", 7}, {"ADI", ad}});
    auto f = faturaAc(true);
    f->FirmaSecici = [uzun](const QString&) { return QString::number(uzun); };
    tikla(*f, "BitBtnFirmaSec");
    auto* kutu = alan<QLineEdit>(*f, "EditFirmaAdi");
    EXPECT_EQ(kutu->text(), ad);
    EXPECT_EQ(kutu->cursorPosition(), 0) << "the beginning in view";
    EXPECT_GE(kutu->contentsRect().width() - 4, kutu->fontMetrics().horizontalAdvance(ad)) << "the whole name fits";
    tikla(*f, "BitBtnKapat");
}

TEST_F(GiderEkranlari, TutardaHarfReddedilirHicbirSeyKaybolmaz)
{
    auto f = faturaAc(true);
    yazVeAyril(alan(*f, "TUTAR"), "250");
    yazVeAyril(alan(*f, "TUTAR"), QStringLiteral("ikiyüz"));
    // The letters are refused beside the edit, without a box taking the focus.
    EXPECT_TRUE(mesajlar.shown().isEmpty()) << mesajlar.shown().join(" | ").toStdString();
    EXPECT_EQ(alan<MoneyEdit>(*f, "TUTAR")->refusal(), QStringLiteral("Tutar alanlarına yalnızca sayı girilebilir."));
    EXPECT_EQ(f->document().field("TUTAR").asMoney(), Money::fromInt(250));
    EXPECT_EQ(alan<QLineEdit>(*f, "TUTAR")->text(), "250,00");
}

// A letter in a new invoice's amount, then the amount typed where the click
// put the cursor: the invoice gets what was typed.
TEST_F(GiderEkranlari, HarftenSonraYazilanTutarAynenAlinir)
{
    auto f = faturaAc(true);
    auto* tutar = alan<MoneyEdit>(*f, "TUTAR");
    yazVeAyril(tutar, QStringLiteral("a"));
    EXPECT_TRUE(mesajlar.shown().isEmpty()) << mesajlar.shown().join(" | ").toStdString();
    QFocusEvent giris(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(tutar, &giris);
    tutar->deselect();
    tutar->setCursorPosition(0);
    yaz(tutar, QStringLiteral("100"));
    QFocusEvent cikis(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(tutar, &cikis);
    EXPECT_EQ(tutar->text(), QStringLiteral("100,00"));
    EXPECT_EQ(f->document().field("TUTAR").asMoney(), Money::fromInt(100));
}

TEST_F(GiderEkranlari, GiderFisiKaydi)
{
    dm().YeniGiderFisi = true;
    dm().AQGiderFisi->open();
    {
        TfrmGiderFisi f(dm());
        f.Saat = test::TestSaati{kBugun}.simdi();
        f.show();
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Gider Pusulası/Fişi"));
        EXPECT_EQ(f.focusWidget(), f.Alan("FISNO"));
        yaz(f.Alan("FISNO"), "p-7");
        // A typed code shows its name.
        yaz(f.Alan("FISTURU"), "ymk");
        EXPECT_EQ(qobject_cast<QLineEdit*>(f.Alan("EditFisTuruAdi"))->text(), "YEMEK");
        yazVeAyril(f.Alan("TUTAR"), "0,75");
        yazVeAyril(f.Alan("KDVORAN"), "18");
        EXPECT_EQ(f.document().field("KDVTUTAR").asMoney(), *Money::parse(u"0.14"));
        qobject_cast<QAbstractButton*>(f.Alan("BitBtnKaydet"))->click();
        EXPECT_TRUE(f.Kaydedildi);
    }
    EXPECT_EQ(deger("SELECT FISNO FROM FTGIDERFISI").toString(), "P-7");
    EXPECT_EQ(deger("SELECT FISTURU FROM FTGIDERFISI").toString(), "YMK");
    EXPECT_EQ(deger("SELECT FISTARIHI FROM FTGIDERFISI").toString().left(10), "2024-06-14");
    EXPECT_EQ(deger("SELECT DEMIRBAS FROM FTGIDERFISI").toInt(), 0);
    EXPECT_TRUE(deger("SELECT SONGUNCELLEYEN FROM FTGIDERFISI").isNull());
}

// Typed or pasted at the slip number's limit (20), a character beyond the
// first 65 536 (an emoji, two UTF-16 units) goes in whole or not at all, as
// the column counts it: the embedded file counts characters, the server's
// code page a byte for each unit. The save stores exactly what the box shows.
TEST_F(GiderEkranlari, FisNoSinirindaYarimKarakterKalmaz)
{
    const QString emoji = QStringLiteral("\U0001F600");
    const bool karakterSayar = !sqlServerRun();
    auto yarimKarakter = [](const QString& m) {
        for (qsizetype i = 0; i < m.size(); ++i) {
            if (m[i].isHighSurrogate() && i + 1 < m.size() && m[i + 1].isLowSurrogate())
                ++i;
            else if (m[i].isSurrogate())
                return true;
        }
        return false;
    };
    dm().YeniGiderFisi = true;
    dm().AQGiderFisi->open();
    QString kaydedilen;
    {
        TfrmGiderFisi f(dm());
        f.Saat = test::TestSaati{kBugun}.simdi();
        f.show();
        auto* no = qobject_cast<QLineEdit*>(f.Alan("FISNO"));
        ASSERT_NE(no, nullptr);
        yaz(no, QStringLiteral("ABCDEFGHIJKLMNOPQRS"));
        // A keyboard or input method sends the pair as one key.
        QKeyEvent basma(QEvent::KeyPress, 0, Qt::NoModifier, emoji);
        QApplication::sendEvent(no, &basma);
        EXPECT_FALSE(yarimKarakter(no->text()));
        EXPECT_EQ(no->text(), QStringLiteral("ABCDEFGHIJKLMNOPQRS") + (karakterSayar ? emoji : QString()));

        // A paste is cut after its last whole character that fits: where the
        // limit falls between the two units of the emoji, before it.
        no->selectAll();
        QGuiApplication::clipboard()->setText(QStringLiteral("X").repeated(19) + emoji + emoji);
        no->paste();
        EXPECT_FALSE(yarimKarakter(no->text()));
        EXPECT_EQ(no->text(), QStringLiteral("X").repeated(19) + (karakterSayar ? emoji : QString()));
        kaydedilen = no->text();
        qobject_cast<QAbstractButton*>(f.Alan("BitBtnKaydet"))->click();
        EXPECT_TRUE(f.Kaydedildi);
    }
    EXPECT_EQ(deger("SELECT FISNO FROM FTGIDERFISI").toString(), kaydedilen);
}

TEST_F(GiderEkranlari, TurSecimi)
{
    {
        TfrmGiderFisiTuruSec s(dm());
        s.FisTuruKodu = "YM";
        s.show();
        EXPECT_EQ(s.windowTitle(), QStringLiteral("Gider Türü Seçimi"));
        EXPECT_EQ(s.dataset().recordCount(), 3); // withdrawn ones too
        EXPECT_EQ(s.dataset().field("KODU").asString(), "YMK");
        // Lower case finds "contains" from the top.
        yaz(s.Arama.metin, QStringLiteral("kı"));
        EXPECT_EQ(s.Arama.metin->text(), "KI");
        EXPECT_EQ(s.dataset().field("KODU").asString(), "KRT");
        s.Arama.sonraki->click();
        EXPECT_EQ(s.dataset().field("KODU").asString(), "YKT");
        s.BitBtnSec->click();
        EXPECT_EQ(s.FisTuruKodu, "YKT");
        EXPECT_EQ(s.result(), QDialog::Accepted);
    }
    EXPECT_FALSE(dm().AQGiderFisiTuru->isOpen());
    {
        TfrmGiderFisiTuruSec s(dm());
        s.FisTuruKodu = "KRT";
        s.show();
        s.BitBtnKapat->click();
        EXPECT_TRUE(s.FisTuruKodu.isEmpty());
    }
    db().exec("DELETE FROM FTGIDERFISITURU");
    TfrmGiderFisiTuruSec s(dm());
    s.show();
    s.BitBtnSec->click();
    EXPECT_EQ(mesajlar.shown(), QStringList{QStringLiteral("HATA: Gider türü seçimi yapılmamış!")});
    EXPECT_TRUE(s.isVisible());
}

} // namespace
} // namespace test_gider_ekranlari
