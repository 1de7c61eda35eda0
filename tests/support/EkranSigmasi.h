#pragma once
// What of a shown window does not fit a small screen or does not show whole:
// - its frame (the window manager's title bar and borders included) larger
//   than the screen's work area;
// - one-line edits that show fewer characters than the largest value of their
//   column needs (numbers, amounts and dates in the program's locale; texts of
//   the column's declared length in Turkish capitals);
// - grid columns narrower than their header or than a value of their rows,
//   and grids that show no column headers;
// - letters cut off: labels, buttons, group titles, grid rows and headers and
//   edits lower or narrower than their text (the dots of Turkish capitals
//   included).
#include <QRect>
#include <QString>
#include <QStringList>

class QLineEdit;
class QWidget;

namespace kf::test {

// One line per fault, naming the window and the widget.
QStringList sigmayanlar(QWidget* pencere);

// The window's frame on screen. A platform that draws none (offscreen) gets
// the title bar and borders of the style, as a window manager would add them.
QRect pencereCercevesi(QWidget* pencere);

// The longest text the edit's column can hold, as the edit shows it; empty
// when the edit is bound to nothing this knows of. Texts longer than
// `metinSiniri` characters are not asked for whole: such an edit scrolls.
QString enUzunDeger(QLineEdit* edit, QWidget* pencere, int metinSiniri);

} // namespace kf::test
