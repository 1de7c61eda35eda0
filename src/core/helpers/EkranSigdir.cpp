#include "core/helpers/EkranSigdir.h"

#include <QApplication>
#include <QRect>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace kf {
namespace {

QRect calismaAlani()
{
    const QScreen* ekran = QGuiApplication::primaryScreen();
    return ekran ? ekran->availableGeometry() : QRect();
}

// The window manager's frame of a top-level window (title bar and borders):
// the sizes are the whole window's, so the frame comes off the client area.
// A shown window tells its own; before any, the style's title bar and frame.
// A platform that draws less than a title bar (no window manager yet, or
// none at all) is reckoned with the style's, so that the window still fits
// once one frames it.
QSize cerceve()
{
    QSize stil;
    if (const QStyle* s = QApplication::style()) {
        const int kenar = s->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
        stil = {2 * kenar, s->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * kenar};
    }
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) {
            const QSize fark = w->frameGeometry().size() - w->geometry().size();
            if (fark.height() > 0)
                return fark.expandedTo(stil);
        }
    return stil;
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
    if (!a.isValid())
        return yukseklik;
    return std::min(yukseklik, olcuSigdir(a.height(), a.height(), 99) - cerceve().height());
}

int EkranGenisligineSigdir(int genislik)
{
    const QRect a = calismaAlani();
    if (!a.isValid())
        return genislik;
    return std::min(genislik, olcuSigdir(a.width(), a.width(), 98) - cerceve().width());
}

} // namespace kf
