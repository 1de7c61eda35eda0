#include "platform/soap/SoapReader.h"
#include "platform/soap/SoapLargeText.h"
#include "platform/soap/SoapCodecs.h"
#include "platform/soap/SoapError.h"
#include "platform/xml/XmlMarkupLimits.h"

namespace kf::soap {

namespace {

const QString kDtdRefused = QStringLiteral("belge türü bildirimi (DOCTYPE) kabul edilmez");

// Where the document went wrong, never what it said there: a parser's own
// text quotes the document ("Entity 'X' not declared"), and a request or an
// answer may carry a password at that place.
SoapParseError notWellFormed(const QXmlStreamReader& xml, const QString& reason = {})
{
    return SoapParseError(SoapParseError::Kind::NotWellFormed, {}, xmlErrorText(xml, reason));
}

QString describe(const TypeRef& type)
{
    if (type.kind == TypeRef::Kind::Enum)
        return type.en->name;
    switch (type.prim) {
    case Prim::String: return QStringLiteral("metin");
    case Prim::Int32:
    case Prim::Int64: return QStringLiteral("tam sayı");
    case Prim::Boolean: return QStringLiteral("mantıksal değer");
    case Prim::Decimal: return QStringLiteral("ondalık sayı");
    case Prim::DateTime: return QStringLiteral("tarih-saat");
    case Prim::Date: return QStringLiteral("tarih");
    case Prim::Time: return QStringLiteral("saat");
    case Prim::Bytes: return QStringLiteral("base64 verisi");
    }
    return {};
}

class Reader
{
public:
    Reader(QXmlStreamReader& xml, const ReadOptions& o)
        : m_xml(xml), m_nilOnlyWhereNillable(o.nilOnlyWhereNillable), m_large(o.largeText)
    {
    }

    Value element(const TypeRef& type, const QString& itemName)
    {
        const QString name = m_xml.name().toString();
        const QStringView nil = m_xml.attributes().value(kXsiNamespace, QStringLiteral("nil"));
        if (nil == u"true" || nil == u"1") {
            skip();
            return Value();
        }
        switch (type.kind) {
        case TypeRef::Kind::None:
            throw notRegistered(type);
        case TypeRef::Kind::Primitive:
        case TypeRef::Kind::Enum:
            return simple(type, text(), name);
        case TypeRef::Kind::Array:
            return array(type, itemName);
        case TypeRef::Kind::Class:
            return object(*type.cls, name);
        }
        return Value();
    }

private:
    // A placeholder of a long run is read from the body's bytes: base64 is
    // decoded from them, any other value reads the run's text (a number of
    // a hundred thousand digits too: an error quotes the text, never the
    // placeholder).
    Value simple(const TypeRef& type, const QString& text, const QString& name) const
    {
        if (m_large) {
            if (type.kind == TypeRef::Kind::Primitive && type.prim == Prim::Bytes) {
                if (const std::optional<QByteArrayView> run = m_large->run(text)) {
                    if (std::optional<QByteArray> bytes = decodeBase64Run(*run))
                        return Value::bytes(std::move(*bytes));
                    throw SoapParseError(SoapParseError::Kind::BadValue, name,
                                         QStringLiteral("\"%1\" öğesi okunamadı: geçerli bir %2 değil")
                                             .arg(name, describe(type)));
                }
            }
            if (std::optional<QString> metin = m_large->text(text))
                return parseValueText(type, *metin, name);
        }
        return parseValueText(type, text, name);
    }

    QXmlStreamReader::TokenType next()
    {
        const auto t = m_xml.readNext();
        if (t == QXmlStreamReader::Invalid || m_xml.hasError())
            throw notWellFormed(m_xml);
        if (t == QXmlStreamReader::DTD)
            throw notWellFormed(m_xml, kDtdRefused);
        return t;
    }

    void skip()
    {
        m_xml.skipCurrentElement();
        if (m_xml.hasError())
            throw notWellFormed(m_xml);
    }

    // The element's own text; child elements inside it are skipped. Text in
    // one piece comes as it stands (a placeholder for simple() to read);
    // pieces split by a comment or a CDATA section are joined as text.
    QString text()
    {
        QString out;
        int pieces = 0;
        for (;;) {
            const auto t = next();
            if (t == QXmlStreamReader::Characters) {
                if (++pieces == 1) {
                    out = m_xml.text().toString();
                } else {
                    if (pieces == 2)
                        out = resolved(out);
                    out += resolved(m_xml.text().toString());
                }
            } else if (t == QXmlStreamReader::StartElement) {
                skip();
            } else if (t == QXmlStreamReader::EndElement) {
                return out;
            }
        }
    }

    QString resolved(const QString& piece) const
    {
        if (m_large)
            if (std::optional<QString> metin = m_large->text(piece))
                return *metin;
        return piece;
    }

    // Items are in the wrapper's namespace.
    Value array(const TypeRef& type, const QString& itemName)
    {
        const QString ns = m_xml.namespaceUri().toString();
        Value::Array items;
        for (;;) {
            const auto t = next();
            if (t == QXmlStreamReader::EndElement)
                break;
            if (t != QXmlStreamReader::StartElement)
                continue;
            if (m_xml.namespaceUri() != ns || (!itemName.isEmpty() && m_xml.name() != itemName))
                skip();
            else
                items.push_back(element(type.arr->item, {}));
        }
        return Value::array(std::move(items));
    }

    Value object(const ClassDesc& cls, const QString& name)
    {
        Object obj(cls);
        const auto& props = cls.properties();
        const QXmlStreamAttributes attributes = m_xml.attributes();
        int textIndex = -1;
        for (size_t i = 0; i < props.size(); ++i) {
            const PropertyDesc& p = *props[i];
            if (p.is(Text))
                textIndex = int(i);
            if (p.is(Attribute) && attributes.hasAttribute(QString(), p.xmlName))
                obj.setSlot(int(i), parseValueText(p.type, attributes.value(QString(), p.xmlName).toString(),
                                                   name + u'@' + p.xmlName));
        }
        if (textIndex >= 0) {
            const QString content = text();
            const PropertyDesc& p = *props[size_t(textIndex)];
            if (!content.isEmpty() || p.type.prim == Prim::String)
                obj.setSlot(textIndex, simple(p.type, content, name));
            return Value::object(std::move(obj));
        }
        for (;;) {
            const auto t = next();
            if (t == QXmlStreamReader::EndElement)
                break;
            if (t != QXmlStreamReader::StartElement)
                continue;
            const int i = find(props, m_xml.namespaceUri(), m_xml.name());
            if (i < 0) {
                skip();
                continue;
            }
            const PropertyDesc& p = *props[size_t(i)];
            if (p.is(Repeated)) {
                Value entry = element(p.type.arr->item, {});
                std::optional<Value>& list = obj.slotRef(i);
                if (!list || list->isNull())
                    list = Value::array({});
                list->asArray().push_back(std::move(entry));
            } else {
                Value v = element(p.type, p.effectiveItemName());
                if (v.isNull() && nilRefused(p))
                    throw SoapParseError(SoapParseError::Kind::BadValue, p.xmlName,
                                         QStringLiteral("\"%1\" öğesi boş (nil) gelemez: %2 sınıfında zorunlu bir değer.")
                                             .arg(p.xmlName, cls.name));
                obj.setSlot(i, std::move(v));
            }
        }
        return Value::object(std::move(obj));
    }

    static int find(const std::vector<const PropertyDesc*>& props, QStringView ns, QStringView name)
    {
        for (size_t i = 0; i < props.size(); ++i) {
            const PropertyDesc& p = *props[i];
            if (p.is(Attribute) || p.is(Text))
                continue;
            if (p.xmlName == name && p.elementNamespace() == ns)
                return int(i);
        }
        return -1;
    }

    // Decimals and date-times may hold no object, so nil loses nothing there;
    // a number, a Boolean or a member would come back as its default.
    bool nilRefused(const PropertyDesc& p) const
    {
        if (p.is(Optional) || p.is(Nillable))
            return false;
        if (m_nilOnlyWhereNillable)
            return true;
        return p.type.kind == TypeRef::Kind::Enum
            || (p.type.kind == TypeRef::Kind::Primitive && p.type.prim != Prim::Decimal
                && p.type.prim != Prim::DateTime && p.type.prim != Prim::Date && p.type.prim != Prim::Time);
    }

    QXmlStreamReader& m_xml;
    bool m_nilOnlyWhereNillable;
    const LargeTextBody* m_large;
};

} // namespace

Value parseValueText(const TypeRef& type, const QString& text, const QString& element)
{
    auto bad = [&]() -> SoapParseError {
        // A long value is quoted by its start and its length.
        constexpr qsizetype kShown = 40;
        const QString shown = text.size() <= kShown
            ? text
            : QStringLiteral("%1…(%2 karakter)").arg(text.left(kShown)).arg(text.size());
        return SoapParseError(SoapParseError::Kind::BadValue, element,
                              QStringLiteral("\"%1\" öğesi okunamadı: \"%2\" geçerli bir %3 değil")
                                  .arg(element, shown, describe(type)));
    };
    if (type.kind == TypeRef::Kind::Enum) {
        const int ordinal = type.en->ordinalOfWire(QStringView(text).trimmed());
        if (ordinal < 0)
            throw bad();
        return Value::enumMember(ordinal);
    }
    if (type.kind != TypeRef::Kind::Primitive)
        throw SoapError(QStringLiteral("%1 is not a simple type").arg(type.name()));
    switch (type.prim) {
    case Prim::String: return Value::string(text);
    case Prim::Int32:
        if (auto v = codec::parseInt32(text)) return Value::int32(*v);
        break;
    case Prim::Int64:
        if (auto v = codec::parseInt64(text)) return Value::int64(*v);
        break;
    case Prim::Boolean:
        if (auto v = codec::parseBoolean(text)) return Value::boolean(*v);
        break;
    case Prim::Decimal:
        if (auto v = SoapDecimal::parse(text)) return Value::decimal(*v);
        break;
    case Prim::DateTime:
        if (auto v = codec::parseDateTime(text)) return Value::dateTime(*v);
        break;
    case Prim::Date:
        if (auto v = codec::parseDate(text)) return Value::date(*v);
        break;
    case Prim::Time:
        if (auto v = codec::parseTime(text)) return Value::time(*v);
        break;
    case Prim::Bytes:
        if (auto v = codec::parseBase64(text)) return Value::bytes(*v);
        break;
    }
    throw bad();
}

Value readElement(QXmlStreamReader& xml, const TypeRef& type, const ReadOptions& options)
{
    if (xml.hasError())
        throw notWellFormed(xml);
    if (!xml.isStartElement())
        throw SoapError(QStringLiteral("The reader is not at an element"));
    return Reader(xml, options).element(type, options.itemName);
}

bool toRootElement(QXmlStreamReader& xml)
{
    while (!xml.atEnd() && !xml.isStartElement()) {
        if (xml.readNext() == QXmlStreamReader::DTD)
            throw notWellFormed(xml, kDtdRefused);
    }
    if (xml.hasError())
        throw notWellFormed(xml);
    return xml.isStartElement();
}

bool toBodyContent(QXmlStreamReader& xml)
{
    if (!toRootElement(xml) || xml.name() != u"Envelope" || xml.namespaceUri() != kSoapEnvelopeNamespace)
        return false;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"Body" && xml.namespaceUri() == kSoapEnvelopeNamespace)
            return xml.readNextStartElement();
        xml.skipCurrentElement();
    }
    return false;
}

void checkDocument(QXmlStreamReader& xml)
{
    int depth = 0;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD: throw notWellFormed(xml, kDtdRefused);
        case QXmlStreamReader::StartElement:
            if (++depth > kMaxXmlDepth)
                throw notWellFormed(xml, QStringLiteral("öğeler %1 düzeyden derin iç içe").arg(kMaxXmlDepth));
            break;
        case QXmlStreamReader::EndElement: --depth; break;
        default: break;
        }
    }
    if (xml.hasError())
        throw notWellFormed(xml);
}

void checkMarkupLimits(QByteArrayView xml, qint64 maxElements)
{
    if (std::optional<QString> fault = xml::markupLimitFault(xml, maxElements))
        throw SoapParseError(SoapParseError::Kind::NotWellFormed, {}, *fault);
}

void checkMarkupLimits(QStringView xml, qint64 maxElements)
{
    if (std::optional<QString> fault = xml::markupLimitFault(xml, maxElements))
        throw SoapParseError(SoapParseError::Kind::NotWellFormed, {}, *fault);
}

QString xmlErrorText(const QXmlStreamReader& xml, const QString& reason)
{
    QString what = reason;
    if (what.isEmpty()) {
        switch (xml.error()) {
        case QXmlStreamReader::PrematureEndOfDocumentError: what = QStringLiteral("belge yarıda bitiyor"); break;
        case QXmlStreamReader::UnexpectedElementError: what = QStringLiteral("beklenmeyen öğe"); break;
        default: what = QStringLiteral("iyi biçimli XML değil"); break;
        }
    }
    return QStringLiteral("XML okunamadı (satır %1, sütun %2): %3").arg(xml.lineNumber()).arg(xml.columnNumber()).arg(what);
}

Value readDocument(const QString& xmlText, const TypeRef& type, const ReadOptions& options)
{
    checkMarkupLimits(QStringView(xmlText));
    QXmlStreamReader xml(xmlText);
    if (!toRootElement(xml))
        throw notWellFormed(xml, QStringLiteral("belgede öğe yok"));
    Value v = readElement(xml, type, options);
    checkDocument(xml);
    return v;
}

} // namespace kf::soap
