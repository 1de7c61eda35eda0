#include "platform/ui/Shortcuts.h"

#include "platform/ui/Command.h"

#include <QAction>
#include <QShortcut>
#include <QWidget>

namespace kf {

QAction* shortcut(QWidget* owner, const QString& name, int key, const QString& text, Qt::ShortcutContext context)
{
    auto* a = new QAction(text, owner);
    a->setObjectName(name);
    a->setShortcut(QKeySequence(key));
    a->setShortcutContext(context);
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

} // namespace kf
