#include "platform/ui/MoneyEdit.h"
#include "platform/MoneyText.h"
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QTimer>
#include <QValidator>

namespace kf {

namespace {

MoneyEdit::Calculator& calculator()
{
    static MoneyEdit::Calculator c;
    return c;
}

// Lets through what can still become an amount the edit may hold: at most
// `decimals` digits after the separator, a sign only where a negative amount
// is allowed. Everything else is refused whole, a paste included.
class MoneyValidator : public QValidator {
public:
    MoneyValidator(const MoneyEdit* edit) : QValidator(const_cast<MoneyEdit*>(edit)), m_edit(edit) {}
    State validate(QString& input, int&) const override
    {
        const QString t = input.trimmed();
        const QLocale loc;
        const bool minus = t.startsWith(loc.negativeSign()) || t.startsWith(u'-');
        if (minus && !m_edit->negativeAllowed()) {
            // A negative amount stored before shows as it is, and stays
            // acceptable until it is changed, so that the edit goes on
            // checking every key (an edit whose text is not acceptable lets
            // any change in) and still reports leaving.
            const std::optional<Money> stored = m_edit->value();
            return stored && t == moneyToLocaleText(*stored, m_edit->decimals(), loc) ? Acceptable : Invalid;
        }
        if (t.isEmpty() || t == loc.negativeSign() || t == u"-" || t == u"+")
            return Intermediate;
        const qsizetype point = t.indexOf(loc.decimalPoint());
        if (point >= 0 && (m_edit->decimals() == 0 || t.size() - point - loc.decimalPoint().size() > m_edit->decimals()))
            return Invalid;
        QString probe = t;
        if (probe.endsWith(loc.decimalPoint()))
            probe += u'0';
        return moneyFromLocaleText(probe) ? Acceptable : Invalid;
    }

private:
    const MoneyEdit* m_edit;
};

} // namespace

MoneyEdit::MoneyEdit(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new MoneyValidator(this));
    connect(this, &QLineEdit::textEdited, this, &MoneyEdit::takeTyped);
}

void MoneyEdit::setCalculator(Calculator c) { calculator() = std::move(c); }

void MoneyEdit::setDecimals(int decimals)
{
    m_decimals = std::clamp(decimals, 0, 4);
    showValue();
}

void MoneyEdit::setValue(std::optional<Money> amount)
{
    m_value = amount;
    showValue();
}

void MoneyEdit::showValue()
{
    const QString text = m_value ? moneyToLocaleText(*m_value, m_decimals) : QString();
    if (text != this->text())
        setText(text);
}

void MoneyEdit::takeTyped(const QString& text)
{
    QString t = text.trimmed();
    if (t.endsWith(QLocale().decimalPoint()))
        t += u'0';
    std::optional<Money> typed;
    if (!t.isEmpty()) {
        typed = moneyFromLocaleText(t);
        if (!typed) // a lone sign: nothing yet
            return;
    }
    if (typed == m_value)
        return;
    m_value = typed;
    emit valueEdited(m_value);
}

bool MoneyEdit::runCalculator()
{
    if (!calculator() || isReadOnly() || !isEnabled())
        return false;
    const std::optional<QString> result = calculator()(this);
    const std::optional<Money> amount = result ? moneyFromLocaleText(*result) : std::nullopt;
    if (!amount || (*amount < Money() && !m_negativeAllowed))
        return false;
    m_value = amount->rounded(m_decimals);
    showValue();
    emit valueEdited(m_value);
    return true;
}

void MoneyEdit::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    // After the click that brought the focus has placed the cursor.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus())
            selectAll();
    });
}

void MoneyEdit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    showValue();
}

void MoneyEdit::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F10 && e->modifiers() == Qt::NoModifier) {
        runCalculator();
        return;
    }
    // The keypad's decimal key types the locale's decimal separator.
    if ((e->key() == Qt::Key_Period || e->key() == Qt::Key_Comma) && (e->modifiers() & Qt::KeypadModifier)) {
        insert(QLocale().decimalPoint());
        takeTyped(text());
        return;
    }
    QLineEdit::keyPressEvent(e);
}

} // namespace kf
