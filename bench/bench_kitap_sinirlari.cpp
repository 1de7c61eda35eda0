// Spreadsheets built to cost a reader by their structure rather than their
// size, and honest ones beside them at the formats' row limits (65 536 rows of
// .xls, 1 048 576 of .xlsx: five columns of Turkish texts, dates and amounts,
// a merged block, a second sheet): each is read the address import's way, a
// row at a time, in a process of its own, and its peak memory and time are
// printed beside their limits.
//   bench_kitap_sinirlari
#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <xlsxwriter.h>

#include "CocuktaOlcum.h"
#include "ZararliKitaplar.h"
#include "core/workbook/CalismaSayfasiOkuyucu.h"

using namespace kf;
using namespace kf::test;

namespace {

// The limits: any book read or refused within this much memory, and within
// a few seconds for each MB of the file (half a second for a small one).
constexpr double kBellekSiniriMB = 100;
constexpr double kSaniyeMB = 3;

bool adresKitabi(const QString& dosya, int satirlar)
{
    lxw_workbook* k = workbook_new(dosya.toUtf8().constData());
    lxw_worksheet* s = workbook_add_worksheet(k, "Adresler");
    for (int r = 0; r < satirlar; ++r)
        for (int c = 0; c < 13; ++c)
            worksheet_write_string(s, lxw_row_t(r), lxw_col_t(c),
                                   c == 0 ? QByteArray("REF-" + QByteArray::number(r)).constData() : "ÇAĞDAŞ DIŞ TİCARET A.Ş.",
                                   nullptr);
    return workbook_close(k) == LXW_NO_ERROR;
}

const char* const kSehirler[] = {"İSTANBUL", "İZMİR", "ANKARA", "BURSA", "MERSİN", "KOCAELİ", "IĞDIR", "ŞANLIURFA"};

// A spreadsheet program's book at the .xlsx row limit: shared strings (two
// texts of each row, the cities once), dates and amounts as numbers with
// their styles, a title merged over the columns, a second sheet.
bool durustXlsx(const QString& dosya, int satirlar)
{
    QByteArray metinler = "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
    QByteArray sayfa = "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
                       "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>";
    metinler += "<si><t>ADRES LİSTESİ</t></si>";
    for (const char* s : kSehirler)
        metinler += QByteArray("<si><t>") + s + "</t></si>";
    const int ilkMetin = 1 + int(std::size(kSehirler));
    for (int r = 2; r <= satirlar; ++r) {
        const QByteArray n = QByteArray::number(r);
        metinler += "<si><t>ÇAĞDAŞ DIŞ TİCARET " + n + " A.Ş.</t></si><si><t>Şube " + n + " ödeme günü</t></si>";
        const QByteArray a = QByteArray::number(ilkMetin + 2 * (r - 2));
        sayfa += "<row r=\"" + n + "\"><c r=\"A" + n + "\" t=\"s\"><v>" + a + "</v></c><c r=\"B" + n + "\" t=\"s\"><v>"
               + QByteArray::number(1 + r % int(std::size(kSehirler))) + "</v></c><c r=\"C" + n + "\" s=\"1\"><v>"
               + QByteArray::number(45658 + r % 3000) + "</v></c><c r=\"D" + n + "\" s=\"2\"><v>" + QByteArray::number(r * 17.25, 'f', 2)
               + "</v></c><c r=\"E" + n + "\" t=\"s\"><v>" + QByteArray::number(ilkMetin + 2 * (r - 2) + 1) + "</v></c></row>";
    }
    metinler += "</sst>";
    sayfa += "</sheetData><mergeCells count=\"1\"><mergeCell ref=\"A1:E1\"/></mergeCells></worksheet>";
    const QByteArray bicimler = "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><numFmts count=\"1\">"
                                "<numFmt numFmtId=\"164\" formatCode=\"dd.mm.yyyy\"/></numFmts><fonts count=\"1\"><font/></fonts>"
                                "<cellXfs count=\"3\"><xf fontId=\"0\"/><xf numFmtId=\"164\" fontId=\"0\"/><xf numFmtId=\"4\" fontId=\"0\"/></cellXfs></styleSheet>";
    const QByteArray kitap = "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                             "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
                             "<sheet name=\"Adresler\" sheetId=\"1\" r:id=\"rId1\"/><sheet name=\"Notlar\" sheetId=\"2\" r:id=\"rId2\"/>"
                             "</sheets></workbook>";
    const QByteArray iliskiler = "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
        "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet2.xml\"/>"
        "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" Target=\"sharedStrings.xml\"/>"
        "<Relationship Id=\"rId4\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/>"
        "</Relationships>";
    return kitapYaz(dosya, {{"xl/workbook.xml", kitap},
                            {"xl/_rels/workbook.xml.rels", iliskiler},
                            {"xl/sharedStrings.xml", metinler},
                            {"xl/styles.xml", bicimler},
                            {"xl/worksheets/sheet1.xml", sayfa},
                            {"xl/worksheets/sheet2.xml", "<worksheet><sheetData><row r=\"1\"><c t=\"inlineStr\"><is><t>not</t></is></c></row></sheetData></worksheet>"}});
}

// The same at the .xls row limit, written by python3-xlwt (Debian's).
bool durustXls(const QString& dosya, int satirlar)
{
    // Python source in ASCII: the script reaches the interpreter as an argument.
    static const char* betik = R"(
import sys, datetime, xlwt
satirlar = int(sys.argv[2])
k = xlwt.Workbook(encoding="utf-8")
s = k.add_sheet("Adresler")
tarih = xlwt.easyxf(num_format_str="DD.MM.YYYY")
tutar = xlwt.easyxf(num_format_str="#,##0.00")
sehirler = ["\u0130STANBUL", "\u0130ZM\u0130R", "ANKARA", "BURSA", "MERS\u0130N", "KOCAEL\u0130", "I\u011eDIR", "\u015eANLIURFA"]
s.write_merge(0, 0, 0, 4, "ADRES L\u0130STES\u0130")
for r in range(1, satirlar):
    n = r + 1
    s.write(r, 0, "\u00c7A\u011eDA\u015e DI\u015e T\u0130CARET %d A.\u015e." % n)
    s.write(r, 1, sehirler[n % len(sehirler)])
    s.write(r, 2, datetime.date(2025, 1, 1) + datetime.timedelta(days=n % 3000), tarih)
    s.write(r, 3, n * 17.25, tutar)
    s.write(r, 4, "\u015eube %d \u00f6deme g\u00fcn\u00fc" % n)
k.add_sheet("Notlar").write(0, 0, "not")
k.save(sys.argv[1])
)";
    return QProcess::execute(QStringLiteral("/usr/bin/python3"),
                             {QStringLiteral("-c"), QString::fromLatin1(betik), dosya, QString::number(satirlar)}) == 0;
}

// The address import's way in: thirteen columns, a row at a time. Answers the
// rows read, the last one's first cells, or the refusal.
QByteArray satirSatirOku(const QString& dosya)
{
    struct : SatirAlicisi {
        int sutunSiniri() const override { return 13; }
        Alim satir(const SayfaSatiri& s) override
        {
            ++sayi;
            son = s.hucreler.mid(0, 2).join(QStringLiteral(" | "));
            return Alim::Devam;
        }
        int sayi = 0;
        QString son;
    } alici;
    if (const auto hata = CalismaSayfasiSatirlari(dosya, alici))
        return CalismaSayfasiHatasi(dosya, *hata).toUtf8();
    return QStringLiteral("read, %1 rows, the last: %2").arg(alici.sayi).arg(alici.son).toUtf8();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir klasor;
    auto yol = [&](const char* ad) { return klasor.filePath(QString::fromLatin1(ad)); };
    const struct {
        const char* ad;
        bool hazir;
    } kitaplar[] = {
        {"ic-ice.xlsx", kitapYaz(yol("ic-ice.xlsx"), {{"xl/workbook.xml", kKitap},
                                                      {"xl/worksheets/sheet1.xml", kapanmayanOgeler(8000000)}})},
        {"paylasilan.xlsx",
         kitapYaz(yol("paylasilan.xlsx"),
                  {{"xl/workbook.xml", kKitap},
                   {"xl/sharedStrings.xml", cokPaylasilanMetin(3500000)},
                   {"xl/worksheets/sheet1.xml", R"(<worksheet><sheetData><row><c t="s"><v>0</v></c></row></sheetData></worksheet>)"}})},
        {"sayilar.xlsx", kitapYaz(yol("sayilar.xlsx"), {{"xl/workbook.xml", kKitap},
                                                        {"xl/worksheets/sheet1.xml", cokSayiHucresi(1800000)}})},
        {"uzak-hucre.xls", dosyaYaz(yol("uzak-hucre.xls"), eskiKitap({{1, 1, QStringLiteral("REF-1")},
                                                                     {65535, 256, QStringLiteral("son")}},
                                                                    {65536, 256}))},
        {"adresler.xlsx", adresKitabi(yol("adresler.xlsx"), 40000)},
        {"durust-65536.xls", durustXls(yol("durust-65536.xls"), 65536)},
        {"durust-1048576.xlsx", durustXlsx(yol("durust-1048576.xlsx"), 1048576)},
    };
    // The time's limit is judged on the processor time of the reading (what
    // a loaded machine does not stretch); the clock's time and the load show
    // beside it.
    double last[3] = {};
    if (FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf %lf %lf", &last[0], &last[1], &last[2]) != 3)
            last[0] = 0;
        std::fclose(f);
    }
    std::printf("machine load %.1f\n", last[0]);
    std::printf("%-20s %9s  %12s %8s  %10s %10s %8s  %s\n", "file", "size", "peak memory", "limit", "clock", "processor",
                "limit", "outcome");
    for (const auto& k : kitaplar) {
        const QString dosya = yol(k.ad);
        if (!k.hazir) {
            std::printf("%-20s not written\n", k.ad);
            continue;
        }
        const CocukOlcumu o = cocuktaOlc([&] { return satirSatirOku(dosya); });
        const double mb = double(QFileInfo(dosya).size()) / (1 << 20);
        std::printf("%-20s %6.1f MB  %9.1f MB %5.0f MB  %8.2f s %8.2f s %6.2f s  %s\n", k.ad, mb,
                    double(o.tepeArtisi) / (1 << 20), kBellekSiniriMB, o.saniye, o.islemciSaniyesi,
                    std::max(0.5, kSaniyeMB * mb), o.bitti ? o.cikti.constData() : "the reading process died");
    }
    return 0;
}
