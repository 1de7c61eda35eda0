// Saving a paper invoice of a customs file in the office (bench_ofis_veri.h):
// the row written and the file's service-invoice stamp in the customs
// application, all in one write transaction (goal < 10 ms). Half the files
// are stamped for the first time, the others carry a stamp already. Its
// limit, in the same run: a bare writer — the same invoice row updated and
// the stamp's row inserted by sqlite3, with its commit.
//   bench_fatura_kayit [invoices] [folder]
#include "bench_ofis_veri.h"
#include "bench_ana_pencere.h"

#include "core/DM1.h"
#include "core/lookup/BelgeAramalari.h"
#include "invoicing/save/FaturaKaydet.h"
#include "platform/Dataset.h"
#include "platform/Select.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace kf;

int main(int argc, char** argv)
{
    const auto [o, klasor] = bench::ofisKomutu(argc, argv, 100000);
    QApplication app(argc, argv);

    QTemporaryDir dir;
    TDM1 dm(bench::ofisiHazirla(dir, o, klasor));
    Connection& c = *dm.ADOConnection1;
    Dataset& f = *dm.AQFatura;
    f.setSql(Select{.from = {QStringLiteral("FTFATURA")}, .where = {QStringLiteral("FTFATURAID = :FTFATURAID")}});

    // Paper invoices spread over the office, each of its own customs file.
    std::vector<qint64> faturalar;
    {
        QSqlQuery q = c.query(QStringLiteral("SELECT FTFATURAID FROM FTFATURA WHERE EFATURATYPE = 0 AND FTFATURAID % :ADIM = 1"),
                              {{QStringLiteral("ADIM"), qMax<qint64>(1, o.fatura / 60) | 1}});
        while (q.next() && faturalar.size() < 42)
            faturalar.push_back(q.value(0).toLongLong());
    }
    std::vector<double> kayit, ham;
    int n = 0;
    for (const qint64 id : faturalar) {
        f.reopen(QStringLiteral("FTFATURAID"), id);
        f.edit();
        f.field(QStringLiteral("FTACIKLAMA")).setString(QStringLiteral("KAYIT %1").arg(++n));
        KayitOrtami ortam;
        ortam.kullanici = QStringLiteral("BENCH");
        ortam.simdi = QDateTime::currentDateTime();
        ortam.faaliyetDamgasi = FaaliyetRaporEkGuncelle;
        QElapsedTimer t;
        t.start();
        FaturaKaydet(c, f, ortam);
        kayit.push_back(t.nsecsElapsed() / 1e6);

        // The bare writer: the same row and a stamp row, by sqlite3.
        t.restart();
        sqlite3* h = c.sqliteHandle();
        sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        const QByteArray sql = QStringLiteral("UPDATE FTFATURA SET FTACIKLAMA = 'HAM %1' WHERE FTFATURAID = %2; "
                                              "INSERT INTO FAALIYETRAPOREK (DOSYAID, HATDURUMU) VALUES (%2, 0);")
                                   .arg(n)
                                   .arg(id)
                                   .toUtf8();
        sqlite3_exec(h, sql.constData(), nullptr, nullptr, nullptr);
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
        ham.push_back(t.nsecsElapsed() / 1e6);
    }
    const double k = bench::medyan(kayit), h = bench::medyan(ham);
    std::printf("invoice save of a customs file: %.2f ms (median of %d, longest %.2f ms; goal < 10); "
                "limit, a bare writer: %.2f ms; %.1fx the limit\n",
                k, int(kayit.size()), kayit.empty() ? 0.0 : *std::max_element(kayit.begin(), kayit.end()), h, k / h);
    return 0;
}
