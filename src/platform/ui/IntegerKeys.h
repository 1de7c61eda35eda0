#pragma once
// The one-line edit of a whole-number field ("Makbuz Sıra No", "Detay Sıra
// No" …) takes only what keeps its text a whole number its column holds. A
// key or paste that would not is refused as it comes, and the reason shows
// beside the edit, as the amount edits show theirs: nothing waits for the
// user to leave the edit to raise a box, so the focus stays where the user
// put it and no later key lands in another field.
//
// The Binder does this for every edit it binds to an integer field.
#include <QString>

class QLineEdit;

namespace kf {

class Dataset;
class Field;

// Keeps `edit` to whole numbers from -largest - 1 to `largest`. Calling it
// again on the same edit does nothing.
void takeIntegerKeysOnly(QLineEdit* edit, qint64 largest);
bool takesIntegerKeysOnly(const QLineEdit* edit);

// Why the edit's last key or paste was refused, until it next takes one;
// empty when nothing was refused.
QString integerKeyRefusal(const QLineEdit* edit);

// The largest value of the integer field's column (int when the column is
// not known; bigint, smallint and tinyint by their declared type).
qint64 largestIntegerOf(Dataset& ds, const Field& f);

} // namespace kf
