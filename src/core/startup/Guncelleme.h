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
// A stored updater for another platform is left alone without a word, and so
// is every stored updater where this user cannot write the program folder (a
// package keeps that folder). One without a valid signature by the key in
// `anahtarDosyasi` is reported and never written; one that cannot be written
// is reported; the start goes on in either case.
void GuncelleUpgradeCheck(TDM1& dm, const QString& guncelleyiciDosyasi, const QString& anahtarDosyasi);

// The new-build question: the lines for its memo and whether this user can
// apply the update (else the question says that the administrator updates
// with the package). Answers whether to update.
using GuncellemeSorusu = std::function<bool(const QStringList& satirlar, bool uygulanabilir)>;

// Compares the running program with the build stored in the database and,
// when it is newer, made for this machine and validly signed, asks. An
// unsigned or wrongly signed newer build is reported and not offered. True
// when the user accepted an update that this user can apply.
bool YeniDerlemeKontrolu(TDM1& dm, const QString& programDosyasi, const QString& anahtarDosyasi,
                         const GuncellemeSorusu& sor);

} // namespace kf
