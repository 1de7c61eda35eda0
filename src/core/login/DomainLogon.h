#pragma once
#include <QString>
#include <functional>

namespace kf {

// Logs the user on to the domain through the system's authentication, with
// the service and account-name form of the [Login] settings. On failure
// `hataMetni` gets the system's text.
bool DomainLogonCheck(const QString& domain, const QString& kullaniciAdi, const QString& sifre,
                      QString& hataMetni);

// The system account for a logon name typed in Turkish upper case, in the
// account-name form `bicim`. With `kucukHarf` the name is turned back into the
// account's spelling by the Turkish lower case ("ALİ" → "ali"); when the
// system has no account of that name (`hesapVar`, getpwnam by default), ı is
// written i as well, since system account names are ASCII ("ALI" → "ali").
QString DomainHesapAdi(const QString& bicim, const QString& domain, const QString& kullaniciAdi, bool kucukHarf,
                       const std::function<bool(const QString& hesap)>& hesapVar = {});

} // namespace kf
