#pragma once
// The program's one clock. Whatever stamps, proposes or compares with today
// or now asks a Clock it was given; a default-made Clock is the machine's,
// and this is the only place that reads the machine's. A screen keeps the
// Clock it was given and hands it to what it opens and writes, so a test that
// fixes a screen's clock fixes every date the screen shows and stores. Rules
// take the moment itself as a value.
//
//     Clock Saat;                                  // a screen's member: the machine's
//     f->Saat = [] { return QDateTime(...); };     // a test's fixed moment
//     w.setDateTime(Saat.now());
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <concepts>
#include <functional>
#include <utility>

namespace kf {

class Clock {
public:
    // The machine's clock.
    Clock() = default;
    // A clock that reads `source` (a fixed or a moving moment of a test).
    template <class Source>
        requires(!std::same_as<std::remove_cvref_t<Source>, Clock> &&
                 std::is_invocable_r_v<QDateTime, Source&>)
    Clock(Source source) : m_source(std::move(source))
    {
    }

    QDateTime now() const;
    QDate today() const { return now().date(); }
    QTime time() const { return now().time(); }

private:
    std::function<QDateTime()> m_source;
};

} // namespace kf
