#pragma once
#include <QString>

namespace kf {
class Connection;

// A database whose KULLANICI has no row locks everybody out: the login then
// says how the first user is made instead of "no such user". For the embedded
// database that is the customs stand-in's command, in full with this
// database's file; on a server the customs application keeps the users.
// Empty while the table has a user.
QString IlkKullaniciMesaji(Connection& c);

// The stand-in's command that adds a user with full rights to an embedded database.
QString IlkKullaniciKomutu(const QString& veritabaniDosyasi);

} // namespace kf
