// The expense-seller import of a long file: time per line and the process's
// peak memory, on an embedded database file as the program runs it.
//   bench_satici_yukleme [lines]      (default 50 000; 1 400 000 make about 100 MB)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "TepeBellek.h"
#include "bench_bos_ofis.h"
#include "documents/expense/rules/MasrafFirmaAktarimi.h"
#include "platform/Dataset.h"

using namespace kf;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int satirSayisi = argc > 1 ? QByteArray(argv[1]).toInt() : 50000;
    QTemporaryDir klasor;
    auto c = bench::bosOfis(klasor);
    const QString yol = klasor.filePath(QStringLiteral("saticilar.csv"));
    {
        QFile f(yol);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        for (int i = 0; i < satirSayisi; ++i)
            f.write("S" + QByteArray::number(i) +
                    ";K2;TUR;\xC5\x9E\xC4\xB0RKET ADI;CADDE SOKAK NO 1;34000;\xC4\xB0STANBUL;KADIK\xC3\x96Y;052;"
                    "VERG\xC4\xB0 DA\xC4\xB0RES\xC4\xB0;1234567890;02120000000;02120000001;\r\n");
    }
    Dataset saticilar(c.get(), QStringLiteral("AQFTMasrafFirma"));
    saticilar.setSql(QStringLiteral("SELECT * FROM FTMASRAFFIRMA WITH(NOLOCK)"));
    saticilar.setUpdateTable(QStringLiteral("FTMASRAFFIRMA"), QStringLiteral("MASRAFFIRMAID"));
    saticilar.open();

    QFile f(yol);
    f.open(QIODevice::ReadOnly);
    const qint64 once = test::tepeBellek();
    QElapsedTimer t;
    t.start();
    int adim = 0;
    const MasrafFirmaAktarimi s = MasrafFirmalariniAktar(saticilar, f, QStringLiteral("saticilar.csv"),
                                                         [&adim](qint64, qint64) { return ++adim > 0; });
    const double sn = double(t.nsecsElapsed()) / 1e9;
    std::printf("%d lines (%.1f MB): %.2f s, %.1f us a line; peak memory %.1f MB (%.1f MB before the import)\n",
                s.yuklenen, double(f.size()) / 1048576.0, sn, sn * 1e6 / std::max(1, s.yuklenen),
                double(test::tepeBellek()) / 1048576.0, double(once) / 1048576.0);
    return 0;
}
