#include "platform/DatasetCells.h"
#include "platform/Dialect.h"
#include "platform/DateText.h"

namespace kf {

namespace {

// The dataset's form of a date-time the driver handed over (see DateText.h).
QVariant dateCell(const Dialect& dialect, const QVariant& v)
{
    if (v.typeId() == QMetaType::QString) {
        QDate date;
        QTime time;
        if (parseStoredDateTime(v.toString(), date, time))
            return QDateTime(date, time, Qt::UTC);
    }
    const QDateTime dt = wallClock(dialect.readDateTime(v));
    return dt.isValid() ? QVariant(dt) : QVariant();
}

} // namespace

// A value as the driver handed it over, in the field's canonical form.
QVariant canonicalCell(FieldType type, QVariant v, const Dialect& dialect)
{
    if (v.isNull())
        return {};
    switch (type) {
    case FieldType::Integer:
        return v.typeId() == QMetaType::LongLong ? v : QVariant(v.toLongLong());
    case FieldType::String:
    case FieldType::Memo:
    case FieldType::WideMemo:
        return v.typeId() == QMetaType::QString ? v : QVariant(v.toString());
    case FieldType::Money:
        if (const auto m = dialect.readMoney(v))
            return QVariant(qlonglong(m->raw()));
        return {};
    case FieldType::Decimal:
        return QVariant(v.toDouble());
    case FieldType::DateTime:
        return dateCell(dialect, v);
    case FieldType::Boolean:
        return QVariant(v.toBool());
    case FieldType::Blob:
        return v.typeId() == QMetaType::QByteArray ? v : QVariant(v.toByteArray());
    }
    return {};
}

bool sameCell(const QVariant& a, const QVariant& b)
{
    if (!a.isValid() || !b.isValid())
        return a.isValid() == b.isValid();
    return a.typeId() == b.typeId() && a == b;
}

} // namespace kf
