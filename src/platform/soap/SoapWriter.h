#pragma once
#include "platform/soap/SoapTypes.h"
#include "platform/soap/SoapValue.h"
#include <QXmlStreamWriter>

namespace kf::soap {

struct WriteOptions
{
    // Declare the preferred prefixes of every namespace the value can reach
    // (and "xsi") on the element written, instead of letting each nested
    // element declare its own generated prefix.
    bool declareNamespaces = true;
    // Item element name for a wrapped array written at the top (an operation's
    // array parameter); empty: the array type's own item name.
    QString itemName;
    // Registry whose preferred prefixes name the declared namespaces
    // (otherwise prefixes are generated).
    const TypeRegistry* registry = nullptr;
};

// Writes `value` of registered type `type` as one element named `name` in
// namespace `ns` (empty: no namespace, no prefix), following the
// registration: optional properties only while specified, required ones
// always (defaults when never set), a null value as an empty element with
// xsi:nil="true", wrapped arrays as wrapper plus item elements, repeated
// arrays as repeated elements, text and attribute properties as the element's
// content and attributes. Text goes through writeText(). Throws SoapError for a type that is not registered
// or a value that does not fit its type.
void writeElement(QXmlStreamWriter& xml, const QString& ns, const QString& name, const TypeRef& type,
                  const Value& value, const WriteOptions& options = {});

// Convenience: the whole element as a string (no XML declaration).
QString elementToString(const QString& ns, const QString& name, const TypeRef& type, const Value& value,
                        const TypeRegistry* registry = nullptr);

// Element content as the reader will get it back: without the characters XML
// cannot carry (codec::xmlSafeText), and with a carriage return written as
// "&#13;", since a parser turns a literal one into a line feed.
void writeText(QXmlStreamWriter& xml, const QString& text);

// The text of a non-null primitive or enumeration value as it goes on the wire.
QString valueText(const TypeRef& type, const Value& value);

} // namespace kf::soap
