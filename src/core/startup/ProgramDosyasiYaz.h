#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

namespace kf {

// The file a package puts beside the programs it installs: that folder is the
// package's, and no program ever writes it, whoever runs it (root as well).
// The administrator updates such an installation with the package.
QString PaketIsaretiDosyasi(const QString& programKlasoru);
bool PaketYonetimindeMi(const QString& programKlasoru);

// Whether this process may put a new build into the folder: not one the
// package keeps, and writable by this user.
bool ProgramKlasoruYazilabilirMi(const QString& klasor);

// What a failed write of the disk came to, in the user's words ("diskte yer
// kalmadı", …), for the system's error number.
QString DiskHatasiMetni(int hataNo);

// Puts a program file in place whole, as it arrives in parts: written to a
// temporary file beside it (".<name>.kf-yeni-XXXXXX", held locked while it
// is written), made executable and given its time, synced to the disk and
// renamed over the old one. Until bitir() succeeds the old file stays as it
// was; a program that runs from it goes on running its own copy. A write
// killed on the way leaves its temporary file, which the next start or
// update removes (ArtikGeciciDosyalariSil).
class ProgramDosyasiYazici {
public:
    explicit ProgramDosyasiYazici(const QString& yol);
    ~ProgramDosyasiYazici();
    ProgramDosyasiYazici(const ProgramDosyasiYazici&) = delete;
    ProgramDosyasiYazici& operator=(const ProgramDosyasiYazici&) = delete;

    bool acildi() const { return fd_ >= 0; }
    bool ekle(QByteArrayView parca);
    // Takes the new file's place; false (with hata()) leaves the old one.
    bool bitir(const QDateTime& zaman);
    // Why it failed, in the user's words.
    const QString& hata() const { return hata_; }

private:
    bool basarisiz(int hataNo);
    QString yol_;
    QByteArray gecici_;
    int fd_ = -1;
    QString hata_;
};

// Removes what a killed write left in the folder: the temporary files of
// ProgramDosyasiYazici that no write holds any more. Answers how many.
int ArtikGeciciDosyalariSil(const QString& klasor);

} // namespace kf
