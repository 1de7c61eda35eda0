#pragma once
// The account statement's rows as its preview reads them: written into the
// work table and read into AQCariHareket a few days at a time, so that the
// first page shows once its own days are there and the rest follow while
// the user looks at it.
#include <QDate>
#include <functional>

#include "reports/engine/RowSource.h"
#include "reports/run/rules/RaporIstegi.h"

namespace kf {
class TDM1;

class CariHareketParcalari : public report::DatasetRows {
public:
    // Rows a part aims at: enough for a few pages, read between the preview's events.
    static constexpr int kParcaSatiri = 500;

    // `dm.AQCariHareket` closed, the user's rows removed.
    CariHareketParcalari(TDM1& dm, const RaporIstegi& istek);

    // The first part with rows (or the whole period when it has none),
    // AQCariHareket opened on it; `kaynakYazildi` after each source of its
    // first days (a progress bar).
    void ilkParca(const std::function<void()>& kaynakYazildi = {});
    // The next part with rows; false once the period has no days left.
    bool readMore() override;
    bool bitti() const { return !sonraki_.isValid(); }

private:
    // The rows of the next days: `gun_` of them, or up to the period's end.
    int parcaYaz(const std::function<void()>& kaynakYazildi);

    TDM1& dm_;
    RaporIstegi istek_;
    QDate sonraki_; // the first day not written yet; null once the period is done
    int gun_ = 1;   // days of the next part
    qint64 gunler_ = 0;
    qint64 satirlar_ = 0;
};

} // namespace kf
