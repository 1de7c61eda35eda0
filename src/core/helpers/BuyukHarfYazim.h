#pragma once
// Typing in Turkish upper case, the one way every screen does it: whatever
// enters the edit (typed, pasted, dropped) becomes its Turkish capitals
// (i → İ, ı → I) before the edit announces the change, so a binder writing
// the field from textEdited stores the capitals, the last letter included.
//
// It works through the edit's validator; a validator the edit already has
// keeps deciding what is accepted, after the change of case. Set any other
// validator before this call, not after.
class QLineEdit;

namespace kf {

void BuyukHarfYaz(QLineEdit* edit);

} // namespace kf
