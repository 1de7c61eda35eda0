#pragma once
// The quick import of an address list from a spreadsheet, without a window:
// one address per row, keyed by the firm reference in the first column.
//
//   columns: Firma Referans No, Adı, Adres, Posta Kodu, İlçe, Şehir, Telefon,
//            Fax, Vergi Dairesi, Vergi No, e-Posta, Ülke Kodu, Vergi No Tipi
#include <QList>
#include <QStringList>
#include <functional>

namespace kf {
class Connection;

inline constexpr int AdresAktarimSutunSayisi = 13;

// Reads the sheet's rows from `ilkSatir` on (rows counted from 1; `satirlar`
// holds row 1 first). A row with all thirteen cells empty is blank and four
// blank rows in a row end the import; a row without a firm reference is
// skipped. A reference found in ADRES updates that address whatever its
// kind; a new one becomes an address of kind `tur`. Rows stored before an
// error (a tax-number type that is no whole number: UserError; a database
// error: DbError) stay stored. `satirSonrasi` runs after every row.
// Answers the number of rows stored.
int AdresleriAktar(Connection& c, const QList<QStringList>& satirlar, int ilkSatir, int tur,
                   const std::function<void()>& satirSonrasi = {});

// The confirmation asked before importing `dosyaAdi`, and the "?" help text.
QString AdresAktarimOnayi(const QString& dosyaAdi);
QString AdresAktarimYardimi();

} // namespace kf
