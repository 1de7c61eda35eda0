#pragma once
#include "integrator/xmlbind/BindingError.h"
#include "integrator/xmlbind/BindingSchema.h"
#include <QDomElement>
#include <QString>
#include <QVariant>

// One element of a bound document, seen through its node type. Handles are
// light values over the DOM: the document owns the elements, and two handles on
// one element are equal.
//
// Reaching a child creates it: a text, Boolean, number or node entry looks for
// the first child of that name in document order and, when there is none,
// appends a new empty one. So a document holds its elements in the order they
// were first reached, and reading an absent text leaves an empty element behind.
// Asking for an entry the type does not have, or of another kind, throws
// BindingError::NotAnEntry.
namespace kf::xmlbind {

class NodeList;
class TextList;

class Node
{
public:
    Node() = default;
    Node(const Schema& schema, const NodeType& type, QDomElement element);

    bool isNull() const { return m_type == nullptr; }
    const Schema& schema() const { return *m_schema; }
    const NodeType& type() const { return *m_type; }
    QDomElement element() const { return m_element; }

    QString text(QStringView entry);
    void setText(QStringView entry, const QString& value);
    // Reads "true"/"false" (any case) and "1"/"0"; an empty element is false.
    bool boolean(QStringView entry);
    void setBoolean(QStringView entry, bool value);
    // An empty element is 0.
    quint32 unsignedValue(QStringView entry);
    void setUnsigned(QStringView entry, quint32 value);
    // The element's text, or a null variant when it is empty.
    QVariant value(QStringView entry);
    // Written in its text form: "true"/"false", digits, or the text.
    void setValue(QStringView entry, const QVariant& value);
    QString attribute(QStringView entry);
    void setAttribute(QStringView entry, const QString& value);

    Node node(QStringView entry);
    NodeList list(QStringView entry);
    TextList textList(QStringView entry);

    // A collection's own items.
    NodeList items();
    TextList textItems();

    // The element's own text (the text of the country in an address, say).
    QString ownText() const;
    void setOwnText(const QString& value);
    // The element with its attributes and subtree, as XML text.
    QString xml(int indent = 2) const;

    bool operator==(const Node& o) const { return m_element == o.m_element && m_type == o.m_type; }

private:
    const Entry& entryOf(QStringView name, std::initializer_list<EntryKind> kinds) const;
    QDomElement reach(const Entry& e);

    const Schema* m_schema = nullptr;
    const NodeType* m_type = nullptr;
    QDomElement m_element;
};

namespace detail {

// The occurrences of a repeated entry: the owner's children of the item name,
// in document order, numbered from 0. New items go after the owner's last child
// (at the count) or before the item at an index.
class Occurrences
{
public:
    Occurrences(const Schema& schema, QDomElement owner, const Entry& entry)
        : m_schema(&schema), m_owner(owner), m_entry(&entry)
    {
    }

    QList<QDomElement> elements() const;
    int count() const { return int(elements().size()); }
    QDomElement at(int index) const;
    QDomElement insertAt(int index);
    void remove(int index);
    void clear();

    const Schema& schema() const { return *m_schema; }
    const Entry& entry() const { return *m_entry; }
    bool operator==(const Occurrences& o) const { return m_owner == o.m_owner && m_entry == o.m_entry; }

private:
    const Schema* m_schema;
    QDomElement m_owner;
    const Entry* m_entry;
};

} // namespace detail

// The items of a repeated node entry or of a collection.
class NodeList
{
public:
    NodeList(const Schema& schema, QDomElement owner, const Entry& entry) : m_items(schema, owner, entry) {}

    int count() const { return m_items.count(); }
    Node item(int index) const { return wrap(m_items.at(index)); }
    Node add() { return wrap(m_items.insertAt(count())); }
    Node insert(int index) { return wrap(m_items.insertAt(index)); }
    void remove(int index) { m_items.remove(index); }
    void clear() { m_items.clear(); }
    const NodeType& itemType() const { return *m_items.entry().type; }
    const QString& itemName() const { return m_items.entry().name; }

    bool operator==(const NodeList& o) const { return m_items == o.m_items; }

private:
    Node wrap(const QDomElement& e) const { return Node(m_items.schema(), itemType(), e); }
    detail::Occurrences m_items;
};

// The items of a repeated text entry: plain elements holding text.
class TextList
{
public:
    TextList(const Schema& schema, QDomElement owner, const Entry& entry) : m_items(schema, owner, entry) {}

    int count() const { return m_items.count(); }
    QString item(int index) const;
    QDomElement add(const QString& text) { return insert(count(), text); }
    QDomElement insert(int index, const QString& text);
    void remove(int index) { m_items.remove(index); }
    void clear() { m_items.clear(); }
    const QString& itemName() const { return m_items.entry().name; }

    bool operator==(const TextList& o) const { return m_items == o.m_items; }

private:
    detail::Occurrences m_items;
};

// The text of an element that holds only text; NotText when it holds elements.
QString elementText(const QDomElement& e);
void setElementText(QDomElement e, const QString& value);

} // namespace kf::xmlbind
