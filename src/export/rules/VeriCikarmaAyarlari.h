#pragma once
// Where the export dialog takes its folders and FTP server from: the settings
// row, and for a controlled firm that firm's own export settings.
#include "export/rules/VeriCikarmaIstegi.h"

namespace kf {

struct VeriCikarmaHedefi {
    QString dizin;
    bool yedeklensin = false;
    QString yedekDizin;
    bool ftpGonder = false;
    VeriCikarmaFtp ftp;
};

struct GenelVeriCikarmaAyarlari {
    bool satirVar = false; // the settings row exists
    VeriCikarmaHedefi hedef;
    bool hataliDevam = false;
};

// The settings row's export settings (FTFTPOTO as the upload's start state;
// the port as text, empty when it has none).
GenelVeriCikarmaAyarlari GenelVeriCikarmaAyarlariGetir();

// The dialog's folders and FTP fields once a firm is chosen: those of the
// settings row (the upload box as it was), replaced for a controlled firm by
// its own row's (a port it lacks shows "0"; the upload box ticked exactly
// when the firm has FTP settings of its own). No firm (0 or less) empties
// them all and unticks both boxes.
VeriCikarmaHedefi FirmaVeriCikarmaHedefi(qint64 firmaId, const VeriCikarmaHedefi& mevcut);

} // namespace kf
