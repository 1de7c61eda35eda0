/*
 * Reads and writes a bound document through Node handles. Each accessor first checks through
 * entryOf that the node's type has an entry of the asked kind. reach then finds or appends the
 * child element, and elementText and setElementText convert between that element and a string.
 * Booleans, numbers and Any values are stored as element text and parsed on read, while attributes
 * sit on the node's own element. Repeated entries and collection items go through
 * detail::Occurrences, which rescans the owner's children on every call, so list indices follow
 * the document as it is now. Names are matched as expanded names, not as written tags.
 */
#include "integrator/xmlbind/BoundNode.h"
#include "integrator/xmlbind/XmlNames.h"
#include "platform/soap/SoapCodecs.h"

#include <QDomDocument>

namespace kf::xmlbind {

namespace {

// Gives the label of an entry kind for the NotAnEntry message; the final return is reached only by
// a value outside the enumerators.
QString kindName(EntryKind k)
{
    switch (k) {
    case EntryKind::Attribute: return QStringLiteral("nitelik");
    case EntryKind::Text: return QStringLiteral("metin");
    case EntryKind::Boolean: return QStringLiteral("mantıksal");
    case EntryKind::Unsigned: return QStringLiteral("sayı");
    case EntryKind::Any: return QStringLiteral("değer");
    case EntryKind::Node: return QStringLiteral("düğüm");
    case EntryKind::List: return QStringLiteral("liste");
    case EntryKind::TextList: return QStringLiteral("metin listesi");
    }
    return {};
}

bool hasElementChildren(const QDomElement& e)
{
    return !e.firstChildElement().isNull();
}

QDomElement firstMatch(const QDomElement& parent, const ExpandedName& want, const Schema& schema)
{
    // Compares expanded names, so a child written with another prefix bound to the same namespace
    // still matches; gives a null element when none does.
    for (QDomElement c = parent.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        if (expandedName(c, schema) == want)
            return c;
    return {};
}

} // namespace

QString elementText(const QDomElement& e)
{
    QString text;
    // Joins every text and CDATA child and skips comments and processing instructions; the first
    // child element throws NotText, so mixed content is never read as text.
    for (QDomNode n = e.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isElement())
            throw BindingError(BindingError::Kind::NotText,
                               QStringLiteral("'%1' öğesi tek bir metin değil, alt öğeler taşıyor").arg(qualifiedName(e)));
        if (n.isText() || n.isCDATASection())
            text += n.nodeValue();
    }
    return text;
}

void setElementText(QDomElement e, const QString& value)
{
    // Checks before removing anything, so an element with child elements is left unchanged when
    // this throws.
    if (hasElementChildren(e))
        throw BindingError(BindingError::Kind::NotText,
                           QStringLiteral("'%1' öğesi alt öğeler taşıyor, metni yazılamaz").arg(qualifiedName(e)));
    // Every existing child goes, comments included, so the value replaces the old text instead of
    // adding to it.
    while (!e.firstChild().isNull())
        e.removeChild(e.firstChild());
    // A character XML 1.0 cannot carry (a control character typed into a
    // name, half of a pair) would make the whole document unreadable.
    const QString safe = soap::codec::xmlSafeText(value);
    // An empty value leaves the element with no child at all, which elementText reads back as an
    // empty string.
    if (!safe.isEmpty())
        e.appendChild(e.ownerDocument().createTextNode(safe));
}

Node::Node(const Schema& schema, const NodeType& type, QDomElement element)
    : m_schema(&schema), m_type(&type), m_element(element)
{
}

// Accepts the entry only when its kind is one of `kinds` and the type is not a collection, so a
// collection's entries are reached only through items or textItems; the message names the first of
// `kinds`.
const Entry& Node::entryOf(QStringView name, std::initializer_list<EntryKind> kinds) const
{
    const Entry* e = m_type->entry(name);
    if (e && !m_type->collection)
        for (EntryKind k : kinds)
            if (e->kind == k)
                return *e;
    throw BindingError(BindingError::Kind::NotAnEntry,
                       QStringLiteral("%1 tipinde '%2' adlı %3 girdisi yok")
                           .arg(m_type->className(), name.toString(), kindName(*kinds.begin())));
}

QDomElement Node::reach(const Entry& e)
{
    // Takes the first match in document order, so a later duplicate is never reached here; an
    // absent child is appended, which is why reading creates elements.
    QDomElement c = firstMatch(m_element, expandedEntryName(m_element, e.name, *m_schema), *m_schema);
    if (c.isNull()) {
        c = newElement(m_element, e.name, *m_schema);
        m_element.appendChild(c);
    }
    return c;
}

QString Node::text(QStringView entry)
{
    return elementText(reach(entryOf(entry, {EntryKind::Text})));
}

void Node::setText(QStringView entry, const QString& value)
{
    setElementText(reach(entryOf(entry, {EntryKind::Text})), value);
}

bool Node::boolean(QStringView entry)
{
    const QString t = elementText(reach(entryOf(entry, {EntryKind::Boolean}))).trimmed();
    // The text is trimmed first, so " TRUE " reads as true, while "yes" or "2" throw Conversion.
    if (t.isEmpty() || t == u"0" || t.compare(u"false", Qt::CaseInsensitive) == 0)
        return false;
    if (t == u"1" || t.compare(u"true", Qt::CaseInsensitive) == 0)
        return true;
    throw BindingError(BindingError::Kind::Conversion,
                       QStringLiteral("'%1' geçerli bir mantıksal değer değil (%2)").arg(t, entry.toString()));
}

void Node::setBoolean(QStringView entry, bool value)
{
    setElementText(reach(entryOf(entry, {EntryKind::Boolean})), value ? QStringLiteral("true") : QStringLiteral("false"));
}

quint32 Node::unsignedValue(QStringView entry)
{
    const QString t = elementText(reach(entryOf(entry, {EntryKind::Unsigned}))).trimmed();
    // Empty means 0; toUInt fails on "-1" or "4294967296", and that failure throws Conversion.
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const quint32 v = t.toUInt(&ok);
    if (!ok)
        throw BindingError(BindingError::Kind::Conversion,
                           QStringLiteral("'%1' geçerli bir sayı değil (%2)").arg(t, entry.toString()));
    return v;
}

void Node::setUnsigned(QStringView entry, quint32 value)
{
    setElementText(reach(entryOf(entry, {EntryKind::Unsigned})), QString::number(value));
}

QVariant Node::value(QStringView entry)
{
    const QString t = elementText(reach(entryOf(entry, {EntryKind::Any})));
    // Not trimmed, unlike the Boolean and number readers, so an element holding only spaces gives
    // a non-null variant.
    return t.isEmpty() ? QVariant() : QVariant(t);
}

void Node::setValue(QStringView entry, const QVariant& value)
{
    QString t;
    // Doubles and floats use 15 significant digits in 'g' form, so 0.1 writes as "0.1" and 1e20 as
    // "1e+20"; any other type goes through QVariant::toString.
    if (value.typeId() == QMetaType::Bool)
        t = value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    else if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        t = QString::number(value.toDouble(), 'g', 15);
    else
        t = value.toString();
    setElementText(reach(entryOf(entry, {EntryKind::Any})), t);
}

QString Node::attribute(QStringView entry)
{
    // The entry name is used as the attribute name just as written, so a prefixed attribute
    // matches by its text, not by its namespace.
    const QString name = entryOf(entry, {EntryKind::Attribute}).name;
    if (m_element.hasAttribute(name))
        return m_element.attribute(name);
    // An empty namespace declaration would unbind its prefix, so a declaration
    // is never made by reading it.
    if (m_schema->options().readMakesAttribute && !isNamespaceDeclaration(name))
        m_element.setAttribute(name, QString());
    return {};
}

void Node::setAttribute(QStringView entry, const QString& value)
{
    // The value is filtered through xmlSafeText, as element text is.
    m_element.setAttribute(entryOf(entry, {EntryKind::Attribute}).name, soap::codec::xmlSafeText(value));
}

Node Node::node(QStringView entry)
{
    const Entry& e = entryOf(entry, {EntryKind::Node});
    // The child is typed by the entry's own node type and is appended when absent, like a text
    // entry.
    return Node(*m_schema, *e.type, reach(e));
}

NodeList Node::list(QStringView entry)
{
    return NodeList(*m_schema, m_element, entryOf(entry, {EntryKind::List}));
}

TextList Node::textList(QStringView entry)
{
    return TextList(*m_schema, m_element, entryOf(entry, {EntryKind::TextList}));
}

NodeList Node::items()
{
    // A collection's items are its first entry, so the type must be a collection and that entry
    // must be a node list.
    if (!m_type->collection || m_type->entries.front().kind != EntryKind::List)
        throw BindingError(BindingError::Kind::NotAnEntry,
                           QStringLiteral("%1 düğüm kalemleri taşıyan bir koleksiyon değil").arg(m_type->className()));
    return NodeList(*m_schema, m_element, m_type->entries.front());
}

TextList Node::textItems()
{
    if (!m_type->collection || m_type->entries.front().kind != EntryKind::TextList)
        throw BindingError(BindingError::Kind::NotAnEntry,
                           QStringLiteral("%1 metin kalemleri taşıyan bir koleksiyon değil").arg(m_type->className()));
    return TextList(*m_schema, m_element, m_type->entries.front());
}

QString Node::ownText() const
{
    return elementText(m_element);
}

void Node::setOwnText(const QString& value)
{
    setElementText(m_element, value);
}

QString Node::xml(int indent) const
{
    // Saving the element in place would indent it by its own depth; a copy as
    // the element of a document of its own starts at the margin.
    QDomDocument alone;
    alone.appendChild(alone.importNode(m_element, true));
    return alone.toString(indent);
}

namespace detail {

QList<QDomElement> Occurrences::elements() const
{
    // The wanted name is resolved against the owner's scope on each call, so a declaration added
    // later changes what matches.
    const ExpandedName want = expandedEntryName(m_owner, m_entry->name, *m_schema);
    QList<QDomElement> found;
    for (QDomElement c = m_owner.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        if (expandedName(c, *m_schema) == want)
            found.append(c);
    return found;
}

QDomElement Occurrences::at(int index) const
{
    // Index equal to the count is out of range here but valid for insertAt.
    const QList<QDomElement> all = elements();
    if (index < 0 || index >= all.size())
        throw BindingError(BindingError::Kind::Index, QStringLiteral("Liste dizini sınırların dışında (%1)").arg(index));
    return all[index];
}

QDomElement Occurrences::insertAt(int index)
{
    const QList<QDomElement> all = elements();
    if (index < 0 || index > all.size())
        throw BindingError(BindingError::Kind::Index, QStringLiteral("Liste dizini sınırların dışında (%1)").arg(index));
    QDomElement e = newElement(m_owner, m_entry->name, *m_schema);
    // At the count, for example index 3 with three items, the new item goes after the owner's last
    // child, which may have another name; otherwise it goes before item `index`.
    if (index == all.size())
        m_owner.appendChild(e);
    else
        m_owner.insertBefore(e, all[index]);
    return e;
}

void Occurrences::remove(int index)
{
    // at() checks the index first, so an out-of-range remove throws Index and changes nothing.
    m_owner.removeChild(at(index));
}

void Occurrences::clear()
{
    // elements() returns a list built before the loop, so removing children while iterating does
    // not disturb the walk.
    for (const QDomElement& e : elements())
        m_owner.removeChild(e);
}

} // namespace detail

QString TextList::item(int index) const
{
    return elementText(m_items.at(index));
}

QDomElement TextList::insert(int index, const QString& text)
{
    QDomElement e = m_items.insertAt(index);
    // An empty text leaves the new item with no child.
    setElementText(e, text);
    return e;
}

} // namespace kf::xmlbind
