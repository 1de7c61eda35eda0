#pragma once
#include <QDateTime>
#include <QString>

#include "platform/Decimal.h"
#include "platform/Money.h"
#include "platform/RowReader.h"

namespace kf::einvoice {

// The invoice row as e-invoicing reads it: the current record of the invoice
// screen's dataset, with whatever the screen holds unsaved in its edit buffer.
// Every e-invoice build reads the row through here, so where the row comes
// from is decided in one place. The reads are the typed row reader's, under
// the words the e-invoice builders use.
class FaturaSatiri : public RowReader {
public:
    explicit FaturaSatiri(Dataset& fatura) : RowReader(fatura) {}

    // The column's text as the dataset shows it: a text as stored, a number
    // in its plain form, a date as dd.MM.yyyy with the time when it is not
    // midnight; "" when null.
    QString metin(const char* kolon) const { return text(kolon); }
    qint64 tamSayi(const char* kolon) const { return integer(kolon); } // null → 0
    Money tutar(const char* kolon) const { return money(kolon); }      // null → 0
    Decimal oran(const char* kolon) const { return decimal(kolon); }   // a rate column; null → 0
    QDateTime tarih(const char* kolon) const { return date(kolon); }   // local wall clock; invalid when null
    bool mantiksal(const char* kolon) const { return flag(kolon); }    // null → false
    bool bos(const char* kolon) const { return isNull(kolon); }
};

} // namespace kf::einvoice
