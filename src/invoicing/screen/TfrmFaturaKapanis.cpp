// What closing the screen closes, after the closing question of the document
// screen (whose Yes runs the save with its checks).
#include "invoicing/screen/TfrmFatura.h"

#include "core/DM1.h"
#include "platform/Dataset.h"

namespace kf {

void TfrmFatura::closeDocument()
{
    for (Dataset* ds : {dm_.AQFtProjeKodu, dm_.AQFtFirmaReferans, dm_.AQFatura})
        if (ds)
            ds->close();
    if (Dataset* liste = dm_.AQFaturaListe; liste && liste->hasField(QStringLiteral("FTFATURATARIHI")))
        liste->field(QStringLiteral("FTFATURATARIHI")).setDisplayFormat(QStringLiteral("dd.mm.yyyy hh:mm:ss"));
}

} // namespace kf
