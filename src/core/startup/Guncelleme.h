#pragma once
#include <QDateTime>
#include <QString>
#include <functional>

namespace kf {
class TDM1;

// The updater beside the program is stale when the stored copy (over ten
// bytes) differs from it in size or minute, or when it is missing.
bool GuncelleyiciEskiMi(bool depoSatiriVar, qint64 depoBoy, const QDateTime& depoZaman, const QString& guncelleyiciDosyasi);
// A newer build: a stored size over 100 that differs from the program file,
// otherwise a stored time in another minute than the file's.
bool YeniDerlemeVarMi(qint64 dosyaBoy, const QDateTime& dosyaZaman, qint64 kayitliBoy, const QDateTime& kayitliZaman);

// Whether a stored program file can run here: an ELF executable of this
// machine's class, byte order and architecture. A database shared with
// Windows workstations holds their builds, which this program leaves alone.
bool BuMakineninProgramiMi(const QByteArray& dosya);

// Keeps the updater in the program folder equal to the copy in the database.
// A stored updater for another platform is left alone without a word; one
// that cannot be written (an installed program's folder) is reported and the
// start goes on.
void GuncelleUpgradeCheck(TDM1& dm, const QString& guncelleyiciDosyasi);

// Compares the running program with the build stored in the database and,
// when it is newer and made for this machine, asks. `sor` gets the lines for the question and answers
// whether to update. True when the user accepted.
bool YeniDerlemeKontrolu(TDM1& dm, const QString& programDosyasi,
                         const std::function<bool(const QStringList&)>& sor);

} // namespace kf
