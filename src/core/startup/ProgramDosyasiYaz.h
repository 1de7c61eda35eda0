#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace kf {

// Whether this user may put files into the folder: a program installed by the
// package manager lives in a folder only the administrator writes.
bool KlasorYazilabilirMi(const QString& klasor);

struct ProgramYazimi {
    bool yazildi = false;
    bool zamanAyarlandi = false;
    QString hata;  // why it was not written
};

// Puts a program file in place whole: written to a temporary file in the same
// folder, made executable and given its stored time, synced to the disk and
// renamed over the old one. A failure at any point leaves the old file as it
// was; a program that runs from it goes on running its own copy.
ProgramYazimi ProgramDosyasiYaz(const QString& yol, const QByteArray& icerik, const QDateTime& zaman);

} // namespace kf
