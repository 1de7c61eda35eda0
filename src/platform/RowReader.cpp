#include "platform/RowReader.h"

#include "platform/Dataset.h"
#include "platform/FieldDecimal.h"

namespace kf {

bool RowReader::hasRow() const
{
    return ds_.isOpen() && (!ds_.isEmpty() || ds_.isEditing());
}

QString RowReader::text(const char* column) const
{
    return hasRow() ? ds_.field(QLatin1String(column)).asString() : QString();
}

Money RowReader::money(const char* column) const
{
    return hasRow() ? ds_.field(QLatin1String(column)).asMoney() : Money();
}

qint64 RowReader::integer(const char* column) const
{
    return hasRow() ? ds_.field(QLatin1String(column)).asInteger() : 0;
}

bool RowReader::flag(const char* column) const
{
    return hasRow() && ds_.field(QLatin1String(column)).asBoolean();
}

QDateTime RowReader::date(const char* column) const
{
    return hasRow() ? ds_.field(QLatin1String(column)).asDateTime() : QDateTime();
}

Decimal RowReader::decimal(const char* column) const
{
    return hasRow() ? decimalOf(ds_.field(QLatin1String(column))) : Decimal();
}

bool RowReader::isNull(const char* column) const
{
    return !hasRow() || ds_.field(QLatin1String(column)).isNull();
}

QVariant RowReader::value(const char* column) const
{
    return hasRow() ? ds_.field(QLatin1String(column)).value() : QVariant();
}

QString RowReader::display(const char* column) const
{
    return hasRow() ? ds_.field(QLatin1String(column)).displayText() : QString();
}

} // namespace kf
