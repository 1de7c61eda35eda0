// Spreadsheets whose structure, not their size, would cost a reader its
// memory: millions of unclosed elements, of shared strings, of number cells,
// an old .xls that declares a far corner, an element or text of megabytes,
// a shower of attributes or namespaces. Each is read or refused through the
// one way in (which the address import takes) in a process of its own, whose
// peak memory is measured and bounded; a refusal is one "HATA: …" naming the
// file and what is wrong. The time these take is the benchmark's
// (bench_kitap_sinirlari).
#include "CocuktaOlcum.h"
#include "ZararliKitaplar.h"

#include "core/address/AdresDosyasi.h"
#include "core/workbook/CalismaSayfasiOkuyucu.h"
#include "platform/UserError.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>

namespace test_kitap_yapi_sinirlari {
using namespace kf;
using namespace kf::test;

namespace {

constexpr qint64 kMB = 1 << 20;
// Any book, however built, is read or refused within this.
constexpr qint64 kBellekSiniri = 100 * kMB;

const QByteArray kTekHucre = R"(<worksheet><sheetData><row><c t="s"><v>0</v></c></row></sheetData></worksheet>)";

// A sheet of one row whose cell holds `ic` (markup inside <c>…</c>).
QByteArray tekHucreli(const QByteArray& ic)
{
    return "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\">" + ic + "</c></row></sheetData></worksheet>";
}

QByteArray tekrar(const QByteArray& parca, int kez)
{
    QByteArray x;
    x.reserve(parca.size() * kez);
    for (int i = 0; i < kez; ++i)
        x += parca;
    return x;
}

struct Sonuc {
    CocukOlcumu olcum;
    QString mesaj; // the refusal as the address import shows it, empty when read
    int satirlar = 0;
};

// Reads the book through the address import's way in, in a child process.
Sonuc oku(const QString& dosya)
{
    Sonuc s;
    s.olcum = cocuktaOlc([&] {
        try {
            return QByteArray::number(AdresDosyasiOku(dosya).size());
        } catch (const UserError& e) {
            return ("HATA" + e.message().toUtf8());
        }
    });
    if (s.olcum.cikti.startsWith("HATA"))
        s.mesaj = QString::fromUtf8(s.olcum.cikti.mid(4));
    else
        s.satirlar = s.olcum.cikti.toInt();
    return s;
}

struct Durum {
    const char* ad;
    std::function<bool(const QString&)> yaz;
    SayfaOkumaHatasi beklenen;
};

TEST(KitapYapiSinirlari, YapisiyleSisenKitaplarSinirliBellekteReddedilir)
{
    QTemporaryDir klasor;
    auto xlsx = [](std::vector<Parca> parcalar) {
        parcalar.insert(parcalar.begin(), {"xl/workbook.xml", kKitap});
        return [parcalar](const QString& dosya) { return kitapYaz(dosya, parcalar); };
    };
    const Durum durumlar[] = {
        // Elements opened and never closed; shared strings of two letters;
        // small numbers. Each is built large enough that a reader keeping
        // what it describes goes past the bound (1 million open elements
        // cost such a reader 175 MB); the benchmark builds the sizes that
        // cost most (8 million elements, 3.5 and 1.8 million).
        {"ic-ice.xlsx", xlsx({{"xl/worksheets/sheet1.xml", kapanmayanOgeler(1000000)}}), SayfaOkumaHatasi::DerinIcIce},
        {"paylasilan.xlsx",
         xlsx({{"xl/sharedStrings.xml", cokPaylasilanMetin(2500000)}, {"xl/worksheets/sheet1.xml", kTekHucre}}),
         SayfaOkumaHatasi::AsiriIcerik},
        {"sayilar.xlsx", xlsx({{"xl/worksheets/sheet1.xml", cokSayiHucresi(800000)}}), SayfaOkumaHatasi::AsiriIcerik},
        // One text of 32 MB, one element of 100 000 attributes, namespaces
        // declared by the hundred: each held whole, or compared with every
        // other, by an XML reader.
        {"uzun-metin.xlsx", xlsx({{"xl/worksheets/sheet1.xml", tekHucreli("<is><t>" + harfler(32 * kMB) + "</t></is>")}}),
         SayfaOkumaHatasi::AsiriIsaret},
        {"oznitelik.xlsx", xlsx({{"xl/worksheets/sheet1.xml", tekHucreli("<is a=\"1\" " + tekrar(" b=\"\"", 100000) + "/>")}}),
         SayfaOkumaHatasi::AsiriIsaret},
        {"ad-alani.xlsx",
         xlsx({{"xl/worksheets/sheet1.xml",
                tekHucreli(tekrar("<is xmlns:a=\"a\" xmlns:b=\"b\" xmlns:c=\"c\" xmlns:d=\"d\" xmlns:e=\"e\">", 20) + "<t>x</t>"
                           + tekrar("</is>", 20))}}),
         SayfaOkumaHatasi::AsiriIsaret},
        // A document type declaration would bring entities of its own.
        {"dtd.xlsx",
         xlsx({{"xl/worksheets/sheet1.xml",
                R"(<!DOCTYPE w [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;">]>)"
                R"(<worksheet><sheetData><row><c t="inlineStr"><is><t>&b;&b;&b;</t></is></c></row></sheetData></worksheet>)"}}),
         SayfaOkumaHatasi::Okunamadi},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString dosya = klasor.filePath(QString::fromLatin1(d.ad));
        ASSERT_TRUE(d.yaz(dosya));
        const Sonuc s = oku(dosya);
        ASSERT_TRUE(s.olcum.bitti);
        std::cout << d.ad << ": peak memory " << s.olcum.tepeArtisi / kMB << " MB, " << s.mesaj.toStdString() << std::endl;
        EXPECT_LT(s.olcum.tepeArtisi, kBellekSiniri);
        EXPECT_EQ(s.mesaj, CalismaSayfasiHatasi(dosya, d.beklenen));
        EXPECT_TRUE(s.mesaj.startsWith(QStringLiteral("HATA: %1 okunamadı! ").arg(QString::fromLatin1(d.ad))));
    }
}

// An old book whose one far cell makes its sheet 65 536 rows by 256 columns
// (a library that trusts the stated size sets aside every cell of it, in
// 5 KB of file) reads in little memory, from its cells alone. A cell holding
// NUL keeps the text after it.
TEST(KitapYapiSinirlari, EskiKitabinBeyanEttigiBoyutAyrilmaz)
{
    QTemporaryDir klasor;
    const QString uzak = klasor.filePath(QStringLiteral("uzak.xls"));
    ASSERT_TRUE(dosyaYaz(uzak, eskiKitap({{1, 1, QStringLiteral("REF-1")},
                                          {1, 2, QStringLiteral("ön") + QChar(0) + QStringLiteral("son")},
                                          {1, 3, QStringLiteral("12500.5"), true},
                                          {65535, 256, QStringLiteral("son")}},
                                         {65536, 256})));
    EXPECT_LT(QFileInfo(uzak).size(), 8 * 1024);
    const Sonuc s = oku(uzak);
    ASSERT_TRUE(s.olcum.bitti);
    std::cout << "uzak.xls: peak memory " << s.olcum.tepeArtisi / kMB << " MB" << std::endl;
    EXPECT_TRUE(s.mesaj.isEmpty()) << s.mesaj.toStdString();
    EXPECT_EQ(s.satirlar, 65535);
    EXPECT_LT(s.olcum.tepeArtisi, 16 * kMB);

    const auto sayfa = CalismaSayfasiOku(uzak);
    ASSERT_TRUE(sayfa.has_value());
    EXPECT_EQ(sayfa->ad, QStringLiteral("Liste"));
    EXPECT_EQ(sayfa->satirlar[0], (QStringList{"REF-1", QStringLiteral("ön\uFFFDson"), "12500.5"}));
    EXPECT_TRUE(sayfa->sayiHucreleri.contains(QStringLiteral("C1")));
    EXPECT_EQ(sayfa->hucre(65535, 256), QStringLiteral("son"));
}

// A book in the small sectors of a 40 MB compound file reads in little
// memory. The same whose small sectors' table chains from its one sector back
// to itself is refused: followed, the chain ran the length of the file and
// kept about the file's size of table.
TEST(KitapYapiSinirlari, KendineDonenMiniTabloReddedilir)
{
    QTemporaryDir klasor;
    const QByteArray kayitlar = eskiKitapKayitlari({{1, 1, QStringLiteral("REF-1")}}, {1, 1});
    ASSERT_LT(kayitlar.size(), 4096);
    for (const bool dongulu : {false, true}) {
        SCOPED_TRACE(dongulu ? "looping" : "honest");
        const QString dosya = klasor.filePath(dongulu ? QStringLiteral("dongulu.xls") : QStringLiteral("kucuk.xls"));
        ASSERT_TRUE(dosyaYaz(dosya, kucukAkisliKitap(kayitlar, 40 * kMB, dongulu)));
        const Sonuc s = oku(dosya);
        ASSERT_TRUE(s.olcum.bitti);
        std::cout << QFileInfo(dosya).fileName().toStdString() << ": peak memory " << s.olcum.tepeArtisi / kMB << " MB"
                  << std::endl;
        EXPECT_LT(s.olcum.tepeArtisi, 16 * kMB);
        EXPECT_EQ(s.mesaj, dongulu ? CalismaSayfasiHatasi(dosya, SayfaOkumaHatasi::Okunamadi) : QString());
        EXPECT_EQ(s.satirlar, dongulu ? 0 : 1);
    }
}

// One byte changed in an honest old book: its two-byte code-page record
// retyped as a record the reader takes, whose fields would lie beyond it (the
// shared strings from byte 8 on, a sheet's place from byte 4). The book is
// refused as damaged; before, the shared strings' skip went negative and the
// program died.
TEST(KitapYapiSinirlari, KendiUzunlugunaSigmayanKayitBozukSayilir)
{
    QTemporaryDir klasor;
    const QByteArray durust = eskiKitap({{1, 1, QStringLiteral("REF-1")}}, {1, 1});
    const QByteArray kodSayfasi("\x42\x00\x02\x00\xB0\x04", 6);
    ASSERT_EQ(durust.count(kodSayfasi), 1);
    for (const char* tur : {"\xFC\x00", "\x85\x00"}) {
        QByteArray bozuk = durust;
        bozuk.replace(kodSayfasi, QByteArray(tur, 2) + kodSayfasi.mid(2));
        const QString dosya = klasor.filePath(QStringLiteral("tek-bayt.xls"));
        ASSERT_TRUE(dosyaYaz(dosya, bozuk));
        const Sonuc s = oku(dosya);
        ASSERT_TRUE(s.olcum.bitti) << "the reader died on record " << int(uchar(tur[0]));
        EXPECT_EQ(s.mesaj, CalismaSayfasiHatasi(dosya, SayfaOkumaHatasi::Okunamadi));
    }
}

} // namespace
} // namespace test_kitap_yapi_sinirlari
