// Spreadsheets whose structure, not their size, would cost a reader its
// memory: millions of unclosed elements, of shared strings, of number cells,
// an old .xls that declares a far corner, an element or text of megabytes,
// a shower of attributes or namespaces. Each is read or refused through the
// one way in (which the address import takes) in a process of its own, whose
// peak memory is measured and bounded; a refusal is one "HATA: …" naming the
// file and what is wrong. The time these take is the benchmark's
// (bench_kitap_sinirlari).
#include "CocuktaOlcum.h"
#include "Utf16Kacagi.h"
#include "Utf7Belgesi.h"
#include "ZararliKitaplar.h"

#include "core/workbook/CalismaSayfasiOkuyucu.h"
#include "platform/UserError.h"

#include <QFileInfo>
#include <xlsxwriter.h>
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

// ` a0="" a1="" …`: `n` attributes of one element, each of its own name.
QByteArray farkliOznitelikler(int n)
{
    QByteArray x;
    for (int i = 0; i < n; ++i)
        x += " a" + QByteArray::number(i) + "=\"\"";
    return x;
}

struct Sonuc {
    CocukOlcumu olcum;
    QString mesaj; // the refusal as the address import shows it, empty when read
    int satirlar = 0;
};

// The address import's way in: the first thirteen columns, a row at a time;
// answers the last row read, or the refusal's message after "HATA".
QByteArray satirlariOku(const QString& dosya)
{
    struct : SatirAlicisi {
        int sutunSiniri() const override { return 13; }
        Alim satir(const SayfaSatiri& s) override
        {
            son = s.no;
            return Alim::Devam;
        }
        int son = 0;
    } alici;
    if (const auto hata = CalismaSayfasiSatirlari(dosya, alici))
        return "HATA" + CalismaSayfasiHatasi(dosya, *hata).toUtf8();
    return QByteArray::number(alici.son);
}

// Reads the book through the address import's way in, in a child process.
Sonuc oku(const QString& dosya)
{
    Sonuc s;
    s.olcum = cocuktaOlc([&] { return satirlariOku(dosya); });
    if (s.olcum.cikti.startsWith("HATA"))
        s.mesaj = QString::fromUtf8(s.olcum.cikti.mid(4));
    else
        s.satirlar = s.olcum.cikti.toInt();
    return s;
}

struct Durum {
    const char* ad;
    std::function<bool(const QString&)> yaz;
    std::optional<SayfaOkumaHatasi> beklenen; // nothing: read whole
};

TEST(KitapYapiSinirlari, YapisiyleSisenKitaplarSinirliBellekteReddedilir)
{
    QTemporaryDir klasor;
    auto xlsx = [](std::vector<Parca> parcalar) {
        parcalar.insert(parcalar.begin(), {"xl/workbook.xml", kKitap});
        return [parcalar](const QString& dosya) { return kitapYaz(dosya, parcalar); };
    };
    const Durum durumlar[] = {
        // Elements opened and never closed, refused; shared strings of two
        // letters and small numbers by the million, read: each is built
        // large enough that a reader keeping what it describes goes past the
        // bound (1 million open elements cost such a reader 175 MB, the
        // strings 86 MB); the benchmark builds the sizes that cost most (8
        // million elements, 3.5 and 1.8 million).
        {"ic-ice.xlsx", xlsx({{"xl/worksheets/sheet1.xml", kapanmayanOgeler(1000000)}}), SayfaOkumaHatasi::DerinIcIce},
        {"paylasilan.xlsx",
         xlsx({{"xl/sharedStrings.xml", cokPaylasilanMetin(2500000)}, {"xl/worksheets/sheet1.xml", kTekHucre}}), {}},
        {"sayilar.xlsx", xlsx({{"xl/worksheets/sheet1.xml", cokSayiHucresi(800000)}}), {}},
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
        // The attributes again, written in UTF-7: the reader decodes what the
        // declaration names, so the markup a byte scan counted is not what it
        // reads (90 000 attributes held it for 22.8 s). The same in UTF-16
        // behind an ASCII declaration. Refused for the encoding declared.
        {"utf-7.xlsx", xlsx({{"xl/worksheets/sheet1.xml", utf7Belgesi(tekHucreli("<is" + farkliOznitelikler(20000) + "/>"))}}),
         SayfaOkumaHatasi::YabanciKodlama},
        {"utf-16.xlsx",
         xlsx({{"xl/worksheets/sheet1.xml",
                utf16Kacagi(QString::fromLatin1(tekHucreli("<is" + farkliOznitelikler(200) + "/>")))}}),
         SayfaOkumaHatasi::YabanciKodlama},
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
        if (!d.beklenen) {
            EXPECT_TRUE(s.mesaj.isEmpty()) << s.mesaj.toStdString();
            EXPECT_GT(s.satirlar, 0);
            continue;
        }
        EXPECT_EQ(s.mesaj, CalismaSayfasiHatasi(dosya, *d.beklenen));
        EXPECT_TRUE(s.mesaj.startsWith(QStringLiteral("HATA: %1 okunamadı! ").arg(QString::fromLatin1(d.ad))));
    }
}

// The same book read again in one process costs no more than the first
// time: what a reading kept is given back whole (a list grown while it was
// counted left old and new blocks behind: 86.5 MB for the first reading of
// the shared strings, 129.9 MB for every one after it).
TEST(KitapYapiSinirlari, IkinciOkumaIlkindenPahaliDegil)
{
    QTemporaryDir klasor;
    const QString dosya = klasor.filePath(QStringLiteral("paylasilan.xlsx"));
    ASSERT_TRUE(kitapYaz(dosya, {{"xl/workbook.xml", kKitap},
                                 {"xl/sharedStrings.xml", cokPaylasilanMetin(2500000)},
                                 {"xl/worksheets/sheet1.xml", kTekHucre}}));
    const CocukOlcumu bir = cocuktaOlc([&] { return satirlariOku(dosya); });
    const CocukOlcumu uc = cocuktaOlc([&] {
        QByteArray son;
        for (int i = 0; i < 3; ++i)
            son = satirlariOku(dosya);
        return son;
    });
    ASSERT_TRUE(bir.bitti && uc.bitti);
    std::cout << "one reading: peak memory " << bir.tepeArtisi / kMB << " MB; three: " << uc.tepeArtisi / kMB << " MB"
              << std::endl;
    EXPECT_EQ(uc.cikti, "1");
    EXPECT_LT(uc.tepeArtisi, bir.tepeArtisi + 8 * kMB);
    EXPECT_LT(uc.tepeArtisi, 32 * kMB);
}

// An honest list longer than a sheet read into memory may keep (the 48 MB of
// a whole sheet held about 28 000 firms of thirteen columns): read a row at a
// time, 70 000 firms of their own names and addresses take the same memory as
// a few, and every row arrives with its cells.
TEST(KitapYapiSinirlari, UzunDurustListeSatirSatirOkunur)
{
    QTemporaryDir klasor;
    const QString dosya = klasor.filePath(QStringLiteral("uzun.xlsx"));
    constexpr int kSatir = 70000;
    lxw_workbook* k = workbook_new(dosya.toUtf8().constData());
    lxw_worksheet* s = workbook_add_worksheet(k, "Adresler");
    for (int r = 0; r < kSatir; ++r)
        for (int c = 0; c < 13; ++c)
            worksheet_write_string(s, lxw_row_t(r), lxw_col_t(c),
                                   QStringLiteral("ÇAĞDAŞ %1 DIŞ TİCARET %2").arg(r).arg(c).toUtf8().constData(), nullptr);
    ASSERT_EQ(workbook_close(k), LXW_NO_ERROR);
    const CocukOlcumu o = cocuktaOlc([&] {
        struct : SatirAlicisi {
            int sutunSiniri() const override { return 13; }
            Alim satir(const SayfaSatiri& s) override
            {
                ++sayi;
                if (s.no == kSatir)
                    son = s.hucreler.join(u'|');
                return Alim::Devam;
            }
            int sayi = 0;
            QString son;
        } alici;
        const auto hata = CalismaSayfasiSatirlari(dosya, alici);
        return hata ? CalismaSayfasiHatasi(dosya, *hata).toUtf8()
                    : QByteArray::number(alici.sayi) + ' ' + alici.son.toUtf8();
    });
    ASSERT_TRUE(o.bitti);
    std::cout << "uzun.xlsx (" << kSatir << " rows): peak memory " << o.tepeArtisi / kMB << " MB" << std::endl;
    EXPECT_TRUE(o.cikti.startsWith(QByteArray::number(kSatir) + ' ')) << o.cikti.left(200).toStdString();
    EXPECT_TRUE(o.cikti.endsWith(QStringLiteral("ÇAĞDAŞ 69999 DIŞ TİCARET 12").toUtf8())) << o.cikti.right(100).toStdString();
    EXPECT_LT(o.tepeArtisi, 32 * kMB);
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
    // The import reads thirteen columns: the far cell's row is no row of its.
    EXPECT_EQ(s.satirlar, 1);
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
