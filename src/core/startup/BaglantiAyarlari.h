#pragma once
#include <QString>

namespace kf {

// The [Database] group of the configuration file.
struct BaglantiAyarlari {
    QString Surucu;     // "SQLITE" or "SQLSERVER"
    QString Sunucu;     // SQL Server host[\instance][,port]
    QString Veritabani; // database name, or the SQLite file
    QString Kullanici;  // "windowsdomainuser" selects integrated security
    QString Sifre;
    // Set when the configuration could not be read or written: the "HATA: "
    // message naming the file and the system's reason.
    QString Hata;
};

// Reads the connection settings. A missing file is written first (mode 0600)
// with the embedded database in the data folder, so a first start just works.
BaglantiAyarlari BaglantiAyarlariOku();
QString gomuluVeritabaniYolu();

// The ODBC connection string for SQL Server through FreeTDS. Every value is
// braced so that any character of a password (";", "}", "\"") survives.
QString OdbcBaglantiDizesi(const BaglantiAyarlari& a);
QString odbcDegeri(const QString& deger);

} // namespace kf
