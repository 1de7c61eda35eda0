#include "NumaraVeritabani.h"

#include <QDateTime>

#include "core/schema/TablolariOlustur.h"

using namespace kf;

std::unique_ptr<Connection> numaraVeritabaniAc(const QString& dosya)
{
    auto c = Connection::openSqlite(dosya);
    // Tests do not need the file on the platter after every commit; locking is unchanged.
    c->exec(QStringLiteral("PRAGMA synchronous = OFF"));
    if (!c->dialect().tableExists(*c, QStringLiteral("FTSABIT"))) {
        schema::TablolariOlustur(*c);
        c->exec(QStringLiteral(
            "INSERT INTO FTSABIT (FTFATURASERINO, FTFATURABASLANGICNO, FTTAHSILMAKBUZUBASLANGICNO, FTDEKONTBASLANGICNO, "
            "FTFATURANOTIPI, FTTEDIYEMAKBUZUBASLANGICNO) VALUES ('A', 1, 1, 1, 0, 1)"));
    }
    return c;
}

void faturaEkle(Connection& c, int tur, const QString& seri, int no, int yil)
{
    c.exec(QStringLiteral("INSERT INTO FTFATURA (FTFATURASERI, FTFATURANO, FTFATURATARIHI, EFATURATYPE) "
                          "VALUES (:SERI, :NO, :TARIH, :TUR)"),
           {{QStringLiteral("SERI"), seri},
            {QStringLiteral("NO"), no},
            {QStringLiteral("TARIH"), c.dialect().bindDateTime(QDateTime(QDate(yil, 6, 15), QTime(12, 0)))},
            {QStringLiteral("TUR"), tur}});
}
