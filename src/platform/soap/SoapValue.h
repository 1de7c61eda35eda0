#pragma once
#include "platform/soap/SoapBox.h"
#include "platform/soap/SoapDecimal.h"
#include "platform/soap/SoapTypes.h"
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <optional>
#include <variant>
#include <vector>

// The generic form of anything the registry describes: what the writer
// writes and the reader returns. Typed data classes convert to and from it
// (SoapBinding.h); classes without a C++ struct (the UBL components) are
// used in this form directly.
namespace kf::soap {

class Object;

struct EnumMember
{
    int ordinal = 0;
    friend bool operator==(const EnumMember&, const EnumMember&) = default;
};

class Value
{
public:
    using Array = std::vector<Value>;
    enum class Kind { Null, String, Int32, Int64, Boolean, Decimal, DateTime, Date, Time, Bytes, Enum, Object, Array };

    Value(); // null: nil, or "no object"
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    static Value string(QString v);
    static Value int32(qint32 v);
    static Value int64(qint64 v);
    static Value boolean(bool v);
    static Value decimal(SoapDecimal v);
    static Value dateTime(QDateTime v);
    static Value date(QDate v);
    static Value time(QTime v);
    static Value bytes(QByteArray v);
    static Value enumMember(int ordinal);
    static Value object(Object v);
    static Value array(Array v);

    Kind kind() const;
    bool isNull() const { return kind() == Kind::Null; }

    // Accessors throw SoapError when the value is of another kind.
    const QString& asString() const;
    qint32 asInt32() const;
    qint64 asInt64() const; // also accepts an int32
    bool asBoolean() const;
    const SoapDecimal& asDecimal() const;
    const QDateTime& asDateTime() const;
    const QDate& asDate() const;
    const QTime& asTime() const;
    const QByteArray& asBytes() const;
    int asEnumOrdinal() const;
    const Object& asObject() const;
    Object& asObject();
    const Array& asArray() const;
    Array& asArray();

    friend bool operator==(const Value& a, const Value& b);

private:
    using Storage = std::variant<std::monostate, QString, qint32, qint64, bool, SoapDecimal, QDateTime,
                                 QDate, QTime, QByteArray, EnumMember, Box<Object>, Array>;
    explicit Value(Storage s);
    Storage m_v;
};

// One instance of a registered class: a slot per property (inherited first).
// An empty slot is an optional property never specified, or a required one
// left at its default (0, false, first member, nil for decimals, dates and
// objects).
class Object
{
public:
    explicit Object(const ClassDesc& cls);

    const ClassDesc& type() const { return *m_cls; }

    // By declared property name ("Name_"). set() specifies the property;
    // it throws SoapError for a name the class does not have.
    void set(const QString& name, Value v);
    const Value* get(const QString& name) const;   // nullptr when not specified
    bool isSpecified(const QString& name) const { return get(name) != nullptr; }
    void clear(const QString& name);
    void set(QStringView name, Value v) { set(name.toString(), std::move(v)); }
    const Value* get(QStringView name) const { return get(name.toString()); }
    bool isSpecified(QStringView name) const { return get(name) != nullptr; }
    void clear(QStringView name) { clear(name.toString()); }

    int slotCount() const { return int(m_slots.size()); }
    const std::optional<Value>& slot(int index) const { return m_slots[size_t(index)]; }
    void setSlot(int index, Value v) { m_slots[size_t(index)] = std::move(v); }
    std::optional<Value>& slotRef(int index) { return m_slots[size_t(index)]; }

    friend bool operator==(const Object& a, const Object& b);

private:
    const ClassDesc* m_cls;
    std::vector<std::optional<Value>> m_slots;
};

// The default of a required property that was never set, as it is written:
// 0, false, the first member, and null (nil) for everything else.
Value defaultValue(const TypeRef& type);

} // namespace kf::soap
