#pragma once
// What of a shown window does not fit a small screen: its frame beyond the
// screen's work area, and one-line edits that show fewer characters than the
// largest value of their column needs (numbers, amounts and dates in the
// program's locale; texts of the column's declared length in capitals).
#include <QString>
#include <QStringList>

class QLineEdit;
class QWidget;

namespace kf::test {

// One line per fault, naming the window and the edit. With `metinler` only
// the edits of text columns are looked at, without it all others.
QStringList sigmayanlar(QWidget* pencere, bool metinler = false);

// The longest text the edit's column can hold, as the edit shows it; empty
// when the edit is bound to nothing this knows of. Texts longer than
// `metinSiniri` characters are not asked for whole: such an edit scrolls.
QString enUzunDeger(QLineEdit* edit, QWidget* pencere, int metinSiniri);

} // namespace kf::test
