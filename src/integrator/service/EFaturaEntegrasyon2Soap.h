#pragma once
#include "integrator/service/SoapArayuzu.h"
#include "integrator/service/SoapIstemcisi.h"
#include "integrator/types/InvoiceClasses.h"
#include "platform/soap/SoapValue.h"

#include <QByteArray>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace kf::integrator {

// The port type EFaturaEntegrasyon2Soap bound to one client object. Every
// operation is reachable through Cagir; the ones the program uses have typed
// members. Each call is synchronous and raises an ESoapHatasi kind when it
// fails (transport, HTTP status, SOAP fault, unreadable answer).
class EFaturaEntegrasyon2Soap {
public:
    explicit EFaturaEntegrasyon2Soap(std::shared_ptr<SoapIstemcisi> istemci);

    SoapIstemcisi& Istemci() { return *m_istemci; }
    const SoapArayuzu& Arayuz() const;

    // Any operation by name, parameters in declaration order (the token first
    // where the operation takes one). Returns the result, null when the
    // operation has none or its optional result element is missing.
    soap::Value Cagir(const QString& islem, const std::vector<soap::Value>& parametreler);

    QString OturumAc(const QString& kullaniciAdi, const QString& kullaniciSifresi);
    QStringList EtiketGetir(const QString& token, const QString& kimlikNo, bool isDespatchAdvice);
    qint64 EArsivKalanKontorSorgula(const QString& token);
    qint64 EFaturaKalanKontorSorgula(const QString& token);
    qint64 FaturaGonder(const QString& token, const Invoice& invoice, bool isDraft);
    // No object when the answer carries no result element.
    std::optional<Invoice> GidenFaturaDurumSorgula(const QString& token, qint64 faturaNo);
    std::optional<Invoice> GidenFaturaOku(const QString& token, qint64 faturaNo);
    // An invoice without InvoiceId is an unreadable answer (ESOAPDomConvertError).
    std::optional<Invoice> GidenFaturaOkuByInvoiceRef(const QString& token, const QString& invoiceRef);
    QByteArray GidenFaturaPdfAl(const QString& token, qint64 faturaNo);
    QByteArray EarsivImzaliPdfAl(const QString& token, qint64 faturaNo);
    void TaslakFaturaOnayla(const QString& token, qint64 faturaNo);
    void EarsivFaturaIptalEt(const QString& token, qint64 faturaNo);
    void TaslakFaturaIptalEt(const QString& token, qint64 faturaNo);
    void HataliFaturaTekrarGonder(const QString& token, qint64 invoiceId);

private:
    std::optional<Invoice> faturaOku(const QString& islem, const soap::Value& anahtar, const QString& token);

    std::shared_ptr<SoapIstemcisi> m_istemci;
};

// Binds the interface to an address; sends nothing. An empty address means the
// production endpoint (its service description with wsdl true); any other
// address is used as given. With wsdl true the address is the location of the
// service description, whose port EFaturaEntegrasyon2Soap gives the endpoint.
// A client object passed in is configured and shared; without one a new client
// lives as long as the interface.
std::shared_ptr<EFaturaEntegrasyon2Soap> EFaturaEntegrasyon2ServisiGetir(bool wsdl = false, const QString& adres = {},
                                                                         std::shared_ptr<SoapIstemcisi> istemci = {});

// The address setting as callers pass it: blanks and control characters
// removed at both ends.
QString EntegratorAdresiKirp(const QString& adres);

} // namespace kf::integrator
