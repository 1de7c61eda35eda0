#pragma once
// A dataset turned into a new spreadsheet workbook (.xlsx): a header row of the
// visible fields' names, one row per record, a bold range, fitted columns, a
// named sheet, saved under the given file and handed to the desktop's
// spreadsheet program (CalismaKitabiAcici.h).
//
//     TExcel e;
//     e.WorkSheetsName = QStringLiteral("FKB Liste");
//     e.Folder = dosya;                                   // the .xlsx to write
//     e.AutoFit = {QStringLiteral("A1"), QStringLiteral("Z1")};
//     e.Bold = QStringLiteral("A1:H1");
//     e.ExcExportDs(*ds);                                 // throws UserError
//
// The workbook is written by libxlsxwriter; no spreadsheet program is needed to
// write it. Cells of integer, money and decimal fields are numbers, date
// fields are date cells (KitapHucresi.h), every other field's cell is its
// plain text (empty for null); display formats are not applied. The dataset's
// current record does not move.
#include <QString>

namespace kf {
class Dataset;

struct TAutoFit {
    QString Baslangic; // first cell of the range, e.g. "A1"
    QString Bitis;     // last cell
};

struct TExcel {
    // Name of the first sheet; empty names it "yhackup".
    QString WorkSheetsName;
    // The file the workbook is saved as. Empty: the workbook is written to a
    // temporary file that is only opened for the user, never kept anywhere chosen.
    QString Folder;
    // The whole columns the range touches are fitted to their contents; only
    // when both cells are set (blanks trimmed).
    TAutoFit AutoFit;
    // A range ("A1:H1" or one cell) whose cells are bold; empty: none.
    QString Bold;

    // Writes the workbook and opens it; a range or sheet name the workbook
    // cannot take, or a file that cannot be written, throws UserError before
    // anything is opened.
    void ExcExportDs(Dataset& Data) const;
    // The same without opening it; returns the file written.
    QString CalismaKitabiYaz(Dataset& Data) const;
};

} // namespace kf
