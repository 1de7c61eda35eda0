// The printouts beside the invoices and debit notes, each filled with the
// longest values its columns and edits take (amounts at the largest the
// program keeps, a balance negative where it can be): every amount, number,
// date and code reads back whole from the PDF, and nothing prints over
// anything else. Receipts, cover letters, the five lists, both statements,
// the balance list, the three expense reports, both income/expense reports
// and the document search.
#include "DbFixture.h"
#include "DemoVeritabani.h"
#include "DokumDenetimi.h"
#include "GiderDokumleri.h"
#include "QtYazdir.h"

#include "core/DM1.h"
#include "documents/receipt/rules/MakbuzTanimi.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "reports/balance/TQrpCariGenel.h"
#include "reports/balance/rules/CariGenelListesi.h"
#include "reports/coverletter/UstYaziDokumu.h"
#include "reports/docsearch/BelgeArastirDokumu.h"
#include "reports/docsearch/rules/DekontBelgeArama.h"
#include "reports/engine/Preparer.h"
#include "reports/lists/ListeRaporu.h"
#include "reports/lists/rules/BelgeListeleri.h"
#include "reports/receipt/MakbuzDokumu.h"
#include "reports/statement/TQrpCariHareket.h"

#include <QDir>

namespace test_dokum_uzun_degerler {
using namespace kf;
using report::Form;
using report::PageModel;

namespace {

const QDateTime kGun(QDate(2024, 12, 31), QTime(23, 59, 59));
constexpr int kKullanici = 5;

class DokumUzunDegerler : public test::DbFixture {
protected:
    qint64 firma = 0;
    const QString klasor = QStringLiteral(KF_BINARY_DIR "/dokum-uzun-degerler");

    void SetUp() override
    {
        DbFixture::SetUp();
        QDir().mkpath(klasor);
        dm().Kullanici.KullaniciId = kKullanici;
        firma = ekle("ADRES", {{"ADRESSAHIBICINSI", 0}, {"IPTAL", 0}});
        QVariantMap ayar = test::enUzunSatir(db(), QStringLiteral("FTSABIT"));
        QStringList atama;
        for (const char* k : {"FTUNVAN", "FTADRES1", "FTADRES2", "FTADRES3", "FTADRES4"})
            atama << QStringLiteral("%1 = :%1").arg(QLatin1String(k));
        QVariantMap deger;
        for (const char* k : {"FTUNVAN", "FTADRES1", "FTADRES2", "FTADRES3", "FTADRES4"})
            deger.insert(QLatin1String(k), ayar.value(QLatin1String(k)));
        db().exec(QStringLiteral("UPDATE FTSABIT SET FTADRESMAKBUZABAS = 1, FTADRESTEDIYEYEBAS = 1, FTMUFREDATBAS = 1, ")
                      + atama.join(QStringLiteral(", ")),
                  deger);
        for (const auto& [tablo, kod] : {std::pair{"GUMRUKLER", "999999"}, {"KOMISYONTIPI", "9999"}})
            ekle(QLatin1String(tablo), {{"KODU", QLatin1String(kod)}, {"IPTAL", 0}});
    }

    // A row of `tablo` at its longest, `sabit` winning; its id.
    qint64 ekle(const QString& tablo, const QVariantMap& sabit)
    {
        return test::satirEkle(db(), tablo, test::enUzunSatir(db(), tablo, sabit));
    }

    // Checks the model and writes it as <ad>.pdf into the build folder.
    void denetle(const PageModel& m, const QString& ad)
    {
        SCOPED_TRACE(ad.toStdString());
        ASSERT_GE(m.pageCount(), 1);
        EXPECT_EQ(test::dokumSorunlari(m), QStringList());
        EXPECT_EQ(test::pdftenEksikDegerler(m, klasor + u'/' + ad + QStringLiteral(".pdf")), QStringList());
    }
};

TEST_F(DokumUzunDegerler, Receipts)
{
    for (const MakbuzTanimi* t : {&kTahsilMakbuzu, &kTediyeMakbuzu}) {
        const bool tahsil = t == &kTahsilMakbuzu;
        QVariantMap makbuz{{t->liraTuru, 3}, {t->firma, firma}, {t->toplam, test::enBuyukTutar()},
                           {t->seri, QStringLiteral("ÇĞŞ")}};
        if (tahsil)
            makbuz.insert(QStringLiteral("FTTAHSILTURU"), 1);
        const qint64 id = ekle(QLatin1String(t->tablo), makbuz);
        // Three lines that add up to the largest total.
        for (int i = 1; i <= 3; ++i)
            ekle(QLatin1String(t->satirTablosu),
                 {{t->anahtar, id}, {t->satirNo, 2147483647 - 3 + i}, {t->satirTutar, test::enBuyukTutarinPayi(3)}});
        (dm().*(t->satirlar))->reopen(QLatin1String(t->anahtar), id);
        (dm().*(t->belge))->reopen(QLatin1String(t->anahtar), id);
        for (Form form : {Form::Full, Form::Stationery}) {
            auto d = MakbuzDokumuYap(dm(), *t, form);
            d->BelgeAc(id);
            denetle(report::prepare(*d), d->SinifAdi());
        }
    }
}

TEST_F(DokumUzunDegerler, CoverLetters)
{
    // The note, its invoice in the same currency and a second note of the year
    // that fills rows 3 to 8; the letter's advance at the largest, so that the
    // balance is the largest negative amount.
    const QString dortteBir = test::enBuyukTutarinPayi(4);
    const qint64 id = ekle(QStringLiteral("FTDEKONT"),
                           {{"FTDSIRANO", 2147483647}, {"FTDTARIH", kGun}, {"FTDLIRATURU", 3}, {"FTDFATURASERI", "ÇĞŞ"},
                            {"FTDFATURANO", 2147483647}, {"FTDFATURAYIL", 2024}, {"FTDTOPLAMTUTAR", dortteBir},
                            {"FTDIPTAL", 0}, {"FTDKAPALI", 0}});
    ekle(QStringLiteral("FTDEKONT"), {{"FTDSIRANO", 2147483646}, {"FTDTARIH", kGun}, {"FTDLIRATURU", 3},
                                      {"FTDTOPLAMTUTAR", test::enBuyukTutarinPayi(16)}, {"FTDIPTAL", 0}});
    ekle(QStringLiteral("FTFATURA"), {{"FTFATURASERI", "ÇĞŞ"}, {"FTFATURANO", 2147483647}, {"FTFATURATARIHI", kGun},
                                      {"FTLIRATURU", 3}, {"FTTOPLAMTUTAR", dortteBir}, {"FTFATURADK", "EUR"},
                                      {"EFATURATYPE", 1}, {"FTIPTAL", 0}});
    QVariantMap ustYazi{{"FTDEKONTID", id}, {"DEKONTTOPLAM", dortteBir}};
    for (int i = 1; i <= 6; ++i) {
        ustYazi.insert(QStringLiteral("ALAN%1STR").arg(i), QStringLiteral("2147483646"));
        ustYazi.insert(QStringLiteral("ALAN%1YIL").arg(i), 2024);
    }
    ekle(QStringLiteral("USTYAZI"), ustYazi);
    Dataset& dekont = *dm().AQDekont;
    dekont.close();
    dekont.setSql(QStringLiteral("SELECT * FROM FTDEKONT WITH(NOLOCK) ORDER BY FTDEKONTID"));
    dekont.open();
    dekont.locate(QStringLiteral("FTDEKONTID"), id);
    for (int format : {1, 2}) {
        auto d = UstYaziDokumuYap(dm(), format);
        d->BelgeAc(id);
        denetle(report::prepare(*d), d->SinifAdi());
    }
}

TEST_F(DokumUzunDegerler, Lists)
{
    // A TRY list adds lira to its old-lira line a million times over: that
    // line runs to 21 digits before the decimals and its totals still print
    // apart, each whole.
    for (int doviz : {2, 1}) {
        // Two documents of each kind: each half the largest amount, so that their total is the largest.
        const QString tutar = test::enBuyukTutarinPayi(2);
        const int lira = doviz == 2 ? 2 : 1;
        for (int tur : {0, 2})
            ekle(QStringLiteral("FTTAHSILMAKBUZU"), {{"FTTAHSILTURU", tur}, {"FTTMLIRATURU", lira},
                                                     {"FTTAHSILMAKBUZUTARIHI", kGun}, {"FTTMTOPLAMTUTAR", tutar}});
        ekle(QStringLiteral("FTTEDIYEMAKBUZU"),
             {{"FTTDLIRATURU", lira}, {"FTTEDIYEMAKBUZUTARIHI", kGun}, {"FTTEDIYEMAKBUZUSERINO", "ÇĞŞ"},
              {"FTTDTOPLAMTUTAR", tutar}});
        ekle(QStringLiteral("FTDEKONT"),
             {{"FTDLIRATURU", lira}, {"FTDTARIH", kGun}, {"FTDIPTAL", 0}, {"FTDTOPLAMTUTAR", tutar}});
        // A paper invoice and an e-invoice, each with every amount at the largest.
        for (int tip : {0, 1})
            ekle(QStringLiteral("FTFATURA"),
                 {{"FTLIRATURU", lira}, {"FTFATURATARIHI", kGun}, {"FTTESCILTARIHI", kGun}, {"FTIPTAL", 0},
                  {"FTADRESID", firma}, {"EFATURATYPE", tip}, {"EFATURASERVICE", 0}, {"FTFATURASERI", "ÇĞŞ"},
                  {"FTDOSYAYIL", 2024}, {"FTGUMRUGU", "999999"}, {"FTKOMISYONTIPIKODU", "9999"},
                  {"FTFATURATIPKODU", tip == 0 ? 0 : 2}, {"FTBEYANNAMEKDVTUTARI", tutar}, {"FTCIFKIYMETI", tutar},
                  {"FTKOMISYONTUTARI", tutar}, {"FTONTOPLAMTUTAR", tutar}, {"FTTOPLAMTUTAR", tutar}});
        for (int tur = 0; tur <= 4; ++tur) {
            ListeRaporu r(dm(), BelgeListesiGetir(tur));
            r.Ac({.ilk = QDate(2024, 12, 1), .son = QDate(2024, 12, 31), .firma = int(firma), .dovizCinsi = doviz}, 0);
            ASSERT_FALSE(r.ds.isEmpty());
            denetle(report::prepare(r.rapor), QStringLiteral("liste%1-%2").arg(tur).arg(doviz));
        }
        for (const char* tablo : {"FTTAHSILMAKBUZU", "FTTEDIYEMAKBUZU", "FTDEKONT", "FTFATURA"})
            db().exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tablo)));
    }
}

// A column's values share one size: a date stored with its time of day is
// set smaller to fit, and the dates of the other rows with it.
TEST_F(DokumUzunDegerler, AColumnsValuesShareOneSize)
{
    int no = 0;
    for (const QTime saat : {QTime(23, 59, 59), QTime(0, 0), QTime(0, 0)})
        ekle(QStringLiteral("FTDEKONT"), {{"FTDSIRANO", ++no}, {"FTDLIRATURU", 1}, {"FTDTARIH", QDateTime(kGun.date(), saat)},
                                          {"FTDIPTAL", 0}, {"FTDTOPLAMTUTAR", "1.00"}});
    ListeRaporu r(dm(), BelgeListesiGetir(2));
    r.Ac({.ilk = QDate(2024, 12, 1), .son = QDate(2024, 12, 31)}, 0);
    const PageModel m = report::prepare(r.rapor);
    const auto tarihler = m.from(0, QStringLiteral("DbFTDTARIH"));
    ASSERT_EQ(tarihler.size(), 3u);
    EXPECT_EQ(tarihler[0]->text, QStringLiteral("31.12.2024 23:59:59"));
    EXPECT_EQ(tarihler[1]->text, QStringLiteral("31.12.2024"));
    for (const auto* p : tarihler)
        EXPECT_EQ(m.fonts[p->font].pointSize, m.fonts[tarihler[0]->font].pointSize) << p->text.toStdString();
    EXPECT_EQ(test::dokumSorunlari(m), QStringList());
}

TEST_F(DokumUzunDegerler, StatementsAndBalanceList)
{
    // Two credits of half the largest amount: the balance runs down to the largest negative.
    const QString yarisi = test::enBuyukTutarinPayi(2);
    for (const char* tur : {"F", "D"})
        ekle(QStringLiteral("FTCARIHAREKET"),
             {{"FTUSERID", kKullanici}, {"FTFIRMAKODU", QString::number(firma)}, {"FTTARIH", kGun},
              {"FTSERI", "ÇĞŞ"}, {"FTTURU", QLatin1String(tur)}, {"FTEFATURATYPE", 1}, {"FTBORC", "0"},
              {"FTALACAK", yarisi}, {"FTTESCILTARIHI", kGun}, {"FTDOSYAYIL", 2024}});
    dm().AQCariHareket->reopen(QStringLiteral("FTUSERID"), kKullanici);
    const RaporIstegi aralik{.ilk = QDate(2024, 12, 1), .son = QDate(2024, 12, 31), .dovizCinsi = 3};
    for (bool detayli : {false, true}) {
        CariHareketDokumu r(dm(), detayli);
        r.Ayarla(aralik, {}, 0);
        denetle(report::prepare(r), r.SinifAdi());
    }

    const Money buyuk = *Money::parse(yarisi);
    CariGenelYaz(db(), kKullanici,
                 {{int(firma), test::enUzunSatir(db(), QStringLiteral("FTCARIGENEL")).value("FTCGFIRMAADI").toString(),
                   -buyuk, Money(), buyuk},
                  {int(firma), QStringLiteral("B"), buyuk, buyuk - Money::fromInt(1), Money()}});
    dm().AQCariGenel->reopen(QStringLiteral("FTCGUSERID"), kKullanici);
    TQrpCariGenel r(dm());
    r.Ayarla(aralik, 0);
    denetle(report::prepare(r), QStringLiteral("TQrpCariGenel"));
}

TEST_F(DokumUzunDegerler, ExpenseAndIncomeExpenseReports)
{
    const QString yarisi = test::enBuyukTutarinPayi(2);
    ekle(QStringLiteral("FTGIDERRAPORTEMP"),
         {{"KULLANICIID", kKullanici}, {"BELGETURU", 0}, {"GIDERTURU", "99999"}, {"GIDERTARIHI", kGun},
          {"ADRESID", firma}, {"KDVORAN", "99.99"}, {"TUTAR", yarisi}, {"KDVTUTAR", yarisi},
          {"TOPLAMTUTAR", test::enBuyukTutar()}});
    // An income and an expense line; the VAT difference is the largest negative amount.
    for (int gg : {0, 1})
        ekle(QStringLiteral("FTGELIRGIDERRAPORTEMP"),
             {{"KULLANICIID", kKullanici}, {"GELIRGIDER", gg}, {"BELGETIPI", gg == 0 ? 0 : 6}, {"BELGETARIHI", kGun},
              // The longest number the report writes: an e-invoice number.
              {"BELGENO", QStringLiteral("ÇĞŞ2024999999999")}, {"ADRESID", firma}, {"DOVIZCINSI", 1},
              {"KDVORAN", "99.99"}, {"KAPALI", 1}, {"TUTAR", yarisi}, {"KDVTUTAR", gg == 0 ? QStringLiteral("0") : yarisi},
              {"TOPLAMTUTAR", yarisi}});
    test::giderDokumleri(dm(), kKullanici,
                         [&](report::Report& r, const QString& ad) { denetle(report::prepare(r), ad); });
}

TEST_F(DokumUzunDegerler, DocumentSearch)
{
    const qint64 id = ekle(QStringLiteral("FTDEKONT"), {{"FTDSIRANO", 2147483647}, {"FTDTARIH", kGun}, {"FTDIPTAL", 0}});
    ekle(QStringLiteral("FTDEKONTDETAIL"), {{"FTDEKONTID", id}, {"FTBELGETARIHI", kGun}, {"FTTUTAR", test::enBuyukTutar()}});
    Dataset& ds = *dm().AQBelgeArastir;
    DekontBelgeAra(ds, QString(), kGun.date());
    ASSERT_FALSE(ds.isEmpty());
    BelgeArastirDokumu d(ds);
    denetle(report::prepare(d.rapor), QStringLiteral("TQrpBelgeArastir"));
}

// The five lists over the demo office's own year, month by month, in each
// currency: the old-lira line of a TRY list and every column print whole and
// apart, as a new user sees them.
TEST(DokumDemo, ListsOfTheDemoOfficePrintWhole)
{
    test::DemoOfisi ofis;
    ASSERT_TRUE(ofis.kuruldu());
    TDM1& dm = ofis.dm();
    const QDate bugun = QDate::currentDate();
    int basilan = 0;
    for (int ay = 0; ay < 12; ++ay) {
        const QDate ilk = QDate(bugun.year(), bugun.month(), 1).addMonths(-ay);
        const QDate son = ilk.addMonths(1).addDays(-1);
        for (int doviz : {1, 2, 3})
            for (int tur = 0; tur <= 4; ++tur) {
                ListeRaporu r(dm, BelgeListesiGetir(tur));
                const int firma = tur == 4 ? ofis.db().scalar(QStringLiteral("SELECT MIN(FTADRESID) FROM FTFATURA")).toInt() : 0;
                r.Ac({.ilk = ilk, .son = son, .firma = firma, .dovizCinsi = doviz}, 0);
                if (r.ds.isEmpty())
                    continue;
                SCOPED_TRACE(QStringLiteral("list %1, %2, currency %3").arg(tur).arg(ilk.toString()).arg(doviz).toStdString());
                const PageModel m = report::prepare(r.rapor);
                EXPECT_EQ(test::dokumSorunlari(m), QStringList());
                EXPECT_TRUE(m.overfull().isEmpty()) << m.overfull().join(u' ').toStdString();
                ++basilan;
            }
    }
    EXPECT_GT(basilan, 10);
}

} // namespace
} // namespace test_dokum_uzun_degerler
