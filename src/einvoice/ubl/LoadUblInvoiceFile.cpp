#include "einvoice/ubl/LoadUblInvoiceFile.h"
#include "integrator/xmlbind/XmlNames.h"
#include "integrator/xmlbind/XmlReading.h"

namespace kf::einvoice::ubl {

IXMLInvoiceType LoadUblInvoiceFile(const QByteArray& xml)
{
    const xmlbind::Schema& schema = ublSemasi();
    QDomDocument doc = xmlbind::readXml(xml);
    const QDomElement root = doc.documentElement();
    if (!xmlbind::isRoot(schema, root))
        throw xmlbind::BindingError(xmlbind::BindingError::Kind::WrongRoot,
                                    QStringLiteral("Belgenin kök öğesi '%1', beklenen 'Invoice'")
                                        .arg(xmlbind::qualifiedName(root)));
    return IXMLInvoiceType(doc, xmlbind::Node(schema, schema.rootType(), root));
}

QList<xmlbind::Finding> ublUygunlugu(const IXMLInvoiceType& invoice)
{
    return xmlbind::checkConformance(ublSemasi(), invoice.node().element());
}

} // namespace kf::einvoice::ubl
