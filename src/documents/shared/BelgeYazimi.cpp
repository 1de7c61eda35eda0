#include "documents/shared/BelgeYazimi.h"

#include "core/DM1.h"

namespace kf {

DocumentWrite BelgeYazimi(TDM1& dm, const DocumentKind& tur, Dataset& belge, LastUpdate::When guncelleyen,
                          const Clock& saat)
{
    return DocumentWrite(*dm.ADOConnection1, tur, belge, {guncelleyen, dm.Kullanici.KullaniciLOGON, saat.now()});
}

} // namespace kf
