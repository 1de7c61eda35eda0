#pragma once
#include "integrator/envelope/ZarfTablosu.h"
#include "integrator/xmlbind/BoundNode.h"
#include "integrator/xmlbind/Conformance.h"
#include <QDomDocument>

// The Digital Planet invoice envelope: GetInvoices binds a document, and the
// typed handles below give the accessors the envelope build writes through.
// Every other element of the envelope is reached through the generic node
// (dugum()), by its wire name; each name is checked against the type's table.
namespace kf::integrator::zarf {

// A typed handle over one envelope node of the named type.
class ZarfDugumu
{
public:
    xmlbind::Node& dugum() { return m_node; }
    const xmlbind::Node& dugum() const { return m_node; }

protected:
    ZarfDugumu(xmlbind::Node node, QStringView tip);
    xmlbind::Node m_node;
};

template <class T>
class ZarfListesi
{
public:
    explicit ZarfListesi(xmlbind::NodeList list) : m_list(list) {}
    T add() { return T(m_list.add()); }
    T insert(int index) { return T(m_list.insert(index)); }
    T item(int index) const { return T(m_list.item(index)); }
    int count() const { return m_list.count(); }

private:
    xmlbind::NodeList m_list;
};

#define KF_ZARF_TIPI(Ad) \
    explicit IXML##Ad(xmlbind::Node node) : ZarfDugumu(node, u"" #Ad) {}

#define KF_ZARF_METIN(Oge) \
    void set##Oge(const QString& v) { m_node.setText(u"" #Oge, v); }

#define KF_ZARF_DUGUM(Oge, Tip) \
    IXML##Tip Oge() { return IXML##Tip(m_node.node(u"" #Oge)); }

class IXMLAmountType : public ZarfDugumu
{
public:
    KF_ZARF_TIPI(AmountType)
    QString Amount() { return m_node.text(u"Amount"); }
    KF_ZARF_METIN(Currency)
    KF_ZARF_METIN(Amount)
};

class IXMLIdentificationType : public ZarfDugumu
{
public:
    KF_ZARF_TIPI(IdentificationType)
    KF_ZARF_METIN(Attribute)
    KF_ZARF_METIN(Value)
};

class IXMLPartyType_Identifications : public ZarfDugumu
{
public:
    KF_ZARF_TIPI(PartyType_Identifications)
    IXMLIdentificationType add() { return IXMLIdentificationType(m_node.items().add()); }
};

// The country's name is the element's own text (dugum().setOwnText()).
class IXMLAddressType_Country : public ZarfDugumu
{
public:
    KF_ZARF_TIPI(AddressType_Country)
    void setIdentificationCode(const QString& v) { m_node.setAttribute(u"IdentificationCode", v); }
};

class IXMLAddressType : public ZarfDugumu
{
public:
    KF_ZARF_TIPI(AddressType)
    KF_ZARF_DUGUM(Country, AddressType_Country)
    KF_ZARF_METIN(CityName)
    KF_ZARF_METIN(CitySubdivisionName)
    KF_ZARF_METIN(StreetName)
    KF_ZARF_METIN(PostalZone)
};

class IXMLCommunicationChannelsType : public ZarfDugumu
{
public:
    KF_ZARF_TIPI(CommunicationChannelsType)
    KF_ZARF_METIN(Telephone)
    KF_ZARF_METIN(Telefax)
    KF_ZARF_METIN(ElectronicMail)
};

// The tax office is the element's own text (dugum().setOwnText()).
class IXMLPartyType_PartyTaxScheme : public ZarfDugumu
{
public:
    KF_ZARF_TIPI(PartyType_PartyTaxScheme)
};

class IXMLPartyType : public ZarfDugumu
{
public:
    KF_ZARF_TIPI(PartyType)
    KF_ZARF_DUGUM(Identifications, PartyType_Identifications)
    KF_ZARF_DUGUM(Address, AddressType)
    KF_ZARF_DUGUM(CommunicationChannels, CommunicationChannelsType)
    KF_ZARF_DUGUM(PartyTaxScheme, PartyType_PartyTaxScheme)
    KF_ZARF_METIN(PartyName)
    KF_ZARF_METIN(WebURL)
};

class IXMLInvoices_Invoice_InvoiceInfo_Currency : public ZarfDugumu
{
public:
    KF_ZARF_TIPI(Invoices_Invoice_InvoiceInfo_Currency)
    QString Value() { return m_node.text(u"Value"); }
    KF_ZARF_METIN(Attribute)
    KF_ZARF_METIN(Value)
};
using IXMLInvoices_Invoice_InvoiceInfo_CurrencyList = ZarfListesi<IXMLInvoices_Invoice_InvoiceInfo_Currency>;

class IXMLInvoices_Invoice_InvoiceInfo : public ZarfDugumu
{
public:
    KF_ZARF_TIPI(Invoices_Invoice_InvoiceInfo)
    IXMLInvoices_Invoice_InvoiceInfo_CurrencyList Currency()
    {
        return IXMLInvoices_Invoice_InvoiceInfo_CurrencyList(m_node.list(u"Currency"));
    }
    KF_ZARF_METIN(InvoiceID)
    void setLineCount(quint32 v) { m_node.setUnsigned(u"LineCount", v); }
    KF_ZARF_METIN(Scenario)
    KF_ZARF_METIN(IssueDate)
    KF_ZARF_METIN(IssueTime)
    KF_ZARF_METIN(InvoiceTypeCode)
    void setCopyIndicator(bool v) { m_node.setBoolean(u"CopyIndicator", v); }
    KF_ZARF_METIN(UUID)
};

class IXMLQuantityType : public ZarfDugumu
{
public:
    KF_ZARF_TIPI(QuantityType)
    KF_ZARF_METIN(UnitCode)
    KF_ZARF_METIN(Quantity)
};

class IXMLItemType : public ZarfDugumu
{
public:
    KF_ZARF_TIPI(ItemType)
    KF_ZARF_METIN(Description)
    KF_ZARF_METIN(SellersItemIdentification)
};

class IXMLInvoiceLineType : public ZarfDugumu
{
public:
    KF_ZARF_TIPI(InvoiceLineType)
    KF_ZARF_DUGUM(InvoicedQuantity, QuantityType)
    KF_ZARF_DUGUM(LineExtensionAmount, AmountType)
    KF_ZARF_DUGUM(Item, ItemType)
    KF_ZARF_DUGUM(Price, AmountType)
    void setID(quint32 v) { m_node.setUnsigned(u"ID", v); }
};

class IXMLInvoices_Invoice_InvoiceLines : public ZarfDugumu
{
public:
    KF_ZARF_TIPI(Invoices_Invoice_InvoiceLines)
    IXMLInvoiceLineType add() { return IXMLInvoiceLineType(m_node.items().add()); }
};

class IXMLTaxTotalType_TaxSubTotals_TaxCategory_TaxScheme : public ZarfDugumu
{
public:
    KF_ZARF_TIPI(TaxTotalType_TaxSubTotals_TaxCategory_TaxScheme)
    KF_ZARF_METIN(Name)
    KF_ZARF_METIN(TaxTypeCode)
};

class IXMLTaxTotalType_TaxSubTotals_TaxCategory : public ZarfDugumu
{
public:
    KF_ZARF_TIPI(TaxTotalType_TaxSubTotals_TaxCategory)
    KF_ZARF_DUGUM(TaxScheme, TaxTotalType_TaxSubTotals_TaxCategory_TaxScheme)
};

class IXMLTaxTotalType_TaxSubTotals : public ZarfDugumu
{
public:
    KF_ZARF_TIPI(TaxTotalType_TaxSubTotals)
    KF_ZARF_DUGUM(TaxableAmount, AmountType)
    KF_ZARF_DUGUM(TaxAmount, AmountType)
    KF_ZARF_DUGUM(TaxCategory, TaxTotalType_TaxSubTotals_TaxCategory)
    KF_ZARF_METIN(Percent)
};
using IXMLTaxTotalType_TaxSubTotalsList = ZarfListesi<IXMLTaxTotalType_TaxSubTotals>;

class IXMLTaxTotalType : public ZarfDugumu
{
public:
    KF_ZARF_TIPI(TaxTotalType)
    KF_ZARF_DUGUM(TaxAmount, AmountType)
    IXMLTaxTotalType_TaxSubTotalsList TaxSubTotals()
    {
        return IXMLTaxTotalType_TaxSubTotalsList(m_node.list(u"TaxSubTotals"));
    }
    void setWithholding(bool v) { m_node.setBoolean(u"Withholding", v); }
};
using IXMLTaxTotalTypeList = ZarfListesi<IXMLTaxTotalType>;

class IXMLInvoices_Invoice_InvoiceTotals : public ZarfDugumu
{
public:
    KF_ZARF_TIPI(Invoices_Invoice_InvoiceTotals)
    KF_ZARF_DUGUM(LineExtensionAmount, AmountType)
    KF_ZARF_DUGUM(TaxExclusiveAmount, AmountType)
    KF_ZARF_DUGUM(TaxInclusiveAmount, AmountType)
    KF_ZARF_DUGUM(AllowanceTotalAmount, AmountType)
    KF_ZARF_DUGUM(ChargeTotalAmount, AmountType)
    KF_ZARF_DUGUM(PayableRoundingAmount, AmountType)
    KF_ZARF_DUGUM(PayableAmount, AmountType)
};

class IXMLInvoices_Invoice : public ZarfDugumu
{
public:
    KF_ZARF_TIPI(Invoices_Invoice)
    KF_ZARF_DUGUM(ReceipentInfo, PartyType)
    KF_ZARF_DUGUM(SenderInfo, PartyType)
    KF_ZARF_DUGUM(InvoiceInfo, Invoices_Invoice_InvoiceInfo)
    KF_ZARF_DUGUM(InvoiceLines, Invoices_Invoice_InvoiceLines)
    IXMLTaxTotalTypeList Taxes() { return IXMLTaxTotalTypeList(m_node.list(u"Taxes")); }
    KF_ZARF_DUGUM(InvoiceTotals, Invoices_Invoice_InvoiceTotals)
};

class IXMLInvoices : public ZarfDugumu
{
public:
    KF_ZARF_TIPI(Invoices)
    KF_ZARF_DUGUM(Invoice, Invoices_Invoice)
    KF_ZARF_METIN(Version)
};

#undef KF_ZARF_TIPI
#undef KF_ZARF_METIN
#undef KF_ZARF_DUGUM

// Binds the document's element "Invoices" (in no namespace), creating it when
// the document has none; the same element on every call. A document whose
// element is another one throws BindingError::WrongRoot.
IXMLInvoices GetInvoices(QDomDocument& doc);

// The conformance walk of an envelope, built or read from its text (which may
// not carry a document type declaration).
QList<xmlbind::Finding> zarfUygunlugu(const QDomDocument& doc);
QList<xmlbind::Finding> zarfUygunlugu(const QByteArray& xml);

} // namespace kf::integrator::zarf
