// Statements and their expression pieces written from the dialect's forms
// (StatementForms in Dialect.h); a back end differs only in its forms.
#include "platform/Dialect.h"
#include "platform/Select.h"

namespace kf {

namespace {

// True where `condition` holds an OR outside parentheses and quotes: joined
// to others with AND it needs parentheses of its own.
bool orAtTop(const QString& condition)
{
    int depth = 0;
    for (qsizetype i = 0; i < condition.size(); ++i) {
        const QChar ch = condition[i];
        if (ch == u'\'' || ch == u'"' || ch == u'[') {
            const QChar close = ch == u'[' ? QChar(u']') : ch;
            for (++i; i < condition.size() && condition[i] != close; ++i) {
            }
            continue;
        }
        if (ch == u'(')
            ++depth;
        else if (ch == u')')
            --depth;
        else if (depth == 0 && (ch == u'O' || ch == u'o') && i + 1 < condition.size() &&
                 (condition[i + 1] == u'R' || condition[i + 1] == u'r') && (i == 0 || condition[i - 1].isSpace() ||
                                                                            condition[i - 1] == u')') &&
                 (i + 2 == condition.size() || condition[i + 2].isSpace() || condition[i + 2] == u'('))
            return true;
    }
    return false;
}

QString joinWord(const Dialect& d, Join::Kind kind)
{
    switch (kind) {
    case Join::Inner: return QStringLiteral("JOIN");
    case Join::Left: return QStringLiteral("LEFT JOIN");
    case Join::InOrder: return d.joinInOrder();
    }
    return QStringLiteral("JOIN");
}

QString tableText(const Dialect& d, const TableRef& t)
{
    QString out = t.name;
    if (!t.alias.isEmpty())
        out += u' ' + t.alias;
    return out + d.tableHint(t.read);
}

} // namespace

QString Select::sql(const Dialect& dialect) const { return dialect.select(*this); }

QString Dialect::heldRead() const { return tableHint(TableRead::Held); }

QString Dialect::tableHint(TableRead read) const
{
    const QString& hint = read == TableRead::Dirty       ? m_forms.dirtyRead
                          : read == TableRead::ForUpdate ? m_forms.readForUpdate
                          : read == TableRead::Held      ? m_forms.heldRead
                                                         : QString();
    return hint.isEmpty() ? QString() : u' ' + hint;
}

QString Dialect::limitedSelect(int limit, const QString& rest) const
{
    return m_forms.topAfterSelect ? QStringLiteral("SELECT TOP %1 ").arg(limit) + rest
                                  : QStringLiteral("SELECT ") + rest + QStringLiteral(" LIMIT %1").arg(limit);
}

QString Dialect::orderTerm(const OrderTerm& term) const
{
    return term.expression + (term.text ? m_forms.textOrder : QString()) +
           (term.descending ? QStringLiteral(" DESC") : QString());
}

QString Dialect::select(const Select& s) const
{
    QString out = QStringLiteral("SELECT ");
    if (s.distinct)
        out += QStringLiteral("DISTINCT ");
    if (s.limit > 0 && m_forms.topAfterSelect)
        out += QStringLiteral("TOP %1 ").arg(s.limit);
    out += s.columns + QStringLiteral(" FROM ") + tableText(*this, s.from);
    for (const Join& j : s.joins)
        out += u' ' + joinWord(*this, j.kind) + u' ' + tableText(*this, j.table) + QStringLiteral(" ON ") + j.on;
    if (!s.where.isEmpty()) {
        QStringList terms;
        for (const QString& w : s.where)
            terms << (s.where.size() > 1 && orAtTop(w) ? u'(' + w + u')' : w);
        out += QStringLiteral(" WHERE ") + terms.join(QStringLiteral(" AND "));
    }
    if (!s.groupBy.isEmpty())
        out += QStringLiteral(" GROUP BY ") + s.groupBy.join(QStringLiteral(", "));
    if (!s.having.isEmpty())
        out += QStringLiteral(" HAVING ") + s.having;
    if (!s.orderBy.isEmpty()) {
        QStringList terms;
        for (const OrderTerm& t : s.orderBy)
            terms << orderTerm(t);
        out += QStringLiteral(" ORDER BY ") + terms.join(QStringLiteral(", "));
    }
    if (s.limit > 0 && !m_forms.topAfterSelect)
        out += QStringLiteral(" LIMIT %1").arg(s.limit);
    return out;
}

QString Dialect::ifNull(const QString& x, const QString& otherwise) const { return m_forms.ifNull.arg(x, otherwise); }

QString Dialect::joinText(const QStringList& parts) const { return parts.join(m_forms.textJoin); }

QString Dialect::day(const QString& x) const { return m_forms.day.arg(x); }

QString Dialect::dayStart(const QString& x) const { return m_forms.dayStart.arg(x); }

QString Dialect::left(const QString& x, int n) const { return m_forms.left.arg(x, QString::number(n)); }

} // namespace kf
