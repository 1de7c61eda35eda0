#pragma once
// A fixed set of documents for the printouts' page models, read from a
// fixture file: a JSON list of {"tablo": table, "satirlar": [rows]}, loaded
// in order, a row being column -> value. A row's "@ad" names it; a value "@name"
// stands for the id of the row so named; "png:WxH" is a picture of that many
// pixels; the rows of FTSABIT update the settings row instead of adding one.
// Dates are written "yyyy-MM-dd HH:mm:ss", amounts as "1234.50".
#include <QMap>
#include <QString>

namespace kf {
class Connection;
}

namespace kf::test {

// Loads the file into the database; the ids of the named rows.
QMap<QString, qint64> dokumVerisiYukle(Connection& db, const QString& yol);

} // namespace kf::test
