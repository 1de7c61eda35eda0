#include "core/login/DomainLogon.h"

#include "core/helpers/MetinYardimcilari.h"
#include "core/login/LoginAyarlari.h"
#include "platform/PamLogon.h"

#include <QFile>
#include <pwd.h>

namespace kf {

namespace {

bool sistemHesabiVar(const QString& hesap)
{
    return ::getpwnam(QFile::encodeName(hesap).constData()) != nullptr;
}

} // namespace

QString DomainHesapAdi(const QString& bicim, const QString& domain, const QString& kullaniciAdi, bool kucukHarf,
                       const std::function<bool(const QString&)>& hesapVar)
{
    if (!kucukHarf)
        return DomainKullaniciAdi(bicim, domain, kullaniciAdi);
    const QString turkce = TurkceKucukHarfeCevir(kullaniciAdi);
    const QString hesap = DomainKullaniciAdi(bicim, domain, turkce);
    if (!turkce.contains(QChar(0x0131)) || (hesapVar ? hesapVar(hesap) : sistemHesabiVar(hesap)))
        return hesap;
    QString ascii = turkce;
    ascii.replace(QChar(0x0131), u'i');
    return DomainKullaniciAdi(bicim, domain, ascii);
}

bool DomainLogonCheck(const QString& domain, const QString& kullaniciAdi, const QString& sifre,
                      QString& hataMetni)
{
    const LoginAyarlari a = LoginAyarlari::oku();
    return PamLogonCheck(a.pamServisi, DomainHesapAdi(a.pamKullaniciBicimi, domain, kullaniciAdi, a.pamKucukHarf),
                         sifre, hataMetni);
}

} // namespace kf
