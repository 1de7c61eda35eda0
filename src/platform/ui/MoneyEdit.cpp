#include "platform/ui/MoneyEdit.h"
#include "platform/MoneyText.h"
#include "platform/ui/EditRoom.h"
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QApplication>
#include <QClipboard>
#include <QTimer>
#include <QToolTip>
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

// Why `candidate` (the edit's text as the refused input would have made it)
// can not be taken, in the words the user reads beside the edit.
QString refusalReason(const QString& candidate, int decimals, bool negativeAllowed)
{
    const QLocale loc;
    const QString t = candidate.trimmed();
    if (!negativeAllowed && (t.contains(loc.negativeSign()) || t.contains(u'-')))
        return QStringLiteral("Bu alana eksi tutar girilemez.");
    for (const QChar c : t)
        if (!c.isDigit() && c != loc.decimalPoint().front() && c != loc.groupSeparator().front() && c != u'-' &&
            c != u'+' && !loc.negativeSign().contains(c) && !c.isSpace())
            return QStringLiteral("Tutar alanlarına yalnızca sayı girilebilir.");
    const qsizetype point = t.indexOf(loc.decimalPoint());
    if (point >= 0 && decimals == 0)
        return QStringLiteral("Bu alana ondalık girilemez.");
    if (point >= 0 && t.size() - point - loc.decimalPoint().size() > decimals)
        return QStringLiteral("Bu alana en fazla %1 ondalık hane girilebilir.").arg(decimals);
    if (point >= 0 && t.indexOf(loc.decimalPoint(), point + 1) >= 0)
        return QStringLiteral("Tutar alanlarına yalnızca sayı girilebilir.");
    return QStringLiteral("Bu tutar alanın alabileceğinden büyük.");
}

} // namespace

MoneyEdit::MoneyEdit(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new MoneyValidator(this));
    connect(this, &QLineEdit::textEdited, this, &MoneyEdit::takeTyped);
    connect(this, &QLineEdit::inputRejected, this, &MoneyEdit::explainRefusal);
}

void MoneyEdit::explainRefusal()
{
    if (isReadOnly())
        return;
    // A key in hand, or else a paste: what the text would have become.
    const QString input = m_keyPending ? m_pendingInput : QApplication::clipboard()->text();
    if (input.isEmpty())
        return;
    QString candidate = text();
    int at = cursorPosition();
    if (hasSelectedText()) {
        at = selectionStart();
        candidate.remove(at, selectedText().size());
    }
    candidate.insert(at, input);
    m_refusal = refusalReason(candidate, m_decimals, m_negativeAllowed);
    QToolTip::showText(mapToGlobal(rect().bottomLeft()), m_refusal, this);
    emit refused(m_refusal);
}

// The program's own zero ("0,00" of a new row or a recomputation), which the
// user's first key replaces whatever the cursor's place.
bool MoneyEdit::showsProgramZero() const
{
    return m_value && *m_value == Money() && text() == moneyToLocaleText(Money(), m_decimals);
}

void MoneyEdit::setCalculator(Calculator c) { calculator() = std::move(c); }

void MoneyEdit::setDecimals(int decimals)
{
    m_decimals = std::clamp(decimals, 0, 4);
    keepRoom();
    showValue();
}

void MoneyEdit::setLargestValue(Money amount)
{
    m_largest = amount;
    keepRoom();
}

QString MoneyEdit::largestText() const
{
    return moneyToLocaleText(m_largest.value_or(largestMoney(0, m_decimals)), m_decimals);
}

QSize MoneyEdit::sizeHint() const
{
    QSize s = QLineEdit::sizeHint();
    s.setWidth(std::max(s.width(), widthToShow(this, largestText())));
    return s;
}

QSize MoneyEdit::minimumSizeHint() const
{
    QSize s = QLineEdit::minimumSizeHint();
    s.setWidth(std::max(s.width(), widthToShow(this, largestText())));
    return s;
}

// A width the screen fixed (or capped) below the largest amount's is widened
// to it; limits the screen set since the last time are taken as its new ones.
void MoneyEdit::keepRoom()
{
    if (minimumWidth() != m_givenMin)
        m_askedMin = minimumWidth();
    if (maximumWidth() != m_givenMax)
        m_askedMax = maximumWidth();
    const int needed = widthToShow(this, largestText());
    const int givenMin = m_askedMin > 0 ? std::max(m_askedMin, needed) : 0;
    const int givenMax = std::max(m_askedMax, needed);
    if (needed == m_needed && givenMin == minimumWidth() && givenMax == maximumWidth())
        return;
    m_needed = needed;
    m_givenMin = givenMin;
    m_givenMax = givenMax;
    setMinimumWidth(givenMin);
    setMaximumWidth(givenMax);
    updateGeometry();
}

void MoneyEdit::changeEvent(QEvent* e)
{
    QLineEdit::changeEvent(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
        keepRoom();
}

bool MoneyEdit::event(QEvent* e)
{
    // Polished before it first shows: a width the screen fixed by then counts.
    if (e->type() == QEvent::Polish)
        keepRoom();
    return QLineEdit::event(e);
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
    if (!m_refusal.isEmpty()) {
        m_refusal.clear();
        QToolTip::hideText();
    }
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
    const bool keypadPoint =
        (e->key() == Qt::Key_Period || e->key() == Qt::Key_Comma) && (e->modifiers() & Qt::KeypadModifier);
    const QString input = keypadPoint ? QLocale().decimalPoint() : e->text();
    const bool amountKey = !input.isEmpty() && (input.front().isDigit() || input == QLocale().decimalPoint() ||
                                                input == QLocale().negativeSign() || input == u"-");
    if (amountKey && !hasSelectedText() && showsProgramZero())
        selectAll();
    m_pendingInput = input.isEmpty() || !input.front().isPrint() ? QString() : input;
    m_keyPending = true;
    if (keypadPoint) {
        const QString before = text();
        insert(input);
        if (text() != before)
            takeTyped(text());
    } else {
        QLineEdit::keyPressEvent(e);
    }
    m_keyPending = false;
    m_pendingInput.clear();
}

} // namespace kf
