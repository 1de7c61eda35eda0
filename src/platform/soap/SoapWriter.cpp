/*
 * Serialises Values as XML through a QXmlStreamWriter, guided by TypeRef descriptions.
 * writeElement can first gather every namespace reachable from the type and declare them on the
 * outer element. It then hands the value to a Writer, whose element() dispatches on the type kind.
 * For a class, object() writes the attributes, then the text and child elements from the object's
 * slots; for an array, items() writes one element per entry. valueText turns primitive and
 * enumeration values into wire text, and writeText writes content with carriage returns kept as
 * character references.
 */
#include "platform/soap/SoapWriter.h"
#include "platform/soap/SoapCodecs.h"
#include "platform/soap/SoapError.h"
#include <QSet>

namespace kf::soap {

namespace {

// A depth-first walk over array item types and class property types. `seen` records each array and
// class descriptor it has visited, so shared or self-referencing types are walked once and the
// recursion ends. Namespaces are kept in first-seen order, without empties or duplicates.
void collectNamespaces(const TypeRef& type, QSet<const void*>& seen, QStringList& out)
{
    auto add = [&out](const QString& ns) {
        if (!ns.isEmpty() && !out.contains(ns))
            out.append(ns);
    };
    if (type.kind == TypeRef::Kind::Array) {
        if (seen.contains(type.arr))
            return;
        seen.insert(type.arr);
        add(type.arr->ns);
        collectNamespaces(type.arr->item, seen, out);
    } else if (type.kind == TypeRef::Kind::Class) {
        if (seen.contains(type.cls))
            return;
        seen.insert(type.cls);
        for (const PropertyDesc* p : type.cls->properties()) {
            add(p->elementNamespace());
            collectNamespaces(p->type, seen, out);
        }
    }
}

class Writer
{
public:
    explicit Writer(QXmlStreamWriter& xml) : m_xml(xml) {}

    void element(const QString& ns, const QString& name, const TypeRef& type, const Value& value,
                 const QString& itemName)
    {
        // A null value is checked before the type, so a null class or array also becomes an
        // xsi:nil element.
        if (value.isNull()) {
            nilElement(ns, name);
            return;
        }
        switch (type.kind) {
        case TypeRef::Kind::None:
            throw notRegistered(type);
        case TypeRef::Kind::Primitive:
        case TypeRef::Kind::Enum:
            m_xml.writeStartElement(ns, name);
            writeText(m_xml, valueText(type, value));
            m_xml.writeEndElement();
            return;
        case TypeRef::Kind::Array:
            m_xml.writeStartElement(ns, name);
            // When no item name is passed in, the array type's own item name is used.
            items(type, value, ns, itemName.isEmpty() ? type.arr->itemName : itemName);
            m_xml.writeEndElement();
            return;
        case TypeRef::Kind::Class:
            // asObject throws SoapError when the value is not an object.
            object(ns, name, value.asObject());
            return;
        }
    }

private:
    void nilElement(const QString& ns, const QString& name)
    {
        m_xml.writeStartElement(ns, name);
        m_xml.writeAttribute(kXsiNamespace, QStringLiteral("nil"), QStringLiteral("true"));
        m_xml.writeEndElement();
    }

    // Items stay in the wrapper's namespace, whatever the item type's module.
    void items(const TypeRef& type, const Value& value, const QString& ns, const QString& itemName)
    {
        for (const Value& item : value.asArray())
            element(ns, itemName, type.arr->item, item, {});
    }

    void object(const QString& ns, const QString& name, const Object& obj)
    {
        const ClassDesc& cls = obj.type();
        m_xml.writeStartElement(ns, name);
        const auto& props = cls.properties();
        // Attributes must precede any content.
        for (size_t i = 0; i < props.size(); ++i) {
            const PropertyDesc& p = *props[i];
            const auto& slot = obj.slot(int(i));
            // Attributes never fall back to defaults: an unset or null slot writes no attribute
            // even for a required property. Their text is filtered by xmlSafeText but gets no
            // &#13; handling.
            if (p.is(Attribute) && slot && !slot->isNull())
                m_xml.writeAttribute(p.xmlName, codec::xmlSafeText(valueText(p.type, *slot)));
        }
        for (size_t i = 0; i < props.size(); ++i) {
            const PropertyDesc& p = *props[i];
            const auto& slot = obj.slot(int(i));
            if (p.is(Attribute))
                continue;
            if (p.is(Text)) {
                // Text content goes out at the position of the property in declaration order,
                // among the child elements.
                if (slot && !slot->isNull())
                    writeText(m_xml, valueText(p.type, *slot));
                continue;
            }
            // Only an optional property that was never set is skipped. An optional property set to
            // null still writes a nil element, and a required unset one takes defaultValue; for
            // example, an Int32 writes <x>0</x> and a decimal writes nil.
            if (p.is(Optional) && !slot)
                continue;
            // The fallback lives in a local so that `v` can be a reference in both cases.
            const Value fallback = slot ? Value() : defaultValue(p.type);
            const Value& v = slot ? *slot : fallback;
            const QString pns = p.elementNamespace();
            // Repeated arrays have no wrapper: three entries become three sibling elements named
            // xmlName. Null, including the default of an unset required array, writes nothing.
            if (p.is(Repeated)) {
                if (v.isNull())
                    continue;
                for (const Value& entry : v.asArray())
                    element(pns, p.xmlName, p.type.arr->item, entry, {});
                continue;
            }
            element(pns, p.xmlName, p.type, v, p.effectiveItemName());
        }
        m_xml.writeEndElement();
    }

    QXmlStreamWriter& m_xml;
};

} // namespace

void writeText(QXmlStreamWriter& xml, const QString& text)
{
    const QString safe = codec::xmlSafeText(text);
    qsizetype from = 0;
    // The scan runs over the filtered text. For example, "a\r\nb" writes "a", then &#13;, then
    // "\nb". When there is no CR, `from` stays 0 and the string is written without a copy.
    for (qsizetype cr = safe.indexOf(u'\r'); cr >= 0; cr = safe.indexOf(u'\r', from)) {
        xml.writeCharacters(safe.mid(from, cr - from));
        xml.writeEntityReference(QStringLiteral("#13"));
        from = cr + 1;
    }
    xml.writeCharacters(from == 0 ? safe : safe.mid(from));
}

QString valueText(const TypeRef& type, const Value& value)
{
    if (type.kind == TypeRef::Kind::Enum) {
        const int ordinal = value.asEnumOrdinal();
        // For example, ordinal 2 with two wire names throws "<enum> has no member 2".
        if (ordinal < 0 || ordinal >= type.en->wireNames.size())
            throw SoapError(QStringLiteral("%1 has no member %2").arg(type.en->name).arg(ordinal));
        return type.en->wireNames.at(ordinal);
    }
    // Each accessor throws SoapError on a kind mismatch. Int64 also accepts an Int32 value.
    switch (type.prim) {
    case Prim::String: return value.asString();
    case Prim::Int32: return codec::formatInt(value.asInt32());
    case Prim::Int64: return codec::formatInt(value.asInt64());
    case Prim::Boolean: return codec::formatBoolean(value.asBoolean());
    case Prim::Decimal: return value.asDecimal().text();
    case Prim::DateTime: return codec::formatDateTime(value.asDateTime());
    case Prim::Date: return codec::formatDate(value.asDate());
    case Prim::Time: return codec::formatTime(value.asTime());
    case Prim::Bytes: return codec::formatBase64(value.asBytes());
    }
    return {};
}

void writeElement(QXmlStreamWriter& xml, const QString& ns, const QString& name, const TypeRef& type,
                  const Value& value, const WriteOptions& options)
{
    // The type is rejected before anything is written.
    if (!type.isValid())
        throw notRegistered(type);
    // Only class and array types get declarations; a top-level primitive declares none, not even
    // xsi.
    if (options.declareNamespaces
        && (type.kind == TypeRef::Kind::Class || type.kind == TypeRef::Kind::Array)) {
        QStringList spaces;
        QSet<const void*> seen;
        collectNamespaces(type, seen, spaces);
        // The element's own namespace goes first, ahead of those found inside the type.
        if (!ns.isEmpty() && !spaces.contains(ns))
            spaces.prepend(ns);
        // Declared before the start element, so they land on it.
        xml.writeNamespace(kXsiNamespace, QStringLiteral("xsi"));
        for (const QString& space : std::as_const(spaces))
            xml.writeNamespace(space, options.registry ? options.registry->prefix(space) : QString());
    }
    // options.itemName applies only to this top-level element; nested arrays use their own item
    // names.
    Writer(xml).element(ns, name, type, value, options.itemName);
}

QString elementToString(const QString& ns, const QString& name, const TypeRef& type, const Value& value,
                        const TypeRegistry* registry)
{
    QString out;
    QXmlStreamWriter xml(&out);
    // Default options, so namespaces are declared.
    WriteOptions options;
    options.registry = registry;
    writeElement(xml, ns, name, type, value, options);
    return out;
}

} // namespace kf::soap
