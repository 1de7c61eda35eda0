// Closing the screen, whatever closes it: a question when the row holds
// unsaved changes, then the screen's datasets are closed.
#include "invoicing/screen/TfrmFatura.h"

#include "core/DM1.h"
#include "platform/Dataset.h"
#include "platform/ui/Messages.h"

#include <QTimer>

namespace kf {

void TfrmFatura::done(int r)
{
    // A command waiting for the integrator writes into the row when the
    // answer comes: the screen stays until it has ended.
    if (kapaniyor_ || komutCalisiyor_)
        return;
    if (acildi_ && !KapanisSorusu())
        return; // the save stopped: the screen stays open on the offending field
    kapaniyor_ = true;
    TimerClose->stop();
    KapanisIsleri();
    QDialog::done(r);
}

bool TfrmFatura::KapanisSorusu()
{
    Dataset& f = Fatura();
    if (!f.isOpen() || !f.isEditing())
        return true;
    if (f.isModified() && askYesNo(QStringLiteral("UYARI: Değişiklikler kaydedilsin mi?")))
        return Kaydet();
    f.cancel();
    return true;
}

void TfrmFatura::KapanisIsleri()
{
    for (Dataset* ds : {dm_.AQFtProjeKodu, dm_.AQFtFirmaReferans, dm_.AQFatura})
        if (ds)
            ds->close();
    if (Dataset* liste = dm_.AQFaturaListe; liste && liste->hasField(QStringLiteral("FTFATURATARIHI")))
        liste->field(QStringLiteral("FTFATURATARIHI")).setDisplayFormat(QStringLiteral("dd.mm.yyyy hh:mm:ss"));
}

} // namespace kf
