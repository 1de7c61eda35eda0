#include "core/login/LoginAyarlari.h"

#include "platform/ProgramPaths.h"

#include <QSettings>

namespace kf {

QString LoginAyarlari::ayarDosyasi()
{
    return configFilePath();
}

LoginAyarlari LoginAyarlari::oku()
{
    LoginAyarlari a;
    QSettings s(ayarDosyasi(), QSettings::IniFormat);
    s.beginGroup(QStringLiteral("Login"));
    a.anahtar = s.value(QStringLiteral("Key"), a.anahtar).toString();
    // Decimal, or hexadecimal with "0x"; an unreadable value keeps the default.
    auto sayiOku = [&s](const char* ad, quint32& hedef) {
        const QString metin = s.value(QLatin1String(ad)).toString().trimmed();
        bool ok = false;
        const quint32 deger = metin.toUInt(&ok, 0);
        if (ok)
            hedef = deger;
    };
    sayiOku("CipherState", a.kripto.durum);
    sayiOku("CipherCounter", a.kripto.sayac);
    const QString servis = s.value(QStringLiteral("PamService")).toString().trimmed();
    if (!servis.isEmpty())
        a.pamServisi = servis;
    const QString bicim = s.value(QStringLiteral("PamUserFormat")).toString().trimmed();
    if (bicim.contains(QLatin1String("%u")))
        a.pamKullaniciBicimi = bicim;
    a.pamKucukHarf = s.value(QStringLiteral("PamLowerCaseUser"), a.pamKucukHarf).toBool();
    return a;
}

QString DomainKullaniciAdi(const QString& bicim, const QString& domain, const QString& kullanici)
{
    if (domain.trimmed().isEmpty())
        return kullanici;
    QString sonuc;
    for (qsizetype i = 0; i < bicim.size(); ++i) {
        if (bicim.at(i) == QLatin1Char('%') && i + 1 < bicim.size()) {
            const QChar k = bicim.at(i + 1);
            if (k == QLatin1Char('u')) { sonuc += kullanici; ++i; continue; }
            if (k == QLatin1Char('d')) { sonuc += domain.trimmed(); ++i; continue; }
            if (k == QLatin1Char('%')) { sonuc += k; ++i; continue; }
        }
        sonuc += bicim.at(i);
    }
    return sonuc;
}

QString KullaniciSifresiSifrele(const QString& sifre)
{
    const LoginAyarlari a = LoginAyarlari::oku();
    return MetinSifrele(sifre, a.anahtar, true, a.kripto);
}

QString KullaniciSifresiCoz(const QString& sifreli)
{
    const LoginAyarlari a = LoginAyarlari::oku();
    return MetinSifrele(sifreli, a.anahtar, false, a.kripto);
}

} // namespace kf
