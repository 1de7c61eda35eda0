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

bool DetayDegisti(const DetayDurumu& once, const DetayDurumu& sonra)
{
    return once.adet != sonra.adet || once.toplam != sonra.toplam;
}

} // namespace kf
