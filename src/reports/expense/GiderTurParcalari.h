#pragma once
// A grouped expense report's rows over a period written a part at a time, as
// its preview reaches them, in the report's order (type, then date): the
// types in their order, a part the next few whole types over the period, or,
// for a type with more rows than a part takes, that type's period in parts of
// days (GunParcalari). A part of whole types reads the whole period (no index
// leads with the type): the rows such a part takes double from part to part,
// up to an eighth of the report, so that a report of thousands of small types
// reads its period a dozen times or so, not once a type.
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

    // The period from `ilk` up to `sonraki` of `turler` (GiderRaporuTurleri),
    // a part aiming at `satirHedefi` rows at first.
    GiderTurParcalari(QList<GiderTuru> turler, const QDateTime& ilk, const QDateTime& sonraki, int satirHedefi,
                      Yazici yaz);

    // Writes the next part: the rows written (none for a part of a type's
    // period without documents, or once every type is done: bitti()).
    int sonraki();
    // Parts until one has rows, every type is done or `sureMs` have passed.
    int yeniSatirlar(int sureMs = GunParcalari::kSureMs);
    bool bitti() const { return !gunler_ && sira_ >= turler_.size(); }

private:
    QList<GiderTuru> turler_;
    QDateTime ilk_, sonraki_;
    int hedef_;
    Yazici yaz_;
    qsizetype sira_ = 0;    // the first type not written yet
    qint64 butce_;          // the rows the next part of whole types takes, at most
    qint64 enCok_;          // the most it takes
    std::optional<GunParcalari> gunler_; // the type being written a part of its period at a time
};

} // namespace kf
