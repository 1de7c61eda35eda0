#pragma once
#include "einvoice/ubl/UblTablosu.h"
#include "integrator/xmlbind/BoundNode.h"
#include "integrator/xmlbind/Conformance.h"
#include <QByteArray>
#include <QDomDocument>

namespace kf::einvoice::ubl {

// The root of a loaded UBL-TR invoice. It keeps its document alive: the
// document lives as long as the last copy of the root.
class IXMLInvoiceType
{
public:
    // The root as a bound node: every entry of the binding, reached by its name
    // ("cbc:UUID", "cac:AccountingCustomerParty" ...) through the generic node.
    xmlbind::Node& node() { return m_node; }
    const xmlbind::Node& node() const { return m_node; }
    // The root element with its attributes and subtree, as XML text.
    QString xml() const { return m_node.xml(); }

private:
    friend IXMLInvoiceType LoadUblInvoiceFile(const QByteArray&);
    IXMLInvoiceType(QDomDocument doc, xmlbind::Node root) : m_doc(std::move(doc)), m_node(root) {}

    QDomDocument m_doc;
    xmlbind::Node m_node;
};

// Loads the UBL text of an invoice (the bytes of EFATURAUBLXML). The root must
// be named "Invoice", with or without a prefix, in any namespace. Loading adds
// nothing to the document. Throws xmlbind::BindingError: NotXml for bytes that
// are not well-formed XML or that carry a document type declaration, WrongRoot
// for another root (a credit note, say).
IXMLInvoiceType LoadUblInvoiceFile(const QByteArray& xml);

// The conformance walk of a loaded invoice. Elements beyond the binding's
// subset come back as unbound, a second occurrence of a single entry as
// repeated; neither is an error of the document.
QList<xmlbind::Finding> ublUygunlugu(const IXMLInvoiceType& invoice);

} // namespace kf::einvoice::ubl
