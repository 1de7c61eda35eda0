#include "reports/incomeexpense/rules/GelirGiderSatirlari.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QStringList>
#include <utility>

#include "platform/Connection.h"
#include "platform/Dialect.h"
#include "platform/WorkTableWrites.h"
#include "platform/StatementPulse.h"
#include "platform/DeleteInParts.h"
#include "platform/PartedRewrite.h"
#include "reports/engine/Preparer.h"
#include "reports/statement/rules/CariKaynaklar.h"

namespace kf {

namespace {

// Rows' ids per range of the deletion of the user's last rows.
constexpr int kSilmeParcasi = 20000;

// Documents' ids per part of the rows written (see GelirGiderParcasiAyarla).
int g_yazmaParcasi = 2500;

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

// The parts as one text, a null part as nothing; with "+", as SQL Server 2008
// joins texts (CONCAT came in 2012). A part in quotes is a constant.
QString metin(std::initializer_list<const char*> parcalar)
{
    QStringList out;
    for (const char* p : parcalar)
        out << (*p == '\'' ? QString::fromLatin1(p) : QStringLiteral("ISNULL(%1, '')").arg(QLatin1String(p)));
    return out.join(QStringLiteral(" + "));
}

QList<Kaynak> kaynaklar()
{
    const QString tl = QStringLiteral("1");
    return {
        {"FTFATURA", "FTFATURAID", "FTFATURATARIHI",
         {"0", "0", "FTFATURATARIHI",
          "LEFT(CASE EFATURATYPE WHEN 0 THEN " + metin({"FTFATURASERI", "CAST(FTFATURANO AS varchar(12))"}) +
              " WHEN 1 THEN EFATURAINVOICEID WHEN 2 THEN EFATURAINVOICEID ELSE '' END, 24)",
          "FTADRESID", "FTLIRATURU", "0", "FTKDV", "FTKDVTUTARI",
          "CASE WHEN FTKAPALI = 1 THEN FTTOPLAMTUTAR ELSE 0 END", "FTKAPALI"},
         "(FTLIRATURU = 0 OR FTLIRATURU = 1) AND ISNULL(FTIPTAL, 0) <> 1", true, 1},
        // Cash, bank transfer, cheque; a credit-card collection reaches a bank
        // account as a transfer does.
        {"FTTAHSILMAKBUZU", "FTTAHSILMAKBUZUID", "FTTAHSILMAKBUZUTARIHI",
         {"0", "CASE FTTAHSILTURU WHEN 0 THEN 1 WHEN 1 THEN 2 WHEN 2 THEN 3 WHEN 3 THEN 2 END", "FTTAHSILMAKBUZUTARIHI",
          "LEFT(CASE FTTAHSILTURU WHEN 0 THEN " +
              metin({"FTTAHSILMAKBUZUSERINO", "CAST(FTTAHSILMAKBUZUSIRANO AS varchar(12))"}) +
              " WHEN 2 THEN FTTCEKNO ELSE " + metin({"FTTMBANKA", "' '", "FTTMBANKAHESAPNO"}) + " END, 24)",
          "FTTMFIRMA", "FTTMLIRATURU", "0", "0", "0", "FTTMTOPLAMTUTAR", kKapali},
         "(FTTMLIRATURU = 0 OR FTTMLIRATURU = 1)", false, 2},
        {"FTDEKONT", "FTDEKONTID", "FTDTARIH",
         {"0", "4", "FTDTARIH", "CAST(FTDSIRANO AS varchar(12))", "FTDFIRMA", "FTDLIRATURU", "0", "0", "0",
          "FTDTOPLAMTUTAR", "FTDKAPALI"},
         "(FTDLIRATURU = 0 OR FTDLIRATURU = 1) AND FTDKAPALI = 1 AND ISNULL(FTDIPTAL, 0) <> 1", false, 3},
        {"FTTEDIYEMAKBUZU", "FTTEDIYEMAKBUZUID", "FTTEDIYEMAKBUZUTARIHI",
         {"0", "5", "FTTEDIYEMAKBUZUTARIHI",
          "LEFT(" + metin({"FTTEDIYEMAKBUZUSERINO", "CAST(FTTEDIYEMAKBUZUSIRANO AS varchar(12))"}) + ", 24)",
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
         {"1", "6", "FATURATARIHI", "LEFT(FATURANO, 24)", "ADRESID", tl, "TUTAR", "KDVORAN", "KDVTUTAR",
          "CASE WHEN KAPALI = 1 THEN TOPLAMTUTAR ELSE 0 END", "KAPALI"},
         {}, false, 5},
        {"FTODEMEMAKBUZU", "FTODEMEMAKBUZUID", "TARIHI",
         {"1", "7", "TARIHI", "CAST(FTODEMEMAKBUZUID AS varchar(12))", "ADRESID", tl, "0", "0", "0", "TUTAR", kKapali},
         {}, false, 6},
        {"FTGIDERFISI", "GIDERFISIID", "FISTARIHI",
         {"1", "8", "FISTARIHI", "LEFT(FISNO, 24)", "0", tl, "TUTAR", "KDVORAN", "KDVTUTAR", "TOPLAMTUTAR", kKapali},
         {}, false, 7},
    };
}

} // namespace

int GelirGiderParcasiAyarla(int belge) { return std::exchange(g_yazmaParcasi, qMax(1, belge)); }

int GelirGiderSatirlariYaz(Connection& c, int kullaniciId, const GelirGiderDonemi& d,
                           const std::function<void(int)>& adim, const std::function<bool(double)>& devam)
{
    bool durdu = false;
    auto sor = [&](double oran) {
        if (durdu || (devam && !devam(oran)))
            durdu = true;
        return !durdu;
    };
    // A statement that runs long still hands the progress its turns (and can
    // be stopped); `oku` reads what a SELECT answers.
    const auto adimla = [&](const QString& sql, const QVariantMap& p, const std::function<bool()>& nabizda,
                            const std::function<void(QSqlQuery&)>& oku) {
        try {
            const StatementPulse nabiz(c, 50, nabizda);
            if (oku) {
                QSqlQuery q = c.query(sql, p);
                oku(q);
            } else {
                c.exec(sql, p);
            }
        } catch (const DbError&) {
            if (durdu)
                throw report::Cancelled();
            throw;
        }
    };
    // A stop asked before anything runs leaves the rows of the last run.
    if (!sor(0))
        throw report::Cancelled();
    const auto sil = [&c, kullaniciId] {
        deleteInParts(c, QStringLiteral("FTGELIRGIDERRAPORTEMP"), QStringLiteral("TEMPID"),
                      QStringLiteral("KULLANICIID = :KULLANICI"), {{QStringLiteral("KULLANICI"), kullaniciId}},
                      kSilmeParcasi);
    };
    // A year of a large office takes tens of seconds: whole or not at all on
    // the server, a part (a range of one source's documents) at a time on the
    // embedded file, where a run that does not end takes its rows away again.
    // A year's rows make a log of hundreds of megabytes: their commits need
    // not wait for the disk (WorkTableWrites.h).
    const WorkTableWrites beklemeden(c);
    PartedRewrite yazim(c, sil);
    yazim.apart([&] {
        try {
            const StatementPulse nabiz(c, 50, std::function<bool()>([&] { return sor(0); }));
            sil();
        } catch (const DbError&) {
            if (durdu)
                throw report::Cancelled();
            throw;
        }
    });
    const QDate bas(d.yil, d.ay == 0 ? 1 : d.ay, 1);
    const QDate son = d.ay == 0 ? bas.addYears(1) : bas.addMonths(1);
    const QVariantMap donem{{QStringLiteral("KULLANICI"), kullaniciId},
                            {QStringLiteral("BAS"), QDateTime(bas, QTime(0, 0))},
                            {QStringLiteral("SON"), QDateTime(son, QTime(0, 0))}};
    const QList<Kaynak> ks = kaynaklar();
    double bitti = 0; // sources done, and the share of the one under way
    int satir = 0;
    for (const Kaynak& k : ks) {
        const QString tablo = QLatin1String(k.tablo), anahtar = QLatin1String(k.anahtar), tarih = QLatin1String(k.tarih);
        QString kosul = QStringLiteral("%1 >= :BAS AND %1 < :SON").arg(tarih);
        if (!k.kosul.isEmpty())
            kosul += QStringLiteral(" AND ") + k.kosul;
        if (k.fatura && !d.taslakDahil)
            kosul += QStringLiteral(" AND ") + EFaturaTeslimKosulu();
        // A part is a range of the documents' ids: however many of them a
        // day or a month holds, a part writes at most that many rows (a
        // month of a large office's invoices held every other workstation's
        // save for two seconds). The period's documents are found once by
        // its date's index; each part then by its ids alone.
        qint64 ilk = 0, sonId = -1;
        adimla(QStringLiteral("SELECT MIN(%1), MAX(%1) FROM %2%3 WHERE %4").arg(anahtar, tablo, c.dialect().nolock(), kosul),
               donem, [&] { return sor(bitti / double(ks.size())); }, [&](QSqlQuery& q) {
                   if (q.next() && !q.value(0).isNull()) {
                       ilk = q.value(0).toLongLong();
                       sonId = q.value(1).toLongLong();
                   }
               });
        const QString sql = QStringLiteral("INSERT INTO FTGELIRGIDERRAPORTEMP (KULLANICIID, GELIRGIDER, BELGETIPI, BELGETARIHI, "
                                           "BELGENO, ADRESID, DOVIZCINSI, TUTAR, KDVORAN, KDVTUTAR, TOPLAMTUTAR, KAPALI)\n"
                                           "SELECT :KULLANICI, %1\nFROM %2%3\nWHERE %4 >= :PARCA_ILK AND %4 < :PARCA_SON AND %5")
                                .arg(k.degerler.join(QStringLiteral(", ")), tablo,
                                     c.dialect().byKeyOnly() + c.dialect().nolock(), anahtar, kosul);
        const double aralik = double(sonId - ilk + 1);
        for (qint64 a = ilk; a <= sonId; a += g_yazmaParcasi) {
            const double kaynaktan = double(a - ilk) / aralik;
            if (!sor((bitti + kaynaktan) / double(ks.size())))
                throw report::Cancelled();
            QVariantMap p = donem;
            p.insert(QStringLiteral("PARCA_ILK"), a);
            p.insert(QStringLiteral("PARCA_SON"), a + g_yazmaParcasi);
            yazim.part([&] {
                adimla(sql, p, [&] { return sor((bitti + kaynaktan) / double(ks.size())); }, {});
                satir += qMax(0, c.rowsAffected());
            });
        }
        ++bitti;
        if (k.adim && adim)
            adim(k.adim);
    }
    yazim.finish();
    return satir;
}

} // namespace kf
