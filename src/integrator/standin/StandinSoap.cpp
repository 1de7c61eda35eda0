#include "integrator/standin/StandinSoap.h"

#include "platform/soap/SoapTypes.h"

#include <QXmlStreamWriter>

namespace kf::standin {

QDomElement SoapIstegi::oge(const QString& ad) const
{
    // Scans in document order and compares local names only, so with duplicate names the first
    // match wins and the namespace is ignored.
    for (const auto& e : ogeler)
        if (e.localName() == ad)
            return e;
    // A null element when nothing matches, so metin gives an empty string instead of failing.
    return {};
}

QString SoapIstegi::metin(const QString& ad) const
{
    return oge(ad).text();
}

std::optional<SoapIstegi> soapIstegiOku(const QByteArray& govde, QString& hata)
{
    SoapIstegi s;
    QString mesaj;
    int satir = 0;
    // Namespace processing is on so that localName and namespaceURI are filled in for the checks
    // below; on a parse error the parser's line and message go into hata.
    if (!s.belge.setContent(govde, true, &mesaj, &satir)) {
        hata = QStringLiteral("İstek XML olarak okunamadı (satır %1): %2").arg(satir).arg(mesaj);
        return std::nullopt;
    }
    const QDomElement zarf = s.belge.documentElement();
    // A SOAP 1.2 envelope or a bare payload root fails here, because both the local name and the
    // 1.1 envelope namespace must match.
    if (zarf.localName() != u"Envelope" || zarf.namespaceURI() != soap::kSoapEnvelopeNamespace) {
        hata = QStringLiteral("İstek bir SOAP 1.1 zarfı değil.");
        return std::nullopt;
    }
    QDomElement govdeOgesi;
    // Walks every child of Envelope, so a Header before Body is skipped; if several Body elements
    // appear, the last one is kept.
    for (QDomElement e = zarf.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        if (e.localName() == u"Body" && e.namespaceURI() == soap::kSoapEnvelopeNamespace)
            govdeOgesi = e;
    // A Body with no child element, such as an empty one or one holding only text, is reported as
    // having no operation.
    if (govdeOgesi.isNull() || govdeOgesi.firstChildElement().isNull()) {
        hata = QStringLiteral("SOAP zarfında işlem öğesi yok.");
        return std::nullopt;
    }
    // Only the first child element of Body is taken as the operation; any later siblings are
    // ignored.
    s.islemOgesi = govdeOgesi.firstChildElement();
    for (QDomElement e = s.islemOgesi.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        s.ogeler.append(e);
    return s;
}

namespace {
// Writes the XML declaration and the soap, xsi and xsd prefixes on Envelope, then Envelope and
// Body, and calls icerik between the Body start and end; icerik must close every element it opens,
// because the two end calls that follow close Body and Envelope.
QByteArray zarf(const std::function<void(QXmlStreamWriter&)>& icerik)
{
    QByteArray b;
    QXmlStreamWriter w(&b);
    w.writeStartDocument();
    w.writeNamespace(soap::kSoapEnvelopeNamespace, QStringLiteral("soap"));
    w.writeNamespace(soap::kXsiNamespace, QStringLiteral("xsi"));
    w.writeNamespace(soap::kXsdNamespace, QStringLiteral("xsd"));
    w.writeStartElement(soap::kSoapEnvelopeNamespace, QStringLiteral("Envelope"));
    w.writeStartElement(soap::kSoapEnvelopeNamespace, QStringLiteral("Body"));
    icerik(w);
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return b;
}
} // namespace

QByteArray soapYaniti(const QString& islem, const QString& adAlani, const SonucYazici& sonuc)
{
    return zarf([&](QXmlStreamWriter& w) {
        // The response element is unprefixed and takes adAlani as its default namespace. For
        // example, islem "GetInvoice" gives GetInvoiceResponse holding GetInvoiceResult.
        w.writeStartElement(islem + QStringLiteral("Response"));
        w.writeDefaultNamespace(adAlani);
        // An empty SonucYazici leaves the Response element with no children.
        if (sonuc) {
            // Unqualified: the default namespace of the response element applies.
            w.writeStartElement(islem + QStringLiteral("Result"));
            sonuc(w);
            w.writeEndElement();
        }
        w.writeEndElement();
    });
}

// Fault is in the SOAP envelope namespace, while its children are unqualified; kod gets the
// "soap:" prefix, so "Client" becomes "soap:Client", and detail is always written empty.
QByteArray soapHataZarfi(const QString& kod, const QString& metin)
{
    return zarf([&](QXmlStreamWriter& w) {
        w.writeStartElement(soap::kSoapEnvelopeNamespace, QStringLiteral("Fault"));
        w.writeTextElement(QStringLiteral("faultcode"), QStringLiteral("soap:") + kod);
        w.writeTextElement(QStringLiteral("faultstring"), metin);
        w.writeEmptyElement(QStringLiteral("detail"));
        w.writeEndElement();
    });
}

} // namespace kf::standin
