/*
 * Keeps the demo's e-invoice integrator on a loopback address. Seeding sets the service and a
 * loopback URL on every FTSABIT row. A later address write needs both the stored URL and the new
 * one to pass the loopback test, so a row pointing elsewhere stays as it is. Alongside, it tells
 * which demo tax numbers count as e-Arşiv clients and builds the alias list for the rest.
 */
#include "DemoEntegrator.h"

#include "DemoYazici.h"

#include <QHostAddress>
#include <QSqlQuery>
#include <QUrl>

namespace kf::standin {

namespace {

constexpr int kTurkkepServisi = 2; // EFATURASERVICE

// KARADENİZ MAKİNE: a client with customs files that takes e-Arşiv invoices.
constexpr const char* kEArsivMusterileri[] = {"6090054321"};

bool geriDonusAdresi(const QString& adres)
{
    const QUrl u(adres.trimmed());
    if (!u.isValid() || u.host().isEmpty())
        return false;
    if (u.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress a(u.host());
    return !a.isNull() && a.isLoopback();
}

} // namespace

void DemoEntegratorAyarla(Yazici& y)
{
    // No WHERE, so every settings row is changed.
    y.db().exec(QStringLiteral("UPDATE FTSABIT SET EFATURASERVICE = :S, EFATURATURKKEPSERVICEURL = :U"),
                {{QStringLiteral("S"), kTurkkepServisi},
                 {QStringLiteral("U"), QStringLiteral("http://127.0.0.1/EFaturaEntegrasyon2.asmx")}});
}

bool DemoEntegratoru(Connection& db)
{
    return geriDonusAdresi(db.scalar(QStringLiteral("SELECT EFATURATURKKEPSERVICEURL FROM FTSABIT")).toString());
}

bool DemoEntegratorAdresiYaz(Connection& db, const QString& adres, const QString& kullanici, const QString& sifre)
{
    if (!DemoEntegratoru(db) || !geriDonusAdresi(adres))
        return false;
    db.exec(QStringLiteral("UPDATE FTSABIT SET EFATURATURKKEPSERVICEURL = :U, EFATURAUSERNAMETKEP = :K, "
                           "EFATURAPASSWORDTKEP = :P"),
            {{QStringLiteral("U"), adres.trimmed()}, {QStringLiteral("K"), kullanici}, {QStringLiteral("P"), sifre}});
    return true;
}

bool DemoEFaturaKullanicisi(const QString& vergiNo)
{
    // Exact match after trimming; only listed numbers give false.
    for (const char* v : kEArsivMusterileri)
        if (vergiNo.trimmed() == QLatin1String(v))
            return false;
    return true;
}

QStringList DemoEtiketleri(Connection& db)
{
    QStringList v;
    QSqlQuery q = db.query(QStringLiteral("SELECT VERGINO FROM ADRES WHERE ADRESSAHIBICINSI = 0 AND VERGINO IS NOT NULL "
                                          "ORDER BY ADRESID"));
    while (q.next()) {
        const QString vkn = q.value(0).toString().trimmed();
        if (!vkn.isEmpty() && DemoEFaturaKullanicisi(vkn))
            v << QStringLiteral("%1=urn:mail:defaultpk@%1.example").arg(vkn);
    }
    return v;
}

} // namespace kf::standin
