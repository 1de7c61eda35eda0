#pragma once
// What the two export dialogs build alike: named buttons and edits, the
// address pick list of the firm button and the F4 key that runs the picker
// of the focused field.
#include <QString>
#include <initializer_list>
#include <utility>

class QLineEdit;
class QPushButton;
class QWidget;

namespace kf::veri_cikar {

// `dar`: just wide enough for a short caption (">", "X", ". . .").
QPushButton* dugme(const QString& baslik, const char* ad, QWidget* ust, bool dar = false);
QLineEdit* kutu(const char* ad, QWidget* ust);

// The address pick list of the firm buttons: the chosen ADRESID as text, `mevcut` when none.
QString FirmaSec(const QString& mevcut);

// F4: clicks the button paired with the focused widget, while that button is enabled and visible.
void F4(const QWidget* odak, std::initializer_list<std::pair<const QWidget*, QPushButton*>> ciftler);

} // namespace kf::veri_cikar
