#pragma once
#include <QString>

namespace kf {
class Connection;

// A database whose KULLANICI has no row locks everybody out: the login then
// says how the first user is made instead of "no such user". For the embedded
// database that is the administrator's tool beside the program
// (kelvofatura-yonetim), in full with this database's file; on a server the
// customs application keeps the users. Empty while the table has a user.
QString IlkKullaniciMesaji(Connection& c);

// The administrator's command that adds a user with full rights to an
// embedded database; it asks for the password.
QString IlkKullaniciKomutu(const QString& veritabaniDosyasi);

struct KullaniciEklemesi {
    QString kullaniciAdi;  // as stored: Turkish upper case
    bool yeniKullanici = false;
};

// Adds one user with full rights; an existing one of that name gets the
// password and the rights anew. Throws UserError ("HATA: …") for an unusable
// name or password.
KullaniciEklemesi TamYetkiliKullaniciEkle(Connection& c, const QString& kullanici, const QString& sifre);

} // namespace kf
