#include "platform/SqlTranslate.h"
#include <QRegularExpression>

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
            out.append({s.mid(i, end - i), true});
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

// "cast(X as date)" → "date(X)", with X itself translated.
QString rewriteCasts(const QString& s)
{
    static const QRegularExpression castStart(QStringLiteral(R"(\bcast\s*\()"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression asDate(QStringLiteral(R"(\bas\s+date\s*$)"), QRegularExpression::CaseInsensitiveOption);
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
                    out += QStringLiteral("date(") + rewriteCasts(inner.left(d.capturedStart()).trimmed()) + u')';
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

// "SELECT [DISTINCT] TOP n …" of a simple statement → "SELECT [DISTINCT] … LIMIT n".
void rewriteTop(QList<Piece>& pieces)
{
    static const QRegularExpression top(QStringLiteral(R"(^(\s*SELECT\s+(?:DISTINCT\s+)?)TOP\s*(?:\(\s*(\d+)\s*\)|(\d+))\s+)"),
                                        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression select(QStringLiteral(R"(\bSELECT\b)"), QRegularExpression::CaseInsensitiveOption);
    if (pieces.isEmpty() || pieces[0].quoted)
        return;
    const auto m = top.match(pieces[0].text);
    if (!m.hasMatch())
        return;
    int selects = 0;
    for (const Piece& p : pieces)
        if (!p.quoted)
            selects += int(p.text.count(select));
    if (selects != 1)
        return; // sub-queries: leave the statement as it is
    const QString n = m.captured(2).isEmpty() ? m.captured(3) : m.captured(2);
    pieces[0].text.replace(0, m.capturedLength(), m.captured(1));
    // Put LIMIT before a trailing semicolon and blanks.
    Piece& last = pieces.last().quoted ? pieces.emplaceBack(Piece{QString(), false}) : pieces.last();
    qsizetype end = last.text.size();
    while (end > 0 && (last.text[end - 1].isSpace() || last.text[end - 1] == u';'))
        --end;
    last.text.insert(end, QStringLiteral(" LIMIT ") + n);
}

} // namespace

QString translateToSqlite(const QString& sql)
{
    QList<Piece> pieces = split(sql);
    for (Piece& p : pieces)
        if (!p.quoted)
            rewriteCode(p.text);
    rewriteTop(pieces);
    return rewriteCasts(join(pieces));
}

} // namespace kf
