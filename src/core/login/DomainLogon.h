#pragma once
#include <QString>

namespace kf {

// Logs the user on to the domain through the system's authentication, with
// the service and account-name form of the [Login] settings. On failure
// `hataMetni` gets the system's text.
bool DomainLogonCheck(const QString& domain, const QString& kullaniciAdi, const QString& sifre,
                      QString& hataMetni);

} // namespace kf
