#pragma once
// Typing in Turkish upper case: every letter typed into the edit becomes its
// Turkish capital (i → İ, ı → I) before the edit takes it, so whatever reads
// the edit's typing (a binder writing a field) sees the capitals.
class QLineEdit;

namespace kf {

void BuyukHarfYaz(QLineEdit* edit);

} // namespace kf
