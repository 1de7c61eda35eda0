#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace kf {
class Connection;

// Which store a build is published to: the program (the EXEUPGRADE row named
// "KelvoFatura") or the updater (the one row of GUNCELLEDEPO).
enum class YayinHedefi { Program, Guncelleyici };

// Publishes a build for every workstation, as the office's administrator does:
// signs the file with the private key (PEM, Ed25519) and stores it with its
// size and last-write time, replacing what the store held, in one
// transaction. The workstations take it at their next start. Answers the
// stored image (the file and its signature). Throws UserError for a file that
// is no program of this machine or an unusable key.
QByteArray DerlemeYayinla(Connection& c, YayinHedefi hedef, const QByteArray& dosya, const QDateTime& zaman,
                    const QByteArray& ozelAnahtarPem);

} // namespace kf
