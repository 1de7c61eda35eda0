#include "platform/ui/DateEdit.h"
#include "platform/ui/Messages.h"
#include <QFocusEvent>
#include <QLocale>
#include <QMouseEvent>
#include <utility>

namespace kf {

namespace {
DateEdit::Rules& installed()
{
    static DateEdit::Rules r;
    return r;
}
} // namespace

void DateEdit::setRules(Rules rules) { installed() = std::move(rules); }

const DateEdit::Rules& DateEdit::rules() { return installed(); }

DateEdit::DateEdit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, &DateEdit::typed);
}

void DateEdit::setWithTime(bool withTime)
{
    m_withTime = withTime;
    setValue(m_value);
}

QString DateEdit::format() const
{
    const Rules& r = rules();
    const QString date = r.dateFormat.isEmpty() ? QLocale().dateFormat(QLocale::ShortFormat) : r.dateFormat;
    if (!m_withTime)
        return date;
    return date + u' ' + (r.timeFormat.isEmpty() ? QStringLiteral("HH:mm:ss") : r.timeFormat);
}

void DateEdit::setValue(const QDateTime& value)
{
    m_value = value.isValid() ? value : QDateTime();
    m_invalid = false;
    const QString text = m_value.isValid() ? QLocale().toString(m_value, format()) : QString();
    if (text != this->text())
        setText(text);
}

void DateEdit::typed(const QString& text)
{
    // Completion only while typing at the end, so a correction in the middle stays as typed.
    const auto& complete = m_withTime ? rules().completeDateTime : rules().completeDate;
    if (complete && cursorPosition() == text.size()) {
        const QString completed = complete(text);
        if (completed != text)
            setText(completed);
    }
    const QString t = this->text().trimmed();
    QDateTime parsed;
    if (!t.isEmpty()) {
        parsed = QLocale().toDateTime(t, format());
        if (!parsed.isValid() && m_withTime) // the time may be left out
            parsed = QLocale().toDateTime(t, rules().dateFormat.isEmpty() ? QLocale().dateFormat(QLocale::ShortFormat)
                                                                           : rules().dateFormat);
        m_invalid = !parsed.isValid();
        if (m_invalid)
            return;
    } else {
        m_invalid = false;
    }
    if (parsed == m_value && parsed.isValid() == m_value.isValid())
        return;
    m_value = parsed;
    emit valueEdited(m_value);
}

QString DateEdit::invalidTextMessage() const
{
    return QStringLiteral("HATA: '%1' geçerli bir tarih değil.").arg(text());
}

std::vector<FailedCheck> periodChecks(std::initializer_list<std::pair<const DateEdit*, QString>> boxesAndEmptyMessages)
{
    std::vector<FailedCheck> failed;
    for (const auto& [box, emptyMessage] : boxesAndEmptyMessages) {
        if (box->m_invalid)
            failed.push_back({FailedCheck::Error, box->invalidTextMessage(), box->objectName()});
        else if (!box->m_value.isValid())
            failed.push_back({FailedCheck::Error, emptyMessage, box->objectName()});
    }
    return failed;
}

bool DateEdit::focusNextPrevChild(bool next)
{
    if (m_invalid && !isReadOnly()) {
        showErrorMessage(invalidTextMessage());
        selectAll();
        return true;
    }
    return QLineEdit::focusNextPrevChild(next);
}

// A click that brings the focus selects the whole date, as Tab does, so a
// date typed next replaces the shown one instead of landing inside it; a
// further click places the cursor for a correction.
void DateEdit::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    m_clickedIn = e->reason() == Qt::MouseFocusReason;
}

void DateEdit::mousePressEvent(QMouseEvent* e)
{
    QLineEdit::mousePressEvent(e);
    if (std::exchange(m_clickedIn, false) && e->button() == Qt::LeftButton)
        selectAll();
}

void DateEdit::focusOutEvent(QFocusEvent* e)
{
    m_clickedIn = false;
    QLineEdit::focusOutEvent(e);
    if (!m_invalid)
        setValue(m_value);
}

} // namespace kf
