#include "reports/expense/rules/GiderRaporu.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantMap>

#include "core/helpers/TarihSql.h"
#include "platform/Connection.h"
#include "platform/Dialect.h"
#include "platform/Select.h"
#include "platform/Transaction.h"

namespace kf {

namespace {

const char kKolonlar[] = "KULLANICIID, BELGETURU, GIDERTURU, GIDERNO, GIDERTARIHI, ADRESID, ACIKLAMA, KAPALI, "
                         "VADETARIHI, DEMIRBAS, TUTAR, KDVORAN, KDVTUTAR, TOPLAMTUTAR";
// The report's table, and the embedded file's holding table of a grouped
// preview's part (GiderRaporuTutagiAc).
const char kRaporTablosu[] = "FTGIDERRAPORTEMP";
const char kTutak[] = "GIDERRAPORTUTAK";

QString hedef(const char* tablo)
{
    return QStringLiteral("INSERT INTO %1 (%2) ").arg(QLatin1String(tablo), QLatin1String(kKolonlar));
}

// The first and last day of the period: the month, the year, or none.
bool donem(const GiderRaporIstegi& i, QDate& ilk, QDate& son)
{
    switch (i.zaman) {
    case GiderZamani::YilAy:
        ilk = QDate(i.yil, i.ay, 1);
        son = ilk.addMonths(1).addDays(-1);
        return true;
    case GiderZamani::TumYil:
        ilk = QDate(i.yil, 1, 1);
        son = QDate(i.yil, 12, 31);
        return true;
    default: return false;
    }
}

QString nerede(const QStringList& kosullar)
{
    return kosullar.isEmpty() ? QString() : QStringLiteral(" WHERE ") + kosullar.join(QStringLiteral(" AND "));
}

// The request's documents of the period (:TARIH1 up to :TARIH2, when it has
// one) as one derived table G, with each row's place in the order of equal
// rows (KAYNAK, KAYNAKID); empty when no source takes part.
QString belgeler(Connection& c, const GiderRaporIstegi& i, bool donemli)
{
    // A type is a trimmed code, typed or stored, compared as the shared
    // database compares text: "KRT " is "KRT" on both back ends.
    const bool turlu = !i.giderTuru.trimmed().isEmpty();
    // The reads keep what they read to the end of the caller's moment
    // (ReadingMoment.h).
    const QString ipucu = c.dialect().heldRead();

    // Each source's rows with its place in the order of equal rows (the
    // source, then the document).
    QStringList kaynaklar;
    if (i.faturaDahil) {
        QStringList k;
        k << (i.kapaliAcik == 0   ? QStringLiteral("KAPALI = 1")
              : i.kapaliAcik == 1 ? QStringLiteral("((KAPALI = 0) OR (KAPALI IS NULL))")
                                  : QStringLiteral("((KAPALI = 1) OR (KAPALI = 0) OR (KAPALI IS NULL))"));
        if (i.firma > 0) k << QStringLiteral("ADRESID = :FIRMA");
        if (turlu) k << QStringLiteral("LTRIM(RTRIM(GIDERTURU)) = :GIDERTURU") + c.dialect().textCollation();
        if (donemli) k << TarihAraligiKosulu(QStringLiteral("FATURATARIHI"));
        kaynaklar << QStringLiteral("SELECT 0 AS KAYNAK, GIDERFATURASIID AS KAYNAKID, 0 AS BELGETURU, "
                                    "LTRIM(RTRIM(GIDERTURU)) AS GIDERTURU, FATURANO AS GIDERNO, FATURATARIHI AS GIDERTARIHI, "
                                    "ADRESID, ACIKLAMA, KAPALI, VADETARIHI, DEMIRBAS, TUTAR, KDVORAN, KDVTUTAR, TOPLAMTUTAR "
                                    "FROM FTGIDERFATURASI%1")
                             .arg(ipucu)
                         + nerede(k);
    }
    // Slips belong to no firm: a firm's report has none.
    if (i.fisDahil && i.firma == 0) {
        QStringList k;
        if (turlu) k << QStringLiteral("LTRIM(RTRIM(FISTURU)) = :GIDERTURU") + c.dialect().textCollation();
        if (donemli) k << TarihAraligiKosulu(QStringLiteral("FISTARIHI"));
        kaynaklar << QStringLiteral("SELECT 1 AS KAYNAK, GIDERFISIID AS KAYNAKID, 2 AS BELGETURU, "
                                    "LTRIM(RTRIM(FISTURU)) AS GIDERTURU, FISNO AS GIDERNO, FISTARIHI AS GIDERTARIHI, "
                                    "0 AS ADRESID, ACIKLAMA, 1 AS KAPALI, NULL AS VADETARIHI, DEMIRBAS, TUTAR, KDVORAN, "
                                    "KDVTUTAR, TOPLAMTUTAR FROM FTGIDERFISI%1")
                             .arg(ipucu)
                         + nerede(k);
    }
    // Vouchers have no expense type: a report of one type has none.
    if (i.makbuzDahil && !turlu) {
        QStringList k;
        if (i.firma > 0) k << QStringLiteral("ADRESID = :FIRMA");
        if (donemli) k << TarihAraligiKosulu(QStringLiteral("TARIHI"));
        kaynaklar << QStringLiteral("SELECT 2 AS KAYNAK, FTODEMEMAKBUZUID AS KAYNAKID, 1 AS BELGETURU, '%1' AS GIDERTURU, "
                                    "CAST(FTODEMEMAKBUZUID AS varchar(20)) AS GIDERNO, TARIHI AS GIDERTARIHI, ADRESID, "
                                    "ACIKLAMA, 1 AS KAPALI, NULL AS VADETARIHI, 0 AS DEMIRBAS, TUTAR, NULL AS KDVORAN, "
                                    "NULL AS KDVTUTAR, TUTAR AS TOPLAMTUTAR FROM FTODEMEMAKBUZU%2")
                             .arg(QLatin1String(kOdemeMakbuzuGiderTuru), ipucu)
                         + nerede(k);
    }
    if (kaynaklar.isEmpty())
        return {};
    return QStringLiteral("(") + kaynaklar.join(QStringLiteral("\nUNION ALL\n")) + QStringLiteral(") AS G");
}

// The types from :TUR1 to :TUR2 in the grouped kinds' order (TurAraligi).
// A document without a type sorts before every type.
QString turKosulu(Connection& c, const TurAraligi& t)
{
    const QString harman = c.dialect().textCollation();
    if (t.ilk.isNull() && t.son.isNull())
        return QStringLiteral("G.GIDERTURU IS NULL");
    const QString son = QStringLiteral("G.GIDERTURU <= :TUR2") + harman;
    if (t.ilk.isNull())
        return QStringLiteral("(G.GIDERTURU IS NULL OR %1)").arg(son);
    return QStringLiteral("G.GIDERTURU >= :TUR1") + harman + QStringLiteral(" AND ") + son;
}

// The INSERT of the request's rows, in the kind's order, from the documents
// of the period (when it has one) and of the types of `turler` (when given).
QString satirEkle(Connection& c, const GiderRaporIstegi& i, bool donemli, const TurAraligi* turler = nullptr,
                  const char* tablo = kRaporTablosu)
{
    const QString g = belgeler(c, i, donemli);
    if (g.isEmpty())
        return {};
    // In the report's order: its rows are read in the order of their ids.
    return hedef(tablo)
        + QStringLiteral("SELECT :KULLANICIID, BELGETURU, GIDERTURU, GIDERNO, GIDERTARIHI, ADRESID, ACIKLAMA, "
                         "KAPALI, VADETARIHI, DEMIRBAS, TUTAR, KDVORAN, KDVTUTAR, TOPLAMTUTAR\nFROM ")
        + g + (turler ? QStringLiteral(" WHERE ") + turKosulu(c, *turler) : QString())
        + QStringLiteral("\nORDER BY %1G.GIDERTARIHI, G.KAYNAK, G.KAYNAKID")
              .arg(i.raporTuru == 2 ? QString()
                                    : c.dialect().orderTerm(OrderTerm::byText(QStringLiteral("G.GIDERTURU")))
                                          + QStringLiteral(", "));
}

QVariantMap parametreler(int kullaniciId, const GiderRaporIstegi& i)
{
    return {{QStringLiteral("KULLANICIID"), kullaniciId},
            {QStringLiteral("FIRMA"), i.firma},
            {QStringLiteral("GIDERTURU"), i.giderTuru.trimmed()}};
}

// The same with the documents dated from `ilk` up to, not with, `sonraki`.
QVariantMap anParametreleri(int kullaniciId, const GiderRaporIstegi& i, const QDateTime& ilk, const QDateTime& sonraki)
{
    QVariantMap p = parametreler(kullaniciId, i);
    p.insert(QStringLiteral("TARIH1"), ilk);
    p.insert(QStringLiteral("TARIH2"), sonraki);
    return p;
}

} // namespace

int GiderRaporuSatirlariYaz(Connection& c, int kullaniciId, const GiderRaporIstegi& i)
{
    // The user's rows of the last run go only with the whole new set in place.
    Transaction t(c, true);
    c.exec(QStringLiteral("DELETE FROM FTGIDERRAPORTEMP WHERE KULLANICIID = :KULLANICIID"),
           {{QStringLiteral("KULLANICIID"), kullaniciId}});
    QDate ilk, son;
    const bool donemli = donem(i, ilk, son);
    QVariantMap p = parametreler(kullaniciId, i);
    if (donemli) p.insert(TarihAraligiParametreleri(ilk, son));
    int satir = 0;
    if (const QString sql = satirEkle(c, i, donemli); !sql.isEmpty()) {
        c.exec(sql, p);
        satir = c.rowsAffected();
    }
    t.commit();
    return satir;
}

bool GiderRaporuAnAnYazilir(const GiderRaporIstegi& i, QDateTime& bas, QDateTime& sonraki)
{
    QDate ilk, son;
    if (!donem(i, ilk, son))
        return false;
    bas = ilk.startOfDay();
    sonraki = son.addDays(1).startOfDay();
    return true;
}

int GiderRaporuAnlariYaz(Connection& c, int kullaniciId, const GiderRaporIstegi& i, const QDateTime& ilk,
                         const QDateTime& sonraki)
{
    const QString sql = satirEkle(c, i, true);
    if (sql.isEmpty())
        return 0;
    c.exec(sql, anParametreleri(kullaniciId, i, ilk, sonraki));
    return qMax(0, c.rowsAffected());
}

QList<GiderTuru> GiderRaporuTurleri(Connection& c, const GiderRaporIstegi& i, const QDateTime& ilk,
                                   const QDateTime& sonraki)
{
    const QString g = belgeler(c, i, true);
    if (g.isEmpty())
        return {};
    // Sorted as the grouped kinds sort, types the collation holds equal one
    // type; the documents' rows are grouped by their bare codes first, which
    // compares far cheaper than the collation (a year holds hundreds of
    // thousands of them, a few thousand types).
    const QString tur = c.dialect().orderTerm(OrderTerm::byText(QStringLiteral("Y.TUR")));
    QSqlQuery q = c.query(QStringLiteral("SELECT MIN(%1), SUM(Y.SATIR) FROM (SELECT G.GIDERTURU AS TUR, COUNT(*) AS SATIR "
                                         "FROM %2 GROUP BY G.GIDERTURU) AS Y GROUP BY %1 ORDER BY %1")
                              .arg(tur, g),
                          anParametreleri(0, i, ilk, sonraki));
    QList<GiderTuru> turler;
    while (q.next())
        turler.append({q.value(0), q.value(1).toInt()});
    return turler;
}

namespace {

int turAnlariniEkle(Connection& c, int kullaniciId, const GiderRaporIstegi& i, const TurAraligi& turler,
                    const QDateTime& ilk, const QDateTime& sonraki, const char* tablo)
{
    const QString sql = satirEkle(c, i, true, &turler, tablo);
    if (sql.isEmpty())
        return 0;
    QVariantMap p = anParametreleri(kullaniciId, i, ilk, sonraki);
    p.insert(QStringLiteral("TUR1"), turler.ilk);
    p.insert(QStringLiteral("TUR2"), turler.son);
    c.exec(sql, p);
    return qMax(0, c.rowsAffected());
}

} // namespace

int GiderRaporuTurAnlariYaz(Connection& c, int kullaniciId, const GiderRaporIstegi& i, const TurAraligi& turler,
                            const QDateTime& ilk, const QDateTime& sonraki)
{
    return turAnlariniEkle(c, kullaniciId, i, turler, ilk, sonraki, kRaporTablosu);
}

void GiderRaporuTutagiAc(Connection& c)
{
    // The embedded file's own: a temporary table of the reading connection,
    // its columns without a type so that every value stays as it was read
    // until it reaches the report's table; its key the order the rows came.
    c.exec(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS %1 (TEMPID INTEGER PRIMARY KEY, %2)")
               .arg(QLatin1String(kTutak), QLatin1String(kKolonlar)));
    c.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(kTutak)));
}

int GiderRaporuTurAnlariTut(Connection& c, int kullaniciId, const GiderRaporIstegi& i, const TurAraligi& turler,
                            const QDateTime& ilk, const QDateTime& sonraki)
{
    return turAnlariniEkle(c, kullaniciId, i, turler, ilk, sonraki, kTutak);
}

int GiderRaporuTutulanlariTasi(Connection& c)
{
    // Each day part came in the report's order: within a type and a day the
    // order they came is the documents' (source, then document).
    c.exec(hedef(kRaporTablosu)
           + QStringLiteral("SELECT %1 FROM %2 ORDER BY %3, GIDERTARIHI, TEMPID")
                 .arg(QLatin1String(kKolonlar), QLatin1String(kTutak),
                      c.dialect().orderTerm(OrderTerm::byText(QStringLiteral("GIDERTURU")))));
    const int satir = qMax(0, c.rowsAffected());
    c.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(kTutak)));
    return satir;
}

Select GiderRaporuSorgusu(int raporTuru)
{
    Select s{.from = {QStringLiteral("FTGIDERRAPORTEMP")}, .where = {QStringLiteral("KULLANICIID = :KULLANICIID")}};
    if (raporTuru != 2)
        s.orderBy << OrderTerm::byText(QStringLiteral("GIDERTURU"));
    s.orderBy << OrderTerm{QStringLiteral("GIDERTARIHI")} << OrderTerm{QStringLiteral("TEMPID")};
    return s;
}

QString GiderRaporuAdi(int raporTuru)
{
    switch (raporTuru) {
    case 0: return QStringLiteral("Rapor Adı: Gider Türlerine Göre Gruplu Toplam Liste");
    case 1: return QStringLiteral("Rapor Adı: Gider Türlerine Göre Gruplu Detaylı Liste");
    default: return QStringLiteral("Rapor Adı: Tarih Sırasına Göre Detaylı Liste");
    }
}

QString GiderRaporuDonemi(GiderZamani zaman, int yil, const QString& ayAdi)
{
    switch (zaman) {
    case GiderZamani::YilAy: return QStringLiteral("Rapor Dönemi: %1 - %2").arg(yil).arg(ayAdi);
    case GiderZamani::TumYil: return QStringLiteral("Rapor Dönemi: %1").arg(yil);
    default: return QStringLiteral("Rapor Dönemi: Tüm Yıllar");
    }
}

} // namespace kf
