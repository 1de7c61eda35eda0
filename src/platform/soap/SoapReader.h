#pragma once
#include "platform/soap/SoapTypes.h"
#include "platform/soap/SoapValue.h"
#include <QXmlStreamReader>

namespace kf::soap {

class LargeTextBody;

struct ReadOptions
{
    // Item element name of a wrapped array read at the top; empty: any child
    // element counts as an item (the array type's own name is the usual one).
    QString itemName;
    // Refuse nil on every required property that is not nillable, decimals
    // and date-times included, as a service built on the registration's
    // description does and as its answers never carry; otherwise those read
    // as holding no object, which is what the writer writes for one that
    // holds none (a document of our own reads back as it was written).
    bool nilOnlyWhereNillable = false;
    // The body the reader reads through, when its long base64 runs stand as
    // placeholders: a text (or base64) value that is one is read from the
    // body's bytes.
    const LargeTextBody* largeText = nullptr;
};

// SOAP 1.1 forbids a document type declaration in a message, and the
// entities one declares can blow a small document up to any size; every
// reading routine here refuses one the moment the reader meets it, before a
// single entity is expanded, with SoapParseError of kind NotWellFormed.
//
// Reads the element the reader is positioned at (a StartElement) as a value of
// `type` and leaves the reader on that element's EndElement.
// - xsi:nil="true" gives a null value. On a required property that is not
//   nillable and whose value cannot be absent (an integer, a Boolean, an
//   enumeration, a text) it raises SoapParseError naming the property: read
//   as the type's default it would pass for a real 0, false or first member.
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

// Moves the reader to the document's root element; false when the document
// has none.
bool toRootElement(QXmlStreamReader& xml);

// Moves the reader from the start of a document to the first element inside
// the Body of a SOAP 1.1 envelope; false when the document is no such
// envelope or its body is empty.
bool toBodyContent(QXmlStreamReader& xml);

// Elements nested deeper than this are refused by checkDocument: no real
// document comes near it (a UBL invoice stays below twenty), and a deeper one
// could only overflow the stack of whatever walks it as a tree.
inline constexpr int kMaxXmlDepth = 256;

// Reads the rest of the document in one linear pass; throws when it is not
// well formed, declares a document type, or nests elements more than
// kMaxXmlDepth deep (counted from where the reader stands). Every document the
// program reads passes here before anything else walks it, and before that
// through checkMarkupLimits, without which the reader's own pass is not
// linear.
void checkDocument(QXmlStreamReader& xml);

// The markup limits (platform/xml/XmlMarkupLimits.h) as a SoapParseError of
// kind NotWellFormed.
void checkMarkupLimits(QByteArrayView xml, qint64 maxElements = 0);
void checkMarkupLimits(QStringView xml, qint64 maxElements = 0);

// The message of a document that cannot be read: the line and column, and
// what kind of fault (or `reason`), never the parser's own text, which quotes
// the document.
QString xmlErrorText(const QXmlStreamReader& xml, const QString& reason = {});

// Parses wire text of a primitive or enumeration; throws SoapParseError
// naming `element` when the text is not of that type.
Value parseValueText(const TypeRef& type, const QString& text, const QString& element);

} // namespace kf::soap
