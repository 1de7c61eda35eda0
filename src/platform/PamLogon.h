#pragma once
// The system's account check and account name, standing in for the Windows
// logon of a domain user.
#include <QString>

namespace kf {

// Asks PAM (service `servis`) whether `hesap` may log on with `sifre`: the
// password check and the account's validity. On refusal `hata` gets PAM's own
// text for the failure.
bool PamLogonCheck(const QString& servis, const QString& hesap, const QString& sifre, QString& hata);

// Login name of the account that runs this process; empty when the system has none.
QString CurrentWindowsUserName();

} // namespace kf
