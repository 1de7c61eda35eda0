#pragma once
// Reads the first sheet of an .xlsx workbook as a spreadsheet program shows
// it: cell texts by row and column, which cells are bold, which hold numbers,
// and the widths the columns were given. Shared strings (every run of a rich
// text joined), inline strings, numbers and booleans are read; a number comes
// back as the workbook stores it ("12500.5"), a formula as its cached value,
// a text as OkunanHucreMetni keeps it.
// The first sheet is found through the workbook's relationships, so books
// written by any program are read, not only ours.
//
// A book is a zip archive, and a small archive can inflate to gigabytes.
// Each part is inflated while it is parsed, never whole, and is given up as
// soon as it grows past 64 MB, or past a hundred times its packed size once
// it is over 1 MB; its markup is checked as it inflates (XmlYapiDenetimi).
// What the reader keeps of a book (shared strings, cells, the empty cells
// before a filled one, the marks of bold and number cells) is counted as it
// is made and bounded too, so that a book costs bounded memory however it is
// built. Parts are looked up only inside the archive: a relationship that
// climbs out of the package refuses the book. Each refusal says why
// (SayfaOkumaHatasi).
//
//     const auto sayfa = XlsxOku(dosya);
//     if (!sayfa)
//         throw UserError(QStringLiteral("HATA: ") + dosya + QStringLiteral(" okunamadı!"));
//     for (int r = 1; r <= sayfa->satirSayisi(); ++r)
//         ... sayfa->hucre(r, 1) ...                    // row and column from 1
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

namespace kf {

// Cells by row and column (from 1), answering for their names ("B2") too.
class HucreKumesi {
public:
    void ekle(int satir, int sutun) { hucreler_.insert(anahtar(satir, sutun)); }
    bool contains(int satir, int sutun) const { return hucreler_.contains(anahtar(satir, sutun)); }
    bool contains(const QString& ad) const;
    qsizetype size() const { return hucreler_.size(); }
    bool isEmpty() const { return hucreler_.isEmpty(); }
    QSet<QString> adlar() const;

private:
    static quint64 anahtar(int satir, int sutun) { return (quint64(quint32(satir)) << 32) | quint32(sutun); }
    QSet<quint64> hucreler_;
};

// Why a book was not read; CalismaSayfasiHatasi words each for the user.
enum class SayfaOkumaHatasi {
    Okunamadi,   // no workbook, or a damaged one
    SinirAsildi, // a part inflates beyond its bound
    DerinIcIce,  // its elements nest deeper than a workbook's
    AsiriIsaret, // a tag or text, or an element's attributes or namespaces, beyond a workbook's
    AsiriIcerik, // it would keep more strings and cells (far-flung ones counted) than a reader allows
};

struct XlsxSayfasi {
    QString ad;
    QList<QStringList> satirlar;         // row 1 first; cells from column A, "" where none
    HucreKumesi kalinHucreler;           // cells with a value whose font is bold
    QMap<int, double> sutunGenislikleri; // column from 0 → width
    HucreKumesi sayiHucreleri;           // cells that hold numbers

    // The last row with a cell, as the sheet's used range counts it.
    int satirSayisi() const { return int(satirlar.size()); }
    // The cell's text; row and column from 1, "" outside the used range.
    QString hucre(int satir, int sutun) const;

    // Puts a cell's text (row and column from 1), making the rows and cells
    // before it; false, and nothing put, once the sheet would keep more than
    // a reader allows. A text shared with the book's string table costs
    // only its place.
    bool hucreKoy(int satir, int sutun, const QString& deger, bool paylasilan = false, bool sayi = false,
                  bool kalin = false);
    // Takes `bayt` of the reader's allowance for what else it keeps of the
    // book (its string table); false once that is spent.
    bool yerAyir(qint64 bayt);
    // What a string kept by itself costs, its heap block with it.
    static qint64 metinBedeli(const QString& s);
    qint64 tutulanBayt = 0;
};

// nullopt when the file is no readable workbook; `hata` (when given) says why.
std::optional<XlsxSayfasi> XlsxOku(const QString& dosya, SayfaOkumaHatasi* hata = nullptr);

// A text read from a book as the program keeps it: the format's escapes of
// characters XML cannot carry ("_x000D_", "_x005F_" for "_") decoded, and
// then what no cell may hold (NUL, U+FFFE, U+FFFF, half a surrogate pair)
// replaced by U+FFFD and a text over a cell's 32 767 characters cut between
// whole characters (HucreMetni).
QString OkunanHucreMetni(const QString& ham);

} // namespace kf
