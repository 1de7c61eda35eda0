#include "einvoice/dp/DigitalPlanetFaturaGonder.h"

#include "einvoice/dp/DigitalPlanetZarfi.h"
#include "einvoice/dp/TfrmZarfXml.h"
#include "invoicing/screen/FaturaKomutArayuzleri.h"

namespace kf::einvoice {

void ZarfXmlGoster(QWidget* ust, const QString& xml)
{
    TfrmZarfXml pencere(xml, ust);
    pencere.exec();
}

void DigitalPlanet_FaturaGonder(FaturaEkrani& ekran, const ZarfGosterici& goster)
{
    const QString xml = QString::fromUtf8(ZarfXmlMetni(DigitalPlanetZarfiOlustur(ekran.Fatura(), ZarfAyarlari::DM1den())));
    goster(ekran.Pencere(), xml);
}

} // namespace kf::einvoice
