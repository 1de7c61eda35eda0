// The payment receipt screen driven offscreen: what it does differently from
// the collection receipt (every new receipt is numbered, an empty first
// line, header edits as typed) and what the two share, once more on its own
// tables and columns.
#include "MakbuzTestDb.h"

#include "DemoVeritabani.h"
#include "documents/receipt/MakbuzDetay.h"
#include "documents/receipt/TfrmTediye.h"
#include "documents/receipt/rules/MakbuzTanimi.h"

#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace test_tediye_makbuzu {
using namespace kf;
using namespace kf::test;

namespace {

class TediyeMakbuzu : public MakbuzTest {
public:
    std::unique_ptr<TfrmTediye> ac(bool yeni, qint64 id = 0)
    {
        listeAc(*dm().AQTediyeMakbuzu, "FTTEDIYEMAKBUZUID", id);
        dm().YeniTediyeMakbuzu = yeni;
        auto f = std::make_unique<TfrmTediye>(dm());
        ayarla(*f);
        return f;
    }

    Dataset& m() { return *dm().AQTediyeMakbuzu; }
    int havuz() { return deger("SELECT FTTEDIYEMAKBUZUBASLANGICNO FROM FTSABIT").toInt(); }

    qint64 makbuzEkle(int no)
    {
        return ekle("FTTEDIYEMAKBUZU", {{"FTTEDIYEMAKBUZUSERINO", "Y"},
                                        {"FTTEDIYEMAKBUZUSIRANO", no},
                                        {"FTTEDIYEMAKBUZUTARIHI", "2024-06-01 00:00:00"},
                                        {"FTTDFIRMA", firma},
                                        {"FTTDADI", QStringLiteral("ÇAĞDAŞ DIŞ TİCARET A.Ş.")},
                                        {"FTTDLIRATURU", 2},
                                        {"FTTDOLUSTURAN", "MEHMET"},
                                        {"FTTDOLUSTURMAZAMANI", "2024-06-01 09:00:00"}});
    }
};

TEST_F(TediyeMakbuzu, FirstSaveNumbersFromThePoolWithAnEmptyFirstLine)
{
    struct Durum {
        const char* ad;
        int havuz;
        const char* yazilan; // typed into "Makbuz Sıra No"; nullptr: left as proposed
        int beklenen;
    };
    const Durum durumlar[] = {{"proposed number", 20, nullptr, 20},
                              {"typed number replaced", 20, "99", 20},
                              {"pool moved on since opening", 20, nullptr, 35}};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Each case on its own: the pool skips numbers already stored.
        db().exec(QStringLiteral("DELETE FROM FTTEDIYEMAKBUZUDETAIL"));
        db().exec(QStringLiteral("DELETE FROM FTTEDIYEMAKBUZU"));
        db().exec(QStringLiteral("UPDATE FTSABIT SET FTTEDIYEMAKBUZUBASLANGICNO = %1").arg(d.havuz));
        auto f = ac(true);
        EXPECT_EQ(m().field("FTTEDIYEMAKBUZUSIRANO").asInteger(), d.havuz);
        EXPECT_EQ(m().field("FTTEDIYEMAKBUZUSERINO").asString(), "Y");
        if (d.yazilan)
            yazdir(f->Alan("FTTEDIYEMAKBUZUSIRANO"), QString::fromLatin1(d.yazilan));
        db().exec(QStringLiteral("UPDATE FTSABIT SET FTTEDIYEMAKBUZUBASLANGICNO = %1").arg(d.beklenen));
        // No validation: no firm, no lines, no amount.
        mesajlar.clear();
        ASSERT_TRUE(f->Kaydet());
        // The number the window showed, typed over or taken meanwhile, is not replaced silently.
        const qint64 gosterilen = d.yazilan ? QByteArray(d.yazilan).toLongLong() : d.havuz;
        QStringList beklenen{QStringLiteral("Bilgiler kaydedildi!")};
        if (gosterilen != d.beklenen)
            beklenen.prepend(QStringLiteral("BİLGİ: Belge, ekrandaki Y/%1 numarası yerine numara havuzunun sıradaki "
                                            "numarası Y/%2 ile kaydedildi.")
                                 .arg(gosterilen)
                                 .arg(d.beklenen));
        EXPECT_EQ(mesajlar.shown(), beklenen);
        const qint64 id = m().field("FTTEDIYEMAKBUZUID").asInteger();
        EXPECT_EQ(deger(QStringLiteral("SELECT FTTEDIYEMAKBUZUSIRANO FROM FTTEDIYEMAKBUZU WHERE FTTEDIYEMAKBUZUID = %1")
                            .arg(id)).toInt(), d.beklenen);
        EXPECT_EQ(havuz(), d.beklenen + 1);
        QSqlQuery q = db().query(QStringLiteral("SELECT FTTDSIRANO, FTTDACIKLAMA, FTTDTUTAR FROM FTTEDIYEMAKBUZUDETAIL "
                                                "WHERE FTTEDIYEMAKBUZUID = %1").arg(id));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 1);
        EXPECT_TRUE(q.value(1).toString().isEmpty());
        EXPECT_TRUE(q.value(2).isNull());
        EXPECT_FALSE(q.next());
        for (QWidget* w : {static_cast<QWidget*>(f->BtnSatirYeni), static_cast<QWidget*>(f->BtnSatirSil)})
            EXPECT_TRUE(w->isEnabled());
        f->close();
    }
}

TEST_F(TediyeMakbuzu, LaterSaveKeepsTheNumberAndDeletingTheOnlyLineZeroesTheTotal)
{
    auto f = ac(false, makbuzEkle(7));
    ekle("FTTEDIYEMAKBUZUDETAIL", {{"FTTEDIYEMAKBUZUID", m().field("FTTEDIYEMAKBUZUID").asInteger()},
                                   {"FTTDSIRANO", 1},
                                   {"FTTDTUTAR", "250.00"}});
    dm().AQTediyeMakbuzuDetail->refresh();
    // A stored receipt allows printing, yet no layout is registered in this program: the buttons stay off.
    EXPECT_FALSE(f->BtnOngoruntu->isEnabled());
    EXPECT_FALSE(f->BtnYaz->isEnabled());
    yazdir(f->Alan("FTTEDIYEMAKBUZUSIRANO"), "8");
    ASSERT_TRUE(f->Kaydet());
    EXPECT_EQ(deger("SELECT FTTEDIYEMAKBUZUSIRANO FROM FTTEDIYEMAKBUZU").toInt(), 8);
    EXPECT_EQ(havuz(), 20);
    mesajlar.expectQuestion(QStringLiteral("Makbuza ait detayı silmek istiyor musunuz?"), true);
    f->SatirSil();
    EXPECT_EQ(tutarDegeri("SELECT FTTDTOPLAMTUTAR FROM FTTEDIYEMAKBUZU"), "0.00");
    EXPECT_EQ(qobject_cast<QLineEdit*>(f->Alan("FTTDTOPLAMTUTAR"))->text(), "0,00");
    EXPECT_EQ(deger("SELECT FTTDGUNCELLEYEN FROM FTTEDIYEMAKBUZU").toString(), "AYSE");
}

// A number changed by hand to another receipt's of the series is refused on
// its field, whatever the receipt's year; so is one out of the pool's range.
TEST_F(TediyeMakbuzu, ANumberAnotherReceiptHoldsIsRefusedOnItsField)
{
    ekle("FTTEDIYEMAKBUZU", {{"FTTEDIYEMAKBUZUSERINO", "Y"}, {"FTTEDIYEMAKBUZUSIRANO", 3},
                             {"FTTEDIYEMAKBUZUTARIHI", "2023-11-01 00:00:00"}});
    auto f = ac(false, makbuzEkle(7));
    f->show();
    QWidget* no = f->Alan("FTTEDIYEMAKBUZUSIRANO");
    const struct {
        const char* yazilan;
        const char* mesaj;
    } durumlar[] = {
        {"3", "HATA: Y/3 numarası başka bir tediye makbuzunda kayıtlı! Lütfen başka bir numara giriniz."},
        {"0", "HATA: Tediye makbuzu numarası 1 ile 2147483647 arasında olmalıdır!"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.yazilan);
        yazdir(no, QString::fromLatin1(d.yazilan));
        f->Alan("FTTDCADDE")->setFocus();
        mesajlar.clear();
        EXPECT_FALSE(f->Kaydet());
        EXPECT_EQ(mesajlar.shown(), QStringList{QString::fromUtf8(d.mesaj)});
        EXPECT_EQ(f->focusWidget(), no);
        EXPECT_EQ(deger("SELECT MAX(FTTEDIYEMAKBUZUSIRANO) FROM FTTEDIYEMAKBUZU").toInt(), 7);
    }
    mesajlar.expectQuestion(QStringLiteral("UYARI: Değişiklikler kaydedilsin mi?"), false);
    f->close();
}

TEST_F(TediyeMakbuzu, LineWindowTypesTheTextInCapitalsAndAddsToTheTotal)
{
    auto f = ac(false, makbuzEkle(7));
    f->Pencereler.SatirGir = [&](bool yeni) {
        MakbuzDetay d(dm(), f->Tanim(), f->EkranTanimi(), yeni, f.get());
        EXPECT_EQ(d.LabelLira->text(), "USD");
        yazdir(d.Alan("FTTDSIRANO"), "3");
        yazdir(d.Alan("FTTDACIKLAMA"), QStringLiteral("gümrük ödemesi"));
        yazdir(d.Alan("FTTDTUTAR"), "1.500,25");
        ASSERT_TRUE(d.Kaydet());
    };
    f->SatirYeni();
    EXPECT_EQ(deger("SELECT FTTDACIKLAMA FROM FTTEDIYEMAKBUZUDETAIL").toString(), QStringLiteral("GÜMRÜK ÖDEMESİ"));
    EXPECT_EQ(tutarDegeri("SELECT FTTDTOPLAMTUTAR FROM FTTEDIYEMAKBUZU"), "1500.25");
    EXPECT_EQ(deger("SELECT FTTDGUNCELLEYEN FROM FTTEDIYEMAKBUZU").toString(), "AYSE");
    // Header edits keep what was typed.
    yazdir(f->Alan("FTTDCADDE"), QStringLiteral("liman cad."));
    EXPECT_EQ(m().field("FTTDCADDE").asString(), QStringLiteral("liman cad."));
}

TEST_F(TediyeMakbuzu, LettersInTheAmountAreRefusedAndLoseNothing)
{
    auto f = ac(false, makbuzEkle(7));
    MakbuzDetay d(dm(), f->Tanim(), f->EkranTanimi(), true, f.get());
    d.show();
    yazdir(d.Alan("FTTDTUTAR"), "12");
    yazdir(d.Alan("FTTDTUTAR"), "12X");
    d.Alan("FTTDACIKLAMA")->setFocus();
    QApplication::processEvents();
    // The edit either refuses the letter as it is typed or reports it on leaving.
    for (const QString& m : mesajlar.shown())
        EXPECT_TRUE(m.startsWith(QStringLiteral("HATA: "))) << m.toStdString();
    EXPECT_FALSE(qobject_cast<QLineEdit*>(d.Alan("FTTDTUTAR"))->text().contains(u'X'));
    EXPECT_EQ(dm().AQTediyeMakbuzuDetail->field("FTTDTUTAR").asMoney(), Money::fromInt(12));
    d.reject();
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM FTTEDIYEMAKBUZUDETAIL"), 0);
}

TEST_F(TediyeMakbuzu, CurrencyTexts)
{
    auto f = ac(true);
    const std::pair<int, const char*> durumlar[] = {{0, "TRY"}, {1, "USD"}, {2, "EUR"}, {3, "TL"}};
    for (const auto& [dugme, etiket] : durumlar) {
        tikla(*f, "RadioGroupDovizGrubu", dugme);
        EXPECT_EQ(f->LabelLira->text(), etiket);
    }
    ASSERT_TRUE(f->Kaydet());
    MakbuzDetay d(dm(), f->Tanim(), f->EkranTanimi(), true, f.get());
    EXPECT_EQ(d.LabelLira->text(), "TL") << "code 0 in the line window";
}

TEST_F(TediyeMakbuzu, ClosingANewReceipt)
{
    for (const bool evet : {false, true}) {
        SCOPED_TRACE(evet);
        auto f = ac(true);
        mesajlar.expectQuestion(QStringLiteral("UYARI: Değişiklikler kaydedilsin mi?"), evet);
        f->reject();
        EXPECT_EQ(sayi("SELECT COUNT(*) FROM FTTEDIYEMAKBUZU"), evet ? 1 : 0);
    }
    EXPECT_EQ(deger("SELECT FTTEDIYEMAKBUZUSIRANO FROM FTTEDIYEMAKBUZU").toInt(), 20);
    EXPECT_EQ(havuz(), 21);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM FTTEDIYEMAKBUZUDETAIL"), 1);
}

TEST_F(TediyeMakbuzu, ScreenAndLineWindowFitTheScreen)
{
    auto f = ac(false, makbuzEkle(7));
    EXPECT_EQ(ekranGoruntusu(*f, QStringLiteral("TfrmTediye")), "");
    MakbuzDetay d(dm(), f->Tanim(), f->EkranTanimi(), true, f.get());
    EXPECT_EQ(ekranGoruntusu(d, QStringLiteral("TfrmTediyeDetay")), "");
    d.reject();
}

using TediyeMakbuzuDemo = MakbuzDemo;

TEST_F(TediyeMakbuzuDemo, DemoReceiptsOpenSaveAndListTheirLines)
{
    TDM1& dm = this->dm();
    Dataset& l = *dm.AQTediyeMakbuzu;
    l.open();
    ASSERT_GT(l.recordCount(), 0);
    bool sonHafta = false;
    for (int r = 0; r < l.recordCount(); ++r) {
        l.setRecNo(r);
        const QDate tarih = l.field("FTTEDIYEMAKBUZUTARIHI").asDateTime().date();
        EXPECT_EQ(tarih.year(), QDate::currentDate().year());
        sonHafta = sonHafta || tarih.daysTo(QDate::currentDate()) <= 7;
    }
    l.first();
    dm.YeniTediyeMakbuzu = false;
    TfrmTediye f(dm);
    EXPECT_GT(dm.AQTediyeMakbuzuDetail->recordCount(), 0);
    EXPECT_TRUE(f.Kaydet());
    EXPECT_TRUE(sonHafta);
}

} // namespace
} // namespace test_tediye_makbuzu
