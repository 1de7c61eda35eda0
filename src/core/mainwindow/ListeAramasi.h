#pragma once
// The searches of the main window's lists, without a window: what the tab's
// search boxes hold becomes the list's condition, with the typed values bound
// as parameters, so that no typed text ever becomes part of the statement.
// Texts compare without regard to letter case the Turkish way on both back
// ends; a number box is checked before anything is read. A text with letters
// the searched column cannot hold (the server's code page) is in no row: the
// search finds nothing, and binds no value the connection would refuse.

#include "core/mainwindow/ListeSorgusu.h"
#include "core/mainwindow/ListeTanimlari.h"

#include <QDate>
#include <QString>

namespace kf {
class Connection;

// What a tab's search panel holds.
struct AramaKutulari {
    QString tur;    // the kind box's item; empty on a tab with one search
    QString metin1; // first box (series, file year, or the one value)
    QString metin2; // invoices: number or file number
    QString bitis;  // range end (invoice and debit-note numbers)
};

struct AramaSonucu {
    enum class Durum {
        Yok,  // nothing to search: the list stays as it is
        Hata, // `hata` is shown and the focus goes to box `hataliKutu`
        Ara,  // open the list with `parcalar`
    };
    Durum durum = Durum::Yok;
    QString hata;
    int hataliKutu = 0; // 1 first box, 2 second, 3 range end
    // A date search: the date searched, to be written back into the first
    // box (today's when the box held no date).
    QString tarihMetni;
    SorguParcalari parcalar;
};

// The search kind named `tur` (the tab's only one when it has one search);
// nullptr when the tab has no such kind.
const AramaTanimi* AramaTanimiBul(const ListeTanimi& t, const QString& tur);

// `f` is what the tab's boxes show (year, sort, direction); `mevcut` the
// description the list was last opened with; `bugun` stands in for an invalid
// date; `c` the list's database (its dialect, its columns' types).
AramaSonucu AramaOlustur(const ListeTanimi& t, const AramaKutulari& k, const ListeFiltresi& f,
                         const SorguParcalari& mevcut, const QDate& bugun, Connection& c);

} // namespace kf
