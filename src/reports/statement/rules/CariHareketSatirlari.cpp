#include "reports/statement/rules/CariHareketSatirlari.h"

#include <QDateTime>
#include <QStringList>
#include <algorithm>
#include <utility>
#include <vector>

#include "core/helpers/TarihSql.h"
#include "platform/Connection.h"
#include "platform/Dialect.h"
#include "platform/Select.h"

namespace kf {

namespace {

using Kolonlar = std::vector<std::pair<const char*, QString>>;

// A debit note's customs file: the file of its registration number on its
// registration day (the lowest id when several match), joined once per note;
// the registration number's index finds the candidates.
QString dekontDosyasiJoin(const Dialect& dl)
{
    return QStringLiteral("\nLEFT JOIN DOSYALAR AS S%1 ON S.DOSYAID = (SELECT MIN(X.DOSYAID) FROM DOSYALAR AS X%1 "
                          "WHERE X.TESCILNO = B.FTDTESCILNO AND B.FTDTESCILNO <> '' AND %2 = %3)")
        .arg(dl.heldRead(), dl.day(QStringLiteral("X.TESCILTARIHI")), dl.day(QStringLiteral("B.FTDTESCILTARIHI")));
}

// Columns beyond date, series, number, kind and amounts, by source (the
// order of CariKaynaklar).
Kolonlar ekKolonlar(const Dialect& dl, int kaynak)
{
    switch (kaynak) {
    case 0: // debit notes
        return {{"FTCKAPALI", QStringLiteral("B.FTDKAPALI")},
                {"FTTESCILTARIHI", QStringLiteral("B.FTDTESCILTARIHI")},
                {"FTTESCILNO", dl.left(QStringLiteral("B.FTDTESCILNO"), 18)},
                {"FTDOSYAYIL", QStringLiteral("S.DOSYAYIL")},
                {"FTDOSYANO", QStringLiteral("S.DOSYANO")}};
    case 1: // invoices
        return {{"FTCKAPALI", QStringLiteral("B.FTKAPALI")},
                {"FTDOSYAYIL", QStringLiteral("B.FTDOSYAYIL")},
                {"FTDOSYANO", QStringLiteral("B.FTDOSYANO")},
                {"FTTESCILNO", dl.left(QStringLiteral("B.FTTESCILNO"), 18)},
                {"FTTESCILTARIHI", QStringLiteral("B.FTTESCILTARIHI")},
                {"FTEFATURATYPE", QStringLiteral("B.EFATURATYPE")}};
    case 3: // collection receipts
        return {{"FTFATURAID", QStringLiteral("B.FTTFATURAID")},
                {"FTKAPATILANFATURASTR", dl.left(QStringLiteral("B.FTTKAPATILANFATURASTR"), 15)}};
    default:
        return {};
    }
}

// Date, series, number and kind letter by source.
Kolonlar anaKolonlar(const Dialect& dl, int kaynak)
{
    switch (kaynak) {
    case 0:
        return {{"FTTARIH", QStringLiteral("B.FTDTARIH")}, {"FTSERI", QStringLiteral("''")},
                {"FTSERINO", QStringLiteral("B.FTDSIRANO")}, {"FTTURU", QStringLiteral("'D'")}};
    case 1:
        // Only the day of an invoice: it sorts before the other documents of that day.
        return {{"FTTARIH", dl.dayStart(QStringLiteral("B.FTFATURATARIHI"))},
                {"FTSERI", dl.left(QStringLiteral("B.FTFATURASERI"), 3)}, {"FTSERINO", QStringLiteral("B.FTFATURANO")},
                {"FTTURU", QStringLiteral("'F'")}};
    case 2:
        return {{"FTTARIH", QStringLiteral("B.FTTEDIYEMAKBUZUTARIHI")},
                {"FTSERI", dl.left(QStringLiteral("B.FTTEDIYEMAKBUZUSERINO"), 3)},
                {"FTSERINO", QStringLiteral("B.FTTEDIYEMAKBUZUSIRANO")}, {"FTTURU", QStringLiteral("'Y'")}};
    case 3:
        return {{"FTTARIH", QStringLiteral("B.FTTAHSILMAKBUZUTARIHI")},
                {"FTSERI", dl.left(QStringLiteral("B.FTTAHSILMAKBUZUSERINO"), 3)},
                {"FTSERINO", QStringLiteral("B.FTTAHSILMAKBUZUSIRANO")},
                {"FTTURU", QStringLiteral("CASE B.FTTAHSILTURU WHEN 0 THEN 'T' WHEN 1 THEN 'B' WHEN 2 THEN 'C' "
                                          "WHEN 3 THEN 'K' END")}};
    case 4:
        return {{"FTTARIH", QStringLiteral("B.FTVTARIH")}, {"FTSERI", QStringLiteral("''")},
                {"FTSERINO", QStringLiteral("B.FTVSIRANO")}, {"FTTURU", QStringLiteral("'V'")}};
    default:
        return {{"FTTARIH", QStringLiteral("B.FTVTARIH")}, {"FTSERI", QStringLiteral("''")},
                {"FTSERINO", QStringLiteral("B.FTVSIRANO")}, {"FTTURU", QStringLiteral("'Z'")}};
    }
}

Kolonlar tutarKolonlari(const CariKaynak& k, int doviz)
{
    const QString tutar = CariTutarSql(k, doviz, QStringLiteral("B."));
    switch (k.etki) {
    case CariEtki::Belge: {
        const QString kapali = QStringLiteral("B.") + QLatin1String(k.kapali) + QStringLiteral(" = 1");
        return {{"FTBORC", tutar},
                {"FTALACAK", QStringLiteral("CASE WHEN %1 THEN %2 ELSE 0 END").arg(kapali, tutar)},
                {"FTBAKIYE", QStringLiteral("CASE WHEN %1 THEN 0 ELSE %2 END").arg(kapali, tutar)}};
    }
    case CariEtki::Borc:
        return {{"FTBORC", tutar}, {"FTALACAK", QStringLiteral("0")}, {"FTBAKIYE", tutar}};
    case CariEtki::Alacak:
        break;
    }
    return {{"FTBORC", QStringLiteral("0")}, {"FTALACAK", tutar}, {"FTBAKIYE", QStringLiteral("0")}};
}

// The source's documents of the firm, the period and the currency.
QString kosulSql(const Dialect& dl, const CariKaynak& k, const RaporIstegi& d)
{
    const QString doviz = QStringLiteral("B.") + QLatin1String(k.doviz);
    QString sql = QStringLiteral("B.%1 = :FIRMA\nAND %2")
                      .arg(QLatin1String(k.firma),
                           TarihAraligiSql(dl, QStringLiteral("B.") + QLatin1String(k.tarih), d.ilk, d.son));
    if (k.iptal)
        sql += QStringLiteral("\nAND %1 <> 1").arg(BayrakSql(QStringLiteral("B.") + QLatin1String(k.iptal)));
    if (k.fatura && !d.taslakDahil)
        sql += QStringLiteral("\nAND ") + EFaturaTeslimKosulu();
    sql += QStringLiteral("\nAND (%1 = :DOVIZ OR %1 = :DOVIZ2)").arg(doviz);
    return sql;
}

QString insertSql(const Dialect& dl, int kaynak, const CariKaynak& k, const RaporIstegi& d)
{
    Kolonlar kolonlar{{"FTUSERID", QStringLiteral(":KULLANICI")}, {"FTFIRMAKODU", QStringLiteral(":FIRMAKODU")}};
    for (const Kolonlar& parca : {anaKolonlar(dl, kaynak), tutarKolonlari(k, d.dovizCinsi), ekKolonlar(dl, kaynak)})
        kolonlar.insert(kolonlar.end(), parca.begin(), parca.end());
    QStringList adlar, degerler;
    for (const auto& [ad, deger] : kolonlar) {
        adlar << QLatin1String(ad);
        degerler << deger;
    }
    // The reads keep what they read to the end of the caller's moment (ReadingMoment.h).
    return QStringLiteral("INSERT INTO FTCARIHAREKET (%1)\nSELECT %2\nFROM %3 AS B%4%5\nWHERE %6")
        .arg(adlar.join(u','), degerler.join(QStringLiteral(", ")), QLatin1String(k.tablo), dl.heldRead(),
             kaynak == 0 ? dekontDosyasiJoin(dl) : QString(), kosulSql(dl, k, d));
}

QVariantMap parametreler(int kullaniciId, const RaporIstegi& d)
{
    return {{QStringLiteral("KULLANICI"), kullaniciId},
            {QStringLiteral("FIRMAKODU"), d.firma},
            {QStringLiteral("FIRMA"), d.firma},
            {QStringLiteral("DOVIZ"), d.dovizCinsi},
            {QStringLiteral("DOVIZ2"), IkinciDoviz(d.dovizCinsi)}};
}

} // namespace

void CariHareketSil(Connection& c, int kullaniciId)
{
    c.exec(QStringLiteral("DELETE FROM FTCARIHAREKET WHERE FTUSERID = :KULLANICI"), {{QStringLiteral("KULLANICI"), kullaniciId}});
}

namespace {

// One INSERT … SELECT per source, inside the caller's transaction.
int kaynaklariYaz(Connection& c, int kullaniciId, const RaporIstegi& d, const std::function<void()>& kaynakYazildi)
{
    const QVariantMap p = parametreler(kullaniciId, d);
    int satir = 0;
    const auto kaynaklar = CariKaynaklar();
    for (int i = 0; i < int(kaynaklar.size()); ++i) {
        c.exec(insertSql(c.dialect(), i, kaynaklar[std::size_t(i)], d), p);
        satir += qMax(0, c.rowsAffected());
        if (kaynakYazildi)
            kaynakYazildi();
    }
    return satir;
}

} // namespace

int CariHareketYaz(Connection& c, int kullaniciId, const RaporIstegi& d, const std::function<void()>& kaynakYazildi)
{
    // The user's rows of the last run go only with the whole new set in place.
    Transaction t(c, true);
    CariHareketSil(c, kullaniciId);
    const int satir = kaynaklariYaz(c, kullaniciId, d, kaynakYazildi);
    t.commit();
    return satir;
}

CariHareketParcasi CariHareketParcasiYaz(Connection& c, int kullaniciId, const RaporIstegi& gunler,
                                         const std::function<void()>& kaynakYazildi)
{
    // The table's ids only grow, so the part's rows are the user's rows
    // above the highest id there was before them.
    Transaction t(c, true);
    CariHareketParcasi parca;
    parca.oncesi = c.scalar(QStringLiteral("SELECT MAX(FTCARIHAREKETID) FROM FTCARIHAREKET")).toLongLong();
    parca.satir = kaynaklariYaz(c, kullaniciId, gunler, kaynakYazildi);
    t.commit();
    return parca;
}

QString CariHareketParcasiSql(const Dialect& dl)
{
    return Select{.from = {QStringLiteral("FTCARIHAREKET")},
                  .where = {QStringLiteral("FTCARIHAREKETID > :SONID"), QStringLiteral("FTUSERID = :FTUSERID")},
                  .orderBy = {{QStringLiteral("FTTARIH")}, OrderTerm::byText(QStringLiteral("FTTURU")),
                              OrderTerm::byText(QStringLiteral("FTSERI")), {QStringLiteral("FTSERINO")}}}
        .sql(dl);
}

} // namespace kf
