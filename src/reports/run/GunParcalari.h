#pragma once
// A report's rows over a period written a few days at a time, as its preview
// reaches them: each part starts at the next day that has documents (one look
// at the sources, so that days without any cost nothing, however a firm's
// documents fall over the year) and takes as many days as the rows so far
// promise about `satirHedefi` rows (a day first). Each step is one look and
// one part: a preview that asks for more rows gets them, or the end, without
// a walk over empty days between its turns at the window.
#include <QDate>
#include <functional>

namespace kf {

class GunParcalari {
public:
    struct Kaynak {
        // The first day from `gun` on with a document, inside the period; null when none.
        std::function<QDate(const QDate& gun)> sonrakiGun;
        // Writes the rows of the days from `ilk` to the day before `sonraki`; returns how many.
        std::function<int(const QDate& ilk, const QDate& sonraki)> yaz;
    };

    // The period from `ilk` to the day before `sonraki`.
    GunParcalari(const QDate& ilk, const QDate& sonraki, int satirHedefi, Kaynak kaynak);

    // Tests: the rows every part aims at, at most (0: as the report asks);
    // returns the bound before.
    static int hedefSiniri(int satir);

    // Writes the next part: the rows written (none only when the period has
    // no day with documents left, bitti() then).
    int sonraki();
    // The rest of the period at once.
    int hepsi();
    bool bitti() const { return !sonraki_.isValid(); }
    // The first day not written yet (a progress); null once the period is done.
    const QDate& yazilmayanIlkGun() const { return sonraki_; }

private:
    QDate sonraki_; // the first day not written yet; null once the period is done
    QDate son_;     // the day after the period
    int hedef_;
    Kaynak k_;
    int gun_ = 1; // days of the next part
    qint64 gunler_ = 0;
    qint64 satirlar_ = 0;
};

} // namespace kf
