#include "platform/Connection.h"
#include "platform/FloatAmount.h"
#include "platform/Dataset.h"
#include "platform/DateText.h"
#include "platform/DisplayFormat.h"
#include "platform/FormatMask.h"
#include <QLocale>
#include <cmath>

namespace kf {

namespace {

std::optional<Money> parseMoneyText(const QString& text)
{
    if (auto m = Money::parse(text))
        return m;
    // Typed the Turkish way: "1.234,56".
    const QLocale loc;
    QString t = text.trimmed();
    t.remove(loc.groupSeparator());
    t.replace(loc.decimalPoint(), QStringLiteral("."));
    return Money::parse(t);
}

std::optional<double> parseDecimalText(const QString& text)
{
    bool ok = false;
    const double d = text.trimmed().toDouble(&ok);
    if (ok)
        return d;
    const double l = QLocale().toDouble(text.trimmed(), &ok);
    if (ok)
        return l;
    return std::nullopt;
}

QDateTime parseDateTimeText(const QString& text)
{
    const QString t = text.trimmed();
    for (const char* f : {"dd.MM.yyyy HH:mm:ss", "dd.MM.yyyy HH:mm", "dd.MM.yyyy", "d.M.yyyy", "yyyy-MM-dd HH:mm:ss",
                          "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-ddTHH:mm:ss.zzz", "yyyy-MM-dd"}) {
        const QDateTime dt = QDateTime::fromString(t, QLatin1String(f));
        if (dt.isValid())
            return dt;
    }
    return {};
}

bool isNumberType(int id)
{
    switch (id) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Long: case QMetaType::ULong: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Char: case QMetaType::SChar: case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

[[noreturn]] void badValue(const Field& f, const QVariant& v)
{
    // Named as the screen names it (its caption), the column's name otherwise.
    throw DbError(Field::refusedValueMessage(v.toString(), f.displayLabel()));
}

} // namespace

QString Field::refusedValueMessage(const QString& value, const QString& caption)
{
    return QStringLiteral("HATA: '%1' değeri \"%2\" alanı için geçerli değil.").arg(value, caption);
}

Field::Field(Dataset* owner, int index, QString name, FieldType type, int size, bool calculated)
    : m_ds(owner), m_index(index), m_name(std::move(name)), m_type(type), m_size(size), m_calculated(calculated)
{
}

QVariant Field::toCanonical(const QVariant& v) const
{
    if (!v.isValid() || v.isNull())
        return {};
    const int id = v.typeId();
    const bool isMoney = v.metaType() == QMetaType::fromType<Money>();
    const bool isText = id == QMetaType::QString || id == QMetaType::QByteArray;
    if (m_type != FieldType::String && m_type != FieldType::Memo && m_type != FieldType::WideMemo
        && m_type != FieldType::Blob && isText && v.toString().trimmed().isEmpty())
        return {};
    switch (m_type) {
    case FieldType::Integer:
        if (isNumberType(id))
            return QVariant(v.toLongLong());
        if (id == QMetaType::Bool)
            return QVariant(qlonglong(v.toBool() ? 1 : 0));
        if (id == QMetaType::Double || id == QMetaType::Float)
            return QVariant(qlonglong(std::nearbyint(v.toDouble())));
        if (isMoney)
            return QVariant(qlonglong(v.value<Money>().rounded(0).raw() / Money::Scale));
        if (isText) {
            bool ok = false;
            const qlonglong n = v.toString().trimmed().toLongLong(&ok);
            if (!ok)
                badValue(*this, v);
            return QVariant(n);
        }
        badValue(*this, v);
    case FieldType::String:
    case FieldType::Memo:
    case FieldType::WideMemo: {
        QString s = isMoney ? v.value<Money>().toString(4) : v.toString();
        // Cut to what the column holds in its database's units, between
        // whole characters: never inside a surrogate pair.
        if (m_type == FieldType::String && m_size > 0) {
            if (const Connection* c = m_ds ? m_ds->connection() : nullptr)
                s = c->dialect().fitText(s, m_size);
            else if (s.size() > m_size)
                s.truncate(s.at(m_size).isLowSurrogate() && s.at(m_size - 1).isHighSurrogate() ? m_size - 1 : m_size);
        }
        return QVariant(s);
    }
    case FieldType::Money:
        if (isMoney)
            return QVariant(qlonglong(v.value<Money>().raw()));
        if (isNumberType(id))
            return QVariant(qlonglong(Money::fromInt(v.toLongLong()).raw()));
        if (id == QMetaType::Double || id == QMetaType::Float)
            return QVariant(qlonglong(amountOfDouble(v.toDouble()).raw()));
        if (id == QMetaType::Bool)
            return QVariant(qlonglong(v.toBool() ? Money::Scale : 0));
        if (isText) {
            const auto m = parseMoneyText(v.toString());
            if (!m)
                badValue(*this, v);
            return QVariant(qlonglong(m->raw()));
        }
        badValue(*this, v);
    case FieldType::Decimal:
        if (isMoney)
            return QVariant(v.value<Money>().toDouble());
        if (isNumberType(id) || id == QMetaType::Double || id == QMetaType::Float || id == QMetaType::Bool)
            return QVariant(v.toDouble());
        if (isText) {
            const auto d = parseDecimalText(v.toString());
            if (!d)
                badValue(*this, v);
            return QVariant(*d);
        }
        badValue(*this, v);
    case FieldType::DateTime:
        if (id == QMetaType::QDateTime)
            return v.toDateTime().isValid() ? QVariant(wallClock(v.toDateTime())) : QVariant();
        if (id == QMetaType::QDate)
            return QVariant(QDateTime(v.toDate(), QTime(0, 0), Qt::UTC));
        if (isText) {
            const QDateTime dt = parseDateTimeText(v.toString());
            if (!dt.isValid())
                badValue(*this, v);
            return QVariant(wallClock(dt));
        }
        badValue(*this, v);
    case FieldType::Boolean:
        if (id == QMetaType::Bool)
            return v;
        if (isNumberType(id) || id == QMetaType::Double)
            return QVariant(v.toDouble() != 0);
        if (isText) {
            const QString t = v.toString().trimmed().toLower();
            if (t == u"1" || t == u"true" || t == u"evet")
                return QVariant(true);
            if (t == u"0" || t == u"false" || t == u"hayır")
                return QVariant(false);
            badValue(*this, v);
        }
        badValue(*this, v);
    case FieldType::Blob:
        if (id == QMetaType::QByteArray)
            return v;
        if (id == QMetaType::QString)
            return QVariant(v.toString().toUtf8());
        badValue(*this, v);
    }
    return {};
}

bool Field::isNull() const
{
    const QVariant& c = m_ds->readCell(m_index);
    return !c.isValid();
}

qint64 Field::asInteger() const
{
    const QVariant& c = m_ds->readCell(m_index);
    if (!c.isValid())
        return 0;
    switch (m_type) {
    case FieldType::Money: return Money::fromRaw(c.toLongLong()).rounded(0).raw() / Money::Scale;
    case FieldType::Decimal: return qint64(std::nearbyint(c.toDouble()));
    case FieldType::DateTime: return 0;
    default: return c.toLongLong();
    }
}

QString Field::asString() const
{
    const QVariant& c = m_ds->readCell(m_index);
    if (!c.isValid())
        return {};
    switch (m_type) {
    case FieldType::String:
    case FieldType::Memo:
    case FieldType::WideMemo: return c.toString();
    case FieldType::Blob: return QString::fromUtf8(c.toByteArray());
    default: return formatCell(c, false);
    }
}

Money Field::asMoney() const
{
    const QVariant& c = m_ds->readCell(m_index);
    if (!c.isValid())
        return {};
    switch (m_type) {
    case FieldType::Money: return Money::fromRaw(c.toLongLong());
    case FieldType::Integer: return Money::fromInt(c.toLongLong());
    case FieldType::Decimal: return Money::fromDouble(c.toDouble());
    case FieldType::Boolean: return Money::fromInt(c.toBool() ? 1 : 0);
    case FieldType::String:
    case FieldType::Memo:
    case FieldType::WideMemo: return parseMoneyText(c.toString()).value_or(Money());
    default: return {};
    }
}

long double Field::asDecimal() const
{
    const QVariant& c = m_ds->readCell(m_index);
    if (!c.isValid())
        return 0;
    switch (m_type) {
    case FieldType::Money: return Money::fromRaw(c.toLongLong()).toLongDouble();
    case FieldType::Integer: return c.toLongLong();
    case FieldType::Decimal: return c.toDouble();
    case FieldType::Boolean: return c.toBool() ? 1 : 0;
    case FieldType::String:
    case FieldType::Memo:
    case FieldType::WideMemo: return parseDecimalText(c.toString()).value_or(0.0);
    default: return 0;
    }
}

QDateTime Field::asDateTime() const
{
    const QVariant& c = m_ds->readCell(m_index);
    if (!c.isValid())
        return {};
    if (m_type == FieldType::DateTime)
        return localClock(c.toDateTime());
    if (m_type == FieldType::String)
        return parseDateTimeText(c.toString());
    return {};
}

bool Field::asBoolean() const
{
    const QVariant& c = m_ds->readCell(m_index);
    if (!c.isValid())
        return false;
    switch (m_type) {
    case FieldType::Boolean: return c.toBool();
    case FieldType::Integer:
    case FieldType::Money: return c.toLongLong() != 0;
    case FieldType::Decimal: return c.toDouble() != 0;
    case FieldType::String: {
        const QString t = c.toString().trimmed().toLower();
        return t == u"1" || t == u"true" || t == u"evet";
    }
    default: return false;
    }
}

QByteArray Field::asBytes() const
{
    const QVariant& c = m_ds->readCell(m_index);
    if (!c.isValid())
        return {};
    if (m_type == FieldType::Blob)
        return c.toByteArray();
    return asString().toUtf8();
}

QVariant Field::value() const
{
    const QVariant& c = m_ds->readCell(m_index);
    if (c.isValid() && m_type == FieldType::Money)
        return QVariant::fromValue(Money::fromRaw(c.toLongLong()));
    if (c.isValid() && m_type == FieldType::DateTime)
        return localClock(c.toDateTime());
    return c;
}

void Field::setValue(const QVariant& v) { m_ds->writeCell(m_index, toCanonical(v)); }
void Field::setInteger(qint64 v) { setValue(QVariant(qlonglong(v))); }
void Field::setString(const QString& v) { setValue(QVariant(v)); }
void Field::setMoney(Money v) { setValue(QVariant::fromValue(v)); }
void Field::setDecimal(long double v) { setValue(QVariant(double(v))); }
void Field::setDateTime(const QDateTime& v) { setValue(v.isValid() ? QVariant(v) : QVariant()); }
void Field::setBoolean(bool v) { setValue(QVariant(v)); }
void Field::setBytes(const QByteArray& v) { setValue(QVariant(v)); }
void Field::clear() { m_ds->writeCell(m_index, QVariant()); }

QString Field::displayText() const { return formatCell(m_ds->readCell(m_index)); }

QString Field::formatCell(const QVariant& c, bool useMask) const
{
    if (!c.isValid())
        return {};
    if (!useMask && !m_displayFormat.isEmpty()) {
        Field plain(*this);
        plain.m_displayFormat.clear();
        return plain.formatCell(c, false);
    }
    switch (m_type) {
    case FieldType::Integer:
        if (!m_displayFormat.isEmpty())
            return formatMask(m_displayFormat, c.toLongLong());
        return QString::number(c.toLongLong());
    case FieldType::Money:
        if (!m_displayFormat.isEmpty())
            return formatMask(m_displayFormat, Money::fromRaw(c.toLongLong()).toLongDouble());
        return defaultMoneyText(Money::fromRaw(c.toLongLong()));
    case FieldType::Decimal:
        if (!m_displayFormat.isEmpty())
            return formatMask(m_displayFormat, c.toDouble());
        return defaultDecimalText(c.toDouble());
    case FieldType::DateTime:
        if (!m_displayFormat.isEmpty())
            return formatDateMask(c.toDateTime(), m_displayFormat);
        return defaultDateTimeText(c.toDateTime());
    case FieldType::Boolean:
        return c.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case FieldType::Blob:
        return QStringLiteral("(BLOB)");
    case FieldType::String:
    case FieldType::Memo:
    case FieldType::WideMemo:
        return c.toString();
    }
    return {};
}

} // namespace kf
