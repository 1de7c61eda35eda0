#pragma once
// A grouped expense report's rows over a period written a part at a time, as
// its preview reaches them, in the report's order (type, then date): the
// types in their order, a part the next few whole types over the period, or,
// for a type with more rows than a part takes, that type's period in parts of
// days (GunParcalari). A part of whole types reads the whole period (no index
// leads with the type): the rows such a part takes double from part to part,
// up to a sixty-fourth of the report (or eight parts' worth), so that a
// report of thousands of small types reads its period a few dozen times, not
// once a type. That reading goes a few days at a time too, into a holding
// table, each day part a short statement between which the window has its
// turn (the period read whole in one statement held the window for a third of
// a second); once the types' period is read their rows move, in order, into
// the report's table, a move as short as the part is small.
#include <QDateTime>
#include <QList>
#include <functional>
#include <optional>

#include "reports/expense/rules/GiderRaporu.h"
#include "reports/run/GunParcalari.h"

namespace kf {

class GiderTurParcalari {
public:
    // Writes the rows of the types of `turler` dated from `ilk` up to, not
    // with, `sonraki`; returns how many.
    using Yazici = std::function<int(const TurAraligi& turler, const QDateTime& ilk, const QDateTime& sonraki)>;
    // Moves the held rows, in order, after the report's rows; returns how many.
    using Tasiyici = std::function<int()>;

    // The period from `ilk` up to `sonraki` of `turler` (GiderRaporuTurleri),
    // a part aiming at `satirHedefi` rows at first: `yaz` writes the report's
    // rows of one type, `biriktir` holds those of a few types, `tasi` moves
    // what is held.
    GiderTurParcalari(QList<GiderTuru> turler, const QDateTime& ilk, const QDateTime& sonraki, int satirHedefi,
                      Yazici yaz, Yazici biriktir, Tasiyici tasi);

    // Writes the next part: the rows written into the report's table (none
    // for a part of a type's period without documents, for one only held, or
    // once every type is done: bitti()).
    int sonraki();
    // Parts until one has rows, every type is done or `sureMs` have passed.
    int yeniSatirlar(int sureMs = GunParcalari::kSureMs);
    bool bitti() const { return !gunler_ && sira_ >= turler_.size(); }

private:
    QList<GiderTuru> turler_;
    QDateTime ilk_, sonraki_;
    int hedef_;
    Yazici yaz_;
    Yazici biriktir_;
    Tasiyici tasi_;
    qsizetype sira_ = 0;    // the first type not written yet
    qint64 butce_;          // the rows the next part of whole types takes, at most
    qint64 enCok_;          // the most it takes
    qint64 gunSiniri_;      // the days a day part reads at most
    // The type being written, or the types being held, a part of their
    // period at a time; `sonrakiSira_` the first type after them.
    std::optional<GunParcalari> gunler_;
    bool tutulan_ = false; // gunler_ holds its rows
    qsizetype sonrakiSira_ = 0;
};

} // namespace kf
