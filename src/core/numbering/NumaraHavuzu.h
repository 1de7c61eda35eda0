#pragma once
// A number pool: where a document kind's next number lives and which stored
// documents hold numbers of it. Each kind's pool is a constant beside the
// kind (invoicing/save/FaturaHavuzlari, the debit-note, receipt and transfer
// rules); this type does the reading, the walk past stored numbers and the
// advance for all of them.
//
//     // the window shows what the pool proposes ...
//     const Oneri oneri = kDekontHavuzu.propose(c, yil);
//     // ... and the save takes its number for good, in the document write's transaction:
//     DocumentWrite w(...);
//     kDekontHavuzu.propose(c, yil); // the walk, before the write lock (see below)
//     w.run([&] { kDekontHavuzu.takeAndSave(c, yil, [&](const QString&, int no) { ...post... }); });
//
// Every read takes the pool as it stands in the database (or the
// workstation's pool file) at the moment of the call, so other
// workstations' advances are seen. No pool hands out a number that a stored
// document of the pool holds (a counter set back goes on after them), a
// number below 1, or one above the pool's top: a pool whose numbers are all
// used up to its top says "HATA: … boş numara kalmadı!" and gives none.
//
// takeAndSave takes the next number, runs `kaydet` with it (the caller posts
// the document on the same connection) and moves the counter past it, in one
// transaction under the write lock (joining the caller's). An exception from
// `kaydet` rolls everything back and leaves the pool as it was. A pool that
// cannot be read throws UserError with the "HATA: " text before `kaydet` runs.
//
// The stored numbers from the counter on are walked a stretch at a time
// through the index that leads with the number column. Every save moves its
// counter past the number it took, so a save reads one number's rows; only a
// counter set back walks the stored run, and it does so before the write
// lock. The connection remembers what a walk outside a transaction found
// (from this counter, every number before that one is stored): the next walk
// of the pool's series and year from the same counter starts there, so the
// window's proposal walks the run once, the save's read before it locks
// (takeAndSave's own outside a transaction) only past what was stored since,
// and the save under the lock probes the number found and uses the memory
// up. A stored number of that run whose document is deleted in between stays
// unused, as any number freed below the counter does.
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <functional>
#include <limits>

namespace kf {
class Connection;

// The top of a pool whose numbers are stored in an int column.
constexpr int kNumaraUstu = std::numeric_limits<int>::max();

// A proposed number, with its series.
struct Oneri {
    QString seri;
    int no = 0;
};

// The number a save took. `uyari`: a "HATA: " text to show after the save
// although the pool moved on (the workstation's pool file had gone and was
// written anew).
struct AlinanNo {
    QString seri;
    int no = 0;
    QString uyari;
};
using NoKaydet = std::function<void(const QString& seri, int no)>;

struct NumaraHavuzu {
    enum class Sayac {
        Sabit,     // a column of the settings row FTSABIT
        YilSatiri, // a column of the year's row of FTEFATURASIRA, made when missing
        EnBuyuk,   // none: the highest stored number plus one
    };

    const char* ad;           // the pool in messages: "Dekont", "Tahsil makbuzu"
    const char* baskaBelgede; // "başka bir dekontta": where a number typed is held
    // The stored documents and what makes two of them hold the same number.
    const char* tablo;
    const char* noKolonu;
    const char* seriKolonu = nullptr;  // the documents' series; nullptr: the pool has none
    const char* tarihKolonu = nullptr; // numbers count within the year of this date; nullptr: in every year
    const char* turKosulu = nullptr;   // the rows of the pool among the table's (an invoice kind)
    // The counter.
    Sayac sayac = Sayac::Sabit;
    const char* sayacKolonu = nullptr;
    const char* havuzSeriKolonu = nullptr; // the settings row's column of the series
    // FTFATURANOTIPI 1 of the settings row puts series and counter in the
    // workstation's pool file "yerelfaturano.ini" instead.
    bool yerelDosya = false;
    int ust = kNumaraUstu;

    // The number a new document of year `yil` shows. Nothing is reserved; an
    // e-invoice pool's counter is moved past the stored numbers it stood on.
    Oneri propose(Connection& c, int yil) const;
    // See above.
    AlinanNo takeAndSave(Connection& c, int yil, const NoKaydet& kaydet) const;

    // Checks the number a stored document (key `anahtar` in `anahtarKolonu`)
    // is about to be written with (`no` null: none). Unchanged from the
    // stored row it passes (an empty one too);
    // typed or changed by hand, it must lie in 1 … top and no other document
    // of the pool (its series and, where the pool counts by year, the year of
    // `tarih`) may hold it. Throws UserError naming `odak`, the column whose
    // edit takes the focus. A number to check takes the pool's lock first,
    // as takeAndSave does: called in the transaction that writes the
    // document, no other workstation can store that number before it ends.
    void yazilanNoyuDenetle(Connection& c, const char* anahtarKolonu, const QVariant& anahtar,
                            const QString& seri, const QVariant& no, const QDateTime& tarih, const QString& odak) const;

    // "HATA: Dekont havuzunda 2024 yılı için son numaraya (2147483647) kadar boş numara kalmadı!"
    QString bosNumaraKalmadi(const QString& seri, int yil) const;
};

// The text a save shows when the document was stored with another number
// than the one its window showed (typed over, or taken meanwhile by another
// workstation); empty when they are the same.
QString NumaraDegistiMesaji(const QString& gosterilenSeri, qint64 gosterilenNo, const AlinanNo& alinan);

} // namespace kf
