#pragma once
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

// The type registry of the SOAP layer: every data class, array type and
// enumeration with its XML name and namespace, and every property with the
// way it goes on the wire. The writer and the reader walk these tables; no
// type has serializer code of its own.
namespace kf::soap {

inline const QString kXsiNamespace = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
inline const QString kXsdNamespace = QStringLiteral("http://www.w3.org/2001/XMLSchema");
inline const QString kSoapEnvelopeNamespace = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/"); // SOAP 1.1

// Built-in value types, named as XML Schema names them.
enum class Prim { String, Int32, Int64, Boolean, Decimal, DateTime, Date, Time, Bytes };
QString primName(Prim p); // "string", "int", "long", "boolean", "decimal", "dateTime", "date", "time", "base64Binary"

struct ClassDesc;
struct ArrayDesc;
struct EnumDesc;

struct TypeRef
{
    enum class Kind { None, Primitive, Class, Array, Enum };
    Kind kind = Kind::None;
    Prim prim = Prim::String;
    const ClassDesc* cls = nullptr;
    const ArrayDesc* arr = nullptr;
    const EnumDesc* en = nullptr;
    QString unresolved; // the name looked up, when nothing is registered under it

    bool isValid() const { return kind != Kind::None; }
    // The registered (declared) name, the primitive's name, or the name that
    // was looked up in vain: errors about the type name the type, never the
    // element that was to carry it.
    QString name() const;
};

// Property flags. A property without `Optional` is required: always written.
enum PropFlag : unsigned {
    Optional = 1u << 0,    // written only while specified
    Nillable = 1u << 1,    // required, may be nil (informative: absent objects are nil anyway)
    Unqualified = 1u << 2, // element without namespace
    Text = 1u << 3,        // the holder element's own content
    Attribute = 1u << 4,   // an attribute of the holder element, without namespace
    Repeated = 1u << 5,    // array entries as repeated elements named after the property, no wrapper
    Reference = 1u << 6,   // global element of another module: written in `ns`
};

struct PropertyDesc
{
    QString name;      // declared name ("Name_")
    QString xmlName;   // name on the wire ("Name")
    QString ns;        // own namespace of a Reference property
    unsigned flags = 0;
    QString typeName;  // primitive name or registered class / array / enum name
    QString itemName;  // item element of a wrapped array; empty: the array type's own
    TypeRef type;      // resolved by TypeRegistry::link()
    const ClassDesc* holder = nullptr; // the class that declares the property

    bool is(PropFlag f) const { return (flags & f) != 0; }
    // Namespace of the property's element (attributes and text have none).
    QString elementNamespace() const;
    // Item element name of a wrapped array property.
    QString effectiveItemName() const;
};

struct ClassDesc
{
    QString name;     // declared class name ("PaymentMeans2")
    QString xmlName;  // XML type name ("PaymentMeans")
    QString ns;       // namespace of the class's module
    QString baseName; // empty: derives from the remotable base
    const ClassDesc* base = nullptr;
    std::vector<PropertyDesc> ownProperties;

    // Inherited properties first, then the own ones, in declaration order.
    const std::vector<const PropertyDesc*>& properties() const { return m_all; }
    int indexOf(const QString& declaredName) const; // -1 when absent
    const PropertyDesc* property(const QString& declaredName) const;
    int indexOf(QStringView declaredName) const { return indexOf(declaredName.toString()); }
    const PropertyDesc* property(QStringView declaredName) const { return property(declaredName.toString()); }
    bool derivesFrom(const ClassDesc* other) const;

private:
    friend class TypeRegistry;
    std::vector<const PropertyDesc*> m_all;
    QHash<QString, int> m_index;
    bool m_linked = false;
};

struct ArrayDesc
{
    QString name;         // "ArrayOfInvoiceLine", "Array_Of_Note"
    QString ns;
    QString itemTypeName;
    QString itemName;     // item element of the wrapper form
    TypeRef item;
};

struct EnumDesc
{
    QString name;          // declared name ("QuantityType4")
    QString xmlName;       // XML type name ("QuantityType")
    QString ns;
    QStringList members;   // declared names, ordinal = position
    QStringList wireNames; // names on the wire ("Set" for Set_)

    int ordinalOfWire(QStringView wire) const; // -1 when unknown
};

class TypeRegistry
{
public:
    TypeRegistry() = default;
    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;

    // Building. Names are resolved by link(), so types may be added in any order.
    ClassDesc& addClass(const QString& name, const QString& xmlName, const QString& ns,
                        const QString& baseName = {});
    PropertyDesc& addProperty(ClassDesc& cls, const QString& name, const QString& typeName,
                              unsigned flags, const QString& xmlName = {}, const QString& ns = {},
                              const QString& itemName = {});
    ArrayDesc& addArray(const QString& name, const QString& ns, const QString& itemTypeName,
                        const QString& itemName);
    EnumDesc& addEnum(const QString& name, const QString& xmlName, const QString& ns,
                      const QStringList& members, const QStringList& wireNames);
    // Preferred prefix for a namespace in written documents.
    void setPrefix(const QString& ns, const QString& prefix);
    // Resolves every type name and flattens inherited properties. Throws
    // SoapError naming the first type that is not registered.
    void link();

    // Lookup by declared name; an invalid TypeRef when not registered.
    TypeRef find(const QString& name) const;
    // As find(), but throws SoapError "Remotable Type %s not registered".
    TypeRef require(const QString& name) const;
    const ClassDesc* findClass(const QString& name) const;
    const ArrayDesc* findArray(const QString& name) const;
    const EnumDesc* findEnum(const QString& name) const;
    // The class registered under an XML type name in a namespace.
    const ClassDesc* findClassByXml(const QString& ns, const QString& xmlName) const;

    QString prefix(const QString& ns) const;
    const std::deque<ClassDesc>& classes() const { return m_classes; }
    const std::deque<ArrayDesc>& arrays() const { return m_arrays; }
    const std::deque<EnumDesc>& enums() const { return m_enums; }

private:
    TypeRef resolve(const QString& name) const;
    TypeRef resolveKnown(const QString& name) const;
    void flatten(ClassDesc& c, QSet<QString>& busy);

    std::deque<ClassDesc> m_classes;
    std::deque<ArrayDesc> m_arrays;
    std::deque<EnumDesc> m_enums;
    QHash<QString, ClassDesc*> m_classByName;
    QHash<QString, ArrayDesc*> m_arrayByName;
    QHash<QString, EnumDesc*> m_enumByName;
    QHash<QString, ClassDesc*> m_classByXml; // ns + '|' + xmlName
    QHash<QString, QString> m_prefixes;
};

} // namespace kf::soap
