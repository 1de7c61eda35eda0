#pragma once
#include "integrator/service/SoapArayuzu.h"
#include "integrator/service/SoapIstemcisi.h"
#include "platform/soap/SoapTypes.h"
#include "platform/soap/SoapValue.h"

#include <vector>

namespace kf::integrator {

// The registered type of a parameter or result.
soap::TypeRef soapParametreTipi(const soap::TypeRegistry& tipler, SoapDegerTuru tur, const QString& tipAdi);

// The request envelope of one operation: the operation element in the target
// namespace holding one element per parameter, in declaration order.
QByteArray soapIstekZarfi(const SoapArayuzu& arayuz, const soap::TypeRegistry& tipler, const SoapIslem& islem,
                          const std::vector<soap::Value>& degerler);

// Reads the answer of one operation: its result (null when the operation has
// none or an optional result element is missing), or the matching ESoapHatasi.
// The response and result elements must be in the interface's target
// namespace, nil stands only where the description allows it, and a document
// type declaration is refused before anything is read.
soap::Value soapYanitiOku(const SoapArayuzu& arayuz, const soap::TypeRegistry& tipler, const SoapIslem& islem,
                          const soap::HttpResult& yanit, const QUrl& adres);

// One synchronous call: envelope, POST with the operation's SOAPAction, answer.
soap::Value soapCagir(SoapIstemcisi& istemci, const SoapArayuzu& arayuz, const soap::TypeRegistry& tipler,
                      const SoapIslem& islem, const std::vector<soap::Value>& degerler);

} // namespace kf::integrator
