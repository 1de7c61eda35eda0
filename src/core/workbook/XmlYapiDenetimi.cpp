#include "core/workbook/XmlYapiDenetimi.h"

namespace kf {

std::optional<XmlYapiHatasi> XmlYapiDenetimi::hata() const
{
    if (!tarayici_.hata())
        return std::nullopt;
    switch (tarayici_.hata()->tur) {
    case soap::XmlIsaretAsimi::Derinlik:
        return XmlYapiHatasi::DerinIcIce;
    case soap::XmlIsaretAsimi::Parca:
    case soap::XmlIsaretAsimi::Oznitelik:
    case soap::XmlIsaretAsimi::OgeAdAlani:
    case soap::XmlIsaretAsimi::KapsamAdAlani:
        return XmlYapiHatasi::BuyukIsaret;
    case soap::XmlIsaretAsimi::Bildirim:
    case soap::XmlIsaretAsimi::Nul:
        break;
    }
    return XmlYapiHatasi::Bozuk;
}

} // namespace kf
