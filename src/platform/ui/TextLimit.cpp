/*
 * Caps a QLineEdit with a validator placed in front of the edit's earlier one: an entry that
 * pushes the text past the limit is trimmed back to whole characters, then the wrapped validator
 * has its say. limitText installs it once as a child of the edit and later calls only update its
 * limit and dialect.
 */
#include "platform/ui/TextLimit.h"

#include "platform/Dialect.h"

#include <QLineEdit>
#include <QPointer>
#include <QValidator>

namespace kf {

namespace {

class TextLimitValidator : public QValidator {
public:
    TextLimitValidator(QLineEdit* edit, const QValidator* inner) : QValidator(edit), m_inner(inner), m_last(edit->text())
    {
        setObjectName(QStringLiteral("kfTextLimit"));
    }
    void set(int limit, const Dialect* dialect)
    {
        m_limit = limit;
        m_dialect = dialect;
    }

    State validate(QString& text, int& pos) const override
    {
        const qsizetype units = unitsOf(text);
        // Trims only when the text grew past the last accepted one, so a stored value already over
        // the limit can still be shortened.
        if (m_limit > 0 && units > m_limit && units > unitsOf(m_last)) {
            // What the edit added ends at the cursor: take whole characters
            // off its end until the text fits, never more than it added.
            const qsizetype added = std::max<qsizetype>(0, text.size() - m_last.size());
            // Example without a dialect: limit 5, last "abcd", then "x" and an emoji pasted at the
            // end give 7 units, pos 7, added 3, from 4; the emoji's surrogate pair goes first,
            // leaving "abcdx".
            const qsizetype from = std::max<qsizetype>(0, pos - added);
            while (unitsOf(text) > m_limit && pos > from) {
                const int width = pos >= 2 && text.at(pos - 1).isLowSurrogate() && text.at(pos - 2).isHighSurrogate() ? 2 : 1;
                pos -= width;
                text.remove(pos, width);
            }
            if (unitsOf(text) > m_limit)
                return Invalid;
        }
        const State state = m_inner ? m_inner->validate(text, pos) : Acceptable;
        if (state != Invalid)
            m_last = text;
        return state;
    }
    void fixup(QString& text) const override
    {
        if (m_inner)
            m_inner->fixup(text);
    }

private:
    qsizetype unitsOf(const QString& text) const { return m_dialect ? m_dialect->textUnits(text) : text.size(); }

    QPointer<const QValidator> m_inner;
    int m_limit = 0;
    const Dialect* m_dialect = nullptr;
    mutable QString m_last; // the text as last taken
};

} // namespace

void limitText(QLineEdit* edit, int limit, const Dialect* dialect)
{
    if (!edit)
        return;
    // The object name lets a second call find this validator instead of stacking another one.
    auto* v = edit->findChild<TextLimitValidator*>(QStringLiteral("kfTextLimit"), Qt::FindDirectChildrenOnly);
    if (!v) {
        if (limit <= 0)
            return;
        v = new TextLimitValidator(edit, edit->validator());
        edit->setValidator(v);
    }
    v->set(limit, dialect);
}

} // namespace kf
