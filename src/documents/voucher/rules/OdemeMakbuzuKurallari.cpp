#include "documents/voucher/rules/OdemeMakbuzuKurallari.h"

namespace kf {

SatirAtamalari OdemeSatiriTemizle(int tur)
{
    const QVariant bos;
    SatirAtamalari s;
    if (tur != OdemeNakit)
        s.push_back({QStringLiteral("NAKITMAKBUZNO"), bos});
    if (tur != OdemeBanka) {
        s.push_back({QStringLiteral("BHBANKAADI"), bos});
        s.push_back({QStringLiteral("BHBANKAHESAPNO"), bos});
    }
    if (tur != OdemeCek) {
        s.push_back({QStringLiteral("CEKNO"), bos});
        s.push_back({QStringLiteral("CEKTAHSILTARIHI"), bos});
    }
    return s;
}

const DocumentKind kOdemeMakbuzuBelgesi{.key = "FTODEMEMAKBUZUID",
                                       .total = "TUTAR",
                                       .lineTable = "FTODEMEMAKBUZUDETAIL",
                                       .lineAmount = "TUTAR",
                                       .updater = "SONGUNCELLEYEN",
                                       .updatedAt = "SONGUNCELLEMEZAMANI"};

} // namespace kf
