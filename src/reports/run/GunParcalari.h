#pragma once
// A report's rows over a period written a part at a time, as its preview
// reaches them: each part starts at the next moment with a document (one look
// at the sources, so that time without documents costs nothing, however the
// documents fall over the year) and takes as many steps (whole days, or
// minutes) as the rows so far promise about `satirHedefi` rows. Each call is
// one look and one part: a preview that asks for more rows gets them, or the
// end, without a walk over empty days between its turns at the window.
#include <QDateTime>
#include <functional>

namespace kf {

class GunParcalari {
public:
    struct Kaynak {
        // The moment of the first document from `an` on, inside the period;
        // invalid when none is left.
        std::function<QDateTime(const QDateTime& an)> sonrakiBelge;
        // Writes the rows of the documents dated from `ilk` up to, not
        // with, `sonraki`; returns how many.
        std::function<int(const QDateTime& ilk, const QDateTime& sonraki)> yaz;
    };

    // The period from `ilk` up to `sonraki`, in parts of whole steps of
    // `adimSaniye` seconds counted from its start (86 400: whole days), the
    // first part `ilkAdim` steps long.
    GunParcalari(const QDateTime& ilk, const QDateTime& sonraki, int satirHedefi, qint64 adimSaniye, qint64 ilkAdim,
                 Kaynak kaynak);

    // Tests: the rows every part aims at, at most (0: as the report asks);
    // returns the bound before.
    static int hedefSiniri(int satir);

    // Writes the next part: the rows written (none only when the period has
    // no document left, bitti() then).
    int sonraki();
    // The rest of the period at once.
    int hepsi();
    bool bitti() const { return !sonraki_.isValid(); }
    // The first moment not written yet (a progress); invalid once done.
    QDateTime yazilmayanIlkAn() const { return sonraki_.isValid() ? QDateTime(sonraki_.date(), sonraki_.time()) : QDateTime(); }

private:
    QDateTime bas_;     // the period's start: the steps count from it
    QDateTime sonraki_; // the first moment not written yet; invalid once the period is done
    QDateTime son_;     // the end of the period
    int hedef_;
    qint64 adim_;
    Kaynak k_;
    qint64 adimlar_; // steps of the next part
    qint64 yazilanAdim_ = 0;
    qint64 satirlar_ = 0;
};

} // namespace kf
