#include "core/workbook/XmlYapiDenetimi.h"

namespace kf {

std::optional<XmlYapiHatasi> XmlYapiDenetimi::hata() const
{
    if (!tarayici_.fault())
        return std::nullopt;
    switch (tarayici_.fault()->kind) {
    case xml::XmlMarkupExcess::Depth:
        return XmlYapiHatasi::DerinIcIce;
    case xml::XmlMarkupExcess::Construct:
    case xml::XmlMarkupExcess::Attributes:
    case xml::XmlMarkupExcess::ElementNamespaces:
    case xml::XmlMarkupExcess::NamespacesInScope:
    case xml::XmlMarkupExcess::Elements:
        return XmlYapiHatasi::BuyukIsaret;
    case xml::XmlMarkupExcess::Encoding:
    case xml::XmlMarkupExcess::EncodingMismatch:
        return XmlYapiHatasi::Kodlama;
    case xml::XmlMarkupExcess::Doctype:
    case xml::XmlMarkupExcess::Nul:
        break;
    }
    return XmlYapiHatasi::Bozuk;
}

} // namespace kf
