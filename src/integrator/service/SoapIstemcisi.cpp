#include "integrator/service/SoapIstemcisi.h"

#include "integrator/service/SoapHatalari.h"
#include "platform/soap/SoapReader.h"
#include "platform/xml/XmlMarkupLimits.h"

#include <QXmlStreamReader>

namespace kf::integrator {

namespace {

// soap:address/@location of the named port of the named service.
QUrl wsdlAdresi(const QByteArray& wsdl, const QString& servis, const QString& port)
{
    const QString wsdlNs = QStringLiteral("http://schemas.xmlsoap.org/wsdl/");
    if (const std::optional<QString> hata = xml::markupLimitFault(wsdl))
        throw EDOMParseError(QStringLiteral("Hizmet tanımı okunamadı: %1").arg(*hata));
    QXmlStreamReader r(wsdl);
    bool servisIcinde = false, portIcinde = false;
    QString adres;
    while (!r.atEnd()) {
        if (r.readNext() == QXmlStreamReader::DTD)
            throw EDOMParseError(QStringLiteral("Hizmet tanımı okunamadı: %1")
                                     .arg(soap::xmlErrorText(r, QStringLiteral("belge türü bildirimi (DOCTYPE) kabul edilmez"))));
        if (r.isStartElement()) {
            if (r.namespaceUri() == wsdlNs && r.name() == u"service")
                servisIcinde = r.attributes().value(QStringLiteral("name")) == servis;
            else if (servisIcinde && r.namespaceUri() == wsdlNs && r.name() == u"port")
                portIcinde = r.attributes().value(QStringLiteral("name")) == port;
            else if (portIcinde && r.name() == u"address" && adres.isEmpty())
                adres = r.attributes().value(QStringLiteral("location")).toString();
        } else if (r.isEndElement() && r.namespaceUri() == wsdlNs) {
            if (r.name() == u"service")
                servisIcinde = false;
            else if (r.name() == u"port")
                portIcinde = false;
        }
    }
    if (r.hasError())
        throw EDOMParseError(QStringLiteral("Hizmet tanımı okunamadı: %1").arg(soap::xmlErrorText(r)));
    if (adres.isEmpty())
        throw ESOAPDomConvertError(QStringLiteral("Hizmet tanımında %1 hizmetinin %2 portu bulunamadı.").arg(servis, port));
    return QUrl(adres);
}

} // namespace

QUrl SoapIstemcisi::UcNokta()
{
    if (WSDLLocation.isEmpty())
        return QUrl(URL);
    if (m_cozulenWsdl != WSDLLocation || !m_wsdlUcNoktasi.isValid()) {
        const QUrl wsdlUrl(WSDLLocation);
        const soap::HttpResult r = m_tasima.get(wsdlUrl);
        if (!r.answered() || r.status / 100 != 2)
            httpHatasiAt(r, wsdlUrl);
        m_wsdlUcNoktasi = wsdlAdresi(r.body, Service, Port);
        m_cozulenWsdl = WSDLLocation;
    }
    return m_wsdlUcNoktasi;
}

soap::HttpResult SoapIstemcisi::Gonder(const QByteArray& zarf, const QByteArray& soapAction)
{
    return m_tasima.post(UcNokta(), zarf, soapAction);
}

} // namespace kf::integrator
