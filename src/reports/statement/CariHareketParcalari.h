#pragma once
// The account statement's rows as its preview reads them: written into the
// moment's private work table and read into AQCariHareket a few days at a
// time (GunParcalari), so that the first page shows once its own days are
// there and the rest follow while the user looks at it, all of them as the
// documents stood at the click. The parts after the first are asked for as
// the other previews' are (OnizlemeParcalari): where the moment has a
// connection of its own they are written on a thread of their own and read
// here between them.
#include <QDate>
#include <functional>

#include "reports/engine/RowSource.h"
#include "reports/run/GunParcalari.h"
#include "reports/run/rules/RaporIstegi.h"

namespace kf {
class ReadingMoment;
class TDM1;

class CariHareketParcalari : public report::DatasetRows {
public:
    // Rows a part aims at: enough for a few pages, read between the preview's events.
    static constexpr int kParcaSatiri = 500;

    // `dm.AQCariHareket` closed and reading on the moment's connection, where
    // the work table is the moment's own (ReadingMoment::privateTable).
    CariHareketParcalari(TDM1& dm, const RaporIstegi& istek, ReadingMoment& an);

    // The first part with rows (or the whole period when it has none),
    // AQCariHareket opened on it; `kaynakYazildi` after each source of its
    // first days (a progress bar).
    void ilkParca(const std::function<void()>& kaynakYazildi = {});
    // The next part with rows; false once the period has no days left (the
    // moment then goes: every row is read), or when the window's turn came
    // first (moreLater()).
    bool readMore() override;
    bool moreLater() const override { return daha_.kaldi && daha_.kaldi(); }

private:
    // Writes the rows of the days from `ilk` to the day before `sonraki`:
    // how many.
    int parcaYaz(const QDate& ilk, const QDate& sonraki);
    // Reads into AQCariHareket the rows written and not read yet.
    void oku();

    TDM1& dm_;
    RaporIstegi istek_;
    ReadingMoment& an_;
    GunParcalari parcalar_;
    std::function<void()> kaynakYazildi_;
    // The table's highest id before the rows written and not read yet; -1
    // when every row written is read.
    qint64 okunmayan_ = -1;
    // The parts after the first (none once the first was the last); last,
    // so that a part running stops before what it writes with goes.
    SayfaliSatirlar::Daha daha_;
};

} // namespace kf
