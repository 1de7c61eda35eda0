#pragma once
#include "platform/soap/SoapTypes.h"
#include "platform/soap/SoapValue.h"
#include <QXmlStreamReader>

namespace kf::soap {

struct ReadOptions
{
    // Item element name of a wrapped array read at the top; empty: any child
    // element counts as an item (the array type's own name is the usual one).
    QString itemName;
};

// Reads the element the reader is positioned at (a StartElement) as a value of
// `type` and leaves the reader on that element's EndElement.
// - xsi:nil="true" gives a null value.
// - Child elements are matched by name and namespace; elements the type does
//   not know are skipped, together with their content.
// - Properties absent from the XML stay unspecified.
// - A malformed number, Boolean, decimal, date, time, base64 text or an
//   unknown enumeration member raises SoapParseError naming the element; XML
//   that is not well formed raises SoapParseError of kind NotWellFormed.
Value readElement(QXmlStreamReader& xml, const TypeRef& type, const ReadOptions& options = {});

// Convenience for a whole document (or fragment) whose root element is the
// value; the root's name is not checked.
Value readDocument(const QString& xmlText, const TypeRef& type, const ReadOptions& options = {});

// Parses wire text of a primitive or enumeration; throws SoapParseError
// naming `element` when the text is not of that type.
Value parseValueText(const TypeRef& type, const QString& text, const QString& element);

} // namespace kf::soap
