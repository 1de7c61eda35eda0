// The chooser's answer written into the invoice's free rows, on values and
// through the invoice dataset.

#include <QSqlQuery>
#include <gtest/gtest.h>

#include "LookupFixture.h"
#include "ParaYazdir.h"
#include "invoicing/dialogs/KalemAciklamaGetir.h"
#include "invoicing/totals/FaturaToplamlari.h"
#include "invoicing/totals/FaturaTutarlariSatiri.h"
#include "invoicing/totals/KalemAktarimi.h"
#include "platform/ui/Messages.h"

namespace test_kalem_aktarimi {
using namespace kf;

namespace {

// Turns a literal into Money; every literal used here is a valid amount.
Money m(const char* t) { return *Money::parse(QString::fromLatin1(t)); }

// The answer holds a log and three detail lines: two lines priced under code C1, and an XINFO line
// that has no value.
KalemFiyatSonucu cifCevabi()
{
    KalemFiyatSonucu c;
    c.Adi = QStringLiteral("CIF ÜCRETİ");
    c.Kodu = QStringLiteral("C1");
    c.Ucret = m("6100");
    c.Formul = QStringList{"log 1", "log 2"};
    c.DetayAciklama = QStringList{"C1/A", "C1/B", "CIF:30.000 USD  KUR:30,5"};
    c.DetayKodu = QStringList{"C1", "C1", "XINFO"};
    c.DetayDeger = {m("3050"), m("3050"), Money()};
    return c;
}

// The baseline each case restarts from: layout 3 at 20 % VAT, with 100 in row 1 and an old
// explanation.
FaturaTutarlari tip3()
{
    FaturaTutarlari f;
    f.FTFATURATIPKODU = 3;
    f.FTKDV = *Decimal::parse(u"20");
    f.satir(1) = {QStringLiteral("VAR OLAN"), QStringLiteral("V"), m("100"), false};
    f.HESAPACIKLAMA = QStringLiteral("eski\r\n");
    return f;
}

} // namespace

TEST(KalemAktarimi, OneRowOrARowPerBracket)
{
    // An item without a log goes straight into the row and marks its text as the catalogue's.
    FaturaTutarlari f = tip3();
    KalemFiyatSonucu duz{QStringLiteral("MÜŞAVİRLİK"), QStringLiteral("M1"), m("250"), {}, {}, {}, {}};
    int sorulan = 0;
    // onay(n) builds a callback that counts each question in sorulan and answers n.
    const auto onay = [&](int yanit) { return [&sorulan, yanit] { ++sorulan; return yanit; }; };
    EXPECT_TRUE(KalemAciklamaAktar(f, 2, 0, duz, onay(2)).isEmpty());
    EXPECT_EQ(sorulan, 0);
    EXPECT_EQ(f.satir(2), (SerbestSatir{"MÜŞAVİRLİK", "M1", m("250"), true}));
    // Row 1's 100 plus row 2's 250 is 350, and 20 % VAT brings it to 420.
    EXPECT_EQ(f.FTTOPLAMTUTAR, m("420"));
    EXPECT_EQ(f.HESAPACIKLAMA, QStringLiteral("eski\r\n"));

    // Answer 1: one row, the log in front of the explanation.
    f = tip3();
    KalemAciklamaAktar(f, 2, 0, cifCevabi(), onay(1));
    EXPECT_EQ(sorulan, 1);
    // The whole fee goes into the chosen row, with its flag set.
    EXPECT_EQ(f.satir(2), (SerbestSatir{"CIF ÜCRETİ", "C1", m("6100"), true}));
    // After the log comes the number of the row the fee went to, and then the old text.
    EXPECT_EQ(f.HESAPACIKLAMA, QStringLiteral("------ o ------\r\nlog 1\r\nlog 2\r\n\r\n"
                                              "Eklenen (Satır/Başlangıç Satır) No: 2\r\n\r\neski\r\n"));

    // Answer 2: a row per detail line from the chosen row on; layout 5 keeps no codes.
    f = tip3();
    f.FTFATURATIPKODU = 5;
    KalemAciklamaAktar(f, 3, 6, cifCevabi(), onay(2));
    // The detail lines fill rows 3, 4 and 5 in order with the flag cleared. The information line's
    // value stays empty.
    EXPECT_EQ(f.satir(3), (SerbestSatir{"C1/A", "", m("3050"), false}));
    EXPECT_EQ(f.satir(5), (SerbestSatir{"CIF:30.000 USD  KUR:30,5", "", Money(), false}));
    EXPECT_TRUE(f.HESAPACIKLAMA.startsWith(QStringLiteral("------ o ------\r\n")));
    // FTKOMISYONTUTARI adds up the free rows: 100 in row 1 plus 3050 in each of rows 3 and 4 gives
    // 6200.
    EXPECT_EQ(f.FTKOMISYONTUTARI, m("6200")) << "layout 5's totals followed";

    // Too few rows from the chosen one on: the message, the rows as they were, the totals recomputed.
    f = tip3();
    f.FTFATURATIPKODU = 6;
    const FaturaTutarlari once = f;
    // Starting at row 4, the three detail lines would need rows 4 to 6. The message gives the
    // number of rows needed.
    const QString mesaj = KalemAciklamaAktar(f, 4, 7, cifCevabi(), onay(2));
    EXPECT_EQ(mesaj, QStringLiteral("Hata: Bulunduğunuz satır ve sonrasında yeterli alanınız yok. Aktarım yapılamaz!"
                                    "\rGerekli satır sayısı: 3"));
    EXPECT_EQ(f.Serbest, once.Serbest);
    EXPECT_EQ(f.HESAPACIKLAMA, once.HESAPACIKLAMA);
    // With the rows untouched, the total is row 1's 100.
    EXPECT_EQ(f.FTKOMISYONTUTARI, m("100"));

    // "&Vazgeç" and a closed chooser change no row.
    f = tip3();
    KalemAciklamaAktar(f, 2, 0, cifCevabi(), onay(0));
    EXPECT_EQ(f.Serbest, tip3().Serbest);
    // Row 1's 100 plus 20 % VAT gives 120.
    EXPECT_EQ(f.FTTOPLAMTUTAR, m("120")) << "the totals run whatever the answer";
    f = tip3();
    // An empty answer, as from a closed chooser, returns before anything is computed, so even the
    // totals stay as tip3() made them.
    KalemAciklamaAktar(f, 2, 0, KalemFiyatSonucu{}, onay(1));
    EXPECT_EQ(f, tip3());
}

namespace {

class FaturaSatiri : public test::LookupFixture {
protected:
    // Inserts an invoice row with the given values, reopens AQFatura on that row alone and puts it
    // in edit mode.
    void faturaAc(const QVariantMap& degerler)
    {
        const qint64 id = ekle("FTFATURA", degerler);
        Dataset& ds = *DM1->AQFatura;
        ds.close();
        ds.setSql(QStringLiteral("SELECT * FROM FTFATURA WHERE FTFATURAID = ") + QString::number(id));
        ds.open();
        ds.edit();
    }
};

} // namespace

TEST_F(FaturaSatiri, ReadAndWriteOnlyWhatChanged)
{
    faturaAc({{"FTFATURATIPKODU", 3}, {"FTKDV", 18}, {"FTTOPLAMISKONTOORAN", 13.333}, {"FTSERBEST2DEGER", 120.5},
              {"FTSERBEST2STR", "NAKLİYE"}, {"FTSERBEST2TC", 1}, {"FTLIRATURU", 0}});
    Dataset& ds = *DM1->AQFatura;
    // FTSERBEST2TC set to 1 is read as the flag of row 2.
    const FaturaTutarlari f = FaturaTutarlariOku(ds);
    EXPECT_EQ(f.FTKDV, *Decimal::parse(u"18"));
    EXPECT_EQ(f.FTTOPLAMISKONTOORAN, *Decimal::parse(u"13.333"));
    EXPECT_EQ(f.satir(2), (SerbestSatir{"NAKLİYE", "", m("120.5"), true}));
    EXPECT_EQ(f.FTLIRATURU, 0);
    // Writing takes the old and the new values and sets only the fields that differ, so writing
    // back what was read leaves the dataset unmodified.
    FaturaTutarlariYaz(ds, f, f);
    EXPECT_FALSE(ds.isModified());

    FaturaTutarlari g = f;
    // FaturaMovelkanHesap recomputes the totals, which differ from the stored ones.
    FaturaMovelkanHesap(g);
    FaturaTutarlariYaz(ds, f, g);
    EXPECT_TRUE(ds.isModified());
    ds.post();
    // The discount is 120.5 × 13.333 % = 16.066…, stored as 16.07.
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM FTFATURA WHERE FTTOPLAMISKONTO = 16.07 AND FTONTOPLAMTUTAR = 120.5"), 1);
}

TEST_F(FaturaSatiri, KalemAciklamaGetirThroughTheDataModule)
{
    faturaAc({{"FTFATURATIPKODU", 4}, {"FTKDV", 20}, {"FTADRESID", 0}, {"FTSERBEST1STR", "ESKİ METİN"}});
    QStringList firmalar;
    QString sorulanAd;
    KalemSecimPencereleri p;
    // The chooser records the firm it is given and the name the data module holds before the call.
    // It then fills the data module's answer fields.
    p.secim = [&](const QString& firma) {
        firmalar << firma;
        sorulanAd = DM1->SecilenFaturaKalemAdi;
        DM1->SecilenFaturaKalemAdi = QStringLiteral("CIF ÜCRETİ");
        DM1->SecilenFaturaKalemKodu = QStringLiteral("C1");
        DM1->SecilenFaturaKalemUcret = m("500");
        DM1->SecilenFaturaKalemFormul << "log";
        DM1->SecilenFaturaKalemFormul_DetayAciklama << "C1/A" << "C1/B";
        DM1->SecilenFaturaKalemFormul_DetayKodu << "C1" << "C1";
        DM1->SecilenFaturaKalemFormul_DetayDeger << m("200") << m("300");
    };
    p.onay = [] { return 2; };
    KalemAciklamaGetir(*DM1->AQFatura, 1, 0, p);
    // The row's FTADRESID of 0 arrives as the text "0".
    EXPECT_EQ(firmalar, QStringList{"0"});
    EXPECT_EQ(sorulanAd, QStringLiteral("ESKİ METİN")) << "the chooser stands on the row's text";
    Dataset& ds = *DM1->AQFatura;
    EXPECT_EQ(ds.field("FTSERBEST1STR").asString(), QStringLiteral("C1/A"));
    // Answer 2 puts 200 in row 1 and 300 in row 2. The total is 500 plus 20 % VAT, which is 600.
    EXPECT_EQ(ds.field("FTSERBEST2DEGER").asMoney(), m("300"));
    EXPECT_EQ(ds.field("FTTOPLAMTUTAR").asMoney(), m("600"));
    EXPECT_TRUE(ds.field("HESAPACIKLAMA").asString().startsWith(QStringLiteral("------ o ------\r\nlog\r\n")));
    EXPECT_TRUE(DM1->SecilenFaturaKalemFormul.isEmpty()) << "the lists are released afterwards";

    // Too few rows: the message through the message layer.
    ScriptedMessages mesajlar;
    // The lists were emptied, so the chooser fills in two detail lines again, and from row 14
    // there is room for fewer than two.
    KalemAciklamaGetir(ds, 14, 0, p);
    ASSERT_EQ(mesajlar.shown().size(), 1);
    EXPECT_TRUE(mesajlar.shown().first().endsWith(QStringLiteral("Gerekli satır sayısı: 2")));
}

} // namespace test_kalem_aktarimi
