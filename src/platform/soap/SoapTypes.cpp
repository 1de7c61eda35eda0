#include "platform/soap/SoapTypes.h"
#include "platform/soap/SoapError.h"

namespace kf::soap {

namespace {

struct PrimName
{
    const char* name;
    Prim prim;
};

constexpr PrimName kPrims[] = {
    {"string", Prim::String},     {"int", Prim::Int32},   {"long", Prim::Int64},
    {"boolean", Prim::Boolean},   {"decimal", Prim::Decimal}, {"dateTime", Prim::DateTime},
    {"date", Prim::Date},         {"time", Prim::Time},   {"base64Binary", Prim::Bytes},
};

QString xmlKey(const QString& ns, const QString& name)
{
    return ns + u'|' + name;
}

// Typed arrays are named "[]Item" until linked to the wrapped array of Item.
const QString kArrayOfPrefix = QStringLiteral("[]");

} // namespace

QString primName(Prim p)
{
    for (const auto& e : kPrims)
        if (e.prim == p)
            return QString::fromLatin1(e.name);
    return {};
}

QString TypeRef::name() const
{
    switch (kind) {
    case Kind::Primitive: return primName(prim);
    case Kind::Class: return cls->name;
    case Kind::Array: return arr->name;
    case Kind::Enum: return en->name;
    case Kind::None: return unresolved;
    }
    return {};
}

QString PropertyDesc::elementNamespace() const
{
    if (is(Reference))
        return ns;
    if (is(Unqualified) || is(Attribute) || is(Text))
        return {};
    return holder ? holder->ns : QString();
}

QString PropertyDesc::effectiveItemName() const
{
    if (!itemName.isEmpty())
        return itemName;
    return type.arr ? type.arr->itemName : QString();
}

int ClassDesc::indexOf(const QString& declaredName) const
{
    return m_index.value(declaredName, -1);
}

const PropertyDesc* ClassDesc::property(const QString& declaredName) const
{
    const int i = indexOf(declaredName);
    return i < 0 ? nullptr : m_all[size_t(i)];
}

bool ClassDesc::derivesFrom(const ClassDesc* other) const
{
    for (const ClassDesc* c = this; c; c = c->base)
        if (c == other)
            return true;
    return false;
}

int EnumDesc::ordinalOfWire(QStringView wire) const
{
    for (qsizetype i = 0; i < wireNames.size(); ++i)
        if (wireNames.at(i) == wire)
            return int(i);
    return -1;
}

ClassDesc& TypeRegistry::addClass(const QString& name, const QString& xmlName, const QString& ns,
                                  const QString& baseName)
{
    if (m_classByName.contains(name))
        throw SoapError(QStringLiteral("Class %1 registered twice").arg(name));
    ClassDesc& c = m_classes.emplace_back();
    c.name = name;
    c.xmlName = xmlName.isEmpty() ? name : xmlName;
    c.ns = ns;
    c.baseName = baseName;
    m_classByName.insert(name, &c);
    m_classByXml.insert(xmlKey(ns, c.xmlName), &c);
    return c;
}

PropertyDesc& TypeRegistry::addProperty(ClassDesc& cls, const QString& name, const QString& typeName,
                                        unsigned flags, const QString& xmlName, const QString& ns,
                                        const QString& itemName)
{
    PropertyDesc& p = cls.ownProperties.emplace_back();
    p.name = name;
    p.xmlName = xmlName.isEmpty() ? name : xmlName;
    p.ns = ns;
    p.flags = flags;
    p.typeName = typeName;
    p.itemName = itemName;
    return p;
}

ArrayDesc& TypeRegistry::addArray(const QString& name, const QString& ns, const QString& itemTypeName,
                                  const QString& itemName)
{
    if (m_arrayByName.contains(name))
        throw SoapError(QStringLiteral("Array type %1 registered twice").arg(name));
    ArrayDesc& a = m_arrays.emplace_back();
    a.name = name;
    a.ns = ns;
    a.itemTypeName = itemTypeName;
    a.itemName = itemName;
    m_arrayByName.insert(name, &a);
    return a;
}

EnumDesc& TypeRegistry::addEnum(const QString& name, const QString& xmlName, const QString& ns,
                                const QStringList& members, const QStringList& wireNames)
{
    if (m_enumByName.contains(name))
        throw SoapError(QStringLiteral("Enumeration %1 registered twice").arg(name));
    EnumDesc& e = m_enums.emplace_back();
    e.name = name;
    e.xmlName = xmlName.isEmpty() ? name : xmlName;
    e.ns = ns;
    e.members = members;
    e.wireNames = wireNames.isEmpty() ? members : wireNames;
    m_enumByName.insert(name, &e);
    return e;
}

void TypeRegistry::setPrefix(const QString& ns, const QString& prefix)
{
    m_prefixes.insert(ns, prefix);
}

QString TypeRegistry::prefix(const QString& ns) const
{
    return m_prefixes.value(ns);
}

TypeRef TypeRegistry::resolve(const QString& name) const
{
    TypeRef t = resolveKnown(name);
    if (!t.isValid())
        t.unresolved = name;
    return t;
}

TypeRef TypeRegistry::resolveKnown(const QString& name) const
{
    TypeRef t;
    for (const auto& e : kPrims) {
        if (name == QLatin1String(e.name)) {
            t.kind = TypeRef::Kind::Primitive;
            t.prim = e.prim;
            return t;
        }
    }
    if (name.startsWith(kArrayOfPrefix)) {
        const QString item = name.mid(kArrayOfPrefix.size());
        for (const ArrayDesc& a : m_arrays) {
            if (a.itemTypeName == item) {
                t.kind = TypeRef::Kind::Array;
                t.arr = &a;
                return t;
            }
        }
        return t;
    }
    if (const ClassDesc* c = m_classByName.value(name)) {
        t.kind = TypeRef::Kind::Class;
        t.cls = c;
    } else if (const ArrayDesc* a = m_arrayByName.value(name)) {
        t.kind = TypeRef::Kind::Array;
        t.arr = a;
    } else if (const EnumDesc* e = m_enumByName.value(name)) {
        t.kind = TypeRef::Kind::Enum;
        t.en = e;
    }
    return t;
}

TypeRef TypeRegistry::find(const QString& name) const
{
    return resolve(name);
}

TypeRef TypeRegistry::require(const QString& name) const
{
    const TypeRef t = resolve(name);
    if (!t.isValid())
        throw notRegistered(t);
    return t;
}

SoapError notRegistered(const TypeRef& type)
{
    return SoapError(QStringLiteral("Remotable Type %1 not registered").arg(type.name()));
}

const ClassDesc* TypeRegistry::findClass(const QString& name) const
{
    return m_classByName.value(name);
}

const ArrayDesc* TypeRegistry::findArray(const QString& name) const
{
    return m_arrayByName.value(name);
}

const EnumDesc* TypeRegistry::findEnum(const QString& name) const
{
    return m_enumByName.value(name);
}

const ClassDesc* TypeRegistry::findClassByXml(const QString& ns, const QString& xmlName) const
{
    return m_classByXml.value(xmlKey(ns, xmlName));
}

void TypeRegistry::flatten(ClassDesc& c, QSet<QString>& busy)
{
    if (c.m_linked)
        return;
    if (busy.contains(c.name))
        throw SoapError(QStringLiteral("Class %1 derives from itself").arg(c.name));
    busy.insert(c.name);
    c.m_all.clear();
    c.m_index.clear();
    if (!c.baseName.isEmpty()) {
        ClassDesc* base = m_classByName.value(c.baseName);
        if (!base)
            throw SoapError(QStringLiteral("Remotable Type %1 not registered").arg(c.baseName));
        c.base = base;
        flatten(*base, busy);
        c.m_all = base->m_all;
    }
    for (PropertyDesc& p : c.ownProperties)
        c.m_all.push_back(&p);
    for (size_t i = 0; i < c.m_all.size(); ++i)
        c.m_index.insert(c.m_all[i]->name, int(i));
    busy.remove(c.name);
    c.m_linked = true;
}

void TypeRegistry::link()
{
    for (ArrayDesc& a : m_arrays) {
        a.item = resolve(a.itemTypeName);
        if (!a.item.isValid())
            throw SoapError(QStringLiteral("Remotable Type %1 not registered").arg(a.itemTypeName));
    }
    for (ClassDesc& c : m_classes) {
        for (PropertyDesc& p : c.ownProperties) {
            p.holder = &c;
            p.type = resolve(p.typeName);
            if (!p.type.isValid())
                throw SoapError(QStringLiteral("Remotable Type %1 not registered").arg(p.typeName));
        }
    }
    QSet<QString> busy;
    for (ClassDesc& c : m_classes)
        flatten(c, busy);
}

} // namespace kf::soap
