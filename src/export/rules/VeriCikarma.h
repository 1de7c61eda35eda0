#pragma once
// The export of one firm and period once its checks passed and the user
// confirmed it, read in one moment (ReadingMoment.h): counts the documents, stops or asks when a controlled firm's
// documents lack firm references (the list file is written first), writes the
// invoice and the debit-note package into the export folder as they are built
// and, when asked, copies them to the backup folder, and uploads the files
// just written (not the backups).
//
//     const VeriCikarmaSonucu s = VeriCikar(istek, {.referansUyarisi = …, .ilerleme = …});
//     showMessage(s.hata ? MessageKind::Error : MessageKind::Information, s.mesaj);
//
// A database error while a package is built is thrown (DbError): that package
// is not written; one written before it stays.
#include <QString>
#include <functional>

#include "export/rules/VeriCikarmaIstegi.h"

namespace kf {

struct VeriCikarmaAdimlari {
    // Shows the reference warning; with `devamSorusu` it asks (true: go on),
    // without it the export ends after the warning.
    std::function<bool(const QString& uyari, bool devamSorusu)> referansUyarisi;
    // The progress of the documents written, then of the bytes uploaded.
    std::function<void(int konum, int azami)> ilerleme;
    // The upload begins (true) or ends (false).
    std::function<void(bool ftp)> ftpDurumu;
};

struct VeriCikarmaSonucu {
    enum Durum {
        Bitti,     // the packages were written (or a write or the upload failed: `hata`)
        VeriYok,   // no document of the chosen kinds in the period
        Durduruldu // ended at the reference warning
    };
    Durum durum = Bitti;
    int fatura = 0; // documents written
    int dekont = 0;
    bool hata = false;
    QString mesaj; // the closing message; empty when the warning ended the export
};

VeriCikarmaSonucu VeriCikar(const VeriCikarmaIstegi& istek, const VeriCikarmaAdimlari& adimlar);

} // namespace kf
