#pragma once
#include <QPoint>
#include <QSize>
#include <QTime>

namespace kf {

// Time of day as the analogue clock shows it: the system time moved by the
// clock's hour and minute offsets.
struct SaatZamani {
    int H = 0;
    int M = 0;
    int S = 0;
};

// The offsets are added to the time's minutes of the day. The sum is reduced
// into one day both ways, so a clock set ahead past midnight shows 00:xx
// rather than an hour of 24 or more.
SaatZamani KaydirilmisZaman(const QTime& zaman, int hourDiff, int minDiff);

// Offsets that make a clock show `hedef` while the system shows `sistem`:
// the minute difference split into whole hours (truncated toward zero) and
// the remaining minutes (with the sign of the difference).
struct SaatFarki {
    int hourDiff = 0;
    int minDiff = 0;
};
SaatFarki SaatFarkiHesapla(const QTime& hedef, const QTime& sistem);

// Geometry of the face for a control of the given size.
struct KadranOlcusu {
    QPoint CenterPoint;
    int Radius = 0;   // length of the longest hand
    int LapStepW = 0; // size of the hour marks
};
KadranOlcusu KadranOlcusuHesapla(const QSize& boyut);

// End point of a hand (or centre of a mark) of length `uzunluk` at `aci`
// radians, measured clockwise from twelve o'clock.
QPoint IbreUcu(const QPoint& merkez, double uzunluk, double aci);

// Angles of the three hands for a shown time.
double SaniyeAcisi(const SaatZamani& z);
double DakikaAcisi(const SaatZamani& z);
double SaatAcisi(const SaatZamani& z);

} // namespace kf
