#pragma once
// The names a layout prints beside its rows (a firm's, an expense type's) as
// they stood at the report's moment (ReadingMoment.h), however long the
// preview reads on after it: a firm renamed after the click keeps the name
// it had on every later page. While the moment holds, a name is read on its
// connection when a row first asks for it; before the moment ends the names
// of every row written are read together (anBitmeden: on the server inside
// the transaction that wrote the rows; on the embedded file with the last
// part, on its thread), and asked from then on.
//
//     AnAdlari firmalar(
//         [](Connection& c, const QString& id) { return FirmaAdiGetir(c, id); },
//         [kullanici](Connection& c) { return ... every (key, name) of the user's rows ...; });
//     an.beforeRelease([&](Connection& c) { firmalar.anBitmeden(c); });
//     firmalar.anSurerken(an, [&] { satirlar.bekle(); });
//     layout.FirmaAdlari = &firmalar;
#include <QHash>
#include <QString>
#include <QVariantMap>
#include <atomic>
#include <functional>
#include <mutex>
#include <optional>

namespace kf {
class Connection;
class ReadingMoment;

class AnAdlari {
public:
    // One name by its key (nullopt: none has it); every name the rows use.
    using Tek = std::function<std::optional<QString>(Connection&, const QString& anahtar)>;
    using Hepsi = std::function<QHash<QString, QString>(Connection&)>;

    AnAdlari(Tek tek, Hepsi hepsi) : tek_(std::move(tek)), hepsi_(std::move(hepsi)) {}

    // While `an` holds, a name not read yet is read on its connection, once
    // `bekle` has waited for what is written there meanwhile.
    void anSurerken(ReadingMoment& an, std::function<void()> bekle);
    // Every name of the rows written, read on the moment's connection `c`
    // before it ends.
    void anBitmeden(Connection& c);

    // The name of `anahtar` at the moment; nullopt where none has that key.
    std::optional<QString> bul(const QString& anahtar);
    QString ad(const QString& anahtar) { return bul(anahtar).value_or(QString()); }

private:
    // A name read before, under the lock; nullopt where none was.
    std::optional<std::optional<QString>> okunmus(const QString& anahtar) const;

    Tek tek_;
    Hepsi hepsi_;
    ReadingMoment* an_ = nullptr;
    std::function<void()> bekle_;
    // Every name is read with the report's last part, on that part's
    // thread, while the window may still look names up: the names behind a lock.
    mutable std::mutex kilit_;
    std::atomic<bool> hepsiOkundu_{false};
    QHash<QString, std::optional<QString>> adlar_;
};

// The (key, name) rows of a statement read on `c` (two columns).
QHash<QString, QString> AdlariOku(Connection& c, const QString& sql, const QVariantMap& parametreler);

// The names of the firms (ADRES) of the user's rows of the work table `tablo`
// (its ADRESID).
AnAdlari CalismaFirmalari(const QString& tablo, int kullaniciId);

} // namespace kf
