#include "core/picklist/SecimYap.h"

#include "core/DM1.h"
#include "core/picklist/SecimDugmesi.h"
#include "core/picklist/TfrmSecim.h"

namespace kf {

QString SecimYap(const QString& ekranBaslik, const QString& tablo, const QString& listelenecek,
                 const QString& donecekAlan, const QString& mevcutDeger, bool trkli, int adresTuru)
{
    DM1->SecimEkranBaslik = ekranBaslik;
    DM1->SecimTablo = tablo;
    DM1->SecimListelenecek = listelenecek;
    DM1->SecimDonecekAlan = donecekAlan;
    DM1->SecimSonucu = mevcutDeger.trimmed();
    DM1->SecimTrkli = trkli;
    DM1->SecimAdresTuru = adresTuru;
    {
        TfrmSecim f;
        f.exec();
    }
    const QString secilen = DM1->SecimSonucu.trimmed();
    return secilen.isEmpty() ? mevcutDeger : secilen;
}

void SecimYap(const QString& ekranBaslik, const QString& tablo, const QString& listelenecek,
              const QString& donecekAlan, const QString& mevcutDeger, bool trkli, int adresTuru,
              QString& sonuc)
{
    sonuc = SecimYap(ekranBaslik, tablo, listelenecek, donecekAlan, mevcutDeger, trkli, adresTuru);
}

QString FirmaSecimYap(const QString& mevcut, int adresTuru)
{
    return DugmeSecimi(FirmaSecimDugmesi(nullptr, nullptr, adresTuru), mevcut);
}

std::function<QString(const QString&)> AdresSecimi(int adresTuru)
{
    return [adresTuru](const QString& mevcut) { return FirmaSecimYap(mevcut, adresTuru); };
}

} // namespace kf
