/*
 * Builds and reads UBL values as generic objects whose class is looked up by name in the
 * EntegratorTipleri registry, and throws a SoapError when the name is not registered. temelBilesen
 * fills the Text property by parsing the wire text, then sets attributes by matching their XML
 * names. icerik turns Text back into wire text.
 */
#include "integrator/ubl/UblValues.h"
#include "integrator/VeriTipleri.h"
#include "platform/soap/SoapError.h"
#include "platform/soap/SoapReader.h"
#include "platform/soap/SoapWriter.h"

namespace kf::integrator::ubl {

namespace {

const soap::ClassDesc& classOf(const QString& name)
{
    const soap::ClassDesc* cls = EntegratorTipleri().findClass(name);
    if (!cls)
        throw soap::SoapError(QStringLiteral("Remotable Type %1 not registered").arg(name));
    return *cls;
}

// Only properties flagged Attribute can match, so a text or element property with the same XML
// name is passed over; the first match wins.
const soap::PropertyDesc* byXmlName(const soap::ClassDesc& cls, const QString& xmlName)
{
    for (const soap::PropertyDesc* p : cls.properties())
        if (p->is(soap::Attribute) && p->xmlName == xmlName)
            return p;
    return nullptr;
}

} // namespace

soap::Value temelBilesen(const QString& element, const QString& content, Attributes attributes)
{
    // The element Name is registered under the class Name_, following the Name_ ("Name") spelling
    // in the tables.
    const soap::ClassDesc& cls = classOf(element == u"Name" ? QStringLiteral("Name_") : element);
    soap::Object obj(cls);
    const soap::PropertyDesc* text = cls.property(QStringLiteral("Text"));
    if (!text)
        throw soap::SoapError(QStringLiteral("%1 is not a basic component").arg(cls.name));
    // Content is parsed before any attribute is read, so bad content throws before an unknown
    // attribute is reported.
    obj.set(text->name, soap::parseValueText(text->type, content, element));
    for (const auto& [name, value] : attributes) {
        const soap::PropertyDesc* attr = byXmlName(cls, name);
        if (!attr)
            throw soap::SoapError(QStringLiteral("%1 has no attribute %2").arg(cls.name, name));
        // Attribute values are stored as strings whatever the property's declared type.
        obj.set(attr->name, soap::Value::string(value));
    }
    return soap::Value::object(std::move(obj));
}

soap::Object nesne(const QString& className)
{
    return soap::Object(classOf(className));
}

// Gives an empty string for a null value, a class without Text, or an unset or null Text.
QString icerik(const soap::Value& basicComponent)
{
    if (basicComponent.isNull())
        return {};
    const soap::Object& obj = basicComponent.asObject();
    const soap::PropertyDesc* text = obj.type().property(QStringLiteral("Text"));
    const soap::Value* v = text ? obj.get(text->name) : nullptr;
    return v && !v->isNull() ? soap::valueText(text->type, *v) : QString();
}

} // namespace kf::integrator::ubl
