// Opening a large list: the dataset against plain forward-only stepping of
// the same query, on a generated SQLite file with 100 000 invoice-like rows.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/Select.h"

using namespace kf;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rows = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 100000;
    QTemporaryDir dir;
    auto c = Connection::openSqlite(dir.filePath(QStringLiteral("bench.db")));
    const Dialect& d = c->dialect();
    c->exec(QStringLiteral("CREATE TABLE FATURA (%1, SERI %2, NO %3, TARIH %4, ADI %5, TUTAR %6, KDV %7, TOPLAM %8, KAPALI %9)")
                .arg(d.identityColumn(QStringLiteral("FATURAID")), d.columnType(ColType::Varchar, 3), d.columnType(ColType::Int),
                     d.columnType(ColType::DateTime), d.columnType(ColType::Varchar, 60), d.columnType(ColType::Numeric, 18, 2),
                     d.columnType(ColType::Numeric, 18, 2), d.columnType(ColType::Numeric, 18, 2), d.columnType(ColType::Bit)));
    {
        Transaction t(*c, true);
        QSqlQuery ins(c->db());
        ins.prepare(QStringLiteral("INSERT INTO FATURA (SERI, NO, TARIH, ADI, TUTAR, KDV, TOPLAM, KAPALI) VALUES (?,?,?,?,?,?,?,?)"));
        const QDateTime start(QDate(2024, 1, 1), QTime(9, 0));
        for (int i = 0; i < rows; ++i) {
            const Money net = Money::fromRaw(qint64(i) * 1234 % 100000000);
            ins.addBindValue(QStringLiteral("A"));
            ins.addBindValue(i);
            ins.addBindValue(d.bindDateTime(start.addSecs(i * 60)));
            ins.addBindValue(QStringLiteral("Firma %1 Dış Ticaret A.Ş.").arg(i % 500));
            ins.addBindValue(d.bindMoney(net));
            ins.addBindValue(d.bindMoney(net.rounded(2)));
            ins.addBindValue(d.bindMoney(net + net));
            ins.addBindValue(i % 2);
            ins.exec();
        }
        t.commit();
    }
    const QString sql = Select{.from = {QStringLiteral("FATURA")}}.sql(d);
    for (int round = 0; round < 3; ++round) {
        QElapsedTimer timer;
        timer.start();
        QSqlQuery q = c->query(sql);
        qint64 n = 0;
        while (q.next())
            for (int i = 0; i < 9; ++i)
                n += q.value(i).isValid();
        const qint64 raw = timer.elapsed();

        timer.restart();
        Dataset ds(c.get(), QStringLiteral("AQFaturaListe"));
        ds.setSql(sql);
        ds.open();
        const qint64 opened = timer.elapsed();
        std::printf("%d rows: raw stepping %lld ms, dataset open %lld ms (%.2fx), %d rows kept\n", rows, (long long)raw,
                    (long long)opened, double(opened) / double(qMax<qint64>(raw, 1)), ds.recordCount());
    }
    return 0;
}
