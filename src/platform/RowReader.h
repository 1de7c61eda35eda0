#pragma once
#include <QDateTime>
#include <QString>
#include <QVariant>

#include "platform/Decimal.h"
#include "platform/Money.h"

namespace kf {
class Dataset;

// The current row of a dataset read by column, typed. A closed or empty
// dataset (and not one holding a new row) reads as a row of nulls: "" for
// text, 0 for numbers, false for flags, so a printout or a message of a
// missing row shows blanks instead of failing.
class RowReader {
public:
    explicit RowReader(Dataset& ds) : ds_(ds) {}

    bool hasRow() const;
    QString text(const char* column) const;
    Money money(const char* column) const;
    qint64 integer(const char* column) const;
    bool flag(const char* column) const;
    QDateTime date(const char* column) const; // local wall clock; invalid when null
    Decimal decimal(const char* column) const; // a rate or other non-money number, exact
    bool isNull(const char* column) const;
    // The cell as stored, for a value kept as it is (null: an invalid QVariant).
    QVariant value(const char* column) const;
    // The column's display text: a number's plain value, a date with its time when it has one.
    QString display(const char* column) const;

    Dataset& dataset() const { return ds_; }

private:
    Dataset& ds_;
};

} // namespace kf
