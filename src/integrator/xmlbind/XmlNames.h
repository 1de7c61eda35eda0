#pragma once
#include "integrator/xmlbind/BindingSchema.h"
#include <QDomElement>
#include <QString>

// Names of bound elements, namespace-aware: an entry "cbc:ID" matches a child
// whose namespace is the one its prefix stands for (the document's own
// declaration in scope, else the schema's) and whose local name is "ID",
// whatever prefix the document uses. Documents are held without the DOM's
// namespace processing, so that declarations stay where the document put
// them; elements a caller built with the DOM's namespace calls are read by
// their namespace as well.
namespace kf::xmlbind {

struct ExpandedName
{
    QString ns;
    QString local;
    bool operator==(const ExpandedName&) const = default;
};

QStringView prefixOf(QStringView qualifiedName);
QStringView localOf(QStringView qualifiedName);

// The element's name as the document writes it.
QString qualifiedName(const QDomElement& e);
ExpandedName expandedName(const QDomElement& e, const Schema& schema);
// What an entry name stands for inside `parent`. An entry without a prefix
// lies in no namespace.
ExpandedName expandedEntryName(const QDomElement& parent, QStringView entryName, const Schema& schema);

// A new element for an entry name, declaring its prefix where the scope of
// `parent` does not already bind it to the entry's namespace; not yet inserted.
QDomElement newElement(QDomElement parent, const QString& entryName, const Schema& schema);

bool isNamespaceDeclaration(QStringView attributeName);

} // namespace kf::xmlbind
