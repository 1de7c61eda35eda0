#pragma once
// A screen's action on its document, written through the document write
// (platform/DocumentWrite.h) by the user logged in to the data module, at the
// moment the screen's clock reads when the action runs:
//
//     BelgeYazimi(dm_, kDekontBelgesi, Dekont(), LastUpdate::Always, Pencereler.Saat).run([&] { Detay().remove(); });
#include "platform/Clock.h"
#include "platform/DocumentWrite.h"

namespace kf {
class TDM1;

DocumentWrite BelgeYazimi(TDM1& dm, const DocumentKind& tur, Dataset& belge, LastUpdate::When guncelleyen,
                          const Clock& saat);

} // namespace kf
