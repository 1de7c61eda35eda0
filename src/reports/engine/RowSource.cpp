#include "reports/engine/RowSource.h"

#include "platform/Dataset.h"
#include "platform/DisplayFormat.h"
#include "platform/Money.h"

namespace kf::report {

// A row being inserted counts as a row; it is read from the edit buffer.
int DatasetRows::rowCount()
{
    if (!ds_.isOpen())
        return 0;
    return ds_.recordCount() + (ds_.state() == Dataset::State::Insert ? 1 : 0);
}

// Only the report's own rows are walked. A dataset edited on a screen is read
// where it stands: moving it would post the screen's pending changes.
void DatasetRows::seek(int row)
{
    if (ds_.isOpen() && !ds_.isEditing() && row >= 0 && row < ds_.recordCount() && ds_.recNo() != row)
        ds_.setRecNo(row);
}

QVariant DatasetRows::value(const QString& field)
{
    if (!ds_.isOpen() || (ds_.isEmpty() && !ds_.isEditing()))
        return {};
    return ds_.field(field).value();
}

QString DatasetRows::text(const QString& field)
{
    if (!ds_.isOpen() || (ds_.isEmpty() && !ds_.isEditing()))
        return {};
    return ds_.field(field).displayText();
}

TableRows::TableRows(QStringList columns, std::vector<QVariantList> rows)
    : columns_(std::move(columns)), rows_(std::move(rows))
{
}

QVariant TableRows::value(const QString& field)
{
    int c = -1;
    for (int i = 0; i < columns_.size() && c < 0; ++i)
        if (columns_[i].compare(field, Qt::CaseInsensitive) == 0)
            c = i;
    if (c < 0 || cur_ < 0 || cur_ >= int(rows_.size()))
        return {};
    return rows_[std::size_t(cur_)].value(c);
}

QString TableRows::text(const QString& field)
{
    return defaultValueText(value(field));
}

QString defaultValueText(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return {};
    if (v.metaType() == QMetaType::fromType<Money>())
        return defaultMoneyText(v.value<Money>());
    switch (v.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return defaultDecimalText(v.toDouble());
    case QMetaType::QDateTime:
        return defaultDateTimeText(v.toDateTime());
    case QMetaType::QDate:
        return defaultDateTimeText(QDateTime(v.toDate(), QTime(0, 0)));
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return v.toString();
    }
}

} // namespace kf::report
