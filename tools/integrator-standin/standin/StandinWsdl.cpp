#include "standin/StandinWsdl.h"

#include "integrator/VeriTipleri.h"
#include "integrator/service/EFaturaEntegrasyon2Tanimi.h"
#include "integrator/service/SoapCagrisi.h"

#include <QMap>
#include <QXmlStreamWriter>

namespace kf::standin {

using integrator::SoapArayuzu;
using integrator::SoapDegerTuru;
using integrator::SoapIslem;
using integrator::SoapParametre;
using soap::PropertyDesc;
using soap::TypeRef;

namespace {

const QString kWsdl = QStringLiteral("http://schemas.xmlsoap.org/wsdl/");
const QString kWsdlSoap = QStringLiteral("http://schemas.xmlsoap.org/wsdl/soap/");
const QString& kXsd = soap::kXsdNamespace;

class WsdlYazici {
public:
    WsdlYazici(const SoapArayuzu& arayuz, const soap::TypeRegistry& tipler)
        : m_arayuz(arayuz), m_tipler(tipler), m_w(&m_cikti)
    {
        m_w.setAutoFormatting(true);
        adAlaniEkle(arayuz.hedefAdAlani);
        for (const auto& c : tipler.classes())
            adAlaniEkle(c.ns);
        for (const auto& a : tipler.arrays())
            adAlaniEkle(a.ns);
        for (const auto& e : tipler.enums())
            adAlaniEkle(e.ns);
        for (const auto& i : arayuz.islemler)
            for (const auto& p : i.parametreler)
                if (!p.adAlani.isEmpty())
                    adAlaniEkle(p.adAlani);
        globalOgeleriTopla();
    }

    QByteArray yaz(const QString& servis, const QString& port, const QString& adres)
    {
        const QString& tns = m_arayuz.hedefAdAlani;
        m_w.writeStartDocument();
        m_w.writeNamespace(kWsdl, QStringLiteral("wsdl"));
        m_w.writeNamespace(kWsdlSoap, QStringLiteral("soap"));
        m_w.writeNamespace(kXsd, QStringLiteral("s"));
        for (auto it = m_onekler.cbegin(); it != m_onekler.cend(); ++it)
            m_w.writeNamespace(it.key(), it.value());
        m_w.writeStartElement(kWsdl, QStringLiteral("definitions"));
        m_w.writeAttribute(QStringLiteral("targetNamespace"), tns);

        m_w.writeStartElement(kWsdl, QStringLiteral("types"));
        for (auto it = m_onekler.cbegin(); it != m_onekler.cend(); ++it)
            sema(it.key());
        m_w.writeEndElement();

        for (const SoapIslem& i : m_arayuz.islemler) {
            mesaj(i.ad + QStringLiteral("SoapIn"), i.ad);
            mesaj(i.ad + QStringLiteral("SoapOut"), i.ad + QStringLiteral("Response"));
        }

        m_w.writeStartElement(kWsdl, QStringLiteral("portType"));
        m_w.writeAttribute(QStringLiteral("name"), port);
        for (const SoapIslem& i : m_arayuz.islemler) {
            m_w.writeStartElement(kWsdl, QStringLiteral("operation"));
            m_w.writeAttribute(QStringLiteral("name"), i.ad);
            m_w.writeEmptyElement(kWsdl, QStringLiteral("input"));
            m_w.writeAttribute(QStringLiteral("message"), ad(tns, i.ad + QStringLiteral("SoapIn")));
            m_w.writeEmptyElement(kWsdl, QStringLiteral("output"));
            m_w.writeAttribute(QStringLiteral("message"), ad(tns, i.ad + QStringLiteral("SoapOut")));
            m_w.writeEndElement();
        }
        m_w.writeEndElement();

        m_w.writeStartElement(kWsdl, QStringLiteral("binding"));
        m_w.writeAttribute(QStringLiteral("name"), port);
        m_w.writeAttribute(QStringLiteral("type"), ad(tns, port));
        m_w.writeEmptyElement(kWsdlSoap, QStringLiteral("binding"));
        m_w.writeAttribute(QStringLiteral("transport"), QStringLiteral("http://schemas.xmlsoap.org/soap/http"));
        for (const SoapIslem& i : m_arayuz.islemler) {
            m_w.writeStartElement(kWsdl, QStringLiteral("operation"));
            m_w.writeAttribute(QStringLiteral("name"), i.ad);
            m_w.writeEmptyElement(kWsdlSoap, QStringLiteral("operation"));
            m_w.writeAttribute(QStringLiteral("soapAction"), QString::fromUtf8(m_arayuz.soapAction(i)));
            m_w.writeAttribute(QStringLiteral("style"), QStringLiteral("document"));
            for (const char* yon : {"input", "output"}) {
                m_w.writeStartElement(kWsdl, QLatin1String(yon));
                m_w.writeEmptyElement(kWsdlSoap, QStringLiteral("body"));
                m_w.writeAttribute(QStringLiteral("use"), QStringLiteral("literal"));
                m_w.writeEndElement();
            }
            m_w.writeEndElement();
        }
        m_w.writeEndElement();

        m_w.writeStartElement(kWsdl, QStringLiteral("service"));
        m_w.writeAttribute(QStringLiteral("name"), servis);
        m_w.writeStartElement(kWsdl, QStringLiteral("port"));
        m_w.writeAttribute(QStringLiteral("name"), port);
        m_w.writeAttribute(QStringLiteral("binding"), ad(tns, port));
        m_w.writeEmptyElement(kWsdlSoap, QStringLiteral("address"));
        m_w.writeAttribute(QStringLiteral("location"), adres);
        m_w.writeEndElement();
        m_w.writeEndElement();

        m_w.writeEndElement();
        m_w.writeEndDocument();
        return m_cikti;
    }

private:
    void adAlaniEkle(const QString& ns)
    {
        if (ns.isEmpty() || m_onekler.contains(ns))
            return;
        QString onek = m_tipler.prefix(ns);
        if (onek.isEmpty())
            onek = QStringLiteral("n%1").arg(m_onekler.size() + 1);
        m_onekler.insert(ns, onek);
    }

    QString ad(const QString& ns, const QString& yerel) const { return m_onekler.value(ns) + u':' + yerel; }

    QString tipAdi(const TypeRef& t) const
    {
        switch (t.kind) {
        case TypeRef::Kind::Primitive: return QStringLiteral("s:") + soap::primName(t.prim);
        case TypeRef::Kind::Class: return ad(t.cls->ns, t.cls->xmlName);
        case TypeRef::Kind::Array: return ad(t.arr->ns, t.arr->name);
        case TypeRef::Kind::Enum: return ad(t.en->ns, t.en->xmlName);
        case TypeRef::Kind::None: break;
        }
        return {};
    }

    // A property whose element is a global element of another module: that
    // element, declared once in its module's schema, typed as its first user
    // types it (a repeated one by its item).
    void globalOgeleriTopla()
    {
        for (const auto& c : m_tipler.classes())
            for (const PropertyDesc& p : c.ownProperties)
                if (p.is(soap::Reference)) {
                    const TypeRef t = p.is(soap::Repeated) ? p.type.arr->item : p.type;
                    if (!m_globaller[p.ns].contains(p.xmlName))
                        m_globaller[p.ns].insert(p.xmlName, t);
                }
        for (const SoapIslem& i : m_arayuz.islemler)
            for (const SoapParametre& p : i.parametreler)
                if (!p.adAlani.isEmpty() && !m_globaller[p.adAlani].contains(p.oge))
                    m_globaller[p.adAlani].insert(p.oge, integrator::soapParametreTipi(m_tipler, p.tur, p.tipAdi));
    }

    // The element of a wrapped array: the named array type when its items
    // travel under that type's own name and namespace, an inline type otherwise.
    void diziTipi(const TypeRef& t, const QString& ogeAdAlani, const QString& kalemAdi)
    {
        const QString kalem = kalemAdi.isEmpty() ? t.arr->itemName : kalemAdi;
        if (kalem == t.arr->itemName && ogeAdAlani == t.arr->ns) {
            m_w.writeAttribute(QStringLiteral("type"), tipAdi(t));
            m_w.writeEndElement();
            return;
        }
        m_w.writeStartElement(kXsd, QStringLiteral("complexType"));
        m_w.writeStartElement(kXsd, QStringLiteral("sequence"));
        kalemOgesi(kalem, t.arr->item);
        m_w.writeEndElement();
        m_w.writeEndElement();
        m_w.writeEndElement();
    }

    void kalemOgesi(const QString& kalem, const TypeRef& tip)
    {
        m_w.writeEmptyElement(kXsd, QStringLiteral("element"));
        m_w.writeAttribute(QStringLiteral("minOccurs"), QStringLiteral("0"));
        m_w.writeAttribute(QStringLiteral("maxOccurs"), QStringLiteral("unbounded"));
        m_w.writeAttribute(QStringLiteral("name"), kalem);
        m_w.writeAttribute(QStringLiteral("nillable"), QStringLiteral("true"));
        m_w.writeAttribute(QStringLiteral("type"), tipAdi(tip));
    }

    // One local element of a sequence. The element is left open for an
    // inline type; diziTipi or the closing below ends it.
    void yerelOge(const QString& isim, const TypeRef& t, const QString& ogeAdAlani, bool istegeBagli, bool nil,
                  bool nitelenmemis, const QString& kalemAdi)
    {
        m_w.writeStartElement(kXsd, QStringLiteral("element"));
        m_w.writeAttribute(QStringLiteral("minOccurs"), istegeBagli ? QStringLiteral("0") : QStringLiteral("1"));
        m_w.writeAttribute(QStringLiteral("maxOccurs"), QStringLiteral("1"));
        m_w.writeAttribute(QStringLiteral("name"), isim);
        if (nil)
            m_w.writeAttribute(QStringLiteral("nillable"), QStringLiteral("true"));
        if (nitelenmemis)
            m_w.writeAttribute(QStringLiteral("form"), QStringLiteral("unqualified"));
        if (t.kind == TypeRef::Kind::Array) {
            diziTipi(t, nitelenmemis ? QString() : ogeAdAlani, kalemAdi);
            return;
        }
        m_w.writeAttribute(QStringLiteral("type"), tipAdi(t));
        m_w.writeEndElement();
    }

    void referans(const QString& ns, const QString& isim, bool istegeBagli, bool coklu)
    {
        m_w.writeEmptyElement(kXsd, QStringLiteral("element"));
        m_w.writeAttribute(QStringLiteral("minOccurs"), istegeBagli ? QStringLiteral("0") : QStringLiteral("1"));
        m_w.writeAttribute(QStringLiteral("maxOccurs"), coklu ? QStringLiteral("unbounded") : QStringLiteral("1"));
        m_w.writeAttribute(QStringLiteral("ref"), ad(ns, isim));
    }

    void sinif(const soap::ClassDesc& c)
    {
        m_w.writeStartElement(kXsd, QStringLiteral("complexType"));
        m_w.writeAttribute(QStringLiteral("name"), c.xmlName);
        const PropertyDesc* metin = nullptr;
        QList<const PropertyDesc*> nitelikler;
        for (const PropertyDesc* p : c.properties()) {
            if (p->is(soap::Text))
                metin = p;
            else if (p->is(soap::Attribute))
                nitelikler << p;
        }
        if (metin) {
            m_w.writeStartElement(kXsd, QStringLiteral("simpleContent"));
            m_w.writeStartElement(kXsd, QStringLiteral("extension"));
            m_w.writeAttribute(QStringLiteral("base"), tipAdi(metin->type));
        } else {
            m_w.writeStartElement(kXsd, QStringLiteral("sequence"));
            for (const PropertyDesc* p : c.properties()) {
                if (p->is(soap::Text) || p->is(soap::Attribute))
                    continue;
                const bool istegeBagli = p->is(soap::Optional);
                if (p->is(soap::Reference)) {
                    referans(p->ns, p->xmlName, istegeBagli || p->is(soap::Repeated), p->is(soap::Repeated));
                } else if (p->is(soap::Repeated)) {
                    m_w.writeEmptyElement(kXsd, QStringLiteral("element"));
                    m_w.writeAttribute(QStringLiteral("minOccurs"), QStringLiteral("0"));
                    m_w.writeAttribute(QStringLiteral("maxOccurs"), QStringLiteral("unbounded"));
                    m_w.writeAttribute(QStringLiteral("name"), p->xmlName);
                    m_w.writeAttribute(QStringLiteral("type"), tipAdi(p->type.arr->item));
                } else {
                    // What the writer may send as nil: a nillable property, or an
                    // optional object specified without one.
                    const bool nil = p->is(soap::Nillable)
                        || (istegeBagli && p->type.kind == TypeRef::Kind::Class);
                    yerelOge(p->xmlName, p->type, p->elementNamespace(), istegeBagli, nil, p->is(soap::Unqualified),
                             p->effectiveItemName());
                }
            }
            m_w.writeEndElement();
        }
        for (const PropertyDesc* p : std::as_const(nitelikler)) {
            m_w.writeEmptyElement(kXsd, QStringLiteral("attribute"));
            m_w.writeAttribute(QStringLiteral("name"), p->xmlName);
            m_w.writeAttribute(QStringLiteral("type"), tipAdi(p->type));
        }
        if (metin) {
            m_w.writeEndElement();
            m_w.writeEndElement();
        }
        m_w.writeEndElement();
    }

    void dizi(const soap::ArrayDesc& a)
    {
        m_w.writeStartElement(kXsd, QStringLiteral("complexType"));
        m_w.writeAttribute(QStringLiteral("name"), a.name);
        m_w.writeStartElement(kXsd, QStringLiteral("sequence"));
        kalemOgesi(a.itemName, a.item);
        m_w.writeEndElement();
        m_w.writeEndElement();
    }

    void numaralama(const soap::EnumDesc& e)
    {
        m_w.writeStartElement(kXsd, QStringLiteral("simpleType"));
        m_w.writeAttribute(QStringLiteral("name"), e.xmlName);
        m_w.writeStartElement(kXsd, QStringLiteral("restriction"));
        m_w.writeAttribute(QStringLiteral("base"), QStringLiteral("s:string"));
        for (const QString& uye : e.wireNames) {
            m_w.writeEmptyElement(kXsd, QStringLiteral("enumeration"));
            m_w.writeAttribute(QStringLiteral("value"), uye);
        }
        m_w.writeEndElement();
        m_w.writeEndElement();
    }

    // A parameter is optional where .NET makes it so: texts, byte arrays,
    // objects and arrays may be left out, plain values may not.
    static bool parametreIstegeBagli(const SoapParametre& p, const TypeRef& t)
    {
        if (p.tur == SoapDegerTuru::Metin || p.tur == SoapDegerTuru::Baytlar)
            return true;
        return t.kind == TypeRef::Kind::Class || t.kind == TypeRef::Kind::Array;
    }

    void islemOgeleri(const SoapIslem& i)
    {
        const QString& tns = m_arayuz.hedefAdAlani;
        m_w.writeStartElement(kXsd, QStringLiteral("element"));
        m_w.writeAttribute(QStringLiteral("name"), i.ad);
        m_w.writeStartElement(kXsd, QStringLiteral("complexType"));
        m_w.writeStartElement(kXsd, QStringLiteral("sequence"));
        for (const SoapParametre& p : i.parametreler) {
            const TypeRef t = integrator::soapParametreTipi(m_tipler, p.tur, p.tipAdi);
            if (!p.adAlani.isEmpty())
                referans(p.adAlani, p.oge, true, false);
            else
                yerelOge(p.oge, t, tns, parametreIstegeBagli(p, t), false, false, p.kalemAdi);
        }
        m_w.writeEndElement();
        m_w.writeEndElement();
        m_w.writeEndElement();

        m_w.writeStartElement(kXsd, QStringLiteral("element"));
        m_w.writeAttribute(QStringLiteral("name"), i.ad + QStringLiteral("Response"));
        m_w.writeStartElement(kXsd, QStringLiteral("complexType"));
        m_w.writeStartElement(kXsd, QStringLiteral("sequence"));
        if (i.sonucVar())
            yerelOge(i.sonucOgesi(), integrator::soapParametreTipi(m_tipler, i.sonucTuru, i.sonucTipAdi), tns,
                     !i.sonucZorunlu, false, false, i.sonucKalemAdi);
        m_w.writeEndElement();
        m_w.writeEndElement();
        m_w.writeEndElement();
    }

    void sema(const QString& ns)
    {
        m_w.writeStartElement(kXsd, QStringLiteral("schema"));
        m_w.writeAttribute(QStringLiteral("elementFormDefault"), QStringLiteral("qualified"));
        m_w.writeAttribute(QStringLiteral("targetNamespace"), ns);
        for (auto it = m_onekler.cbegin(); it != m_onekler.cend(); ++it) {
            if (it.key() == ns)
                continue;
            m_w.writeEmptyElement(kXsd, QStringLiteral("import"));
            m_w.writeAttribute(QStringLiteral("namespace"), it.key());
        }
        if (ns == m_arayuz.hedefAdAlani)
            for (const SoapIslem& i : m_arayuz.islemler)
                islemOgeleri(i);
        const auto globaller = m_globaller.value(ns);
        for (auto it = globaller.cbegin(); it != globaller.cend(); ++it) {
            m_w.writeEmptyElement(kXsd, QStringLiteral("element"));
            m_w.writeAttribute(QStringLiteral("name"), it.key());
            m_w.writeAttribute(QStringLiteral("type"), tipAdi(it.value()));
        }
        for (const auto& c : m_tipler.classes())
            if (c.ns == ns)
                sinif(c);
        for (const auto& a : m_tipler.arrays())
            if (a.ns == ns)
                dizi(a);
        for (const auto& e : m_tipler.enums())
            if (e.ns == ns)
                numaralama(e);
        m_w.writeEndElement();
    }

    void mesaj(const QString& isim, const QString& oge)
    {
        m_w.writeStartElement(kWsdl, QStringLiteral("message"));
        m_w.writeAttribute(QStringLiteral("name"), isim);
        m_w.writeEmptyElement(kWsdl, QStringLiteral("part"));
        m_w.writeAttribute(QStringLiteral("name"), QStringLiteral("parameters"));
        m_w.writeAttribute(QStringLiteral("element"), ad(m_arayuz.hedefAdAlani, oge));
        m_w.writeEndElement();
    }

    const SoapArayuzu& m_arayuz;
    const soap::TypeRegistry& m_tipler;
    QByteArray m_cikti;
    QXmlStreamWriter m_w;
    QMap<QString, QString> m_onekler; // namespace -> prefix
    QMap<QString, QMap<QString, TypeRef>> m_globaller; // namespace -> element -> type
};

} // namespace

QByteArray wsdlYaz(const SoapArayuzu& arayuz, const soap::TypeRegistry& tipler, const QString& servis,
                   const QString& port, const QString& adres)
{
    return WsdlYazici(arayuz, tipler).yaz(servis, port, adres);
}

QByteArray standinWsdl(const QString& adres)
{
    return wsdlYaz(integrator::EFaturaEntegrasyon2Soap_Tanimi(), integrator::EntegratorTipleri(),
                   QLatin1String(integrator::kEFaturaServisAdi), QLatin1String(integrator::kEFaturaPortAdi), adres);
}

} // namespace kf::standin
