// The collection receipt screen driven offscreen: the kind of collection with
// its fields, numbering at the first save and on closing, the first line and
// the total, the two pickers, bad input, the demo office and the screenshots.
#include "MakbuzTestDb.h"

#include "DemoVeritabani.h"
#include "documents/receipt/MakbuzDetay.h"
#include "platform/ui/MoneyEdit.h"
#include "documents/receipt/TfrmBankaSec.h"
#include "documents/receipt/TfrmFaturaSec.h"
#include "documents/receipt/TfrmTahsilMakbuzu.h"
#include "documents/receipt/rules/MakbuzKurallari.h"
#include "documents/receipt/rules/MakbuzTanimi.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/IntegerKeys.h"

#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace test_tahsil_makbuzu {
using namespace kf;
using namespace kf::test;

namespace {

class TahsilMakbuzu : public MakbuzTest {
public:
    std::unique_ptr<TfrmTahsilMakbuzu> yeni()
    {
        listeAc(*dm().AQTahsilMakbuzu, "FTTAHSILMAKBUZUID", 0);
        dm().YeniTahsilMakbuzu = true;
        return hazirla(std::make_unique<TfrmTahsilMakbuzu>(dm()));
    }

    std::unique_ptr<TfrmTahsilMakbuzu> kayitli(qint64 id)
    {
        listeAc(*dm().AQTahsilMakbuzu, "FTTAHSILMAKBUZUID", id);
        dm().YeniTahsilMakbuzu = false;
        return hazirla(std::make_unique<TfrmTahsilMakbuzu>(dm()));
    }

    std::unique_ptr<TfrmTahsilMakbuzu> hazirla(std::unique_ptr<TfrmTahsilMakbuzu> f)
    {
        ayarla(*f);
        f->Pencereler.FirmaSec = [](const QString& mevcut) { return mevcut; };
        f->TahsilPencereleri.BankaSec = [this](const QString&) { return bankaCevabi; };
        f->TahsilPencereleri.FaturaSec = [this](int firmaId) {
            sorulanFirma = firmaId;
            return faturaCevabi;
        };
        return f;
    }

    Dataset& m() { return *dm().AQTahsilMakbuzu; }
    QString metin(const char* sutun) { return m().field(QString::fromLatin1(sutun)).asString(); }
    bool bos(const char* sutun) { return m().field(QString::fromLatin1(sutun)).isNull() || metin(sutun).isEmpty(); }
    int havuz() { return deger("SELECT FTTAHSILMAKBUZUBASLANGICNO FROM FTSABIT").toInt(); }
    bool acik(TfrmTahsilMakbuzu& f, const char* sutun) { return f.Alan(QString::fromLatin1(sutun))->isEnabled(); }

    qint64 makbuzEkle(int tur, QVariantMap ek = {})
    {
        QVariantMap d{{"FTTAHSILTURU", tur},
                      {"FTTAHSILMAKBUZUSERINO", tur == 0 || tur == 3 ? "T" : QVariant()},
                      {"FTTAHSILMAKBUZUSIRANO", tur == 0 || tur == 3 ? 4 : QVariant()},
                      {"FTTAHSILMAKBUZUTARIHI", "2024-06-01 00:00:00"},
                      {"FTTMFIRMA", firma},
                      {"FTTMADI", QStringLiteral("ÇAĞDAŞ DIŞ TİCARET A.Ş.")},
                      {"FTTMLIRATURU", 1},
                      {"FTTOLUSTURAN", "MEHMET"},
                      {"FTTOLUSTURMAZAMANI", "2024-06-01 09:00:00"}};
        for (auto it = ek.cbegin(); it != ek.cend(); ++it)
            d.insert(it.key(), it.value());
        return ekle("FTTAHSILMAKBUZU", d);
    }

    // The line window as the user fills it.
    void satirGir(TfrmTahsilMakbuzu& f, bool yeniSatir, int no, const QString& aciklama, const QString& tutar)
    {
        MakbuzDetay d(dm(), f.Tanim(), f.EkranTanimi(), yeniSatir, &f);
        yazdir(d.Alan("FTTMSIRANO"), QString::number(no));
        yazdir(d.Alan("FTTMACIKLAMA"), aciklama);
        yazdir(d.Alan("FTTMTUTAR"), tutar);
        ASSERT_TRUE(d.Kaydet());
    }

    std::optional<SecilenBanka> bankaCevabi;
    int faturaCevabi = 0;
    int sorulanFirma = -1;
};

TEST_F(TahsilMakbuzu, NewReceiptOpensAsCashWithThePoolsNumber)
{
    auto f = yeni();
    EXPECT_EQ(m().field("FTTAHSILTURU").asInteger(), 0);
    EXPECT_EQ(metin("FTTAHSILMAKBUZUSERINO"), "T");
    EXPECT_EQ(m().field("FTTAHSILMAKBUZUSIRANO").asInteger(), 10);
    EXPECT_EQ(m().field("FTTAHSILMAKBUZUTARIHI").asDateTime(), QDateTime(QDate::currentDate(), QTime(0, 0)));
    EXPECT_EQ(m().field("FTTMFIRMA").asInteger(), 0);
    EXPECT_EQ(m().field("FTTMLIRATURU").asInteger(), 1);
    EXPECT_EQ(metin("FTTOLUSTURAN"), "AYSE");
    EXPECT_EQ(metin("FTTGUNCELLEYEN"), "AYSE");
    EXPECT_EQ(m().field("FTTOLUSTURMAZAMANI").asDateTime(), m().field("FTTGUNCELLEMEZAMANI").asDateTime());
    for (QWidget* w : {static_cast<QWidget*>(f->BtnSatirYeni), static_cast<QWidget*>(f->BtnOngoruntu),
                       static_cast<QWidget*>(f->BtnYaz)})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(f->Alan("FTTAHSILTURU")->isEnabled());
    EXPECT_EQ(f->LabelLira->text(), "TRY");
}

// Switching the kind of a new receipt, one step after the other.
TEST_F(TahsilMakbuzu, KindSwitchingResetsNumberAndBankData)
{
    struct Adim {
        const char* ad;
        int tur;
        std::function<void(TahsilMakbuzu&)> once; // typed before the switch
        const char* seri;                          // nullptr: empty
        int no;
        const char* banka;
        const char* hesap;
        const char* cek;
        TahsilTuruAlanlari acik;
    };
    const Adim adimlar[] = {
        {"cash to bank transfer", 1, {}, nullptr, 0, nullptr, nullptr, nullptr, {false, true, true, false}},
        {"back to cash: pool number, bank data gone", 0,
         [](TahsilMakbuzu& t) {
             t.m().field("FTTMBANKA").setString(QStringLiteral("İŞ BANKASI"));
             t.m().field("FTTMBANKAHESAPNO").setString("555");
         },
         "T", 10, nullptr, nullptr, nullptr, {true, false, false, false}},
        {"cheque keeps the bank, drops the account", 2,
         [](TahsilMakbuzu& t) {
             t.m().field("FTTMBANKA").setString(QStringLiteral("GARANTİ"));
             t.m().field("FTTMBANKAHESAPNO").setString("777");
             t.m().field("FTTCEKNO").setString("C-1");
         },
         nullptr, 0, "GARANTİ", nullptr, "C-1", {false, true, false, true}},
        {"credit card: pool number, nothing of the cheque", 3, {}, "T", 10, nullptr, nullptr, nullptr,
         {true, false, false, false}},
    };
    auto f = yeni();
    for (const Adim& a : adimlar) {
        SCOPED_TRACE(a.ad);
        if (a.once)
            a.once(*this);
        tikla(*f, "RadioGroupTurGrubu", a.tur);
        EXPECT_EQ(m().field("FTTAHSILTURU").asInteger(), a.tur);
        if (a.seri) {
            EXPECT_EQ(metin("FTTAHSILMAKBUZUSERINO"), a.seri);
            EXPECT_EQ(m().field("FTTAHSILMAKBUZUSIRANO").asInteger(), a.no);
        } else {
            EXPECT_TRUE(bos("FTTAHSILMAKBUZUSERINO"));
            EXPECT_TRUE(m().field("FTTAHSILMAKBUZUSIRANO").isNull());
        }
        EXPECT_EQ(metin("FTTMBANKA"), QString::fromUtf8(a.banka ? a.banka : ""));
        EXPECT_EQ(metin("FTTMBANKAHESAPNO"), QString::fromUtf8(a.hesap ? a.hesap : ""));
        EXPECT_EQ(metin("FTTCEKNO"), QString::fromUtf8(a.cek ? a.cek : ""));
        EXPECT_EQ(acik(*f, "FTTAHSILMAKBUZUSIRANO"), a.acik.seriNo);
        EXPECT_EQ(acik(*f, "FTTMBANKA"), a.acik.banka);
        EXPECT_EQ(acik(*f, "FTTMBANKAHESAPNO"), a.acik.hesapNo);
        EXPECT_EQ(acik(*f, "FTTCEKNO"), a.acik.cek);
        EXPECT_EQ(acik(*f, "FTTCEKTAHSILTARIHI"), a.acik.cek);
    }
}

TEST_F(TahsilMakbuzu, BankPickerFillsTheAccountOnlyForATransfer)
{
    auto f = yeni();
    for (int tur : {1, 2}) {
        SCOPED_TRACE(tur);
        tikla(*f, "RadioGroupTurGrubu", tur);
        bankaCevabi = SecilenBanka{QStringLiteral("ZİRAAT BANKASI"), QStringLiteral("TR12 0001")};
        f->BankaSec();
        EXPECT_EQ(metin("FTTMBANKA"), QStringLiteral("ZİRAAT BANKASI"));
        EXPECT_EQ(metin("FTTMBANKAHESAPNO"), tur == 1 ? QStringLiteral("TR12 0001") : QString());
        bankaCevabi = std::nullopt; // "&Kapat"
        f->BankaSec();
        EXPECT_EQ(metin("FTTMBANKA"), QStringLiteral("ZİRAAT BANKASI")) << "a closed picker changes nothing";
        EXPECT_EQ(metin("FTTMBANKAHESAPNO"), tur == 1 ? QStringLiteral("TR12 0001") : QString());
    }
}

// The first save: number from the pool (a typed one is replaced), the pool
// moved past it for cash and credit card only, one first line.
TEST_F(TahsilMakbuzu, FirstSaveTakesThePoolNumberAndAddsOneLine)
{
    struct Durum {
        int tur;
        int havuzOnce;
        QVariant beklenenNo; // invalid: no number
        int havuzSonra;
    };
    const Durum durumlar[] = {{0, 10, 10, 11}, {3, 10, 10, 11}, {1, 10, QVariant(), 10}, {2, 10, QVariant(), 10}};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.tur);
        // Each case on its own: the pool skips numbers already stored.
        db().exec(QStringLiteral("DELETE FROM FTTAHSILMAKBUZUDETAIL"));
        db().exec(QStringLiteral("DELETE FROM FTTAHSILMAKBUZU"));
        db().exec(QStringLiteral("UPDATE FTSABIT SET FTTAHSILMAKBUZUBASLANGICNO = %1").arg(d.havuzOnce));
        auto f = yeni();
        tikla(*f, "RadioGroupTurGrubu", d.tur);
        if (d.tur == 0)
            yazdir(f->Alan("FTTAHSILMAKBUZUSIRANO"), "77");
        // Another workstation took numbers meanwhile: the save takes the pool as it is then.
        mesajlar.clear();
        ASSERT_TRUE(f->Kaydet());
        // The number typed is not taken silently: the save says which one the receipt got.
        QStringList beklenen{QStringLiteral("Bilgiler kaydedildi!")};
        if (d.tur == 0)
            beklenen.prepend(QStringLiteral("BİLGİ: Belge, ekrandaki T/77 numarası yerine numara havuzunun sıradaki "
                                            "numarası T/10 ile kaydedildi."));
        EXPECT_EQ(mesajlar.shown(), beklenen);
        const qint64 id = m().field("FTTAHSILMAKBUZUID").asInteger();
        const QVariant no = deger(QStringLiteral("SELECT FTTAHSILMAKBUZUSIRANO FROM FTTAHSILMAKBUZU WHERE "
                                                 "FTTAHSILMAKBUZUID = %1").arg(id));
        EXPECT_EQ(no.isNull() ? QVariant() : QVariant(no.toInt()), d.beklenenNo);
        EXPECT_EQ(havuz(), d.havuzSonra);
        QSqlQuery q = db().query(QStringLiteral("SELECT FTTMSIRANO, FTTMACIKLAMA, FTTMTUTAR FROM FTTAHSILMAKBUZUDETAIL "
                                                "WHERE FTTAHSILMAKBUZUID = %1").arg(id));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 1);
        EXPECT_EQ(q.value(1).toString(), QStringLiteral("C / H MAHSUBEN"));
        EXPECT_TRUE(q.value(2).isNull());
        EXPECT_FALSE(q.next()) << "one first line only";
        EXPECT_TRUE(f->BtnSatirYeni->isEnabled());
        EXPECT_FALSE(f->Alan("FTTAHSILTURU")->isEnabled()) << "the kind is kept after the save";
        // A second save adds no line and leaves the pool.
        ASSERT_TRUE(f->Kaydet());
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM FTTAHSILMAKBUZUDETAIL WHERE FTTAHSILMAKBUZUID = %1").arg(id)), 1);
        EXPECT_EQ(havuz(), d.havuzSonra);
        f->close();
    }
}

TEST_F(TahsilMakbuzu, LaterSaveKeepsANumberChangedByHandAndThePool)
{
    db().exec(QStringLiteral("UPDATE FTSABIT SET FTTAHSILMAKBUZUBASLANGICNO = 15"));
    auto f = kayitli(makbuzEkle(0));
    yazdir(f->Alan("FTTAHSILMAKBUZUSIRANO"), "12");
    ASSERT_TRUE(f->Kaydet());
    EXPECT_EQ(deger("SELECT FTTAHSILMAKBUZUSIRANO FROM FTTAHSILMAKBUZU").toInt(), 12);
    EXPECT_EQ(havuz(), 15);
    EXPECT_EQ(deger("SELECT FTTGUNCELLEYEN FROM FTTAHSILMAKBUZU").toString(), "AYSE");
    EXPECT_FALSE(f->Alan("FTTAHSILTURU")->isEnabled());
}

// A number changed by hand to one that another receipt of the series holds
// is refused on its field, and nothing is stored; another one is taken.
TEST_F(TahsilMakbuzu, ANumberAnotherReceiptHoldsIsRefusedOnItsField)
{
    makbuzEkle(0); // T/4
    auto f = kayitli(makbuzEkle(0, {{"FTTAHSILMAKBUZUSIRANO", 5}}));
    f->show();
    QWidget* no = f->Alan("FTTAHSILMAKBUZUSIRANO");
    yazdir(no, "4");
    f->Alan("FTTMCADDE")->setFocus();
    mesajlar.clear();
    EXPECT_FALSE(f->Kaydet());
    EXPECT_EQ(mesajlar.shown(), QStringList{QStringLiteral(
                                    "HATA: T/4 numarası başka bir tahsil makbuzunda kayıtlı! Lütfen başka bir numara giriniz.")});
    EXPECT_EQ(f->focusWidget(), no);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM FTTAHSILMAKBUZU WHERE FTTAHSILMAKBUZUSIRANO = 4"), 1);
    yazdir(no, "6");
    EXPECT_TRUE(f->Kaydet());
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM FTTAHSILMAKBUZU WHERE FTTAHSILMAKBUZUSIRANO = 6"), 1);
    f->close();
}

TEST_F(TahsilMakbuzu, TotalFollowsTheLineOperationsOnly)
{
    auto f = yeni();
    ASSERT_TRUE(f->Kaydet());
    const qint64 id = m().field("FTTAHSILMAKBUZUID").asInteger();
    auto toplam = [&] {
        return tutarDegeri(QStringLiteral("SELECT FTTMTOPLAMTUTAR FROM FTTAHSILMAKBUZU WHERE FTTAHSILMAKBUZUID = %1").arg(id));
    };
    EXPECT_TRUE(toplam().isEmpty()) << "the first line leaves the total";

    f->Pencereler.SatirGir = [&](bool yeniSatir) { satirGir(*f, yeniSatir, 2, QStringLiteral("avans"), "1234,56"); };
    f->SatirYeni();
    EXPECT_EQ(toplam(), "1234.56");
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM FTTAHSILMAKBUZUDETAIL WHERE FTTAHSILMAKBUZUID = %1").arg(id)), 2);
    EXPECT_EQ(deger("SELECT FTTMACIKLAMA FROM FTTAHSILMAKBUZUDETAIL WHERE FTTMSIRANO = 2").toString(),
              QStringLiteral("AVANS"));

    dm().AQTahsilMakbuzuDetay->last();
    f->Pencereler.SatirGir = [&](bool yeniSatir) { satirGir(*f, yeniSatir, 2, QStringLiteral("AVANS"), "100,10"); };
    f->SatirDegistir();
    EXPECT_EQ(toplam(), "100.10");

    // A line window closed without saving still recomputes (nothing changed).
    f->Pencereler.SatirGir = [](bool) {};
    f->SatirYeni();
    EXPECT_EQ(toplam(), "100.10");

    for (int i = 0; i < 2; ++i) {
        mesajlar.expectQuestion(QStringLiteral("Makbuza ait detayı silmek istiyor musunuz?"), true);
        f->SatirSil();
    }
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM FTTAHSILMAKBUZUDETAIL")), 0);
    EXPECT_EQ(toplam(), "0.00");
    EXPECT_EQ(f->Alan("FTTMTOPLAMTUTAR")->property("text").toString(), "0,00");
    // With no lines, change and delete do nothing and ask nothing.
    f->SatirDegistir();
    f->SatirSil();
    EXPECT_TRUE(mesajlar.unusedAnswers().isEmpty());
}

// A receipt line's amount is never below zero and has two decimals: a minus
// or a third decimal is refused as it is typed, a pasted text holding either
// is refused whole.
TEST_F(TahsilMakbuzu, ALineAmountTakesNoMinusAndNoThirdDecimal)
{
    auto f = yeni();
    ASSERT_TRUE(f->Kaydet());
    const qint64 id = m().field("FTTAHSILMAKBUZUID").asInteger();
    QString yapistirilan, yazilan, eksiNedeni;
    f->Pencereler.SatirGir = [&](bool yeniSatir) {
        MakbuzDetay d(dm(), f->Tanim(), f->EkranTanimi(), yeniSatir, f.get());
        d.show();
        yazdir(d.Alan("FTTMSIRANO"), QStringLiteral("2"));
        auto* tutar = qobject_cast<QLineEdit*>(d.Alan("FTTMTUTAR"));
        ASSERT_TRUE(tutar);
        yazdir(tutar, QStringLiteral("-12,34"));
        yapistirilan = tutar->text();
        tutar->setFocus();
        QTest::keyClicks(tutar, QStringLiteral("-"));
        eksiNedeni = qobject_cast<MoneyEdit*>(tutar)->refusal();
        QTest::keyClicks(tutar, QStringLiteral("12,345"));
        yazilan = tutar->text();
        ASSERT_TRUE(d.Kaydet());
    };
    f->SatirYeni();
    EXPECT_EQ(yapistirilan, QString());
    // The refused minus was said, not dropped without a word.
    EXPECT_EQ(eksiNedeni, QStringLiteral("Bu alana eksi tutar girilemez."));
    EXPECT_EQ(yazilan, QStringLiteral("12,34"));
    EXPECT_EQ(tutarDegeri(QStringLiteral("SELECT FTTMTUTAR FROM FTTAHSILMAKBUZUDETAIL WHERE FTTMSIRANO = 2")), "12.34");
    EXPECT_EQ(tutarDegeri(QStringLiteral("SELECT FTTMTOPLAMTUTAR FROM FTTAHSILMAKBUZU WHERE FTTAHSILMAKBUZUID = %1").arg(id)),
              "12.34");
}

TEST_F(TahsilMakbuzu, DeclinedLineDeleteKeepsTheLine)
{
    auto f = kayitli(makbuzEkle(0));
    ekle("FTTAHSILMAKBUZUDETAIL", {{"FTTAHSILMAKBUZUID", m().field("FTTAHSILMAKBUZUID").asInteger()},
                                   {"FTTMSIRANO", 1},
                                   {"FTTMTUTAR", "50.00"}});
    dm().AQTahsilMakbuzuDetay->refresh();
    mesajlar.expectQuestion(QStringLiteral("Makbuza ait detayı silmek istiyor musunuz?"), false);
    f->SatirSil();
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM FTTAHSILMAKBUZUDETAIL")), 1);
    EXPECT_TRUE(deger("SELECT FTTGUNCELLEYEN FROM FTTAHSILMAKBUZU").isNull());
}

// Closing a receipt never saved: Yes runs the whole save, No stores nothing.
TEST_F(TahsilMakbuzu, ClosingANewReceipt)
{
    for (const bool evet : {true, false}) {
        SCOPED_TRACE(evet);
        auto f = yeni();
        f->FirmaSec(); // nothing chosen: the row stays as proposed
        yazdir(f->Alan("FTTMCADDE"), "X");
        mesajlar.expectQuestion(QStringLiteral("UYARI: Değişiklikler kaydedilsin mi?"), evet);
        f->reject();
        EXPECT_FALSE(f->isVisible());
    }
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM FTTAHSILMAKBUZU"), 1);
    EXPECT_EQ(deger("SELECT FTTAHSILMAKBUZUSIRANO FROM FTTAHSILMAKBUZU").toInt(), 10);
    EXPECT_EQ(havuz(), 11);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM FTTAHSILMAKBUZUDETAIL"), 1);
}

TEST_F(TahsilMakbuzu, FirmIsCopiedAndCleared)
{
    auto f = yeni();
    f->Pencereler.FirmaSec = [&](const QString& mevcut) {
        EXPECT_EQ(mevcut, "0");
        return QString::number(firma);
    };
    f->FirmaSec();
    EXPECT_EQ(m().field("FTTMFIRMA").asInteger(), firma);
    EXPECT_EQ(metin("FTTMADI"), QStringLiteral("ÇAĞDAŞ DIŞ TİCARET A.Ş."));
    EXPECT_EQ(metin("FTTMCADDE"), QStringLiteral("LİMAN CAD. NO:5"));
    EXPECT_EQ(metin("FTTMPOSTAKODU"), "35210");
    EXPECT_EQ(metin("FTTMILILCE"), QStringLiteral("KONAK / İZMİR"));
    EXPECT_EQ(metin("FTTMVERGIDAIRESI"), QStringLiteral("KONAK"));
    EXPECT_EQ(metin("FTTMVERGINO"), "1234567890");
    f->FirmaTemizle();
    EXPECT_EQ(m().field("FTTMFIRMA").asInteger(), 0);
    for (const char* s : {"FTTMADI", "FTTMCADDE", "FTTMPOSTAKODU", "FTTMILILCE", "FTTMVERGIDAIRESI", "FTTMVERGINO"})
        EXPECT_TRUE(bos(s)) << s;
}

// F4 opens the pick list of the focused button, the receipt's own ones first,
// then those every receipt has; anywhere else it does nothing.
TEST_F(TahsilMakbuzu, F4OpensThePickListOfTheFocusedButtonOnly)
{
    auto f = yeni();
    f4FirmaDugmesi(*f, f->Alan(QStringLiteral("FTTMADI")));
    EXPECT_EQ(m().field("FTTMFIRMA").asInteger(), firma);
    EXPECT_EQ(sorulanFirma, -1) << "no invoice pick list either";
}

TEST_F(TahsilMakbuzu, ClosedInvoiceShowsSeriesDashNumber)
{
    const qint64 a = ekle("FTFATURA", {{"FTFATURASERI", "A"}, {"FTFATURANO", 123}, {"FTIPTAL", 0}});
    const qint64 b = ekle("FTFATURA", {{"FTFATURASERI", ""}, {"FTFATURANO", 123}, {"FTIPTAL", 0}});
    auto f = yeni();
    m().field("FTTMFIRMA").setInteger(firma);
    for (const auto& [id, metni] : {std::pair{a, "A-123"}, std::pair{b, "123"}}) {
        faturaCevabi = int(id);
        f->FaturaSec();
        EXPECT_EQ(sorulanFirma, firma);
        EXPECT_EQ(m().field("FTTFATURAID").asInteger(), id);
        EXPECT_EQ(qobject_cast<QLineEdit*>(f->Alan("DBEditFatura"))->text(), metni);
    }
    faturaCevabi = 0; // "&Kapat"
    f->FaturaSec();
    EXPECT_EQ(m().field("FTTFATURAID").asInteger(), b);
    f->FaturaTemizle();
    EXPECT_EQ(m().field("FTTFATURAID").asInteger(), 0);
    EXPECT_EQ(qobject_cast<QLineEdit*>(f->Alan("DBEditFatura"))->text(), "");
}

TEST_F(TahsilMakbuzu, CurrencyLabelFollowsTheCurrency)
{
    auto f = yeni();
    const std::pair<int, const char*> durumlar[] = {{0, "TRY"}, {1, "USD"}, {2, "EUR"}, {3, "TL"}};
    for (const auto& [dugme, etiket] : durumlar) {
        tikla(*f, "RadioGroupDovizGrubu", dugme);
        EXPECT_EQ(f->LabelLira->text(), etiket);
    }
    EXPECT_EQ(m().field("FTTMLIRATURU").asInteger(), 0);
}

// A whole-number field refuses a letter at the key, saying why beside the
// edit: no box comes later, the focus stays, and the next field keeps what
// is typed into it (the receipt's number and the line window's "Detay Sıra No").
TEST_F(TahsilMakbuzu, LettersInANumberAreRefusedAtTheKey)
{
    auto f = yeni();
    ASSERT_TRUE(f->Kaydet());
    f->show();
    f->activateWindow();
    QApplication::processEvents();
    mesajlar.clear();
    const auto dene = [&](auto& pencere, const char* sayi, const char* sonraki, Dataset& ds) {
        SCOPED_TRACE(sayi);
        auto* e = qobject_cast<QLineEdit*>(pencere.Alan(QLatin1String(sayi)));
        ASSERT_TRUE(e);
        const QString once = ds.field(QLatin1String(sayi)).asString();
        e->setFocus();
        QApplication::processEvents();
        e->selectAll();
        QTest::keyClicks(e, QStringLiteral("ab"));
        EXPECT_EQ(integerKeyRefusal(e), QStringLiteral("Bu alana yalnızca sayı girilebilir."));
        EXPECT_EQ(e->text(), once);
        EXPECT_TRUE(e->hasFocus());
        QTest::keyClicks(e, QStringLiteral("7"));
        EXPECT_EQ(integerKeyRefusal(e), QString());
        EXPECT_EQ(ds.field(QLatin1String(sayi)).asInteger(), 7);
        // A paste that is no number is refused whole.
        QApplication::clipboard()->setText(QStringLiteral("12A"));
        e->selectAll();
        e->paste();
        EXPECT_EQ(e->text(), QStringLiteral("7"));
        EXPECT_EQ(integerKeyRefusal(e), QStringLiteral("Bu alana yalnızca sayı girilebilir."));
        // A digit past the column's largest number is refused too.
        e->selectAll();
        QTest::keyClicks(e, QStringLiteral("2147483648"));
        EXPECT_EQ(integerKeyRefusal(e), QStringLiteral("Bu sayı alanın alabileceğinden büyük."));
        EXPECT_EQ(e->text(), QStringLiteral("214748364"));
        e->selectAll();
        QTest::keyClicks(e, QStringLiteral("7"));
        // Leaving raises no box and the next field takes the next keys.
        QTest::keyClick(e, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(mesajlar.shown(), QStringList());
        auto* s = qobject_cast<QLineEdit*>(pencere.Alan(QLatin1String(sonraki)));
        ASSERT_TRUE(s);
        s->setFocus();
        QApplication::processEvents();
        s->selectAll();
        QTest::keyClicks(s, QStringLiteral("X"));
        EXPECT_EQ(ds.field(QLatin1String(sonraki)).asString(), QStringLiteral("X"));
    };
    dene(*f, "FTTAHSILMAKBUZUSIRANO", "FTTMCADDE", m());
    f->Pencereler.SatirGir = [&](bool yeniSatir) {
        MakbuzDetay d(dm(), f->Tanim(), f->EkranTanimi(), yeniSatir, f.get());
        d.show();
        d.activateWindow();
        QApplication::processEvents();
        dene(d, "FTTMSIRANO", "FTTMACIKLAMA", *dm().AQTahsilMakbuzuDetay);
        ASSERT_TRUE(d.Kaydet());
    };
    f->SatirYeni();
    EXPECT_EQ(deger("SELECT FTTMACIKLAMA FROM FTTAHSILMAKBUZUDETAIL WHERE FTTMSIRANO = 7").toString(), QStringLiteral("X"));
    mesajlar.expectQuestion(QStringLiteral("UYARI: Değişiklikler kaydedilsin mi?"), false);
    f->close();
}

// ---- pickers --------------------------------------------------------------------------

TEST_F(TahsilMakbuzu, BankPicker)
{
    for (const auto& [ad, hesap] : {std::pair{"AKBANK", "1"}, std::pair{"GARANTİ BBVA", "2"},
                                    std::pair{"İŞ BANKASI", "3"}, std::pair{"ZİRAAT BANKASI", "4"}})
        ekle("FTBANKA", {{"FTBANKAADI", QString::fromUtf8(ad)}, {"FTBANKAHESAPNO", hesap}});
    {
        TfrmBankaSec p(dm());
        p.BankaAdi = QStringLiteral("İŞ");
        p.show();
        EXPECT_EQ(dm().AQFtBanka->field("FTBANKAADI").asString(), QStringLiteral("İŞ BANKASI")) << "on the name's beginning";
        p.EditAra->setText(QStringLiteral("BANK"));
        p.Arastir();
        EXPECT_EQ(dm().AQFtBanka->field("FTBANKAADI").asString(), "AKBANK");
        p.Sonraki();
        EXPECT_EQ(dm().AQFtBanka->field("FTBANKAADI").asString(), QStringLiteral("İŞ BANKASI"));
        p.Sec();
        EXPECT_EQ(p.BankaAdi, QStringLiteral("İŞ BANKASI"));
        EXPECT_EQ(p.BankaHesapNo, "3");
        EXPECT_FALSE(dm().AQFtBanka->isOpen());
    }
    {
        TfrmBankaSec p(dm());
        p.BankaAdi = QStringLiteral("AKBANK");
        p.show();
        p.Kapat();
        EXPECT_TRUE(p.BankaAdi.isEmpty());
        EXPECT_TRUE(p.BankaHesapNo.isEmpty());
    }
    db().exec(QStringLiteral("DELETE FROM FTBANKA"));
    TfrmBankaSec p(dm());
    p.show();
    p.Sec();
    EXPECT_EQ(mesajlar.shown().last(), QStringLiteral("HATA: Banka seçimi yapılmamış!"));
    EXPECT_TRUE(p.isVisible());
    p.Kapat();
}

TEST_F(TahsilMakbuzu, InvoicePickerListsLiveInvoicesOfThePeriod)
{
    auto fatura = [&](int no, qint64 adres, const char* tarih, int iptal) {
        return ekle("FTFATURA", {{"FTFATURASERI", "A"}, {"FTFATURANO", no}, {"FTADRESID", adres},
                                 {"FTFATURATARIHI", tarih}, {"FTIPTAL", iptal}, {"FTKAPALI", no % 2}});
    };
    fatura(1, firma, "2024-06-14 23:59:59", 0);
    fatura(2, firma, "2024-06-10 08:00:00", 1);
    fatura(3, firma2, "2024-06-11 08:00:00", 0);
    fatura(4, firma, "2024-03-15 00:00:00", 0);
    fatura(5, firma, "2024-03-16 00:00:00", 0);
    fatura(6, firma, "2024-06-15 00:00:00", 0);

    TfrmFaturaSec p(dm());
    p.FirmaID = int(firma);
    p.EditBitis->setValue(QDateTime(kBugun, QTime(0, 0)));
    p.EditBaslangic->setValue(QDateTime(kBugun.addDays(-90), QTime(0, 0)));
    p.show();
    QList<int> nolar;
    for (Dataset& l = p.Liste(); !l.eof(); l.next())
        nolar << int(l.field("FTFATURANO").asInteger());
    EXPECT_EQ(nolar, (QList<int>{1, 5})) << "newest first, void and out-of-period invoices absent";
    EXPECT_EQ(p.EditFirma->text(), QStringLiteral("ÇAĞDAŞ DIŞ TİCARET A.Ş."));
    // The firm's name takes what the other columns leave them beside their texts.
    for (int i = 0; i < p.Grid->model()->columnCount(); ++i)
        if (i != 3) {
            EXPECT_GT(p.Grid->columnWidth(3), p.Grid->columnWidth(i)) << i;
        }
    p.Liste().first();
    EXPECT_EQ(p.Liste().field("FTKAPALISTR").asString(), QStringLiteral("Kapalı"));

    p.FirmaTemizle();
    p.Sorgu();
    EXPECT_EQ(p.Liste().recordCount(), 3) << "every firm";

    p.Grid->selectRow(1);
    const int ikinci = int(p.Liste().field("FTFATURAID").asInteger());
    p.Sec();
    EXPECT_EQ(p.SecilenFaturaID, ikinci);
    EXPECT_EQ(p.Liste().isOpen(), false);

    TfrmFaturaSec q(dm());
    q.FirmaID = int(firma2);
    q.EditBitis->setValue(QDateTime(kBugun.addDays(-100), QTime(0, 0)));
    q.show();
    q.Sec();
    EXPECT_EQ(mesajlar.shown().last(), QStringLiteral("HATA: Fatura seçimi yapılmamış!"));
    q.Kapat();
    EXPECT_EQ(q.SecilenFaturaID, 0);
}

// ---- what a person sees ----------------------------------------------------------------

TEST_F(TahsilMakbuzu, ScreenAndPickersFitTheScreen)
{
    auto f = yeni();
    EXPECT_EQ(ekranGoruntusu(*f, QStringLiteral("TfrmTahsilMakbuzu")), "");
    mesajlar.expectQuestion(QStringLiteral("UYARI: Değişiklikler kaydedilsin mi?"), false);
    f->close();
    auto k = kayitli(makbuzEkle(2, {{"FTTMBANKA", QStringLiteral("GARANTİ BBVA")}, {"FTTCEKNO", "4400100"}}));
    EXPECT_EQ(ekranGoruntusu(*k, QStringLiteral("TfrmTahsilMakbuzu-cek")), "");
    MakbuzDetay d(dm(), k->Tanim(), k->EkranTanimi(), true, k.get());
    EXPECT_EQ(ekranGoruntusu(d, QStringLiteral("TfrmTahsilMakbuzuDetay")), "");
    d.reject();
    k->close();
    TfrmBankaSec b(dm());
    EXPECT_EQ(ekranGoruntusu(b, QStringLiteral("TfrmBankaSec")), "");
    b.Kapat();
    TfrmFaturaSec fs(dm());
    EXPECT_EQ(ekranGoruntusu(fs, QStringLiteral("TfrmFaturaSec")), "");
    fs.Kapat();
}

// The demo office's receipts: every kind opens, saves and lists its lines.
using TahsilMakbuzuDemo = MakbuzDemo;

TEST_F(TahsilMakbuzuDemo, DemoReceiptsOpenSaveAndListTheirLines)
{
    TDM1& dm = this->dm();
    Dataset& l = *dm.AQTahsilMakbuzu;
    l.open();
    ASSERT_GT(l.recordCount(), 0);
    QSet<int> turler;
    for (int r = 0; r < l.recordCount(); ++r) {
        l.setRecNo(r);
        const int tur = int(l.field("FTTAHSILTURU").asInteger());
        if (turler.contains(tur))
            continue;
        turler << tur;
        const QDate tarih = l.field("FTTAHSILMAKBUZUTARIHI").asDateTime().date();
        EXPECT_EQ(tarih.year(), QDate::currentDate().year());
        dm.YeniTahsilMakbuzu = false;
        TfrmTahsilMakbuzu f(dm);
        EXPECT_GT(dm.AQTahsilMakbuzuDetay->recordCount(), 0) << tur;
        EXPECT_TRUE(f.Kaydet()) << tur;
        f.close();
        l.setRecNo(r);
    }
    EXPECT_EQ(turler.size(), 4);
    EXPECT_TRUE(sonHaftadaVar(l, "FTTAHSILMAKBUZUTARIHI"));
}

} // namespace
} // namespace test_tahsil_makbuzu
