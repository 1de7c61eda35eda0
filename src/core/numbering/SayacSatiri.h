#pragma once
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <optional>

// Reading and writing the rows that hold the pools' counters, and the walk
// past stored numbers, for NumaraHavuzu.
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
QString sabitSatiriYokMesaji(const QString& belgeAdi);

// Sets `kolon` to `yeni` on the row whose `anahtarKolon` is `anahtar`, only while
// the column still holds `okunan`. True when the row was changed.
bool kosulluYaz(Connection& c, const QString& tablo, const QString& anahtarKolon, const QVariant& anahtar,
                const QString& kolon, const QVariant& okunan, int yeni);

// The first number from `bas` up to `ust` that no row of `tablo` selected by
// `kosullar` (conditions over the table's columns, its parameters in `p`)
// holds; nullopt when every one is held.
//
// The numbers are read a stretch at a time through the index that leads with
// the number column, each stretch bounded on both sides: first the number
// `bas` alone, then stretches twice as long up to kEnUzunParca.
constexpr int kEnUzunParca = 4096;
std::optional<int> ilkBosNumara(Connection& c, const QString& tablo, const QString& noKolonu,
                                const QStringList& kosullar, const QVariantMap& p, int bas, int ust);

} // namespace numara
} // namespace kf
