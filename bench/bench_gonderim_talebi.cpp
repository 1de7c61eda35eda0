// The claim of an e-invoice's send in a large office, beside its bare
// statements: the claim (one conditional write of the mark and its time by
// the database's clock, the row posted, in one write transaction) and the
// read of its age that a press on a marked row makes, each against the
// UPDATE and the SELECT alone.
//   bench_gonderim_talebi OFFICE-FILE [claims, default 200]
// The office file is copied into the working folder (…-talep.db, removed at
// the end) and the copy upgraded; the office itself is only read. Rows are taken evenly through the
// table, so the pages read are spread as an office's are.
#include "core/schema/SchemaUpgrade.h"
#include "einvoice/send/FaturaSatiriYazimi.h"
#include "einvoice/send/GonderimIsareti.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/Dialect.h"
#include "platform/Transaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace kf;

namespace {

struct Sureler {
    std::vector<double> ms;
    void ekle(const QElapsedTimer& t) { ms.push_back(t.nsecsElapsed() / 1e6); }
    double orta()
    {
        std::sort(ms.begin(), ms.end());
        return ms.empty() ? 0 : ms[ms.size() / 2];
    }
    double enUzun() const { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
};

void yaz(const char* ne, Sureler s)
{
    const double enUzun = s.enUzun();
    std::printf("[ figure ] %-52s median %7.3f ms, longest %8.3f ms\n", ne, s.orta(), enUzun);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return std::printf("usage: bench_gonderim_talebi OFFICE-FILE [claims]\n"), 2;
    const QString yer = QString::fromLocal8Bit(argv[1]);
    const int n = argc > 2 ? std::max(10, atoi(argv[2])) : 200;
    const QString kopya = QDir::current().filePath(QFileInfo(yer).completeBaseName() + QStringLiteral("-talep.db"));
    QFile::remove(kopya);
    if (!QFile::copy(yer, kopya))
        return std::printf("cannot copy %s to %s\n", qPrintable(yer), qPrintable(kopya)), 1;
    int sonuc = 0;
    {
        std::unique_ptr<Connection> c = Connection::openSqlite(kopya);
        schema::upgradeSchema(*c);
        const qint64 satirlar = c->scalar(QStringLiteral("SELECT COUNT(*) FROM FTFATURA")).toLongLong();
        std::printf("office: %s, %lld invoices; %d claims\n", qPrintable(QFileInfo(yer).fileName()), satirlar, n);

        // Rows spread through the table, made unsent e-invoices with a number.
        std::vector<qint64> kimlikler;
        {
            QSqlQuery q = c->query(QStringLiteral("SELECT FTFATURAID FROM FTFATURA ORDER BY FTFATURAID"));
            qint64 sira = 0;
            const qint64 adim = std::max<qint64>(1, satirlar / n);
            while (q.next() && qsizetype(kimlikler.size()) < n)
                if (sira++ % adim == 0)
                    kimlikler.push_back(q.value(0).toLongLong());
        }
        {
            Transaction t(*c, true);
            int k = 0;
            for (const qint64 id : kimlikler)
                c->exec(QStringLiteral("UPDATE FTFATURA SET EFATURAPROVIDERID = NULL, EFATURASTATUS = NULL, "
                                       "EFATURAGONDERIMZAMANI = NULL, EFATURAINVOICEID = :NO WHERE FTFATURAID = :I"),
                        {{QStringLiteral("NO"), QStringLiteral("BNC2024%1").arg(++k, 9, 10, QLatin1Char('0'))},
                         {QStringLiteral("I"), id}});
            t.commit();
        }

        Sureler talep, talepCiplak, okuma, okumaCiplak;
        const QString simdi = c->dialect().currentTime();
        for (const qint64 id : kimlikler) {
            Dataset f(c.get(), QStringLiteral("AQFatura"));
            f.setSql(QStringLiteral("SELECT * FROM FTFATURA WHERE FTFATURAID = :FTFATURAID"));
            f.setUpdateTable(QStringLiteral("FTFATURA"), QStringLiteral("FTFATURAID"));
            f.reopen(QStringLiteral("FTFATURAID"), id);
            f.edit();
            QElapsedTimer t;
            t.start();
            const bool alindi = einvoice::GonderimBasladiIsaretle(f);
            talep.ekle(t);
            t.restart();
            const einvoice::GonderimTalebi okunan = einvoice::GonderimTalebiniOku(f);
            okuma.ekle(t);
            if (!alindi || okunan.durum != einvoice::GonderimTalebi::Suruyor)
                sonuc = 1;
            f.cancel();

            // The same write and read alone, on the same row.
            c->exec(QStringLiteral("UPDATE FTFATURA SET EFATURAPROVIDERID = NULL WHERE FTFATURAID = :I"),
                    {{QStringLiteral("I"), id}});
            t.restart();
            {
                Transaction w(*c, true);
                c->exec(QStringLiteral("UPDATE FTFATURA SET EFATURAPROVIDERID = -1, EFATURAGONDERIMZAMANI = %1 "
                                       "WHERE FTFATURAID = :I")
                            .arg(simdi),
                        {{QStringLiteral("I"), id}});
                w.commit();
            }
            talepCiplak.ekle(t);
            t.restart();
            {
                QSqlQuery q = c->query(
                    QStringLiteral("SELECT EFATURAPROVIDERID, EFATURAGONDERIMZAMANI, %1 FROM FTFATURA WHERE FTFATURAID = :I")
                        .arg(simdi),
                    {{QStringLiteral("I"), id}});
                q.next();
            }
            okumaCiplak.ekle(t);
        }
        yaz("claim of the send (mark, its time, the row posted)", talep);
        yaz("  bare: the UPDATE in a write transaction", talepCiplak);
        yaz("age of a mark read at a press", okuma);
        yaz("  bare: the SELECT by key", okumaCiplak);
        if (sonuc)
            std::printf("a claim was not taken or not read as young\n");
    }
    QFile::remove(kopya);
    return sonuc;
}
