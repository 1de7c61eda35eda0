#pragma once
// A fixed day and moment for the screens under test: they ask for today and
// now through their window set (Bugun, Simdi) or their clock (Saat).
#include <QDate>
#include <QDateTime>
#include <QTime>

namespace kf::test {

struct TestSaati {
    QDate gun;
    QTime saat = QTime(10, 30);

    QDateTime an() const { return {gun, saat}; }
    auto bugun() const
    {
        return [g = gun] { return g; };
    }
    auto simdi() const
    {
        return [a = an()] { return a; };
    }
    // Sets whichever of Bugun, Simdi and Saat `p` has.
    template <class Pencereler>
    void kur(Pencereler& p) const
    {
        if constexpr (requires { p.Bugun; })
            p.Bugun = bugun();
        if constexpr (requires { p.Simdi; })
            p.Simdi = simdi();
        if constexpr (requires { p.Saat; })
            p.Saat = simdi();
    }
};

} // namespace kf::test
