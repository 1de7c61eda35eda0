#include "reports/incomeexpense/rules/GelirGiderSatirlari.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QStringList>
#include <algorithm>

#include "platform/Connection.h"
#include "platform/Dialect.h"
#include "platform/WorkTableWrites.h"
#include "platform/StatementPulse.h"
#include "platform/ReadingMoment.h"
#include "platform/Transaction.h"
#include "reports/engine/Preparer.h"
#include "reports/statement/rules/CariKaynaklar.h"

namespace kf {

namespace {

// One source: its table, key and date column, the values of the work table's
// columns in their order (GELIRGIDER … KAPALI) and the conditions beside the
// period.
struct Kaynak {
    const char* tablo;
    const char* anahtar;
    const char* tarih;
    QStringList degerler;
    QString kosul;
    bool fatura = false;
    int adim = 0; // the progress step after it (0: none)
};

const QString kKapali = QStringLiteral("1");

// The parts as one text, a null part as nothing (SQL Server 2008 joins
// texts with "+", CONCAT came in 2012). A part in quotes is a constant.
QString metin(const Dialect& d, std::initializer_list<const char*> parcalar)
{
    QStringList out;
    for (const char* p : parcalar)
        out << (*p == '\'' ? QString::fromLatin1(p) : d.ifNull(QLatin1String(p), QStringLiteral("''")));
    return d.joinText(out);
}

QList<Kaynak> kaynaklar(const Dialect& d)
{
    const QString tl = QStringLiteral("1");
    const QString iptalDegil = QStringLiteral(" <> 1");
    return {
        {"FTFATURA", "FTFATURAID", "FTFATURATARIHI",
         {"0", "0", "FTFATURATARIHI",
          d.left("CASE EFATURATYPE WHEN 0 THEN " + metin(d, {"FTFATURASERI", "CAST(FTFATURANO AS varchar(12))"}) +
                     " WHEN 1 THEN EFATURAINVOICEID WHEN 2 THEN EFATURAINVOICEID ELSE '' END",
                 24),
          "FTADRESID", "FTLIRATURU", "0", "FTKDV", "FTKDVTUTARI",
          "CASE WHEN FTKAPALI = 1 THEN FTTOPLAMTUTAR ELSE 0 END", "FTKAPALI"},
         "(FTLIRATURU = 0 OR FTLIRATURU = 1) AND " + d.ifNull("FTIPTAL", "0") + iptalDegil, true, 1},
        // Cash, bank transfer, cheque; a credit-card collection reaches a bank
        // account as a transfer does.
        {"FTTAHSILMAKBUZU", "FTTAHSILMAKBUZUID", "FTTAHSILMAKBUZUTARIHI",
         {"0", "CASE FTTAHSILTURU WHEN 0 THEN 1 WHEN 1 THEN 2 WHEN 2 THEN 3 WHEN 3 THEN 2 END", "FTTAHSILMAKBUZUTARIHI",
          d.left("CASE FTTAHSILTURU WHEN 0 THEN " +
                     metin(d, {"FTTAHSILMAKBUZUSERINO", "CAST(FTTAHSILMAKBUZUSIRANO AS varchar(12))"}) +
                     " WHEN 2 THEN FTTCEKNO ELSE " + metin(d, {"FTTMBANKA", "' '", "FTTMBANKAHESAPNO"}) + " END",
                 24),
          "FTTMFIRMA", "FTTMLIRATURU", "0", "0", "0", "FTTMTOPLAMTUTAR", kKapali},
         "(FTTMLIRATURU = 0 OR FTTMLIRATURU = 1)", false, 2},
        {"FTDEKONT", "FTDEKONTID", "FTDTARIH",
         {"0", "4", "FTDTARIH", "CAST(FTDSIRANO AS varchar(12))", "FTDFIRMA", "FTDLIRATURU", "0", "0", "0",
          "FTDTOPLAMTUTAR", "FTDKAPALI"},
         "(FTDLIRATURU = 0 OR FTDLIRATURU = 1) AND FTDKAPALI = 1 AND " + d.ifNull("FTDIPTAL", "0") + iptalDegil, false,
         3},
        {"FTTEDIYEMAKBUZU", "FTTEDIYEMAKBUZUID", "FTTEDIYEMAKBUZUTARIHI",
         {"0", "5", "FTTEDIYEMAKBUZUTARIHI",
          d.left(metin(d, {"FTTEDIYEMAKBUZUSERINO", "CAST(FTTEDIYEMAKBUZUSIRANO AS varchar(12))"}), 24),
          "FTTDFIRMA", "FTTDLIRATURU", "0", "0", "0", "FTTDTOPLAMTUTAR", kKapali},
         "(FTTDLIRATURU = 0 OR FTTDLIRATURU = 1)", false, 0},
        {"FTVIRMAN", "FTVIRMANID", "FTVTARIH",
         {"0", "9", "FTVTARIH", "CAST(FTVSIRANO AS varchar(12))", "FTVAKTARANFIRMAID", "FTVLIRATURU", "0", "0", "0",
          "FTVTUTAR", kKapali},
         "(FTVLIRATURU = 0 OR FTVLIRATURU = 1)", false, 0},
        {"FTVIRMAN", "FTVIRMANID", "FTVTARIH",
         {"1", "10", "FTVTARIH", "CAST(FTVSIRANO AS varchar(12))", "FTVAKTARILANFIRMAID", "FTVLIRATURU", "0", "0", "0",
          "FTVTUTAR", kKapali},
         "(FTVLIRATURU = 0 OR FTVLIRATURU = 1)", false, 4},
        {"FTGIDERFATURASI", "GIDERFATURASIID", "FATURATARIHI",
         {"1", "6", "FATURATARIHI", d.left("FATURANO", 24), "ADRESID", tl, "TUTAR", "KDVORAN", "KDVTUTAR",
          "CASE WHEN KAPALI = 1 THEN TOPLAMTUTAR ELSE 0 END", "KAPALI"},
         {}, false, 5},
        {"FTODEMEMAKBUZU", "FTODEMEMAKBUZUID", "TARIHI",
         {"1", "7", "TARIHI", "CAST(FTODEMEMAKBUZUID AS varchar(12))", "ADRESID", tl, "0", "0", "0", "TUTAR", kKapali},
         {}, false, 6},
        {"FTGIDERFISI", "GIDERFISIID", "FISTARIHI",
         {"1", "8", "FISTARIHI", d.left("FISNO", 24), "0", tl, "TUTAR", "KDVORAN", "KDVTUTAR", "TOPLAMTUTAR", kKapali},
         {}, false, 7},
    };
}

// The conditions of a source beside its period's dates.
QString kosulu(const Kaynak& k, const GelirGiderDonemi& d)
{
    QString kosul = k.kosul;
    if (k.fatura && !d.taslakDahil)
        kosul += (kosul.isEmpty() ? QString() : QStringLiteral(" AND ")) + EFaturaTeslimKosulu();
    return kosul.isEmpty() ? QString() : QStringLiteral(" AND ") + kosul;
}

// The source's rows of the documents dated in [:BAS, :SON). Its reads keep
// what they read to the end of the moment the caller holds (ReadingMoment.h).
QString insertSql(const Connection& c, const Kaynak& k, const GelirGiderDonemi& d)
{
    return QStringLiteral("INSERT INTO FTGELIRGIDERRAPORTEMP (KULLANICIID, GELIRGIDER, BELGETIPI, BELGETARIHI, "
                          "BELGENO, ADRESID, DOVIZCINSI, TUTAR, KDVORAN, KDVTUTAR, TOPLAMTUTAR, KAPALI)\n"
                          "SELECT :KULLANICI, %1\nFROM %2%3\nWHERE %4 >= :BAS AND %4 < :SON%5")
        .arg(k.degerler.join(QStringLiteral(", ")), QLatin1String(k.tablo), c.dialect().heldRead(),
             QLatin1String(k.tarih), kosulu(k, d));
}

QVariantMap gunler(int kullaniciId, const QDateTime& ilk, const QDateTime& sonraki)
{
    return {{QStringLiteral("KULLANICI"), kullaniciId}, {QStringLiteral("BAS"), ilk}, {QStringLiteral("SON"), sonraki}};
}

QDateTime basi(const GelirGiderDonemi& d) { return GelirGiderBasi(d).startOfDay(); }
QDateTime sonu(const GelirGiderDonemi& d) { return GelirGiderSonu(d).startOfDay(); }

} // namespace

QDate GelirGiderBasi(const GelirGiderDonemi& d) { return QDate(d.yil, d.ay == 0 ? 1 : d.ay, 1); }

QDate GelirGiderSonu(const GelirGiderDonemi& d)
{
    const QDate bas = GelirGiderBasi(d);
    return d.ay == 0 ? bas.addYears(1) : bas.addMonths(1);
}

int GelirGiderAnlariYaz(Connection& c, int kullaniciId, const GelirGiderDonemi& d, const QDateTime& ilk,
                        const QDateTime& sonraki)
{
    const QVariantMap p = gunler(kullaniciId, std::max(ilk, basi(d)), std::min(sonraki, sonu(d)));
    int satir = 0;
    for (const Kaynak& k : kaynaklar(c.dialect())) {
        c.exec(insertSql(c, k, d), p);
        satir += qMax(0, c.rowsAffected());
    }
    return satir;
}

int GelirGiderSatirlariYaz(Connection& c, int kullaniciId, const GelirGiderDonemi& d,
                           const std::function<void(int)>& adim, const std::function<bool(double)>& devam,
                           const std::function<void(Connection&)>& anIcinde)
{
    bool durdu = false;
    auto sor = [&](double oran) {
        if (durdu || (devam && !devam(oran)))
            durdu = true;
        return !durdu;
    };
    // A statement that runs long still hands the progress its turns (and can
    // be stopped).
    const auto adimla = [&](const std::function<void()>& is, double oran) {
        try {
            const StatementPulse nabiz(c, 50, std::function<bool()>([&] { return sor(oran); }));
            is();
        } catch (const DbError&) {
            if (durdu)
                throw report::Cancelled();
            throw;
        }
    };
    // A stop asked before anything runs leaves the rows of the last run.
    if (!sor(0))
        throw report::Cancelled();
    // One transaction: the user's rows of the last run go only with the whole
    // new set in place, and the reads keep what they read to its end, so the
    // rows are the documents of one moment.
    const WorkTableWrites beklemeden(c);
    MomentTransaction t(c);
    adimla([&] {
        c.exec(QStringLiteral("DELETE FROM FTGELIRGIDERRAPORTEMP WHERE KULLANICIID = :KULLANICI"),
               {{QStringLiteral("KULLANICI"), kullaniciId}});
    }, 0);
    const QVariantMap p = gunler(kullaniciId, basi(d), sonu(d));
    const QList<Kaynak> ks = kaynaklar(c.dialect());
    int satir = 0;
    for (int i = 0; i < ks.size(); ++i) {
        const double oran = double(i) / double(ks.size());
        if (!sor(oran))
            throw report::Cancelled();
        adimla([&] {
            c.exec(insertSql(c, ks[i], d), p);
            satir += qMax(0, c.rowsAffected());
        }, oran);
        if (ks[i].adim && adim)
            adim(ks[i].adim);
    }
    if (anIcinde)
        anIcinde(c);
    t.commit();
    return satir;
}

} // namespace kf
