#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

namespace kf {

// A build stored in the database (the program in EXEUPGRADE, the updater in
// GUNCELLEDEPO) carries a signed head before its first byte:
//
//     "KFDERLEMEIMZASI2" <header, 92 bytes> <64-byte signature> <the file>
//
// The header holds everything that decides whether a workstation takes the
// build: its build number (grows with every published build), its time, the
// file's size, the machine it was built for and the file's SHA-512. The
// Ed25519 signature covers what the build is for (its name below) and the
// header, so neither a changed byte, an older build, nor a build moved into
// the other store passes. The head has a fixed size and comes first: a start
// reads it alone, from either back end at the cost of its own bytes, and the
// file only when the build is due. The size and time columns describe the
// file alone, for people; nothing outside the signature decides anything.
// Only the public half of the key is on the workstations, in
// GuncellemeAnahtariDosyasi of the program folder; the administrator signs
// with the private half when publishing (kelvofatura-yonetim yayinla).

// What a stored build is for: the name it is signed under.
inline QString programImzaAdi() { return QStringLiteral("KelvoFatura"); }
inline QString guncelleyiciImzaAdi() { return QStringLiteral("guncelle"); }

// The public key (PEM) that the installed program trusts, in its folder.
QString GuncellemeAnahtariDosyasi(const QString& programKlasoru);

// The bytes before the file: mark, header and signature.
constexpr qsizetype kImzaBasligiBoyu = 16 + 92 + 64;

// The machine a program file is built for: its ELF class, byte order and
// architecture in one number; 0 for anything else (a Windows build).
quint32 ProgramPlatformu(QByteArrayView dosyaBasi);
quint32 BuMakineninPlatformu();
// Whether a stored program file can run here: an ELF executable of this
// machine's class, byte order and architecture. A database shared with
// Windows workstations holds their builds, which this program leaves alone.
inline bool BuMakineninProgramiMi(QByteArrayView dosyaBasi)
{
    return ProgramPlatformu(dosyaBasi) != 0 && ProgramPlatformu(dosyaBasi) == BuMakineninPlatformu();
}

struct DerlemeBasligi {
    quint64 surum = 0;     // the build number
    QDateTime zaman;       // the file's time (UTC)
    qint64 boy = 0;        // the file's size, without the head
    quint32 platform = 0;  // ProgramPlatformu of the file
    QByteArray ozet;       // SHA-512 of the file
};

enum class ImzaDurumu {
    Gecerli,
    Imzasiz,      // no signed head before the file
    Gecersiz,     // another key's, or the head or its name changed after signing, or the file cut or grown
    AnahtarYok    // the public key file is missing or holds no Ed25519 key
};

struct ImzaliBaslik {
    ImzaDurumu durum = ImzaDurumu::Imzasiz;
    DerlemeBasligi baslik;  // only meaningful when Gecerli
};

// Whether a stored image begins with a signed head (valid or not); one that
// does not is the bare file.
bool ImzaBasligiVarMi(QByteArrayView bas);

// Checks a stored build's signed head (its first kImzaBasligiBoyu bytes)
// with the public key file: `kayitBoyu` is the size of the whole stored
// image, which must be the head plus the signed file size. Only a Gecerli
// header may decide anything; the file's bytes still have to match its digest.
ImzaliBaslik ImzaBasligiAc(QByteArrayView bas, qint64 kayitBoyu, const QString& ad, const QString& acikAnahtarDosyasi);

// The file behind its signed head, signed with a private Ed25519 key (PEM).
// Throws UserError ("HATA: …") for a key that is not one.
QByteArray DerlemeyiImzala(const QByteArray& dosya, const QString& ad, quint64 surum, const QDateTime& zaman,
                           const QByteArray& ozelAnahtarPem);

// The one message for a refused build: `neyin` names it ("KelvoFatura
// derlemesi", "güncelleme programı (guncelle)").
QString ImzaReddiMesaji(ImzaDurumu durum, const QString& neyin, const QString& acikAnahtarDosyasi);

} // namespace kf
