#pragma once
// Keyboard shortcuts of a screen: named actions a test can find and trigger,
// and the pick key F4 every screen with pick lists has.
#include <QString>
#include <QtCore/qnamespace.h>
#include <functional>

class QAction;
class QObject;
class QShortcut;
class QWidget;

namespace kf {

// A shortcut of `owner` (window-wide unless `context` says otherwise), named `name`.
QAction* shortcut(QWidget* owner, const QString& name, int key, const QString& text = {},
                  Qt::ShortcutContext context = Qt::WindowShortcut);

// The pick key F4 of `owner`: `work` runs through the command boundary.
QAction* addPickKey(QWidget* owner, std::function<void()> work, const QString& name = QStringLiteral("ActionF4"),
                    Qt::ShortcutContext context = Qt::WindowShortcut);

// F4 only while `field` itself has the focus.
QShortcut* addFieldPickKey(QWidget* field, QObject* context, std::function<void()> work);

} // namespace kf
