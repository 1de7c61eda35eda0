#include "invoicing/screen/FaturaFirmaKopyasi.h"

namespace kf {

FirmaKopyasi FirmaKopyasiOlustur(const AdresTekType& adres, int efaturaTuru, FirmaKopyaKaynagi kaynak)
{
    FirmaKopyasi k;
    // An e-invoice takes the town and the district apart, below.
    k.atamalar = FirmaKopyasiOlustur(adres, {"FTADI", "FTCADDE", "FTPOSTAKODU", efaturaTuru > 0 ? nullptr : "FTILILCE",
                                             "FTVERGIDAIRESI", "FTVERGINO"});
    auto ata = [&k](const char* sutun, QVariant deger) {
        k.atamalar.push_back({QString::fromLatin1(sutun), std::move(deger)});
    };
    if (efaturaTuru > 0) {
        ata("FTILCE", adres.efatIlce);
        ata("FTILILCE", adres.efatIl);
        ata("FTULKE", adres.Ulke);
        ata("FTULKEISOA2KODU", adres.IsoA2Kodu);
    }
    // A firm that is no person leaves the person fields as they are.
    if (adres.GercekKisi) {
        ata("FTGERCEKKISI", true);
        ata("FTGERCEKKISIADI", adres.GercekKisiAdi);
        ata("FTGERCEKKISISOYADI", adres.GercekKisiSoyadi);
    }
    if (efaturaTuru == 2)
        ata("EARSIVEPOSTA", adres.EMail);
    else if (!(efaturaTuru == 0 && kaynak == FirmaKopyaKaynagi::SecimDugmesi))
        ata("EARSIVEPOSTA", QString());
    k.etiketSorulacak = efaturaTuru == 1 && !adres.VergiNo.isEmpty();
    return k;
}

SatirAtamalari HarcamaBirimiKopyasi(const AdresTekType& adres)
{
    return {{QStringLiteral("EFAKSIRKETADI"), adres.AK_Adi},
            {QStringLiteral("EFAKVERGINO"), adres.AK_VKN},
            {QStringLiteral("EFAKSEHIR"), adres.AK_Sehir},
            {QStringLiteral("EFAKULKEKODU"), adres.AK_Ulke}};
}

} // namespace kf
