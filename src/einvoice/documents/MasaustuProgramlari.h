#pragma once
// The desktop's own programs that the e-invoice documents are handed to: the
// program registered for a file (the PDF viewer, a file manager for a folder)
// and the mail program, through xdg-email. Tests put recorders in their place.

#include <QString>
#include <QStringList>
#include <functional>

namespace kf::einvoice {

struct MasaustuProgramlari {
    // Opens a file or folder with the program the desktop registers for it;
    // false when none could be started.
    std::function<bool(const QString& yol)> dosyaAc;
    // Runs xdg-email with the arguments and gives its exit status: 0 when the
    // mail program took the draft, 3 or 4 when none is registered or it
    // failed, -1 when xdg-email itself could not be started.
    std::function<int(const QStringList& argumanlar)> epostaTaslagi;

    // QDesktopServices and the xdg-email of the system.
    static MasaustuProgramlari Sistem();
};

} // namespace kf::einvoice
