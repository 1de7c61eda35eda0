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

// A shortcut of `sahip` (window-wide unless `baglam` says otherwise), named `ad`.
QAction* kisayol(QWidget* sahip, const QString& ad, int tus, const QString& metin = {},
                 Qt::ShortcutContext baglam = Qt::WindowShortcut);

// The pick key F4 of `sahip`: `is` runs through the command boundary.
QAction* SecimTusuKur(QWidget* sahip, std::function<void()> is, const QString& ad = QStringLiteral("ActionF4"),
                      Qt::ShortcutContext baglam = Qt::WindowShortcut);

// F4 only while `alan` itself has the focus.
QShortcut* AlanSecimTusuKur(QWidget* alan, QObject* baglam, std::function<void()> is);

} // namespace kf
