#pragma once
// Reads the first sheet of an .xlsx workbook as a spreadsheet program shows
// it: cell texts by row and column, which cells are bold, which hold numbers,
// and the widths the columns were given. Shared strings (every run of a rich
// text joined), inline strings, numbers and booleans are read; a number comes
// back as the workbook stores it ("12500.5"), a formula as its cached value.
// The first sheet is found through the workbook's relationships, so books
// written by any program are read, not only ours.
//
// A book is a zip archive, and a small archive can inflate to gigabytes.
// Each part is inflated while it is parsed, never whole, and is given up as
// soon as it grows past 64 MB, or past a hundred times its packed size once
// it is over 1 MB; the cells a sheet may make (the empty ones before a
// filled cell of its row counted) are bounded too. Such a book is refused
// with SinirAsildi. Parts are looked up only inside the archive: a
// relationship that climbs out of the package refuses the book.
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

struct XlsxSayfasi {
    QString ad;
    QList<QStringList> satirlar;         // row 1 first; cells from column A, "" where none
    QSet<QString> kalinHucreler;         // "A1", "B1", …
    QMap<int, double> sutunGenislikleri; // column from 0 → width
    QSet<QString> sayiHucreleri;         // cells that hold numbers

    // The last row with a cell, as the sheet's used range counts it.
    int satirSayisi() const { return int(satirlar.size()); }
    // The cell's text; row and column from 1, "" outside the used range.
    QString hucre(int satir, int sutun) const;

    // Puts a cell's text (row and column from 1), making the rows and cells
    // before it; false, and nothing put, once the sheet would hold more of
    // them than a reader allows.
    bool hucreKoy(int satir, int sutun, const QString& deger);
    qint64 yapilanHucre = 0; // rows and cells made so far
};

enum class SayfaOkumaHatasi {
    Okunamadi,   // no workbook, or a damaged one
    SinirAsildi, // it inflates or spreads beyond the bounds above
};

// nullopt when the file is no readable workbook; `hata` (when given) says why.
std::optional<XlsxSayfasi> XlsxOku(const QString& dosya, SayfaOkumaHatasi* hata = nullptr);

} // namespace kf
