#pragma once
#include "platform/soap/SoapBox.h"
#include "platform/soap/SoapError.h"
#include "platform/soap/SoapReader.h"
#include "platform/soap/SoapTypes.h"
#include "platform/soap/SoapValue.h"
#include "platform/soap/SoapWriter.h"
#include <QStringList>
#include <optional>
#include <type_traits>
#include <vector>

// Typed data classes: plain structs with value semantics whose property list
// is written once, as a table macro, and serves three ends: the struct's
// members, its registration (names, kinds and types) and its conversion to
// and from the generic Value that the writer and reader work on.
//
//   #define KF_FIELDS_DespatchNote(F, R)   (one entry per line, lines joined)
//       F(Opt, QString, DespatchNumber)
//       F(Req, kf::soap::DT, DespatchDate)
//   KF_SOAP_CLASS(DespatchNote, "DespatchNote", KF_FIELDS_DespatchNote)
//
// Field kinds and the member each gives:
//   Req  required, always written           T            (Dec / DT: may hold nothing, written nil)
//   Nil  required and nillable               T
//   Opt  optional text, bytes or array       std::optional<T>   (has_value() is the specified flag)
//   Obj  optional data-class object          kf::soap::Opt<T>   (specified flag + object, may be nil)
//   Unq  optional, element without namespace std::optional<T>
// R(kind, T, Member, "XmlName") is F with a wire name other than the member's.
namespace kf::soap {

using Dec = std::optional<SoapDecimal>; // a decimal that may hold no object
using DT = std::optional<QDateTime>;    // a date-time that may hold no object

namespace field {
struct Req {};
struct Nil {};
struct Opt {};
struct Obj {};
struct Unq {};
} // namespace field

struct EnumInfo
{
    QString name;
    QStringList members;
    QStringList wireNames;
};

template <class T>
concept SoapStruct = requires { T::soapClassName; };
template <class E>
concept SoapEnum = std::is_enum_v<E> && requires(E e) { soapEnumInfo(e); };

template <class T>
struct IsStdVector : std::false_type {};
template <class T>
struct IsStdVector<std::vector<T>> : std::true_type { using Item = T; };
template <class T>
struct IsStdOptional : std::false_type {};
template <class T>
struct IsStdOptional<std::optional<T>> : std::true_type { using Inner = T; };

template <SoapEnum E>
QString wireName(E e)
{
    return soapEnumInfo(e).wireNames.value(int(e));
}

// The registered type name of a C++ type. Arrays of a type X are named
// "[]X": the registry resolves that to the wrapped array type of X.
template <class T>
QString typeNameOf()
{
    if constexpr (std::is_same_v<T, QString>) return QStringLiteral("string");
    else if constexpr (std::is_same_v<T, qint32>) return QStringLiteral("int");
    else if constexpr (std::is_same_v<T, qint64>) return QStringLiteral("long");
    else if constexpr (std::is_same_v<T, bool>) return QStringLiteral("boolean");
    else if constexpr (std::is_same_v<T, SoapDecimal>) return QStringLiteral("decimal");
    else if constexpr (std::is_same_v<T, QDateTime>) return QStringLiteral("dateTime");
    else if constexpr (std::is_same_v<T, QDate>) return QStringLiteral("date");
    else if constexpr (std::is_same_v<T, QTime>) return QStringLiteral("time");
    else if constexpr (std::is_same_v<T, QByteArray>) return QStringLiteral("base64Binary");
    else if constexpr (std::is_same_v<T, QStringList>) return QStringLiteral("[]string");
    else if constexpr (IsStdVector<T>::value) return QStringLiteral("[]") + typeNameOf<typename IsStdVector<T>::Item>();
    else if constexpr (IsStdOptional<T>::value) return typeNameOf<typename IsStdOptional<T>::Inner>();
    else if constexpr (SoapEnum<T>) return soapEnumInfo(T{}).name;
    else if constexpr (SoapStruct<T>) return QString::fromLatin1(T::soapClassName);
    else static_assert(sizeof(T) == 0, "type has no SOAP form");
}

template <class T>
TypeRef typeOf(const TypeRegistry& reg)
{
    return reg.require(typeNameOf<T>());
}

// ---- typed value -> generic value --------------------------------------

template <class T>
Value toValue(const TypeRegistry& reg, const T& v);

template <class T>
struct ToValueVisitor
{
    const TypeRegistry& reg;
    Object& obj;
    template <class M>
    void operator()(field::Req, const char* n, const char*, const M& m) { obj.set(QString::fromLatin1(n), toValue(reg, m)); }
    template <class M>
    void operator()(field::Nil, const char* n, const char*, const M& m) { obj.set(QString::fromLatin1(n), toValue(reg, m)); }
    template <class M>
    void operator()(field::Opt, const char* n, const char*, const std::optional<M>& m)
    {
        if (m) obj.set(QString::fromLatin1(n), toValue(reg, *m));
    }
    template <class M>
    void operator()(field::Unq, const char* n, const char*, const std::optional<M>& m)
    {
        if (m) obj.set(QString::fromLatin1(n), toValue(reg, *m));
    }
    template <class M>
    void operator()(field::Obj, const char* n, const char*, const Opt<M>& m)
    {
        if (m.specified()) obj.set(QString::fromLatin1(n), m.hasValue() ? toValue(reg, *m) : Value());
    }
};

template <class T>
Value toValue(const TypeRegistry& reg, const T& v)
{
    if constexpr (std::is_same_v<T, QString>) return Value::string(v);
    else if constexpr (std::is_same_v<T, qint32>) return Value::int32(v);
    else if constexpr (std::is_same_v<T, qint64>) return Value::int64(v);
    else if constexpr (std::is_same_v<T, bool>) return Value::boolean(v);
    else if constexpr (std::is_same_v<T, SoapDecimal>) return Value::decimal(v);
    else if constexpr (std::is_same_v<T, QDateTime>) return v.isValid() ? Value::dateTime(v) : Value();
    else if constexpr (std::is_same_v<T, QDate>) return v.isValid() ? Value::date(v) : Value();
    else if constexpr (std::is_same_v<T, QTime>) return v.isValid() ? Value::time(v) : Value();
    else if constexpr (std::is_same_v<T, QByteArray>) return Value::bytes(v);
    else if constexpr (std::is_same_v<T, QStringList> || IsStdVector<T>::value) {
        Value::Array items;
        items.reserve(size_t(v.size()));
        for (const auto& item : v)
            items.push_back(toValue(reg, item));
        return Value::array(std::move(items));
    } else if constexpr (IsStdOptional<T>::value) return v ? toValue(reg, *v) : Value();
    else if constexpr (SoapEnum<T>) return Value::enumMember(int(v));
    else if constexpr (SoapStruct<T>) {
        const ClassDesc* cls = reg.findClass(QString::fromLatin1(T::soapClassName));
        if (!cls)
            throw SoapError(QStringLiteral("Remotable Type %1 not registered").arg(QLatin1String(T::soapClassName)));
        Object obj(*cls);
        ToValueVisitor<T> vis{reg, obj};
        T::soapVisit(v, vis);
        return Value::object(std::move(obj));
    } else static_assert(sizeof(T) == 0, "type has no SOAP form");
}

// ---- generic value -> typed value --------------------------------------

template <class T>
void fromValue(const Value& v, T& out);

struct FromValueVisitor
{
    const Object& obj;
    template <class M>
    void operator()(field::Req, const char* n, const char*, M& m) { take(n, m); }
    template <class M>
    void operator()(field::Nil, const char* n, const char*, M& m) { take(n, m); }
    template <class M>
    void operator()(field::Opt, const char* n, const char*, std::optional<M>& m) { takeOptional(n, m); }
    template <class M>
    void operator()(field::Unq, const char* n, const char*, std::optional<M>& m) { takeOptional(n, m); }
    template <class M>
    void operator()(field::Obj, const char* n, const char*, Opt<M>& m)
    {
        if (const Value* v = obj.get(QString::fromLatin1(n))) {
            if (v->isNull()) {
                m = nullptr;
            } else {
                fromValue(*v, m.edit());
            }
        }
    }

private:
    template <class M>
    void take(const char* n, M& m)
    {
        if (const Value* v = obj.get(QString::fromLatin1(n)))
            fromValue(*v, m);
    }
    template <class M>
    void takeOptional(const char* n, std::optional<M>& m)
    {
        if (const Value* v = obj.get(QString::fromLatin1(n))) {
            m.emplace();
            fromValue(*v, *m);
        }
    }
};

// Reads `v` into `out`. A null value leaves `out` at its default (an empty
// optional for Dec / DT). Throws SoapError when `v` is of another kind.
template <class T>
void fromValue(const Value& v, T& out)
{
    if constexpr (IsStdOptional<T>::value) {
        if (v.isNull()) {
            out.reset();
        } else {
            out.emplace();
            fromValue(v, *out);
        }
        return;
    } else {
        if (v.isNull())
            return;
        if constexpr (std::is_same_v<T, QString>) out = v.asString();
        else if constexpr (std::is_same_v<T, qint32>) out = v.asInt32();
        else if constexpr (std::is_same_v<T, qint64>) out = v.asInt64();
        else if constexpr (std::is_same_v<T, bool>) out = v.asBoolean();
        else if constexpr (std::is_same_v<T, SoapDecimal>) out = v.asDecimal();
        else if constexpr (std::is_same_v<T, QDateTime>) out = v.asDateTime();
        else if constexpr (std::is_same_v<T, QDate>) out = v.asDate();
        else if constexpr (std::is_same_v<T, QTime>) out = v.asTime();
        else if constexpr (std::is_same_v<T, QByteArray>) out = v.asBytes();
        else if constexpr (std::is_same_v<T, QStringList> || IsStdVector<T>::value) {
            out.clear();
            for (const Value& item : v.asArray()) {
                out.push_back({});
                fromValue(item, out.back());
            }
        } else if constexpr (SoapEnum<T>) {
            const int ordinal = v.asEnumOrdinal();
            if (ordinal < 0 || ordinal >= soapEnumInfo(T{}).members.size())
                throw SoapError(QStringLiteral("%1: no member %2").arg(soapEnumInfo(T{}).name).arg(ordinal));
            out = T(ordinal);
        } else if constexpr (SoapStruct<T>) {
            FromValueVisitor vis{v.asObject()};
            T::soapVisit(out, vis);
        } else static_assert(sizeof(T) == 0, "type has no SOAP form");
    }
}

template <class T>
T fromValue(const Value& v)
{
    T out{};
    fromValue(v, out);
    return out;
}

// ---- typed write / read --------------------------------------------------

template <class T>
void writeTyped(QXmlStreamWriter& xml, const TypeRegistry& reg, const QString& ns, const QString& name,
                const T& value, const WriteOptions& options = {})
{
    WriteOptions withPrefixes = options;
    if (!withPrefixes.registry)
        withPrefixes.registry = &reg;
    writeElement(xml, ns, name, typeOf<T>(reg), toValue(reg, value), withPrefixes);
}

template <class T>
T readTyped(QXmlStreamReader& xml, const TypeRegistry& reg, const ReadOptions& options = {})
{
    return fromValue<T>(readElement(xml, typeOf<T>(reg), options));
}

// ---- registration of typed classes and enumerations ------------------------

struct DescribeVisitor
{
    TypeRegistry& reg;
    ClassDesc& cls;
    template <class M>
    void operator()(field::Req, const char* n, const char* x, const M&) { add<M>(n, x, 0); }
    template <class M>
    void operator()(field::Nil, const char* n, const char* x, const M&) { add<M>(n, x, Nillable); }
    template <class M>
    void operator()(field::Opt, const char* n, const char* x, const std::optional<M>&) { add<M>(n, x, Optional); }
    template <class M>
    void operator()(field::Unq, const char* n, const char* x, const std::optional<M>&)
    {
        add<M>(n, x, Optional | Unqualified);
    }
    template <class M>
    void operator()(field::Obj, const char* n, const char* x, const Opt<M>&) { add<M>(n, x, Optional); }

private:
    template <class M>
    void add(const char* n, const char* x, unsigned flags)
    {
        reg.addProperty(cls, QLatin1String(n), typeNameOf<M>(), flags, QLatin1String(x));
    }
};

// Registers struct T (own properties only; its base must be registered too)
// in namespace `ns` under T's XML name.
template <SoapStruct T>
ClassDesc& registerClass(TypeRegistry& reg, const QString& ns)
{
    QString base;
    if constexpr (!std::is_void_v<typename T::soapBase>)
        base = QString::fromLatin1(T::soapBase::soapClassName);
    ClassDesc& cls = reg.addClass(QString::fromLatin1(T::soapClassName), QString::fromLatin1(T::soapXmlName), ns, base);
    DescribeVisitor vis{reg, cls};
    const T sample{};
    T::soapVisitOwn(sample, vis);
    return cls;
}

template <SoapEnum E>
EnumDesc& registerEnum(TypeRegistry& reg, const QString& ns, const QString& xmlName = {})
{
    const EnumInfo& info = soapEnumInfo(E{});
    return reg.addEnum(info.name, xmlName.isEmpty() ? info.name : xmlName, ns, info.members, info.wireNames);
}

} // namespace kf::soap

// ---- table macros ------------------------------------------------------------

#define KF_SOAP_MEMBER_Req(T, n) T n{};
#define KF_SOAP_MEMBER_Nil(T, n) T n{};
#define KF_SOAP_MEMBER_Opt(T, n) std::optional<T> n;
#define KF_SOAP_MEMBER_Unq(T, n) std::optional<T> n;
#define KF_SOAP_MEMBER_Obj(T, n) ::kf::soap::Opt<T> n;
#define KF_SOAP_F_MEMBER(k, T, n) KF_SOAP_MEMBER_##k(T, n)
#define KF_SOAP_R_MEMBER(k, T, n, x) KF_SOAP_MEMBER_##k(T, n)
#define KF_SOAP_F_VISIT(k, T, n) v(::kf::soap::field::k{}, #n, #n, self.n);
#define KF_SOAP_R_VISIT(k, T, n, x) v(::kf::soap::field::k{}, #n, x, self.n);

#define KF_SOAP_CLASS_BODY(Cls, XmlName, FIELDS)                                                  \
    static constexpr const char* soapClassName = #Cls;                                           \
    static constexpr const char* soapXmlName = XmlName;                                          \
    FIELDS(KF_SOAP_F_MEMBER, KF_SOAP_R_MEMBER)                                                   \
    template <class S, class V>                                                                  \
    static void soapVisitOwn([[maybe_unused]] S& self, [[maybe_unused]] V& v)                    \
    {                                                                                            \
        FIELDS(KF_SOAP_F_VISIT, KF_SOAP_R_VISIT)                                                 \
    }                                                                                            \
    bool operator==(const Cls&) const = default;

// A data class deriving from the remotable base.
#define KF_SOAP_CLASS(Cls, XmlName, FIELDS)                                                      \
    struct Cls                                                                                   \
    {                                                                                            \
        using soapBase = void;                                                                   \
        KF_SOAP_CLASS_BODY(Cls, XmlName, FIELDS)                                                 \
        template <class S, class V>                                                              \
        static void soapVisit(S& self, V& v) { soapVisitOwn(self, v); }                          \
    };

// A data class deriving from another: inherited properties come first.
#define KF_SOAP_DERIVED_CLASS(Cls, Base, FIELDS)                                                 \
    struct Cls : Base                                                                            \
    {                                                                                            \
        using soapBase = Base;                                                                   \
        KF_SOAP_CLASS_BODY(Cls, #Cls, FIELDS)                                                    \
        template <class S, class V>                                                              \
        static void soapVisit(S& self, V& v)                                                     \
        {                                                                                        \
            Base::soapVisit(self, v);                                                            \
            soapVisitOwn(self, v);                                                               \
        }                                                                                        \
    };

#define KF_SOAP_FIELDS_NONE(F, R)

// Enumerations: MEMBERS(KF_M, KF_R) lists KF_M(Member) or KF_R(Member, "WireName")
// (parameter names that no member can bear).
#define KF_SOAP_ENUM_ID(n) n,
#define KF_SOAP_ENUM_ID_R(n, w) n,
#define KF_SOAP_ENUM_NAME(n) QStringLiteral(#n),
#define KF_SOAP_ENUM_NAME_R(n, w) QStringLiteral(#n),
#define KF_SOAP_ENUM_WIRE(n) QStringLiteral(#n),
#define KF_SOAP_ENUM_WIRE_R(n, w) QStringLiteral(w),
#define KF_SOAP_ENUM(E, MEMBERS)                                                                 \
    enum class E : int { MEMBERS(KF_SOAP_ENUM_ID, KF_SOAP_ENUM_ID_R) };                          \
    inline const ::kf::soap::EnumInfo& soapEnumInfo(E)                                           \
    {                                                                                            \
        static const ::kf::soap::EnumInfo info{QStringLiteral(#E),                               \
                                               {MEMBERS(KF_SOAP_ENUM_NAME, KF_SOAP_ENUM_NAME_R)}, \
                                               {MEMBERS(KF_SOAP_ENUM_WIRE, KF_SOAP_ENUM_WIRE_R)}}; \
        return info;                                                                             \
    }
