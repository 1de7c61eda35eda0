#include "NumaraVeritabani.h"

#include <QDateTime>

#include "core/schema/TablolariOlustur.h"
#include "TestBackEnd.h"

using namespace kf;

std::unique_ptr<Connection> numaraVeritabaniAc(const QString& dosya)
{
    auto c = test::openTestConnection(dosya);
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
