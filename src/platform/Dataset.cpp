#include "platform/Dataset.h"
#include "platform/Connection.h"

namespace kf {

Field::Field(Dataset* owner, int index, QString name, FieldType type, int size, bool calculated)
    : m_ds(owner), m_index(index), m_name(std::move(name)), m_type(type), m_size(size), m_calculated(calculated)
{
}
bool Field::isNull() const { return true; }
qint64 Field::asInteger() const { return 0; }
QString Field::asString() const { return {}; }
Money Field::asMoney() const { return {}; }
long double Field::asDecimal() const { return 0; }
QDateTime Field::asDateTime() const { return {}; }
bool Field::asBoolean() const { return false; }
QByteArray Field::asBytes() const { return {}; }
QVariant Field::value() const { return {}; }
void Field::setValue(const QVariant&) {}
void Field::setInteger(qint64) {}
void Field::setString(const QString&) {}
void Field::setMoney(Money) {}
void Field::setDecimal(long double) {}
void Field::setDateTime(const QDateTime&) {}
void Field::setBoolean(bool) {}
void Field::setBytes(const QByteArray&) {}
void Field::clear() {}
QString Field::displayText() const { return {}; }
QString Field::formatCell(const QVariant&) const { return {}; }

Dataset::Dataset(Connection* connection, const QString& name, QObject* parent) : QObject(parent), m_conn(connection)
{
    setObjectName(name);
}
Dataset::~Dataset() = default;
void Dataset::setParam(const QString& name, const QVariant& value) { m_params.insert(name, value); }
void Dataset::open() {}
void Dataset::close() {}
void Dataset::refresh() {}
void Dataset::setRecNo(int) {}
void Dataset::first() {}
void Dataset::last() {}
void Dataset::next() {}
void Dataset::prior() {}
Field& Dataset::field(const QString& name)
{
    Field* f = findField(name);
    if (!f)
        throw DbError(QStringLiteral("HATA: %1 alanı bulunamadı").arg(name));
    return *f;
}
Field* Dataset::findField(const QString& name)
{
    auto it = m_byName.constFind(name.toUpper());
    return it == m_byName.cend() ? nullptr : m_fields[std::size_t(*it)].get();
}
std::vector<Field*> Dataset::fields() const
{
    std::vector<Field*> out;
    for (auto& f : m_fields)
        out.push_back(f.get());
    return out;
}
Field& Dataset::addField(const QString& name, FieldType type, int size)
{
    m_fields.push_back(std::make_unique<Field>(this, int(m_fields.size()), name, type, size, false));
    m_byName.insert(name.toUpper(), int(m_fields.size()) - 1);
    return *m_fields.back();
}
Field& Dataset::addCalcField(const QString& name, FieldType type, int size)
{
    m_fields.push_back(std::make_unique<Field>(this, int(m_fields.size()), name, type, size, true));
    m_byName.insert(name.toUpper(), int(m_fields.size()) - 1);
    return *m_fields.back();
}
void Dataset::setCalcHandler(std::function<void(Dataset&)> handler) { m_calcHandler = std::move(handler); }
void Dataset::setUpdateTable(const QString& table, const QString& keyColumn, bool identityKey)
{
    m_updateTable = table;
    m_keyColumn = keyColumn;
    m_identityKey = identityKey;
}
void Dataset::append() {}
void Dataset::edit() {}
void Dataset::post() {}
void Dataset::cancel() {}
void Dataset::remove() {}
bool Dataset::locate(const QString&, const QVariant&) { return false; }
QVariant Dataset::cell(int, int) { return {}; }
QString Dataset::cellText(int, int) { return {}; }

} // namespace kf
