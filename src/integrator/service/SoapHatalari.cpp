#include "integrator/service/SoapHatalari.h"

namespace kf::integrator {

ESoapHatasi::ESoapHatasi(const QString& message)
    : std::runtime_error(message.toStdString()), m_message(message)
{
}

QString ESoapHatasi::KullaniciMesaji() const
{
    return ClassName() + QStringLiteral(" hatası oluştu. Hata Mesajı : ") + m_message;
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

void httpHatasiAt(const soap::HttpResult& r, const QUrl& url)
{
    if (!r.answered())
        throw ESOAPHTTPException(r.errorText);
    throw ESOAPHTTPException(QStringLiteral("HTTP %1 %2 - URL: %3")
                                 .arg(r.status)
                                 .arg(QString::fromLatin1(r.reason), soap::displayAddress(url)),
                             r.status);
}

void soapDonusumHatasiAt(const soap::SoapError& e)
{
    const auto* okuma = dynamic_cast<const soap::SoapParseError*>(&e);
    if (okuma && okuma->kind() == soap::SoapParseError::Kind::NotWellFormed)
        throw EDOMParseError(e.message());
    throw ESOAPDomConvertError(e.message());
}

} // namespace kf::integrator
