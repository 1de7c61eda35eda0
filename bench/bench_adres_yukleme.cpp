// The address import of long lists: time per row and the peak memory of the
// import, each file in a process of its own on a new embedded office, beside
// the seller import's pace (bench_satici_yukleme).
//   bench_adres_yukleme [firms …]      (default 20 000 and 100 000)
#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <xlsxwriter.h>

#include "CocuktaOlcum.h"
#include "bench_bos_ofis.h"
#include "core/address/AdresIceAktarma.h"
#include "platform/Connection.h"

using namespace kf;

namespace {

// The limits: the seller import's pace of a row (67 µs a line when it was
// measured, so a few times that), and the program's whole peak.
constexpr double kSatirSiniriUs = 300;
constexpr double kSinirMB = 100;

// An office's list: each firm its own reference, name, address and numbers.
bool adresListesi(const QString& dosya, int firmalar)
{
    lxw_workbook* k = workbook_new(dosya.toUtf8().constData());
    lxw_worksheet* s = workbook_add_worksheet(k, "Adresler");
    for (int r = 0; r < firmalar; ++r) {
        const QByteArray n = QByteArray::number(r);
        const QByteArray hucreler[13] = {"REF-" + n, "ÇAĞDAŞ DIŞ TİCARET " + n + " A.Ş.", "ATATÜRK CAD. NO " + n,
                                         "34000", "KADIKÖY", "İSTANBUL", "0216" + n, "0217" + n, "KADIKÖY VD",
                                         QByteArray::number(1000000000LL + r), "firma" + n + "@ornek.com.tr", "052",
                                         QByteArray::number(r % 3)};
        for (int c = 0; c < 13; ++c)
            worksheet_write_string(s, lxw_row_t(r), lxw_col_t(c), hucreler[c].constData(), nullptr);
    }
    return workbook_close(k) == LXW_NO_ERROR;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QList<int> boylar;
    for (int i = 1; i < argc; ++i)
        boylar << QByteArray(argv[i]).toInt();
    if (boylar.isEmpty())
        boylar = {20000, 100000};
    // The processor's time of a row beside the clock's: a loaded machine
    // stretches only the second.
    std::printf("%9s %10s %12s %14s %8s %14s %8s\n", "firms", "time", "per row", "processor/row", "limit",
                "peak memory", "limit");
    for (const int firmalar : boylar) {
        QTemporaryDir klasor;
        const QString yol = klasor.filePath(QStringLiteral("adresler.xlsx"));
        if (!adresListesi(yol, firmalar)) {
            std::printf("%9d not written\n", firmalar);
            continue;
        }
        std::unique_ptr<Connection> c;
        const test::CocukOlcumu o = test::cocuktaOlc(
            [&] { return QByteArray::number(AdresleriAktar(*c, yol, 1, 0).kaydedilen); },
            [&] { c = bench::bosOfis(klasor); });
        const int kaydedilen = o.cikti.toInt();
        std::printf("%9d %8.2f s %9.1f us %11.1f us %5.0f us %11.1f MB %5.0f MB%s\n", kaydedilen, o.saniye,
                    o.saniye * 1e6 / std::max(1, kaydedilen), o.islemciSaniyesi * 1e6 / std::max(1, kaydedilen),
                    kSatirSiniriUs, double(o.tepe) / 1048576.0, kSinirMB,
                    o.bitti && kaydedilen == firmalar ? "" : "  (import failed)");
    }
    return 0;
}
