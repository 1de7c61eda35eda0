#pragma once
// What the export dialog hands to the export: the period, the firm, the kinds
// of package, the folders and the FTP server, as the user left them.
#include <QDate>
#include <QString>

#include "core/settings/FtpBaglantiTesti.h"

namespace kf {

using VeriCikarmaFtp = FtpAyarlari;

struct VeriCikarmaIstegi {
    QDate ilkGun;
    QDate sonGun;
    qint64 firmaId = 0;
    bool faturalar = true;
    bool dekontlar = true;
    QString dizin;      // export folder
    bool yedeklensin = false;
    QString yedekDizin; // backup folder
    bool ftpGonder = false;
    VeriCikarmaFtp ftp;
    bool hataliDevam = false; // the export may go on when documents lack firm references
};

} // namespace kf
