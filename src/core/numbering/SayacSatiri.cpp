#include "core/numbering/SayacSatiri.h"

#include <QSqlQuery>

#include <algorithm>

#include "platform/Connection.h"
#include "platform/Select.h"

namespace kf::numara {

QString sabitSatiriYokMesaji(const QString& belgeAdi)
{
    return QStringLiteral("HATA: FTSABIT tablosunda ayar satırı bulunamadı! %1 numarası alınamadı.").arg(belgeAdi);
}

std::optional<SabitSatiri> sabitOku(Connection& c, const QStringList& kolonlar)
{
    QSqlQuery q = c.query(Select{.columns = QStringLiteral("FTSABITID, ") + kolonlar.join(QStringLiteral(", ")),
                                 .from = {QStringLiteral("FTSABIT"), {}, TableRead::ForUpdate},
                                 .orderBy = {{QStringLiteral("FTSABITID")}}});
    if (!q.next())
        return std::nullopt;
    SabitSatiri s;
    s.id = q.value(0);
    for (int i = 0; i < kolonlar.size(); ++i)
        s.degerler.insert(kolonlar.at(i), q.value(i + 1));
    return s;
}

bool kosulluYaz(Connection& c, const QString& tablo, const QString& anahtarKolon, const QVariant& anahtar,
                const QString& kolon, const QVariant& okunan, int yeni)
{
    QVariantMap p{{QStringLiteral("YENI"), yeni}, {QStringLiteral("ANAHTAR"), anahtar}};
    QString kosul;
    if (okunan.isNull()) {
        kosul = kolon + QStringLiteral(" IS NULL");
    } else {
        kosul = kolon + QStringLiteral(" = :OKUNAN");
        p.insert(QStringLiteral("OKUNAN"), okunan);
    }
    c.exec(QStringLiteral("UPDATE %1 SET %2 = :YENI WHERE %3 = :ANAHTAR AND %4").arg(tablo, kolon, anahtarKolon, kosul), p);
    return c.rowsAffected() == 1;
}

std::optional<int> ilkBosNumara(Connection& c, const QString& tablo, const QString& noKolonu,
                                const QStringList& kosullar, const QVariantMap& p, int bas, int ust)
{
    // One number is asked for by equality, which every planner serves from
    // the number's index; a stretch by its two ends.
    Select tek{.columns = noKolonu, .from = {tablo}, .where = kosullar, .orderBy = {{noKolonu}}};
    Select aralikli = tek;
    tek.where.prepend(noKolonu + QStringLiteral(" = :AD"));
    aralikli.where.prepend(QStringLiteral("%1 >= :AD AND %1 <= :UST").arg(noKolonu));
    const QString tekSql = tek.sql(c.dialect());
    const QString aralikliSql = aralikli.sql(c.dialect());
    QVariantMap parametreler = p;
    qint64 no = bas;
    qint64 parca = 1;
    while (no <= ust) {
        const qint64 son = std::min<qint64>(no + parca, qint64(ust) + 1); // the stretch is [no, son)
        parametreler.insert(QStringLiteral("AD"), int(no));
        const bool tekNumara = son - no == 1;
        if (tekNumara)
            parametreler.remove(QStringLiteral("UST"));
        else
            parametreler.insert(QStringLiteral("UST"), int(son - 1));
        QSqlQuery q = c.query(tekNumara ? tekSql : aralikliSql, parametreler);
        bool bosluk = false;
        while (q.next()) {
            const qint64 kullanilan = q.value(0).toLongLong();
            if (kullanilan > no) {
                bosluk = true;
                break;
            }
            if (kullanilan == no)
                ++no;
        }
        q.finish();
        if (no > ust)
            break;
        if (bosluk || no < son)
            return int(no);
        parca = std::min<qint64>(parca * 2, kEnUzunParca);
    }
    return std::nullopt;
}

} // namespace kf::numara
