#include "platform/Dataset.h"
#include "platform/Connection.h"
#include "platform/DatasetWindow.h"
#include "platform/Select.h"

// The dataset's work is split by concern: DatasetFetch.cpp (open, close,
// typing), DatasetFields.cpp (fields, cells, calculated fields),
// DatasetNavigation.cpp and DatasetEdit.cpp (edit buffer, post, delete).

namespace kf {

Dataset::Dataset(Connection* connection, const QString& name, QObject* parent) : QObject(parent), m_conn(connection)
{
    setObjectName(name);
}

Dataset::~Dataset() = default;

void Dataset::setSql(const Select& s) { m_sql = s.sql(m_conn->dialect()); }

void Dataset::setParam(const QString& name, const QVariant& value) { m_params.insert(name, value); }

void Dataset::setParams(const QVariantMap& values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        m_params.insert(it.key(), it.value());
}

void Dataset::reopen(const QString& name, const QVariant& value)
{
    close();
    setParam(name, value);
    open();
}

void Dataset::requireOpen(const char* what) const
{
    if (!isOpen())
        throw DbError(QStringLiteral("HATA: %1 kapalı (%2).").arg(objectName(), QLatin1String(what)));
}

} // namespace kf
