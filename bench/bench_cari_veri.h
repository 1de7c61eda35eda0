#pragma once
// Data generator of the statement and balance-list benchmarks: documents of
// the six account sources spread over firms and two years, with old-lira,
// settled and e-invoice cases, written by prepared inserts in one transaction.
#include "bench_bos_ofis.h"
#include "platform/Connection.h"

#include <QDate>
#include <QElapsedTimer>
#include <cstdio>
#include <memory>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <stdexcept>

namespace kf::bench {

struct CariVeri {
    int firmaSayisi = 1;
    int belgeSayisi = 100000;
    QDate donemBasi{2024, 1, 1}; // half the documents fall in 2023, half in 2024
    bool eskiLira = true;        // every tenth document in old lira
};

inline void cariBelgeleriUret(Connection& c, const CariVeri& v)
{
    QSqlDatabase& db = c.db();
    auto hazirla = [&](QSqlQuery& q, const char* sql) {
        if (!q.prepare(QLatin1String(sql)))
            throw std::runtime_error(q.lastError().text().toStdString());
    };
    auto calistir = [](QSqlQuery& q) {
        if (!q.exec())
            throw std::runtime_error(q.lastError().text().toStdString());
    };
    db.transaction();
    QSqlQuery adres(db), fatura(db), dekont(db), tediye(db), tahsil(db), virman(db);
    hazirla(adres, "INSERT INTO ADRES (ADRESID, ADRESSAHIBICINSI, ADI, VERGINO, IPTAL) VALUES (?, 0, ?, ?, 0)");
    hazirla(fatura, "INSERT INTO FTFATURA (FTADRESID, FTFATURASERI, FTFATURANO, FTFATURATARIHI, FTTOPLAMTUTAR, "
                    "FTLIRATURU, FTKAPALI, FTIPTAL, EFATURASERVICE, EFATURASTATUS, EFATURATYPE, FTDOSYAYIL, FTDOSYANO) "
                    "VALUES (?, 'A', ?, ?, ?, ?, ?, ?, ?, ?, ?, 2024, ?)");
    hazirla(dekont, "INSERT INTO FTDEKONT (FTDFIRMA, FTDSIRANO, FTDTARIH, FTDTOPLAMTUTAR, FTDLIRATURU, FTDKAPALI, "
                    "FTDIPTAL, FTDTESCILNO, FTDTESCILTARIHI) VALUES (?, ?, ?, ?, ?, ?, 0, ?, ?)");
    hazirla(tediye, "INSERT INTO FTTEDIYEMAKBUZU (FTTDFIRMA, FTTEDIYEMAKBUZUSERINO, FTTEDIYEMAKBUZUSIRANO, "
                    "FTTEDIYEMAKBUZUTARIHI, FTTDTOPLAMTUTAR, FTTDLIRATURU) VALUES (?, 'Y', ?, ?, ?, ?)");
    hazirla(tahsil, "INSERT INTO FTTAHSILMAKBUZU (FTTMFIRMA, FTTAHSILTURU, FTTAHSILMAKBUZUSERINO, "
                    "FTTAHSILMAKBUZUSIRANO, FTTAHSILMAKBUZUTARIHI, FTTMTOPLAMTUTAR, FTTMLIRATURU) VALUES (?, ?, 'T', ?, ?, ?, ?)");
    hazirla(virman, "INSERT INTO FTVIRMAN (FTVAKTARANFIRMAID, FTVAKTARILANFIRMAID, FTVSIRANO, FTVTARIH, FTVTUTAR, "
                    "FTVLIRATURU) VALUES (?, ?, ?, ?, ?, 1)");
    for (int f = 1; f <= v.firmaSayisi; ++f) {
        adres.addBindValue(f);
        adres.addBindValue(QStringLiteral("ÇAĞDAŞ DIŞ TİCARET %1 A.Ş.").arg(f));
        adres.addBindValue(QString::number(1000000000 + f));
        calistir(adres);
    }
    QRandomGenerator r(20240110);
    for (int i = 0; i < v.belgeSayisi; ++i) {
        const int firma = 1 + i % v.firmaSayisi;
        const int kaynak = (i / v.firmaSayisi) % 6;
        const QDate gun = i % 2 == 0 ? v.donemBasi.addDays(-int(r.bounded(1, 366))) : v.donemBasi.addDays(int(r.bounded(0, 365)));
        const QString tarih = gun.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 1%1:%2:00").arg(i % 10).arg(i % 60, 2, 10, QLatin1Char('0'));
        const bool eski = v.eskiLira && i % 10 == 3;
        const double tutar = eski ? double(r.bounded(1, 900000)) * 1000.0 + 0.5 : r.bounded(1, 10000000) / 100.0;
        const int doviz = eski ? 0 : 1;
        switch (kaynak) {
        case 0:
            for (const QVariant& x : {QVariant(firma), QVariant(i), QVariant(tarih), QVariant(tutar), QVariant(doviz),
                                      QVariant(i % 3 == 0), QVariant(i % 97 == 0), QVariant(i % 3), QVariant(i % 17 - 1),
                                      QVariant(i % 3), QVariant(i % 500)})
                fatura.addBindValue(x);
            calistir(fatura);
            break;
        case 1:
            for (const QVariant& x : {QVariant(firma), QVariant(i), QVariant(tarih), QVariant(tutar), QVariant(doviz),
                                      QVariant(i % 3 == 0), QVariant(QStringLiteral("24340100IM%1").arg(i % 1000, 6, 10, QLatin1Char('0'))),
                                      QVariant(tarih)})
                dekont.addBindValue(x);
            calistir(dekont);
            break;
        case 2:
            for (const QVariant& x : {QVariant(firma), QVariant(i), QVariant(tarih), QVariant(tutar), QVariant(doviz)})
                tediye.addBindValue(x);
            calistir(tediye);
            break;
        case 3:
            for (const QVariant& x : {QVariant(firma), QVariant(i % 4), QVariant(i), QVariant(tarih), QVariant(tutar), QVariant(doviz)})
                tahsil.addBindValue(x);
            calistir(tahsil);
            break;
        default:
            for (const QVariant& x : {QVariant(kaynak == 4 ? firma : 1 + (firma % v.firmaSayisi)),
                                      QVariant(kaynak == 4 ? 1 + (firma % v.firmaSayisi) : firma), QVariant(i),
                                      QVariant(tarih), QVariant(tutar)})
                virman.addBindValue(x);
            calistir(virman);
            break;
        }
    }
    db.commit();
}

// An empty office in `klasor` with the documents of `v`, timed on the console.
inline std::unique_ptr<Connection> cariOfisi(const QTemporaryDir& klasor, const CariVeri& v)
{
    auto baglanti = bosOfis(klasor);
    QElapsedTimer t;
    t.start();
    cariBelgeleriUret(*baglanti, v);
    std::printf("generated %d documents of %d firms in %.1f s\n", v.belgeSayisi, v.firmaSayisi, t.elapsed() / 1000.0);
    return baglanti;
}

} // namespace kf::bench
