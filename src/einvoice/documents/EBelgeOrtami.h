#pragma once
// What the document preview, the XML viewers and the mail draft take from
// around them: the folder they write into, the desktop's programs, the save
// dialog and the integrator. The program uses the real ones; tests put in
// their own.

#include <QString>
#include <functional>

#include "einvoice/documents/MasaustuProgramlari.h"
#include "einvoice/send/EntegratorOturumu.h"

class QFile;
class QWidget;

namespace kf {
class FaturaEkrani;
}

namespace kf::einvoice {

// Asks where to save: the dialog's title and the proposed file name; an
// empty answer means cancelled.
using KayitYeriSorucu = std::function<QString(QWidget* ust, const QString& baslik, const QString& onerilenAd)>;

// The save dialog of the viewer ("xml dosyalar", default extension xml).
QString XmlKayitYeriSor(QWidget* ust, const QString& baslik, const QString& onerilenAd);

// Shows a whole XML text, too long for a message box: the UTF-8 file it was
// written to (of tens of megabytes where an invoice carries an attachment).
using XmlGosterici = std::function<void(QWidget* ust, QFile& xml)>;
// The scrollable viewer the envelope build uses, modal.
void XmlMetniGoster(QWidget* ust, QFile& xml);

struct EBelgeOrtami {
    // The folder below which the documents and the viewers' copies go.
    std::function<QString()> kokKlasor;
    MasaustuProgramlari masaustu = MasaustuProgramlari::Sistem();
    KayitYeriSorucu kayitYeri = &XmlKayitYeriSor;
    XmlGosterici xmlGoster = &XmlMetniGoster;
    // The integrator's address and account (the settings).
    std::function<EntegratorBaglantisi()> baglanti = &EntegratorBaglantisi::DM1den;
    // Builds and stores the copy of the invoice object as it was sent
    // (FTEFGIDENXML) without contacting the integrator.
    std::function<void(FaturaEkrani&)> gidenKopyasiUret;

    // The data folder, the system's programs and dialogs, the settings'
    // integrator and the send's copy mode.
    static EBelgeOrtami Program();
};

} // namespace kf::einvoice
