#include "core/numbering/SayacSatiri.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <QHash>

#include <algorithm>
#include <limits>
#include <mutex>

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

void okunanSayaciIlerlet(Connection& c, const SabitSatiri& okunan, const QString& sayacKolon,
                         const QString& seriKolon, const QString& seri, int kullanilan, const QString& belgeAdi)
{
    const QVariant deger = okunan.degerler.value(sayacKolon);
    if ((!seriKolon.isEmpty() && okunan.metin(seriKolon) != seri) || kullanilan < deger.toInt())
        return;
    if (!kosulluYaz(c, QStringLiteral("FTSABIT"), QStringLiteral("FTSABITID"), okunan.id, sayacKolon, deger,
                    kullanilan + 1))
        sabitSayacIlerlet(c, sayacKolon, seriKolon, seri, kullanilan, belgeAdi);
}

namespace {

// What the last walk of each pool on each connection found: from `bas` the
// first free number was `bos`, every one before it being stored.
struct Bulunan {
    int bas;
    int bos;
};
std::mutex g_bulunanKilidi;
QHash<QString, Bulunan> g_bulunan;

QString havuzAnahtari(Connection& c, const QString& tablo, const QString& noKolonu, const QString& kosul,
                      const QVariantMap& p)
{
    QStringList a{c.connectionName(), tablo, noKolonu, kosul};
    for (auto it = p.cbegin(); it != p.cend(); ++it)
        a << it.key() << it.value().toString();
    return a.join(QChar(0x1f));
}

// Where a walk from `bas` may start: the free number an earlier walk from
// the same counter found, when there was one. The numbers before it were
// stored then; a stored number never becomes anyone's again but by its
// document's deletion, and a number given up that way may stay unused as
// any number freed below the counter does. A walk in a transaction (a save
// under the write lock) uses it up.
qint64 yuruyusBasi(const QString& anahtar, int bas, bool islemde)
{
    const std::lock_guard<std::mutex> kilit(g_bulunanKilidi);
    const auto it = g_bulunan.constFind(anahtar);
    if (it == g_bulunan.cend())
        return bas;
    const qint64 no = it->bas == bas ? std::max(it->bos, bas) : bas;
    if (islemde)
        g_bulunan.erase(it);
    return no;
}

void bulunaniSakla(const QString& anahtar, int bas, int bos)
{
    const std::lock_guard<std::mutex> kilit(g_bulunanKilidi);
    g_bulunan.insert(anahtar, {bas, bos});
}

} // namespace

int ilkBosNumara(Connection& c, const QString& tablo, const QString& noKolonu, const QString& kosul,
                 const QVariantMap& p, int bas)
{
    constexpr qint64 kSon = std::numeric_limits<int>::max();
    const QString anahtar = havuzAnahtari(c, tablo, noKolonu, kosul, p);
    const bool islemde = Transaction::active(c);
    QVariantMap parametreler = p;
    qint64 no = yuruyusBasi(anahtar, bas, islemde);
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
        QSqlQuery q = c.query(QStringLiteral("SELECT %2 FROM %1%5 WHERE %3 AND %4 ORDER BY %2")
                                  .arg(tablo, noKolonu, aralik, kosul, c.dialect().nolock()),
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
        if (bosluk || no < ust) {
            if (!islemde)
                bulunaniSakla(anahtar, bas, int(no));
            return int(no);
        }
        parca = std::min<qint64>(parca * 2, kEnUzunParca);
    }
    throw UserError(QStringLiteral("HATA: %1 tablosunda %2 için boş numara kalmadı!").arg(tablo, noKolonu));
}

} // namespace kf::numara
