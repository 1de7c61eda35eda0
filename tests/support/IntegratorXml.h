#pragma once
// Small helpers for the integrator binding tests: write a value through the
// registry and look at the XML with namespaces resolved.
#include "integrator/IntegratorNamespaces.h"
#include "integrator/VeriTipleri.h"
#include "integrator/types/OtherServiceClasses.h"
#include "platform/soap/SoapBinding.h"
#include <QDomDocument>
#include <gtest/gtest.h>

namespace kftest {

inline const kf::soap::TypeRegistry& reg()
{
    return kf::integrator::EntegratorTipleri();
}

inline QDomElement parsed(const QString& xml)
{
    QDomDocument doc;
    const auto ok = doc.setContent(xml, true);
    EXPECT_TRUE(ok) << xml.toStdString();
    return doc.documentElement();
}

template <class T>
QString writtenText(const T& value, const QString& ns = kf::integrator::kServisNamespace)
{
    QString out;
    QXmlStreamWriter xml(&out);
    kf::soap::writeTyped(xml, reg(), ns, QStringLiteral("value"), value);
    return out;
}

template <class T>
QDomElement written(const T& value)
{
    return parsed(writtenText(value));
}

inline QString writtenGeneric(const QString& ns, const QString& name, const QString& type, const kf::soap::Value& v)
{
    return kf::soap::elementToString(ns, name, reg().require(type), v, &reg());
}

inline QStringList childNames(const QDomElement& e)
{
    QStringList names;
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        names << c.localName();
    return names;
}

inline QDomElement child(const QDomElement& e, const QString& name,
                         const QString& ns = kf::integrator::kServisNamespace)
{
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        if (c.localName() == name && c.namespaceURI() == ns)
            return c;
    return {};
}

inline bool isNil(const QDomElement& e)
{
    return e.attributeNS(kf::soap::kXsiNamespace, QStringLiteral("nil")) == u"true" && e.text().isEmpty();
}

template <class T>
T readBack(const QString& xml)
{
    return kf::soap::fromValue<T>(kf::soap::readDocument(xml, kf::soap::typeOf<T>(reg())));
}

} // namespace kftest
