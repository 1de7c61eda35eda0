#include "core/helpers/TarihSql.h"

#include <QDateTime>

#include "platform/Dialect.h"
#include "platform/ListQuery.h"

namespace kf {

QString TarihAraligiSql(const Dialect& dialect, const QString& alan, const QDate& ilk, const QDate& son)
{
    return periodCondition(dialect, alan, ilk, son);
}

QString YilAraligiSql(const Dialect& dialect, const QString& alan, int yil)
{
    return TarihAraligiSql(dialect, alan, QDate(yil, 1, 1), QDate(yil, 12, 31));
}

QString TarihAraligiKosulu(const QString& alan, const QString& onEk)
{
    return u'(' + alan + QStringLiteral(" >= :") + onEk + QStringLiteral("1 AND ") + alan + QStringLiteral(" < :") + onEk
           + QStringLiteral("2)");
}

QVariantMap TarihAraligiParametreleri(const QDate& ilk, const QDate& son, const QString& onEk)
{
    return {{onEk + u'1', QDateTime(ilk, QTime(0, 0, 0))}, {onEk + u'2', QDateTime(son.addDays(1), QTime(0, 0, 0))}};
}

QString TarihOncesiSql(const Dialect& dialect, const QString& alan, const QDate& tarih)
{
    return alan + QStringLiteral(" < ") + dialect.dateLiteral(QDateTime(tarih, QTime(0, 0, 0)));
}

} // namespace kf
