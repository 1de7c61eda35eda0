#pragma once
// A read-only box (a firm's or a code's name beside its pick button) shows a
// text longer than itself from its beginning, as it is read: a line edit
// given a text puts its cursor, and so its view, at the end.
class QLineEdit;

namespace kf {

// Makes `box` read-only and keeps the beginning of every text it is given in
// view.
void readOnlyBox(QLineEdit* box);
// Keeps the beginning in view whenever `box` is read-only at the time it is
// given a text (a bound edit locked and unlocked with its record).
void showBeginningWhenReadOnly(QLineEdit* box);

} // namespace kf
