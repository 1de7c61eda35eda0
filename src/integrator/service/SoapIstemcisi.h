#pragma once
#include "platform/soap/transport/SoapHttpTransport.h"

#include <QString>
#include <QUrl>

namespace kf::integrator {

// The client object a service interface is bound through: either an endpoint
// address (URL), or a service description (WSDLLocation with Service and Port)
// from which the endpoint is read at the first call. Binding sends nothing.
class SoapIstemcisi {
public:
    QString URL;
    QString WSDLLocation;
    QString Service;
    QString Port;

    soap::SoapHttpTransport& Tasima() { return m_tasima; }
    void setZamanAsimiMs(int ms) { m_tasima.setTimeoutMs(ms); }

    // The endpoint of the calls; reads the service description when bound
    // through one. Throws an ESoapHatasi kind when it cannot.
    QUrl UcNokta();

    // One POST of a SOAP envelope to the endpoint.
    soap::HttpResult Gonder(const QByteArray& zarf, const QByteArray& soapAction);

private:
    soap::SoapHttpTransport m_tasima;
    QString m_cozulenWsdl;
    QUrl m_wsdlUcNoktasi;
};

} // namespace kf::integrator
