#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace kf {
class Connection;

// Which store a build is published to: the program (the EXEUPGRADE row named
// "KelvoFatura") or the updater (the one row of GUNCELLEDEPO).
enum class YayinHedefi { Program, Guncelleyici };

struct YayinIstegi {
    YayinHedefi hedef = YayinHedefi::Program;
    QByteArray dosya;           // the program file as built
    QDateTime zaman;            // its last-write time
    QByteArray ozelAnahtarPem;  // the administrator's private key
    // The public key the workstations check with: nothing is stored unless
    // the new signature verifies with it.
    QString acikAnahtarDosyasi;
};

// Publishes a build for every workstation, as the office's administrator
// does: signs the file with its build number (the mark in the file), its time
// and the machine it is for, checks the result as a workstation will, and
// stores it with its size, time and number, replacing what the store held, in
// one transaction. The workstations that update themselves take it at their
// next start; a packaged workstation takes builds only as packages. Answers
// the stored image (its signed head and the file). Throws UserError
// ("HATA: …", nothing stored) for a file that is no program of this machine,
// carries no build number or is too large, an unusable key, a signature the
// public key does not verify, or a build not newer than the stored one.
QByteArray DerlemeYayinla(Connection& c, const YayinIstegi& istek);

} // namespace kf
