#pragma once
// A report's rows over a period written a part at a time, as its preview
// reaches them: a part takes as many steps (whole days, or minutes) as the
// rows so far promise about `satirHedefi` rows, and twice the steps of the
// part before when that one found nothing (up to eight times the promise), so
// that a stretch without documents is crossed in a handful of parts, each
// cheap: a part takes no lock. A preview asks for
// the next rows with yeniSatirlar(), which writes parts until some come or
// its time is up, and then gives the window its turn.
#include <QDateTime>
#include <QElapsedTimer>
#include <algorithm>
#include <functional>
#include <optional>

#include "reports/run/SayfaliSatirlar.h"

namespace kf {

class ReadingMoment;

class GunParcalari {
public:
    // Writes the rows of the documents dated from `ilk` up to, not with,
    // `sonraki`; returns how many.
    using Yazici = std::function<int(const QDateTime& ilk, const QDateTime& sonraki)>;

    // The period from `ilk` up to `sonraki`, in parts of whole steps of
    // `adimSaniye` seconds counted from its start (86 400: whole days), the
    // first part `ilkAdim` steps long.
    GunParcalari(const QDateTime& ilk, const QDateTime& sonraki, int satirHedefi, qint64 adimSaniye, qint64 ilkAdim,
                 Yazici yaz);

    // Tests: the rows every part aims at, at most (0: as the report asks);
    // returns the bound before.
    static int hedefSiniri(int satir);
    // The rows a part of a report that asks for `satirHedefi` aims at.
    static int hedef(int satirHedefi);
    // The time a preview's one ask may spend on parts that find nothing
    // before it gives the window its turn (ms).
    static constexpr int kSureMs = 25;

    // A part takes at most `adim` steps from now on, whatever its rows
    // promise: where the rows written are few of those a part reads (a few
    // types of many), the steps they promise would read the whole period at
    // once.
    void adimSiniri(qint64 adim)
    {
        adimSiniri_ = std::max<qint64>(1, adim);
        adimlar_ = std::min(adimlar_, adimSiniri_);
    }

    // Writes the next part: the rows written (none for a stretch without
    // documents, or once the period is done: bitti()).
    int sonraki();
    // Parts until one has rows, the period ends or `sureMs` have passed:
    // the rows written.
    int yeniSatirlar(int sureMs = kSureMs);
    // The rest of the period at once.
    int hepsi();
    bool bitti() const { return !sonraki_.isValid(); }
    // The first moment not written yet (a progress); invalid once done.
    QDateTime yazilmayanIlkAn() const;

private:
    QDateTime bas_;     // the period's start: the steps count from it
    QDateTime sonraki_; // the first moment not written yet; invalid once the period is done
    QDateTime son_;     // the end of the period
    int hedef_;
    qint64 adim_;
    Yazici yaz_;
    qint64 adimlar_;    // steps of the next part
    qint64 satirliAdim_ = 0; // steps of the parts that had rows
    qint64 satirlar_ = 0;
    qint64 adimSiniri_ = 0; // 0: the whole period
};

// Parts of `parcalar` (its sonraki() and bitti()) until one has rows, they
// are done or `sureMs` have passed (0: however long): the rows written.
template <class Parcalar>
int SatirGelenceYaz(Parcalar& parcalar, int sureMs)
{
    QElapsedTimer saat;
    saat.start();
    int satir = 0;
    while (satir == 0 && !parcalar.bitti() && (saat.elapsed() < sureMs || sureMs <= 0))
        satir = parcalar.sonraki();
    return satir;
}

// What a preview's rows ask for next when `yeniSatirlar` writes them (the
// rows written) while `kaldi` says more are to come: once every part is
// written the moment `an` goes, and the rows stay for a print. Where the
// moment has its own connection both run on a thread of their own
// (ArkaParcalar.h), the window taking its turns meanwhile.
SayfaliSatirlar::Daha OnizlemeParcalari(std::function<int()> yeniSatirlar, std::function<bool()> kaldi,
                                        ReadingMoment& an);
// The same for rows written in `parcalar` (none: written whole), which
// answers yeniSatirlar() (parts until one has rows or the window's turn
// comes) and bitti().
template <class Parcalar>
SayfaliSatirlar::Daha OnizlemeParcalari(std::optional<Parcalar>& parcalar, ReadingMoment& an)
{
    return OnizlemeParcalari([&parcalar] { return parcalar ? parcalar->yeniSatirlar() : 0; },
                             [&parcalar] { return parcalar && !parcalar->bitti(); }, an);
}

} // namespace kf
