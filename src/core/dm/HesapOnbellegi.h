#pragma once
// Look-ups behind the calculated display texts (firm names and addresses, the
// invoice a receipt closes, expense-type names). A grid paints every visible
// row's texts, so a look-up that misses reads, in one go, what the rows around
// the calculated one name (a page of them, never the whole list), and keeps it
// until the dataset is opened again: a statement per page of rows instead of
// one per row. A list's page read beside the window (Dataset::setPageLookUp)
// reads along what its rows name in the look-ups the dataset's texts made
// before, so that showing it reads nothing on the window's thread.

#include "platform/Dataset.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <initializer_list>
#include <memory>

namespace kf {
class Dataset;
class TDM1;

namespace dm {

// The parts of a firm's address row that the lists show.
struct FirmaKaydi {
    bool var = false;
    QString adi;
    QString cadde;
    QString postaKodu;
    QString ilIlce;
    QString ulke; // country name from ULKELER
    QString vergiDairesi;
    QString vergiNo;
};

struct FaturaNumarasi {
    bool var = false;
    QString seri;
    qint64 no = 0;
};

struct HesapOnbellegi {
    explicit HesapOnbellegi(TDM1& dm) : dm_(dm) {}
    ~HesapOnbellegi();

    // Forget the dataset's look-ups whenever it is opened or reread.
    void izle(Dataset& ds);
    void unut(const Dataset& ds);

    // The firm `id`; a miss reads every firm that the rows around the
    // calculated one name in the given id columns.
    const FirmaKaydi& firma(Dataset& ds, const QVariant& id, std::initializer_list<const char*> idSutunlari);
    // The invoice `id` (series and number); read like firm().
    const FaturaNumarasi& fatura(Dataset& ds, const QVariant& id, const char* idSutunu);
    // Name of the expense type (FTGIDERFISITURU) whose code the row being
    // calculated holds in `kodSutunu`; the small table is read whole.
    QString giderTuruAdi(Dataset& ds, const char* kodSutunu);

    // Statements this cache ran since it was made (for measurements): on the
    // window's connection, and beside the window with the pages they serve.
    int sorguSayisi() const { return sorgu_; }
    int yandaSorguSayisi() const { return yandaSorgu_; }

private:
    struct DatasetOnbellegi;
    struct Aramalar;
    DatasetOnbellegi& bolum(const Dataset& ds);
    Aramalar& aramalari(const Dataset& ds);
    // What a page of `ds` read beside the window looks up along with it.
    Dataset::PageLookUp sayfaAramasi(const Dataset& ds);

    TDM1& dm_;
    QHash<const Dataset*, std::shared_ptr<DatasetOnbellegi>> bolumler_;
    // What each dataset's texts looked up, kept from one opening to the next.
    QHash<const Dataset*, std::shared_ptr<Aramalar>> aramalar_;
    int sorgu_ = 0;
    int yandaSorgu_ = 0;
};

} // namespace dm
} // namespace kf
