#pragma once
// The scroll box of a document screen: the blocks of fields between its tool
// bar and its grid, scrolled by the wheel in the old program's steps.
#include <QString>
#include <functional>

class QScrollArea;
class QVBoxLayout;
class QWidget;

namespace kf {

// The change of the scroll position for a wheel turn (a notch of 120 is 8
// pixels; a positive delta scrolls up).
int wheelStep(int delta);

// A resizable scroll area of `owner` named `name`, holding "<name>Icerik": `fill`
// puts the blocks into its column (margins 4), which ends in a stretch. A wheel
// turn over it moves it by wheelStep.
QScrollArea* addScrollBox(QWidget* owner, const std::function<void(QWidget* content, QVBoxLayout* blocks)>& fill,
                          const QString& name = QStringLiteral("ScrollBox1"));

// Scrolls `box` to `position` (clamped to its range), unless the widget with
// the focus inside it would leave the visible part there: a field the user has
// just clicked into stays where it was clicked, so his next click lands where
// he aims it (one focused out of sight is brought into it instead). Returns
// whether it scrolled to `position`.
bool scrollKeepingFocus(QScrollArea* box, int position);

} // namespace kf
