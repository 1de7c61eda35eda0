#pragma once
#include <QString>
#include <QStringList>
#include <functional>

namespace kf {
class TDM1;

// Keeps the updater in the program folder at the newest signed build stored
// in the database: the stored one is written when its signed build number is
// greater than the number of the file beside the program (or there is no
// file). A folder that the package keeps, or that this user cannot write, is
// never written, and nothing is said. A refused stored updater (unsigned,
// wrongly signed, too large, older than the file) is said once; one that
// cannot be written is said; the start goes on in every case.
void GuncelleUpgradeCheck(TDM1& dm, const QString& guncelleyiciDosyasi, const QString& anahtarDosyasi);

// The new-build question: the lines for its memo and whether this user can
// apply the update (else the question says that the administrator updates
// with the package). Answers whether to update.
using GuncellemeSorusu = std::function<bool(const QStringList& satirlar, bool uygulanabilir)>;

// Compares the running program (build `calisanSurum`) with the build stored
// in the database, reading only the stored build's signed head: a build
// for this machine, validly signed and with a greater signed number is
// offered. A refused one is said and not offered, and so is an older one
// where the program could update itself. True when the user accepted an
// update that this user can apply.
bool YeniDerlemeKontrolu(TDM1& dm, const QString& programDosyasi, quint64 calisanSurum,
                         const QString& anahtarDosyasi, const GuncellemeSorusu& sor);

} // namespace kf
