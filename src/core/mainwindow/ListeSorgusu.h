#pragma once
// The SQL of a main-window list in four pieces (select, where, order,
// direction), so that a search can replace one piece and keep the others;
// beside them the same statement as its parts, from which the list's window
// writes its pages and its count.
// For the invoices the pieces are FaturaSelectStr, FaturaWhereStr,
// FaturaOrderByStr and FaturaYonStr; the other lists name theirs alike
// (DekontSelectStr …, TahsilMakbuzuSelectStr …, TediyeMakbuzuSelectStr …,
// VirmanSelectStr …, GiderFaturaSelectStr …, OdemeMakbuzuSelectStr …,
// GiderPusulasiSelectStr …).

#include "core/mainwindow/ListeTanimlari.h"
#include "platform/ListQuery.h"

#include <QDate>
#include <QString>
#include <QVariantMap>

namespace kf {
class Dialect;

struct SorguParcalari {
    QString SelectStr;
    QString WhereStr;
    QString OrderByStr;
    QString YonStr;
    // The direction stands on a line of its own after the order (all lists
    // but the invoice list built from its boxes, whose order carries it).
    bool YonSatiri = true;
    // Values a search binds to the where piece (":ARA" …); a list built from
    // its boxes binds none.
    QVariantMap Parametreler;
    // The statement of the pieces, described by its parts.
    ListQuery Sorgu;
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

QString YonMetni(bool kucuktenBuyuge);

// The four pieces for a tab's boxes; `bugun` ends the day periods.
SorguParcalari SorguParcalariOlustur(const ListeTanimi& t, const ListeFiltresi& f, const QDate& bugun,
                                     const Dialect& dialect);

// The dataset's SQL: the pieces one per line.
QString SorguMetni(const SorguParcalari& p);

// An order of the list: its ORDER BY piece, with `yon` (YonMetni) where the
// terms write the direction box's ("" where the direction stands on its own
// line after it), and its terms as the description has them.
QString SiralamaMetni(const ListeTanimi& t, const std::vector<SiraTerimi>& terimler, const QString& yon);
QList<ListQuery::Term> SiralamaTerimleri(const std::vector<SiraTerimi>& terimler, bool kucuktenBuyuge, bool yonSatiri);

} // namespace kf
