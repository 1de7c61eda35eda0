#include "integrator/service/SoapHatalari.h"

namespace kf {

ESoapHatasi::ESoapHatasi(const QString& message)
    : std::runtime_error(message.toStdString()), m_message(message)
{
}

ESOAPHTTPException::ESOAPHTTPException(const QString& message, int statusCode)
    : ESoapHatasi(message), m_statusCode(statusCode)
{
}

ERemotableException::ERemotableException(const QString& faultString, const QString& faultCode,
                                         const QString& faultActor, const QString& faultDetail)
    : ESoapHatasi(faultString), m_faultCode(faultCode), m_faultActor(faultActor), m_faultDetail(faultDetail)
{
}

} // namespace kf
