// Hostile workbooks: parts that inflate to gigabytes (stated honestly or not),
// a sheet whose few cells spread over millions, and relationships that point
// out of the package. Each is refused with a message naming the file, and the
// memory the refusals took is printed and bounded. A large honest book still
// reads.
#include "AcikGeciciDosyalar.h"
#include "TepeBellek.h"
#include "ZararliKitaplar.h"

#include "core/workbook/CalismaSayfasiOkuyucu.h"
#include "core/workbook/PaylasilanMetinler.h"
#include "core/workbook/XlsxOkuyucu.h"
#include "platform/UserError.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iostream>
#include <xlsxwriter.h>

namespace test_xlsx_sinirlari {
using namespace kf;
using namespace kf::test;

namespace {

constexpr qint64 kMB = 1 << 20;

// A raw deflate stream of `bas`, `bosluk` bytes of `dolgu` repeated (blanks,
// or a short element) and `son` in fixed Huffman codes: the filler goes as
// copies of 258 (13 bits each), so a gigabyte packs into about 6 MB and is
// made in a moment.
QByteArray bosluklaSisir(const QByteArray& bas, qint64 bosluk, const QByteArray& son, const QByteArray& dolgu = " ")
{
    QByteArray cikti;
    quint64 biriken = 0;
    int bit = 0;
    auto yaz = [&](quint32 deger, int uzunluk) { // bits low first
        biriken |= quint64(deger) << bit;
        bit += uzunluk;
        while (bit >= 8) {
            cikti.append(char(biriken & 0xFF));
            biriken >>= 8;
            bit -= 8;
        }
    };
    auto kod = [&](quint32 deger, int uzunluk) { // Huffman codes high bit first
        quint32 ters = 0;
        for (int i = 0; i < uzunluk; ++i)
            ters |= ((deger >> i) & 1U) << (uzunluk - 1 - i);
        yaz(ters, uzunluk);
    };
    auto harf = [&](char c) { kod(0x30 + quint8(c), 8); }; // ASCII only
    cikti.reserve(int(bosluk / 150) + 1024);
    yaz(1, 1); // the last block
    yaz(1, 2); // fixed codes
    for (char c : bas)
        harf(c);
    if (bosluk > 0) {
        for (char c : dolgu)
            harf(c);
        qint64 kalan = bosluk - dolgu.size();
        for (; kalan >= 258; kalan -= 258) {
            kod(0xC5, 8);                  // length 258
            kod(quint32(dolgu.size() - 1), 5); // the distance of one filler (up to 4)
        }
        for (qint64 yer = bosluk - kalan; yer < bosluk; ++yer)
            harf(dolgu[yer % dolgu.size()]);
    }
    for (char c : son)
        harf(c);
    kod(0, 7); // end of block
    if (bit > 0)
        yaz(0, 8 - bit);
    return cikti;
}

const QByteArray kSayfa = R"(<worksheet><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>REF-1</t></is></c></row>)"
                          R"(</sheetData></worksheet>)";

// Starts the process's peak afresh at what it holds now (where the kernel
// allows it), so that the peak after a piece of work is that work's own.
void tepeyiSifirla()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

TEST(XlsxSinirlari, SisenParcalarReddedilirBellekSinirliKalir)
{
    QTemporaryDir klasor;
    const QByteArray bas = "<worksheet><sheetData>";
    const QByteArray son = "</sheetData></worksheet>";
    const qint64 gigabayt = 1024 * kMB;
    const QByteArray sisen = bosluklaSisir(bas, gigabayt, son);
    const QByteArray sisenOgeler = bosluklaSisir(bas, gigabayt, son, "<a/>");
    const QByteArray sisenMetinler =
        bosluklaSisir("<sst><si><t>", gigabayt, "</t></si></sst>");
    const QString ilk = iliskiler(QStringLiteral("worksheets/sheet1.xml"));
    const struct {
        const char* ad;
        std::vector<Parca> parcalar;
        std::vector<PaketliParca> paketliler;
    } bombalar[] = {
        {"sheet.xlsx", {{"xl/workbook.xml", kKitap}}, {{"xl/worksheets/sheet1.xml", sisen, bas.size() + gigabayt + son.size()}}},
        {"strings.xlsx", {{"xl/workbook.xml", kKitap}, {"xl/worksheets/sheet1.xml", kSayfa}},
         {{"xl/sharedStrings.xml", sisenMetinler, gigabayt + 27}}},
        // The stated size passes; what the part really inflates to is caught
        // while it is read (small elements, each a workbook could hold).
        {"lying.xlsx", {{"xl/workbook.xml", kKitap}}, {{"xl/worksheets/sheet1.xml", sisenOgeler, 40 * kMB}}},
    };
    for (const auto& b : bombalar)
        ASSERT_TRUE(kitapYaz(klasor.filePath(QString::fromLatin1(b.ad)), b.parcalar, b.paketliler));
    EXPECT_LT(QFile(klasor.filePath(QStringLiteral("sheet.xlsx"))).size(), 8 * kMB);

    tepeyiSifirla();
    const qint64 once = test::tepeBellek() / kMB;
    for (const auto& b : bombalar) {
        SCOPED_TRACE(b.ad);
        const QString dosya = klasor.filePath(QString::fromLatin1(b.ad));
        SayfaOkumaHatasi hata = SayfaOkumaHatasi::Okunamadi;
        EXPECT_FALSE(XlsxOku(dosya, &hata).has_value());
        EXPECT_EQ(hata, SayfaOkumaHatasi::SinirAsildi);
        // Read a row at a time, as the address import reads.
        struct : SatirAlicisi {
            Alim satir(const SayfaSatiri&) override { return Alim::Devam; }
        } alici;
        EXPECT_EQ(CalismaSayfasiSatirlari(dosya, alici), SayfaOkumaHatasi::SinirAsildi);
    }
    const qint64 tepe = test::tepeBellek() / kMB;
    std::cout << "Peak memory while refusing the 1 GB parts: " << tepe << " MB (" << once << " MB before, "
              << tepe - once << " MB more)" << std::endl;
    EXPECT_LT(tepe - once, 40);
}

// A handful of cells far to the right and far down would make millions of
// empty ones before them.
TEST(XlsxSinirlari, YayilanSayfaReddedilir)
{
    QTemporaryDir klasor;
    QByteArray sayfa = "<worksheet><sheetData>";
    for (int r = 1; r <= 200; ++r)
        sayfa += "<row r=\"" + QByteArray::number(r) + "\"><c r=\"XFD" + QByteArray::number(r)
               + "\" t=\"inlineStr\"><is><t>x</t></is></c></row>";
    sayfa += "</sheetData></worksheet>";
    const QString genis = klasor.filePath(QStringLiteral("genis.xlsx"));
    ASSERT_TRUE(kitapYaz(genis, {{"xl/workbook.xml", kKitap}, {"xl/worksheets/sheet1.xml", sayfa}}));
    SayfaOkumaHatasi hata = SayfaOkumaHatasi::Okunamadi;
    EXPECT_FALSE(CalismaSayfasiOku(genis, &hata).has_value());
    EXPECT_EQ(hata, SayfaOkumaHatasi::AsiriIcerik);
    EXPECT_EQ(CalismaSayfasiHatasi(genis, hata).left(20), QStringLiteral("HATA: genis.xlsx oku"));

    // A large honest book still reads, a row at a time: 40 000 addresses,
    // 13 columns each.
    const QString buyuk = klasor.filePath(QStringLiteral("buyuk.xlsx"));
    lxw_workbook* k = workbook_new(buyuk.toUtf8().constData());
    lxw_worksheet* s = workbook_add_worksheet(k, "Adresler");
    for (int r = 0; r < 40000; ++r)
        for (int c = 0; c < 13; ++c)
            worksheet_write_string(s, lxw_row_t(r), lxw_col_t(c), c == 0 ? QByteArray("REF-" + QByteArray::number(r)).constData()
                                                                          : "ÇAĞDAŞ DIŞ TİCARET A.Ş.",
                                   nullptr);
    workbook_close(k);
    struct : SatirAlicisi {
        Alim satir(const SayfaSatiri& s) override
        {
            son = s;
            return Alim::Devam;
        }
        SayfaSatiri son;
    } alici;
    EXPECT_FALSE(CalismaSayfasiSatirlari(buyuk, alici).has_value());
    EXPECT_EQ(alici.son.no, 40000);
    ASSERT_EQ(alici.son.hucreler.size(), 13);
    EXPECT_EQ(alici.son.hucreler[0], QStringLiteral("REF-39999"));
    EXPECT_EQ(alici.son.hucreler[12], QStringLiteral("ÇAĞDAŞ DIŞ TİCARET A.Ş."));
}

// Parts are looked up in the archive only; a relationship that climbs out of
// the package refuses the book, even when a sheet lies at that place on disk.
TEST(XlsxSinirlari, PaketDisinaCikanYolReddedilir)
{
    QTemporaryDir klasor;
    QFile disari(klasor.filePath(QStringLiteral("disari.xml")));
    ASSERT_TRUE(disari.open(QIODevice::WriteOnly));
    disari.write(kSayfa);
    disari.close();
    const QString kok = QStringLiteral("../../../../../../../../../../..") + klasor.path();
    const struct {
        const char* ad;
        QString hedef;
        bool okunur;
    } durumlar[] = {
        {"icerde.xlsx", QStringLiteral("worksheets/sheet1.xml"), true},
        // Up from xl/ and down again stays in the package.
        {"donen.xlsx", QStringLiteral("../xl/worksheets/sheet1.xml"), true},
        {"disari.xlsx", kok + QStringLiteral("/disari.xml"), false},
        {"kokten.xlsx", QStringLiteral("/../disari.xml"), false},
        {"ust.xlsx", QStringLiteral("../../xl/worksheets/sheet1.xml"), false},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString dosya = klasor.filePath(QString::fromLatin1(d.ad));
        ASSERT_TRUE(kitapYaz(dosya, {{"xl/workbook.xml", kKitap},
                                     {"xl/_rels/workbook.xml.rels", iliskiler(d.hedef)},
                                     {"xl/worksheets/sheet1.xml", kSayfa},
                                     // Where a reader that does not clean paths would look.
                                     {"xl/../../xl/worksheets/sheet1.xml", kSayfa}}));
        const auto s = XlsxOku(dosya);
        EXPECT_EQ(s.has_value(), d.okunur);
        if (s) {
            EXPECT_EQ(s->hucre(1, 1), QStringLiteral("REF-1"));
        }
    }
}

// The shared strings past the memory bound go to a temporary file as UTF-8
// with four bytes for where each begins, and read back as they were in any
// order; the files stop at the bound an honest book needs, and the store
// refuses what would pass it instead of filling the disk.
TEST(XlsxSinirlari, PaylasilanMetinlerDosyasiSikiVeSinirli)
{
    QTemporaryDir klasor;
    const QByteArray eskiTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(klasor.path()));
    const auto geriAl = qScopeGuard([&] {
        if (eskiTmp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", eskiTmp);
    });
    auto geciciBayt = [&] { return acikDosyalarinBoyutu(klasor.path()); };
    {
        auto metin = [](int i) {
            switch (i % 5000) {
            case 17: return QString();
            case 18: return QStringLiteral("😀 ŁÓDŹ %1").arg(i);
            case 19: return QString(32767, u'ş');
            default: return QStringLiteral("ÇAĞDAŞ DIŞ TİCARET %1 A.Ş.").arg(i);
            }
        };
        constexpr int n = 300000;
        qint64 utf8 = 0, utf16 = 0;
        PaylasilanMetinler m;
        for (int i = 0; i < n; ++i) {
            const QString t = metin(i);
            ASSERT_TRUE(m.ekle(t)) << i;
            utf8 += t.toUtf8().size();
            utf16 += 2 * t.size();
        }
        ASSERT_EQ(m.size(), n);
        for (const int i : {n - 1, 0, 5017, 5018, 5019, 123456, 18, 299999, 1})
            EXPECT_EQ(m.al(i), metin(i)) << i;
        const qint64 dosyada = geciciBayt();
        std::cout << "Shared strings on disk: " << dosyada << " bytes for " << utf8 << " of UTF-8 text (" << utf16
                  << " as UTF-16)" << std::endl;
        EXPECT_GT(dosyada, 0) << "all in memory";
        EXPECT_LE(dosyada, utf8 + 4 * qint64(n)); // four bytes for where each begins
    }
    EXPECT_EQ(geciciBayt(), 0) << "the files outlive the store";

    // Strings of a megabyte each until the store refuses them: it stops at
    // its bound, whatever the book holds.
    PaylasilanMetinler m;
    const QString megabayt(1 << 20, u'x');
    int kabul = 0;
    while (kabul < 300 && m.ekle(megabayt))
        ++kabul;
    EXPECT_LT(kabul, 300) << "accepted 300 MB of strings";
    EXPECT_LE(qint64(kabul) << 20, PaylasilanMetinler::kEnFazlaBayt);
    EXPECT_LE(geciciBayt(), PaylasilanMetinler::kEnFazlaBayt);
}

} // namespace
} // namespace test_xlsx_sinirlari
