#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace kf {
class Connection;

// Which store a build is published to: the program (the EXEUPGRADE row named
// "KelvoFatura") or the updater (GUNCELLEDEPO).
enum class YayinHedefi { Program, Guncelleyici };

struct YayinIstegi {
    YayinHedefi hedef = YayinHedefi::Program;
    QByteArray dosya;           // the program file as built
    QDateTime zaman;            // its last-write time
    QByteArray ozelAnahtarPem;  // the administrator's private key
    // The public key the workstations check with: nothing is stored unless
    // the new signature verifies with it.
    QString acikAnahtarDosyasi;
    // The key installed beside the tool, when another was named: a stored
    // build valid under it still counts as the office's.
    QString kuruluAnahtarDosyasi;
};

struct YayinSonucu {
    QByteArray kayit;          // the stored image: its signed head and the file
    quint64 surum = 0;         // its build number
    int yabanciSatir = 0;      // other machines' builds in the store, left as they were
    QString yerineYazilan;     // what the replaced row held, when no workstation could take it
};

// Publishes a build for every workstation, as the office's administrator
// does: signs the file with its build number (the mark in the file), its time
// and the machine it is for, checks the result as a workstation will, and
// stores it with its size, time and number in this machine's row of the
// store (a new one when there is none), in one transaction. Rows holding
// other machines' builds are never touched. The workstations that update
// themselves take it at their next start; a packaged workstation takes
// builds only as packages. Throws UserError ("HATA: …", nothing stored) for
// a file that is no program of this machine, carries no build number, is of
// the other store's kind (the updater given as the program, or the reverse)
// or is too large, an unusable key, a signature the public key does not
// verify, or a build not newer than the stored one of the right kind.
YayinSonucu DerlemeYayinla(Connection& c, const YayinIstegi& istek);

struct GeriCekmeSonucu {
    QString neydi;          // what the withdrawn row held, in words
    int yabanciSatir = 0;   // other machines' builds in the store, left as they were
};

// Withdraws this machine's build from a store: the row that no workstation
// can take (the other program's file, unsigned, wrongly signed, too large)
// goes, so that nothing is offered until a build is published again. Throws
// UserError ("HATA: …", nothing changed) when the store holds no build of
// this machine, or when the stored build is valid and of the right kind:
// without it nothing would be left for the workstations to update to (a
// newer build is published in its place instead).
GeriCekmeSonucu DerlemeyiGeriCek(Connection& c, YayinHedefi hedef, const QString& acikAnahtarDosyasi,
                                 const QString& kuruluAnahtarDosyasi = {});

} // namespace kf
