#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include "core/startup/Guncelleme.h"

namespace kf {
class TDM1;

// What the start-up needs of the outside world; tests replace the parts that
// would show a window or start a process.
struct BaslangicOrtami {
    QString programDosyasi;       // the running program file
    QString guncelleyiciDosyasi;  // the updater beside it
    QString anahtarDosyasi;       // the public key that stored builds must be signed with
    quint64 calisanSurum = 0;     // the running program's build number (the program's main sets it)
    // Shows the new-build question; true = update.
    GuncellemeSorusu guncellemeSor;
    // Starts a program detached; true when it started.
    std::function<bool(const QString& program, const QStringList& argumanlar, const QString& klasor)> programBaslat;
    // Says what the start-up is about to wait for (the start-up window); an
    // empty text: the waiting is over.
    std::function<void(const QString& adim)> beklemeGoster;
    // Says how far a long step is (the upgrade list on a large database):
    // the step and 0 to 100, -1 for no measure (see SchemaUpgradeOptions).
    std::function<void(const QString& adim, int yuzde)> ilerlemeGoster;
};
BaslangicOrtami varsayilanBaslangicOrtami();

enum class BaslangicSonucu {
    Devam,         // go on with the main window and its login
    ProgramBitsin  // no connection, no tables, or the updater took over
};

// The start-up sequence of the data module: connection settings, connection,
// updater, newer build, tables, local invoice-number file, upgrades, settings.
BaslangicSonucu DataModuleCreate(TDM1& dm, const BaslangicOrtami& ortam = varsayilanBaslangicOrtami());

} // namespace kf
