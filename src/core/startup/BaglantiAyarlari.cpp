#include "core/startup/BaglantiAyarlari.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSettings>
#include "platform/Connection.h"
#include "platform/ProgramPaths.h"

namespace kf {

QString gomuluVeritabaniYolu() { return dataFolder() + QStringLiteral("/kelvofatura.db"); }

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

// A value as QSettings writes one in double quotes: "\\" "\"" and the like.
QString tirnaksiz(const QString& v)
{
    if (v.size() < 2 || !v.startsWith(u'"') || !v.endsWith(u'"'))
        return v;
    QString out;
    for (qsizetype i = 1; i + 1 < v.size(); ++i) {
        if (v[i] == u'\\' && i + 2 < v.size()) {
            const QChar n = v[++i];
            out += n == u'n' ? QChar(u'\n') : n == u't' ? QChar(u'\t') : n;
        } else {
            out += v[i];
        }
    }
    return out;
}

// The keys of one group exactly as the file holds them. QSettings would read
// "HOST,1433" as a list and drop the backslash of "HOST\INSTANCE".
QHash<QString, QString> grupDegerleri(const QByteArray& icerik, const QString& grup)
{
    QHash<QString, QString> out;
    bool icinde = false;
    for (const QByteArray& satirHam : icerik.split('\n')) {
        const QString satir = QString::fromUtf8(satirHam).trimmed();
        if (satir.isEmpty() || satir.startsWith(u';') || satir.startsWith(u'#'))
            continue;
        if (satir.startsWith(u'[') && satir.endsWith(u']')) {
            icinde = satir.mid(1, satir.size() - 2).trimmed().compare(grup, Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype esit = satir.indexOf(u'=');
        if (icinde && esit > 0)
            out.insert(satir.left(esit).trimmed().toLower(), tirnaksiz(satir.mid(esit + 1).trimmed()));
    }
    return out;
}

} // namespace

BaglantiAyarlari BaglantiAyarlariOku()
{
    const QString yol = configFilePath();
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
    const QByteArray icerik = dosya.readAll();
    dosya.close();
    QSettings s(yol, QSettings::IniFormat);
    if (s.status() != QSettings::NoError) {
        a.Hata = QStringLiteral("HATA: Yapılandırma dosyası okunamadı: ") + yol
               + QStringLiteral(" (dosya biçimi bozuk)! Dosyayı düzeltiniz ya da silip programı yeniden başlatınız...");
        return a;
    }
    const QHash<QString, QString> d = grupDegerleri(icerik, QStringLiteral("Database"));
    a.Surucu = d.value(QStringLiteral("driver")).trimmed().toUpper();
    a.Sunucu = d.value(QStringLiteral("server")).trimmed();
    a.Veritabani = d.value(QStringLiteral("database")).trimmed();
    a.Kullanici = d.value(QStringLiteral("user"));
    a.Sifre = d.value(QStringLiteral("password"));
    bool sayi = false;
    const int saniye = d.value(QStringLiteral("timeout")).trimmed().toInt(&sayi);
    if (sayi && saniye > 0)
        a.ZamanAsimi = saniye;
    return a;
}

SunucuAdresi SunucuAdresiCoz(const QString& yazilan)
{
    SunucuAdresi a;
    QString s = yazilan.trimmed();
    // HOST,PORT: the last comma (an IPv6 address has colons, never commas).
    static const QRegularExpression portlu(QStringLiteral(R"(^(.+?)\s*,\s*(\d{1,5})$)"));
    if (const auto m = portlu.match(s); m.hasMatch()) {
        a.port = m.captured(2).toInt();
        if (a.port < 1 || a.port > 65535)
            return a;
        s = m.captured(1);
    } else if (s.contains(u',')) {
        return a;
    }
    if (const qsizetype ters = s.indexOf(u'\\'); ters >= 0) {
        a.ornek = s.mid(ters + 1).trimmed();
        s = s.left(ters).trimmed();
        if (a.ornek.isEmpty() || a.ornek.contains(u'\\'))
            return a;
    }
    if (s.startsWith(u'[') && s.endsWith(u']'))
        s = s.mid(1, s.size() - 2);
    static const QRegularExpression ana(QStringLiteral(R"(^[A-Za-z0-9._:%-]+$)"));
    if (!ana.match(s).hasMatch())
        return a;
    a.ana = s;
    a.gecerli = true;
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
    const SunucuAdresi adres = SunucuAdresiCoz(a.Sunucu);
    // A port given names the server's listener itself; an instance alone is
    // looked up by FreeTDS in the form "HOST\INSTANCE".
    QString s = QStringLiteral("DRIVER={FreeTDS};SERVER=")
              + odbcDegeri(adres.port || adres.ornek.isEmpty() ? adres.ana : adres.ana + u'\\' + adres.ornek);
    if (adres.port)
        s += QStringLiteral(";PORT=") + QString::number(adres.port);
    // A fixed protocol version (SQL Server 2008 and later): probing for it
    // makes FreeTDS fall back to another protocol against a server that does
    // not answer, and then wait for good instead of ending at the time-out.
    s += QStringLiteral(";TDS_Version=7.3;DATABASE=") + odbcDegeri(a.Veritabani);
    // Exactly this spelling asks for the workstation's own (Kerberos) login;
    // any other spelling is an SQL login of that name.
    if (a.Kullanici == QStringLiteral("windowsdomainuser"))
        s += QStringLiteral(";Trusted_Connection=Yes");
    else
        s += QStringLiteral(";UID=") + odbcDegeri(a.Kullanici) + QStringLiteral(";PWD=") + odbcDegeri(a.Sifre);
    // Several result sets at once where the server allows it; the program
    // never relies on it (it reads every result before the next statement).
    return s + QStringLiteral(";APP=KELVOFATURA;ClientCharset=UTF-8;MARS_Connection=Yes");
}

std::unique_ptr<Connection> AyarlardakiVeritabaniniAc(const BaglantiAyarlari& a)
{
    if (a.Surucu == QStringLiteral("SQLSERVER"))
        return Connection::openOdbc(OdbcBaglantiDizesi(a), BackEnd::SqlServer, a.ZamanAsimi);
    return Connection::openSqlite(a.Veritabani.isEmpty() ? gomuluVeritabaniYolu() : a.Veritabani, false);
}

} // namespace kf
