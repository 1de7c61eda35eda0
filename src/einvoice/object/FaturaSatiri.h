#pragma once
#include <QDateTime>
#include <QString>

#include "platform/Decimal.h"
#include "platform/Money.h"

namespace kf {
class Dataset;
}

namespace kf::einvoice {

// The invoice row as e-invoicing reads it: the current record of the invoice
// screen's dataset, with whatever the screen holds unsaved in its edit buffer.
// Every e-invoice build reads the row through here, so where the row comes
// from is decided in one place.
class FaturaSatiri {
public:
    explicit FaturaSatiri(Dataset& fatura) : m_fatura(fatura) {}

    // The column's text as the dataset shows it: a text as stored, a number
    // in its plain form, a date as dd.MM.yyyy with the time when it is not
    // midnight; "" when null.
    QString metin(const char* kolon) const;
    qint64 tamSayi(const char* kolon) const;   // null → 0
    Money tutar(const char* kolon) const;      // null → 0
    Decimal oran(const char* kolon) const;     // a rate column; null → 0
    QDateTime tarih(const char* kolon) const;  // local wall clock; invalid when null
    bool mantiksal(const char* kolon) const;   // null → false
    bool bos(const char* kolon) const;

    Dataset& dataset() const { return m_fatura; }

private:
    Dataset& m_fatura;
};

} // namespace kf::einvoice
