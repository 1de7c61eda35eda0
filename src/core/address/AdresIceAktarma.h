#pragma once
// The quick import of an address list from a spreadsheet, without a window:
// one address per row, keyed by the firm reference in the first column.
//
//   columns: Firma Referans No, Adı, Adres, Posta Kodu, İlçe, Şehir, Telefon,
//            Fax, Vergi Dairesi, Vergi No, e-Posta, Ülke Kodu, Vergi No Tipi
#include <QString>
#include <functional>

namespace kf {
class Connection;

inline constexpr int AdresAktarimSutunSayisi = 13;

struct AdresAktarimi {
    int kaydedilen = 0; // rows stored
    bool iptal = false; // cancelled: nothing stored
};

// Reads the first sheet of `dosya` (.xlsx or .xls) a row at a time, from row
// `ilkSatir` on (rows counted from 1). A row with all thirteen cells empty is
// blank and four blank rows in a row end the import; a row without a firm
// reference is skipped. A reference found in ADRES updates that address
// whatever its kind; a new one becomes an address of kind `tur`. Values are
// cut to their columns, and a reference is found again by its cut form.
//
// The file is imported whole or not at all, in one transaction: a file that
// cannot be read (UserError naming it), a tax-number type that is no whole
// number or a cell holding letters the server's code page lacks (UserError
// naming its row and the column's heading), a database error (DbError)
// and a cancel store nothing. `ilerleme` hears how far the sheet is read
// (bytes read and in all) after each row; its false cancels.
AdresAktarimi AdresleriAktar(Connection& c, const QString& dosya, int ilkSatir, int tur,
                             const std::function<bool(qint64, qint64)>& ilerleme = {});

// The confirmation asked before importing `dosyaAdi`, and the "?" help text.
QString AdresAktarimOnayi(const QString& dosyaAdi);
QString AdresAktarimYardimi();

} // namespace kf
