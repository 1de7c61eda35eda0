#include "reports/statement/rules/CariDevir.h"

#include <QSqlQuery>

#include "core/helpers/TarihSql.h"
#include "platform/Connection.h"
#include "platform/Decimal.h"
#include "platform/Dialect.h"

namespace kf {

Money EskiLiraToplami(Money eskiLira) { return eskiLira.dividedBy(Decimal::fromInt(1000000), Cents); }

CariDevirTutarlari CariDevirHesapla(Connection& c, const RaporIstegi& d)
{
    const Dialect& dl = c.dialect();
    CariDevirTutarlari t;
    for (const CariKaynak& k : CariKaynaklar()) {
        const QString doviz = QLatin1String(k.doviz);
        QString sql = QStringLiteral("SELECT %1 AS LIRATURU, %2 AS TOPLAM FROM %3%4\nWHERE %5 = :FIRMA\nAND %6")
                          .arg(doviz, dl.moneySum(QLatin1String(k.tutar)), QLatin1String(k.tablo), dl.heldRead(),
                               QLatin1String(k.firma), TarihOncesiSql(dl, QLatin1String(k.tarih), d.ilk));
        if (k.etki == CariEtki::Belge)
            sql += QStringLiteral("\nAND %1 = 0 AND %2 <> 1")
                       .arg(BayrakSql(QLatin1String(k.kapali)), BayrakSql(QLatin1String(k.iptal)));
        if (k.fatura && !d.taslakDahil)
            sql += QStringLiteral("\nAND ") + EFaturaTeslimKosulu();
        sql += EskiLiraSayilir(k, d.dovizCinsi) ? QStringLiteral("\nAND (%1 = :DOVIZ OR %1 = 0)").arg(doviz)
                                           : QStringLiteral("\nAND %1 = :DOVIZ").arg(doviz);
        sql += QStringLiteral("\nGROUP BY ") + doviz;

        Money toplam;
        QSqlQuery q = c.query(sql, {{QStringLiteral("FIRMA"), d.firma}, {QStringLiteral("DOVIZ"), d.dovizCinsi}});
        while (q.next()) {
            const Money s = dl.readMoney(q.value(1)).value_or(Money());
            toplam += q.value(0).toInt() == 0 ? EskiLiraToplami(s) : s;
        }
        (k.etki == CariEtki::Alacak ? t.alacak : t.borc) += toplam;
    }
    return t;
}

} // namespace kf
