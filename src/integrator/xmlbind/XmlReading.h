#pragma once
#include <QByteArray>
#include <QDomDocument>

class QIODevice;

namespace kf::xmlbind {

// The elements of a document read as a tree: a UBL-TR invoice of a thousand
// lines has about 60 000, and each costs the tree about 3 KB (the 600 000
// small elements of an 11.6 MB document took 1.6 GB), so a document of more
// is refused before the tree is built.
inline constexpr qint64 kMaxTreeElements = 100000;

// Checks a document as readXml does, without building its tree; throws the
// same BindingError::NotXml.
void checkXml(const QByteArray& bytes);

// Parses a document for a binding. A document type declaration is refused
// before anything of it is expanded: the documents of this program never carry
// one, and its entities could make a small file expand without bound. Throws
// BindingError::NotXml, naming the line and column, for that, for a document
// of more than kMaxTreeElements elements, and for anything that is not
// well-formed XML with declared namespace prefixes.
//
// Namespace declarations stay attributes where the document wrote them, so that
// the document's text written back is the one it was read from.
QDomDocument readXml(const QByteArray& bytes);

// The local name of the document's root element (empty when there is none),
// read without building the tree.
QString rootLocalName(const QByteArray& bytes);

// The document element's text as the document has it, for a document readXml
// accepted: its namespace declarations and attributes each in the order
// written, its text and white space as read (the tree's own text would put
// the attributes in any order and drop white space between elements).
// Comments and instructions inside it stay; what stands outside it does not.
QString rootTextAsRead(const QByteArray& bytes);
// The same text written into `out` (UTF-8) as the document is read: held
// whole nowhere, only the piece the reader is at. False where `out` took a
// write only in part (a full disk).
bool writeRootAsRead(const QByteArray& bytes, QIODevice& out);

} // namespace kf::xmlbind
