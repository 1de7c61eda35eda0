#include "reports/balance/rules/CariGenelListesi.h"

#include <QHash>
#include <QSqlQuery>
#include <QStringList>

#include "core/helpers/TarihSql.h"
#include "platform/Connection.h"
#include "platform/Dialect.h"
#include "platform/Transaction.h"
#include "reports/statement/rules/CariDevir.h"

namespace kf {

namespace {

constexpr int kFirmaAdiBoyu = 60;
// Rows per INSERT, 7 values each: translating a statement for the embedded
// file takes time with the square of its placeholders, so batches stay short.
constexpr int kToplu = 10;

QString grupSql(const Dialect& dl, const CariKaynak& k, const RaporIstegi& d)
{
    const QString b = QStringLiteral("B.");
    const QString tutar = b + QLatin1String(k.tutar);
    const QString tarih = b + QLatin1String(k.tarih);
    const QString firma = b + QLatin1String(k.firma);
    const QString doviz = b + QLatin1String(k.doviz);
    const QString efatura = k.fatura && !d.taslakDahil ? QStringLiteral(" AND ") + EFaturaTeslimKosulu() : QString();
    const QString once = TarihOncesiSql(dl, tarih, d.ilk);
    const QString donem = TarihAraligiSql(dl, tarih, d.ilk, d.son);
    const QString kapali = k.kapali ? BayrakSql(b + QLatin1String(k.kapali)) : QString();
    const QString acik = k.etki == CariEtki::Belge ? QStringLiteral(" AND %1 = 0").arg(kapali) : QString();
    // The period as the statement lists it: old lira converted document by
    // document; the carry-over as the statement sums it, converted once.
    const QString donemTutari = CariTutarSql(k, d.dovizCinsi, b);

    QString sql = QStringLiteral("SELECT %1 AS FIRMA, %2 AS DOVIZ, MAX(A.ADI) AS ADI,\n"
                                 "%3 AS DEVIR,\n%4 AS DONEM")
                      .arg(firma, doviz,
                           dl.moneySum(QStringLiteral("CASE WHEN %1%2%3 THEN %4 ELSE 0 END").arg(once, acik, efatura, tutar)),
                           dl.moneySum(QStringLiteral("CASE WHEN %1%2 THEN %3 ELSE 0 END").arg(donem, efatura, donemTutari)));
    if (k.etki == CariEtki::Belge)
        sql += QStringLiteral(",\n%1 AS KAPALI")
                   .arg(dl.moneySum(QStringLiteral("CASE WHEN %1 AND %2 = 1%3 THEN %4 ELSE 0 END")
                                        .arg(donem, kapali, efatura, donemTutari)));
    sql += QStringLiteral("\nFROM %1 AS B%2 LEFT JOIN ADRES AS A%2 ON A.ADRESID = %3\nWHERE %3 <> 0")
               .arg(QLatin1String(k.tablo), dl.heldRead(), firma);
    if (k.iptal)
        sql += QStringLiteral(" AND %1 <> 1").arg(BayrakSql(b + QLatin1String(k.iptal)));
    sql += QStringLiteral(" AND (%1 = :DOVIZ OR %1 = :DOVIZ2)").arg(doviz);
    if (!d.iptalFirmalarDahil)
        sql += QStringLiteral(" AND (A.ADRESID IS NOT NULL AND %1 <> 1)").arg(BayrakSql(QStringLiteral("A.IPTAL")));
    if (d.firma != 0)
        sql += QStringLiteral(" AND (%1 = :FIRMA)").arg(firma);
    sql += QStringLiteral("\nGROUP BY %1, %2").arg(firma, doviz);
    return sql;
}

} // namespace

QList<CariGenelSatiri> CariGenelHesapla(Connection& c, const RaporIstegi& ist, const CariGenelIlerleme& ilerleme)
{
    const Dialect& dl = c.dialect();
    const auto kaynaklar = CariKaynaklar();
    QList<CariGenelSatiri> satirlar;
    QHash<int, qsizetype> sira;
    const QVariantMap p{{QStringLiteral("DOVIZ"), ist.dovizCinsi},
                        {QStringLiteral("DOVIZ2"), IkinciDoviz(ist.dovizCinsi)},
                        {QStringLiteral("FIRMA"), ist.firma}};
    int adim = 0;
    const int adimlar = int(kaynaklar.size());
    for (const CariKaynak& k : kaynaklar) {
        QSqlQuery q = c.query(grupSql(dl, k, ist), p);
        while (q.next()) {
            const int firma = q.value(0).toInt();
            auto it = sira.constFind(firma);
            if (it == sira.cend()) {
                it = sira.insert(firma, satirlar.size());
                satirlar.append({firma, q.value(2).toString().left(kFirmaAdiBoyu), {}, {}, {}});
            }
            const bool eski = q.value(1).toInt() == 0 && ist.dovizCinsi == 1;
            const auto tutar = [&](int kolon) { return dl.readMoney(q.value(kolon)).value_or(Money()); };
            // The period's amounts come converted; the old-lira carry-over is
            // one sum to convert, and transfers carry over in code 1 only.
            const Money devir = !eski ? tutar(3) : k.eskiLira ? EskiLiraToplami(tutar(3)) : Money();
            CariGenelSatiri& s = satirlar[*it];
            switch (k.etki) {
            case CariEtki::Belge:
                s.devreden += devir;
                s.borc += tutar(4);
                s.alacak += tutar(5);
                break;
            case CariEtki::Borc:
                s.devreden += devir;
                s.borc += tutar(4);
                break;
            case CariEtki::Alacak:
                s.devreden -= devir;
                s.alacak += tutar(4);
                break;
            }
        }
        if (ilerleme)
            ilerleme(++adim, adimlar);
    }
    if (!ist.sifirBakiyeDahil)
        satirlar.removeIf([](const CariGenelSatiri& s) { return s.bakiye().isZero(); });
    return satirlar;
}

void CariGenelYaz(Connection& c, int kullaniciId, const QList<CariGenelSatiri>& satirlar)
{
    Transaction t(c, true);
    c.exec(QStringLiteral("DELETE FROM FTCARIGENEL WHERE FTCGUSERID = :KULLANICI"), {{QStringLiteral("KULLANICI"), kullaniciId}});
    for (qsizetype bas = 0; bas < satirlar.size(); bas += kToplu) {
        QStringList degerler;
        QVariantMap p{{QStringLiteral("KULLANICI"), kullaniciId}};
        for (qsizetype i = bas; i < qMin(satirlar.size(), bas + kToplu); ++i) {
            const CariGenelSatiri& s = satirlar[i];
            const QString n = QString::number(i - bas);
            degerler << QStringLiteral("(:KULLANICI, :F%1, :A%1, :D%1, :B%1, :L%1, :K%1)").arg(n);
            p.insert(u'F' + n, s.firma);
            p.insert(u'A' + n, s.ad);
            p.insert(u'D' + n, QVariant::fromValue(s.devreden));
            p.insert(u'B' + n, QVariant::fromValue(s.borc));
            p.insert(u'L' + n, QVariant::fromValue(s.alacak));
            p.insert(u'K' + n, QVariant::fromValue(s.bakiye()));
        }
        c.exec(QStringLiteral("INSERT INTO FTCARIGENEL (FTCGUSERID, FTCGFIRMAKODU, FTCGFIRMAADI, FTCGDEVREDENBAKIYE, "
                              "FTCGBORC, FTCGALACAK, FTCGBAKIYE) VALUES ")
                   + degerler.join(QStringLiteral(", ")),
               p);
    }
    t.commit();
}

} // namespace kf
