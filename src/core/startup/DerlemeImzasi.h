#pragma once
#include <QByteArray>
#include <QString>

namespace kf {

// A build stored in the database (the program in EXEUPGRADE, the updater in
// GUNCELLEDEPO) carries its Ed25519 signature after its last byte:
//
//     <the file> <64-byte signature> "KFDERLEMEIMZASI1"
//
// The signature covers what the file is for (its name below) and the file's
// SHA-512, so neither a changed byte nor a build moved into the other store
// passes. The file's own bytes stay first: its head still tells which machine
// it was built for, and the size and time columns describe the file alone.
// Only the public half of the key is on the workstations, in
// GuncellemeAnahtariDosyasi of the program folder; the administrator signs
// with the private half when publishing (kelvofatura-yonetim yayinla).

// What a stored build is for: the name it is signed under.
inline QString programImzaAdi() { return QStringLiteral("KelvoFatura"); }
inline QString guncelleyiciImzaAdi() { return QStringLiteral("guncelle"); }

// The public key (PEM) that the installed program trusts, in its folder.
QString GuncellemeAnahtariDosyasi(const QString& programKlasoru);

enum class ImzaDurumu {
    Gecerli,
    Imzasiz,      // no signature after the file
    Gecersiz,     // another key's, or the file or its name changed after signing
    AnahtarYok    // the public key file is missing or holds no Ed25519 key
};

struct ImzaliDerleme {
    ImzaDurumu durum = ImzaDurumu::Imzasiz;
    QByteArray dosya;  // the file without its signature (whatever the verdict)
};

// Splits a stored image into file and signature and checks the signature
// with the public key file. Only a Gecerli verdict may be written or run.
ImzaliDerleme ImzaliDerlemeyiAc(const QByteArray& kayit, const QString& ad, const QString& acikAnahtarDosyasi);

// The file with its signature appended, signed with a private Ed25519 key
// (PEM). Throws UserError ("HATA: …") for a key that is not one.
QByteArray DerlemeyiImzala(const QByteArray& dosya, const QString& ad, const QByteArray& ozelAnahtarPem);

// The one message for a refused build: `neyin` names it ("KelvoFatura
// derlemesi", "güncelleme programı guncelle").
QString ImzaReddiMesaji(ImzaDurumu durum, const QString& neyin, const QString& acikAnahtarDosyasi);

} // namespace kf
