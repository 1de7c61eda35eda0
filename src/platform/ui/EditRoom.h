#pragma once
// How much text a one-line edit shows without scrolling: a value wider than
// that loses its first or last characters on screen.
#include <QString>

class QLineEdit;

namespace kf {

// The width the edit's text gets at the edit's present size.
int textRoom(const QLineEdit* edit);
// The edit's width at which `text` shows whole.
int widthToShow(const QLineEdit* edit, const QString& text);

} // namespace kf
