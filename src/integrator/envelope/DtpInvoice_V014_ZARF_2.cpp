#include "integrator/envelope/DtpInvoice_V014_ZARF_2.h"
#include "integrator/xmlbind/XmlReading.h"

namespace kf::integrator::zarf {

ZarfDugumu::ZarfDugumu(xmlbind::Node node, QStringView tip) : m_node(node)
{
    if (node.isNull() || node.type().name != tip)
        throw xmlbind::BindingError(xmlbind::BindingError::Kind::NotAnEntry,
                                    QStringLiteral("IXML%1 istenen düğüm %2 tipinde")
                                        .arg(tip.toString(), node.isNull() ? QStringLiteral("boş") : node.type().className()));
}

IXMLInvoices GetInvoices(QDomDocument& doc)
{
    const xmlbind::Schema& schema = zarfSemasi();
    QDomElement root = doc.documentElement();
    if (root.isNull()) {
        root = doc.createElement(schema.options().rootName);
        doc.appendChild(root);
    } else if (!xmlbind::isRoot(schema, root)) {
        throw xmlbind::BindingError(xmlbind::BindingError::Kind::WrongRoot,
                                    QStringLiteral("Belgenin kök öğesi '%1', beklenen 'Invoices'").arg(root.tagName()));
    }
    return IXMLInvoices(xmlbind::Node(schema, schema.rootType(), root));
}

QList<xmlbind::Finding> zarfUygunlugu(const QDomDocument& doc)
{
    return xmlbind::checkConformance(zarfSemasi(), doc.documentElement());
}

QList<xmlbind::Finding> zarfUygunlugu(const QByteArray& xml)
{
    return zarfUygunlugu(xmlbind::readXml(xml));
}

} // namespace kf::integrator::zarf
