// The invoice package of firm 1 for a few days of the office (bench_ofis_veri.h),
// with each invoice's customs file, its items, invoices and freights: the
// time per invoice. Its limit, in the same run: a bare writer — sqlite3
// stepping the same invoices and writing every column of each as an element
// with a bare QXmlStreamWriter.
//   bench_ihracat_paketi [invoices] [folder] [days]
#include "bench_ofis_veri.h"

#include "core/DM1.h"
#include "export/packages/VeriPaketi.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QXmlStreamWriter>
#include <cstdio>

using namespace kf;

int main(int argc, char** argv)
{
    const auto [o, klasor] = bench::ofisKomutu(argc, argv, 100000);
    QApplication app(argc, argv);
    const int gun = argc > 3 ? atoi(argv[3]) : 1;

    QTemporaryDir dir;
    TDM1 dm(bench::ofisiHazirla(dir, o, klasor));
    Connection& c = *dm.ADOConnection1;
    const QDate ilk = bench::ofisBasi(o).addDays(100), son = ilk.addDays(gun - 1);

    // The limit.
    QElapsedTimer t;
    t.start();
    QByteArray cikti;
    qint64 satir = 0;
    {
        QBuffer b(&cikti);
        b.open(QIODevice::WriteOnly);
        QXmlStreamWriter x(&b);
        x.writeStartDocument();
        x.writeStartElement(QStringLiteral("paket"));
        sqlite3_stmt* st = nullptr;
        const QByteArray sql = QStringLiteral("SELECT * FROM FTFATURA WHERE FTADRESID = 1 AND FTFATURATARIHI >= '%1' "
                                              "AND FTFATURATARIHI < '%2' AND FTIPTAL <> 1 ORDER BY FTFATURATARIHI")
                                   .arg(ilk.toString(Qt::ISODate), son.addDays(1).toString(Qt::ISODate))
                                   .toUtf8();
        sqlite3_prepare_v2(c.sqliteHandle(), sql.constData(), -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            x.writeStartElement(QStringLiteral("fatura"));
            for (int k = 0; k < sqlite3_column_count(st); ++k)
                x.writeTextElement(QString::fromUtf8(sqlite3_column_name(st, k)),
                                   QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, k))));
            x.writeEndElement();
            ++satir;
        }
        sqlite3_finalize(st);
        x.writeEndDocument();
    }
    const double hamMs = t.nsecsElapsed() / 1e6;
    std::printf("limit, a bare writer: %lld invoices in %.1f ms, %.2f ms per invoice\n", satir, hamMs,
                hamMs / qMax<qint64>(1, satir));

    t.restart();
    const VeriPaketi p = VeriPaketiOlustur(1, ilk, son, PaketTuru::Fatura);
    const double ms = t.nsecsElapsed() / 1e6;
    std::printf("invoice package of firm 1, %d day(s): %d invoices, %lld bytes in %.1f ms: %.2f ms per invoice, "
                "%.1fx the limit\n",
                gun, p.belgeSayisi, qint64(p.xml.size()), ms, ms / qMax(1, p.belgeSayisi),
                (ms / qMax(1, p.belgeSayisi)) / (hamMs / qMax<qint64>(1, satir)));
    return 0;
}
