#pragma once
// A screen's action on its document, written through the document write
// (platform/DocumentWrite.h) by the user logged in to the data module, at the
// moment the action runs:
//
//     BelgeYazimi(dm_, kDekontBelgesi, Dekont(), LastUpdate::Always).run([&] { Detay().remove(); });
#include <QDateTime>

#include "platform/DocumentWrite.h"

namespace kf {
class TDM1;

DocumentWrite BelgeYazimi(TDM1& dm, const DocumentKind& tur, Dataset& belge, LastUpdate::When guncelleyen,
                          const QDateTime& simdi = QDateTime::currentDateTime());

} // namespace kf
