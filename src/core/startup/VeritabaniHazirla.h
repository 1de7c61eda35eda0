#pragma once
#include <QString>
#include <functional>

#include "core/startup/DataModuleCreate.h"

namespace kf {
class TDM1;

// The start-up's work on the database once the connection is open and the
// update checks are done: the program's tables, then `tablolardanSonra` (the
// program writes its local invoice-number file there), the upgrade list and the
// settings row, made with its defaults when missing and loaded into `dm`.
// Whatever prepares a database for the program (the demo seeding as well) runs
// this, so the program's next start finds nothing left to add.
// Failures are shown as messages; ProgramBitsin only when the tables could not
// be made (a later failure leaves the rest undone and the start goes on).
// `ilerleme` shows how far a long upgrade is (SchemaUpgradeOptions::ilerleme).
BaslangicSonucu VeritabaniniHazirla(TDM1& dm, const std::function<void()>& tablolardanSonra = {},
                                    const std::function<void(const QString& adim, int yuzde)>& ilerleme = {});

} // namespace kf
