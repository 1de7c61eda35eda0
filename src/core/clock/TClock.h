#pragma once
#include "core/clock/SaatHesap.h"

#include <QColor>
#include <QDateTime>
#include <QPen>
#include <QPixmap>
#include <QWidget>
#include <functional>

class QTimer;

namespace kf {

// Analogue clock: a face with twelve marks and three hands, ticking every
// second. The hour and minute offsets let it show another time zone.
class TClock : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor ClkArrowColor READ ClkArrowColor WRITE setClkArrowColor)
    Q_PROPERTY(QColor ClkFaceColor READ ClkFaceColor WRITE setClkFaceColor)
    Q_PROPERTY(int DifHour READ DifHour WRITE setDifHour)
    Q_PROPERTY(int DifMinute READ DifMinute WRITE setDifMinute)
    Q_PROPERTY(bool SecArrow READ SecArrow WRITE setSecArrow)

public:
    using SistemSaati = std::function<QTime()>;

    explicit TClock(QWidget* parent = nullptr);
    ~TClock() override;

    // Where the clock reads the system time; tests put a fixed clock here.
    void setSistemSaati(SistemSaati kaynak);

    QColor ClkArrowColor() const { return FArrowColor; }
    void setClkArrowColor(const QColor& c);
    QColor ClkFaceColor() const { return FFaceColor; }
    void setClkFaceColor(const QColor& c);
    int DifHour() const { return CHourDiff; }
    void setDifHour(int value);
    int DifMinute() const { return CMinDiff; }
    void setDifMinute(int value);
    bool SecArrow() const { return ShowSecond; }
    void setSecArrow(bool value);

    // The shifted current time.
    void ClkTime(quint16& H, quint16& M, quint16& S) const;
    // Set the offsets so that the clock shows `CTime` from now on.
    void SetClkTime(const QTime& CTime);

    KadranOlcusu kadran() const { return KadranOlcusuHesapla(size()); }
    // How often the hands were asked to be redrawn; the tick asks only when
    // something visible moved.
    int ibreCizimSayisi() const { return FIbreCizimSayisi; }

public Q_SLOTS:
    void Tick();

Q_SIGNALS:
    void OnSecond();
    void OnMinute();
    void OnHour();

protected:
    void paintEvent(QPaintEvent*) override;
    QSize sizeHint() const override { return {66, 66}; }

private:
    void PaintFace();
    void DrawHands();
    void ComposeHands();
    QTime sistemSaati() const;

    QTimer* Ticker = nullptr;
    QPen FPen;
    QPixmap FBitMap; // the face without hands
    QPixmap FCanvas; // face with hands, what the control shows
    QTime PrevTime;
    bool ShowSecond = true;
    QColor FArrowColor = Qt::black;
    QColor FFaceColor;
    int CHourDiff = 0;
    int CMinDiff = 0;
    int FIbreCizimSayisi = 0;
    SistemSaati FSistemSaati;
};

} // namespace kf
