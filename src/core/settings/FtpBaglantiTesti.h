#pragma once
// The settings screen's FTP test: log in and change to the folder, then
// disconnect, without a window.
#include <QString>
#include <chrono>

namespace kf {

struct FtpAyarlari {
    QString sunucu;
    QString port; // as typed
    QString kullanici;
    QString sifre;
    QString klasor;
};

enum class FtpTestSonucu { Basarili, Basarisiz, PortHatali };

// Runs the test on a worker thread while the caller's events go on, so the
// screen stays responsive. A port that is no whole number from 1 to 65535 is
// refused before anything is tried.
FtpTestSonucu FtpBaglantiTesti(const FtpAyarlari& a,
                               std::chrono::milliseconds zamanAsimi = std::chrono::seconds(15));

// The message the screen shows for a result.
QString FtpTestMesaji(FtpTestSonucu s);

} // namespace kf
