#pragma once
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <optional>

// Reading and advancing counters kept in database rows, shared by the pools.
namespace kf {
class Connection;

namespace numara {

// An advance that keeps losing its conditional write means the rows are being
// changed without the write lock; it gives up rather than loop for ever.
constexpr int kEnCokDeneme = 1000;

// The settings row's key and the asked columns (read under the write lock);
// nullopt when FTSABIT has no row.
struct SabitSatiri {
    QVariant id;
    QVariantMap degerler;
    int sayi(const QString& kolon) const { return degerler.value(kolon).toInt(); }
    QString metin(const QString& kolon) const { return degerler.value(kolon).toString(); }
};
std::optional<SabitSatiri> sabitOku(Connection& c, const QStringList& kolonlar);

// Sets `kolon` to `yeni` on the row whose `anahtarKolon` is `anahtar`, only while
// the column still holds `okunan`. True when the row was changed.
bool kosulluYaz(Connection& c, const QString& tablo, const QString& anahtarKolon, const QVariant& anahtar,
                const QString& kolon, const QVariant& okunan, int yeni);

// Moves a counter of the settings row to used + 1 when used is at least the
// stored value (and, when `seriKolon` is given, the series equals it exactly).
// Throws UserError when the settings row is missing.
void sabitSayacIlerlet(Connection& c, const QString& sayacKolon, const QString& seriKolon, const QString& seri,
                       int kullanilan, const QString& belgeAdi);

// The same move for a save that read the settings row under the write lock it
// still holds (`okunan`, with the counter's and the series' columns): one
// conditional write, no second read. Where the row changed since (by the
// save's own writes) it goes as sabitSayacIlerlet.
void okunanSayaciIlerlet(Connection& c, const SabitSatiri& okunan, const QString& sayacKolon,
                         const QString& seriKolon, const QString& seri, int kullanilan, const QString& belgeAdi);

QString sabitSatiriYokMesaji(const QString& belgeAdi, bool ilerletme);

// The first number from `bas` on that no stored document holds, among the
// rows of `tablo` that `kosul` selects (a condition over the table's columns
// with its own parameters in `p`). A pool whose counter was set back over
// stored documents thus hands out the next number nobody holds.
//
// The numbers are read a stretch at a time through the index that leads with
// the number column, each stretch bounded on both sides: first the counter's
// own number alone, then stretches twice as long up to kEnUzunParca. Every
// save moves its counter past the number it took, so a save reads one number
// (and the few rows that hold it in other years or series), however many
// documents the year holds; only a counter set back walks the stored run once.
//
// That walk is made before the write lock: a walk outside a transaction (the
// number a window proposes, or the read a save makes before it takes the
// lock) is remembered for its pool and connection, and the next walk from the
// same counter starts at the free number it found, the numbers before it
// having been stored. The save's walk under the lock thus probes that number
// (and walks on only past what was stored meanwhile), and uses the memory up.
constexpr int kEnUzunParca = 4096;
int ilkBosNumara(Connection& c, const QString& tablo, const QString& noKolonu, const QString& kosul,
                 const QVariantMap& p, int bas);

} // namespace numara
} // namespace kf
