#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// A typed XML binding written as data. Each node type lists its entries (the
// attributes and child elements it gives access to) in declared order; one
// generic node (BoundNode.h) and one conformance walk (Conformance.h) serve
// every type, so no class is written out per element.
//
// Table notation, one type a line (lines that begin with a blank continue the
// line before; '#' starts a comment line):
//   Type: entry entry ...      an element type
//   Type < Base                an element type with exactly the content of Base
//   Type [entry]               a collection: an element whose children are the
//                              occurrences of its one repeated entry
// Entries:
//   Name             text of a child element
//   Name(bool)       a child element holding "true" or "false"
//   Name(uint)       a child element holding an unsigned 32-bit number
//   Name(any)        a child element holding text, a number or a truth value
//   @Name            an attribute of the element
//   Name=Type        one child element of a node type
//   Name*=Type       repeated child elements of a node type, directly inside the
//                    owner; their list type is Type + "List"
//   Name*            repeated child elements holding text; their list type is
//                    the schema's text list type
//   ...*[ListType]   names the list type instead
// Names carry their prefix as documents write it ("cbc:ID"); the schema's
// options give the namespace each prefix stands for where a document does not
// declare it.
namespace kf::xmlbind {

struct NodeType;

enum class EntryKind { Attribute, Text, Boolean, Unsigned, Any, Node, List, TextList };

struct Entry
{
    QString name;
    EntryKind kind = EntryKind::Text;
    const NodeType* type = nullptr; // Node and List
    QString listType;               // List and TextList owned by an element type

    bool isElement() const { return kind != EntryKind::Attribute; }
    bool holdsText() const;          // Text, Boolean, Unsigned, Any, TextList items
    bool repeated() const { return kind == EntryKind::List || kind == EntryKind::TextList; }
};

struct NodeType
{
    QString name;             // the class is "TXML" + name, its interface "IXML" + name
    bool collection = false;  // entries holds the one item entry
    QString base;
    QList<Entry> entries;

    const Entry* entry(QStringView entryName) const;
    QString className() const { return QStringLiteral("TXML") + name; }
};

struct SchemaOptions
{
    QString name;
    QString rootName;                 // the document element
    QString rootType;
    bool rootInAnyNamespace = false;  // the root matches by qualified or local name, any namespace
    QList<QPair<QString, QString>> prefixes; // prefix, namespace
    QString textListType = QStringLiteral("String_List");
    bool readMakesAttribute = false;  // reading an absent attribute entry adds it, empty
};

class Schema
{
public:
    // Aborts on a malformed table: the tables are part of the program.
    Schema(SchemaOptions options, const char* table);
    Schema(const Schema&) = delete;
    Schema& operator=(const Schema&) = delete;

    const SchemaOptions& options() const { return m_options; }
    const NodeType* type(QStringView name) const;
    const NodeType& rootType() const { return *m_root; }
    // In table order.
    QList<const NodeType*> types() const;
    // Every list type that some element type holds, sorted.
    QStringList listTypes() const;
    // The namespace of a prefix where the document declares none; empty for
    // no prefix.
    QString knownNamespace(QStringView prefix) const;

private:
    void parseLine(const QString& line);
    NodeType& define(const QString& name);
    void link();

    SchemaOptions m_options;
    std::vector<std::unique_ptr<NodeType>> m_types;
    QList<QPair<NodeType*, QString>> m_pendingBases;
    struct PendingType { NodeType* owner; qsizetype entry; QString type; };
    QList<PendingType> m_pendingTypes;
    const NodeType* m_root = nullptr;
};

} // namespace kf::xmlbind
