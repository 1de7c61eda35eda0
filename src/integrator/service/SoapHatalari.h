#pragma once
#include "platform/soap/SoapError.h"
#include "platform/soap/transport/SoapHttpTransport.h"

#include <QString>
#include <stdexcept>

namespace kf::integrator {

// Failures of an integrator call. Callers show the class name with the text
// ("<ClassName> hatası oluştu. Hata Mesajı : <Message>"), so each kind keeps
// the name the users and the integrator's support know.
class ESoapHatasi : public std::runtime_error {
public:
    explicit ESoapHatasi(const QString& message);
    virtual QString ClassName() const = 0;
    const QString& Message() const { return m_message; }
    // What the user is shown: "<ClassName> hatası oluştu. Hata Mesajı : <Message>".
    QString KullaniciMesaji() const;

private:
    QString m_message;
};

// No connection, a timeout, a TLS failure, or an HTTP error status that does
// not carry a SOAP fault.
class ESOAPHTTPException : public ESoapHatasi {
public:
    ESOAPHTTPException(const QString& message, int statusCode = 0);
    QString ClassName() const override { return QStringLiteral("ESOAPHTTPException"); }
    int StatusCode() const { return m_statusCode; }

private:
    int m_statusCode;
};

// A SOAP fault sent by the service; the message is its fault string.
class ERemotableException : public ESoapHatasi {
public:
    ERemotableException(const QString& faultString, const QString& faultCode = {},
                        const QString& faultActor = {}, const QString& faultDetail = {});
    QString ClassName() const override { return QStringLiteral("ERemotableException"); }
    const QString& FaultCode() const { return m_faultCode; }
    const QString& FaultActor() const { return m_faultActor; }
    const QString& FaultDetail() const { return m_faultDetail; }

private:
    QString m_faultCode;
    QString m_faultActor;
    QString m_faultDetail;
};

// An answer that is not well-formed XML.
class EDOMParseError : public ESoapHatasi {
public:
    using ESoapHatasi::ESoapHatasi;
    QString ClassName() const override { return QStringLiteral("EDOMParseError"); }
};

// Well-formed XML that does not read as the expected SOAP answer: no envelope
// or body, a missing required result, a value of the wrong form.
class ESOAPDomConvertError : public ESoapHatasi {
public:
    using ESoapHatasi::ESoapHatasi;
    QString ClassName() const override { return QStringLiteral("ESOAPDomConvertError"); }
};

// Raises ESOAPHTTPException for an exchange that brought no answer, or an
// answer whose status is not a success.
[[noreturn]] void httpHatasiAt(const soap::HttpResult& r, const QUrl& url);

// Raises the error the callers show for what the SOAP layer could not read or
// convert: EDOMParseError for XML that is not well formed, ESOAPDomConvertError
// for anything else. The layer's message, which names the element, is kept.
[[noreturn]] void soapDonusumHatasiAt(const soap::SoapError& e);

} // namespace kf::integrator
