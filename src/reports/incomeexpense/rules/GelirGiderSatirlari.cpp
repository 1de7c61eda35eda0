#include "reports/incomeexpense/rules/GelirGiderSatirlari.h"

#include <QDateTime>
#include <QStringList>

#include "platform/Connection.h"
#include "platform/Dialect.h"
#include "platform/StatementPulse.h"
#include "platform/DeleteInParts.h"
#include "platform/PartedRewrite.h"
#include "reports/engine/Preparer.h"
#include "reports/statement/rules/CariKaynaklar.h"

namespace kf {

namespace {

// Rows' ids per range of the deletion of the user's last rows.
constexpr int kSilmeParcasi = 20000;

// One source: its table, date column, the values of the work table's columns
// in their order (GELIRGIDER … KAPALI) and the conditions beside the period.
struct Kaynak {
    const char* tablo;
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
        {"FTFATURA", "FTFATURATARIHI",
         {"0", "0", "FTFATURATARIHI",
          "LEFT(CASE EFATURATYPE WHEN 0 THEN " + metin({"FTFATURASERI", "CAST(FTFATURANO AS varchar(12))"}) +
              " WHEN 1 THEN EFATURAINVOICEID WHEN 2 THEN EFATURAINVOICEID ELSE '' END, 24)",
          "FTADRESID", "FTLIRATURU", "0", "FTKDV", "FTKDVTUTARI",
          "CASE WHEN FTKAPALI = 1 THEN FTTOPLAMTUTAR ELSE 0 END", "FTKAPALI"},
         "(FTLIRATURU = 0 OR FTLIRATURU = 1) AND ISNULL(FTIPTAL, 0) <> 1", true, 1},
        // Cash, bank transfer, cheque; a credit-card collection reaches a bank
        // account as a transfer does.
        {"FTTAHSILMAKBUZU", "FTTAHSILMAKBUZUTARIHI",
         {"0", "CASE FTTAHSILTURU WHEN 0 THEN 1 WHEN 1 THEN 2 WHEN 2 THEN 3 WHEN 3 THEN 2 END", "FTTAHSILMAKBUZUTARIHI",
          "LEFT(CASE FTTAHSILTURU WHEN 0 THEN " +
              metin({"FTTAHSILMAKBUZUSERINO", "CAST(FTTAHSILMAKBUZUSIRANO AS varchar(12))"}) +
              " WHEN 2 THEN FTTCEKNO ELSE " + metin({"FTTMBANKA", "' '", "FTTMBANKAHESAPNO"}) + " END, 24)",
          "FTTMFIRMA", "FTTMLIRATURU", "0", "0", "0", "FTTMTOPLAMTUTAR", kKapali},
         "(FTTMLIRATURU = 0 OR FTTMLIRATURU = 1)", false, 2},
        {"FTDEKONT", "FTDTARIH",
         {"0", "4", "FTDTARIH", "CAST(FTDSIRANO AS varchar(12))", "FTDFIRMA", "FTDLIRATURU", "0", "0", "0",
          "FTDTOPLAMTUTAR", "FTDKAPALI"},
         "(FTDLIRATURU = 0 OR FTDLIRATURU = 1) AND FTDKAPALI = 1 AND ISNULL(FTDIPTAL, 0) <> 1", false, 3},
        {"FTTEDIYEMAKBUZU", "FTTEDIYEMAKBUZUTARIHI",
         {"0", "5", "FTTEDIYEMAKBUZUTARIHI",
          "LEFT(" + metin({"FTTEDIYEMAKBUZUSERINO", "CAST(FTTEDIYEMAKBUZUSIRANO AS varchar(12))"}) + ", 24)",
          "FTTDFIRMA", "FTTDLIRATURU", "0", "0", "0", "FTTDTOPLAMTUTAR", kKapali},
         "(FTTDLIRATURU = 0 OR FTTDLIRATURU = 1)", false, 0},
        {"FTVIRMAN", "FTVTARIH",
         {"0", "9", "FTVTARIH", "CAST(FTVSIRANO AS varchar(12))", "FTVAKTARANFIRMAID", "FTVLIRATURU", "0", "0", "0",
          "FTVTUTAR", kKapali},
         "(FTVLIRATURU = 0 OR FTVLIRATURU = 1)", false, 0},
        {"FTVIRMAN", "FTVTARIH",
         {"1", "10", "FTVTARIH", "CAST(FTVSIRANO AS varchar(12))", "FTVAKTARILANFIRMAID", "FTVLIRATURU", "0", "0", "0",
          "FTVTUTAR", kKapali},
         "(FTVLIRATURU = 0 OR FTVLIRATURU = 1)", false, 4},
        {"FTGIDERFATURASI", "FATURATARIHI",
         {"1", "6", "FATURATARIHI", "LEFT(FATURANO, 24)", "ADRESID", tl, "TUTAR", "KDVORAN", "KDVTUTAR",
          "CASE WHEN KAPALI = 1 THEN TOPLAMTUTAR ELSE 0 END", "KAPALI"},
         {}, false, 5},
        {"FTODEMEMAKBUZU", "TARIHI",
         {"1", "7", "TARIHI", "CAST(FTODEMEMAKBUZUID AS varchar(12))", "ADRESID", tl, "0", "0", "0", "TUTAR", kKapali},
         {}, false, 6},
        {"FTGIDERFISI", "FISTARIHI",
         {"1", "8", "FISTARIHI", "LEFT(FISNO, 24)", "0", tl, "TUTAR", "KDVORAN", "KDVTUTAR", "TOPLAMTUTAR", kKapali},
         {}, false, 7},
    };
}

} // namespace

int GelirGiderSatirlariYaz(Connection& c, int kullaniciId, const GelirGiderDonemi& d,
                           const std::function<void(int)>& adim, const std::function<bool(double)>& devam)
{
    bool durdu = false;
    auto sor = [&](double oran) {
        if (durdu || (devam && !devam(oran)))
            durdu = true;
        return !durdu;
    };
    // A statement that runs long still hands the progress its turns (and can be stopped).
    const auto adimla = [&](const QString& sql, const QVariantMap& p, const std::function<bool()>& nabizda) {
        try {
            const StatementPulse nabiz(c, 50, nabizda);
            c.exec(sql, p);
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
    // the server, a statement (a month of one source) at a time on the
    // embedded file, where a run that does not end takes its rows away again.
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
    // A month at a time: a year of a large office moves the progress twelve
    // times per source even where no statement reports its own progress.
    QList<QDate> aylar;
    for (QDate ay = bas; ay < son; ay = ay.addMonths(1))
        aylar << ay;
    const QList<Kaynak> ks = kaynaklar();
    const double toplam = double(ks.size() * aylar.size());
    double bitti = 0;
    int satir = 0;
    for (const Kaynak& k : ks) {
        QString sql = QStringLiteral("INSERT INTO FTGELIRGIDERRAPORTEMP (KULLANICIID, GELIRGIDER, BELGETIPI, BELGETARIHI, "
                                     "BELGENO, ADRESID, DOVIZCINSI, TUTAR, KDVORAN, KDVTUTAR, TOPLAMTUTAR, KAPALI)\n"
                                     "SELECT :KULLANICI, %1\nFROM %2%3\nWHERE %4 >= :BAS AND %4 < :SON")
                          .arg(k.degerler.join(QStringLiteral(", ")), QLatin1String(k.tablo), c.dialect().nolock(),
                               QLatin1String(k.tarih));
        if (!k.kosul.isEmpty())
            sql += QStringLiteral(" AND ") + k.kosul;
        if (k.fatura && !d.taslakDahil)
            sql += QStringLiteral(" AND ") + EFaturaTeslimKosulu();
        for (const QDate& ay : aylar) {
            if (!sor(bitti / toplam))
                throw report::Cancelled();
            const QVariantMap p{{QStringLiteral("KULLANICI"), kullaniciId},
                                {QStringLiteral("BAS"), QDateTime(ay, QTime(0, 0))},
                                {QStringLiteral("SON"), QDateTime(qMin(ay.addMonths(1), son), QTime(0, 0))}};
            yazim.part([&] {
                adimla(sql, p, [&] { return sor(bitti / toplam); });
                satir += qMax(0, c.rowsAffected());
            });
            ++bitti;
        }
        if (k.adim && adim)
            adim(k.adim);
    }
    yazim.finish();
    return satir;
}

} // namespace kf
