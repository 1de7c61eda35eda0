#pragma once
// The most a line edit takes, counted as the column it goes into counts
// (Dialect::textUnits), and cut only between whole characters. Qt's own
// maximum length counts UTF-16 units and cuts wherever it reaches them: a
// character beyond the first 65 536 (an emoji) typed or pasted at the limit
// left its first half behind, which the database then stored as a broken
// character. Here a key that would go past the limit is refused whole and a
// paste is cut after its last whole character that fits; a text that was
// already longer (a stored value from before) may still be shortened.
// The limit wraps the edit's own validator, and one installed later (the
// Turkish upper case of BuyukHarfYaz) may wrap it in turn.
//
//     limitText(edit, 20);                            // UTF-16 units: fits every back end
//     limitText(edit, 20, &connection.dialect());     // the column's own units
class QLineEdit;

namespace kf {

class Dialect;

// Sets or changes the limit of `edit`; 0 or less takes it away.
void limitText(QLineEdit* edit, int limit, const Dialect* dialect = nullptr);

} // namespace kf
