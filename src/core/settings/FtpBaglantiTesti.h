#pragma once
// The FTP settings as a screen holds them, their check, and the connection
// test (log in and change to the folder, then disconnect), without a window.
#include <QString>
#include <chrono>
#include <optional>

namespace kf {

struct FtpAyarlari {
    QString sunucu;
    QString port; // as typed
    QString kullanici;
    QString sifre;
    QString klasor;
};

enum class FtpAlani { Sunucu, Port, Kullanici, Sifre, Klasor };

struct FtpAyarHatasi {
    FtpAlani alan;
    QString mesaj; // "HATA: …" naming the field by its caption
};

// The first field the FTP dialogue cannot take, in the screens' order: a
// server, user, password or folder holding a control character (a line break
// would end the command that carries it and send the rest as a command of its
// own, a password pasted with its line end being the common case; a NUL cuts
// it; a tab, an escape and the rest are no part of any name or password and
// only make the server refuse the login without saying why), or a port that
// is no whole number from 1 to 65535.
std::optional<FtpAyarHatasi> FtpAyarlariniDenetle(const FtpAyarlari& a);
// The same without the port, for saving settings that need not be complete.
std::optional<FtpAyarHatasi> FtpKarakterDenetimi(const FtpAyarlari& a);

struct FtpTestSonucu {
    bool basarili = false;
    QString mesaj;                  // "BİLGİ: …" or "HATA: …", as the screen shows it
    std::optional<FtpAlani> alan; // the field to correct, for settings refused before any try
};

// Checks the settings, then runs the test on a worker thread while the
// caller's events go on, so the screen stays responsive. Settings the check
// refuses are not tried.
FtpTestSonucu FtpBaglantiTesti(const FtpAyarlari& a, std::chrono::milliseconds zamanAsimi = std::chrono::seconds(15));

} // namespace kf
