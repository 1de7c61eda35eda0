#pragma once
// Data generator of the invoice-list benchmark: invoices of one year with
// every column that the main window's invoice list reads filled with a value
// of the column's declared type.

#include "core/dm/DatasetTanimlari.h"
#include "platform/Connection.h"

#include <QDate>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <stdexcept>

namespace kf::bench {

struct SutunBilgisi {
    QString ad;
    QString tur; // declared type, lower case: "varchar(60)", "numeric(18,2)", "int", ...
};

inline QList<SutunBilgisi> sutunlariOku(QSqlDatabase& db, const QString& tablo)
{
    QList<SutunBilgisi> s;
    QSqlQuery q(db);
    q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(tablo));
    while (q.next())
        s.push_back({q.value(1).toString().toUpper(), q.value(2).toString().toLower()});
    return s;
}

inline int turBoyu(const QString& tur)
{
    const int a = tur.indexOf(u'(');
    return a < 0 ? 0 : tur.mid(a + 1).section(u',', 0, 0).section(u')', 0, 0).toInt();
}

// Adds `adet` invoices dated in `yil` (one transaction). Coded columns get
// values from their code ranges so that the display texts and row colours
// have every case to show.
inline void faturalariUret(Connection& baglanti, const QStringList& listeSutunlari, int yil, int adet)
{
    QSqlDatabase& db = baglanti.db();
    const QList<SutunBilgisi> tumu = sutunlariOku(db, QStringLiteral("FTFATURA"));
    QList<SutunBilgisi> sutunlar;
    for (const SutunBilgisi& s : tumu)
        if (s.ad != QLatin1String("FTFATURAID") && listeSutunlari.contains(s.ad))
            sutunlar.push_back(s);
    if (sutunlar.size() != listeSutunlari.size() - 1)
        throw std::runtime_error("FTFATURA lacks some of the list's columns");

    QStringList adlar, yerler;
    for (const SutunBilgisi& s : sutunlar) {
        adlar << s.ad;
        yerler << QStringLiteral("?");
    }
    QSqlQuery q(db);
    if (!q.prepare(QStringLiteral("INSERT INTO FTFATURA (%1) VALUES (%2)").arg(adlar.join(u','), yerler.join(u','))))
        throw std::runtime_error(q.lastError().text().toStdString());

    const QStringList firmalar{QStringLiteral("ÇAĞDAŞ DIŞ TİCARET A.Ş."), QStringLiteral("ÖZGÜR LOJİSTİK LTD."),
                               QStringLiteral("ŞİMŞEK TEKSTİL SAN."), QStringLiteral("IŞIK OTOMOTİV A.Ş."),
                               QStringLiteral("ÜNAL GIDA İTHALAT")};
    QRandomGenerator rnd(20240310);
    const QDate ilkGun(yil, 1, 1);
    const int gunSayisi = ilkGun.daysInYear();

    db.transaction();
    for (int i = 0; i < adet; ++i) {
        const QDate gun = ilkGun.addDays(i % gunSayisi);
        const QString tarih = gun.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 10:%1:00").arg(i % 60, 2, 10, QLatin1Char('0'));
        for (int k = 0; k < sutunlar.size(); ++k) {
            const SutunBilgisi& s = sutunlar[k];
            const QString& ad = s.ad;
            QVariant v;
            if (ad == QLatin1String("FTFATURATARIHI"))
                v = tarih;
            else if (ad == QLatin1String("EFATURATYPE"))
                v = i % 3;
            else if (ad == QLatin1String("EFATURASTATUS"))
                v = int(rnd.bounded(17)) - 1;
            else if (ad == QLatin1String("EFATURASERVICE"))
                v = i % 3;
            else if (ad == QLatin1String("FTLIRATURU"))
                v = i % 4;
            else if (ad == QLatin1String("FTFATURATIPKODU"))
                v = i % 7;
            else if (ad == QLatin1String("EFATURAFILETYPE"))
                v = i % 4;
            else if (ad == QLatin1String("EFATURATEMELTICARI"))
                v = i % 3;
            else if (ad == QLatin1String("FTFATURANO"))
                v = i + 1;
            else if (ad == QLatin1String("FTDOSYAYIL"))
                v = yil;
            else if (ad == QLatin1String("FTADI"))
                v = firmalar[i % firmalar.size()];
            else if (ad == QLatin1String("EFATURAINVOICEID"))
                v = QStringLiteral("EFA%1%2").arg(yil).arg(i + 1, 9, 10, QLatin1Char('0'));
            else if (s.tur == QLatin1String("bit"))
                v = (ad == QLatin1String("FTIPTAL")) ? int(i % 50 == 0) : int(i % 2);
            else if (s.tur.startsWith(QLatin1String("datetime")) || s.tur.startsWith(QLatin1String("date")))
                v = tarih;
            else if (s.tur.startsWith(QLatin1String("numeric")) || s.tur.startsWith(QLatin1String("decimal")) ||
                     s.tur.startsWith(QLatin1String("float")) || s.tur.startsWith(QLatin1String("money")))
                v = QStringLiteral("%1.%2").arg(rnd.bounded(1000000)).arg(rnd.bounded(100), 2, 10, QLatin1Char('0'));
            else if (s.tur.contains(QLatin1String("int")))
                v = int(rnd.bounded(1000));
            else {
                QString metin = ad + QStringLiteral(" İĞŞ ") + QString::number(i);
                const int boy = turBoyu(s.tur);
                if (boy > 0)
                    metin = metin.right(boy);
                v = metin;
            }
            q.bindValue(k, v);
        }
        if (!q.exec())
            throw std::runtime_error(q.lastError().text().toStdString());
    }
    db.commit();
}

// The same with the columns of the main window's invoice list.
inline void faturalariUret(Connection& baglanti, int yil, int adet)
{
    QStringList listeSutunlari;
    for (const char* s : dm::FaturaListeSutunlari())
        listeSutunlari << QString::fromLatin1(s);
    faturalariUret(baglanti, listeSutunlari, yil, adet);
}

} // namespace kf::bench
