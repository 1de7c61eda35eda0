#pragma once
#include <QString>
#include <memory>

namespace kf {
class Connection;

// The [Database] group of the configuration file.
struct BaglantiAyarlari {
    QString Surucu;     // "SQLITE" or "SQLSERVER"
    QString Sunucu;     // SQL Server: HOST, HOST,PORT, HOST\INSTANCE or an IPv6 address
    QString Veritabani; // database name, or the SQLite file
    QString Kullanici;  // "windowsdomainuser" selects integrated security
    QString Sifre;
    // Seconds to wait for the server to take the login ("Timeout"), given
    // to the driver as its login and connection time-out.
    int ZamanAsimi = 15;
    // Set when the configuration could not be read or written: the "HATA: "
    // message naming the file and the system's reason.
    QString Hata{};
};

// Reads the connection settings. A missing file is written first (mode 0600)
// with the embedded database in the data folder, so a first start just works.
// The values of [Database] are taken as typed: "HOST,1433" stays one text and
// "HOST\INSTANCE" keeps its backslash (a value in double quotes is unquoted).
BaglantiAyarlari BaglantiAyarlariOku();

// A server address as the office writes it.
struct SunucuAdresi {
    QString ana;   // host name or address (IPv6 without brackets)
    QString ornek; // named instance, empty for the default one
    int port = 0;  // 0: the instance's or the default port
    bool gecerli = false;
};
SunucuAdresi SunucuAdresiCoz(const QString& yazilan);
QString gomuluVeritabaniYolu();

// The ODBC connection string for SQL Server through FreeTDS. Every value is
// braced so that any character of a password (";", "}", "\"") survives. The
// server must be a valid address (SunucuAdresiCoz).
QString OdbcBaglantiDizesi(const BaglantiAyarlari& a);
QString odbcDegeri(const QString& deger);

// The configured database for the companion programs (the updater, the
// administrator's tool): the server, or the embedded file that must exist.
// Throws DbError when it cannot be opened.
std::unique_ptr<Connection> AyarlardakiVeritabaniniAc(const BaglantiAyarlari& a);

} // namespace kf
