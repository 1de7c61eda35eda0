#include "core/helpers/EkranSigdir.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

namespace kf {
namespace {

QRect calismaAlani()
{
    const QScreen* ekran = QGuiApplication::primaryScreen();
    return ekran ? ekran->availableGeometry() : QRect();
}

} // namespace

int olcuSigdir(int olcu, int alan, int yuzde)
{
    // alan * yuzde / 100 rounded half to even, in integers.
    const qint64 pay = qint64(alan) * yuzde;
    qint64 sinir = pay / 100;
    const qint64 kalan = pay % 100;
    if (kalan > 50 || (kalan == 50 && (sinir % 2) != 0))
        ++sinir;
    return sinir <= olcu ? int(sinir) : olcu;
}

int EkranYuksekligineSigdir(int yukseklik)
{
    const QRect a = calismaAlani();
    return a.isValid() ? olcuSigdir(yukseklik, a.height(), 99) : yukseklik;
}

int EkranGenisligineSigdir(int genislik)
{
    const QRect a = calismaAlani();
    return a.isValid() ? olcuSigdir(genislik, a.width(), 98) : genislik;
}

} // namespace kf
