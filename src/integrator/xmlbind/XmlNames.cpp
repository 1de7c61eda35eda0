/*
 * Resolves element names to a namespace and local name pair, and creates elements that carry any
 * declaration they need. A prefix is resolved by walking the element and its ancestors for an
 * xmlns attribute, then by the schema's known namespace for that prefix, and "xml" is fixed.
 * newElement uses the same resolution and declares the prefix on the new element only where the
 * parent's scope does not already bind it to the wanted namespace.
 */
#include "integrator/xmlbind/XmlNames.h"

#include <QDomDocument>
#include <optional>

namespace kf::xmlbind {

namespace {

QString declarationName(QStringView prefix)
{
    return prefix.isEmpty() ? QStringLiteral("xmlns") : QStringLiteral("xmlns:") + prefix.toString();
}

// The namespace the scope of `e` binds the prefix to, when it binds it.
std::optional<QString> declared(const QDomElement& e, QStringView prefix)
{
    const QString attr = declarationName(prefix);
    // The walk goes from `e` outward and stops at the document node, so the nearest declaration
    // wins.
    for (QDomNode n = e; n.isElement(); n = n.parentNode()) {
        const QDomElement a = n.toElement();
        if (a.hasAttribute(attr))
            return a.attribute(attr);
    }
    return std::nullopt;
}

QString namespaceOf(const QDomElement& scope, QStringView prefix, const Schema& schema)
{
    if (prefix.isEmpty())
        return {};
    if (prefix == u"xml")
        return QStringLiteral("http://www.w3.org/XML/1998/namespace");
    // An in-scope declaration takes precedence over the schema, so a document that rebinds a
    // prefix keeps its own meaning.
    return declared(scope, prefix).value_or(schema.knownNamespace(prefix));
}

} // namespace

QStringView prefixOf(QStringView name)
{
    const qsizetype colon = name.indexOf(u':');
    return colon < 0 ? QStringView() : name.left(colon);
}

QStringView localOf(QStringView name)
{
    // With no colon indexOf gives -1, so mid(0) returns the whole name.
    return name.mid(name.indexOf(u':') + 1);
}

QString qualifiedName(const QDomElement& e)
{
    if (!e.prefix().isEmpty())
        return e.prefix() + u':' + e.localName();
    return e.tagName();
}

ExpandedName expandedName(const QDomElement& e, const Schema& schema)
{
    // An element created with a namespace carries its URI; one made by createElement has none and
    // is resolved from its tag text.
    if (!e.namespaceURI().isEmpty())
        return {e.namespaceURI(), e.localName()};
    const QString tag = e.tagName();
    const QStringView prefix = prefixOf(tag);
    // An unprefixed element takes the default namespace in scope, never the schema's; the empty
    // prefix makes declared look up "xmlns".
    if (prefix.isEmpty())
        return {declared(e, prefix).value_or(QString()), tag};
    return {namespaceOf(e, prefix, schema), localOf(tag).toString()};
}

ExpandedName expandedEntryName(const QDomElement& parent, QStringView entryName, const Schema& schema)
{
    return {namespaceOf(parent, prefixOf(entryName), schema), localOf(entryName).toString()};
}

QDomElement newElement(QDomElement parent, const QString& entryName, const Schema& schema)
{
    QDomElement e = parent.ownerDocument().createElement(entryName);
    const QStringView prefix = prefixOf(entryName);
    const QString wanted = namespaceOf(parent, prefix, schema);
    const std::optional<QString> inScope = declared(parent, prefix);
    // With a default namespace in scope, an unprefixed entry wants the empty namespace and so gets
    // xmlns="" to stay in no namespace; a prefix already bound to the wanted URI gets no
    // declaration.
    if (inScope.value_or(QString()) != wanted)
        e.setAttribute(declarationName(prefix), wanted);
    return e;
}

bool isNamespaceDeclaration(QStringView name)
{
    return name == u"xmlns" || name.startsWith(u"xmlns:");
}

} // namespace kf::xmlbind
