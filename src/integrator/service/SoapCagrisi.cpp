#include "integrator/service/SoapCagrisi.h"

#include "integrator/service/SoapHatalari.h"
#include "platform/soap/SoapCodecs.h"
#include "platform/soap/SoapLargeText.h"
#include "platform/soap/SoapReader.h"
#include "platform/soap/SoapWriter.h"
#include "platform/xml/XmlMarkupLimits.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <stdexcept>

namespace kf::integrator {

namespace {

const QString& kZarfNs = soap::kSoapEnvelopeNamespace;

// Fault, when the body is a well-formed envelope carrying one.
struct SoapFault {
    QString kod, metin, aktor, ayrinti;
};

// A long text stands in the body as a placeholder: read as its text.
QString icerikMetni(QXmlStreamReader& r, const soap::LargeTextBody& govde)
{
    const QString metin = r.readElementText(QXmlStreamReader::IncludeChildElements);
    return govde.text(metin).value_or(metin).trimmed();
}

SoapFault faultOku(QXmlStreamReader& r, const soap::LargeTextBody& govde)
{
    SoapFault f;
    while (r.readNextStartElement()) {
        if (r.name() == u"faultcode")
            f.kod = icerikMetni(r, govde);
        else if (r.name() == u"faultstring")
            f.metin = icerikMetni(r, govde);
        else if (r.name() == u"faultactor")
            f.aktor = icerikMetni(r, govde);
        else if (r.name() == u"detail")
            f.ayrinti = icerikMetni(r, govde);
        else
            r.skipCurrentElement();
    }
    return f;
}

bool faultMu(const QXmlStreamReader& r)
{
    return r.name() == u"Fault" && r.namespaceUri() == kZarfNs;
}

[[noreturn]] void faultAt(QXmlStreamReader& r, const soap::LargeTextBody& govde)
{
    const SoapFault f = faultOku(r, govde);
    throw ERemotableException(f.metin, f.kod, f.aktor, f.ayrinti);
}

// The parse error of a body that is not well formed, declares a document
// type or goes beyond the markup any answer has (attributes, namespace
// declarations: platform/xml/XmlMarkupLimits.h); empty when
// it can be read. Read to the end once before anything else looks at it, so
// that no entity of a declaration is ever expanded.
QString okunamazsa(const QByteArray& ham, soap::LargeTextBody& govde)
{
    if (const std::optional<QString> hata = xml::markupLimitFault(ham))
        return *hata;
    govde.device()->seek(0);
    QXmlStreamReader r(govde.device());
    try {
        soap::checkDocument(r);
    } catch (const soap::SoapParseError& e) {
        return e.message();
    }
    return {};
}

QString kimlikAdi(const QString& parametre)
{
    return parametre.contains(QLatin1String("ifre")) || parametre.contains(QLatin1String("assword"))
        ? QStringLiteral("Şifre")
        : QStringLiteral("Kullanıcı adı");
}

bool ogeMi(const QXmlStreamReader& r, const QString& ad, const QString& adAlani)
{
    return r.name() == ad && r.namespaceUri() == adAlani;
}

} // namespace

soap::TypeRef soapParametreTipi(const soap::TypeRegistry& tipler, SoapDegerTuru tur, const QString& tipAdi)
{
    switch (tur) {
    case SoapDegerTuru::Yok: return {};
    case SoapDegerTuru::Metin: return tipler.require(QStringLiteral("string"));
    case SoapDegerTuru::Int64: return tipler.require(QStringLiteral("long"));
    case SoapDegerTuru::Int32: return tipler.require(QStringLiteral("int"));
    case SoapDegerTuru::Mantiksal: return tipler.require(QStringLiteral("boolean"));
    case SoapDegerTuru::TarihSaat: return tipler.require(QStringLiteral("dateTime"));
    case SoapDegerTuru::Baytlar: return tipler.require(QStringLiteral("base64Binary"));
    case SoapDegerTuru::Tip: return tipler.require(tipAdi);
    }
    return {};
}

QByteArray soapIstekZarfi(const SoapArayuzu& arayuz, const soap::TypeRegistry& tipler, const SoapIslem& islem,
                          const std::vector<soap::Value>& degerler)
{
    if (degerler.size() != size_t(islem.parametreler.size()))
        throw std::invalid_argument(QStringLiteral("%1 takes %2 parameters, %3 given")
                                        .arg(islem.ad)
                                        .arg(islem.parametreler.size())
                                        .arg(degerler.size())
                                        .toStdString());
    // The writer leaves out what XML cannot carry; a credential must not
    // arrive changed, so one that would is refused here.
    for (qsizetype i = 0; i < islem.parametreler.size(); ++i) {
        const SoapParametre& p = islem.parametreler[i];
        const soap::Value& v = degerler[size_t(i)];
        if (p.kimlikBilgisi && v.kind() == soap::Value::Kind::String
            && soap::codec::xmlSafeText(v.asString()) != v.asString())
            throw ESOAPDomConvertError(QStringLiteral("%1 (%2) XML ile gönderilemeyen bir karakter (denetim karakteri "
                                                      "ya da yarım bir karakter) içeriyor; değiştirilerek "
                                                      "gönderilmedi. Ayarlardaki değeri düzeltin.")
                                           .arg(kimlikAdi(p.ad), p.oge));
    }
    QByteArray zarf;
    QXmlStreamWriter w(&zarf);
    w.writeStartDocument();
    w.writeNamespace(kZarfNs, QStringLiteral("SOAP-ENV"));
    w.writeNamespace(soap::kXsiNamespace, QStringLiteral("xsi"));
    w.writeNamespace(soap::kXsdNamespace, QStringLiteral("xsd"));
    w.writeStartElement(kZarfNs, QStringLiteral("Envelope"));
    w.writeStartElement(kZarfNs, QStringLiteral("Body"));
    w.writeStartElement(islem.ad);
    w.writeDefaultNamespace(arayuz.hedefAdAlani);
    try {
        for (qsizetype i = 0; i < islem.parametreler.size(); ++i) {
            const SoapParametre& p = islem.parametreler[i];
            soap::WriteOptions secenek;
            secenek.itemName = p.kalemAdi;
            secenek.registry = &tipler;
            soap::writeElement(w, p.adAlani.isEmpty() ? arayuz.hedefAdAlani : p.adAlani, p.oge,
                               soapParametreTipi(tipler, p.tur, p.tipAdi), degerler[size_t(i)], secenek);
        }
    } catch (const soap::SoapError& e) {
        soapDonusumHatasiAt(e);
    }
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return zarf;
}

soap::Value soapYanitiOku(const SoapArayuzu& arayuz, const soap::TypeRegistry& tipler, const SoapIslem& islem,
                          const soap::HttpResult& yanit, const QUrl& adres)
{
    if (!yanit.answered())
        httpHatasiAt(yanit, adres);
    // Read through placeholders for long runs of text: a large document in
    // the answer (base64 or escaped) costs what it reads to, not the reader's
    // UTF-16 copies of its text.
    soap::LargeTextBody govde(yanit.body);
    const QString bozuk = okunamazsa(yanit.body, govde);
    const bool basarili = yanit.status / 100 == 2;
    if (!basarili) {
        // A fault usually comes with status 500; anything else is an HTTP error.
        if (bozuk.isEmpty()) {
            govde.device()->seek(0);
            QXmlStreamReader r(govde.device());
            if (soap::toBodyContent(r) && faultMu(r))
                faultAt(r, govde);
        }
        httpHatasiAt(yanit, adres);
    }
    if (!bozuk.isEmpty())
        throw EDOMParseError(QStringLiteral("%1 yanıtı okunamadı: %2").arg(islem.ad, bozuk));

    govde.device()->seek(0);
    QXmlStreamReader r(govde.device());
    if (!soap::toBodyContent(r))
        throw ESOAPDomConvertError(QStringLiteral("%1 yanıtı bir SOAP zarfı değil.").arg(islem.ad));
    if (faultMu(r))
        faultAt(r, govde);
    // The answer is read by name and namespace: an element of another
    // namespace is another element, not this operation's answer.
    const QString yanitOgesi = islem.ad + QStringLiteral("Response");
    if (!ogeMi(r, yanitOgesi, arayuz.hedefAdAlani))
        throw ESOAPDomConvertError(QStringLiteral("%1 yanıtında {%2}%3 öğesi bekleniyordu, {%4}%5 geldi.")
                                       .arg(islem.ad, arayuz.hedefAdAlani, yanitOgesi, r.namespaceUri().toString(),
                                            r.name().toString()));
    if (!islem.sonucVar())
        return {};
    const QString sonucOgesi = islem.sonucOgesi();
    while (r.readNextStartElement()) {
        if (r.name() != sonucOgesi) {
            r.skipCurrentElement();
            continue;
        }
        if (r.namespaceUri() != arayuz.hedefAdAlani)
            throw ESOAPDomConvertError(QStringLiteral("%1 öğesi {%2} ad alanında bekleniyordu, {%3} ad alanında geldi.")
                                           .arg(sonucOgesi, arayuz.hedefAdAlani, r.namespaceUri().toString()));
        soap::Value v;
        try {
            soap::ReadOptions secenek;
            secenek.itemName = islem.sonucKalemAdi;
            // The service's own types cannot be nil where its description
            // says they are required; an answer that says otherwise is wrong.
            secenek.nilOnlyWhereNillable = true;
            secenek.largeText = &govde;
            v = soap::readElement(r, soapParametreTipi(tipler, islem.sonucTuru, islem.sonucTipAdi), secenek);
        } catch (const soap::SoapError& e) {
            soapDonusumHatasiAt(e);
        }
        if (v.isNull() && islem.sonucZorunlu)
            throw ESOAPDomConvertError(QStringLiteral("%1 öğesi boş (nil) geldi.").arg(sonucOgesi));
        return v;
    }
    if (islem.sonucZorunlu)
        throw ESOAPDomConvertError(QStringLiteral("Yanıtta %1 öğesi yok.").arg(sonucOgesi));
    return {};
}

soap::Value soapCagir(SoapIstemcisi& istemci, const SoapArayuzu& arayuz, const soap::TypeRegistry& tipler,
                      const SoapIslem& islem, const std::vector<soap::Value>& degerler)
{
    const QByteArray zarf = soapIstekZarfi(arayuz, tipler, islem, degerler);
    const QUrl adres = istemci.UcNokta();
    return soapYanitiOku(arayuz, tipler, islem, istemci.Tasima().post(adres, zarf, arayuz.soapAction(islem)), adres);
}

} // namespace kf::integrator
