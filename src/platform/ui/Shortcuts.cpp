/*
 * Creates named keyboard actions and F4 pick keys for screens, and finds which pick button F4
 * should press from the current focus. Window-wide F4 goes through an action on the owner, and
 * per-field F4 through a widget-context QShortcut; both run their work through command.
 * clickFocusedPickButton finds its target with focusedPickButton.
 */
#include "platform/ui/Shortcuts.h"

#include "platform/ui/Command.h"
#include "platform/ui/FormBuilder.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QShortcut>
#include <QWidget>

namespace kf {

QAction* shortcut(QWidget* owner, const QString& name, int key, const QString& text, Qt::ShortcutContext context)
{
    auto* a = new QAction(text, owner);
    a->setObjectName(name);
    a->setShortcut(QKeySequence(key));
    a->setShortcutContext(context);
    // The owner is the action's parent and, through addAction, the widget where its shortcut
    // listens.
    owner->addAction(a);
    return a;
}

QAction* addPickKey(QWidget* owner, std::function<void()> work, const QString& name, Qt::ShortcutContext context)
{
    QAction* a = shortcut(owner, name, Qt::Key_F4, {}, context);
    QObject::connect(a, &QAction::triggered, owner, command(std::move(work)));
    return a;
}

QShortcut* addFieldPickKey(QWidget* field, QObject* context, std::function<void()> work)
{
    auto* k = new QShortcut(QKeySequence(Qt::Key_F4), field, nullptr, nullptr, Qt::WidgetShortcut);
    QObject::connect(k, &QShortcut::activated, context, command(std::move(work)));
    return k;
}

QAbstractButton* focusedPickButton(const form::Builder& form, std::span<const char* const> buttons,
                                   std::span<const char* const> columns)
{
    // Only the focus inside the screen's own window counts: a dialog above it
    // may have a button of the same name.
    QWidget* focus = QApplication::focusWidget();
    // Without fields there is no window to compare against, so no button is found.
    if (!focus || form.fields().empty() || focus->window() != form.fields().front().widget->window())
        return nullptr;
    QAbstractButton* target = nullptr;
    // A focused widget named in buttons is itself the target; if it is not a button, qobject_cast
    // leaves the target null.
    for (const char* name : buttons)
        if (focus->objectName() == QLatin1String(name))
            target = qobject_cast<QAbstractButton*>(focus);
    for (const char* column : columns)
        for (const form::BuiltField* f : form.fieldsOf(QString::fromLatin1(column)))
            if (!target && f->widget == focus)
                target = f->pickButton;
    return target && target->isEnabled() && target->isVisible() ? target : nullptr;
}

bool clickFocusedPickButton(const form::Builder& form, std::span<const char* const> buttons,
                            std::span<const char* const> columns)
{
    QAbstractButton* target = focusedPickButton(form, buttons, columns);
    if (target)
        target->click();
    return target;
}

} // namespace kf
