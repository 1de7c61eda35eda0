#include "core/clock/SaatHesap.h"
#include "core/clock/TClock.h"

#include <QImage>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace test_clock {
using namespace kf;

namespace {

struct KaymaDurumu {
    const char* ad;
    QTime zaman;
    int hourDiff, minDiff;
    int H, M;
};

TEST(SaatHesap, KaydirilmisZamanBirGuneIndirgenir)
{
    const KaymaDurumu durumlar[] = {
        {"geri bir saat gece yarisindan once", QTime(0, 30, 7), -1, 0, 23, 30},
        {"kayma yok", QTime(14, 5, 7), 0, 0, 14, 5},
        {"ileri ve geri karisik", QTime(10, 15, 7), 2, -30, 11, 45},
        {"gece yarisini ileri asan", QTime(23, 50, 7), 0, 20, 0, 10},
        {"tam bir gun ileri", QTime(8, 0, 7), 24, 0, 8, 0},
        {"bir gunden fazla geri", QTime(1, 0, 7), -26, 0, 23, 0},
    };
    for (const auto& d : durumlar) {
        const SaatZamani z = KaydirilmisZaman(d.zaman, d.hourDiff, d.minDiff);
        EXPECT_EQ(z.H, d.H) << d.ad;
        EXPECT_EQ(z.M, d.M) << d.ad;
        EXPECT_EQ(z.S, 7) << d.ad << ": seconds are never shifted";
    }
}

TEST(SaatHesap, KadranOlcusuKontrolBoyutunaGore)
{
    struct {
        QSize boyut;
        int lapStepW, radius;
    } const durumlar[] = {
        {{66, 66}, 6, 33 - 6 - 2},     // created size
        {{95, 95}, 6, 47 - 6 - 2},     // below 96: marks of 6 however the division falls
        {{200, 200}, 12, 100 - 12 - 2},
        {{200, 100}, 6, 50 - 6 - 2},   // the smaller side decides
    };
    for (const auto& d : durumlar) {
        const KadranOlcusu k = KadranOlcusuHesapla(d.boyut);
        EXPECT_EQ(k.LapStepW, d.lapStepW) << d.boyut.width() << "x" << d.boyut.height();
        EXPECT_EQ(k.Radius, d.radius) << d.boyut.width() << "x" << d.boyut.height();
        EXPECT_EQ(k.CenterPoint, QPoint(d.boyut.width() / 2, d.boyut.height() / 2));
    }
    // Hands are measured clockwise from twelve o'clock, y growing downwards.
    EXPECT_EQ(IbreUcu({50, 50}, 10, 0), QPoint(50, 40));
    EXPECT_EQ(IbreUcu({50, 50}, 10, SaniyeAcisi({0, 0, 15})), QPoint(60, 50));
    EXPECT_NEAR(SaatAcisi({15, 30, 0}), SaatAcisi({3, 30, 0}), 1e-12);
}

struct SahteSaat {
    QTime simdi{12, 0, 0};
    TClock::SistemSaati kaynak()
    {
        return [this] { return simdi; };
    }
};

TEST(TClock, OzelliklerVeSaatAyari)
{
    SahteSaat saat;
    TClock c;
    c.setSistemSaati(saat.kaynak());
    EXPECT_EQ(c.size(), QSize(66, 66));
    EXPECT_EQ(c.DifHour(), 0);
    EXPECT_TRUE(c.SecArrow());

    c.setDifHour(14);
    EXPECT_EQ(c.DifHour(), 2);
    c.setDifMinute(75);
    EXPECT_EQ(c.DifMinute(), 15);
    c.setDifHour(-14);
    EXPECT_EQ(c.DifHour(), -2);

    // Setting the shown time keeps the hour difference as it falls.
    saat.simdi = QTime(1, 10, 5);
    c.SetClkTime(QTime(23, 40));
    EXPECT_EQ(c.DifHour(), 22);
    EXPECT_EQ(c.DifMinute(), 30);
    quint16 h, m, s;
    c.ClkTime(h, m, s);
    EXPECT_EQ(h, 23);
    EXPECT_EQ(m, 40);
    EXPECT_EQ(s, 5);

    saat.simdi = QTime(23, 40, 0);
    c.SetClkTime(QTime(1, 10));
    EXPECT_EQ(c.DifHour(), -22);
    EXPECT_EQ(c.DifMinute(), -30);
    c.ClkTime(h, m, s);
    EXPECT_EQ(h, 1);
    EXPECT_EQ(m, 10);

    // An hour offset of -1 at 00:30 shows 23:30.
    saat.simdi = QTime(0, 30, 0);
    c.setDifMinute(0);
    c.setDifHour(-1);
    c.ClkTime(h, m, s);
    EXPECT_EQ(h, 23);
    EXPECT_EQ(m, 30);
}

TEST(TClock, TikOlaylariVeIbreCizimi)
{
    for (bool saniyeIbresi : {true, false}) {
        SCOPED_TRACE(saniyeIbresi ? "with second hand" : "without second hand");
        SahteSaat saat;
        saat.simdi = QTime(10, 58, 58);
        TClock c;
        c.setSistemSaati(saat.kaynak());
        c.setSecArrow(saniyeIbresi);
        QSignalSpy saniye(&c, &TClock::OnSecond);
        QSignalSpy dakika(&c, &TClock::OnMinute);
        QSignalSpy saatOlayi(&c, &TClock::OnHour);
        const int cizimOnce = c.ibreCizimSayisi();

        const QTime adimlar[] = {QTime(10, 58, 59), QTime(10, 59, 0), QTime(10, 59, 1),
                                 QTime(11, 0, 0), QTime(11, 0, 1)};
        for (const QTime& t : adimlar) {
            saat.simdi = t;
            c.Tick();
        }
        EXPECT_EQ(saniye.count(), 5);
        EXPECT_EQ(dakika.count(), 2);
        EXPECT_EQ(saatOlayi.count(), 1);
        EXPECT_EQ(c.ibreCizimSayisi() - cizimOnce, saniyeIbresi ? 5 : 2);
    }
}

TEST(TClock, IbrelerKadranaCizilir)
{
    SahteSaat saat;
    saat.simdi = QTime(3, 0, 30);
    TClock c;
    c.setSistemSaati(saat.kaynak());
    c.setSecArrow(false);
    c.resize(200, 200);
    c.setClkFaceColor(Qt::white);
    c.setClkArrowColor(Qt::red);
    const QImage img = c.grab().toImage();
    const KadranOlcusu k = c.kadran();
    const QPoint m = k.CenterPoint;
    // Minute hand straight up, hour hand to the right, nothing at the bottom.
    EXPECT_EQ(QColor(img.pixel(m.x(), m.y() - k.Radius / 2)), QColor(Qt::red));
    EXPECT_EQ(QColor(img.pixel(m.x() + k.Radius / 3, m.y())), QColor(Qt::red));
    EXPECT_EQ(QColor(img.pixel(m.x(), m.y() + k.Radius / 2)), QColor(Qt::white));
}

} // namespace
} // namespace test_clock
