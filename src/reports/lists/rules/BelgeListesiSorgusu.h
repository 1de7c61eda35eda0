#pragma once
#include <QDate>
#include <QString>
#include <QVariantMap>

namespace kf {

struct BelgeListesi;

// What a run of a list asks for.
struct ListeIstegi {
    QDate ilk;
    QDate son;
    int dovizCinsi = 1;       // 1 TRY, 2 USD, 3 EUR
    int firma = 0;            // the screen's chosen firm, 0 none
    bool firmaBazinda = false; // "Tahsilat,Tediye,Dekont listeleri firma bazında alınsın"
    bool taslakDahil = false;  // undelivered e-invoices counted too
};

// The condition that keeps delivered e-invoices and paper invoices only.
QString TeslimEdilmisFaturaKosulu();

// The list's statement: its fields, the period, its own condition, the two
// currencies and, as the request asks, the firm and the e-invoice condition.
// Every value is a bound parameter (BelgeListesiParametreleri).
QString BelgeListesiSorgusu(const BelgeListesi& t, const ListeIstegi& istek);
QVariantMap BelgeListesiParametreleri(const BelgeListesi& t, const ListeIstegi& istek);

} // namespace kf
