// The expense-seller import of long files: time per line and the peak
// memory of the import, each file in a process of its own, so that the
// figures of a longer file show whether memory follows the lines; then the
// sellers' list as the screen shows it after the import (its first rows, its
// last ones, a search), in a process of its own on the office the import
// left: what the list holds beside the sellers it has.
//   bench_satici_yukleme [lines …]      (default 100 000 and 700 000; 1 400 000 make about 170 MB)
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "CocuktaOlcum.h"
#include "bench_bos_ofis.h"
#include "core/DM1.h"
#include "documents/expense/KodTablolari.h"
#include "documents/expense/rules/MasrafFirmaAktarimi.h"
#include "platform/Dataset.h"
#include "platform/Select.h"

using namespace kf;

namespace {

// The import's limit: the program's whole peak, whatever the file's length;
// the list's: what its screen adds, whatever the sellers' number.
constexpr double kSinirMB = 60;
constexpr double kListeSiniriMB = 30;

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QList<int> boylar;
    for (int i = 1; i < argc; ++i)
        boylar << QByteArray(argv[i]).toInt();
    if (boylar.isEmpty())
        boylar = {100000, 700000};
    std::printf("%9s %9s %10s %12s %15s %14s %8s\n", "lines", "file", "time", "per line", "processor/line",
                "peak memory", "limit");
    for (const int satirSayisi : boylar) {
        QTemporaryDir klasor;
        const QString yol = klasor.filePath(QStringLiteral("saticilar.csv"));
        std::unique_ptr<Connection> c;
        std::unique_ptr<Dataset> saticilar;
        QFile f(yol);
        const test::CocukOlcumu o = test::cocuktaOlc(
            [&] {
                const MasrafFirmaAktarimi s = MasrafFirmalariniAktar(*saticilar, f, QStringLiteral("saticilar.csv"),
                                                                     [](qint64, qint64) { return true; });
                return QByteArray::number(s.yuklenen);
            },
            [&] {
                c = bench::bosOfis(klasor);
                QFile yaz(yol);
                if (!yaz.open(QIODevice::WriteOnly))
                    return;
                for (int i = 0; i < satirSayisi; ++i)
                    yaz.write("S" + QByteArray::number(i) +
                              ";K2;TUR;\xC5\x9E\xC4\xB0RKET ADI " + QByteArray::number(i) + ";CADDE SOKAK NO 1;34000;\xC4\xB0STANBUL;KADIK\xC3\x96Y;052;"
                              "VERG\xC4\xB0 DA\xC4\xB0RES\xC4\xB0;1234567890;02120000000;02120000001;\r\n");
                yaz.close();
                saticilar = std::make_unique<Dataset>(c.get(), QStringLiteral("AQFTMasrafFirma"));
                saticilar->setSql(Select{.from = {QStringLiteral("FTMASRAFFIRMA")}});
                saticilar->setUpdateTable(QStringLiteral("FTMASRAFFIRMA"), QStringLiteral("MASRAFFIRMAID"));
                saticilar->open();
                f.open(QIODevice::ReadOnly);
            });
        const int yuklenen = o.cikti.toInt();
        std::printf("%9d %6.1f MB %8.2f s %9.1f us %12.1f us %11.1f MB %5.0f MB%s\n", yuklenen,
                    double(QFile(yol).size()) / 1048576.0, o.saniye, o.saniye * 1e6 / std::max(1, yuklenen),
                    o.islemciSaniyesi * 1e6 / std::max(1, yuklenen), double(o.tepe) / 1048576.0, kSinirMB, o.bitti && yuklenen == satirSayisi ? "" : "  (import failed)");
        std::unique_ptr<TDM1> dm;
        const test::CocukOlcumu l = test::cocuktaOlc(
            [&] {
                TfrmMasrafSatici liste(*dm);
                liste.show();
                QApplication::processEvents();
                liste.DBGrid1->scrollToBottom();
                QApplication::processEvents();
                liste.EditAra->setText(QStringLiteral("ŞİRKET ADI %1").arg(satirSayisi / 2));
                liste.BitBtnAra->click();
                QApplication::processEvents();
                return QByteArray::number(liste.dataset().recordCount());
            },
            [&] {
                dm = std::make_unique<TDM1>(Connection::openSqlite(klasor.filePath(QStringLiteral("bench.db")), false));
            });
        std::printf("%9s the list after it: %s rows, %.2f s, %.1f MB beside the office (limit %.0f MB)\n", "",
                    l.bitti ? l.cikti.constData() : "died;", l.saniye, double(l.tepeArtisi) / 1048576.0, kListeSiniriMB);
    }
    return 0;
}
