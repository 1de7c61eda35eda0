#include "core/numbering/SayacSatiri.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include "platform/Connection.h"
#include "platform/UserError.h"

namespace kf::numara {

QString sabitSatiriYokMesaji(const QString& belgeAdi, bool ilerletme)
{
    return QStringLiteral("HATA: FTSABIT tablosunda ayar satırı bulunamadı! %1 numarası %2.")
        .arg(belgeAdi, ilerletme ? QStringLiteral("ilerletilemedi") : QStringLiteral("alınamadı"));
}

std::optional<SabitSatiri> sabitOku(Connection& c, const QStringList& kolonlar)
{
    QSqlQuery q = c.query(QStringLiteral("SELECT FTSABITID, %1 FROM FTSABIT %2 ORDER BY FTSABITID")
                              .arg(kolonlar.join(QStringLiteral(", ")), c.dialect().lockForUpdate()));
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

void sabitSayacIlerlet(Connection& c, const QString& sayacKolon, const QString& seriKolon, const QString& seri,
                       int kullanilan, const QString& belgeAdi)
{
    QStringList kolonlar{sayacKolon};
    if (!seriKolon.isEmpty())
        kolonlar << seriKolon;
    Transaction t(c, true);
    for (int deneme = 0; deneme < kEnCokDeneme; ++deneme) {
        const auto satir = sabitOku(c, kolonlar);
        if (!satir)
            throw UserError(sabitSatiriYokMesaji(belgeAdi, true));
        const QVariant okunan = satir->degerler.value(sayacKolon);
        if ((!seriKolon.isEmpty() && satir->metin(seriKolon) != seri) || kullanilan < okunan.toInt()
            || kosulluYaz(c, QStringLiteral("FTSABIT"), QStringLiteral("FTSABITID"), satir->id, sayacKolon, okunan,
                          kullanilan + 1)) {
            t.commit();
            return;
        }
    }
    throw DbError(QStringLiteral("FTSABIT.%1 sayacı ilerletilemedi: satır sürekli değişiyor").arg(sayacKolon));
}

int ilkBosNumara(Connection& c, const QString& tablo, const QString& noKolonu, const QString& kosul,
                 const QVariantMap& p, int bas)
{
    QVariantMap parametreler = p;
    parametreler.insert(QStringLiteral("BAS"), bas);
    QSqlQuery q = c.query(QStringLiteral("SELECT %2 FROM %1 WITH(NOLOCK) WHERE %2 >= :BAS AND %3 ORDER BY %2")
                              .arg(tablo, noKolonu, kosul),
                          parametreler);
    int no = bas;
    while (q.next()) {
        const int kullanilan = q.value(0).toInt();
        if (kullanilan > no)
            break;
        if (kullanilan == no)
            ++no;
    }
    q.finish();
    return no;
}

} // namespace kf::numara
