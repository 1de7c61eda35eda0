// The expense documents' rules without a window: the amounts from the net or
// the gross, and the seller import from a ";"-separated file.
#include "LookupFixture.h"

#include "documents/expense/rules/GiderTutarlari.h"
#include "documents/expense/rules/MasrafFirmaAktarimi.h"
#include "platform/Dataset.h"
#include "platform/UserError.h"

#include <gtest/gtest.h>

using namespace kf;
using namespace kf::test;

namespace {

Money m(const char* s) { return *Money::parse(QString::fromLatin1(s)); }

struct TutarDurumu {
    const char* ad;
    bool toplamdan;
    const char* tutar;
    const char* oran;
    const char* toplam;
    const char* beklenenTutar;
    const char* beklenenKdv;
    const char* beklenenToplam;
};

// One table for the invoice and the slip: only the VAT is rounded, halves to the even cent.
const TutarDurumu kTutarlar[] = {
    {"net 100 at 18", false, "100", "18", "0", "100", "18", "118"},
    {"gross 118 at 18", true, "0", "18", "118", "100", "18", "118"},
    {"gross 100 at 18", true, "0", "18", "100", "84.75", "15.25", "100"},
    {"half cent down to even", false, "0.25", "18", "0", "0.25", "0.04", "0.29"},
    {"half cent up to even", false, "0.75", "18", "0", "0.75", "0.14", "0.89"},
    {"rate 0 from net", false, "50", "0", "0", "50", "0", "50"},
    {"rate 0 from gross", true, "7", "0", "50", "50", "0", "50"},
    {"negative rate counts as none", false, "50", "-5", "0", "50", "0", "50"},
    {"zero net clears", false, "0", "18", "99", "0", "0", "0"},
    {"negative net clears", false, "-10", "18", "99", "0", "0", "0"},
    {"negative gross clears", true, "10", "18", "-1", "0", "0", "0"},
    {"gross 0.01 keeps the cent", true, "0", "18", "0.01", "0.01", "0", "0.01"},
};

TEST(GiderTutarlari, NettenVeBruttenTabloyaUyar)
{
    for (const TutarDurumu& d : kTutarlar) {
        SCOPED_TRACE(d.ad);
        GiderTutarlari t{m(d.tutar), m(d.oran), m("999"), m(d.toplam)};
        t = d.toplamdan ? ToplamdanHesapla(t) : TutardanHesapla(t);
        EXPECT_EQ(t.TUTAR, m(d.beklenenTutar));
        EXPECT_EQ(t.KDVTUTAR, m(d.beklenenKdv));
        EXPECT_EQ(t.TOPLAMTUTAR, m(d.beklenenToplam));
        EXPECT_EQ(t.KDVORAN, m(d.oran)); // the rate is never touched
    }
}

TEST(MasrafFirmaDosyasi, KodlamalarAyniMetniVerir)
{
    const QString beklenen = QStringLiteral("ŞİĞ;x;\n");
    const QByteArray utf8 = beklenen.toUtf8();
    const QByteArray bom = QByteArray("\xEF\xBB\xBF") + utf8;
    const QByteArray cp1254("\xDE\xDD\xD0;x;\n");
    QByteArray utf16("\xFF\xFE");
    for (QChar c : beklenen)
        utf16.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    for (const auto& [ad, bayt] : {std::pair{"utf-8", utf8}, {"utf-8 with mark", bom}, {"windows-1254", cp1254},
                                   {"utf-16 with mark", utf16}}) {
        SCOPED_TRACE(ad);
        EXPECT_EQ(MasrafFirmaDosyasiCoz(bayt), beklenen);
    }
}

TEST(MasrafFirmaDosyasi, SatirDegerleri)
{
    const QString on3 = QStringLiteral("A;B;C;D;E;F;G;H;I;J;K;L;M;");
    ASSERT_TRUE(MasrafFirmaDegerleri(on3));
    EXPECT_EQ(MasrafFirmaDegerleri(on3)->last(), "M");
    // Text after the thirteenth ";" and values beyond it are ignored; values keep their blanks.
    const auto fazla = MasrafFirmaDegerleri(QStringLiteral(" a ;B;C;D;E;F;G;H;I;J;K;L;M;N;O;artık"));
    ASSERT_TRUE(fazla);
    EXPECT_EQ(fazla->size(), 13);
    EXPECT_EQ(fazla->first(), " a ");
    // Thirteen values but the last one not closed by ";": a value short.
    EXPECT_FALSE(MasrafFirmaDegerleri(QStringLiteral("A;B;C;D;E;F;G;H;I;J;K;L;M")));
    EXPECT_FALSE(MasrafFirmaDegerleri(QString()));
}

class MasrafFirmaAktarimi : public LookupFixture {
protected:
    Dataset& saticilar()
    {
        Dataset& ds = *dm().AQFTMasrafFirma;
        if (!ds.isOpen())
            ds.open();
        return ds;
    }
    static QString satir(const QString& kod, const QString& adi)
    {
        return kod + QStringLiteral(";K2;TÜR;") + adi + QStringLiteral(";CADDE;34000;İL;İLÇE;052;VD;123;TEL;FAX;");
    }
    QString adi(const QString& kod)
    {
        return db().scalar(QStringLiteral("SELECT ADI FROM FTMASRAFFIRMA WHERE KOD1 = :K"), {{"K", kod}}).toString();
    }
};

TEST_F(MasrafFirmaAktarimi, VarOlanGuncellenirYeniEklenir)
{
    ekle("FTMASRAFFIRMA", {{"KOD1", "S1"}, {"ADI", "ESKİ AD"}, {"VERGINO", "999"}});
    ekle("FTMASRAFFIRMA", {{"KOD1", "S1"}, {"ADI", "İKİNCİ S1"}});
    const QString metin = satir("S1", "YENİ AD") + "fazla;alan;\r\n\r\n" + satir("O'NEIL", " boşluklu ad ") + "\n" +
                          satir("s2", "küçük harf") + "\n";
    EXPECT_EQ(MasrafFirmalariniAktar(saticilar(), metin), 3);

    EXPECT_EQ(sayi("SELECT COUNT(*) FROM FTMASRAFFIRMA"), 4);
    // The first row with the code is updated, all thirteen columns.
    EXPECT_EQ(db().scalar("SELECT ADI FROM FTMASRAFFIRMA WHERE MASRAFFIRMAID = 1").toString(), "YENİ AD");
    EXPECT_EQ(db().scalar("SELECT VERGINO FROM FTMASRAFFIRMA WHERE MASRAFFIRMAID = 1").toString(), "123");
    EXPECT_EQ(db().scalar("SELECT FAX FROM FTMASRAFFIRMA WHERE MASRAFFIRMAID = 1").toString(), "FAX");
    EXPECT_EQ(db().scalar("SELECT ADI FROM FTMASRAFFIRMA WHERE MASRAFFIRMAID = 2").toString(), "İKİNCİ S1");
    // A code with an apostrophe imports like any other; values as they stand.
    EXPECT_EQ(adi("O'NEIL"), " boşluklu ad ");
    EXPECT_EQ(adi("s2"), "küçük harf");

    // Imported again: updated, nothing appended.
    EXPECT_EQ(MasrafFirmalariniAktar(saticilar(), satir("O'NEIL", "İKİNCİ YÜKLEME")), 1);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM FTMASRAFFIRMA"), 4);
    EXPECT_EQ(adi("O'NEIL"), "İKİNCİ YÜKLEME");
}

TEST_F(MasrafFirmaAktarimi, HataliSatirDurdururOncekilerKalir)
{
    const QString metin = satir("A1", "BİR") + "\n" + satir("A2", "İKİ") + "\nA3;eksik;satır;\n" + satir("A4", "DÖRT");
    try {
        MasrafFirmalariniAktar(saticilar(), metin);
        FAIL() << "a short line must stop the import";
    } catch (const UserError& e) {
        EXPECT_TRUE(e.message().startsWith("HATA: ")) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("3. satır")) << e.message().toStdString();
    }
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM FTMASRAFFIRMA"), 2);
    EXPECT_EQ(adi("A2"), "İKİ");
    EXPECT_FALSE(saticilar().isEditing());

}

} // namespace
