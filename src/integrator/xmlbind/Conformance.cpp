/*
 * Checks a DOM tree against a binding schema and collects findings instead of throwing.
 * checkConformance tests the root with isRoot, then Walk recurses from the root type. Each child
 * element is matched to the first element entry with the same expanded name and counted per entry,
 * which numbers repeats in the path and flags a second occurrence of a single entry. A child whose
 * entry holds text goes to leaf; any other is walked as a node. The walk carries on after each
 * finding, so one call reports them all in document order.
 */
#include "integrator/xmlbind/Conformance.h"
#include "integrator/xmlbind/BindingError.h"
#include "integrator/xmlbind/BoundNode.h"
#include "integrator/xmlbind/XmlNames.h"

#include <QDomNamedNodeMap>
#include <QHash>

namespace kf::xmlbind {

namespace {

class Walk
{
public:
    explicit Walk(const Schema& schema) : m_schema(schema) {}

    void node(const QDomElement& e, const NodeType& type, const QString& path)
    {
        attributes(e, &type, path);
        QList<ExpandedName> names;
        for (const Entry& entry : type.entries)
            names.append(entry.isElement() ? expandedEntryName(e, entry.name, m_schema) : ExpandedName{});
        QHash<const Entry*, int> seen;
        for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
            const ExpandedName name = expandedName(c, m_schema);
            const Entry* entry = nullptr;
            for (qsizetype i = 0; i < names.size() && !entry; ++i)
                if (type.entries[i].isElement() && names[i] == name)
                    entry = &type.entries[i];
            // Unbound children are all counted under the null key, and their paths take no index;
            // for the second cac:InvoiceLine n is 2 and the path ends in "[2]".
            const int n = ++seen[entry ? entry : nullptr];
            QString childPath = path + u'/' + qualifiedName(c);
            if (n > 1 && entry)
                childPath += QStringLiteral("[%1]").arg(n);
            if (!entry) {
                add(Finding::Kind::Unbound, childPath, type.className());
                continue;
            }
            // The child is still walked after a Repeated finding, so faults inside it are reported
            // too.
            if (n > 1 && !entry->repeated())
                add(Finding::Kind::Repeated, childPath, {});
            if (entry->holdsText())
                leaf(c, *entry, childPath);
            else
                node(c, *entry->type, childPath);
        }
    }

    void add(Finding::Kind kind, const QString& path, const QString& detail)
    {
        m_findings.append({kind, path, detail});
    }

    QList<Finding> findings() const { return m_findings; }

private:
    void attributes(const QDomElement& e, const NodeType* type, const QString& path)
    {
        const QDomNamedNodeMap attrs = e.attributes();
        for (int i = 0; i < attrs.count(); ++i) {
            const QString name = attrs.item(i).nodeName();
            if (isNamespaceDeclaration(name))
                continue;
            // With a null type, as leaf passes, every attribute that is not a namespace
            // declaration is reported Unbound with an empty detail.
            const Entry* entry = type ? type->entry(name) : nullptr;
            if (!entry || entry->kind != EntryKind::Attribute)
                add(Finding::Kind::Unbound, path + QStringLiteral("/@") + name, type ? type->className() : QString());
        }
    }

    void leaf(const QDomElement& e, const Entry& entry, const QString& path)
    {
        attributes(e, nullptr, path);
        QString text;
        try {
            // Trimmed as Node trims Boolean and number text; an empty text is accepted for every
            // kind.
            text = elementText(e).trimmed();
        } catch (const BindingError&) {
            add(Finding::Kind::NotText, path, {});
            return;
        }
        if (text.isEmpty())
            return;
        // Case matters here, unlike in Node::boolean: "TRUE" is reported although Node reads it as
        // true.
        if (entry.kind == EntryKind::Boolean && text != u"true" && text != u"false" && text != u"1" && text != u"0")
            add(Finding::Kind::BadValue, path, text);
        bool ok = true;
        // The comma expression runs toUInt only for number entries and then tests the flag it set.
        if (entry.kind == EntryKind::Unsigned && (text.toUInt(&ok), !ok))
            add(Finding::Kind::BadValue, path, text);
    }

    const Schema& m_schema;
    QList<Finding> m_findings;
};

} // namespace

QString Finding::toString() const
{
    // Indexed by the Kind value, so this list must follow the enumerators' order.
    static const char* const names[] = {"wrong-root", "unbound", "repeated", "not-text", "bad-value"};
    QString s = QString::fromLatin1(names[int(kind)]) + u' ' + path;
    if (!detail.isEmpty())
        s += QStringLiteral(": ") + detail;
    return s;
}

QStringList toStrings(const QList<Finding>& findings)
{
    QStringList lines;
    for (const Finding& f : findings)
        lines.append(f.toString());
    return lines;
}

bool isRoot(const Schema& schema, const QDomElement& e)
{
    const QString& want = schema.options().rootName;
    // The tag matches by its written form or its local part, so "ubl:Invoice" and "Invoice" both
    // pass for "Invoice"; otherwise the root must resolve to no namespace.
    if (schema.options().rootInAnyNamespace)
        return qualifiedName(e) == want || localOf(qualifiedName(e)) == want;
    return expandedName(e, schema) == ExpandedName{QString(), want};
}

QList<Finding> checkConformance(const Schema& schema, const QDomElement& root)
{
    Walk walk(schema);
    const QString path = u'/' + qualifiedName(root);
    // A wrong root stops the walk and yields a single finding.
    if (!isRoot(schema, root))
        walk.add(Finding::Kind::WrongRoot, path, schema.options().rootName);
    else
        walk.node(root, schema.rootType(), path);
    return walk.findings();
}

} // namespace kf::xmlbind
