// Spreadsheets built to cost a reader by their structure rather than their
// size, and honest ones beside them: each is read by the program's one way in
// (the address import reads through it) in a process of its own, and its
// peak memory and time are printed beside their limits.
//   bench_kitap_sinirlari
#include <QCoreApplication>
#include <QFileInfo>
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
    std::printf("%-16s %9s  %12s %8s  %10s %10s %8s  %s\n", "file", "size", "peak memory", "limit", "clock", "processor",
                "limit", "outcome");
    for (const auto& k : kitaplar) {
        const QString dosya = yol(k.ad);
        if (!k.hazir) {
            std::printf("%-16s not written\n", k.ad);
            continue;
        }
        const CocukOlcumu o = cocuktaOlc([&] {
            SayfaOkumaHatasi hata = SayfaOkumaHatasi::Okunamadi;
            const auto s = CalismaSayfasiOku(dosya, &hata);
            return s ? QStringLiteral("read, %1 rows").arg(s->satirSayisi()).toUtf8()
                     : CalismaSayfasiHatasi(dosya, hata).toUtf8();
        });
        const double mb = double(QFileInfo(dosya).size()) / (1 << 20);
        std::printf("%-16s %6.1f MB  %9.1f MB %5.0f MB  %8.2f s %8.2f s %6.2f s  %s\n", k.ad, mb,
                    double(o.tepeArtisi) / (1 << 20), kBellekSiniriMB, o.saniye, o.islemciSaniyesi,
                    std::max(0.5, kSaniyeMB * mb), o.bitti ? o.cikti.constData() : "the reading process died");
    }
    return 0;
}
