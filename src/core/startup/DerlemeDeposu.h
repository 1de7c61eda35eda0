#pragma once
#include <QString>

#include "core/startup/DerlemeImzasi.h"

namespace kf {
class Connection;

// The two places a build is published to in the customs database, written
// once: the program (the EXEUPGRADE row named "KelvoFatura") and the updater
// (the one row of GUNCELLEDEPO).
struct DerlemeDeposu {
    const char* tablo;
    const char* kimlik;   // the identity column
    const char* dosya;    // the stored image: its signed head and the file
    const char* boy;      // the file's size, for the people who read the table
    const char* zaman;    // the file's time, likewise
    const char* surum;    // the build number as text, likewise (null: no column)
    bool adli;            // rows picked by NAME = imzaAdi
    QString imzaAdi;      // what it is signed as
    QString neyin;        // how a message names it
};
const DerlemeDeposu& ProgramDeposu();
const DerlemeDeposu& GuncelleyiciDeposu();

// No stored image over this is read: a start would pay for it on every
// workstation (a program is a few tens of megabytes).
constexpr qint64 kEnBuyukDerlemeBoyu = qint64(256) << 20;

enum class DepoDurumu {
    Yok,         // no row, or no file in it
    Yabanci,     // a build for another machine (Windows workstations share the database): left alone
    Ret,         // unsigned, wrongly signed, unverifiable or too large: said, never written
    Gecerli
};

struct DepodakiDerleme {
    DepoDurumu durum = DepoDurumu::Yok;
    QString ret;            // the "HATA: …" of a refused one
    qint64 kimlik = 0;      // its row
    DerlemeBasligi baslik;  // when Gecerli: the signed header
    int yabanciSatir = 0;   // rows of other machines' builds in the store, passed over
};

// Reads what decides about a stored build: its size, its first bytes and its
// signed head, never the file itself. The store may hold builds of other
// machines (Windows workstations share the database) in rows of their own:
// the newest row of this machine's is the stored build; the others are
// counted and left alone. `anahtarDosyasi`: the public key;
// an image over `enBuyuk` bytes (and its head) is refused by its size.
DepodakiDerleme DepodakiDerlemeyiOku(Connection& c, const DerlemeDeposu& depo, const QString& anahtarDosyasi,
                                     qint64 enBuyuk = kEnBuyukDerlemeBoyu);

// Reads the stored file of a Gecerli build in parts, holding none of it, and
// compares it with its signed size and digest and its kind with the store's:
// empty when it is the signed file of the right kind, else the "HATA: …"
// (changed or damaged after signing; the updater published as the program,
// or the program as the updater, which no workstation may write).
QString DepodakiDosyayiDenetle(Connection& c, const DerlemeDeposu& depo, const DepodakiDerleme& d,
                               const QString& anahtarDosyasi);

// "HATA: …" for a signed build that is not newer than the running one.
QString SurumReddiMesaji(const DerlemeDeposu& depo, quint64 depodaki, quint64 calisan);

struct DerlemeYazimi {
    enum Sonuc {
        Yok,         // nothing stored (or another machine's): nothing said
        Ret,         // refused; `mesaj` says why
        Guncel,      // signed, but not newer than `calisanSurum` (`mesaj` says so)
        Yazilamadi,  // could not be written; `mesaj` says why, the old file is whole
        Yazildi
    };
    Sonuc sonuc = Yok;
    QString mesaj;
    DerlemeBasligi baslik;  // the stored build's signed header, when it had one
};

// Checks the signature, then writes the file: the stored build is put in
// place of `hedefDosya` only when its signature is valid for its store and
// its signed build number is greater than `calisanSurum`, and the file is of
// the store's kind. The file is read
// from the database in parts straight into a temporary file beside the
// target, its digest compared with the signed one (a row changed meanwhile
// fails here), and only then renamed over the target, with the signed time.
DerlemeYazimi ImzaliDerlemeyiYaz(Connection& c, const DerlemeDeposu& depo, const QString& anahtarDosyasi,
                                 const QString& hedefDosya, quint64 calisanSurum);

} // namespace kf
