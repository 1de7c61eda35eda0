/*
 * Writes a one-screen configuration file of the asked size and points Qt's offscreen platform at
 * it through QT_QPA_PLATFORM.
 */
#include "TestEkrani.h"

#include <QDir>
#include <QSaveFile>
#include <QString>

namespace kf::test {

TestEkrani::TestEkrani(int genislik, int yukseklik)
{
    // The offscreen platform reads its screens from a file named in its options.
    const QString klasor = QStringLiteral(KF_BINARY_DIR "/test-runtime");
    QDir().mkpath(klasor);
    // One file per size: 1024 and 768 give ekran-1024x768.json.
    const QString dosya = klasor + QStringLiteral("/ekran-%1x%2.json").arg(genislik).arg(yukseklik);
    QSaveFile f(dosya);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(QStringLiteral(R"({"windowFrameMargins": true, "screens": [{"name": "Ekran", "x": 0, "y": 0, )"
                               R"("width": %1, "height": %2}]})")
                    .arg(genislik)
                    .arg(yukseklik)
                    .toUtf8());
        f.commit();
    }
    // This must happen before the application object exists, which the macro's static instance
    // ensures by running before main.
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + dosya.toUtf8());
}

} // namespace kf::test
