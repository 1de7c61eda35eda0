#include "core/picklist/SecimYap.h"

#include "core/picklist/SecimDugmesi.h"
#include "core/picklist/TfrmSecim.h"

namespace kf {

QString SecimYap(const QString& ekranBaslik, const QString& tablo, const QString& listelenecek,
                 const QString& donecekAlan, const QString& mevcutDeger, bool trkli, int adresTuru)
{
    QString secilen;
    {
        TfrmSecim f({ekranBaslik, tablo, listelenecek, donecekAlan, mevcutDeger.trimmed(), trkli, adresTuru});
        f.exec();
        secilen = f.Sonuc().trimmed();
    }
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
