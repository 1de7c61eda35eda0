#pragma once
#include <QByteArray>
#include <QDomDocument>

namespace kf::xmlbind {

// Parses a document for a binding. A document type declaration is refused
// before anything of it is expanded: the documents of this program never carry
// one, and its entities could make a small file expand without bound. Throws
// BindingError::NotXml, naming the line and column, for that and for anything
// that is not well-formed XML with declared namespace prefixes.
//
// Namespace declarations stay attributes where the document wrote them, so that
// the document's text written back is the one it was read from.
QDomDocument readXml(const QByteArray& bytes);

// The document element's text as the document has it, for a document readXml
// accepted: its namespace declarations and attributes each in the order
// written, its text and white space as read (the tree's own text would put
// the attributes in any order and drop white space between elements).
// Comments and instructions inside it stay; what stands outside it does not.
QString rootTextAsRead(const QByteArray& bytes);

} // namespace kf::xmlbind
