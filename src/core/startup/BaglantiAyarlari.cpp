#include "core/startup/BaglantiAyarlari.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include "platform/ProgramYollari.h"

namespace kf {

QString gomuluVeritabaniYolu() { return veriKlasoru() + QStringLiteral("/kelvofatura.db"); }

BaglantiAyarlari BaglantiAyarlariOku()
{
    const QString yol = yapilandirmaDosyasi();
    if (!QFileInfo::exists(yol)) {
        QDir().mkpath(QFileInfo(yol).absolutePath());
        {
            QSettings s(yol, QSettings::IniFormat);
            s.beginGroup(QStringLiteral("Database"));
            s.setValue(QStringLiteral("Driver"), QStringLiteral("SQLITE"));
            s.setValue(QStringLiteral("Server"), QString());
            s.setValue(QStringLiteral("Database"), gomuluVeritabaniYolu());
            s.setValue(QStringLiteral("User"), QString());
            s.setValue(QStringLiteral("Password"), QString());
            s.endGroup();
            s.setValue(QStringLiteral("Program/Locale"), QStringLiteral("tr_TR"));
            s.sync();
        }
        QFile::setPermissions(yol, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    QSettings s(yol, QSettings::IniFormat);
    s.beginGroup(QStringLiteral("Database"));
    BaglantiAyarlari a;
    a.Surucu = s.value(QStringLiteral("Driver")).toString().trimmed().toUpper();
    a.Sunucu = s.value(QStringLiteral("Server")).toString().trimmed();
    a.Veritabani = s.value(QStringLiteral("Database")).toString().trimmed();
    a.Kullanici = s.value(QStringLiteral("User")).toString();
    a.Sifre = s.value(QStringLiteral("Password")).toString();
    return a;
}

QString odbcDegeri(const QString& deger)
{
    QString v = deger;
    v.replace(u'}', QStringLiteral("}}"));
    return u'{' + v + u'}';
}

QString OdbcBaglantiDizesi(const BaglantiAyarlari& a)
{
    QString s = QStringLiteral("DRIVER={FreeTDS};SERVER=") + odbcDegeri(a.Sunucu) + QStringLiteral(";DATABASE=")
              + odbcDegeri(a.Veritabani);
    // Exactly this spelling asks for the workstation's own (Kerberos) login;
    // any other spelling is an SQL login of that name.
    if (a.Kullanici == QStringLiteral("windowsdomainuser"))
        s += QStringLiteral(";Trusted_Connection=Yes");
    else
        s += QStringLiteral(";UID=") + odbcDegeri(a.Kullanici) + QStringLiteral(";PWD=") + odbcDegeri(a.Sifre);
    return s + QStringLiteral(";APP=KELVOFATURA;ClientCharset=UTF-8");
}

} // namespace kf
