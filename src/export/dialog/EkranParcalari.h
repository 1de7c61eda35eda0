#pragma once
// What the two export dialogs build alike: named edits and the F4 key that
// runs the picker of the focused field.
#include <QString>
#include <initializer_list>
#include <utility>

class QLineEdit;
class QPushButton;
class QWidget;

namespace kf::veri_cikar {

QLineEdit* kutu(const char* ad, QWidget* ust);

// F4: clicks the button paired with the focused widget, while that button is enabled and visible.
void F4(const QWidget* odak, std::initializer_list<std::pair<const QWidget*, QPushButton*>> ciftler);

} // namespace kf::veri_cikar
