#include "core/login/DomainLogon.h"

#include "core/login/LoginAyarlari.h"
#include "platform/PamLogon.h"

namespace kf {

bool DomainLogonCheck(const QString& domain, const QString& kullaniciAdi, const QString& sifre,
                      QString& hataMetni)
{
    const LoginAyarlari a = LoginAyarlari::oku();
    const QString kullanici = a.pamKucukHarf ? kullaniciAdi.toLower() : kullaniciAdi;
    return PamLogonCheck(a.pamServisi, DomainKullaniciAdi(a.pamKullaniciBicimi, domain, kullanici), sifre,
                         hataMetni);
}

} // namespace kf
