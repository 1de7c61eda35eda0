#pragma once
// Keyboard shortcuts of a screen: named actions a test can find and trigger,
// and the pick key F4 every screen with pick lists has.
#include <QString>
#include <QtCore/qnamespace.h>
#include <functional>
#include <span>

class QAbstractButton;
class QAction;
class QObject;
class QShortcut;
class QWidget;

namespace kf {
namespace form {
class Builder;
}

// A shortcut of `owner` (window-wide unless `context` says otherwise), named `name`.
QAction* shortcut(QWidget* owner, const QString& name, int key, const QString& text = {},
                  Qt::ShortcutContext context = Qt::WindowShortcut);

// The pick key F4 of `owner`: `work` runs through the command boundary.
QAction* addPickKey(QWidget* owner, std::function<void()> work, const QString& name = QStringLiteral("ActionF4"),
                    Qt::ShortcutContext context = Qt::WindowShortcut);

// F4 only while `field` itself has the focus.
QShortcut* addFieldPickKey(QWidget* field, QObject* context, std::function<void()> work);

// The button F4 opens on a screen built by `form`: the focused button named in
// `buttons`, or the pick button beside the focused widget of a field of
// `columns`; null when none has the focus, or when that button is off or hidden.
QAbstractButton* focusedPickButton(const form::Builder& form, std::span<const char* const> buttons,
                                   std::span<const char* const> columns = {});
// F4 of such a screen: clicks that button; false when there is none.
bool clickFocusedPickButton(const form::Builder& form, std::span<const char* const> buttons,
                            std::span<const char* const> columns = {});

} // namespace kf
