#include "core/numbering/SayacSatiri.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <limits>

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
    constexpr qint64 kSon = std::numeric_limits<int>::max();
    QVariantMap parametreler = p;
    qint64 no = bas;
    qint64 parca = 1;
    while (no <= kSon) {
        const qint64 ust = std::min(no + parca, kSon + 1); // the stretch is [no, ust)
        parametreler.insert(QStringLiteral("AD"), int(no));
        // One number is asked for by equality, which every planner serves from the number's index.
        QString aralik = noKolonu + QStringLiteral(" = :AD");
        if (ust - no > 1) {
            aralik = QStringLiteral("%1 >= :AD AND %1 <= :UST").arg(noKolonu);
            parametreler.insert(QStringLiteral("UST"), int(ust - 1));
        }
        QSqlQuery q = c.query(QStringLiteral("SELECT %2 FROM %1 WITH(NOLOCK) WHERE %3 AND %4 ORDER BY %2")
                                  .arg(tablo, noKolonu, aralik, kosul),
                              parametreler);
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
        if (bosluk || no < ust)
            return int(no);
        parca = std::min<qint64>(parca * 2, kEnUzunParca);
    }
    throw UserError(QStringLiteral("HATA: %1 tablosunda %2 için boş numara kalmadı!").arg(tablo, noKolonu));
}

} // namespace kf::numara
