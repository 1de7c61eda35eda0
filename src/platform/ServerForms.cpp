#include "platform/ServerForms.h"

namespace kf {

namespace {

// Functions of the server that SQLite lacks or spells otherwise.
constexpr const char* kServerFunctions[] = {
    "ISNULL", "GETDATE", "GETUTCDATE", "SYSDATETIME", "LEFT", "RIGHT", "LEN", "YEAR", "MONTH", "DAY",
    "DATEADD", "DATEDIFF", "DATEPART", "CONVERT", "CHARINDEX", "SCOPE_IDENTITY", "NEWID", "DATALENGTH",
};

constexpr const char* kTableHints[] = {
    "NOLOCK", "UPDLOCK", "HOLDLOCK", "ROWLOCK", "PAGLOCK", "TABLOCK", "TABLOCKX",
    "XLOCK", "READPAST", "READUNCOMMITTED", "READCOMMITTED", "NOWAIT",
};

bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

bool equalsWord(QStringView word, const char* name) { return word.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; }

template <std::size_t N>
bool oneOf(QStringView word, const char* const (&names)[N])
{
    for (const char* n : names)
        if (equalsWord(word, n))
            return true;
    return false;
}

class Scanner {
public:
    explicit Scanner(QStringView s) : m_s(s) {}

    QString firstForm()
    {
        QStringView previous; // the word before, for TOP
        while (m_i < m_s.size()) {
            const QChar ch = m_s[m_i];
            if (ch == u'\'') {
                const qsizetype start = m_i;
                skipQuoted(u'\'');
                const QStringView literal = m_s.mid(start, m_i - start);
                if (isServerDate(literal))
                    return literal.toString();
                if (charBefore(start) == u'+' || charAfter(m_i) == u'+')
                    return QStringLiteral("+ ") + literal.toString();
                previous = {};
                continue;
            }
            if (ch == u'"' || ch == u'[') {
                skipQuoted(ch == u'[' ? QChar(u']') : ch);
                previous = {};
                continue;
            }
            if (ch == u'-' && next(1) == u'-') {
                while (m_i < m_s.size() && m_s[m_i] != u'\n')
                    ++m_i;
                continue;
            }
            if (ch == u'/' && next(1) == u'*') {
                const qsizetype end = m_s.indexOf(QStringView(u"*/"), m_i + 2);
                m_i = end < 0 ? m_s.size() : end + 2;
                continue;
            }
            if (ch == u'{') {
                const QStringView w = wordAt(skipBlanks(m_i + 1));
                if (equalsWord(w, "ts") || equalsWord(w, "d") || equalsWord(w, "t"))
                    return u'{' + w.toString();
                ++m_i;
                continue;
            }
            if (ch.isLetter() || ch == u'_') {
                const QStringView w = wordAt(m_i);
                m_i += w.size();
                const QString form = wordForm(w, previous);
                if (!form.isEmpty())
                    return form;
                previous = w;
                continue;
            }
            if (!ch.isSpace())
                previous = {};
            ++m_i;
        }
        return {};
    }

private:
    QString wordForm(QStringView w, QStringView previous)
    {
        const qsizetype at = skipBlanks(m_i);
        const QChar following = at < m_s.size() ? m_s[at] : QChar();
        if (following == u'(' && equalsWord(w, "WITH")) {
            const QStringView hint = wordAt(skipBlanks(at + 1));
            if (oneOf(hint, kTableHints))
                return QStringLiteral("WITH(") + hint.toString() + u')';
        }
        if (following == u'(' && oneOf(w, kServerFunctions))
            return w.toString() + u'(';
        if (equalsWord(w, "TOP") && (equalsWord(previous, "SELECT") || equalsWord(previous, "DISTINCT")))
            return w.toString();
        if (equalsWord(w, "COLLATE")) {
            const QStringView name = wordAt(at);
            if (name.contains(QLatin1String("_CI_"), Qt::CaseInsensitive) ||
                name.contains(QLatin1String("_CS_"), Qt::CaseInsensitive))
                return QStringLiteral("COLLATE ") + name.toString();
        }
        if (equalsWord(w, "AS")) {
            const QStringView type = wordAt(at);
            if ((equalsWord(type, "date") || equalsWord(type, "datetime")) &&
                skipBlanks(at + type.size()) < m_s.size() && m_s[skipBlanks(at + type.size())] == u')')
                return w.toString() + u' ' + type.toString() + u')';
        }
        return {};
    }

    // 'yyyy-MM-ddTHH:mm…': the server's date text.
    static bool isServerDate(QStringView literal)
    {
        if (literal.size() < 18)
            return false;
        for (int k = 1; k <= 16; ++k) {
            const QChar c = literal[k];
            const bool ok = k == 5 || k == 8 ? c == u'-' : k == 11 ? c == u'T' : k == 14 ? c == u':' : c.isDigit();
            if (!ok)
                return false;
        }
        return true;
    }

    void skipQuoted(QChar close)
    {
        for (++m_i; m_i < m_s.size(); ++m_i) {
            if (m_s[m_i] != close)
                continue;
            if (close != u']' && m_i + 1 < m_s.size() && m_s[m_i + 1] == close) {
                ++m_i;
                continue;
            }
            ++m_i;
            return;
        }
    }

    qsizetype skipBlanks(qsizetype i) const
    {
        while (i < m_s.size() && m_s[i].isSpace())
            ++i;
        return i;
    }

    QStringView wordAt(qsizetype i) const
    {
        qsizetype j = i;
        while (j < m_s.size() && isWordChar(m_s[j]))
            ++j;
        return m_s.mid(i, j - i);
    }

    QChar next(qsizetype k) const { return m_i + k < m_s.size() ? m_s[m_i + k] : QChar(); }

    // The first character that is no blank from `i` on, and the last one
    // before `start` (a literal's N prefix passed over).
    QChar charAfter(qsizetype i) const
    {
        const qsizetype j = skipBlanks(i);
        return j < m_s.size() ? m_s[j] : QChar();
    }
    QChar charBefore(qsizetype start) const
    {
        qsizetype j = start - 1;
        if (j >= 0 && (m_s[j] == u'N' || m_s[j] == u'n'))
            --j;
        while (j >= 0 && m_s[j].isSpace())
            --j;
        return j >= 0 ? m_s[j] : QChar();
    }

    QStringView m_s;
    qsizetype m_i = 0;
};

} // namespace

QString serverOnlyForm(QStringView sql) { return Scanner(sql).firstForm(); }

} // namespace kf
