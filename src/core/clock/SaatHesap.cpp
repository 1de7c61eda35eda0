/*
 * Pure arithmetic behind the analogue clock. It shifts a time by hour and minute offsets within
 * one day, and finds the offsets between two times. It also derives face geometry from a widget
 * size, and hand angles and end points in screen coordinates.
 */
#include "core/clock/SaatHesap.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kf {

namespace {
constexpr int kGunDakika = 24 * 60;
constexpr double kTamTur = 2.0 * std::numbers::pi;
}

SaatZamani KaydirilmisZaman(const QTime& zaman, int hourDiff, int minDiff)
{
    int m = hourDiff * 60 + minDiff + zaman.hour() * 60 + zaman.minute();
    // % keeps the sign in C++: 00:10 shifted by -40 minutes gives -30, raised to 1410, i.e. 23:30.
    m %= kGunDakika;
    if (m < 0)
        m += kGunDakika;
    return {m / 60, m % 60, zaman.second()};
}

SaatFarki SaatFarkiHesapla(const QTime& hedef, const QTime& sistem)
{
    const int d = (hedef.hour() * 60 + hedef.minute()) - (sistem.hour() * 60 + sistem.minute());
    // Example: target 08:15, system 10:45 gives d=-150, so -2 hours and -30 minutes.
    return {d / 60, d % 60};
}

KadranOlcusu KadranOlcusuHesapla(const QSize& boyut)
{
    KadranOlcusu k;
    k.CenterPoint = QPoint(boyut.width() / 2, boyut.height() / 2);
    k.Radius = std::min(k.CenterPoint.x(), k.CenterPoint.y());
    // For 66x66: centre (33,33), radius 33 is under 48, so marks are 6 and the hand radius becomes
    // 25.
    k.LapStepW = k.Radius < 48 ? 6 : k.Radius / 8;
    k.Radius = k.Radius - k.LapStepW - 2;
    return k;
}

QPoint IbreUcu(const QPoint& merkez, double uzunluk, double aci)
{
    return {merkez.x() + static_cast<int>(std::trunc(uzunluk * std::sin(aci))),
            merkez.y() + static_cast<int>(std::trunc(-uzunluk * std::cos(aci)))};
}

double SaniyeAcisi(const SaatZamani& z) { return z.S * kTamTur / 60.0; }
double DakikaAcisi(const SaatZamani& z) { return z.M * kTamTur / 60.0; }
double SaatAcisi(const SaatZamani& z)
{
    return (z.H % 12) * kTamTur / 12.0 + (z.M * kTamTur / 60.0) / 12.0;
}

} // namespace kf
