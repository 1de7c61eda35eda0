#pragma once
// What a report kind runs in, without any window: the data module, the layout
// instances kept while the report screen is open, and where the result goes
// (the save dialog, the preview, the progress of a long run). The report
// screen makes one for itself; a test makes one of its own.
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "core/lookup/ExceleCikart.h"
#include "reports/run/RaporNesnesi.h"
#include "reports/run/rules/RaporIstegi.h"

class QWidget;

namespace kf {
class Dataset;
class TDM1;
namespace report {
class Report;
}

class RaporOrtami {
public:
    explicit RaporOrtami(TDM1& dm) : dm(dm) {}
    RaporOrtami(const RaporOrtami&) = delete;
    RaporOrtami& operator=(const RaporOrtami&) = delete;

    TDM1& dm;
    // The owner of the previews and of a kind's own screen.
    QWidget* ebeveyn = nullptr;
    // The spreadsheet file of report kind `tur` (its number in the file-name
    // table); empty when the user cancelled. Without it nothing is written.
    std::function<QString(int tur)> dosyaAdiAl;
    // The modal preview of a prepared layout; without it the engine's own.
    std::function<void(report::Report&)> onizle;
    // The report buttons off (false) and on again (true) around a long run.
    std::function<void(bool acik)> dugmeler;
    // The progress of a long run: started with its steps, moved after each,
    // finished at its end.
    std::function<void(int adimlar)> sureBaslat;
    std::function<void(int adim)> sureAdim;
    std::function<void()> sureBitir;
    // Called every 100 ms or so inside a long query: the window repaints,
    // without taking the user's input.
    std::function<void()> nabiz = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };

    // Shows a layout through `onizle`.
    void Onizle(report::Report& r) const;

    // The file of kind `dosyaTuru` from `dosyaAdiAl`; empty when the dialog
    // was cancelled or there is none to ask.
    QString DosyaAdiAl(int dosyaTuru) const;
    // The spreadsheet `yol` of a kind: the title "d1 - d2" + suffix of the
    // request's period and the sub-title (empty: "Hesap Türü: " + the
    // request's currency); `sayfalar`, a list read a page at a time into
    // `ds`. False when the file could not be written or its writing was
    // stopped.
    bool ExceleYaz(const QString& yol, const RaporIstegi& istek, Dataset& ds, const QString& baslikSoneki,
                   const QString& altBaslik = {}, const QStringList& alanSirasi = {},
                   const SayfaliListe& sayfalar = {}) const;

    // The layout instance named `ad`, created on first use with `yeni` and
    // kept as long as this environment.
    template <class T>
    T& Rapor(const QString& ad, const std::function<std::unique_ptr<T>()>& yeni = [] { return std::make_unique<T>(); })
    {
        for (auto& n : nesneler_)
            if (n->ad == ad) return static_cast<T&>(*n);
        auto n = yeni();
        n->ad = ad;
        T& r = *n;
        nesneler_.push_back(std::move(n));
        return r;
    }
    // True when an instance named `ad` was created (compared exactly).
    bool RaporAcik(const QString& ad) const;

private:
    std::vector<std::unique_ptr<RaporNesnesi>> nesneler_;
};

} // namespace kf
