#include "core/schema/SchemaModel.h"

#include <QRegularExpression>
#include <stdexcept>

namespace kf::schema {

namespace {

[[noreturn]] void fail(const QString& what, QStringView text)
{
    throw std::invalid_argument((what + QStringLiteral(": ") + text.toString()).toStdString());
}

}  // namespace

const ColumnDef* TableDef::column(QStringView columnName) const
{
    for (const ColumnDef& c : columns)
        if (c.name.compare(columnName, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

ColumnType parseColumnType(QStringView text)
{
    static const QRegularExpression re(
        QStringLiteral(R"(^\s*([a-zA-Z]+)\s*(?:\(\s*(\d+)\s*(?:,\s*(\d+)\s*)?\))?\s*$)"));
    const auto m = re.match(text.toString());
    if (!m.hasMatch())
        fail(QStringLiteral("unknown column type"), text);
    const ColumnTypeName* t = columnTypeNamed(m.capturedView(1));
    if (!t)
        fail(QStringLiteral("unknown column type"), text);
    const bool hasSize = m.hasCaptured(2);
    if (hasSize != (t->sizes != ColumnTypeName::None))
        fail(QStringLiteral("bad size for column type"), text);
    if (m.hasCaptured(3) && t->sizes != ColumnTypeName::PrecisionScale)
        fail(QStringLiteral("scale on a non-numeric type"), text);
    ColumnType ct;
    ct.type = t->type;
    ct.size = m.captured(2).toInt();
    ct.scale = m.captured(3).toInt();
    return ct;
}

ColumnDef parseColumn(QStringView text)
{
    // NAME, the type (which may hold "(18,2)"), then optional words.
    static const QRegularExpression re(QStringLiteral(
        R"(^\s*(\w+)\s+([a-zA-Z]+(?:\s*\([\d\s,]+\))?)((?:\s+identity)?)((?:\s+not\s+null|\s+null)?)(?:\s+default\s+(.+?))?\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(text.toString());
    if (!m.hasMatch())
        fail(QStringLiteral("bad column description"), text);
    ColumnDef c;
    c.name = m.captured(1);
    c.type = parseColumnType(m.capturedView(2));
    c.identity = !m.capturedView(3).trimmed().isEmpty();
    c.notNull = m.capturedView(4).trimmed().compare(QLatin1String("not null"), Qt::CaseInsensitive) == 0;
    if (m.hasCaptured(5))
        c.defaultValue = m.captured(5);
    if (c.identity && c.type.type != ColType::Int)
        fail(QStringLiteral("identity on a non-int column"), text);
    return c;
}

QList<ColumnDef> parseColumns(QStringView text)
{
    QList<ColumnDef> out;
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const QChar ch = i < text.size() ? text[i] : QChar(u',');
        if (ch == u'(')
            ++depth;
        else if (ch == u')')
            --depth;
        else if (ch == u',' && depth == 0) {
            const QStringView part = text.mid(start, i - start).trimmed();
            if (!part.isEmpty())
                out.append(parseColumn(part));
            start = i + 1;
        }
    }
    return out;
}

TableDef buildTable(const TableSpec& spec)
{
    TableDef t;
    t.name = QString::fromLatin1(spec.name);
    t.primaryKeyName = QString::fromLatin1(spec.primaryKeyName);
    t.primaryKeyColumn = QString::fromLatin1(spec.primaryKeyColumn);
    if (spec.foreignKey.name) {
        t.foreignKey = ForeignKeyDef{QString::fromLatin1(spec.foreignKey.name),
                                     QString::fromLatin1(spec.foreignKey.column),
                                     QString::fromLatin1(spec.foreignKey.parentTable),
                                     QString::fromLatin1(spec.foreignKey.parentColumn)};
    }
    t.columns = parseColumns(QString::fromUtf8(spec.columns));
    if (!t.column(t.primaryKeyColumn))
        fail(QStringLiteral("primary key column missing"), t.name);
    if (t.foreignKey && !t.column(t.foreignKey->column))
        fail(QStringLiteral("foreign key column missing"), t.name);
    return t;
}

QList<TableDef> buildTables(const TableSpec* begin, const TableSpec* end)
{
    QList<TableDef> out;
    for (const TableSpec* s = begin; s != end; ++s)
        out.append(buildTable(*s));
    return out;
}

}  // namespace kf::schema
