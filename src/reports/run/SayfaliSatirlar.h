#pragma once
// The user's rows of a report's work table as its layout reads them: a page
// of rows at a time in the report's order (a column, then the row's id), so
// that a year of a large office costs the memory of a page, and a layout
// prepared again (a print from the preview) reads them again from the first.
// Rows written later (the next days of a report read in parts) come after
// every row before them in that order: they join at the end.
//
// The server's work table is shared, its rows keyed by the user: the same
// login running the report again (a second window, another desk) removes
// them and writes its own. The rows of a run are therefore read by their keys
// as well (kosuyla), which the run takes inside its transaction; a page that
// comes back with fewer rows than the run wrote ends the report with a
// message (UserError) instead of printing another run's rows or asking for
// the missing ones again and again.
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

#include "reports/engine/RowSource.h"

namespace kf {
class Connection;
class Dataset;

class SayfaliSatirlar : public report::RowSource {
public:
    static constexpr int kSayfa = 1024;
    // Tests: rows per page from now on (0: kSayfa); returns the size before.
    static int sayfaBoyu(int satir);

    struct Tablo {
        const char* ad;        // FTGELIRGIDERRAPORTEMP
        const char* kullanici; // KULLANICIID
        const char* sira;      // BELGETARIHI: the report's order, then (null: the id alone)
        const char* anahtar;   // TEMPID
    };

    // The next rows of a table written as it is read: `yaz` writes some
    // and answers how many; `kaldi`, whether it has more to write (none
    // written this time: the window's turn came first).
    // `bekle`, where the rows are written on another thread: waits for the
    // part it writes before this one reads the connection.
    struct Daha {
        std::function<int()> yaz;
        std::function<bool()> kaldi;
        std::function<void()> bekle;
    };

    // The keys of one run's rows of a user: the table's key grows with every
    // row written, so the rows of a later run lie beyond them.
    struct KosuAnahtarlari {
        QVariant ilk; // null: the run wrote no row
        QVariant son;
    };
    // Read inside the transaction that wrote the run's rows, before another
    // run of the same user can remove them.
    static KosuAnahtarlari kosununAnahtarlari(Connection& c, const Tablo& tablo, int kullaniciId);

    // `satir`: the user's rows already written.
    SayfaliSatirlar(Connection& c, const Tablo& tablo, int kullaniciId, int satir, Daha daha = {});
    ~SayfaliSatirlar() override;
    SayfaliSatirlar(const SayfaliSatirlar&) = delete;
    SayfaliSatirlar& operator=(const SayfaliSatirlar&) = delete;

    // Only the rows of that run are read from now on.
    void kosuyla(const KosuAnahtarlari& kosu) { kosu_ = kosu; }
    // Waits for the rows being written on the connection, if any: it is
    // this thread's after.
    void bekle()
    {
        if (daha_.bekle)
            daha_.bekle();
    }

    int rowCount() override { return satir_; }
    void seek(int row) override;
    QVariant value(const QString& field) override;
    QString text(const QString& field) override;
    bool readMore() override;
    bool moreLater() const override { return daha_.kaldi && daha_.kaldi(); }

    // The page of the current row, on the current row (typed fields, their
    // labels and display texts: what a file of the rows writes).
    Dataset& sayfa() { return *ds_; }
    // The next page after the current row's, on its first row; false when
    // there is none.
    bool sayfaIleri();

private:
    void sayfaAc(int sayfa);

    Connection& c_;
    Tablo t_;
    int boy_;
    int kullanici_;
    int satir_;
    Daha daha_;
    KosuAnahtarlari kosu_;
    std::unique_ptr<Dataset> ds_;
    int acik_ = -1;      // the page read
    int acikSatir_ = 0;  // its rows when it was read
    // The id of each whole page's last row: the next page starts after it.
    std::vector<QVariant> sonlar_;
};

} // namespace kf
