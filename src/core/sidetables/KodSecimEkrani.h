#pragma once
// A picker over one of the office's lists (expense types, debit-note document
// types …): a read-only grid with its navigator (unless turned off), the shared search row on one column, "&SEÇ"
// (default button, also a double click) and "&Kapat". "&SEÇ" hands the
// current row to `Secildi` and closes; on an empty list it shows `bosMesaj`
// and stays open, or closes as "&Kapat" does when there is no message. The
// list's dataset is opened with the window (unless it is open already and
// `yenidenOkunur` is off) and closed with it. A picker with more to it (a position to start from, its own
// answer) derives from it.
//
//     KodSecimEkrani s(*dm.AQGiderFisiTuru, {"Gider Türü Seçimi", {"KODU", "ADI"}, {"Kodu", "ADI"}, "ADI",
//                                            "HATA: Gider türü seçimi yapılmamış!"}, parent);
//     s.Secildi = [&](Dataset& ds) { kod = ds.field("KODU").asString(); };
//     s.exec();
#include <QDialog>
#include <QStringList>
#include <functional>
#include <span>

#include "core/picklist/AramaSatiri.h"
#include "platform/ui/FormDescription.h"

class QPushButton;
class QTableView;

namespace kf {
class Dataset;
class DatasetModel;
class RecordNavigator;

struct KodSecimTanimi {
    QString baslik;
    QStringList sutunlar;  // fields of the grid
    QStringList basliklar; // their headers
    QString aramaAlani;    // the field searched ("contains", Turkish capitals)
    QString bosMesaj;      // "&SEÇ" on an empty list; empty: the window closes without a choice
    bool yazarkenBastan = false; // typing looks for the field's beginning (the buttons: anywhere in it)
    // In place of sutunlar/basliklar: the grid's columns with their alignments;
    // the one marked to fill takes the rest of the width (a table that outlives the window).
    std::span<const form::GridColumn> sutunTanimi = {};
    bool okumaHatasiGosterilir = false; // a database error reading the list is shown; the picker opens empty
    bool gezgin = true;                 // the navigator under the grid (a picker whose screen has none turns it off)
    bool yenidenOkunur = false;         // the list is read again each time the picker opens, even when it is open
};

class KodSecimEkrani : public QDialog {
    Q_OBJECT
public:
    KodSecimEkrani(Dataset& ds, const KodSecimTanimi& tanim, QWidget* parent);

    std::function<void(Dataset& satir)> Secildi;

    Dataset& dataset() { return ds_; }
    QTableView* DBGrid1 = nullptr;
    RecordNavigator* DBNavigator1 = nullptr; // first, previous, next, last (none when `gezgin` is off)
    AramaSatiri Arama;                  // search text, "&Araştır", "S&onraki"
    QPushButton* BitBtnSec = nullptr;   // "&SEÇ"
    QPushButton* BitBtnKapat = nullptr; // "&Kapat"

    virtual void Sec();
    // From the first row, or from the row after the current one.
    void Ara(const QString& aranan, bool bastanBasla);
    // Shows the dataset's current row in the grid.
    void SecimiGoster();

protected:
    void done(int r) override;

private:
    Dataset& ds_;
    KodSecimTanimi tanim_;
    DatasetModel* model_ = nullptr;
};

} // namespace kf
