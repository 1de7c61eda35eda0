// The expense documents' rules without a window: the amounts from the net or
// the gross, and the seller import from a ";"-separated file.
#include "LookupFixture.h"

#include "core/helpers/MetinSatirlari.h"
#include "documents/expense/rules/GiderTutarlari.h"
#include "documents/expense/rules/MasrafFirmaAktarimi.h"
#include "platform/Dataset.h"
#include "platform/UserError.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace test_gider_kurallari {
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

// The lines of a file in every encoding and line end the office's files come in.
TEST(MetinSatirlari, KodlamalarVeSatirSonlari)
{
    const QStringList beklenen{QStringLiteral("ŞİĞ;x;"), QString(), QStringLiteral("son ğ")};
    const QString metin = beklenen.join(u'\n');
    const QString crlf = beklenen.join(QStringLiteral("\r\n"));
    QByteArray utf16("\xFF\xFE");
    for (QChar c : crlf)
        utf16.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    const struct {
        const char* ad;
        QByteArray bayt;
    } durumlar[] = {
        {"utf-8, LF", metin.toUtf8()},
        {"utf-8 with mark, CR LF, a line end at the close", "\xEF\xBB\xBF" + crlf.toUtf8() + "\r\n"},
        {"windows-1254, CR", "\xDE\xDD\xD0;x;\r\rson \xF0"},
        // Each line by itself: a Windows-1254 line leaves the UTF-8 after it as it is.
        {"a windows-1254 line among utf-8 ones", "\xDE\xDD\xD0;x;\n\n" + QStringLiteral("son ğ").toUtf8()},
        {"utf-16 with mark, CR LF", utf16},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        QBuffer b;
        b.setData(d.bayt);
        ASSERT_TRUE(b.open(QIODevice::ReadOnly));
        MetinSatirlari satirlar(b);
        EXPECT_FALSE(satirlar.metinDegil());
        QStringList okunan;
        QString satir;
        while (satirlar.oku(satir))
            okunan << satir;
        EXPECT_EQ(okunan, beklenen);
        EXPECT_EQ(satirlar.satirNo(), 3);
    }
    // A zip, a workbook or a program shows at its first bytes; so does a NUL.
    for (const QByteArray& ikili : {QByteArray("PK\x03\x04\x14\x00\x00\x00", 8),
                                    QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8), QByteArray("\x7F" "ELF\x02\x01\x01"),
                                    QByteArray("A;B;\0;", 6)}) {
        QBuffer b;
        b.setData(ikili);
        ASSERT_TRUE(b.open(QIODevice::ReadOnly));
        EXPECT_TRUE(MetinSatirlari(b).metinDegil()) << ikili.toHex().toStdString();
    }
    // A line that never ends is refused at a megabyte, not read whole.
    QBuffer uzun;
    uzun.setData(QByteArray(3 << 20, 'a'));
    ASSERT_TRUE(uzun.open(QIODevice::ReadOnly));
    MetinSatirlari s(uzun);
    QString satir;
    EXPECT_THROW(s.oku(satir), UserError);
    EXPECT_LT(uzun.pos(), 2 << 20);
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

class MasrafFirmaAktarimiTest : public LookupFixture {
protected:
    Dataset& saticilar()
    {
        Dataset& ds = *dm().AQFTMasrafFirma;
        if (!ds.isOpen())
            ds.open();
        return ds;
    }
    MasrafFirmaAktarimi aktar(const QByteArray& bayt, const std::function<bool(qint64, qint64)>& ilerleme = {})
    {
        QBuffer b;
        b.setData(bayt);
        b.open(QIODevice::ReadOnly);
        return MasrafFirmalariniAktar(saticilar(), b, QStringLiteral("saticilar.csv"), ilerleme);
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

TEST_F(MasrafFirmaAktarimiTest, VarOlanGuncellenirYeniEklenir)
{
    ekle("FTMASRAFFIRMA", {{"KOD1", "S1"}, {"ADI", "ESKİ AD"}, {"VERGINO", "999"}});
    ekle("FTMASRAFFIRMA", {{"KOD1", "S1"}, {"ADI", "İKİNCİ S1"}});
    const QString metin = satir("S1", "YENİ AD") + "fazla;alan;\r\n\r\n" + satir("O'NEIL", " boşluklu ad ") + "\n" +
                          satir("s2", "küçük harf") + "\n" + satir("UZUN-KOD-16-KRKT", QString(120, u'A')) + "\n\x1A";
    EXPECT_EQ(aktar(metin.toUtf8()).yuklenen, 4);

    EXPECT_EQ(sayi("SELECT COUNT(*) FROM FTMASRAFFIRMA"), 5);
    // The first row with the code is updated, all thirteen columns.
    EXPECT_EQ(db().scalar("SELECT ADI FROM FTMASRAFFIRMA WHERE MASRAFFIRMAID = 1").toString(), "YENİ AD");
    EXPECT_EQ(db().scalar("SELECT VERGINO FROM FTMASRAFFIRMA WHERE MASRAFFIRMAID = 1").toString(), "123");
    EXPECT_EQ(db().scalar("SELECT FAX FROM FTMASRAFFIRMA WHERE MASRAFFIRMAID = 1").toString(), "FAX");
    EXPECT_EQ(db().scalar("SELECT ADI FROM FTMASRAFFIRMA WHERE MASRAFFIRMAID = 2").toString(), "İKİNCİ S1");
    // A code with an apostrophe imports like any other; values as they stand, cut to their columns.
    EXPECT_EQ(adi("O'NEIL"), " boşluklu ad ");
    EXPECT_EQ(adi("s2"), "küçük harf");
    EXPECT_EQ(adi("UZUN-KOD-16-KRK"), QString(100, u'A'));

    // Imported again: updated, nothing appended (the long code found by its cut form).
    EXPECT_EQ(aktar((satir("O'NEIL", "İKİNCİ YÜKLEME") + "\n" + satir("UZUN-KOD-16-KRKT", "KISA")).toUtf8()).yuklenen, 2);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM FTMASRAFFIRMA"), 5);
    EXPECT_EQ(adi("O'NEIL"), "İKİNCİ YÜKLEME");
    EXPECT_EQ(adi("UZUN-KOD-16-KRK"), "KISA");
}

// A file stores whole or not at all: whatever stops it, the lines before stay unstored.
TEST_F(MasrafFirmaAktarimiTest, DuranYuklemeHicbirSeyKaydetmez)
{
    ekle("FTMASRAFFIRMA", {{"KOD1", "A1"}, {"ADI", "ESKİ"}});
    const QByteArray iki = (satir("A1", "BİR") + "\n" + satir("A2", "İKİ") + "\n").toUtf8();
    // Past the first bytes, which already tell a file that is no text.
    QByteArray yuzSatir;
    for (int i = 0; i < 100; ++i)
        yuzSatir += (satir(QStringLiteral("B%1").arg(i), QStringLiteral("YÜZ")) + "\n").toUtf8();
    const struct {
        const char* ad;
        QByteArray bayt;
        const char* mesaj; // the start of the message
    } durumlar[] = {
        {"short line", iki + "A3;eksik;satır;\n" + satir("A4", "DÖRT").toUtf8(),
         "HATA: Masraf satıcı firma dosyasının 3. satırı yüklenemedi! Satırda ; ile biten 13 bilgi bulunmalı. "
         "Dosyadan hiçbir kayıt yüklenmedi."},
        {"binary further on", iki + yuzSatir + "A3;\x01\x02;;;;;;;;;;;;\n",
         "HATA: Masraf satıcı firma dosyasının 103. satırı yüklenemedi! Satırda metin olmayan karakter var."},
        {"a zip", QByteArray("PK\x03\x04\x14\x00\x08\x00", 8) + iki, "HATA: saticilar.csv bir metin dosyası değil!"},
        {"empty", QByteArray(), "HATA: saticilar.csv dosyası boş!"},
        {"blank lines only", "\xEF\xBB\xBF\r\n\r\n", "HATA: saticilar.csv dosyası boş!"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        try {
            aktar(d.bayt);
            ADD_FAILURE() << "imported";
        } catch (const UserError& e) {
            EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(d.mesaj))) << e.message().toStdString();
        }
        EXPECT_EQ(sayi("SELECT COUNT(*) FROM FTMASRAFFIRMA"), 1);
        EXPECT_EQ(adi("A1"), "ESKİ");
        EXPECT_FALSE(saticilar().isEditing());
    }

    // Cancelled after its second line: nothing stored either.
    std::vector<std::pair<qint64, qint64>> ilerleme;
    const MasrafFirmaAktarimi s = aktar(iki + satir("A3", "ÜÇ").toUtf8(), [&](qint64 okunan, qint64 toplam) {
        ilerleme.emplace_back(okunan, toplam);
        return ilerleme.size() < 2;
    });
    EXPECT_TRUE(s.iptal);
    EXPECT_EQ(s.yuklenen, 0);
    ASSERT_EQ(ilerleme.size(), 2U);
    EXPECT_EQ(ilerleme[0].second, iki.size() + satir("A3", "ÜÇ").toUtf8().size());
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM FTMASRAFFIRMA"), 1);
    EXPECT_EQ(adi("A1"), "ESKİ");
}

} // namespace
} // namespace test_gider_kurallari
