#include "platform/ui/Binder.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/TransactionEnd.h"
#include "platform/MoneyText.h"
#include "platform/UserError.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/IntegerKeys.h"
#include "platform/ui/Messages.h"
#include "platform/ui/MoneyEdit.h"
#include "platform/ui/TextLimit.h"
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <utility>

namespace kf {

int moneyDecimalsOf(Dataset& ds, const Field& f)
{
    return moneyColumnOf(ds, f).decimals;
}

MoneyColumn moneyColumnOf(Dataset& ds, const Field& f)
{
    // A mask with a decimal point names the decimals shown: an amount's mask
    // keeps a wider column to the money format's two.
    const bool masked = f.displayFormat().section(u';', 0, 0).contains(u'.');
    const int mask = masked ? std::min(maskDecimals(f.displayFormat()), 4) : -1;
    if (ds.connection() && !ds.updateTable().isEmpty()) {
        for (const CatalogueColumn& c : ds.connection()->catalogueColumns(ds.updateTable()))
            if (c.name.compare(f.name(), Qt::CaseInsensitive) == 0 && c.declaredType.contains(u',')) {
                int decimals = std::clamp(c.scale, 0, 4);
                if (mask >= 0 && mask <= 2)
                    decimals = std::min(decimals, mask);
                return {decimals, largestMoney(c.precision, decimals)};
            }
    }
    const int decimals = mask < 0 ? 2 : mask;
    return {decimals, largestMoney(0, decimals)};
}

namespace {

bool showsTime(const Field& f)
{
    return f.displayFormat().contains(u'h', Qt::CaseInsensitive);
}

const char kSkipsTab[] = "kfSkipsTab";

Qt::FocusPolicy editableFocusPolicy(const QWidget* w)
{
    return w->property(kSkipsTab).toBool() ? Qt::ClickFocus : Qt::StrongFocus;
}

} // namespace

Binder::Binder(Dataset& ds, QObject* parent) : QObject(parent), m_ds(&ds)
{
    // Inside a transaction (a save holding the write lock, which every other
    // workstation's save waits for) the widgets show the row once, after it
    // has ended: each field the save sets and each post would otherwise show
    // every bound widget again while the lock is held.
    const auto follow = [this](bool keepTyped) {
        Connection* c = m_ds ? m_ds->connection() : nullptr;
        if (c && Transaction::active(*c)) {
            m_waitingKeepsTyped = m_waitingKeepsTyped && keepTyped;
            if (m_showWaits)
                return;
            m_showWaits = whenTransactionEnds(*c, [self = QPointer<Binder>(this)] {
                if (!self)
                    return;
                self->m_showWaits = false;
                QScopedValueRollback keep(self->m_keepTyped,
                                          self->m_keepTyped && std::exchange(self->m_waitingKeepsTyped, true));
                self->refresh();
            });
            if (m_showWaits)
                return;
            m_waitingKeepsTyped = true;
        }
        QScopedValueRollback keep(m_keepTyped, m_keepTyped && keepTyped);
        refresh();
    };
    // Another row drops what was typed; a change of this row's other fields keeps it.
    for (auto signal : {&Dataset::afterOpen, &Dataset::afterClose, &Dataset::afterScroll, &Dataset::afterCancel})
        connect(&ds, signal, this, [follow] { follow(false); });
    for (auto signal : {&Dataset::afterPost, &Dataset::bufferChanged})
        connect(&ds, signal, this, [follow] { follow(true); });
    ds.addPostCheck(this, [this] { refuseUntakenText(); });
    connect(&ds, &Dataset::dataChanged, this, [this, follow](int row) {
        if (m_ds && row == m_ds->recNo())
            follow(true);
    });
}

Binder::Binding* Binder::add(QWidget* widget, const QString& field, Access access)
{
    if (m_ds->isOpen() && !m_ds->hasField(field))
        throw DbError(QStringLiteral("HATA: %1: '%2' alanı bulunamadı.").arg(m_ds->objectName(), field));
    m_bindings.push_back({widget, field, access, {}, {}, {}});
    widget->installEventFilter(this);
    return &m_bindings.back();
}

Binder::Binding* Binder::find(QWidget* widget)
{
    for (Binding& b : m_bindings)
        if (b.widget == widget)
            return &b;
    return nullptr;
}

Field* Binder::fieldOf(QWidget* widget) const
{
    for (const Binding& b : m_bindings)
        if (b.widget == widget)
            return m_ds ? m_ds->findField(b.field) : nullptr;
    return nullptr;
}

void Binder::bind(QLineEdit* edit, const QString& field, Access access)
{
    Binding* b = add(edit, field, access);
    if (auto* money = qobject_cast<MoneyEdit*>(edit)) {
        connect(money, &MoneyEdit::valueEdited, this, [this, b](std::optional<Money> v) {
            write(*b, v ? QVariant::fromValue(*v) : QVariant());
        });
    } else if (auto* date = qobject_cast<DateEdit*>(edit)) {
        connect(date, &DateEdit::valueEdited, this, [this, b](const QDateTime& v) {
            write(*b, v.isValid() ? QVariant(v) : QVariant());
        });
    } else {
        connect(edit, &QLineEdit::textEdited, this, [this, b](const QString& t) { write(*b, t); });
    }
    show(*b);
}

void Binder::bind(QCheckBox* box, const QString& field, Access access)
{
    Binding* b = add(box, field, access);
    connect(box, &QCheckBox::clicked, this, [this, b](bool checked) { write(*b, checked); });
    show(*b);
}

void Binder::bind(QComboBox* box, const QString& field, const ValueChoices& choices, Access access)
{
    Binding* b = add(box, field, access);
    b->choices = choices;
    if (!choices.isEmpty()) {
        box->clear();
        for (const auto& [value, text] : choices)
            box->addItem(text, value);
    }
    connect(box, &QComboBox::activated, this, [this, b](int index) {
        auto* combo = static_cast<QComboBox*>(b->widget.data());
        if (index < 0 || !combo)
            return;
        write(*b, b->choices.isEmpty() ? QVariant(combo->itemText(index)) : b->choices.at(index).first);
    });
    if (box->isEditable())
        connect(box->lineEdit(), &QLineEdit::textEdited, this, [this, b](const QString& t) { write(*b, t); });
    show(*b);
}

void Binder::bind(QPlainTextEdit* edit, const QString& field, Access access)
{
    Binding* b = add(edit, field, access);
    connect(edit, &QPlainTextEdit::textChanged, this, [this, b] {
        auto* e = static_cast<QPlainTextEdit*>(b->widget.data());
        // textChanged also follows setPlainText(); only the user's typing counts.
        if (e && m_writing != e && e->property("kfShowing").toBool() == false)
            write(*b, e->toPlainText());
    });
    show(*b);
}

void Binder::setReadOnly(QWidget* widget, bool readOnly)
{
    if (Binding* b = find(widget)) {
        b->access = readOnly ? ReadOnly : Editable;
        applyReadOnly(*b);
    }
}

void Binder::refuseUntakenText()
{
    for (Binding& b : m_bindings) {
        auto* date = qobject_cast<DateEdit*>(b.widget.data());
        if (!date || b.access != Editable || !date->hasInvalidText())
            continue;
        date->setFocus();
        date->selectAll();
        throw UserError(date->invalidTextMessage());
    }
}

void Binder::setCaption(QWidget* widget, const QString& caption)
{
    if (Binding* b = find(widget))
        b->caption = caption;
}

void Binder::refresh()
{
    for (Binding& b : m_bindings)
        if (b.widget && b.widget != m_writing)
            show(b);
}

void Binder::applyReadOnly(Binding& b)
{
    const Field* f = m_ds ? m_ds->findField(b.field) : nullptr;
    const bool ro = b.access == ReadOnly || (f && f->isReadOnly());
    QWidget* w = b.widget;
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setReadOnly(ro);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        p->setReadOnly(ro);
    } else {
        // Check and combo boxes have no read-only state of their own: they
        // stop taking clicks and keys, and say so to whoever asks.
        w->setAttribute(Qt::WA_TransparentForMouseEvents, ro);
        w->setFocusPolicy(ro ? Qt::NoFocus : editableFocusPolicy(w));
        w->setProperty("readOnly", ro);
    }
}

void Binder::show(Binding& b)
{
    QWidget* w = b.widget;
    if (!w || !m_ds)
        return;
    Field* f = m_ds->findField(b.field);
    const bool hasRow = f && m_ds->isOpen() && (m_ds->isEditing() || m_ds->recNo() >= 0);
    applyReadOnly(b);
    if (auto* money = qobject_cast<MoneyEdit*>(w)) {
        if (f) {
            const MoneyColumn c = moneyColumnOf(*m_ds, *f);
            money->setDecimals(c.decimals);
            money->setLargestValue(c.largest);
        }
        money->setValue(hasRow && !f->isNull() ? std::optional<Money>(f->asMoney()) : std::nullopt);
    } else if (auto* date = qobject_cast<DateEdit*>(w)) {
        const QDateTime value = hasRow ? f->asDateTime() : QDateTime();
        // A date being corrected stays as typed while its field is unchanged.
        if (m_keepTyped && date->hasInvalidText() && value == date->value())
            return;
        // An edit made for date and time keeps its time; a date edit shows one when its field's format does.
        if (f && showsTime(*f))
            date->setWithTime(true);
        date->setValue(value);
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        if (f && f->type() == FieldType::String && f->size() > 0)
            limitText(edit, f->size(), m_ds->connection() ? &m_ds->connection()->dialect() : nullptr);
        // A key a whole number cannot take is refused as it is typed, never after the edit is left.
        if (f && f->type() == FieldType::Integer && !takesIntegerKeysOnly(edit))
            takeIntegerKeysOnly(edit, largestIntegerOf(*m_ds, *f));
        const QString text = !hasRow ? QString() : edit->hasFocus() ? f->asString() : f->displayText();
        if (text != edit->text())
            edit->setText(text);
    } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
        box->setChecked(hasRow && f->asBoolean());
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        if (b.choices.isEmpty()) {
            const QString text = hasRow ? f->asString() : QString();
            if (combo->isEditable())
                combo->setEditText(text);
            else
                combo->setCurrentIndex(combo->findText(text));
        } else {
            int index = -1;
            if (hasRow && !f->isNull())
                for (int i = 0; i < b.choices.size(); ++i)
                    if (b.choices.at(i).first.toString() == f->value().toString()) {
                        index = i;
                        break;
                    }
            combo->setCurrentIndex(index);
        }
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
        const QString text = hasRow ? f->asString() : QString();
        if (text != plain->toPlainText()) {
            plain->setProperty("kfShowing", true);
            plain->setPlainText(text);
            plain->setProperty("kfShowing", false);
        }
    }
}

void Binder::write(Binding& b, const QVariant& value)
{
    if (!m_ds || !b.widget)
        return;
    Field* f = m_ds->findField(b.field);
    if (!f || b.access == ReadOnly || f->isReadOnly()) {
        show(b); // whatever got through shows the field again
        return;
    }
    QWidget* previous = m_writing;
    m_writing = b.widget;
    try {
        if (!m_ds->isEditing())
            m_ds->edit();
        f->setValue(value);
        b.refused.clear();
    } catch (const DbError& e) {
        b.refused = b.caption.isEmpty() ? e.databaseMessage() : Field::refusedValueMessage(value.toString(), b.caption);
    }
    m_writing = previous;
}

void Binder::reportRefused(Binding& b)
{
    if (auto* date = qobject_cast<DateEdit*>(b.widget.data()); date && date->hasInvalidText()) {
        // Kept as typed for the user to correct; the save refuses it meanwhile.
        if (b.access == Editable)
            showErrorMessage(date->invalidTextMessage());
        return;
    }
    if (b.refused.isEmpty())
        return;
    const QString message = b.refused;
    b.refused.clear();
    show(b);
    showErrorMessage(message);
}

bool Binder::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        if (Binding* b = find(qobject_cast<QWidget*>(watched))) {
            // A message box or menu taking the focus for a moment is no leaving.
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (event->type() == QEvent::FocusOut && reason != Qt::ActiveWindowFocusReason &&
                reason != Qt::PopupFocusReason)
                reportRefused(*b);
            // A plain edit shows the field's formatted text, and its raw text while typed in.
            if (qobject_cast<QLineEdit*>(watched) && !qobject_cast<MoneyEdit*>(watched) && !qobject_cast<DateEdit*>(watched))
                QMetaObject::invokeMethod(this, [this, w = QPointer<QWidget>(b->widget)] {
                    if (Binding* again = find(w))
                        show(*again);
                }, Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}

void skipOnTab(QWidget* widget)
{
    widget->setProperty(kSkipsTab, true);
    if (widget->focusPolicy() != Qt::NoFocus)
        widget->setFocusPolicy(Qt::ClickFocus);
}

} // namespace kf
