#pragma once
#include <QChar>
#include <QString>

// Find-as-you-type of the list screens.
namespace kf {
class Dataset;

// Moves the dataset to the next row whose field, in Turkish upper case, begins
// with (or, with `icerir`, contains) the search text, and whose second field
// matches the second text when one is given. A typed key that is not the null
// character is appended to its text first (a key-press handler passes the key
// not yet in the edit). Without `bastanBasla` the search starts after the
// current row and wraps to the first row once; with no match the dataset stays
// where it was. An empty text matches every row when beginning, none when containing.
void GridAra(Dataset& ds, const QString& alan, QString aranan, QChar tus, const QString& alan2, QString aranan2,
             QChar tus2, bool bastanBasla, bool icerir);

} // namespace kf
