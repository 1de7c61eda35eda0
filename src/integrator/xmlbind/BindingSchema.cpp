/*
 * Turns a binding table written as text into NodeType records. The constructor joins continuation
 * lines and passes each logical line to parseLine, which defines one type. parseLine records every
 * child-type and base reference as pending instead of resolving it, and link() resolves those only
 * after every type exists, so table order does not matter. Any malformed line, duplicate, unknown
 * name or bad root aborts through bad().
 */
#include "integrator/xmlbind/BindingSchema.h"

#include <QRegularExpression>
#include <QSet>
#include <QtGlobal>

namespace kf::xmlbind {

namespace {

// qFatal ends the process, so callers of bad() never continue past a malformed table.
[[noreturn]] void bad(const QString& schema, const QString& what)
{
    qFatal("XML binding table %s: %s", qPrintable(schema), qPrintable(what));
}

// Gives "cbc" for "cbc:ID" and an empty view for "ID".
QStringView prefixOf(QStringView name)
{
    const qsizetype colon = name.indexOf(u':');
    return colon < 0 ? QStringView() : name.left(colon);
}

} // namespace

// TextList counts because its items hold text; Attribute, Node and List return false.
bool Entry::holdsText() const
{
    switch (kind) {
    case EntryKind::Text:
    case EntryKind::Boolean:
    case EntryKind::Unsigned:
    case EntryKind::Any:
    case EntryKind::TextList:
        return true;
    default:
        return false;
    }
}

const Entry* NodeType::entry(QStringView entryName) const
{
    for (const Entry& e : entries)
        if (e.name == entryName)
            return &e;
    return nullptr;
}

// A line that starts with whitespace joins the previous line with a space, but only when one is
// pending. flush() then applies simplified(), so "A: x y" followed by "  z" becomes "A: x y z" and
// parseLine can split on single spaces. An empty line ends the current logical line, and comment
// lines are skipped even inside a continuation.
Schema::Schema(SchemaOptions options, const char* table) : m_options(std::move(options))
{
    QString current;
    const auto flush = [&] {
        if (!current.trimmed().isEmpty())
            parseLine(current.simplified());
        current.clear();
    };
    for (const QString& line : QString::fromUtf8(table).split(u'\n')) {
        if (line.trimmed().startsWith(u'#'))
            continue;
        if (!line.isEmpty() && line.front().isSpace() && !current.isEmpty())
            current += u' ' + line;
        else {
            flush();
            current = line;
        }
    }
    flush();
    link();
}

// NodeTypes live behind unique_ptr, so their addresses survive vector growth and the raw pointers
// kept in the pending lists stay valid.
NodeType& Schema::define(const QString& name)
{
    if (type(name))
        bad(m_options.name, QStringLiteral("type %1 defined twice").arg(name));
    m_types.push_back(std::make_unique<NodeType>());
    m_types.back()->name = name;
    return *m_types.back();
}

void Schema::parseLine(const QString& line)
{
    // The three alternatives are capture 2 for the entries after a colon, capture 3 for a base
    // after "<", and capture 4 for a collection's one item in brackets.
    static const QRegularExpression head(QStringLiteral(R"(^(\w+)\s*(?::\s*(.*)|<\s*(\w+)|\[\s*(\S+)\s*\])$)"));
    // "cac:Party*=PartyType[PartyList]" yields no "@", name "cac:Party", a star, child type
    // "PartyType" and list type "PartyList".
    static const QRegularExpression entryRe(
        QStringLiteral(R"(^(@?)([\w:.-]+)(?:\((bool|uint|any)\))?(\*?)(?:=(\w+))?(?:\[(\w+)\])?$)"));
    const auto h = head.match(line);
    if (!h.hasMatch())
        bad(m_options.name, QStringLiteral("malformed line: %1").arg(line));
    NodeType& t = define(h.captured(1));
    if (h.capturedLength(3)) {
        m_pendingBases.append({&t, h.captured(3)});
        return;
    }
    t.collection = h.capturedLength(4) > 0;
    const QStringList words = (t.collection ? h.captured(4) : h.captured(2)).split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        bad(m_options.name, QStringLiteral("type %1 has no entries").arg(t.name));
    for (const QString& w : words) {
        const auto m = entryRe.match(w);
        if (!m.hasMatch())
            bad(m_options.name, QStringLiteral("malformed entry %1 of %2").arg(w, t.name));
        const bool attribute = !m.captured(1).isEmpty();
        const QString kind = m.captured(3);
        const bool star = !m.captured(4).isEmpty();
        const QString child = m.captured(5);
        const QString listName = m.captured(6);
        Entry e;
        e.name = m.captured(2);
        if (attribute) {
            if (!kind.isEmpty() || star || !child.isEmpty() || !listName.isEmpty())
                bad(m_options.name, QStringLiteral("attribute %1 of %2 takes no content").arg(w, t.name));
            e.kind = EntryKind::Attribute;
        } else if (star) {
            if (!kind.isEmpty())
                bad(m_options.name, QStringLiteral("repeated entry %1 of %2 holds text or a type").arg(w, t.name));
            e.kind = child.isEmpty() ? EntryKind::TextList : EntryKind::List;
            // Only element types get a listType. A collection's item entry keeps it empty, so
            // listTypes() leaves it out. For example "Line*=Item" gives "ItemList", and "Note*"
            // gives textListType ("String_List" by default).
            if (!t.collection)
                e.listType = !listName.isEmpty() ? listName
                             : child.isEmpty()   ? m_options.textListType
                                                 : child + QStringLiteral("List");
        } else if (!child.isEmpty()) {
            if (!kind.isEmpty() || !listName.isEmpty())
                bad(m_options.name, QStringLiteral("malformed entry %1 of %2").arg(w, t.name));
            e.kind = EntryKind::Node;
        } else {
            if (!listName.isEmpty())
                bad(m_options.name, QStringLiteral("malformed entry %1 of %2").arg(w, t.name));
            e.kind = kind == u"bool" ? EntryKind::Boolean
                     : kind == u"uint" ? EntryKind::Unsigned
                     : kind == u"any"  ? EntryKind::Any
                                       : EntryKind::Text;
        }
        // The name is stored without its "@", so "@ID" and "ID" in one type collide and are
        // rejected.
        if (t.entry(e.name))
            bad(m_options.name, QStringLiteral("entry %1 of %2 given twice").arg(e.name, t.name));
        // Only element names need their prefix mapped; prefixed attributes are not checked.
        if (e.isElement() && !prefixOf(e.name).isEmpty() && knownNamespace(prefixOf(e.name)).isEmpty())
            bad(m_options.name, QStringLiteral("prefix of %1 has no namespace").arg(e.name));
        // Records the index this entry is about to take; entries are only appended, so the index
        // stays right.
        if (!child.isEmpty())
            m_pendingTypes.append({&t, t.entries.size(), child});
        t.entries.append(e);
    }
    // A collection needs exactly one word, and that entry must be repeated.
    if (t.collection && (words.size() != 1 || !t.entries.front().repeated()))
        bad(m_options.name, QStringLiteral("collection %1 takes one repeated entry").arg(t.name));
}

void Schema::link()
{
    // Child types are resolved before bases are copied, so a derived type receives entries whose
    // types are already filled in.
    for (const PendingType& p : std::as_const(m_pendingTypes)) {
        Entry& entry = p.owner->entries[p.entry];
        entry.type = type(p.type);
        if (!entry.type)
            bad(m_options.name, QStringLiteral("unknown type %1 of entry %2").arg(p.type, entry.name));
    }
    for (const auto& [derived, baseName] : std::as_const(m_pendingBases)) {
        const NodeType* base = type(baseName);
        // Rejecting a base that is itself derived rules out chains, whose entries might not have
        // been copied yet.
        if (!base || base->collection || !base->base.isEmpty())
            bad(m_options.name, QStringLiteral("type %1 has no usable base %2").arg(derived->name, baseName));
        derived->base = baseName;
        derived->entries = base->entries;
    }
    m_root = type(m_options.rootType);
    if (!m_root || m_root->collection)
        bad(m_options.name, QStringLiteral("root type %1 is not an element type").arg(m_options.rootType));
}

const NodeType* Schema::type(QStringView name) const
{
    for (const auto& t : m_types)
        if (t->name == name)
            return t.get();
    return nullptr;
}

QList<const NodeType*> Schema::types() const
{
    QList<const NodeType*> all;
    for (const auto& t : m_types)
        all.append(t.get());
    return all;
}

// The set removes duplicates shared by several types, and sorting makes the order independent of
// hashing.
QStringList Schema::listTypes() const
{
    QSet<QString> names;
    for (const auto& t : m_types)
        for (const Entry& e : t->entries)
            if (!e.listType.isEmpty())
                names.insert(e.listType);
    QStringList sorted(names.begin(), names.end());
    sorted.sort();
    return sorted;
}

QString Schema::knownNamespace(QStringView prefix) const
{
    for (const auto& [p, ns] : m_options.prefixes)
        if (p == prefix)
            return ns;
    return {};
}

} // namespace kf::xmlbind
