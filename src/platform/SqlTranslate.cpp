#include "platform/SqlTranslate.h"
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace kf {

namespace {

// A statement cut into code and quoted pieces, so that rewriting never
// touches the inside of a string literal or a quoted name.
struct Piece {
    QString text;
    bool quoted;
};

qsizetype skipQuoted(const QString& s, qsizetype i)
{
    const QChar open = s[i];
    const QChar close = open == u'[' ? QChar(u']') : open;
    ++i;
    while (i < s.size()) {
        if (s[i] == close) {
            if (close != u']' && i + 1 < s.size() && s[i + 1] == close) {
                i += 2; // doubled quote inside the literal
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return i;
}

// The server's date text that reads the same in every language
// ('yyyy-MM-ddTHH:mm:ss.zzz') becomes the text dates are stored as here
// ('yyyy-MM-dd HH:mm:ss', the milliseconds kept only when there are any), so
// that it compares with stored dates in their order.
QString storedDateText(const QString& literal)
{
    if (literal.size() != 21 && literal.size() != 25)
        return literal;
    static const QRegularExpression iso(QStringLiteral(R"(^'(\d{4}-\d{2}-\d{2})T(\d{2}:\d{2}:\d{2})(?:\.(\d{3}))?'$)"));
    const auto m = iso.match(literal);
    if (!m.hasMatch())
        return literal;
    const QString ms = m.captured(3);
    return u'\'' + m.captured(1) + u' ' + m.captured(2) + (ms.isEmpty() || ms == u"000" ? QString() : u'.' + ms) + u'\'';
}

QList<Piece> split(const QString& s)
{
    // The ODBC escape "{ts 'x'}" (also {d …} and {t …}) becomes the plain literal 'x'.
    static const QRegularExpression escape(QStringLiteral(R"(\{\s*(?:ts|d|t)\s*('(?:[^']|'')*')\s*\})"),
                                           QRegularExpression::CaseInsensitiveOption);
    QList<Piece> out;
    QString code;
    qsizetype i = 0;
    while (i < s.size()) {
        const QChar ch = s[i];
        if (ch == u'{') {
            const auto m = escape.match(s, i, QRegularExpression::NormalMatch,
                                        QRegularExpression::AnchorAtOffsetMatchOption);
            if (m.hasMatch()) {
                out.append({code, false});
                code.clear();
                out.append({m.captured(1), true});
                i = m.capturedEnd();
                continue;
            }
        }
        if (ch == u'\'' || ch == u'"' || ch == u'[') {
            out.append({code, false});
            code.clear();
            const qsizetype end = skipQuoted(s, i);
            out.append({ch == u'\'' ? storedDateText(s.mid(i, end - i)) : s.mid(i, end - i), true});
            i = end;
            continue;
        }
        if (ch == u'-' && i + 1 < s.size() && s[i + 1] == u'-') {
            qsizetype end = s.indexOf(u'\n', i);
            if (end < 0)
                end = s.size();
            out.append({code, false});
            code.clear();
            out.append({s.mid(i, end - i), true});
            i = end;
            continue;
        }
        code += ch;
        ++i;
    }
    out.append({code, false});
    return out;
}

QString join(const QList<Piece>& pieces)
{
    QString s;
    for (const Piece& p : pieces)
        s += p.text;
    return s;
}

void rewriteCode(QString& code)
{
    static const QString hints = QStringLiteral(
        "(?:NOLOCK|UPDLOCK|HOLDLOCK|ROWLOCK|PAGLOCK|TABLOCKX?|XLOCK|READPAST|READUNCOMMITTED|READCOMMITTED|NOWAIT)");
    static const QRegularExpression hint(QStringLiteral(R"(\s*\bWITH\s*\(\s*%1(?:\s*,\s*%1)*\s*\))").arg(hints),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression isnull(QStringLiteral(R"(\bISNULL(\s*\())"),
                                           QRegularExpression::CaseInsensitiveOption);
    // Keep one blank where the hint separated two words.
    qsizetype pos = 0;
    QRegularExpressionMatch m;
    while ((m = hint.match(code, pos)).hasMatch()) {
        const qsizetype end = m.capturedEnd();
        const bool glue = end < code.size() && !code[end].isSpace() && code[end] != u')' && code[end] != u','
                          && code[end] != u';';
        code.replace(m.capturedStart(), m.capturedLength(), glue ? QStringLiteral(" ") : QString());
        pos = m.capturedStart();
    }
    code.replace(isnull, QStringLiteral("IFNULL\\1"));
    // LEFT and RIGHT are join words to SQLite; the functions go by other names.
    static const QRegularExpression leftRight(QStringLiteral(R"(\b(LEFT|RIGHT)(\s*\())"),
                                              QRegularExpression::CaseInsensitiveOption);
    code.replace(leftRight, QStringLiteral("\\1STR\\2"));
}

// "cast(X as date)" → "date(X)" and "cast(X as datetime)" → "datetime(X)"
// (SQLite would read the type name as a number affinity and make a date a
// year), with X itself translated.
QString rewriteCasts(const QString& s)
{
    static const QRegularExpression castStart(QStringLiteral(R"(\bcast\s*\()"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression asDate(QStringLiteral(R"(\bas\s+(date(?:time)?)\s*$)"),
                                           QRegularExpression::CaseInsensitiveOption);
    QString out;
    qsizetype i = 0;
    while (i < s.size()) {
        const QChar ch = s[i];
        if (ch == u'\'' || ch == u'"' || ch == u'[') {
            const qsizetype end = skipQuoted(s, i);
            out += s.mid(i, end - i);
            i = end;
            continue;
        }
        const auto m = castStart.match(s, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
        if (m.hasMatch() && (i == 0 || !(s[i - 1].isLetterOrNumber() || s[i - 1] == u'_'))) {
            // Find the closing parenthesis and the last top-level " as ".
            qsizetype j = m.capturedEnd();
            int depth = 1;
            while (j < s.size() && depth > 0) {
                if (s[j] == u'\'' || s[j] == u'"' || s[j] == u'[') {
                    j = skipQuoted(s, j);
                    continue;
                }
                if (s[j] == u'(')
                    ++depth;
                else if (s[j] == u')')
                    --depth;
                ++j;
            }
            if (depth == 0) {
                const QString inner = s.mid(m.capturedEnd(), j - 1 - m.capturedEnd());
                const auto d = asDate.match(inner);
                if (d.hasMatch()) {
                    out += d.captured(1).toLower() + u'(' + rewriteCasts(inner.left(d.capturedStart()).trimmed()) + u')';
                    i = j;
                    continue;
                }
            }
        }
        out += ch;
        ++i;
    }
    return out;
}

bool nameChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'.' || c == u'[' || c == u']'; }

// The column a name names ("A.[ADI]" → "ADI"), empty where `name` is none.
QString columnOf(QStringView name)
{
    QString last = name.mid(name.lastIndexOf(u'.') + 1).toString();
    last.remove(u'[').remove(u']');
    if (last.isEmpty() || !(last[0].isLetter() || last[0] == u'_'))
        return {};
    return last;
}

// The name just before `k` (blanks passed over), or just after it.
QString nameBefore(const QString& s, qsizetype k)
{
    qsizetype end = k;
    while (end > 0 && s[end - 1].isSpace())
        --end;
    qsizetype start = end;
    while (start > 0 && nameChar(s[start - 1]))
        --start;
    return columnOf(QStringView(s).mid(start, end - start));
}

QString nameAfter(const QString& s, qsizetype k)
{
    qsizetype start = k + 1;
    while (start < s.size() && s[start].isSpace())
        ++start;
    qsizetype end = start;
    while (end < s.size() && nameChar(s[end]))
        ++end;
    qsizetype next = end;
    while (next < s.size() && s[next].isSpace())
        ++next;
    if (next < s.size() && s[next] == u'(')
        return {}; // a function
    return columnOf(QStringView(s).mid(start, end - start));
}

// Text joined with "+", as SQL Server 2008 joins it (it has no CONCAT), is
// joined with "||": SQLite's "+" adds numbers. A string literal and an
// operand written ISNULL(x, '…') (a null as a text) are text, and so is a
// join next to one, and a column `isTextColumn` names.
QString rewriteTextJoins(const QString& s, const std::function<bool(const QString&)>& isTextColumn)
{
    static const QRegularExpression call(QStringLiteral(R"(\b(?:ISNULL|IFNULL)\s*\()"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression textLast(QStringLiteral(R"(,\s*'(?:[^']|'')*'\s*$)"));
    QList<qsizetype> joins;
    const auto joinAt = [&](qsizetype k) {
        if (k >= 0 && k < s.size() && s[k] == u'+' && !joins.contains(k))
            joins.append(k);
    };
    // The joins on either side of the text operand [from, to).
    const auto textOperand = [&](qsizetype from, qsizetype to) {
        qsizetype before = from - 1;
        while (before >= 0 && s[before].isSpace())
            --before;
        joinAt(before);
        qsizetype after = to;
        while (after < s.size() && s[after].isSpace())
            ++after;
        joinAt(after);
    };
    for (qsizetype i = 0; i < s.size();) {
        if (s[i] == u'\'' || s[i] == u'"' || s[i] == u'[') {
            const qsizetype end = skipQuoted(s, i);
            if (s[i] == u'\'')
                textOperand(i, end);
            i = end;
            continue;
        }
        const auto m = call.match(s, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
        if (!m.hasMatch()) {
            ++i;
            continue;
        }
        qsizetype j = m.capturedEnd();
        for (int depth = 1; j < s.size() && depth > 0;) {
            if (s[j] == u'\'' || s[j] == u'"' || s[j] == u'[') {
                j = skipQuoted(s, j);
                continue;
            }
            depth += s[j] == u'(' ? 1 : s[j] == u')' ? -1 : 0;
            ++j;
        }
        if (s.mid(m.capturedEnd(), j - 1 - m.capturedEnd()).contains(textLast))
            textOperand(i, j);
        i = m.capturedEnd(); // calls inside the arguments are operands too
    }
    if (isTextColumn) {
        for (qsizetype k = 0; k < s.size();) {
            if (s[k] == u'\'' || s[k] == u'"' || s[k] == u'[') {
                k = skipQuoted(s, k);
                continue;
            }
            if (s[k] == u'+') {
                const QString before = nameBefore(s, k);
                const QString after = nameAfter(s, k);
                if ((!before.isEmpty() && isTextColumn(before)) || (!after.isEmpty() && isTextColumn(after)))
                    joinAt(k);
            }
            ++k;
        }
    }
    std::sort(joins.begin(), joins.end());
    QString out = s;
    for (qsizetype k = joins.size(); k-- > 0;)
        out.replace(joins[k], 1, QStringLiteral("||"));
    return out;
}

// "SELECT [DISTINCT] TOP n …" → "SELECT [DISTINCT] … LIMIT n", the limit
// at the end of the statement or of the sub-query in brackets that the
// SELECT opens; a compound one (UNION …) is left as it is.
QString rewriteTop(QString s)
{
    static const QRegularExpression top(QStringLiteral(R"(\bSELECT\s+(?:DISTINCT\s+)?(TOP\s*(?:\(\s*(\d+)\s*\)|(\d+))\s+))"),
                                        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression compound(QStringLiteral(R"(\b(?:UNION|EXCEPT|INTERSECT)\b)"),
                                             QRegularExpression::CaseInsensitiveOption);
    for (qsizetype from = 0;;) {
        // The next TOP outside quotes, with the brackets open around it.
        QList<qsizetype> open;
        qsizetype i = 0;
        QRegularExpressionMatch m;
        while (i < s.size()) {
            const QChar ch = s[i];
            if (ch == u'\'' || ch == u'"' || ch == u'[') {
                i = skipQuoted(s, i);
                continue;
            }
            if (ch == u'(')
                open.append(i);
            else if (ch == u')' && !open.isEmpty())
                open.removeLast();
            else if (i >= from && (ch == u'S' || ch == u's') &&
                     (m = top.match(s, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption))
                         .hasMatch())
                break;
            ++i;
        }
        if (i >= s.size())
            return s;
        // Where the statement or sub-query ends, and what lies at its level.
        qsizetype end = s.size();
        int depth = 0;
        QString level;
        for (qsizetype j = m.capturedEnd(); j < s.size();) {
            const QChar ch = s[j];
            if (ch == u'\'' || ch == u'"' || ch == u'[') {
                j = skipQuoted(s, j);
                continue;
            }
            if (ch == u'(') {
                ++depth;
            } else if (ch == u')') {
                if (depth == 0 && !open.isEmpty()) {
                    end = j;
                    break;
                }
                --depth;
            } else if (depth == 0) {
                level += ch;
            }
            ++j;
        }
        from = m.capturedEnd();
        if (level.contains(compound))
            continue;
        if (open.isEmpty())
            while (end > 0 && (s[end - 1].isSpace() || s[end - 1] == u';'))
                --end;
        const QString n = m.captured(2).isEmpty() ? m.captured(3) : m.captured(2);
        s.insert(end, QStringLiteral(" LIMIT ") + n);
        s.remove(m.capturedStart(1), m.capturedLength(1));
        from = m.capturedStart(1);
    }
}

bool wordChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// The word starting at i (letters, digits, "_"), or empty.
QString wordAt(const QString& s, qsizetype i)
{
    if (i >= s.size() || !(s[i].isLetter() || s[i] == u'_') || (i > 0 && wordChar(s[i - 1])))
        return {};
    qsizetype j = i;
    while (j < s.size() && wordChar(s[j]))
        ++j;
    return s.mid(i, j - i);
}

QMutex plainColumnsLock;
QSet<QString>& plainColumns()
{
    static QSet<QString> columns;
    return columns;
}

// A term that sorts no text: a column holding numbers or dates, or a date
// taken of a column ("date(X)" gives ISO text, whose order is the same
// under either collation). Left without the collation, its order can come
// from an index.
bool sortsNoText(QStringView term)
{
    static const QRegularExpression shape(QStringLiteral(R"(^\s*(?:(date|datetime)\s*\(\s*)?\[?(?:\w+\]?\.\[?)?(\w+)\]?\s*(\))?\s*$)"),
                                          QRegularExpression::CaseInsensitiveOption);
    const auto m = shape.match(term.toString());
    if (!m.hasMatch() || m.hasCaptured(1) != m.hasCaptured(3))
        return false;
    if (m.hasCaptured(1))
        return true;
    const QMutexLocker lock(&plainColumnsLock);
    return plainColumns().contains(m.captured(2).toUpper());
}

// Where the collation goes in one ORDER BY term [from, to): after the
// expression, before a closing ASC or DESC; -1 when the term names its own
// or sorts no text.
qsizetype collationPlace(const QString& s, qsizetype from, qsizetype to)
{
    static const QRegularExpression collate(QStringLiteral(R"(\bCOLLATE\b)"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression direction(QStringLiteral(R"(\s+(?:ASC|DESC)\s*$)"), QRegularExpression::CaseInsensitiveOption);
    QString term = s.mid(from, to - from);
    // Only the code of the term matters for COLLATE: blank out quoted parts.
    for (qsizetype i = 0; i < term.size();) {
        if (term[i] == u'\'' || term[i] == u'"' || term[i] == u'[') {
            const qsizetype end = skipQuoted(term, i);
            for (qsizetype k = i; k < end; ++k)
                term[k] = u'x';
            i = end;
        } else {
            ++i;
        }
    }
    if (term.contains(collate))
        return -1;
    qsizetype end = term.size();
    while (end > 0 && term[end - 1].isSpace())
        --end;
    if (end == 0)
        return -1;
    const auto m = direction.match(term.left(end));
    const qsizetype place = m.hasMatch() ? m.capturedStart() : end;
    if (sortsNoText(QStringView(s).mid(from, place)))
        return -1;
    return from + place;
}

// Every ORDER BY term that sorts text sorts it as the shared database's
// Turkish, case-insensitive collation does; numbers and dates keep their
// plain order.
QString collateOrderBy(const QString& s)
{
    static const QString clauseEnds[] = {QStringLiteral("LIMIT"), QStringLiteral("OFFSET"), QStringLiteral("UNION"),
                                         QStringLiteral("EXCEPT"), QStringLiteral("INTERSECT"), QStringLiteral("FOR")};
    QList<qsizetype> places;
    int depth = 0;
    // Depth of the ORDER BY being read, -1 outside one, and its term's start.
    int orderDepth = -1;
    qsizetype termStart = 0;
    auto endTerm = [&](qsizetype at) {
        const qsizetype p = collationPlace(s, termStart, at);
        if (p >= 0)
            places.append(p);
    };
    for (qsizetype i = 0; i < s.size();) {
        const QChar ch = s[i];
        if (ch == u'\'' || ch == u'"' || ch == u'[') {
            i = skipQuoted(s, i);
            continue;
        }
        if (ch == u'(') {
            ++depth;
        } else if (ch == u')') {
            if (depth == orderDepth) {
                endTerm(i);
                orderDepth = -1;
            }
            --depth;
        } else if (orderDepth == depth && (ch == u',' || ch == u';')) {
            endTerm(i);
            if (ch == u';')
                orderDepth = -1;
            else
                termStart = i + 1;
        } else {
            const QString word = wordAt(s, i);
            if (!word.isEmpty()) {
                if (orderDepth == depth) {
                    for (const QString& end : clauseEnds)
                        if (word.compare(end, Qt::CaseInsensitive) == 0) {
                            endTerm(i);
                            orderDepth = -1;
                            break;
                        }
                } else if (word.compare(QLatin1String("ORDER"), Qt::CaseInsensitive) == 0) {
                    qsizetype j = i + word.size();
                    while (j < s.size() && s[j].isSpace())
                        ++j;
                    if (wordAt(s, j).compare(QLatin1String("BY"), Qt::CaseInsensitive) == 0) {
                        orderDepth = depth;
                        termStart = j + 2;
                        i = j + 2;
                        continue;
                    }
                }
                i += word.size();
                continue;
            }
        }
        ++i;
    }
    if (orderDepth >= 0)
        endTerm(s.size());
    QString out = s;
    for (qsizetype k = places.size(); k-- > 0;)
        out.insert(places[k], QStringLiteral(" COLLATE TURKISH"));
    return out;
}

} // namespace

void addPlainOrderColumns(const QStringList& columns)
{
    const QMutexLocker lock(&plainColumnsLock);
    for (const QString& c : columns)
        plainColumns().insert(c.toUpper());
}

QString translateToSqlite(const QString& sql, bool turkishOrder, const std::function<bool(const QString&)>& isTextColumn)
{
    // A comparison under the shared database's Turkish collation compares
    // by the program's own collation here (case and trailing blanks aside),
    // or by the column's where the connection lacks it.
    static const QRegularExpression turkishCollation(QStringLiteral(R"(\s+COLLATE\s+Turkish_CI_AS\b)"),
                                                     QRegularExpression::CaseInsensitiveOption);
    QList<Piece> pieces = split(sql);
    for (Piece& p : pieces)
        if (!p.quoted) {
            rewriteCode(p.text);
            p.text.replace(turkishCollation, turkishOrder ? QStringLiteral(" COLLATE TURKISH") : QString());
        }
    const QString out = rewriteCasts(rewriteTextJoins(rewriteTop(join(pieces)), isTextColumn));
    return turkishOrder ? collateOrderBy(out) : out;
}

} // namespace kf
