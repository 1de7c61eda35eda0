#pragma once
#include <QString>

namespace kf {

// Creates an empty file that only its owner may read and write (0600), for a
// database that holds every document and the users' enciphered passwords;
// SQLite gives the journal beside a database the database's own mode. False
// when the file exists already or cannot be made.
bool GizliDosyaOlustur(const QString& yol);

} // namespace kf
