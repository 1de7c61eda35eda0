#pragma once
// Values the login shares with the customs application that stored the
// passwords, and how the domain check reaches the system's authentication.
// Read from the [Login] group of the configuration file; every value has the
// default this program uses, so an office overrides only what differs.
#include "core/login/Kripto.h"

#include <QString>

namespace kf {

struct LoginAyarlari {
    QString anahtar = QStringLiteral("160452");      // Key
    KriptoBaslangic kripto;                           // CipherState, CipherCounter
    QString pamServisi = QStringLiteral("login");    // PamService
    // PamUserFormat: how the domain and the user name form the account name;
    // %d = domain, %u = user ("%d\\%u" suits winbind and sssd, "%u@%d" sssd).
    QString pamKullaniciBicimi = QStringLiteral("%d\\%u");
    // PamLowerCaseUser: the login name is typed in upper case, while system
    // accounts are lower case (domain back ends ignore case).
    bool pamKucukHarf = true;

    static LoginAyarlari oku();
    static QString ayarDosyasi();
};

// Account name handed to the system: the user alone when no domain is given.
QString DomainKullaniciAdi(const QString& bicim, const QString& domain, const QString& kullanici);

// Enciphers / deciphers a password of KULLANICI under the configured key and
// start values; the customs stand-in's seeder uses the first.
QString KullaniciSifresiSifrele(const QString& sifre);
QString KullaniciSifresiCoz(const QString& sifreli);

} // namespace kf
