/*
 * Qt widget drawing an analogue clock that can run shifted from the system time. A one-second
 * timer calls Tick, which always emits OnSecond. It emits OnMinute when the shifted seconds wrap
 * and OnHour when the shifted minutes wrap. It then asks for a repaint only if the second hand
 * shows or a minute began. Each paint rebuilds the face at the current size, draws the hands on a
 * copy and blits that copy. PrevTime holds the previous reading for these wrap tests.
 */
#include "core/clock/TClock.h"

#include "platform/Clock.h"

#include <QPainter>
#include <QTimer>

#include <numbers>

namespace kf {

TClock::TClock(QWidget* parent)
    : QWidget(parent)
    , Ticker(new QTimer(this))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(66, 66);
    FFaceColor = palette().color(QPalette::Button);
    PrevTime = sistemSaati();
    Ticker->setInterval(1000);
    connect(Ticker, &QTimer::timeout, this, &TClock::Tick);
    Ticker->start();
}

TClock::~TClock() = default;

void TClock::setSistemSaati(SistemSaati kaynak)
{
    FSistemSaati = std::move(kaynak);
    // Resets the previous reading so the next tick compares within the new source, not across
    // sources.
    PrevTime = sistemSaati();
}

QTime TClock::sistemSaati() const
{
    // Without a set source the platform clock is read.
    return FSistemSaati ? FSistemSaati() : Clock().time();
}

void TClock::setClkArrowColor(const QColor& c)
{
    FArrowColor = c;
    update();
}

void TClock::setClkFaceColor(const QColor& c)
{
    FFaceColor = c;
    update();
}

void TClock::setSecArrow(bool value)
{
    ShowSecond = value;
    update();
}

void TClock::setDifHour(int value)
{
    // % keeps the sign, so -13 becomes -1; hours stay in -11..11 and minutes in -59..59.
    CHourDiff = value % 12;
    DrawHands();
}

void TClock::setDifMinute(int value)
{
    CMinDiff = value % 60;
    DrawHands();
}

void TClock::ClkTime(quint16& H, quint16& M, quint16& S) const
{
    const SaatZamani z = KaydirilmisZaman(sistemSaati(), CHourDiff, CMinDiff);
    H = static_cast<quint16>(z.H);
    M = static_cast<quint16>(z.M);
    S = static_cast<quint16>(z.S);
}

void TClock::SetClkTime(const QTime& CTime)
{
    const SaatFarki f = SaatFarkiHesapla(CTime, sistemSaati());
    // Not reduced like the setters; these offsets lie within -23..23 hours.
    CHourDiff = f.hourDiff;
    CMinDiff = f.minDiff;
    update();
}

void TClock::Tick()
{
    const QTime simdi = sistemSaati();
    const SaatZamani z = KaydirilmisZaman(simdi, CHourDiff, CMinDiff);
    const SaatZamani once = KaydirilmisZaman(PrevTime, CHourDiff, CMinDiff);
    Q_EMIT OnSecond();
    // Example: previous shifted second 59, now 0, so a new minute began.
    const bool yeniDakika = z.S < once.S;
    if (yeniDakika)
        Q_EMIT OnMinute();
    if (z.M < once.M)
        Q_EMIT OnHour();
    PrevTime = simdi;
    // With the second hand hidden, the hands are redrawn once a minute.
    if (ShowSecond || yeniDakika)
        DrawHands();
}

void TClock::PaintFace()
{
    const KadranOlcusu k = kadran();
    FBitMap = QPixmap(size());
    FBitMap.fill(FFaceColor);
    QPainter p(&FBitMap);
    const QColor acik = palette().color(QPalette::Light);
    const QColor koyu = palette().color(QPalette::Dark);
    // LapStepW/2 is integer division; marks sit halfway into the ring outside the hand radius.
    const double uzaklik = k.Radius + k.LapStepW / 2;
    for (int dakika = 0; dakika < 60; dakika += 5) {
        const QPoint m = IbreUcu(k.CenterPoint, uzaklik, dakika * 2.0 * std::numbers::pi / 60.0);
        // Marks at 12, 3, 6 and 9 are squares of side LapStepW; the others are 4 pixels.
        const int r = (dakika % 15 == 0) ? k.LapStepW / 2 : 2;
        const QRect kare(m.x() - r, m.y() - r, 2 * r, 2 * r);
        // Light top and left edges with dark bottom and right edges make each mark look raised.
        p.setPen(acik);
        p.drawLine(kare.topLeft(), kare.topRight());
        p.drawLine(kare.topLeft(), kare.bottomLeft());
        p.setPen(koyu);
        p.drawLine(kare.bottomLeft(), kare.bottomRight());
        p.drawLine(kare.topRight(), kare.bottomRight());
    }
}

void TClock::DrawHands()
{
    // Painting happens in paintEvent; here the control only asks for it.
    ++FIbreCizimSayisi;
    update();
}

void TClock::ComposeHands()
{
    const KadranOlcusu k = kadran();
    const SaatZamani z = KaydirilmisZaman(sistemSaati(), CHourDiff, CMinDiff);
    // Hands go on a copy, so FBitMap stays the bare face.
    FCanvas = FBitMap;
    QPainter p(&FCanvas);
    p.setRenderHint(QPainter::Antialiasing);
    FPen.setColor(FArrowColor);
    FPen.setCapStyle(Qt::RoundCap);
    auto ibre = [&](int genislik, double uzunluk, double aci) {
        FPen.setWidth(genislik);
        p.setPen(FPen);
        p.drawLine(k.CenterPoint, IbreUcu(k.CenterPoint, uzunluk, aci));
    };
    if (ShowSecond)
        ibre(1, k.Radius, SaniyeAcisi(z));
    ibre(3, 0.95 * k.Radius, DakikaAcisi(z));
    // The hour hand is drawn last, on top of the others.
    ibre(6, 0.6 * k.Radius, SaatAcisi(z));
}

void TClock::paintEvent(QPaintEvent*)
{
    PaintFace();
    ComposeHands();
    QPainter(this).drawPixmap(0, 0, FCanvas);
}

} // namespace kf
