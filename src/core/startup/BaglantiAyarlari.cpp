#include "core/startup/BaglantiAyarlari.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include "platform/ProgramYollari.h"

namespace kf {

QString gomuluVeritabaniYolu() { return veriKlasoru() + QStringLiteral("/kelvofatura.db"); }

namespace {

// The system's reason why the file cannot be written, learnt by trying.
QString yazmaHatasi(const QString& yol)
{
    QFile f(yol);
    if (f.open(QIODevice::WriteOnly | QIODevice::Append)) {
        f.close();
        return QStringLiteral("bilinmeyen hata");
    }
    return f.errorString();
}

} // namespace

BaglantiAyarlari BaglantiAyarlariOku()
{
    const QString yol = yapilandirmaDosyasi();
    BaglantiAyarlari a;
    if (!QFileInfo::exists(yol)) {
        QDir().mkpath(QFileInfo(yol).absolutePath());
        QSettings::Status durum;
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
            durum = s.status();
        }
        if (durum != QSettings::NoError || !QFileInfo::exists(yol)) {
            a.Hata = QStringLiteral("HATA: Yapılandırma dosyası yazılamadı: ") + yol + QStringLiteral(" (")
                   + yazmaHatasi(yol) + QStringLiteral(")! Klasörün yazılabilir olduğunu kontrol ediniz...");
            return a;
        }
        QFile::setPermissions(yol, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly)) {
        a.Hata = QStringLiteral("HATA: Yapılandırma dosyası okunamadı: ") + yol + QStringLiteral(" (")
               + dosya.errorString() + QStringLiteral(")! Dosyanın izinlerini kontrol ediniz...");
        return a;
    }
    dosya.close();
    QSettings s(yol, QSettings::IniFormat);
    if (s.status() != QSettings::NoError) {
        a.Hata = QStringLiteral("HATA: Yapılandırma dosyası okunamadı: ") + yol
               + QStringLiteral(" (dosya biçimi bozuk)! Dosyayı düzeltiniz ya da silip programı yeniden başlatınız...");
        return a;
    }
    s.beginGroup(QStringLiteral("Database"));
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
