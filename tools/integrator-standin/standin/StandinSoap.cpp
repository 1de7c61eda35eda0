#include "standin/StandinSoap.h"

#include "integrator/service/SoapCagrisi.h"
#include "platform/soap/SoapError.h"
#include "platform/soap/SoapLargeText.h"
#include "platform/soap/SoapReader.h"
#include "platform/soap/SoapWriter.h"
#include "platform/xml/XmlMarkupLimits.h"

#include <QStringDecoder>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <functional>

namespace kf::standin {

using integrator::SoapArayuzu;
using integrator::SoapIslem;

namespace {

const QString& kZarfNs = soap::kSoapEnvelopeNamespace;

QByteArray karakterKumesi(const QByteArray& icerikTuru)
{
    for (const QByteArray& parca : icerikTuru.split(';')) {
        const QByteArray p = parca.trimmed().toLower();
        if (p.startsWith("charset="))
            return p.mid(8).replace('"', "").trimmed();
    }
    return {};
}

// The request as text when its bytes alone do not say how to decode them: a
// UTF-16 body announced only by the Content-Type header. Otherwise nothing,
// and the reader goes by the byte-order mark and the XML declaration.
std::optional<QString> utf16Metni(const QByteArray& govde, const QByteArray& icerikTuru)
{
    const bool bom = govde.startsWith("\xFF\xFE") || govde.startsWith("\xFE\xFF");
    const QByteArray kume = karakterKumesi(icerikTuru);
    if (bom || !kume.startsWith("utf-16"))
        return std::nullopt;
    QStringDecoder d(kume == "utf-16le" ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
    return QString(d.decode(govde));
}

// The request as the reader reads it: UTF-16 text, or the bytes with their
// long runs of text (an attachment, an escaped document) standing as
// placeholders, read from the bytes when a value is one (SoapLargeText.h).
class IstekOkuyucu {
public:
    IstekOkuyucu(const QByteArray& govde, const QByteArray& icerikTuru)
        : m_ham(govde), m_metin(utf16Metni(govde, icerikTuru))
    {
        if (!m_metin)
            m_govde.emplace(govde);
    }
    std::optional<QString> isaretlemeHatasi() const
    {
        return m_metin ? xml::markupLimitFault(QStringView(*m_metin)) : xml::markupLimitFault(m_ham);
    }
    void yukle(QXmlStreamReader& r)
    {
        if (m_metin) {
            r.addData(*m_metin);
            return;
        }
        m_govde->device()->seek(0);
        r.setDevice(m_govde->device());
    }
    const soap::LargeTextBody* uzunMetin() const { return m_govde ? &*m_govde : nullptr; }

private:
    const QByteArray& m_ham;
    std::optional<QString> m_metin;
    std::optional<soap::LargeTextBody> m_govde;
};

QByteArray zarf(const std::function<void(QXmlStreamWriter&)>& icerik)
{
    QByteArray b;
    QXmlStreamWriter w(&b);
    w.writeStartDocument();
    w.writeNamespace(kZarfNs, QStringLiteral("soap"));
    w.writeNamespace(soap::kXsiNamespace, QStringLiteral("xsi"));
    w.writeNamespace(soap::kXsdNamespace, QStringLiteral("xsd"));
    w.writeStartElement(kZarfNs, QStringLiteral("Envelope"));
    w.writeStartElement(kZarfNs, QStringLiteral("Body"));
    icerik(w);
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return b;
}

const soap::Value kBos;

bool degerTipli(integrator::SoapDegerTuru t)
{
    using T = integrator::SoapDegerTuru;
    return t == T::Int64 || t == T::Int32 || t == T::Mantiksal || t == T::TarihSaat;
}

} // namespace

const soap::Value& SoapIstegi::deger(const QString& parametre) const
{
    if (!tanim)
        return kBos;
    for (qsizetype i = 0; i < tanim->parametreler.size(); ++i)
        if (tanim->parametreler[i].ad == parametre)
            return degerler[size_t(i)];
    return kBos;
}

QString SoapIstegi::metin(const QString& parametre) const
{
    const soap::Value& v = deger(parametre);
    return v.kind() == soap::Value::Kind::String ? v.asString() : QString();
}

std::optional<SoapIstegi> soapIstegiOku(const QByteArray& govde, const QByteArray& icerikTuru,
                                        const SoapArayuzu& arayuz, const soap::TypeRegistry& tipler, QString& hata)
{
    IstekOkuyucu kaynak(govde, icerikTuru);
    try {
        // The whole request is checked before any parameter is read: an
        // element of more attributes or namespace declarations than any
        // request has, or too many declarations in scope, a document type
        // (refused before any of its entities is expanded), a nesting no
        // request has, or anything that is not well formed.
        if (const std::optional<QString> fazla = kaynak.isaretlemeHatasi())
            throw soap::SoapParseError(soap::SoapParseError::Kind::NotWellFormed, {}, *fazla);
        {
            QXmlStreamReader denetim;
            kaynak.yukle(denetim);
            soap::checkDocument(denetim);
        }
        QXmlStreamReader r;
        kaynak.yukle(r);
        if (!soap::toBodyContent(r)) {
            hata = QStringLiteral("İstek bir SOAP 1.1 zarfı değil ya da gövdesinde işlem öğesi yok.");
            return std::nullopt;
        }
        SoapIstegi s;
        s.islem = r.name().toString();
        s.adAlani = r.namespaceUri().toString();
        if (s.adAlani == arayuz.hedefAdAlani)
            s.tanim = arayuz.islem(s.islem);
        if (s.tanim)
            s.degerler.resize(size_t(s.tanim->parametreler.size()));
        while (r.readNextStartElement()) {
            const qsizetype i = s.ogeler.size();
            s.ogeler << r.name().toString();
            s.ogeAdAlanlari << r.namespaceUri().toString();
            const integrator::SoapParametre* p =
                s.tanim && i < s.tanim->parametreler.size() ? &s.tanim->parametreler[i] : nullptr;
            if (!p || r.name() != p->oge
                || r.namespaceUri() != (p->adAlani.isEmpty() ? arayuz.hedefAdAlani : p->adAlani)) {
                r.skipCurrentElement();
                continue;
            }
            // A value-typed parameter (boolean, number, date) is required and
            // not nillable in the service's description: a nil there is a
            // malformed request, never a default (a nil isDraft is no draft).
            if (degerTipli(p->tur)) {
                const QStringView nil = r.attributes().value(soap::kXsiNamespace, QStringLiteral("nil"));
                if (nil == u"true" || nil == u"1")
                    throw soap::SoapError(QStringLiteral("%1 öğesi zorunludur; boş (xsi:nil) gönderilemez.").arg(p->oge));
            }
            soap::ReadOptions secenek;
            secenek.itemName = p->kalemAdi;
            secenek.nilOnlyWhereNillable = true; // as the service's own reader does
            secenek.largeText = kaynak.uzunMetin();
            s.degerler[size_t(i)] =
                soap::readElement(r, integrator::soapParametreTipi(tipler, p->tur, p->tipAdi), secenek);
        }
        return s;
    } catch (const soap::SoapError& e) {
        hata = QStringLiteral("İstek okunamadı: %1").arg(e.message());
        return std::nullopt;
    }
}

QByteArray soapYaniti(const SoapArayuzu& arayuz, const soap::TypeRegistry& tipler, const SoapIslem& islem,
                      const std::optional<soap::Value>& sonuc)
{
    return zarf([&](QXmlStreamWriter& w) {
        w.writeStartElement(islem.ad + QStringLiteral("Response"));
        w.writeDefaultNamespace(arayuz.hedefAdAlani);
        if (sonuc) {
            soap::WriteOptions secenek;
            secenek.itemName = islem.sonucKalemAdi;
            secenek.registry = &tipler;
            soap::writeElement(w, arayuz.hedefAdAlani, islem.sonucOgesi(),
                               integrator::soapParametreTipi(tipler, islem.sonucTuru, islem.sonucTipAdi), *sonuc,
                               secenek);
        }
        w.writeEndElement();
    });
}

QByteArray soapYanitiHam(const SoapArayuzu& arayuz, const SoapIslem& islem, const QString& metin)
{
    return zarf([&](QXmlStreamWriter& w) {
        w.writeStartElement(islem.ad + QStringLiteral("Response"));
        w.writeDefaultNamespace(arayuz.hedefAdAlani);
        w.writeStartElement(arayuz.hedefAdAlani, islem.sonucOgesi());
        soap::writeText(w, metin);
        w.writeEndElement();
        w.writeEndElement();
    });
}

QByteArray soapHataZarfi(const QString& kod, const QString& metin)
{
    return zarf([&](QXmlStreamWriter& w) {
        w.writeStartElement(kZarfNs, QStringLiteral("Fault"));
        w.writeTextElement(QStringLiteral("faultcode"), QStringLiteral("soap:") + kod);
        w.writeStartElement(QStringLiteral("faultstring"));
        soap::writeText(w, metin);
        w.writeEndElement();
        w.writeEmptyElement(QStringLiteral("detail"));
        w.writeEndElement();
    });
}

} // namespace kf::standin
