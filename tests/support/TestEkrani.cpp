#include "TestEkrani.h"

#include <QDir>
#include <QSaveFile>
#include <QString>
#include <vector>

#include "TestFileSelection.h"

namespace kf::test {

namespace {

struct Ekran {
    int genislik;
    int yukseklik;
    std::string dosya;
};

std::vector<Ekran>& ekranlar()
{
    static std::vector<Ekran> e;
    return e;
}

} // namespace

TestEkrani::TestEkrani(int genislik, int yukseklik, const char* dosya)
{
    ekranlar().push_back({genislik, yukseklik, dosya});
}

void testEkraniniKur(const std::string& dosya)
{
    for (const Ekran& e : ekranlar()) {
        if (!dosya.empty() && !isTestFile(e.dosya.c_str(), dosya))
            continue;
        // The offscreen platform reads its screens from a file named in its options.
        const QString klasor = QStringLiteral(KF_BINARY_DIR "/test-runtime");
        QDir().mkpath(klasor);
        const QString yol = klasor + QStringLiteral("/ekran-%1x%2.json").arg(e.genislik).arg(e.yukseklik);
        QSaveFile f(yol);
        if (f.open(QIODevice::WriteOnly)) {
            f.write(QStringLiteral(R"({"windowFrameMargins": true, "screens": [{"name": "Ekran", "x": 0, "y": 0, )"
                                   R"("width": %1, "height": %2}]})")
                        .arg(e.genislik)
                        .arg(e.yukseklik)
                        .toUtf8());
            f.commit();
        }
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + yol.toUtf8());
    }
}

} // namespace kf::test
