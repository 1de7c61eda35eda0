// Display texts of the data module's datasets: amounts with their currency,
// flags, coded values, names looked up by id, statement rows; and the
// look-ups costing a few queries per refresh rather than one per row.

#include <QDateTime>
#include <gtest/gtest.h>

#include "Bekle.h"
#include "DbFixture.h"
#include "IfadeKesici.h"
#include "core/dm/DegerKumeleri.h"
#include "core/dm/GosterimMetinleri.h"
#include "platform/DatasetWindow.h"
#include "platform/ui/DatasetModel.h"
#include "platform/Dialect.h"
#include "platform/Select.h"

namespace test_dm1_gosterim {
using namespace kf;

namespace {

Money tutar(const char* s)
{
    return *Money::parse(QString::fromLatin1(s));
}

TEST(GosterimMetinleri, AmountWithCurrency)
{
    struct Vaka {
        const char* tutar;
        int kod;
        QString beklenen;
    };
    const Vaka vakalar[] = {
        {"1234.5", 0, QString(12, ' ') + "1.234,50  TL"},
        {"1234567.891", 1, QString(8, ' ') + "1.234.567,89 TRY"},
        {"0", 2, QString(16, ' ') + "0,00 USD"},
        {"-5.5", 3, QString(15, ' ') + "-5,50 EUR"},
        {"999", 4, ""},
        {"999", -1, ""},
    };
    for (const auto& v : vakalar)
        EXPECT_EQ(dm::TutarDovizMetni(tutar(v.tutar), v.kod), v.beklenen) << v.tutar << " " << v.kod;
}

TEST(GosterimMetinleri, NumbersAndCodes)
{
    EXPECT_EQ(dm::FaturaNoMetni("A", 1234), "A-1234");
    EXPECT_EQ(dm::FaturaNoMetni("", 1234), "1234");
    EXPECT_EQ(dm::VirmanLiraMetni(0), " TL");
    EXPECT_EQ(dm::HesapDovizMetni(0), "");
    EXPECT_EQ(dm::HesapDovizMetni(3), "EUR");
    EXPECT_EQ(EFaturaDurumu.metin(13), "");
    EXPECT_EQ(EFaturaDurumu.metin(-1), "Yeni(Gönderilmemiş)");
    EXPECT_EQ(UcretTipi.metin(7), "Belirsiz");
    EXPECT_EQ(CariHareketTuru.metin('Z'), "VİRMAN(F.ALACAK)");
    EXPECT_EQ(AdresSahibiCinsi.metin(6), "NAKLİYECİLER");
}

class GosterimTest : public test::DbFixture {
protected:
    void ekle(const QString& tablo, const QVariantMap& degerler)
    {
        QStringList ad, yer;
        for (auto it = degerler.cbegin(); it != degerler.cend(); ++it) {
            ad << it.key();
            yer << ":" + it.key();
        }
        db().exec("INSERT INTO " + tablo + " (" + ad.join(',') + ") VALUES (" + yer.join(',') + ")", degerler);
    }
    // Opens the dataset ordered by `sira` and moves to the row whose `anahtar` is `deger`.
    Dataset& ac(Dataset* ds, const QString& sira = {})
    {
        if (!sira.isEmpty())
            ds->setSql(ds->sql() + "\nORDER BY " + ds->connection()->dialect().orderTerm(OrderTerm::byText(sira)));
        ds->open();
        return *ds;
    }
    QString s(Dataset& ds, const char* alan) { return ds.field(alan).asString(); }
};

TEST_F(GosterimTest, InvoiceTexts)
{
    struct Vaka {
        const char* ad;
        QVariantMap sutunlar;
        QMap<QString, QString> beklenen;
    };
    const QString tl = QString(12, ' ') + "1.234,50  TL";
    const Vaka vakalar[] = {
        {"paper, old lira",
         {{"FTLIRATURU", 0}, {"FTTOPLAMTUTAR", "1234.50"}, {"EFATURATYPE", 0},
          {"FTFATURATARIHI", "2024-05-06 10:00:00"}, {"FTKAPALI", 1},
          {"FTFATURATIPKODU", 3}, {"FTDOSYAYIL", 2024}, {"FTDOSYANO", 15}, {"EFATURAFILETYPE", 1}},
         {{"FTTOPLAMTUTARSTR", tl}, {"EFATURATYPESTR", "Kağıt"}, {"FTFATURAYILSTR", ""},
          {"KapaliStr", "Kapalı"}, {"FTIPTALSTR", ""}, {"FTFATURATIPKODUSTR", "4"},
          {"FTDosyaNoStr", "2024/000015"}, {"EFATURAPDFVAR", "Var"}, {"EFATURASTATUSSTR", ""}}},
        {"unknown currency",
         {{"FTLIRATURU", 4}, {"FTTOPLAMTUTAR", "10"}, {"FTIPTAL", 1}},
         {{"FTTOPLAMTUTARSTR", ""}, {"FTIPTALSTR", "İptal"}, {"KapaliStr", "Açık"}, {"EFATURAPDFVAR", "Yok"},
          {"EFATURASERVICESTR", ""}, {"EFATURASTATUSSTR", ""}}},
        {"e-invoice of the other integrator",
         {{"EFATURATYPE", 1}, {"EFATURASERVICE", 1}, {"EFATURASTATUS", 4}, {"FTLIRATURU", 1},
          {"FTFATURATARIHI", "2023-12-31 23:59:00"}},
         {{"EFATURATYPESTR", "e-Fatura"}, {"FTFATURAYILSTR", "2023"}, {"EFATURASERVICESTR", "Digital Planet"},
          {"EFATURASTATUSSTR", ""}}},
        {"status without a text",
         {{"EFATURATYPE", 2}, {"EFATURASERVICE", 2}, {"EFATURASTATUS", 13}},
         {{"EFATURATYPESTR", "e-Arşiv"}, {"FTFATURAYILSTR", ""}, {"EFATURASERVICESTR", "TÜRKKEP"},
          {"EFATURASTATUSSTR", ""}}},
        {"delivered",
         {{"EFATURATYPE", 2}, {"EFATURASERVICE", 2}, {"EFATURASTATUS", 4}},
         {{"EFATURASTATUSSTR", "4-Gitti"}}},
        {"not sent yet",
         {{"EFATURATYPE", 1}, {"EFATURASERVICE", 2}, {"EFATURASTATUS", -1}},
         {{"EFATURASTATUSSTR", "Yeni(Gönderilmemiş)"}}},
        {"status unknown", {{"EFATURATYPE", 1}, {"EFATURASERVICE", 2}}, {{"EFATURASTATUSSTR", ""}}},
    };
    int no = 0;
    for (const auto& v : vakalar) {
        QVariantMap satir = v.sutunlar;
        satir["FTFATURANO"] = ++no;
        ekle("FTFATURA", satir);
    }
    Dataset& liste = ac(dm().AQFaturaListe, "FTFATURANO");
    ASSERT_EQ(liste.recordCount(), no);
    for (int i = 0; i < no; ++i) {
        liste.setRecNo(i);
        for (auto it = vakalar[i].beklenen.cbegin(); it != vakalar[i].beklenen.cend(); ++it)
            EXPECT_EQ(s(liste, it.key().toLatin1()), it.value()) << vakalar[i].ad << ": " << it.key().toStdString();
    }

    // The single-invoice dataset shares the rules (without the PDF column).
    Dataset& fatura = *dm().AQFatura;
    fatura.setSql("SELECT * FROM FTFATURA WHERE FTFATURANO = 1");
    fatura.open();
    EXPECT_EQ(s(fatura, "FTTOPLAMTUTARSTR"), tl);
    EXPECT_FALSE(fatura.hasField("EFATURAPDFVAR"));
}

TEST_F(GosterimTest, LinesTakeTheCurrencyOfTheirDocument)
{
    ekle("FTDEKONT", {{"FTDSIRANO", 1}, {"FTDLIRATURU", 2}, {"FTDTOPLAMTUTAR", "7"}, {"FTDKAPALI", 0}});
    const qint64 id = db().scalar("SELECT MAX(FTDEKONTID) FROM FTDEKONT").toLongLong();
    ekle("FTDEKONTDETAIL", {{"FTDEKONTID", id}, {"FTTUTAR", "7"}, {"ODENMIS", 1}});

    Dataset& detay = *dm().AQDekontDetay;
    detay.setParam("FTDEKONTID", id);
    detay.open();
    EXPECT_EQ(s(detay, "FTTUTARSTR"), "") << "no document row to take the currency from";
    detay.close();

    Dataset& dekont = ac(dm().AQDekont);
    EXPECT_EQ(s(dekont, "FTDTOPLAMTUTARSTR"), QString(16, ' ') + "7,00 USD");
    EXPECT_EQ(s(dekont, "FTDKAPALISTR"), "Açık");
    detay.open();
    EXPECT_EQ(s(detay, "FTTUTARSTR"), QString(16, ' ') + "7,00 USD");
    EXPECT_EQ(s(detay, "OdenmisStr"), "Ödendi");
}

TEST_F(GosterimTest, ReceiptShowsTheInvoiceItCloses)
{
    ekle("FTFATURA", {{"FTFATURASERI", "A"}, {"FTFATURANO", 1234}});
    ekle("FTFATURA", {{"FTFATURASERI", ""}, {"FTFATURANO", 77}});
    const qint64 a = db().scalar("SELECT FTFATURAID FROM FTFATURA WHERE FTFATURANO = 1234").toLongLong();
    const qint64 b = db().scalar("SELECT FTFATURAID FROM FTFATURA WHERE FTFATURANO = 77").toLongLong();
    ekle("FTTAHSILMAKBUZU", {{"FTTAHSILMAKBUZUSIRANO", 1}, {"FTTFATURAID", a}, {"FTTAHSILTURU", 2},
                             {"FTTMLIRATURU", 1}, {"FTTMTOPLAMTUTAR", "5"}});
    ekle("FTTAHSILMAKBUZU", {{"FTTAHSILMAKBUZUSIRANO", 2}, {"FTTFATURAID", b}});
    ekle("FTTAHSILMAKBUZU", {{"FTTAHSILMAKBUZUSIRANO", 3}, {"FTTFATURAID", 0}});
    ekle("FTTAHSILMAKBUZU", {{"FTTAHSILMAKBUZUSIRANO", 4}, {"FTTFATURAID", b + 100}});

    Dataset& m = ac(dm().AQTahsilMakbuzu, "FTTAHSILMAKBUZUSIRANO");
    const char* beklenen[] = {"A-1234", "77", "", ""};
    for (int i = 0; i < 4; ++i) {
        m.setRecNo(i);
        EXPECT_EQ(s(m, "FTTFATURASTR"), beklenen[i]) << i;
    }
    m.first();
    EXPECT_EQ(s(m, "FTTMTAHSILTURUSTR"), "Çek");
    EXPECT_EQ(s(m, "FTTMTOPLAMTUTARSTR"), QString(16, ' ') + "5,00 TRY");
}

TEST_F(GosterimTest, StatementRows)
{
    ekle("FTFATURA", {{"FTFATURASERI", "A"}, {"FTFATURANO", 5}});
    const qint64 fat = db().scalar("SELECT MAX(FTFATURAID) FROM FTFATURA").toLongLong();
    struct Satir {
        QVariantMap sutunlar;
        const char* dosyaNo;
        const char* tescilNo;
        const char* tescilTarihi;
        const char* turu;
    };
    const Satir satirlar[] = {
        {{{"FTTURU", "F"}, {"FTDOSYAYIL", 9}, {"FTDOSYANO", 3}, {"FTTESCILNO", "T1"},
          {"FTTESCILTARIHI", "2024-02-03 00:00:00"}},
         "", "T1", "03.02.2024", "FATURA"},
        {{{"FTTURU", "D"}, {"FTDOSYAYIL", 2024}, {"FTDOSYANO", 15}}, "2024/000015", "", "", "DEKONT"},
        {{{"FTTURU", "T"}, {"FTFATURAID", fat}, {"FTKAPATILANFATURASTR", "A-5"}, {"FTTESCILNO", "X"}},
         "Ft: A-5", "A-5", "", "TAHSİL MAKBUZU"},
        {{{"FTTURU", "K"}, {"FTFATURAID", fat + 10}}, "", "", "", "KREDİ KARTI"},
        {{{"FTTURU", "Y"}, {"FTDOSYAYIL", 2024}, {"FTDOSYANO", 1}, {"FTTESCILNO", "T9"}}, "", "", "", "TEDİYE"},
        {{{"FTTURU", "Q"}}, "", "", "", ""},
    };
    int sira = 0;
    for (const auto& r : satirlar) {
        QVariantMap v = r.sutunlar;
        v["FTUSERID"] = 7;
        v["FTSERINO"] = ++sira;
        v["FTTARIH"] = "2024-01-01 00:00:00";
        ekle("FTCARIHAREKET", v);
    }
    Dataset& c = *dm().AQCariHareket;
    c.setParam("FTUSERID", 7);
    c.open();
    ASSERT_EQ(c.recordCount(), sira);
    for (int i = 0; i < sira; ++i) {
        ASSERT_TRUE(c.locate("FTSERINO", i + 1));
        EXPECT_EQ(s(c, "FTSERINOSTR"), QStringLiteral("%1").arg(i + 1, 10, 10, QChar('0')));
        EXPECT_EQ(s(c, "FTDOSYANOSTR"), satirlar[i].dosyaNo) << i;
        EXPECT_EQ(s(c, "FTTESCILNOSTR"), satirlar[i].tescilNo) << i;
        EXPECT_EQ(s(c, "FTTESCILTARIHISTR"), satirlar[i].tescilTarihi) << i;
        EXPECT_EQ(s(c, "FTTURUSTR"), satirlar[i].turu) << i;
    }
}

TEST_F(GosterimTest, FirmBalanceSplitsIntoDebitAndCredit)
{
    ekle("ADRES", {{"ADRESID", 1}, {"ADI", "BİR"}, {"VERGINO", "111"}});
    ekle("ADRES", {{"ADRESID", 2}, {"ADI", "İKİ"}, {"VERGINO", " "}});
    ekle("FTCARIGENEL", {{"FTCGUSERID", 3}, {"FTCGFIRMAKODU", 1}, {"FTCGFIRMAADI", "A"}, {"FTCGBAKIYE", "12.5"}});
    ekle("FTCARIGENEL", {{"FTCGUSERID", 3}, {"FTCGFIRMAKODU", 2}, {"FTCGFIRMAADI", "B"}, {"FTCGBAKIYE", "0"}});
    ekle("FTCARIGENEL", {{"FTCGUSERID", 3}, {"FTCGFIRMAKODU", 9}, {"FTCGFIRMAADI", "C"}, {"FTCGBAKIYE", "-4"}});
    Dataset& g = *dm().AQCariGenel;
    g.setParam("FTCGUSERID", 3);
    g.open();
    ASSERT_EQ(g.recordCount(), 3);
    struct Beklenen {
        const char* borc;
        const char* alacak;
        const char* vergiNo;
    };
    const Beklenen b[] = {{"12.5", "0", "111"}, {"0", "0", "x"}, {"0", "-4", ""}};
    // Shown in the locale's currency format.
    const char* metinler[][2] = {{"₺12,50", "₺0,00"}, {"₺0,00", "₺0,00"}, {"₺0,00", "(₺4,00)"}};
    for (int i = 0; i < 3; ++i) {
        g.setRecNo(i);
        EXPECT_EQ(g.field("FTCGBORCSTR").asMoney(), tutar(b[i].borc)) << i;
        EXPECT_EQ(g.field("FTCGALACAKSTR").asMoney(), tutar(b[i].alacak)) << i;
        EXPECT_EQ(g.field("FTCGBORCSTR").displayText(), QString::fromUtf8(metinler[i][0])) << i;
        EXPECT_EQ(g.field("FTCGALACAKSTR").displayText(), QString::fromUtf8(metinler[i][1])) << i;
        EXPECT_EQ(s(g, "VERGINOSTR"), b[i].vergiNo) << i;
    }
}

TEST_F(GosterimTest, NamesLookedUpById)
{
    ekle("ULKELER", {{"KODU", "052"}, {"ADI", "TÜRKİYE"}});
    ekle("ADRES", {{"ADRESID", 5}, {"ADI", "ACME DIŞ TİCARET ANONİM ŞİRKETİ"}, {"CADDE", "Cad. 1"},
                   {"ILILCE", "KADIKÖY"}, {"ULKEKODU", "052"}, {"VERGINO", "555"}, {"POSTAKODU", "34000"},
                   {"VERGIDAIRESI", "GÖZTEPE"}, {"IPTAL", 1}, {"ADRESSAHIBICINSI", 0}});
    ekle("ADRES", {{"ADRESID", 6}, {"ADI", "BETA"}, {"ADRESSAHIBICINSI", 0}});

    ekle("FTFATURAKALEM", {{"FTFATURAKALEMADI", "K1"}, {"FTFIRMAID", 0}, {"FORMULTIPI", 1}, {"FTKELVOFRDAHIL", 1}});
    ekle("FTFATURAKALEM", {{"FTFATURAKALEMADI", "K2"}, {"FTFIRMAID", 5}});
    ekle("FTFATURAKALEM", {{"FTFATURAKALEMADI", "K3"}});
    Dataset& k = *dm().AQFaturaKalem;
    k.setSql(Select{.from = {QStringLiteral("FTFATURAKALEM")}, .orderBy = {OrderTerm::byText(QStringLiteral("FTFATURAKALEMADI"))}});
    k.open();
    ASSERT_EQ(k.recordCount(), 3);
    EXPECT_EQ(s(k, "FTFIRMAIDSTR"), "Genel");
    EXPECT_EQ(s(k, "FORMULTIPISTR"), "CIF$ Formül");
    EXPECT_EQ(s(k, "FTKELVOFRDAHILSTR"), "X");
    k.next();
    EXPECT_EQ(s(k, "FTFIRMAIDSTR"), "ACME DIŞ TİCARET ANONİM ŞİRKETİ");
    k.next();
    EXPECT_EQ(s(k, "FTFIRMAIDSTR"), "Genel");

    ekle("FTVIRMAN", {{"FTVSIRANO", 1}, {"FTVAKTARANFIRMAID", 5}, {"FTVAKTARILANFIRMAID", 77}, {"FTVLIRATURU", 0}});
    Dataset& v = ac(dm().AQFTVirman);
    EXPECT_EQ(s(v, "FTVLIRATURUSTR"), " TL");
    EXPECT_EQ(s(v, "FTVAKTARANFIRMAADISTR"), "ACME DIŞ TİCARET ANONİM ŞİRKETİ");
    EXPECT_EQ(s(v, "FTVAKTARANFIRMAULKESTR"), "TÜRKİYE");
    EXPECT_EQ(s(v, "FTVAKTARANFIRMAVERGIDAIRESISTR"), "GÖZTEPE");
    EXPECT_EQ(s(v, "FTVAKTARANFIRMAPOSTAKODUSTR"), "34000");
    EXPECT_EQ(s(v, "FTVAKTARILANFIRMAADISTR"), "");

    // A firm's name shows whole (it was cut at 20 characters).
    ekle("FTODEMEMAKBUZU", {{"ADRESID", 5}, {"TUTAR", "1"}});
    EXPECT_EQ(s(ac(dm().AQOdemeMakbuzu), "ADRESSTR"), "ACME DIŞ TİCARET ANONİM ŞİRKETİ");

    ekle("FTGIDERFISITURU", {{"KODU", "KR"}, {"ADI", "KIRTASİYE"}, {"IPTAL", 1}});
    ekle("FTGIDERFATURASI", {{"FATURANO", "1"}, {"ADRESID", 6}, {"GIDERTURU", "KR"}, {"KAPALI", 1}});
    ekle("FTGIDERFATURASI", {{"FATURANO", "2"}, {"ADRESID", 6}, {"GIDERTURU", "YOK"}});
    Dataset& gf = ac(dm().AQGiderFaturasi, "FATURANO");
    EXPECT_EQ(s(gf, "GIDERTURUSTR"), "KIRTASİYE");
    EXPECT_EQ(s(gf, "KapaliStr"), "Kapalı");
    EXPECT_EQ(s(gf, "ADRESSTR"), "BETA");
    gf.next();
    EXPECT_EQ(s(gf, "GIDERTURUSTR"), "");
    EXPECT_EQ(s(ac(dm().AQGiderFisiTuru), "IPTALSTR"), "İPTAL");

    // The address book's own texts.
    ekle("ADRESILISKISI", {{"ADRESID", 6}, {"ILISKILIADRESID", 5}});
    Dataset& il = *dm().DsAdresAdresIliskisi;
    il.setParam("ADRESID", 6);
    il.open();
    EXPECT_EQ(s(il, "ILISKILIADRESADI"), "ACME DIŞ TİCARET ANONİM ŞİRKETİ");
    EXPECT_EQ(s(il, "ILISKILIADRESVERGINO"), "555");
    EXPECT_EQ(s(il, "ALICISATICIILISKISI"), "");
    Dataset& adres = *dm().DsAdres;
    adres.setParam("CINS", 0);
    adres.open();
    ASSERT_TRUE(adres.locate("ADRESID", 5));
    EXPECT_EQ(s(adres, "IPTALSTR"), "İptal");
}

// A list of customs files names two firms per row; painting it must not cost
// a query per row, and a refresh must see renamed firms.
TEST_F(GosterimTest, LookUpsAreReadOncePerRefresh)
{
    for (int i = 1; i <= 30; ++i)
        ekle("ADRES", {{"ADRESID", i}, {"ADI", QStringLiteral("FİRMA %1").arg(i)}});
    for (int i = 1; i <= 200; ++i)
        ekle("DOSYALAR", {{"DOSYAYIL", 2024}, {"DOSYANO", i}, {"GONDERICIADRESID", i % 30 + 1},
                          {"ALICIADRESID", (i * 7) % 30 + 1}});
    Dataset& d = ac(dm().AQKelvoDosya, "DOSYANO");
    const int once = dm().AramaSorguSayisi();
    for (int r = 0; r < d.recordCount(); ++r) {
        d.setRecNo(r);
        EXPECT_EQ(s(d, "GondericiAdiStr"), QStringLiteral("FİRMA %1").arg((r + 1) % 30 + 1));
        EXPECT_EQ(s(d, "AliciAdiStr"), QStringLiteral("FİRMA %1").arg(((r + 1) * 7) % 30 + 1));
    }
    EXPECT_EQ(s(d, "DosyaNoStr"), "2024/000200");
    EXPECT_EQ(dm().AramaSorguSayisi() - once, 1);

    db().exec("UPDATE ADRES SET ADI = 'YENİ AD' WHERE ADRESID = 2");
    d.refresh();
    d.first();
    EXPECT_EQ(s(d, "GondericiAdiStr"), "YENİ AD");
    EXPECT_EQ(dm().AramaSorguSayisi() - once, 2);
}

// A year of collection receipts read page by page: the invoice texts of the
// rows on screen are read with the rows around them, never by counting or
// reading the rest of the list; rows further down get theirs when reached.
TEST_F(GosterimTest, LongListLooksUpTheRowsAtHandOnly)
{
    for (int i = 1; i <= 120; ++i)
        ekle("FTFATURA", {{"FTFATURASERI", "A"}, {"FTFATURANO", i}});
    for (int i = 1; i <= 120; ++i)
        ekle("FTTAHSILMAKBUZU", {{"FTTAHSILMAKBUZUSIRANO", i}, {"FTTFATURAID", 121 - i}, {"FTTMLIRATURU", 1}});
    Dataset& ds = *dm().AQTahsilMakbuzu;
    ListQuery q;
    q.table = "FTTAHSILMAKBUZU";
    q.order = {{.column = "FTTAHSILMAKBUZUSIRANO"}};
    q.key = "FTTAHSILMAKBUZUID";
    ds.setSql(q.sql(dm().ADOConnection1->dialect()));
    ds.setWindow(DatasetWindow::forQuery(q, 10));
    ds.open();
    ASSERT_TRUE(ds.isWindowed());

    const int once = dm().AramaSorguSayisi();
    EXPECT_EQ(s(ds, "FTTFATURASTR"), "A-120");
    EXPECT_TRUE(ds.window()->countPending());
    ds.next();
    EXPECT_EQ(s(ds, "FTTFATURASTR"), "A-119");
    EXPECT_FALSE(DatasetWindow::isRowInMemory(ds, 60));
    EXPECT_EQ(dm().AramaSorguSayisi() - once, 1);

    ds.setRecNo(100);
    EXPECT_EQ(s(ds, "FTTFATURASTR"), "A-20");
    ds.last();
    EXPECT_EQ(s(ds, "FTTFATURASTR"), "A-1");
    EXPECT_LE(dm().AramaSorguSayisi() - once, 3);
}


// A long list scrolled far down: the page a view asks for is read beside the
// window, and with it what its rows' texts name (an invoice, one firm or two;
// an id without its row shows empty), so that showing the page reads nothing
// on the window's own connection. The first page, read at opening, looks its
// texts up there as before.
TEST_F(GosterimTest, PageReadBesideBringsTheTextsOfItsRows)
{
    for (int i = 1; i <= 40; ++i) {
        if (i % 9 != 0) {
            ekle("ADRES", {{"ADRESID", i}, {"ADI", QStringLiteral("FİRMA %1").arg(i)}});
            ekle("FTFATURA", {{"FTFATURAID", i}, {"FTFATURASERI", "A"}, {"FTFATURANO", i}});
        }
    }
    struct Vaka {
        Dataset* ds;
        const char* tablo;
        const char* anahtar;
        QVariantMap (*satir)(int i);
        QStringList metinler;                  // texts the rows show
        QStringList (*beklenen)(Dataset&, int); // what they show at a row
    };
    const Vaka vakalar[] = {
        {dm().AQTahsilMakbuzu, "FTTAHSILMAKBUZU", "FTTAHSILMAKBUZUID",
         [](int i) { return QVariantMap{{"FTTAHSILMAKBUZUSIRANO", i}, {"FTTFATURAID", i}, {"FTTMLIRATURU", 1}}; },
         {"FTTFATURASTR"},
         [](Dataset& ds, int r) {
             const qint64 id = ds.cell(r, ds.field("FTTFATURAID").index()).toLongLong();
             return QStringList{id % 9 ? QStringLiteral("A-%1").arg(id) : QString()};
         }},
        {dm().AQFTVirman, "FTVIRMAN", "FTVIRMANID",
         [](int i) { return QVariantMap{{"FTVSIRANO", i}, {"FTVAKTARANFIRMAID", 41 - i}, {"FTVAKTARILANFIRMAID", i}}; },
         {"FTVAKTARANFIRMAADISTR", "FTVAKTARILANFIRMAADISTR"},
         [](Dataset& ds, int r) {
             QStringList out;
             for (const char* alan : {"FTVAKTARANFIRMAID", "FTVAKTARILANFIRMAID"}) {
                 const qint64 id = ds.cell(r, ds.field(alan).index()).toLongLong();
                 out << (id % 9 ? QStringLiteral("FİRMA %1").arg(id) : QString());
             }
             return out;
         }},
        {dm().AQOdemeMakbuzu, "FTODEMEMAKBUZU", "FTODEMEMAKBUZUID",
         [](int i) { return QVariantMap{{"ADRESID", i}, {"TUTAR", "1"}}; }, {"ADRESSTR"},
         [](Dataset& ds, int r) {
             const qint64 id = ds.cell(r, ds.field("ADRESID").index()).toLongLong();
             return QStringList{id % 9 ? QStringLiteral("FİRMA %1").arg(id) : QString()};
         }},
    };
    for (const Vaka& v : vakalar) {
        for (int i = 1; i <= 40; ++i)
            ekle(v.tablo, v.satir(i));
        Dataset& ds = *v.ds;
        ListQuery q;
        q.table = v.tablo;
        q.order = {{.column = v.anahtar}};
        q.key = v.anahtar;
        ds.setSql(q.sql(db().dialect()));
        ds.setWindow(DatasetWindow::forQuery(q, 5));
        ds.open();
        ASSERT_TRUE(ds.isWindowed()) << v.tablo;
        DatasetModel model(&ds);
        model.setColumns(v.metinler);
        for (int r = 0; r < 5; ++r)
            EXPECT_EQ(model.data(model.index(r, 0)).toString(), v.beklenen(ds, r).first()) << v.tablo << " row " << r;
        ASSERT_EQ(ds.recordCount(), 40);

        test::IfadeKesici pencereninBaglantisi(db());
        const int uzak = 30;
        EXPECT_FALSE(model.data(model.index(uzak, 0)).isValid()) << v.tablo;
        KF_BEKLE(DatasetWindow::isRowInMemory(ds, uzak) && DatasetWindow::isRowInMemory(ds, uzak + 4));
        for (int r = uzak; r < uzak + 5; ++r)
            for (int k = 0; k < v.metinler.size(); ++k)
                EXPECT_EQ(model.data(model.index(r, k)).toString(), v.beklenen(ds, r)[k]) << v.tablo << " row " << r;
        EXPECT_EQ(pencereninBaglantisi.sayi(), 0)
            << v.tablo << ": " << pencereninBaglantisi.metinler().join(u'\n').toStdString();
        ds.close();
    }
}

} // namespace
} // namespace test_dm1_gosterim
