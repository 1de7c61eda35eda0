#include "core/address/FirmaKopyasi.h"

namespace kf {

SatirAtamalari FirmaKopyasiOlustur(const AdresTekType& adres, const FirmaSutunlari& s)
{
    SatirAtamalari a;
    const std::pair<const char*, const QString*> kopya[] = {
        {s.adi, &adres.Isim},           {s.cadde, &adres.Cadde},
        {s.postaKodu, &adres.PostaKodu}, {s.ilIlce, &adres.IlIlce},
        {s.vergiDairesi, &adres.VergiDairesi}, {s.vergiNo, &adres.VergiNo}};
    for (const auto& [sutun, deger] : kopya)
        if (sutun)
            a.push_back({QString::fromLatin1(sutun), *deger});
    return a;
}

} // namespace kf
