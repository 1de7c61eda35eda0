#pragma once
#include "integrator/service/SoapArayuzu.h"
#include "platform/soap/SoapTypes.h"
#include "platform/soap/SoapValue.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace kf::standin {

// A SOAP 1.1 request, read by the interface's own tables: the operation
// element, the names of its children as they came, and the parameters as
// typed values, read by the same reader the client uses for answers.
struct SoapIstegi {
    QString islem;         // local name of the body's operation element
    QString adAlani;       // its namespace
    QStringList ogeler;    // local names of its child elements, in order
    QStringList ogeAdAlanlari;
    const integrator::SoapIslem* tanim = nullptr; // the operation, when the interface has it
    std::vector<soap::Value> degerler;            // by parameter position; null when absent

    const soap::Value& deger(const QString& parametre) const;
    QString metin(const QString& parametre) const; // a text parameter; empty when absent
};

// Reads a request against the interface. A body that is not well formed,
// declares a document type, is not a SOAP 1.1 envelope or carries a value of
// the wrong form gives nothing, and `hata` says why: by line and column and
// element name, never with the request's text. `icerikTuru` is the request's
// Content-Type, whose charset decides how a body without a byte-order mark
// is decoded.
std::optional<SoapIstegi> soapIstegiOku(const QByteArray& govde, const QByteArray& icerikTuru,
                                        const integrator::SoapArayuzu& arayuz, const soap::TypeRegistry& tipler,
                                        QString& hata);

// "<op>Response" in the interface's namespace, holding "<op>Result" written by
// the project's serializer from `sonuc` (no result element when there is none).
QByteArray soapYaniti(const integrator::SoapArayuzu& arayuz, const soap::TypeRegistry& tipler,
                      const integrator::SoapIslem& islem, const std::optional<soap::Value>& sonuc);
// The same with the result element holding `metin` as it stands, whatever the
// operation's result type: for answers a test wants malformed.
QByteArray soapYanitiHam(const integrator::SoapArayuzu& arayuz, const integrator::SoapIslem& islem,
                         const QString& metin);
QByteArray soapHataZarfi(const QString& kod, const QString& metin);

} // namespace kf::standin
