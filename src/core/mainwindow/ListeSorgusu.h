#pragma once
// The statement of a main-window list, described by its parts: its table
// and columns (the select), its period and conditions (the where; a search
// puts its own condition in their place), its order with each term's
// direction. The dataset's SQL and every page its window reads are written
// from this one description by the connection's dialect, so that a list
// never reads by one text and pages by another.

#include "core/mainwindow/ListeTanimlari.h"
#include "platform/ListQuery.h"

#include <QDate>
#include <QString>
#include <QVariantMap>

namespace kf {
class Dialect;

struct SorguParcalari {
    ListQuery Sorgu;
    // Values a search binds to its condition (":ARA" …); a list built from
    // its boxes binds none.
    QVariantMap Parametreler;
};

// Period box items, in order; the last one lists the whole year.
constexpr int DonemTumYil = 5;
// "Son 7 gün" … "Tüm yıl"; any other index covers 366 days.
int GunSayisi(int donemIndex);

// What the boxes of one list tab show.
struct ListeFiltresi {
    int yil = 0;                 // year box
    int siralama = 0;            // sort box index
    bool kucuktenBuyuge = false; // direction box shows "Küçükten büyüğe"
    int donem = 0;               // period box index (-1 when it holds no item)
    int faturaTuru = 0;          // invoices only: 0 all, 1 paper, 2 e-Fatura, 3 e-Arşiv
};

// The description for a tab's boxes; `bugun` ends the day periods.
SorguParcalari SorguParcalariOlustur(const ListeTanimi& t, const ListeFiltresi& f, const QDate& bugun);

// The dataset's SQL, written from the description.
QString SorguMetni(const SorguParcalari& p, const Dialect& dialect);

// The terms of an order. A term marked `Secilen` takes the direction box's
// direction; with `yonSatiri` (all lists but the invoice list built from its
// boxes, whose terms carry the direction themselves) so does the last term.
QList<ListQuery::Term> SiralamaTerimleri(const std::vector<SiraTerimi>& terimler, bool kucuktenBuyuge, bool yonSatiri);

} // namespace kf
