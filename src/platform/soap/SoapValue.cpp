/*
 * Implements Value, a tagged value held in a std::variant whose active alternative gives its Kind,
 * and Object, an instance of a registered class that keeps one optional Value per property and
 * finds slots by name through its ClassDesc. Factories build each alternative, and typed accessors
 * hand back the contents or throw a SoapError that names both the held and the wanted kind. Object
 * values sit in the variant inside Box<Object>. defaultValue supplies the value written for a
 * required property that was never set.
 */
#include "platform/soap/SoapValue.h"
#include "platform/soap/SoapError.h"

namespace kf::soap {

namespace {

// The words match the schema type names used in error messages; "?" is reached only for a Kind
// outside the listed enumerators.
const char* kindName(Value::Kind k)
{
    switch (k) {
    case Value::Kind::Null: return "null";
    case Value::Kind::String: return "string";
    case Value::Kind::Int32: return "int";
    case Value::Kind::Int64: return "long";
    case Value::Kind::Boolean: return "boolean";
    case Value::Kind::Decimal: return "decimal";
    case Value::Kind::DateTime: return "dateTime";
    case Value::Kind::Date: return "date";
    case Value::Kind::Time: return "time";
    case Value::Kind::Bytes: return "base64Binary";
    case Value::Kind::Enum: return "enumeration";
    case Value::Kind::Object: return "object";
    case Value::Kind::Array: return "array";
    }
    return "?";
}

// For example, asking a String value for an int gives "A string value is not a int".
[[noreturn]] void wrongKind(Value::Kind have, const char* want)
{
    throw SoapError(QStringLiteral("A %1 value is not a %2").arg(QLatin1String(kindName(have)), QLatin1String(want)));
}

// Returns a reference into the variant when it holds T; otherwise wrongKind throws, which is why
// no return follows it. `kind` is used only for the message.
template <class T>
const T& take(const auto& storage, Value::Kind kind, const char* want)
{
    if (const T* p = std::get_if<T>(&storage))
        return *p;
    wrongKind(kind, want);
}

} // namespace

Value::Value() = default;
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;
Value::Value(Storage s) : m_v(std::move(s)) {}

// Each factory names its alternative with in_place_type, so the choice does not depend on the
// variant's converting constructor, which could pick another of the several integral alternatives
// or be ambiguous.
Value Value::string(QString v) { return Value(Storage(std::in_place_type<QString>, std::move(v))); }
Value Value::int32(qint32 v) { return Value(Storage(std::in_place_type<qint32>, v)); }
Value Value::int64(qint64 v) { return Value(Storage(std::in_place_type<qint64>, v)); }
Value Value::boolean(bool v) { return Value(Storage(std::in_place_type<bool>, v)); }
Value Value::decimal(SoapDecimal v) { return Value(Storage(std::in_place_type<SoapDecimal>, std::move(v))); }
Value Value::dateTime(QDateTime v) { return Value(Storage(std::in_place_type<QDateTime>, std::move(v))); }
Value Value::date(QDate v) { return Value(Storage(std::in_place_type<QDate>, v)); }
Value Value::time(QTime v) { return Value(Storage(std::in_place_type<QTime>, v)); }
Value Value::bytes(QByteArray v) { return Value(Storage(std::in_place_type<QByteArray>, std::move(v))); }
Value Value::enumMember(int ordinal) { return Value(Storage(std::in_place_type<EnumMember>, EnumMember{ordinal})); }
Value Value::object(Object v) { return Value(Storage(std::in_place_type<Box<Object>>, Box<Object>(std::move(v)))); }
Value Value::array(Array v) { return Value(Storage(std::in_place_type<Array>, std::move(v))); }

Value::Kind Value::kind() const
{
    // This cast holds only while Kind's enumerators stay in the same order as Storage's
    // alternatives: index 0 (monostate) is Null, 11 (Box<Object>) is Object and 12 is Array.
    return Kind(m_v.index());
}

const QString& Value::asString() const { return take<QString>(m_v, kind(), "string"); }
qint32 Value::asInt32() const { return take<qint32>(m_v, kind(), "int"); }
qint64 Value::asInt64() const
{
    // Widening: an Int32 holding -5 returns -5. The reverse does not apply, because asInt32
    // rejects an Int64.
    if (const qint32* p = std::get_if<qint32>(&m_v))
        return *p;
    return take<qint64>(m_v, kind(), "long");
}
bool Value::asBoolean() const { return take<bool>(m_v, kind(), "boolean"); }
const SoapDecimal& Value::asDecimal() const { return take<SoapDecimal>(m_v, kind(), "decimal"); }
const QDateTime& Value::asDateTime() const { return take<QDateTime>(m_v, kind(), "dateTime"); }
const QDate& Value::asDate() const { return take<QDate>(m_v, kind(), "date"); }
const QTime& Value::asTime() const { return take<QTime>(m_v, kind(), "time"); }
const QByteArray& Value::asBytes() const { return take<QByteArray>(m_v, kind(), "base64Binary"); }
int Value::asEnumOrdinal() const { return take<EnumMember>(m_v, kind(), "enumeration").ordinal; }
const Object& Value::asObject() const { return *take<Box<Object>>(m_v, kind(), "object"); }
// The mutable overloads are written out without take, because take yields only const references.
Object& Value::asObject()
{
    if (Box<Object>* p = std::get_if<Box<Object>>(&m_v))
        return **p;
    wrongKind(kind(), "object");
}
const Value::Array& Value::asArray() const { return take<Array>(m_v, kind(), "array"); }
Value::Array& Value::asArray()
{
    if (Array* p = std::get_if<Array>(&m_v))
        return *p;
    wrongKind(kind(), "array");
}

bool operator==(const Value& a, const Value& b)
{
    // Variant equality: the same alternative and equal contents. Two nulls compare equal, but
    // Int32 5 and Int64 5 do not.
    return a.m_v == b.m_v;
}

// Every slot starts empty, one per property of the class.
Object::Object(const ClassDesc& cls) : m_cls(&cls), m_slots(cls.properties().size()) {}

void Object::set(const QString& name, Value v)
{
    const int i = m_cls->indexOf(name);
    // A negative index means the class has no such name. Storing a null Value still fills the
    // slot, so the property counts as specified.
    if (i < 0)
        throw SoapError(QStringLiteral("%1 has no property %2").arg(m_cls->name, name));
    m_slots[size_t(i)] = std::move(v);
}

const Value* Object::get(const QString& name) const
{
    const int i = m_cls->indexOf(name);
    // Returns nullptr both for an unknown name and for a slot that was never set.
    if (i < 0 || !m_slots[size_t(i)])
        return nullptr;
    return &*m_slots[size_t(i)];
}

void Object::clear(const QString& name)
{
    const int i = m_cls->indexOf(name);
    // Unlike set, an unknown name is ignored here.
    if (i >= 0)
        m_slots[size_t(i)].reset();
}

bool operator==(const Object& a, const Object& b)
{
    // The class is compared by address, so objects of two distinct ClassDesc instances are unequal
    // even when their slots match.
    return a.m_cls == b.m_cls && a.m_slots == b.m_slots;
}

Value defaultValue(const TypeRef& type)
{
    switch (type.kind) {
    case TypeRef::Kind::Primitive:
        switch (type.prim) {
        // A string defaults to the empty string, not nil. Decimal, date, time, bytes, class and
        // array types fall to null, and an enumeration to ordinal 0, its first member.
        case Prim::String: return Value::string({});
        case Prim::Int32: return Value::int32(0);
        case Prim::Int64: return Value::int64(0);
        case Prim::Boolean: return Value::boolean(false);
        default: return Value();
        }
    case TypeRef::Kind::Enum: return Value::enumMember(0);
    default: return Value();
    }
}

} // namespace kf::soap
